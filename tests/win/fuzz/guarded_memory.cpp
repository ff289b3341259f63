// Guard-page blocks and canary buffers for the pointer arguments of the fuzz host.
#include "guarded_memory.h"

#include <cstring>

namespace {

// Places blocks so that their last byte touches an inaccessible page, and fills buffers with a
// known byte so that a later scan finds writes past a size. Every block of a region ends at the
// same address, so a new block or text overwrites the one before it.
size_t PageSize() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
}

}  // namespace

GuardedRegion::GuardedRegion(size_t bytes) {
    const size_t page = PageSize();
    // Rounds up to whole pages: with 4096-byte pages, 5000 bytes become 8192, and the guard page
    // starts at offset 8192.
    size_ = (bytes + page - 1) / page * page;
    base_ = static_cast<char*>(VirtualAlloc(nullptr, size_ + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    if (base_) VirtualProtect(base_ + size_, page, PAGE_NOACCESS, &old);
}

GuardedRegion::~GuardedRegion() {
    if (base_) VirtualFree(base_, 0, MEM_RELEASE);
}

char* GuardedRegion::BlockAtEnd(size_t bytes) {
    if (bytes > size_) bytes = size_;
    char* block = base_ + size_ - bytes;
    std::memset(block, CanaryByte, bytes);
    return block;
}

const char* GuardedRegion::TextAtEnd(const std::string& text) {
    char* block = BlockAtEnd(text.size() + 1);
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

CanaryBuffer::CanaryBuffer(size_t bytes) : data_(bytes, static_cast<char>(CanaryByte)) {}

void CanaryBuffer::Refill() { std::memset(&data_[0], CanaryByte, data_.size()); }

bool CanaryBuffer::WrittenPast(size_t limit) const {
    for (size_t i = limit; i < data_.size(); ++i)
        if (static_cast<unsigned char>(data_[i]) != CanaryByte) return true;
    return false;
}
