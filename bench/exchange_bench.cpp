// State file save and load and CSV export of a large grid, next to plain buffered file I/O.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench.h"

namespace {

// Times state save, state load and CSV export of a filled grid and sets each beside simpler work
// on the same number of bytes. A workload lets the grid write its file first, takes the byte count
// from that file, and only then runs the baselines with it. The plain file passes from one
// baseline to the next: PlainWrite creates it, DurableWrite replaces it and PlainRead reads it, so
// their order matters. Rate turns sizes and times into the note of a row. The temporary files are
// deleted at the end of each workload.
constexpr int Columns = ExchangeColumns;

// The limit: the same number of bytes written and read with the C library's buffered streams.
double PlainWrite(const std::string& path, size_t bytes) {
    // Filled once outside the timed part, so the runs measure the writing and not the making of
    // the data.
    const std::vector<char> block(64 * 1024, 'x');
    return Repeat(
               3, [] {},
               [&] {
                   FILE* f = std::fopen(path.c_str(), "wb");
                   // The last piece is cut to what remains: 150,000 bytes go out as 65,536, 65,536
                   // and 18,928.
                   for (size_t done = 0; done < bytes; done += block.size())
                       std::fwrite(block.data(), 1, bytes - done < block.size() ? bytes - done : block.size(),
                                   f);
                   // Closing belongs to the timed part because the stream may still hold buffered
                   // bytes that are written out only here.
                   std::fclose(f);
               })
        .median;
}

// A safe save of the same bytes done one step after the other: written to a new file, flushed
// to disk and moved over the old file of that size (the save overlaps its formatting, writing
// and flushing).
double DurableWrite(const std::string& path, size_t bytes) {
    const std::vector<char> block(1 << 20, 'x');
    // The new file lies in the same folder as the old one, so the move is a rename within one
    // volume and does not copy the data.
    const std::string fresh = path + ".new";
    return Repeat(
               3, [] {},
               [&] {
                   HANDLE f = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
                   for (size_t done = 0; done < bytes; done += block.size()) {
                       const size_t part = bytes - done < block.size() ? bytes - done : block.size();
                       DWORD written = 0;
                       WriteFile(f, block.data(), static_cast<DWORD>(part), &written, nullptr);
                   }
                   // Flushing has to come before the move, so that the old file is replaced only
                   // once the new bytes have been sent to disk.
                   FlushFileBuffers(f);
                   CloseHandle(f);
                   MoveFileExA(fresh.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
               })
        .median;
}

double PlainRead(const std::string& path) {
    std::vector<char> block(64 * 1024);
    return Repeat(
               3, [] {},
               [&] {
                   FILE* f = std::fopen(path.c_str(), "rb");
                   // A short read ends the loop. A file whose size is an exact multiple of the
                   // block takes one more read, which returns 0.
                   while (std::fread(block.data(), 1, block.size(), f) == block.size()) {}
                   std::fclose(f);
               })
        .median;
}

// The least a reader of the state file does: the same bytes read, cut into lines at each CR,
// the key number and the number after '=' read from every line.
double SplitOnly(const std::string& path, int64_t& checksum) {
    return Repeat(
               3, [] {},
               [&] {
                   // Reset in every run, so the caller gets the sum of one pass over the file and
                   // not of three.
                   checksum = 0;
                   FILE* f = std::fopen(path.c_str(), "rb");
                   std::vector<char> text;
                   // Room for the whole file is reserved up front, which keeps repeated regrowth
                   // and copying of the vector out of the time.
                   text.reserve(FileSize(path));
                   std::vector<char> block(1 << 20);
                   size_t got = 0;
                   while ((got = std::fread(block.data(), 1, block.size(), f)) > 0)
                       text.insert(text.end(), block.data(), block.data() + got);
                   std::fclose(f);
                   const char* p = text.data();
                   const char* end = p + text.size();
                   while (p < end) {
                       const char* cr =
                           static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)));
                       // A last line without a CR runs to the end of the text.
                       const char* lineEnd = cr ? cr : end;
                       int key = 0;
                       std::from_chars(p, lineEnd, key);
                       // The search stops at the end of the line, so a line without '=' adds
                       // nothing and cannot pick up the sign of the next one. A line "12=345"
                       // gives key 12 and value 345 and adds 357.
                       if (const char* eq = static_cast<const char*>(
                               std::memchr(p, '=', static_cast<size_t>(lineEnd - p)))) {
                           int64_t value = 0;
                           std::from_chars(eq + 1, lineEnd, value);
                           checksum += key + value;
                       }
                       // Steps over the CR and the one byte after it, so lines are expected to end
                       // in CR LF.
                       p = lineEnd + 2;
                   }
               })
        .median;
}

std::string Rate(size_t bytes, double seconds, double plainSeconds) {
    char note[128];
    // A megabyte is 1,000,000 bytes here: 50,000,000 bytes in 0.5 s read "50.0 MB, 100.0 MB/s".
    // The last figure uses the time of whichever baseline the caller passed.
    std::snprintf(note, sizeof note, "%.1f MB, %.1f MB/s (plain I/O %.1f MB/s)", bytes / 1e6,
                  bytes / 1e6 / seconds, bytes / 1e6 / plainSeconds);
    return note;
}

// Every repetition loads into a new, empty grid; the previous one is destroyed in the untimed
// setup, and the last after the loop. Only the median is returned, so the load rows carry a spread
// of 0, which the table leaves blank.
double LoadSeconds(BenchContext& ctx, const std::string& path) {
    HWND target = nullptr;
    const Timing t = Repeat(
        3,
        [&] {
            if (target) DestroyWindow(target);
            target = CreateBenchGrid(ctx);
        },
        [&] { SendMessageA(target, BRM_LOADSTATE, 0, reinterpret_cast<LPARAM>(path.c_str())); });
    DestroyWindow(target);
    return t.median;
}

}  // namespace

BENCH_WORKLOAD(StateFileSaveAndLoad, 70) {
    const int rows = ctx.quick ? 10000 : 100000;
    const double cells = double(rows) * Columns;
    HWND grid = FilledExchangeGrid(ctx, rows);
    const std::string path = TemporaryPath("brintal-bench-state.brs"),
                      plain = TemporaryPath("brintal-bench-plain.bin");
    const Timing save = Repeat(
        3, [] {}, [&] { SendMessageA(grid, BRM_SAVESTATE, 0, reinterpret_cast<LPARAM>(path.c_str())); });
    // Read after the saves, since this size sets how much the baselines write.
    const size_t bytes = FileSize(path);
    const double plainWrite = PlainWrite(plain, bytes);
    ctx.Report({"state save " + std::to_string(rows) + " x 10", save.median, save.spread,
                "fwrite of the same bytes", plainWrite, cells, Rate(bytes, save.median, plainWrite)});
    const double durable = DurableWrite(plain, bytes);
    // The same save timing is reported a second time, now against a write that also reaches the
    // disk, so the two rows differ only in their baseline.
    ctx.Report({"state save " + std::to_string(rows) + " x 10", save.median, save.spread,
                "the same bytes written, then flushed, then moved over the old file", durable, cells,
                Rate(bytes, save.median, durable)});

    const double load = LoadSeconds(ctx, path);
    const double plainRead = PlainRead(plain);
    ctx.Report({"state load " + std::to_string(rows) + " x 10", load, 0, "fread of the same bytes", plainRead,
                cells, Rate(bytes, load, plainRead)});
    int64_t checksum = 0;
    const double split = SplitOnly(path, checksum);
    ctx.Report({"state load " + std::to_string(rows) + " x 10", load, 0,
                "the same bytes split into lines and keys (memchr, std::from_chars)", split, cells,
                Rate(bytes, load, split) + ", checksum " + std::to_string(checksum)});

    // Half the rows: a reader that is linear in the cells takes about half the time.
    const std::string half = TemporaryPath("brintal-bench-half.brs");
    HWND smaller = FilledExchangeGrid(ctx, rows / 2);
    SendMessageA(smaller, BRM_SAVESTATE, 0, reinterpret_cast<LPARAM>(half.c_str()));
    // Destroyed before the timing, so the half-size load does not run with this grid still in
    // memory.
    DestroyWindow(smaller);
    const double halfLoad = LoadSeconds(ctx, half);
    char note[96];
    // A full load of 3.0 s against 1.5 s for half prints 2.00; a reader with quadratic cost would
    // come near 4.
    std::snprintf(note, sizeof note, "full size takes %.2f x the time of half size (2.0 = linear)",
                  load / halfLoad);
    ctx.Report({"state load " + std::to_string(rows / 2) + " x 10", halfLoad, 0, "", -1, cells / 2, note});

    DestroyWindow(grid);
    DeleteFileA(path.c_str());
    DeleteFileA(half.c_str());
    DeleteFileA(plain.c_str());
}

BENCH_WORKLOAD(CsvExportLarge, 71) {
    const int rows = ctx.quick ? 10000 : 100000;
    HWND grid = FilledExchangeGrid(ctx, rows);
    const std::string path = TemporaryPath("brintal-bench-export.csv"),
                      plain = TemporaryPath("brintal-bench-plain.bin");
    const WPARAM toFileQuietly = (1 << 16) | (1 << 18);
    const Timing t = Repeat(
        3, [] {},
        [&] { SendMessageA(grid, BRM_EXPORTCSV, toFileQuietly, reinterpret_cast<LPARAM>(path.c_str())); });
    // The size of the file left by the last of the three exports; the plain write then produces as
    // many bytes.
    const size_t bytes = FileSize(path);
    const double plainWrite = PlainWrite(plain, bytes);
    ctx.Report({"CSV export " + std::to_string(rows) + " x 10", t.median, t.spread,
                "fwrite of the same bytes", plainWrite, double(rows) * Columns,
                Rate(bytes, t.median, plainWrite)});
    DestroyWindow(grid);
    DeleteFileA(path.c_str());
    DeleteFileA(plain.c_str());
}

// A grid of rows x 10: words, numbers with decimals, texts with commas and quotes, dates.
HWND FilledExchangeGrid(BenchContext& ctx, int rows) {
    HWND grid = CreateBenchGrid(ctx);
    SendMessageA(grid, BRM_SETCOLUMNS, ExchangeColumns, 0);
    SendMessageA(grid, BRM_ALLOCATEROWS, rows, 0);
    char text[64];
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= ExchangeColumns; ++c) {
            // With ten columns each kind of text fills two of them, for example the dates columns
            // 3 and 8. Row 3 holds "21.04" in column 1, "2003/04/13" in column 3 and "item 98" in
            // column 5.
            switch (c % 5) {
            case 0: std::snprintf(text, sizeof text, "item %d", r * 31 + c); break;
            case 1: std::snprintf(text, sizeof text, "%d.%02d", r * 7 % 100000, (r + c) % 100); break;
            case 2: std::snprintf(text, sizeof text, "Smith, \"J\" %d", r); break;
            case 3: std::snprintf(text, sizeof text, "20%02d/%02d/%02d", r % 50, r % 12 + 1, c + 10); break;
            default: std::snprintf(text, sizeof text, "%d", r * c); break;
            }
            // Cells are numbered row by row with rows counted from 1: with ten columns, row 1
            // starts at 11 and row 2 at 21.
            SendMessageA(grid, BRM_SETCELLTEXT, r * ExchangeColumns + c, reinterpret_cast<LPARAM>(text));
        }
    }
    return grid;
}
