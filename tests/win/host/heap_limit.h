// A heap that runs out for the grid: brintal.dll's large requests fail while a HeapLimit lives.
#pragma once

#include <windows.h>

#include <cstddef>

// While it lives, every request of brintal.dll to the C runtime's heap (malloc, calloc, realloc, and
// operator new through them) for more than `largest` bytes fails as on a heap that has run out;
// smaller ones are served as usual. The test program's own requests are not touched.
class HeapLimit {
public:
    explicit HeapLimit(size_t largest);
    ~HeapLimit();
    HeapLimit(const HeapLimit&) = delete;
    HeapLimit& operator=(const HeapLimit&) = delete;
    // False when the DLL's imports could not be found (then nothing is limited).
    bool Active() const { return active_; }

private:
    bool active_ = false;
};
