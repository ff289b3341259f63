// Cell texts of one grid: short texts packed end to end in shared blocks, long ones on the heap.
#include "cells/text_pool.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Small grids take one small block; big ones take blocks large enough that the heap's cost per
// block does not count, and small enough to stay ordinary heap blocks.
constexpr size_t FirstBlockSize = 1024;
constexpr size_t MaxBlockSize = 256 * 1024;

bool TakeNewBlock(TextPool& pool) {
    const size_t size = pool.blockSize == 0             ? FirstBlockSize
                        : pool.blockSize < MaxBlockSize ? pool.blockSize * 2
                                                        : MaxBlockSize;
    char* block = static_cast<char*>(std::malloc(size));
    if (!block) return false;
    try {
        pool.blocks.push_back(block);
    } catch (...) {
        std::free(block);
        return false;
    }
    pool.next = block;
    pool.left = size;
    pool.blockSize = size;
    return true;
}

}  // namespace

TextPool::~TextPool() { ReleasePool(*this); }

char* PoolText(TextPool& pool, const char* text, size_t size) {
    char* place = nullptr;
    if (size > MaxPooledTextSize) {
        place = static_cast<char*>(std::malloc(size));
        if (place) std::memcpy(place, text, size);
        return place;
    }
    std::vector<char*>& freed = pool.freed[size];
    if (!freed.empty()) {
        place = freed.back();
        freed.pop_back();
    } else {
        if (pool.left < size && !TakeNewBlock(pool)) return nullptr;
        place = pool.next;
        pool.next += size;
        pool.left -= size;
    }
    std::memcpy(place, text, size);
    ++pool.live;
    return place;
}

void ReleasePoolText(TextPool& pool, char* text) {
    if (!text) return;
    const size_t size = std::strlen(text) + 1;
    if (size > MaxPooledTextSize) {
        std::free(text);
        return;
    }
    if (--pool.live == 0) {
        ReleasePool(pool);  // nothing left in any block: all of them go back to the heap
        return;
    }
    try {
        pool.freed[size].push_back(text);
    } catch (...) {
        // Without room to note the place it stays unused until the blocks go.
    }
}

void ReleasePool(TextPool& pool) {
    for (char* block : pool.blocks) std::free(block);
    pool.blocks.clear();
    pool.blocks.shrink_to_fit();
    for (std::vector<char*>& freed : pool.freed) {
        freed.clear();
        freed.shrink_to_fit();
    }
    pool.next = nullptr;
    pool.left = 0;
    pool.blockSize = 0;
    pool.live = 0;
}

void SwapPools(TextPool& a, TextPool& b) {
    std::swap(a.blocks, b.blocks);
    std::swap(a.next, b.next);
    std::swap(a.left, b.left);
    std::swap(a.blockSize, b.blockSize);
    std::swap(a.live, b.live);
    for (size_t size = 0; size <= MaxPooledTextSize; ++size) std::swap(a.freed[size], b.freed[size]);
}
