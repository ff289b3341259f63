// Buffers that end at an inaccessible page, and canary bytes that show writes past a size.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

// One committed region followed by a guard page: a block handed out ends at the guard, so reading
// or writing one byte past it faults at once.
class GuardedRegion {
public:
    explicit GuardedRegion(size_t bytes = 1 << 20);
    ~GuardedRegion();
    GuardedRegion(const GuardedRegion&) = delete;
    GuardedRegion& operator=(const GuardedRegion&) = delete;

    // A block of `bytes` bytes ending at the guard page, filled with the canary byte.
    char* BlockAtEnd(size_t bytes);
    // A NUL-terminated copy of the text whose terminator is the last readable byte.
    const char* TextAtEnd(const std::string& text);
    size_t Size() const { return size_; }

private:
    char* base_ = nullptr;
    size_t size_ = 0;
};

constexpr unsigned char CanaryByte = 0xCD;

// A plain buffer with canary bytes everywhere; `WrittenPast` tells whether any byte at or after
// `limit` changed.
class CanaryBuffer {
public:
    explicit CanaryBuffer(size_t bytes = 4096);
    char* Data() { return data_.data(); }
    size_t Size() const { return data_.size(); }
    void Refill();
    bool WrittenPast(size_t limit) const;

private:
    std::string data_;
};
