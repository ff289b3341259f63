// The state file on disk: saving through a temporary file, loading, and BRM_SAVESTATE and BRM_LOADSTATE.
#include <string>
#include <vector>

#include "exchange/state_file.h"
#include "exchange/state_reader.h"
#include "exchange/state_writer.h"
#include "module/shell.h"

namespace {

constexpr DWORD ReadChunk = 1 << 20;

// The ANSI file functions take names below MAX_PATH; longer names are refused whole rather
// than cut to a different file.
bool IsUsableFileName(const char* name) {
    if (!name || !*name) return false;
    for (size_t i = 0; i < MAX_PATH; ++i)
        if (!name[i]) return true;
    return false;
}

bool WriteToFile(void* context, const char* data, size_t size) {
    while (size > 0) {
        const DWORD part = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(static_cast<HANDLE>(context), data, part, &written, nullptr) || written != part) return false;
        data += part;
        size -= part;
    }
    return true;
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
    HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool written = false;
    try {
        written = WriteGridState(g, ByteSink{file, WriteToFile});
    } catch (...) {
        written = false;  // out of memory: the old file stays as it was
    }
    written = FlushFileBuffers(file) && written;
    return CloseHandle(file) && written;
}

void SendWhileLoading(void*, CGrid& g, uint32_t message, uint64_t wParam, int64_t lParam) {
    SendSelf(g, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

void ReadStateFrom(CGrid& g, HANDLE file) {
    LARGE_INTEGER size = {};
    GetFileSizeEx(file, &size);
    StateReader reader;
    BeginStateLoad(reader, g, StateHooks{nullptr, SendWhileLoading}, static_cast<uint64_t>(size.QuadPart));
    try {
        std::vector<char> buffer(ReadChunk);
        DWORD got = 0;
        while (ReadFile(file, buffer.data(), ReadChunk, &got, nullptr) && got > 0)
            FeedStateBytes(reader, buffer.data(), got);
    } catch (...) {
        AbandonStateLoad(reader);
        throw;
    }
    FinishStateLoad(reader);
}

void WithWaitCursor(CGrid& g, const char* fileName, int (*operation)(CGrid&, const char*)) {
    if (!fileName) return;
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    operation(g, fileName);
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

}  // namespace

int SaveGridState(CGrid& g, const char* fileName) {
    if (!IsUsableFileName(fileName)) return 0;
    // The new state goes to a temporary file beside the old one and replaces it only when complete.
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(FolderOf(fileName).c_str(), "brs", 0, temporary)) return 0;
    const bool saved = WriteStateTo(g, temporary) &&
                       MoveFileExA(temporary, fileName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!saved) DeleteFileA(temporary);
    return saved ? 1 : 0;
}

int LoadGridState(CGrid& g, const char* fileName) {
    if (!IsUsableFileName(fileName)) return 0;
    HANDLE file = CreateFileA(fileName, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    try {
        ReadStateFrom(g, file);
    } catch (...) {
        CloseHandle(file);
        throw;
    }
    CloseHandle(file);
    SendSelf(g, BRM_REFRESH, 0, 0);
    return 1;
}

void OnSaveState(CGrid& g, Unused, const char* fileName) { WithWaitCursor(g, fileName, SaveGridState); }

void OnLoadState(CGrid& g, Unused, const char* fileName) { WithWaitCursor(g, fileName, LoadGridState); }
