// brintal.hpp - header-only C++17 wrapper of the grid control: a non-owning Brintal::Grid over a window.
//
// Every method sends one message through the typed macro of brintal_macros.h, which the message
// catalogue generates, so a C++ host writes no casts. The wrapper owns nothing: copying a Grid copies the
// window handle, and the window lives until the host destroys it. A std::string text is the grid's own
// bytes: in the ANSI code page, or UTF-8 once SetUtf8(true) has switched the grid to UTF-8 mode. Every text
// also goes in as std::wstring_view (UTF-16) and, from C++20, as std::u8string_view, and comes out as
// std::wstring (the ...W methods) and as UTF-8 (the ...Utf8 methods), converted for the grid's mode; in
// ANSI mode a character the ANSI code page lacks becomes '?'.
#ifndef BRINTAL_HPP
#define BRINTAL_HPP

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "brintal.h"

namespace Brintal {

// Loads brintal.dll, which registers the window class; null when it cannot be loaded.
inline HMODULE Load(const char* path = "brintal.dll") noexcept { return LoadLibraryA(path); }

// How ExportCsv writes its file.
struct ExportOptions {
    char separator = ',';
    bool titles = true;  // write the column titles as the first line
};

class Grid {
public:
    using Cell = std::int64_t;  // cell index: 0 the grid title, 1..columns the column titles, then the rows

    Grid() noexcept = default;
    explicit Grid(HWND window) noexcept : window_(window) {}

    // Creates a grid as a child of parent; an empty Grid when the window could not be made.
    static Grid Create(HWND parent, int id, int x, int y, int width, int height, const char* title = "",
                       DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                       HINSTANCE instance = nullptr) noexcept {
        // The control id travels in the menu argument of a child window.
        HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
        return Grid(CreateWindowExA(0, BRINTAL_CLASSNAMEA, title, style, x, y, width, height, parent, menu,
                                    instance ? instance : GetModuleHandleA(nullptr), nullptr));
    }
    // The same with a UTF-16 title; the grid keeps it whole for UTF-8 mode (SetUtf8).
    static Grid Create(HWND parent, int id, int x, int y, int width, int height, const wchar_t* title,
                       DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                       HINSTANCE instance = nullptr) noexcept {
        HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
        return Grid(CreateWindowExW(0, BRINTAL_CLASSNAMEW, title ? title : L"", style, x, y, width, height,
                                    parent, menu, instance ? instance : GetModuleHandleW(nullptr), nullptr));
    }

    HWND Window() const noexcept { return window_; }
    explicit operator bool() const noexcept { return window_ != nullptr; }

    // Any message, for what has no method here.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const noexcept {
        return SendMessageA(window_, message, wParam, lParam);
    }

    // --- structure ---------------------------------------------------------------------------
    // columns in all, the first visible of them shown, the first fixed of those not scrolling.
    // Empties the grid.
    void SetColumns(int columns, int visible, int fixed = 0) const noexcept {
        Brintal_SetColumns(window_, columns, visible, fixed);
    }
    void SetColumns(int columns) const noexcept { SetColumns(columns, columns); }
    int Columns() const noexcept { return Brintal_GetColumns(window_); }
    int Rows() const noexcept { return Brintal_GetRows(window_); }
    int FixedColumns() const noexcept { return Brintal_GetFixedColumns(window_); }
    // The index of the new row's first cell.
    Cell AppendRow() const noexcept { return Brintal_AppendRow(window_); }
    // A new row before row (1..Rows()); the index of its first cell, nothing for a row out of range.
    std::optional<Cell> InsertRow(int row) const noexcept { return Found(Brintal_InsertRow(window_, row)); }
    void DeleteRow(int row) const noexcept { Brintal_DeleteRow(window_, row); }
    // Empties every data cell; with dropRows the rows go as well.
    void Clear(bool dropRows = true) const noexcept { Brintal_ClearGrid(window_, dropRows); }
    // Cell of a row (0 = the column titles) and a column (1..Columns()); nothing when out of range.
    std::optional<Cell> CellAt(int row, int column) const noexcept {
        return Found(Brintal_GetCellIndex(window_, row, column));
    }
    int RowOf(Cell cell) const noexcept { return Brintal_GetCellRow(window_, cell); }
    int ColumnOf(Cell cell) const noexcept { return Brintal_GetCellColumn(window_, cell); }
    // Width in pixels of a visible column; 0 hides it.
    void SetColumnWidth(int column, int pixels) const noexcept {
        Brintal_SetColumnWidth(window_, column, pixels);
    }
    int ColumnWidth(int column) const noexcept { return Brintal_GetColumnWidth(window_, column); }
    void AutoSizeColumn(int column) const noexcept { Brintal_AutoSizeColumn(window_, column); }
    void AutoSizeAllColumns() const noexcept { Brintal_AutoSizeAllColumns(window_); }
    // Repaints after a batch of changes; the setters themselves do not repaint.
    void Refresh() const noexcept { Brintal_Refresh(window_); }

    // --- text mode -----------------------------------------------------------------------------
    // While on, every text the grid takes and gives is UTF-8 instead of the ANSI code page, and every
    // script is kept and shown. Answers the previous setting.
    bool SetUtf8(bool on) const noexcept { return Brintal_SetUtf8(window_, on) != FALSE; }
    bool Utf8() const noexcept { return Brintal_GetUtf8(window_) != FALSE; }
    // A text as the grid's bytes in its mode, and the grid's bytes as UTF-16 and as UTF-8.
    std::string BytesOf(std::wstring_view text) const { return Narrow(text, CodePage()); }
#if defined(__cpp_char8_t)
    std::string BytesOf(std::u8string_view text) const {
        const std::string utf8(reinterpret_cast<const char*>(text.data()), text.size());
        return Utf8() ? utf8 : Narrow(Widen(utf8, CP_UTF8), CP_ACP);
    }
#endif
    std::wstring WideOf(std::string_view bytes) const { return Widen(bytes, CodePage()); }
    std::string Utf8Of(std::string_view bytes) const {
        return Utf8() ? std::string(bytes) : Narrow(Widen(bytes, CP_ACP), CP_UTF8);
    }

    // --- texts and values --------------------------------------------------------------------
    // The grid title (cell 0), which is also the window text (UTF-16, converted for the grid's mode).
    void SetTitle(const std::string& title) const {
        if (Utf8())
            SetTitle(Widen(title, CP_UTF8));
        else
            SetWindowTextA(window_, title.c_str());
    }
    void SetTitle(std::wstring_view title) const { SetWindowTextW(window_, std::wstring(title).c_str()); }
#if defined(__cpp_char8_t)
    void SetTitle(std::u8string_view title) const {
        SetTitle(Widen(std::string_view(reinterpret_cast<const char*>(title.data()), title.size()), CP_UTF8));
    }
#endif
    std::string Title() const { return CellText(0); }
    std::wstring TitleW() const {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
        text.resize(
            static_cast<std::size_t>(GetWindowTextW(window_, &text[0], static_cast<int>(text.size()))));
        return text;
    }
    std::string TitleUtf8() const { return Utf8Of(Title()); }
    // Stores the text, interpreting it as a number, a date or a boolean as the column allows.
    void SetCellText(Cell cell, const char* text) const noexcept { Brintal_SetCellText(window_, cell, text); }
    void SetCellText(Cell cell, const std::string& text) const noexcept { SetCellText(cell, text.c_str()); }
    void SetCellText(Cell cell, std::wstring_view text) const { SetCellText(cell, BytesOf(text)); }
#if defined(__cpp_char8_t)
    void SetCellText(Cell cell, std::u8string_view text) const { SetCellText(cell, BytesOf(text)); }
#endif
    std::size_t CellTextLength(Cell cell) const noexcept {
        return static_cast<std::size_t>(Brintal_GetCellTextLength(window_, cell));
    }
    // The cell's text as shown (numbers and dates rendered by the cell's format); cell 0 gives Title().
    std::string CellText(Cell cell) const {
        std::string text(CellTextLength(cell) + 1, '\0');
        Brintal_GetCellText(window_, cell, &text[0]);
        text.resize(std::char_traits<char>::length(text.c_str()));
        return text;
    }
    std::wstring CellTextW(Cell cell) const { return WideOf(CellText(cell)); }
    std::string CellTextUtf8(Cell cell) const { return Utf8Of(CellText(cell)); }
    void SetCellDouble(Cell cell, double value) const noexcept {
        Brintal_SetCellDouble(window_, cell, &value);
    }
    double CellDouble(Cell cell) const noexcept {
        double value = 0.0;
        Brintal_GetCellDouble(window_, cell, &value);
        return value;
    }
    void SetCellInt(Cell cell, int value) const noexcept { Brintal_SetCellInt(window_, cell, &value); }
    int CellInt(Cell cell) const noexcept {
        int value = 0;
        Brintal_GetCellInt(window_, cell, &value);
        return value;
    }
    // The host's own 64 bits per cell; the grid never looks at them.
    void SetCellData(Cell cell, std::uint64_t data) const noexcept {
        Brintal_SetCellData(window_, cell, data);
    }
    std::uint64_t CellData(Cell cell) const noexcept { return Brintal_GetCellData(window_, cell); }
    void SetColumnInterpretNumeric(int column, bool on) const noexcept {
        Brintal_SetColumnInterpretNumeric(window_, column, on);
    }
    void SetColumnInterpretDates(int column, bool on) const noexcept {
        Brintal_SetColumnInterpretDates(window_, column, on);
    }
    void SetColumnInterpretBool(int column, bool on) const noexcept {
        Brintal_SetColumnInterpretBool(window_, column, on);
    }
    // True once since the last query when a cell changed.
    bool Modified() const noexcept { return Brintal_GetModified(window_) != FALSE; }

    // --- attributes (codes of brintal_codes.h: BRCT_, BRF_, BRJ_, BRC_, BRFONT_, BRE_, BRR_, BRA_) ---
    void SetCellType(Cell cell, int type) const noexcept { Brintal_SetCellType(window_, cell, type); }
    int CellType(Cell cell) const noexcept { return Brintal_GetCellType(window_, cell); }
    void SetColumnType(int column, int type) const noexcept { Brintal_SetColumnType(window_, column, type); }
    void SetCellFormat(Cell cell, int format) const noexcept { Brintal_SetCellFormat(window_, cell, format); }
    int CellFormat(Cell cell) const noexcept { return Brintal_GetCellFormat(window_, cell); }
    void SetColumnFormat(int column, int format) const noexcept {
        Brintal_SetColumnFormat(window_, column, format);
    }
    void SetCellNumPrecision(Cell cell, int decimals) const noexcept {
        Brintal_SetCellNumPrecision(window_, cell, decimals);
    }
    void SetColumnNumPrecision(int column, int decimals) const noexcept {
        Brintal_SetColumnNumPrecision(window_, column, decimals);
    }
    void SetCellJustify(Cell cell, int justify) const noexcept {
        Brintal_SetCellJustify(window_, cell, justify);
    }
    int CellJustify(Cell cell) const noexcept { return Brintal_GetCellJustify(window_, cell); }
    void SetColumnJustify(int column, int justify) const noexcept {
        Brintal_SetColumnJustify(window_, column, justify);
    }
    void SetCellFColor(Cell cell, int slot) const noexcept { Brintal_SetCellFColor(window_, cell, slot); }
    int CellFColor(Cell cell) const noexcept { return Brintal_GetCellFColor(window_, cell); }
    void SetCellBColor(Cell cell, int slot) const noexcept { Brintal_SetCellBColor(window_, cell, slot); }
    int CellBColor(Cell cell) const noexcept { return Brintal_GetCellBColor(window_, cell); }
    void SetColumnFColor(int column, int slot) const noexcept {
        Brintal_SetColumnFColor(window_, column, slot);
    }
    void SetColumnBColor(int column, int slot) const noexcept {
        Brintal_SetColumnBColor(window_, column, slot);
    }
    void SetCellFont(Cell cell, int slot) const noexcept { Brintal_SetCellFont(window_, cell, slot); }
    int CellFont(Cell cell) const noexcept { return Brintal_GetCellFont(window_, cell); }
    void SetColumnFont(int column, int slot) const noexcept { Brintal_SetColumnFont(window_, column, slot); }
    void SetCellEdit(Cell cell, int mode) const noexcept { Brintal_SetCellEdit(window_, cell, mode); }
    int CellEdit(Cell cell) const noexcept { return Brintal_GetCellEdit(window_, cell); }
    void SetColumnEdit(int column, int mode) const noexcept { Brintal_SetColumnEdit(window_, column, mode); }
    void SetDefaultEdit(int mode) const noexcept { Brintal_SetDefaultEdit(window_, mode); }
    void SetCellRestriction(Cell cell, int restriction) const noexcept {
        Brintal_SetCellRestriction(window_, cell, restriction);
    }
    void SetCellAdvance(Cell cell, int advance) const noexcept {
        Brintal_SetCellAdvance(window_, cell, advance);
    }

    // --- palette, fonts and icons ------------------------------------------------------------
    // Host slots are BRC_FIRSTHOST..BRC_LAST; the preset ones cannot be changed.
    void SetColor(int slot, COLORREF colour) const noexcept { Brintal_SetColor(window_, slot, colour); }
    COLORREF Color(int slot) const noexcept { return Brintal_GetColor(window_, slot); }
    // Host slots are BRFONT_FIRSTHOST..BRFONT_LAST; the font stays the host's.
    void SetFont(int slot, HFONT font) const noexcept { Brintal_SetFont(window_, slot, font); }
    HFONT Font(int slot) const noexcept { return static_cast<HFONT>(Brintal_GetFont(window_, slot)); }
    // Icon slots 1..127 (0 means no icon); the icon stays the host's.
    void SetIcon(int slot, HICON icon) const noexcept { Brintal_SetIcon(window_, slot, icon); }
    void SetCellIcon(Cell cell, int slot) const noexcept { Brintal_SetCellIcon(window_, cell, slot); }

    // --- cursor and sorting ------------------------------------------------------------------
    // The cursor cell, nothing while there is none.
    std::optional<Cell> CursorCell() const noexcept { return Found(Brintal_GetCursorCell(window_)); }
    void SetCursorCell(Cell cell) const noexcept { Brintal_SetCursorCell(window_, cell); }
    void RemoveCursor() const noexcept { Brintal_SetCursorCell(window_, -1); }
    // Moves the cursor to the cell and centres its row; with column, scrolls its column into view too.
    void GotoCell(Cell cell, bool column = true) const noexcept { Brintal_GotoCell(window_, cell, column); }
    // Sorts the data rows by column; equal keys by secondary (0: none).
    void SortAscending(int column, int secondary = 0) const noexcept {
        Brintal_SortAscending(window_, column, secondary);
    }
    void SortDescending(int column, int secondary = 0) const noexcept {
        Brintal_SortDescending(window_, column, secondary);
    }

    // --- panels and switches -----------------------------------------------------------------
    void ShowTitle(bool on) const noexcept { Brintal_ShowTitle(window_, on); }
    void ShowToolbar(bool on) const noexcept { Brintal_ShowToolbar(window_, on); }
    void ShowRowNumbers(bool on) const noexcept { Brintal_ShowRowNumbers(window_, on); }
    void SetShowGridLines(bool on) const noexcept { Brintal_SetShowGridLines(window_, on); }
    void SetAllowSorting(bool on) const noexcept { Brintal_SetAllowSorting(window_, on); }
    // While on, the grid shows no message box: each takes its safe answer (no sort, nothing extra),
    // and the answer and GetLastError tell what went wrong. Answers the previous setting.
    bool SetSilent(bool on) const noexcept { return Brintal_SetSilent(window_, on) != FALSE; }
    // While on, the data rows are the host's (the parent answers BRN_GETDISPINFO and the other records
    // of brintal.h); switching empties the data rows. Answers the previous setting.
    bool SetVirtualMode(bool on) const noexcept { return Brintal_SetVirtualMode(window_, on) != FALSE; }
    // The number of rows of a virtual grid, 0 to 2^40; false outside virtual mode or the range.
    bool SetVirtualRowCount(std::int64_t count) const noexcept {
        return Brintal_SetVirtualRowCount(window_, count) != FALSE;
    }
    // Draws the grid classic (BRVS_CLASSIC, as a new grid), modern (BRVS_MODERN) or modern dark
    // (BRVS_MODERNDARK); other values change nothing. Answers the previous style.
    int SetVisualStyle(int style) const noexcept {
        return static_cast<int>(Brintal_SetVisualStyle(window_, style));
    }
    // While on, the data cell under the pointer is tinted. Answers the previous setting.
    bool SetHoverTint(bool on) const noexcept { return Brintal_SetHoverTint(window_, on) != FALSE; }
    // While on, the column setters are also remembered for the rows that appear later; off forgets
    // them. Answers the previous setting.
    bool SetColumnDefaults(bool on) const noexcept { return Brintal_SetColumnDefaults(window_, on) != FALSE; }
    // While on, a nonzero answer to BRN_ENDEDIT refuses the edit (also a toggle, a choice, a pasted
    // piece). Answers the previous setting.
    bool SetEditValidation(bool on) const noexcept { return Brintal_SetEditValidation(window_, on) != FALSE; }
    // While on (with column reordering allowed), dragging a title sideways moves its column.
    // Answers the previous setting.
    bool SetColumnDrag(bool on) const noexcept { return Brintal_SetColumnDrag(window_, on) != FALSE; }
    // The first rows that stay below the titles while the others scroll; answers the previous count.
    int SetFixedRows(int rows) const noexcept { return Brintal_SetFixedRows(window_, rows); }
    // Every period-th row in the palette slot's colour; period 0 switches it off.
    void SetAlternateRowColors(int period, int slot) const noexcept {
        Brintal_SetAlternateRowColors(window_, period, slot);
    }

    // --- files -------------------------------------------------------------------------------
    // The complete state (settings, structure, every cell) to a file and back; false when the
    // file could not be written or read (GetLastError says why).
    bool SaveState(const std::string& path) const noexcept {
        return Brintal_SaveState(window_, path.c_str()) == TRUE;
    }
    bool LoadState(const std::string& path) const noexcept {
        return Brintal_LoadState(window_, path.c_str()) == TRUE;
    }
    // Paths as UTF-16: in ANSI mode they go through the ANSI code page.
    bool SaveState(std::wstring_view path) const { return SaveState(BytesOf(path)); }
    bool LoadState(std::wstring_view path) const { return LoadState(BytesOf(path)); }
    // Writes the shown columns to a CSV file without asking and without a closing box.
    bool ExportCsv(const std::string& path, ExportOptions options = {}) const noexcept {
        UINT flags = BREX_TOFILE | BREX_QUIET;
        if (options.separator != ',') flags |= static_cast<UINT>(BREX_SEPARATORCHAR(options.separator));
        if (!options.titles) flags |= BREX_NOTITLES;
        return Brintal_ExportCsv(window_, flags, path.c_str()) == TRUE;
    }
    bool ExportCsv(std::wstring_view path, ExportOptions options = {}) const {
        return ExportCsv(BytesOf(path), options);
    }
    // Shows the save dialog and writes the file the user chose; false when cancelled or not written.
    bool ExportCsvWithDialog() const noexcept { return Brintal_ExportCsv(window_, 0, nullptr) == TRUE; }

    // --- editors and search --------------------------------------------------------------------
    // An entry of the drop-down list, which the host fills while the grid waits on BRN_DROPDOWN.
    void AddDropDownItem(const std::string& text) const noexcept {
        Brintal_AddDropDownItem(window_, text.c_str());
    }
    void AddDropDownItem(std::wstring_view text) const { AddDropDownItem(BytesOf(text)); }
    // Marks every data cell that holds the text, case aside; the number marked.
    int MarkMatches(const std::string& text) const noexcept {
        return Brintal_MarkMatches(window_, text.c_str());
    }
    int MarkMatches(std::wstring_view text) const { return MarkMatches(BytesOf(text)); }

private:
    static std::optional<Cell> Found(INT_PTR answer) noexcept {
        return answer < 0 ? std::nullopt : std::optional<Cell>(answer);
    }
    UINT CodePage() const noexcept { return Utf8() ? CP_UTF8 : CP_ACP; }
    static std::string Narrow(std::wstring_view text, UINT codePage) {
        if (text.empty()) return std::string();
        const int units = static_cast<int>(text.size());
        const int bytes = WideCharToMultiByte(codePage, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
        std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
        if (bytes > 0) WideCharToMultiByte(codePage, 0, text.data(), units, &out[0], bytes, nullptr, nullptr);
        return out;
    }
    static std::wstring Widen(std::string_view text, UINT codePage) {
        if (text.empty()) return std::wstring();
        const int bytes = static_cast<int>(text.size());
        const int units = MultiByteToWideChar(codePage, 0, text.data(), bytes, nullptr, 0);
        std::wstring out(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
        if (units > 0) MultiByteToWideChar(codePage, 0, text.data(), bytes, &out[0], units);
        return out;
    }

    HWND window_ = nullptr;
};

// What a grid tells its parent with WM_COMMAND: the BRN_ code, the low 16 bits of the control id
// and the grid.
struct Notification {
    int code;
    int id;
    Grid grid;
};

// The notification a WM_COMMAND carries; nothing when lParam is not a grid window.
inline std::optional<Notification> NotificationOf(WPARAM wParam, LPARAM lParam) noexcept {
    HWND window = reinterpret_cast<HWND>(lParam);
    char name[sizeof BRINTAL_CLASSNAMEA + 1] = {};
    if (!window || GetClassNameA(window, name, sizeof name) == 0 || lstrcmpiA(name, BRINTAL_CLASSNAMEA) != 0)
        return std::nullopt;
    return Notification{static_cast<int>((wParam >> 16) & 0xFFFF), static_cast<int>(wParam & 0xFFFF),
                        Grid(window)};
}

// The key record a WM_NOTIFY carries from a grid; null for any other WM_NOTIFY. Read it at once:
// the record is shared by every grid of the process.
inline const BRKEYNOTIFY* KeyRecordOf(LPARAM lParam) noexcept {
    const BRKEYNOTIFY* record = reinterpret_cast<const BRKEYNOTIFY*>(lParam);
    if (!record || record->code != BRN_KEYCODE ||
        !NotificationOf(0, reinterpret_cast<LPARAM>(record->hwndFrom)))
        return nullptr;
    return record;
}

}  // namespace Brintal

#endif  // BRINTAL_HPP
