// The prefix draws CJK and Greek text in Tahoma with real glyphs, as text drawn by a host and in an
// edit control, so the tests can check such text by its pixels.
#include "ink.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const char* const MissingFont =
    "this Wine prefix has no CJK or Greek glyphs behind Tahoma: ./scripts/test links them from "
    "fonts-wqy-microhei (as root: apt-get install fonts-wqy-microhei), then rerun it";

struct ScriptText {
    const char* name;
    std::wstring text;
};
const ScriptText Texts[] = {{"Tokyo in kanji", L"\u6771\u4eac"},
                            {"Greece in Greek", L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1"}};

// A private-use character: no font of the prefix has a glyph for it, so it shows what a missing
// glyph looks like (the same picture for every missing character).
constexpr wchar_t NoGlyph = L'\uE000';

constexpr int Width = 320, Height = 48, Left = 4, Top = 6;

HFONT CreateTahoma() {
    return CreateFontW(-24, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
}

// The two ways a host draws a text.
using DrawFunction = std::function<void(HDC, const std::wstring&)>;
struct Drawing {
    const char* name;
    DrawFunction draw;
};
const Drawing Drawings[] = {
    {"DrawTextW",
     [](HDC dc, const std::wstring& text) {
         RECT rc = {Left, Top, Width, Height};
         DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rc,
                   DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
     }},
    {"ExtTextOutW",
     [](HDC dc, const std::wstring& text) {
         ExtTextOutW(dc, Left, Top, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
     }},
};

// Black text in Tahoma on white, as the drawing puts it.
Capture Draw(const Drawing& drawing, const std::wstring& text) {
    HFONT font = CreateTahoma();
    Capture c = CapturePainting(Width, Height, [&](HDC dc) {
        RECT all = {0, 0, Width, Height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HGDIOBJ old = SelectObject(dc, font);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        drawing.draw(dc, text);
        SelectObject(dc, old);
    });
    DeleteObject(font);
    return c;
}

// Where each character of the text lies when drawn from Left: its advance, from the text's extents.
std::vector<RECT> CharacterBoxes(const std::wstring& text) {
    HFONT font = CreateTahoma();
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    std::vector<int> ends(text.size());
    SIZE size;
    GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    std::vector<RECT> boxes;
    int start = 0;
    for (int end : ends) {
        boxes.push_back(RECT{Left + start, 0, Left + end, Height});
        start = end;
    }
    return boxes;
}

bool Same(const Capture& a, const Capture& b) { return a.pixels == b.pixels; }

// Every character of each text leaves ink in its own box, drawn by both functions.
TEST(PrefixFonts, EveryGlyphOfCjkAndGreekTextInTahomaLeavesInk) {
    for (const Drawing& drawing : Drawings)
        for (const ScriptText& t : Texts) {
            SCOPED_TRACE(std::string(t.name) + " with " + drawing.name);
            const Capture c = Draw(drawing, t.text);
            const std::vector<RECT> boxes = CharacterBoxes(t.text);
            ASSERT_EQ(boxes.size(), t.text.size());
            for (size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_GT(boxes[i].right, boxes[i].left) << "character " << i << " has no advance";
                EXPECT_FALSE(FindInk(c, boxes[i], RGB(255, 255, 255)).Empty())
                    << "character " << i << " leaves no ink; " << MissingFont;
            }
        }
}

// Each character has a glyph of its own: alone it looks unlike a character without a glyph, and
// unlike the other characters of the text (missing glyphs would all look the same).
TEST(PrefixFonts, EveryCharacterHasAGlyphOfItsOwn) {
    for (const Drawing& drawing : Drawings) {
        const Capture missing = Draw(drawing, std::wstring(1, NoGlyph));
        for (const ScriptText& t : Texts) {
            SCOPED_TRACE(std::string(t.name) + " with " + drawing.name);
            std::vector<Capture> glyphs;
            for (wchar_t ch : t.text) glyphs.push_back(Draw(drawing, std::wstring(1, ch)));
            for (size_t i = 0; i < glyphs.size(); ++i) {
                EXPECT_FALSE(FindInk(glyphs[i], RGB(255, 255, 255)).Empty()) << "character " << i;
                EXPECT_FALSE(Same(glyphs[i], missing))
                    << "character " << i << " draws as a missing glyph; " << MissingFont;
                for (size_t j = 0; j < i; ++j)
                    if (t.text[i] != t.text[j])
                        EXPECT_FALSE(Same(glyphs[i], glyphs[j]))
                            << "characters " << j << " and " << i << " look alike";
            }
        }
    }
}

// An edit control, created by a UNICODE host, in Tahoma and in its own font.
class PrefixEditFonts : public ::testing::Test {
protected:
    void SetUp() override {
        host = CreateHostWindow(&record, 400, 200);
        ASSERT_NE(host, nullptr);
        tahoma = CreateTahoma();
    }
    void TearDown() override {
        DestroyWindow(host);
        DeleteObject(tahoma);
        PumpMessages();
    }
    // The edit control's picture with the text in it, in Tahoma unless told otherwise.
    Capture EditPicture(const std::wstring& text, bool ownFont = false,
                        std::vector<int>* starts = nullptr) const {
        HWND edit = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | ES_LEFT, 0, 0, Width,
                                    Height, host, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!ownFont) SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(tahoma), FALSE);
        const Capture c = CaptureClient(edit);
        if (starts) {
            starts->clear();
            for (size_t i = 0; i < text.size(); ++i)
                starts->push_back(static_cast<short>(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, i, 0))));
        }
        DestroyWindow(edit);
        return c;
    }

    HostRecord record;
    HWND host = nullptr;
    HFONT tahoma = nullptr;
};

// The pixels of a box of the capture, row by row: what a glyph looks like, wherever it lies.
std::vector<COLORREF> Cut(const Capture& c, const InkBox& box) {
    std::vector<COLORREF> pixels;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) pixels.push_back(c.At(x, y));
    return pixels;
}

// The edit control shows the texts with their glyphs: each character leaves ink where the control
// places it, and distinct characters look different (missing glyphs would all draw the same box).
TEST_F(PrefixEditFonts, EditControlShowsCjkAndGreekText) {
    for (bool ownFont : {false, true})
        for (const ScriptText& t : Texts) {
            SCOPED_TRACE(std::string(t.name) + (ownFont ? " in the control's own font" : " in Tahoma"));
            std::vector<int> starts;
            const Capture c = EditPicture(t.text, ownFont, &starts);
            const COLORREF background = c.At(c.width - 1, c.height - 1);
            const InkBox ink = FindInk(c, background);
            ASSERT_FALSE(ink.Empty()) << MissingFont;
            std::vector<std::vector<COLORREF>> cells;
            for (size_t i = 0; i < starts.size(); ++i) {
                const RECT cell = {starts[i], 0, i + 1 < starts.size() ? starts[i + 1] : ink.right, c.height};
                const InkBox glyph = FindInk(c, cell, background);
                EXPECT_FALSE(glyph.Empty()) << "character " << i << " leaves no ink; " << MissingFont;
                cells.push_back(Cut(c, glyph));
                for (size_t j = 0; j < i; ++j)
                    if (t.text[i] != t.text[j])
                        EXPECT_NE(cells[i], cells[j])
                            << "characters " << j << " and " << i << " look alike; " << MissingFont;
            }
        }
}

}  // namespace
