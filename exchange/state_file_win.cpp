// The state file on disk: saving through a temporary file, loading, and BRM_SAVESTATE and BRM_LOADSTATE.
#include <string>
#include <vector>

#include "exchange/file_pipe_win.h"
#include "exchange/state_load.h"
#include "exchange/state_writer.h"
#include "window/handlers_win.h"
#include "window/text_win.h"
#include "window/window_win.h"

namespace {

constexpr DWORD ReadChunk = 1 << 20;
// The writer makes what it has written durable as it goes, so the flush before the move that
// replaces the old file finds little left to do.
constexpr size_t DurableEvery = 8 << 20;

// The file functions take names below MAX_PATH characters; longer names are refused whole rather
// than cut to a different file. A UTF-8 name takes up to 4 bytes a character.
bool IsUsableFileName(TextMode mode, const char* name) {
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    const size_t bytes = mode == TextMode::Utf8 ? 4 * MAX_PATH : MAX_PATH;
    for (size_t i = 0; i < bytes; ++i) {
        if (name[i]) continue;
        if (mode == TextMode::Ansi || WideText(mode, name, i).size() < MAX_PATH) return true;
        break;
    }
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return false;
}

// Runs a clean-up step without losing the error of the failure that made it necessary.
template <typename Step>
void KeepingLastError(Step step) {
    const DWORD error = GetLastError();
    step();
    SetLastError(error);
}

// A failure that left no system error (a refused write, memory) still answers with one.
bool Failed(DWORD fallback) {
    if (GetLastError() == ERROR_SUCCESS) SetLastError(fallback);
    return false;
}

// The folder that holds name, where its temporary file is made (same volume, so the final move
// replaces the old file in one step).
std::string FolderOf(const char* name) {
    const std::string path(name);
    const size_t cut = path.find_last_of("\\/:");
    if (cut == std::string::npos) return ".";
    return path.substr(0, cut + 1);
}

bool WriteStateTo(const CGrid& g, const char* temporary) {
    HANDLE file = CreateFileIn(TextModeOf(g), temporary, GENERIC_WRITE, CREATE_ALWAYS);
    if (file == INVALID_HANDLE_VALUE) return false;
    SetLastError(ERROR_SUCCESS);
    bool written = false;
    try {
        written = WriteThroughPipe([file] { return file; }, DurableEvery,
                                   [&g](const ByteSink& sink) { return WriteGridState(g, sink); }) &&
                  FlushFileBuffers(file);
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);  // the old file stays as it was
    }
    if (!written) {
        Failed(ERROR_WRITE_FAULT);
        KeepingLastError([file] { CloseHandle(file); });
        return false;
    }
    return CloseHandle(file) != 0;
}

void SendWhileLoading(void*, CGrid& g, uint32_t message, uint64_t wParam, int64_t lParam) {
    SendSelf(g, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

// Reads the file into the load until its end, or until the load has failed; false with
// GetLastError set when the file could not be read.
bool ReadStateFrom(StateLoad& load, HANDLE file) {
    std::vector<char> buffer(ReadChunk);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer.data(), ReadChunk, &got, nullptr)) return false;
        if (got == 0 || !FeedStateLoad(load, buffer.data(), got)) return true;
    }
}

DWORD ErrorOf(StateLoadResult result) {
    switch (result) {
    case StateLoadResult::NotAStateFile: return ERROR_BAD_FORMAT;
    case StateLoadResult::Truncated: return ERROR_HANDLE_EOF;
    case StateLoadResult::NoRoom: return ERROR_NOT_ENOUGH_MEMORY;
    case StateLoadResult::Loaded: break;
    }
    return ERROR_SUCCESS;
}

// 1 when the file was written completely (the old file is replaced only then), 0 otherwise with
// GetLastError telling why.
int SaveGridState(CGrid& g, const char* fileName) {
    const TextMode mode = TextModeOf(g);
    if (!IsUsableFileName(mode, fileName)) return 0;
    // The new state goes to a temporary file beside the old one and replaces it only when complete.
    const std::string temporary = TemporaryFileIn(mode, FolderOf(fileName).c_str());
    if (temporary.empty()) return 0;
    const bool saved =
        WriteStateTo(g, temporary.c_str()) &&
        MoveFileIn(mode, temporary.c_str(), fileName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!saved) KeepingLastError([&] { DeleteFileIn(mode, temporary.c_str()); });
    return saved ? 1 : 0;
}

// 1 when the whole file was read and applied; 0 with GetLastError set when not, and the grid
// unchanged: the file could not be opened or read (the system's error), its first line is not the
// header (ERROR_BAD_FORMAT), it lacks the closing lines of a save (ERROR_HANDLE_EOF), or it names
// an index beyond what the store may hold or memory ran out (ERROR_NOT_ENOUGH_MEMORY).
int LoadGridState(CGrid& g, const char* fileName) {
    if (!IsUsableFileName(TextModeOf(g), fileName)) return 0;
    HANDLE file = CreateFileIn(TextModeOf(g), fileName, GENERIC_READ, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) return 0;
    // The grid stays as it was until the whole file has been read and applied aside.
    StateLoad load;
    BeginStateLoad(load, g, StateHooks{nullptr, SendWhileLoading}, StateFileRules::WholeFile);
    bool read = false;
    try {
        read = ReadStateFrom(load, file);
    } catch (...) {
        CloseHandle(file);
        throw;
    }
    KeepingLastError([file] { CloseHandle(file); });
    if (!read) return 0;
    const StateLoadResult result = FinishStateLoad(load);
    if (result != StateLoadResult::Loaded) {
        SetLastError(ErrorOf(result));
        return 0;
    }
    SendSelf(g, BRM_REFRESH, 0, 0);
    return 1;
}

// The operation's answer: 1 when the file was written or read, 0 with GetLastError set when not.
int64_t WithWaitCursor(CGrid& g, const char* fileName, int (*operation)(CGrid&, const char*)) {
    if (!fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    const int done = operation(g, fileName);
    KeepingLastError([] { SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW))); });
    return done;
}

}  // namespace

int64_t OnSaveState(CGrid& g, Unused, const char* fileName) {
    return WithWaitCursor(g, fileName, SaveGridState);
}

int64_t OnLoadState(CGrid& g, Unused, const char* fileName) {
    return WithWaitCursor(g, fileName, LoadGridState);
}
