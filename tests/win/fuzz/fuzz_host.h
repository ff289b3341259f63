// The hostile host: drives one grid with any message and argument and checks it after every step.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "argument_kinds.h"
#include "guarded_memory.h"
#include "host.h"

// The integer arguments a careless or hostile host passes.
extern const int64_t HostileValues[];
extern const size_t HostileValueCount;

// How a pointer argument is given: none, a roomy buffer, a block ending at a guard page, or (for
// sized kinds) a small block ending at the guard whose size the message is told.
enum class PointerVariant { Null, Roomy, AtGuard, SmallAtGuard, Count };

struct Step {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    PointerVariant pointer = PointerVariant::Null;
    int text = 0;  // which text of the pool a text argument carries
};

// Answers every dialog, message box and pop-up menu of one thread while it lives.
class ModalAnswerer {
public:
    ModalAnswerer();
    ~ModalAnswerer();
    int Answered() const { return answered_; }

private:
    void Watch();
    DWORD thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::thread watcher_;
};

class FuzzHost {
public:
    FuzzHost();
    ~FuzzHost();

    // A new grid with a small table in it (the previous one is destroyed).
    void ResetGrid();
    // Runs the step with its pointer arguments prepared; returns a fault found in the step's own
    // buffers (a write past a size), or an empty text.
    std::string Run(const Step& step);
    // Checks that the grid still answers sane values; returns what is wrong, or an empty text.
    std::string CheckSanity();
    std::string Describe(const Step& step) const;

    // A random step: any message of the catalogue or of the window messages the grid handles.
    Step RandomStep(std::mt19937_64& random);

    HWND Grid() const { return grid_; }
    int64_t Columns() const;
    int64_t Rows() const;

private:
    LPARAM PreparePointer(const MessageEntry& entry, Step& step);
    std::string CheckBuffers(const MessageEntry& entry, const Step& step);
    WPARAM RandomNumber(std::mt19937_64& random, bool preferCells);
    LRESULT SendWindowMessage(const Step& step);

    HostRecord record_;
    HWND host_ = nullptr;
    HWND grid_ = nullptr;
    GuardedRegion region_;
    CanaryBuffer roomy_;
    size_t expectedLimit_ = 0;  // bytes the current step may write into the roomy buffer
    char* guardBlock_ = nullptr;
    size_t guardBytes_ = 0;
    HFONT font_ = nullptr, deletedFont_ = nullptr;
    HICON icon_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    unsigned long long checks_ = 0;
};

// The texts a text argument carries.
const std::string& PoolText(int index);
int PoolTextCount();
