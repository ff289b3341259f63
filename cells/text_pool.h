// Cell texts of one grid: short texts packed end to end in shared blocks, long ones on the heap.
#pragma once

#include <cstddef>
#include <vector>

// Texts up to this many bytes (the NUL included) live in the pool's blocks.
constexpr size_t MaxPooledTextSize = 64;

// A text costs its own bytes and nothing more: a freed place is kept for the next text of the
// same length, which a text's length (NUL-terminated, never changed in place) names again.
struct TextPool {
    std::vector<char*> blocks;
    char* next = nullptr;  // free bytes of the newest block
    size_t left = 0;
    size_t blockSize = 0;  // the size of the newest block; blocks grow to MaxBlockSize
    size_t live = 0;  // pooled texts handed out and not yet released
    std::vector<char*> freed[MaxPooledTextSize + 1];  // by size, NUL included

    TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;
    ~TextPool();
};

// A copy of the size bytes at text (the last one the NUL); null when memory runs out.
char* PoolText(TextPool& pool, const char* text, size_t size);
// Gives back a text that PoolText made; the blocks themselves go once no text is left in them.
void ReleasePoolText(TextPool& pool, char* text);
// Releases every block at once (the texts in them are gone).
void ReleasePool(TextPool& pool);
// Exchanges what two pools hold: the texts each handed out belong to the other one afterwards.
void SwapPools(TextPool& a, TextPool& b);
