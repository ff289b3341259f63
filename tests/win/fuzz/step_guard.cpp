// The crash filter and the per-step watchdog of the fuzz host.
#include "step_guard.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

// Ends the process with a report when a step crashes or runs too long. `BeginStep` stores the
// description in a ring, stamps the start and raises the running flag, and `EndStep` lowers it.
// `InstallStepGuard` sets the exception filter and starts the `Watch` thread, which checks flag
// and time about every 100 ms. Both reports leave through `EndProgram`, with exit code 4 for a
// crash and 3 for a hang. The install call has to come from the thread that runs the steps,
// because that is the thread `Watch` samples.
constexpr int RecentCount = 16;
constexpr size_t DescriptionSize = 512;

// Written by the test thread, read by the watchdog and by the crash filter.
std::mutex recentLock;
char recent[RecentCount][DescriptionSize];
// The slot written next, which is also the oldest one once the ring is full. The current step is
// the slot before it: with 0 here, (0 + 16 - 1) % 16 gives slot 15.
int recentNext = 0;
std::atomic<bool> stepRunning{false};
std::atomic<unsigned long long> stepStart{0};
std::atomic<unsigned long long> stepLimitMs{20000};
HANDLE testThread = nullptr;  // the thread that runs the steps

void WriteError(const char* text) {
    DWORD written = 0;
    // Writes straight to the handle, so nothing waits in a stream buffer when the process is
    // terminated.
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

// No locking here: the crash filter may run with the lock held by the faulting thread.
std::string RecentStepsUnlocked() {
    std::string text;
    for (int i = 0; i < RecentCount; ++i) {
        const char* d = recent[(recentNext + i) % RecentCount];
        // Unused slots are empty and skipped. After three steps the walk passes slots 3 to 15
        // first, then prints 0, 1 and 2 in order.
        if (*d) text += std::string("  ") + d + "\n";
    }
    return text;
}

[[noreturn]] void EndProgram(const std::string& report, UINT code) {
    WriteError(report.c_str());
    WriteError("recent steps, oldest first:\n");
    WriteError(RecentStepsUnlocked().c_str());
    TerminateProcess(GetCurrentProcess(), code);
    // Never returns, as [[noreturn]] promises, even if the termination takes a moment.
    for (;;) Sleep(1000);
}

std::string ModuleOffset(void* address) {
    HMODULE module = nullptr;
    char name[MAX_PATH] = "?";
    if (GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCSTR>(address), &module)) {
        GetModuleFileNameA(module, name, sizeof name);
        const char* base = std::strrchr(name, '\\');
        char text[MAX_PATH + 64];
        // A module handle is its load address, so a module at 0x180000000 and an address of
        // 0x180001A2B give "+0x1a2b", which stays the same wherever the module is loaded.
        std::snprintf(
            text, sizeof text, "%s+0x%llx", base ? base + 1 : name,
            static_cast<unsigned long long>(static_cast<char*>(address) - reinterpret_cast<char*>(module)));
        return text;
    }
    return "unknown module";
}

LONG WINAPI CrashFilter(EXCEPTION_POINTERS* info) {
    char text[1024];
    const EXCEPTION_RECORD& r = *info->ExceptionRecord;
    // For an access violation the second parameter is the address that was read or written;
    // exceptions with fewer than two parameters print 0.
    std::snprintf(text, sizeof text,
                  "\nFUZZ CRASH: exception 0x%08lx at %p (%s), access address 0x%llx\nduring step: %s\n",
                  static_cast<unsigned long>(r.ExceptionCode), r.ExceptionAddress,
                  ModuleOffset(r.ExceptionAddress).c_str(),
                  r.NumberParameters >= 2 ? static_cast<unsigned long long>(r.ExceptionInformation[1]) : 0ull,
                  recent[(recentNext + RecentCount - 1) % RecentCount]);
    EndProgram(text, 4);
}

// A few samples of the hung thread's instruction pointer and of the return addresses on its stack
// that lie in a module: enough to name the loop with addr2line.
std::string WhereTheTestThreadIs() {
    std::string where = "where the step runs (module+offset), sampled:\n";
    for (int sample = 0; sample < 5 && testThread; ++sample) {
        // The thread has to stand still while its registers and stack are read. A failed suspend
        // ends the sampling, so the resume below matches a suspend that worked.
        if (SuspendThread(testThread) == static_cast<DWORD>(-1)) break;
        CONTEXT context = {};
        context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
        if (GetThreadContext(testThread, &context)) {
            where += "  " + ModuleOffset(reinterpret_cast<void*>(context.Rip));
            const auto* stack = reinterpret_cast<const DWORD64*>(context.Rsp);
            int shown = 0;
            // Looks at up to 512 eight-byte slots, 4096 bytes, and stops after eight hits. This is
            // a scan and not an unwind, so leftover values from finished calls can appear too.
            for (int i = 0; i < 512 && shown < 8; ++i) {
                MEMORY_BASIC_INFORMATION info;
                // Checked for each slot before it is read, so the scan stops at the end of the
                // readable stack and does not fault.
                if (!VirtualQuery(stack + i, &info, sizeof info) ||
                    !(info.Protect & (PAGE_READWRITE | PAGE_READONLY)))
                    break;
                HMODULE module = nullptr;
                if (GetModuleHandleExA(
                        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                        reinterpret_cast<LPCSTR>(stack[i]), &module) &&
                    module == GetModuleHandleA("brintal.dll")) {
                    where += " < " + ModuleOffset(reinterpret_cast<void*>(stack[i]));
                    ++shown;
                }
            }
            where += "\n";
        }
        ResumeThread(testThread);
        // Lets the thread move on, so that the samples show the extent of a loop.
        Sleep(50);
    }
    return where;
}

void Watch() {
    for (;;) {
        Sleep(100);
        if (!stepRunning) continue;
        const unsigned long long elapsed = GetTickCount64() - stepStart;
        if (elapsed > stepLimitMs) {
            char text[1024];
            std::snprintf(
                text, sizeof text, "\nFUZZ HANG: a step ran for more than %llu ms\nduring step: %s\n%s",
                static_cast<unsigned long long>(stepLimitMs),
                recent[(recentNext + RecentCount - 1) % RecentCount], WhereTheTestThreadIs().c_str());
            EndProgram(text, 3);
        }
    }
}

}  // namespace

void InstallStepGuard() {
    static std::once_flag once;
    // The fixture calls this before every test, but one filter and one watchdog serve the whole
    // process.
    std::call_once(once, [] {
        if (const char* limit = std::getenv("BRINTAL_FUZZ_STEP_LIMIT_MS"))
            stepLimitMs = std::strtoull(limit, nullptr, 10);
        // GetCurrentThread returns a pseudo handle that means the calling thread wherever it is
        // used. The watchdog needs a real one to reach this thread.
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &testThread, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        SetUnhandledExceptionFilter(CrashFilter);
        // Keeps Windows from opening an error box that would hold the process open after a crash.
        SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        std::thread(Watch).detach();
    });
}

void BeginStep(const std::string& description) {
    {
        std::lock_guard<std::mutex> hold(recentLock);
        std::snprintf(recent[recentNext], DescriptionSize, "%s", description.c_str());
        recentNext = (recentNext + 1) % RecentCount;
    }
    // The start is stamped before the flag is raised; in the other order the watchdog could
    // measure the new step from an old start and report a hang.
    stepStart = GetTickCount64();
    stepRunning = true;
}

void EndStep() { stepRunning = false; }

std::string RecentSteps() {
    std::lock_guard<std::mutex> hold(recentLock);
    return RecentStepsUnlocked();
}
