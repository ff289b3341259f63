// The system's case mapping and the user's locale order for texts in UTF-8 mode.
#include "window/collation_win.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include "cells/store.h"
#include "sort/compare.h"
#include "window/text_win.h"

namespace {

// The lower case of every code point of the Basic Multilingual Plane, asked of the system once
// (a search would otherwise ask for every character of every cell).
class LowerCaseTable {
public:
    LowerCaseTable() : lower_(new char16_t[0x10000]) {
        for (uint32_t c = 0; c < 0x10000; ++c) lower_[c] = static_cast<char16_t>(c);
        // The surrogates are no characters of their own; the rest goes in two runs.
        MapRun(0x0001, 0xD800);
        MapRun(0xE000, 0x10000);
    }
    char16_t operator[](char32_t c) const { return lower_[c]; }

private:
    void MapRun(uint32_t first, uint32_t end) {
        const int count = static_cast<int>(end - first);
        std::vector<wchar_t> in(static_cast<size_t>(count)), out(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) in[static_cast<size_t>(i)] = static_cast<wchar_t>(first + i);
        // Simple case mapping maps each unit to one unit; any other answer leaves the run as it is.
        if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, in.data(), count, out.data(), count,
                          nullptr, nullptr, 0) != count)
            return;
        for (int i = 0; i < count; ++i)
            lower_[first + i] = static_cast<char16_t>(out[static_cast<size_t>(i)]);
    }
    std::unique_ptr<char16_t[]> lower_;
};

char32_t LowerOfPair(char32_t c) {
    const wchar_t pair[2] = {static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)),
                             static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
    wchar_t lower[2] = {};
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, pair, 2, lower, 2, nullptr, nullptr, 0) != 2 ||
        !IS_SURROGATE_PAIR(lower[0], lower[1]))
        return c;
    return 0x10000 + ((static_cast<char32_t>(lower[0]) - 0xD800) << 10) + (lower[1] - 0xDC00);
}

// The sort key of one text: bytes that compare as the texts do in the user's locale, case aside,
// in scratch (grown when needed); its length, or -1 when the system made none.
int SortKeyOf(const char* text, std::vector<unsigned char>& scratch) {
    const WideText wide(TextMode::Utf8, text);
    if (wide.size() == 0) return 0;  // the system maps no empty text: its key is the empty key
    constexpr DWORD Flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    int size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, Flags, wide.c_str(), wide.size(),
                             reinterpret_cast<LPWSTR>(scratch.data()), static_cast<int>(scratch.size()),
                             nullptr, nullptr, 0);
    if (size == 0) {
        size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, Flags, wide.c_str(), wide.size(), nullptr, 0, nullptr,
                             nullptr, 0);
        if (size <= 0) return -1;
        scratch.resize(static_cast<size_t>(size));
        size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, Flags, wide.c_str(), wide.size(),
                             reinterpret_cast<LPWSTR>(scratch.data()), size, nullptr, nullptr, 0);
        if (size <= 0) return -1;
    }
    // The key's closing NUL is no part of what it compares.
    return scratch[static_cast<size_t>(size) - 1] == 0 ? size - 1 : size;
}

// Every key of the run; false when the system made none for a text or there was no memory.
struct KeyRun {
    SortTextKeyRun keys;
    bool made = false;
};

void MakeRunKeys(KeyRun& run) {
    try {
        std::vector<unsigned char> scratch(1024);
        run.keys.starts.reserve(run.keys.count);
        run.keys.bytes.reserve(run.keys.count * 48);  // about what a short text's key takes
        for (size_t i = 0; i < run.keys.count; ++i) {
            const int length = SortKeyOf(run.keys.texts[i], scratch);
            if (length < 0) return;
            run.keys.AddKey(scratch.data(), static_cast<size_t>(length));
        }
        run.made = true;
    } catch (const std::bad_alloc&) {
        run.made = false;
    }
}

// A run made by a thread of the system's pool, which sets done once the callback has returned.
struct PooledRun {
    KeyRun* run = nullptr;
    HANDLE done = nullptr;
};

VOID CALLBACK MakePooledRunKeys(PTP_CALLBACK_INSTANCE instance, PVOID context) {
    PooledRun& pooled = *static_cast<PooledRun*>(context);
    MakeRunKeys(*pooled.run);
    SetEventWhenCallbackReturns(instance, pooled.done);
}

// The system's collation costs most of a sort in UTF-8 mode, and each text's key is its own: large
// sorts share the texts among threads of the system's pool (which stay for the next sort), and the
// calling thread takes the first run itself.
constexpr size_t TextsPerThread = 1024;
constexpr size_t MostThreads = 8;

bool MakeKeysInRuns(const std::vector<const char*>& texts, SortTextKeys& keys) {
    SYSTEM_INFO system = {};
    GetSystemInfo(&system);
    const size_t processors = system.dwNumberOfProcessors > 0 ? system.dwNumberOfProcessors : 1;
    const size_t threads = std::max<size_t>(
        1, std::min({MostThreads, processors, (texts.size() + TextsPerThread - 1) / TextsPerThread}));
    std::vector<KeyRun> runs(threads);
    const size_t per = (texts.size() + threads - 1) / threads;
    for (size_t t = 0; t < threads; ++t) {
        const size_t first = std::min(texts.size(), t * per);
        runs[t].keys.texts = texts.data() + first;
        runs[t].keys.count = std::min(texts.size(), first + per) - first;
    }
    std::vector<PooledRun> pooled(threads);
    std::vector<HANDLE> started;
    started.reserve(threads);  // nothing throws once a run has gone to the pool
    for (size_t t = 1; t < threads; ++t) {
        pooled[t] = {&runs[t], CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        if (pooled[t].done && TrySubmitThreadpoolCallback(MakePooledRunKeys, &pooled[t], nullptr)) {
            started.push_back(pooled[t].done);
            continue;
        }
        MakeRunKeys(runs[t]);  // no thread for it: this one makes the run's keys too
        if (pooled[t].done) CloseHandle(pooled[t].done);
    }
    MakeRunKeys(runs[0]);
    if (!started.empty())
        WaitForMultipleObjects(static_cast<DWORD>(started.size()), started.data(), TRUE, INFINITE);
    for (HANDLE done : started) CloseHandle(done);
    for (const KeyRun& run : runs)
        if (!run.made) return false;
    for (const KeyRun& run : runs) keys.Take(run.keys);
    return true;
}

}  // namespace

char32_t SystemCaseFold(char32_t c) {
    static const LowerCaseTable table;
    if (c < 0x10000) return table[c];
    return c <= 0x10FFFF ? LowerOfPair(c) : c;
}

bool MakeSortTextKeys(const CGrid& g, int32_t column, int32_t secondary, SortTextKeys& keys) {
    try {
        const int64_t C = g.Table.COLUMNS;
        std::vector<const char*> texts;
        size_t bytes = 0;
        for (int64_t r = 1; r <= g.Table.ROWS; ++r) {
            for (int32_t c : {column, secondary}) {
                if (c < 1 || c > C || (c == secondary && secondary == column)) continue;
                const int64_t index = r * C + c;
                if (!IsCellInStore(g, index)) continue;
                const GridCell& cell = g.Table.Cells[index];
                if (SortClassOf(cell.CELLTYPE) != ClassText || !cell.CELLTEXT) continue;
                texts.push_back(cell.CELLTEXT);
                bytes += 3 * std::strlen(cell.CELLTEXT) + 8;
            }
        }
        keys.Reserve(texts.size(), bytes);
        if (!MakeKeysInRuns(texts, keys)) return false;
        keys.Seal();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
