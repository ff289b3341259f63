// brintal.hpp - header-only C++17 wrapper of the Brintal grid control: a non-owning Brintal::Grid over a grid window.
//
// Every method sends one message to the grid and converts its arguments and answer, so a C++ host
// writes no casts. The wrapper owns nothing: copying a Grid copies the window handle, and the
// window lives until the host destroys it. Texts are 8-bit text in the ANSI code page, as the
// control stores them (std::string in, std::string out); use the ...A window functions for
// titles, or convert wide text with WideCharToMultiByte(CP_ACP, ...) first.
#ifndef BRINTAL_HPP
#define BRINTAL_HPP

#include <cstdint>
#include <optional>
#include <string>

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
                       DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP, HINSTANCE instance = nullptr) noexcept {
        // The control id travels in the menu argument of a child window.
        HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
        return Grid(CreateWindowExA(0, BRINTAL_CLASSNAMEA, title, style, x, y, width, height, parent, menu,
                                    instance ? instance : GetModuleHandleA(nullptr), nullptr));
    }

    HWND Window() const noexcept { return window_; }
    explicit operator bool() const noexcept { return window_ != nullptr; }

    // Any message, for what has no method here.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const noexcept {
        return SendMessageA(window_, message, wParam, lParam);
    }

    // --- structure ---------------------------------------------------------------------------
    // columns in all, the first visible of them shown, the first fixed of those not scrolling.
    void SetColumns(int columns, int visible, int fixed = 0) const noexcept {
        Send(BRM_SETCOLUMNS, Word(columns) | (Word(visible) << 16), fixed);
    }
    void SetColumns(int columns) const noexcept { SetColumns(columns, columns); }
    int Columns() const noexcept { return Int(Send(BRM_GETCOLUMNS)); }
    int Rows() const noexcept { return Int(Send(BRM_GETROWS)); }
    int FixedColumns() const noexcept { return Int(Send(BRM_GETFIXEDCOLUMNS)); }
    // The index of the new row's first cell.
    Cell AppendRow() const noexcept { return Send(BRM_APPENDROW); }
    // A new row before row (1..Rows()); the index of its first cell, or nothing for a row out of range.
    std::optional<Cell> InsertRow(int row) const noexcept { return Found(Send(BRM_INSERTROW, Index(row))); }
    void DeleteRow(int row) const noexcept { Send(BRM_DELETEROW, Index(row)); }
    // Empties every data cell; with dropRows the rows go as well.
    void Clear(bool dropRows = true) const noexcept { Send(BRM_CLEARGRID, dropRows ? 1 : 0); }
    // Cell of a row (0 = the column titles) and a column (1..Columns()); nothing when out of range.
    std::optional<Cell> CellAt(int row, int column) const noexcept {
        return Found(Send(BRM_GETCELLINDEX, Index(row), column));
    }
    int RowOf(Cell cell) const noexcept { return Int(Send(BRM_GETCELLROW, Index(cell))); }
    int ColumnOf(Cell cell) const noexcept { return Int(Send(BRM_GETCELLCOLUMN, Index(cell))); }
    void SetColumnWidth(int column, int pixels) const noexcept { Send(BRM_SETCOLUMNWIDTH, Index(column), pixels); }
    int ColumnWidth(int column) const noexcept { return Int(Send(BRM_GETCOLUMNWIDTH, Index(column))); }
    void AutoSizeColumn(int column) const noexcept { Send(BRM_AUTOSIZECOLUMN, Index(column)); }
    void AutoSizeAllColumns() const noexcept { Send(BRM_AUTOSIZEALLCOLUMNS); }
    // Repaints after a batch of changes; the setters themselves do not repaint.
    void Refresh() const noexcept { Send(BRM_REFRESH); }

    // --- texts and values --------------------------------------------------------------------
    // The grid title (cell 0), which is also the window text.
    void SetTitle(const std::string& title) const noexcept { SetWindowTextA(window_, title.c_str()); }
    std::string Title() const {
        std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window_)) + 1, '\0');
        text.resize(static_cast<std::size_t>(GetWindowTextA(window_, &text[0], static_cast<int>(text.size()))));
        return text;
    }
    // Stores the text, interpreting it as a number, a date or a boolean as the column allows.
    void SetCellText(Cell cell, const char* text) const noexcept { Send(BRM_SETCELLTEXT, Index(cell), Text(text)); }
    void SetCellText(Cell cell, const std::string& text) const noexcept { SetCellText(cell, text.c_str()); }
    std::size_t CellTextLength(Cell cell) const noexcept {
        return static_cast<std::size_t>(Send(BRM_GETCELLTEXTLENGTH, Index(cell)));
    }
    // The cell's text as shown (numbers and dates rendered by the cell's format); the title is Title().
    std::string CellText(Cell cell) const {
        std::string text(CellTextLength(cell) + 1, '\0');
        Send(BRM_GETCELLTEXT, Index(cell), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(std::char_traits<char>::length(text.c_str()));
        return text;
    }
    void SetCellDouble(Cell cell, double value) const noexcept {
        Send(BRM_SETCELLDOUBLE, Index(cell), reinterpret_cast<LPARAM>(&value));
    }
    double CellDouble(Cell cell) const noexcept {
        double value = 0.0;
        Send(BRM_GETCELLDOUBLE, Index(cell), reinterpret_cast<LPARAM>(&value));
        return value;
    }
    void SetCellInt(Cell cell, int value) const noexcept {
        Send(BRM_SETCELLINT, Index(cell), reinterpret_cast<LPARAM>(&value));
    }
    int CellInt(Cell cell) const noexcept {
        int value = 0;
        Send(BRM_GETCELLINT, Index(cell), reinterpret_cast<LPARAM>(&value));
        return value;
    }
    // The host's own 64 bits per cell; the grid never looks at them.
    void SetCellData(Cell cell, std::uint64_t data) const noexcept {
        Send(BRM_SETCELLDATA, Index(cell), static_cast<LPARAM>(data));
    }
    std::uint64_t CellData(Cell cell) const noexcept {
        return static_cast<std::uint64_t>(Send(BRM_GETCELLDATA, Index(cell)));
    }
    void SetColumnInterpretNumeric(int column, bool on) const noexcept {
        Send(BRM_SETCOLUMNINTERPRETNUMERIC, Index(column), on ? 1 : 0);
    }
    void SetColumnInterpretDates(int column, bool on) const noexcept {
        Send(BRM_SETCOLUMNINTERPRETDATES, Index(column), on ? 1 : 0);
    }
    void SetColumnInterpretBool(int column, bool on) const noexcept {
        Send(BRM_SETCOLUMNINTERPRETBOOL, Index(column), on ? 1 : 0);
    }
    // True once since the last query when a cell changed.
    bool Modified() const noexcept { return Send(BRM_GETMODIFIED) != 0; }

    // --- attributes (codes of brintal.h: BRCT_, BRF_, BRJ_, BRC_, BRFONT_, BRE_, BRR_, BRA_) ---
    void SetCellType(Cell cell, int type) const noexcept { Send(BRM_SETCELLTYPE, Index(cell), type); }
    int CellType(Cell cell) const noexcept { return Int(Send(BRM_GETCELLTYPE, Index(cell))); }
    void SetColumnType(int column, int type) const noexcept { Send(BRM_SETCOLUMNTYPE, Index(column), type); }
    void SetCellFormat(Cell cell, int format) const noexcept { Send(BRM_SETCELLFORMAT, Index(cell), format); }
    int CellFormat(Cell cell) const noexcept { return Int(Send(BRM_GETCELLFORMAT, Index(cell))); }
    void SetColumnFormat(int column, int format) const noexcept {
        Send(BRM_SETCOLUMNFORMAT, Index(column), format);
    }
    void SetCellNumPrecision(Cell cell, int decimals) const noexcept {
        Send(BRM_SETCELLNUMPRECISION, Index(cell), decimals);
    }
    void SetColumnNumPrecision(int column, int decimals) const noexcept {
        Send(BRM_SETCOLUMNNUMPRECISION, Index(column), decimals);
    }
    void SetCellJustify(Cell cell, int justify) const noexcept { Send(BRM_SETCELLJUSTIFY, Index(cell), justify); }
    int CellJustify(Cell cell) const noexcept { return Int(Send(BRM_GETCELLJUSTIFY, Index(cell))); }
    void SetColumnJustify(int column, int justify) const noexcept {
        Send(BRM_SETCOLUMNJUSTIFY, Index(column), justify);
    }
    void SetCellFColor(Cell cell, int slot) const noexcept { Send(BRM_SETCELLFCOLOR, Index(cell), slot); }
    int CellFColor(Cell cell) const noexcept { return Int(Send(BRM_GETCELLFCOLOR, Index(cell))); }
    void SetCellBColor(Cell cell, int slot) const noexcept { Send(BRM_SETCELLBCOLOR, Index(cell), slot); }
    int CellBColor(Cell cell) const noexcept { return Int(Send(BRM_GETCELLBCOLOR, Index(cell))); }
    void SetColumnFColor(int column, int slot) const noexcept { Send(BRM_SETCOLUMNFCOLOR, Index(column), slot); }
    void SetColumnBColor(int column, int slot) const noexcept { Send(BRM_SETCOLUMNBCOLOR, Index(column), slot); }
    void SetCellFont(Cell cell, int slot) const noexcept { Send(BRM_SETCELLFONT, Index(cell), slot); }
    int CellFont(Cell cell) const noexcept { return Int(Send(BRM_GETCELLFONT, Index(cell))); }
    void SetColumnFont(int column, int slot) const noexcept { Send(BRM_SETCOLUMNFONT, Index(column), slot); }
    void SetCellEdit(Cell cell, int mode) const noexcept { Send(BRM_SETCELLEDIT, Index(cell), mode); }
    int CellEdit(Cell cell) const noexcept { return Int(Send(BRM_GETCELLEDIT, Index(cell))); }
    void SetColumnEdit(int column, int mode) const noexcept { Send(BRM_SETCOLUMNEDIT, Index(column), mode); }
    void SetDefaultEdit(int mode) const noexcept { Send(BRM_SETDEFAULTEDIT, Index(mode)); }
    void SetCellRestriction(Cell cell, int restriction) const noexcept {
        Send(BRM_SETCELLRESTRICTION, Index(cell), restriction);
    }
    void SetCellAdvance(Cell cell, int advance) const noexcept { Send(BRM_SETCELLADVANCE, Index(cell), advance); }

    // --- palette, fonts and icons ------------------------------------------------------------
    // Host slots are BRC_FIRSTHOST..BRC_LAST; the preset ones cannot be changed.
    void SetColor(int slot, COLORREF colour) const noexcept { Send(BRM_SETCOLOR, Index(slot), colour); }
    COLORREF Color(int slot) const noexcept { return static_cast<COLORREF>(Send(BRM_GETCOLOR, Index(slot))); }
    // Host slots are BRFONT_FIRSTHOST..BRFONT_LAST; the font stays the host's.
    void SetFont(int slot, HFONT font) const noexcept {
        Send(BRM_SETFONT, Index(slot), reinterpret_cast<LPARAM>(font));
    }
    HFONT Font(int slot) const noexcept { return reinterpret_cast<HFONT>(Send(BRM_GETFONT, Index(slot))); }
    // Icon slots 1..127 (0 means no icon); the icon stays the host's.
    void SetIcon(int slot, HICON icon) const noexcept {
        Send(BRM_SETICON, Index(slot), reinterpret_cast<LPARAM>(icon));
    }
    void SetCellIcon(Cell cell, int slot) const noexcept { Send(BRM_SETCELLICON, Index(cell), slot); }

    // --- cursor, selection and sorting -------------------------------------------------------
    // The cursor cell, nothing while there is none.
    std::optional<Cell> CursorCell() const noexcept { return Found(Send(BRM_GETCURSORCELL)); }
    void SetCursorCell(Cell cell) const noexcept { Send(BRM_SETCURSORCELL, Index(cell)); }
    void RemoveCursor() const noexcept { Send(BRM_SETCURSORCELL, Index(-1)); }
    // Moves the cursor to the cell and scrolls its row (and with column, its column) into view.
    void GotoCell(Cell cell, bool column = true) const noexcept { Send(BRM_GOTOCELL, Index(cell), column ? 1 : 0); }
    // Sorts the data rows by column; equal keys by secondary (0: none).
    void SortAscending(int column, int secondary = 0) const noexcept {
        Send(BRM_SORTASCENDING, Index(column), secondary);
    }
    void SortDescending(int column, int secondary = 0) const noexcept {
        Send(BRM_SORTDESCENDING, Index(column), secondary);
    }

    // --- panels and switches -----------------------------------------------------------------
    void ShowTitle(bool on) const noexcept { Send(BRM_SHOWTITLE, Switch(on)); }
    void ShowToolbar(bool on) const noexcept { Send(BRM_SHOWTOOLBAR, Switch(on)); }
    void ShowRowNumbers(bool on) const noexcept { Send(BRM_SHOWROWNUMBERS, Switch(on)); }
    void SetShowGridLines(bool on) const noexcept { Send(BRM_SETSHOWGRIDLINES, Switch(on)); }
    void SetAllowSorting(bool on) const noexcept { Send(BRM_SETALLOWSORTING, Switch(on)); }
    void SetAlternateRowColors(bool on) const noexcept { Send(BRM_SETALTERNATEROWCOLORS, Switch(on)); }

    // --- files -------------------------------------------------------------------------------
    // The complete state (settings, structure, every cell) to a file and back; false when the
    // file could not be written or read (GetLastError says why).
    bool SaveState(const std::string& path) const noexcept {
        return Send(BRM_SAVESTATE, 0, Text(path.c_str())) == 1;
    }
    bool LoadState(const std::string& path) const noexcept {
        return Send(BRM_LOADSTATE, 0, Text(path.c_str())) == 1;
    }
    // Writes the shown columns to a CSV file without asking and without a closing box.
    bool ExportCsv(const std::string& path, ExportOptions options = {}) const noexcept {
        WPARAM flags = BREX_TOFILE | BREX_QUIET;
        if (options.separator != ',') flags |= static_cast<WPARAM>(BREX_SEPARATORCHAR(options.separator));
        if (!options.titles) flags |= BREX_NOTITLES;
        return Send(BRM_EXPORTCSV, flags, Text(path.c_str())) == 1;
    }
    // Shows the save dialog and writes the file the user chose; false when cancelled or not written.
    bool ExportCsvWithDialog() const noexcept { return Send(BRM_EXPORTCSV) == 1; }

private:
    static WPARAM Word(int value) noexcept { return static_cast<WPARAM>(value) & 0xFFFF; }
    // Indexes and counts go out sign-extended, so -1 stays -1 for the grid.
    static WPARAM Index(std::int64_t value) noexcept { return static_cast<WPARAM>(value); }
    static WPARAM Switch(bool on) noexcept { return on ? 1 : 0; }
    static LPARAM Text(const char* text) noexcept { return reinterpret_cast<LPARAM>(text); }
    static int Int(LRESULT answer) noexcept { return static_cast<int>(answer); }
    static std::optional<Cell> Found(LRESULT answer) noexcept {
        return answer < 0 ? std::nullopt : std::optional<Cell>(answer);
    }

    HWND window_ = nullptr;
};

}  // namespace Brintal

#endif  // BRINTAL_HPP
