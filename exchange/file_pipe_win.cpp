// Writing a file on a thread of its own while the caller formats what comes next.
#include "exchange/file_pipe_win.h"

#include <vector>

namespace {

// One block being written, one waiting and one being filled keep both threads busy.
constexpr size_t Depth = 3;

bool WriteAll(HANDLE file, const char* data, size_t size) {
    while (size > 0) {
        const DWORD part = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, data, part, &written, nullptr) || written != part) return false;
        data += part;
        size -= part;
    }
    return true;
}

// Shared by the caller, the writer and the flusher: a ring of blocks, the ones from `head` on
// waiting to be written, how far the file is written and flushed, and the first error. The
// threads touch only the file and the blocks they are handed.
struct Pipe {
    const std::function<HANDLE()>* open = nullptr;
    HANDLE file = INVALID_HANDLE_VALUE;  // once open has answered
    size_t flushEvery = 0;
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE changed = CONDITION_VARIABLE_INIT;
    std::vector<char> blocks[Depth];
    size_t sizes[Depth] = {};
    size_t head = 0, queued = 0;
    uint64_t written = 0, flushed = 0;
    bool closing = false;  // no more blocks come; the writer ends once the queue is empty
    bool abandoned = false;  // the threads end after what they are doing
    bool writerDone = false;
    bool failed = false;
    DWORD error = ERROR_SUCCESS;
    HANDLE writer = nullptr, flusher = nullptr;
};

void Wait(Pipe& p) { SleepConditionVariableSRW(&p.changed, &p.lock, INFINITE, 0); }

// Under the lock: the first failure stops everything that follows.
void Fail(Pipe& p, DWORD error) {
    if (p.failed) return;
    p.failed = true;
    p.error = error;
    p.queued = 0;
}

// Runs the opening step, which leaves its error when it answers INVALID_HANDLE_VALUE.
HANDLE OpenFile(Pipe& p, DWORD& error) {
    HANDLE file = INVALID_HANDLE_VALUE;
    try {
        file = (*p.open)();
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    error = GetLastError();
    return file;
}

DWORD WINAPI RunWriter(void* context) {
    Pipe& p = *static_cast<Pipe*>(context);
    DWORD openError = ERROR_SUCCESS;
    const HANDLE file = OpenFile(p, openError);
    AcquireSRWLockExclusive(&p.lock);
    if (file == INVALID_HANDLE_VALUE) Fail(p, openError);
    p.file = file;
    for (;;) {
        while (p.queued == 0 && !p.closing && !p.abandoned && !p.failed) Wait(p);
        if (p.abandoned || p.failed || p.queued == 0) break;
        const size_t slot = p.head, size = p.sizes[slot];
        ReleaseSRWLockExclusive(&p.lock);
        SetLastError(ERROR_SUCCESS);
        const bool written = WriteAll(p.file, p.blocks[slot].data(), size);
        const DWORD error = GetLastError();
        AcquireSRWLockExclusive(&p.lock);
        // A block grown for a huge cell is not kept: the formatter grows its own again when it must.
        if (p.blocks[slot].size() > OutputBlockSize) std::vector<char>().swap(p.blocks[slot]);
        if (!written) Fail(p, error);
        if (p.failed) break;
        p.head = (p.head + 1) % Depth;
        --p.queued;
        p.written += size;
        WakeAllConditionVariable(&p.changed);
    }
    p.writerDone = true;
    WakeAllConditionVariable(&p.changed);
    ReleaseSRWLockExclusive(&p.lock);
    return 0;
}

// Flushes what the writer has written whenever flushEvery more bytes have gone, while the writer
// goes on; what is left at the end is the caller's final flush.
DWORD WINAPI RunFlusher(void* context) {
    Pipe& p = *static_cast<Pipe*>(context);
    AcquireSRWLockExclusive(&p.lock);
    for (;;) {
        while (!p.failed && !p.abandoned && !p.writerDone && p.written - p.flushed < p.flushEvery) Wait(p);
        if (p.failed || p.abandoned || p.writerDone) break;
        const uint64_t reached = p.written;
        ReleaseSRWLockExclusive(&p.lock);
        SetLastError(ERROR_SUCCESS);
        const bool flushed = FlushFileBuffers(p.file) != 0;
        const DWORD error = GetLastError();
        AcquireSRWLockExclusive(&p.lock);
        if (!flushed) Fail(p, error);
        p.flushed = reached;
        WakeAllConditionVariable(&p.changed);
    }
    WakeAllConditionVariable(&p.changed);
    ReleaseSRWLockExclusive(&p.lock);
    return 0;
}

// Without a writer thread the caller opens the file and writes each block itself; without a
// flusher the final flush does all of it. False when the caller could not open the file.
bool StartThreads(Pipe& p) {
    p.writer = CreateThread(nullptr, 0, RunWriter, &p, 0, nullptr);
    if (!p.writer) {
        DWORD error = ERROR_SUCCESS;
        p.file = OpenFile(p, error);
        if (p.file == INVALID_HANDLE_VALUE) Fail(p, error);
        return !p.failed;
    }
    if (p.flushEvery > 0) p.flusher = CreateThread(nullptr, 0, RunFlusher, &p, 0, nullptr);
    return true;
}

bool WriteAlone(Pipe& p, const char* data, size_t size) {
    if (p.failed) return false;
    SetLastError(ERROR_SUCCESS);
    if (WriteAll(p.file, data, size)) return true;
    Fail(p, GetLastError());
    return false;
}

// The caller's side of the sink: waits for a free place in the ring, exchanges the full block
// for the one kept there and queues it.
bool Take(void* context, std::vector<char>& block, size_t used) {
    Pipe& p = *static_cast<Pipe*>(context);
    if (!p.writer) return WriteAlone(p, block.data(), used);
    AcquireSRWLockExclusive(&p.lock);
    while (p.queued == Depth && !p.failed) Wait(p);
    const bool failed = p.failed;
    const size_t slot = (p.head + p.queued) % Depth;
    ReleaseSRWLockExclusive(&p.lock);
    if (failed) return false;
    // The writer never touches a place that is not queued.
    std::vector<char>& kept = p.blocks[slot];
    if (kept.size() > OutputBlockSize) std::vector<char>().swap(kept);
    if (kept.size() < OutputBlockSize) kept.resize(OutputBlockSize);
    kept.swap(block);
    AcquireSRWLockExclusive(&p.lock);
    p.sizes[slot] = used;
    if (!p.failed) ++p.queued;
    WakeAllConditionVariable(&p.changed);
    ReleaseSRWLockExclusive(&p.lock);
    return true;
}

// Bytes handed apart from a block (not the formatters' way) travel in a copy.
bool Hand(void* context, const char* data, size_t size) {
    std::vector<char> block(data, data + size);
    return Take(context, block, size);
}

// Lets the writer finish what is queued (abandoned: only what it is writing) and waits for both threads.
void JoinThreads(Pipe& p, bool abandon) {
    if (!p.writer) return;
    AcquireSRWLockExclusive(&p.lock);
    p.closing = true;
    p.abandoned = p.abandoned || abandon;
    WakeAllConditionVariable(&p.changed);
    ReleaseSRWLockExclusive(&p.lock);
    for (HANDLE* thread : {&p.writer, &p.flusher}) {
        if (!*thread) continue;
        WaitForSingleObject(*thread, INFINITE);
        CloseHandle(*thread);
        *thread = nullptr;
    }
}

// Joins the threads on every way out of WriteThroughPipe.
struct Joined {
    Pipe& p;
    ~Joined() { JoinThreads(p, true); }
};

}  // namespace

bool WriteThroughPipe(const std::function<HANDLE()>& open, size_t flushEvery,
                      const std::function<bool(const ByteSink&)>& fill) {
    Pipe p;
    p.open = &open;
    p.flushEvery = flushEvery;
    Joined joined{p};
    const bool filled = StartThreads(p) && fill(ByteSink{&p, Hand, Take});
    JoinThreads(p, !filled);
    if (p.failed) {
        SetLastError(p.error);
        return false;
    }
    return filled;
}
