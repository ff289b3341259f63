// Drawing and measuring in UTF-8 mode: cells and titles show the glyphs of every script as a UNICODE
// host's own DrawTextW shows them in the same font, auto-size measures them, and a cut text ends on
// a whole character.
#include <string>
#include <vector>

#include "ink.h"
#include "tests/win/render/render_fixture.h"
#include "unicode_fixture.h"

namespace {

using namespace Scripts;

constexpr COLORREF White = RGB(255, 255, 255);

// Which pixels of a box are ink: the shape of a text, wherever it lies.
struct Shape {
    int width = 0, height = 0;
    std::vector<bool> ink;
    bool operator==(const Shape& o) const { return width == o.width && height == o.height && ink == o.ink; }
};

Shape ShapeIn(const Capture& c, const RECT& area, COLORREF background) {
    const InkBox box = FindInk(c, area, background);
    Shape s;
    if (box.Empty()) return s;
    s.width = box.Width();
    s.height = box.Height();
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) s.ink.push_back(c.At(x, y) != background);
    return s;
}

// The text as a UNICODE host draws it: DrawTextW in the font, black on white.
Shape DrawnByHost(HFONT font, const std::wstring& text, UINT flags = DT_LEFT | DT_TOP | DT_NOPREFIX) {
    constexpr int Width = 600, Height = 80;
    const Capture c = CapturePainting(Width, Height, [&](HDC dc) {
        RECT all = {0, 0, Width, Height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HGDIOBJ old = SelectObject(dc, font);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        RECT rc = {4, 4, Width - 4, Height - 4};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rc, flags);
        SelectObject(dc, old);
    });
    return ShapeIn(c, {0, 0, Width, Height}, White);
}

int WidthOf(HFONT font, const std::wstring& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

class Utf8Drawing : public RenderTest {
protected:
    static std::string Utf8(const std::wstring& text) { return Utf8Of(text); }
    // Black text on white cells, the first column 300 pixels wide, indents of 5 pixels at any DPI.
    void MakeUtf8Table(bool utf8 = true) {
        MakeTable(3, 3);
        if (utf8) Send(BRM_SETUTF8, 1);
        Send(BRM_SETCOLUMNWIDTH, 1, 300);
        Send(BRM_SETLEFTINDENT, 5);
        Send(BRM_SETRIGHTINDENT, 5);
    }
    // A data row's pixels, a grid line below each, at the grid's DPI.
    RECT RowArea(int row, int right = 300) const {
        const int pitch = static_cast<int>(Send(BRM_GETROWHEIGHT)) + 1;
        return {1, 1 + (row - 1) * pitch, right, row * pitch};
    }
    HFONT FontOf(int cell) const {
        return reinterpret_cast<HFONT>(Send(BRM_GETFONT, static_cast<WPARAM>(Send(BRM_GETCELLFONT, cell))));
    }
    // The shape of the text of a data cell of the first column, as the grid painted it.
    Shape CellShape(int row) const { return ShapeIn(Paint(), RowArea(row), White); }
};

// Every script draws as the host's DrawTextW draws it in the cell's font; the same bytes in ANSI
// mode draw as the ANSI code page reads them, not as these characters.
TEST_F(Utf8Drawing, CellsShowTheGlyphsOfEveryScript) {
    MakeUtf8Table();
    const HFONT font = FontOf(Cell(1, 1));
    const struct {
        const char* name;
        std::wstring text;
    } cases[] = {
        {"Tokyo", Tokyo}, {"Greece", Greece}, {"Strasse", Street}, {"Arabic", Arabic}, {"Hebrew", Hebrew}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        SetText(Cell(1, 1), Utf8(t.text).c_str());
        const Shape shown = CellShape(1);
        ASSERT_FALSE(shown.ink.empty());
        EXPECT_EQ(shown, DrawnByHost(font, t.text));
        Send(BRM_SETUTF8, 0);
        EXPECT_FALSE(CellShape(1) == shown) << "in ANSI mode the bytes are characters of the code page";
        Send(BRM_SETUTF8, 1);
    }
}

// Glyphs of their own: no letter draws as the box of a character without a glyph. (Hebrew is drawn
// as DrawTextW draws it, above, but this prefix's Tahoma has no Hebrew glyphs, and right-to-left
// text is shaped in the font itself, without the fonts linked behind it.)
TEST_F(Utf8Drawing, EveryScriptHasGlyphsOfItsOwn) {
    MakeUtf8Table();
    const HFONT font = FontOf(Cell(1, 1));
    const Shape missing = DrawnByHost(font, L"\uE000");
    for (const std::wstring& text : {Tokyo, Greece, Street, Arabic})
        for (wchar_t ch : text) {
            SetText(Cell(1, 1), Utf8(std::wstring(1, ch)).c_str());
            EXPECT_FALSE(CellShape(1) == missing) << "U+" << std::hex << static_cast<int>(ch);
        }
}

TEST_F(Utf8Drawing, TitlesShowTheirScripts) {
    MakeUtf8Table();
    Send(BRM_SHOWTITLE, 1);
    Send(BRM_SETGRIDTITLEHEIGHT, 40);
    Send(BRM_SETCOLUMNTITLEHEIGHT, 40);
    const std::wstring gridTitle = Tokyo + L" " + Greece;
    SetText(0, Utf8(gridTitle).c_str());
    SetText(1, Utf8(Greece).c_str());  // the first column's title
    const Capture c = Paint();
    // Inside the panels' edges: the grid title from the top, the column title below it.
    const RECT titleArea = {2, 2, 250, 38}, columnArea = {20, 43, 280, 77};
    EXPECT_EQ(ShapeIn(c, titleArea, c.At(titleArea.right - 1, 20)), DrawnByHost(FontOf(0), gridTitle));
    EXPECT_EQ(ShapeIn(c, columnArea, c.At(columnArea.left, 60)), DrawnByHost(FontOf(1), Greece));
}

// Auto-size measures the UTF-16 text: the column fits the text's width with the indents.
TEST_F(Utf8Drawing, AutoSizeFitsTheCharacters) {
    MakeUtf8Table();
    const std::wstring longest = Tokyo + Greece + Tokyo;
    SetText(Cell(1, 2), Utf8(Street).c_str());
    SetText(Cell(2, 2), Utf8(longest).c_str());
    SetText(2, "T");
    Send(BRM_AUTOSIZECOLUMN, 2);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 2), WidthOf(FontOf(Cell(2, 2)), longest) + 10);
}

// A text too long for its cell ends in an ellipsis after a whole character, whether the grid cuts
// it before it draws (a text of more bytes than the cell has pixels) or not: both pictures are the
// same, and neither shows the replacement character of a parted sequence.
TEST_F(Utf8Drawing, AnEllipsisFollowsAWholeCharacter) {
    MakeUtf8Table();
    Send(BRM_SETCOLUMNWIDTH, 1, 80);
    std::wstring shortText, longText;
    for (int i = 0; i < 12; ++i) shortText += Tokyo;  // 72 bytes: drawn as it is
    for (int i = 0; i < 150; ++i) longText += Tokyo;  // 900 bytes: cut first
    for (int shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE(shift);
        const std::wstring head = std::wstring(static_cast<size_t>(shift), L'a');
        SetText(Cell(1, 1), Utf8(head + shortText).c_str());
        const Shape drawn = ShapeIn(Paint(), RowArea(1, 80), White);
        SetText(Cell(1, 1), Utf8(head + longText).c_str());
        const Shape cut = ShapeIn(Paint(), RowArea(1, 80), White);
        EXPECT_EQ(cut, drawn);
        const HFONT font = FontOf(Cell(1, 1));
        bool whole = false;
        for (size_t n = 0; n <= 8 && !whole; ++n)
            whole = drawn == DrawnByHost(font, head + shortText.substr(0, n) + L"...");
        EXPECT_TRUE(whole) << "the picture is that of whole characters and an ellipsis";
    }
}

}  // namespace
