// The visual styles' painter: the system's HEADER, BUTTON, COMBOBOX and TOOLBAR parts where a visual
// style is active and the style is light; flat hand-drawn surfaces, lines and marks otherwise.
#include "render/styled_painter_win.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <new>

#include "render/painting_win.h"
#include "render/style_colours.h"
#include "render/theme_parts_win.h"

namespace {

// Draws the grid's surfaces and its child windows' faces in one of two ways, chosen part by part:
// through a system theme handle where that handle is open, or with flat fills, lines and polygons
// in the style's colours. The constructor works out the colours and opens the handles; a null
// handle sends the drawing method to its flat branch. Header items, push buttons and check boxes
// go through kept pictures tied to the handles, so the pictures are dropped before the handles
// close. Lengths are scaled at each call from the grid's current DPI.
void Line(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    FillSolid(dc, left, top, right, bottom, colour);
}

// Draws four strips inside rc, so the frame never reaches past it. The side strips run the full
// height and overlap the other two at the corners, which does no harm in one solid colour.
void Frame(HDC dc, const RECT& rc, int width, COLORREF colour) {
    Line(dc, rc.left, rc.top, rc.right, rc.top + width, colour);
    Line(dc, rc.left, rc.bottom - width, rc.right, rc.bottom, colour);
    Line(dc, rc.left, rc.top, rc.left + width, rc.bottom, colour);
    Line(dc, rc.right - width, rc.top, rc.right, rc.bottom, colour);
}

// A filled polygon in one colour.
void Shape(HDC dc, const POINT* points, int count, COLORREF colour) {
    // The stock DC pen and brush take their colour from the context, so nothing is created or
    // deleted here. The context's two colours and its selected objects are put back for the next
    // caller.
    HGDIOBJ pen = SelectObject(dc, GetStockObject(DC_PEN));
    HGDIOBJ brush = SelectObject(dc, GetStockObject(DC_BRUSH));
    const COLORREF oldPen = SetDCPenColor(dc, colour), oldBrush = SetDCBrushColor(dc, colour);
    Polygon(dc, points, count);
    SetDCPenColor(dc, oldPen);
    SetDCBrushColor(dc, oldBrush);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
}

// A triangle in rc pointing up or down.
void Triangle(HDC dc, const RECT& rc, bool up, COLORREF colour) {
    // The right and bottom edges of rc are exclusive while polygon points are drawn, hence the -1.
    // With left 10 and right 19 the base runs from 10 to 18 and the tip stands at 14.
    const int middle = (rc.left + rc.right - 1) / 2;
    const int tip = up ? rc.top : rc.bottom - 1, base = up ? rc.bottom - 1 : rc.top;
    const POINT points[] = {{rc.left, base}, {rc.right - 1, base}, {middle, tip}};
    Shape(dc, points, 3, colour);
}

// A line of points in a pen of the given width.
void Stroke(HDC dc, const POINT* points, int count, int width, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, points, count);
    // The pen has to leave the context before it is deleted; a selected pen must not be.
    SelectObject(dc, old);
    DeleteObject(pen);
}

// An odd pixel left over goes to the far side: size 13 between 0 and 20 starts at 3, leaving 3
// before and 4 after. A size larger than the room starts before from.
int CentredStart(int from, int to, int size) { return from + (to - from - size) / 2; }

class Styled final : public StyledPainter {
public:
    // The system colours are read once, here. style_ has to be set before OpenThemes, which reads
    // it to decide whether to open anything.
    Styled(HWND window, const GridScale& scale, int32_t style) : style_(style), scale_(scale) {
        SystemColours system = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT),
                                GetSysColor(COLOR_HIGHLIGHT)};
        colours_ = ColoursOfStyle(style, system);
        OpenThemes(window);
    }
    ~Styled() override { CloseThemes(); }
    Styled(const Styled&) = delete;
    Styled& operator=(const Styled&) = delete;

    int32_t Style() const override { return style_; }

    // --- colours ---
    COLORREF Colour(const CGrid& g, int index) const override {
        // Indexes outside the style's preset entries are not the style's to decide and go to the
        // grid's own lookup.
        if (index < 0 || index >= PresetEntries) return PaletteColor(g, index);
        const uint32_t e = colours_.entry[index];
        // KeptEntry and ReadableEntry are markers, not colours, and must be resolved before an
        // entry is returned. The first keeps the grid's own palette colour, the second picks a
        // text colour that reads on the grid's palette entry 10.
        if (e == KeptEntry) return g.View.Palette[index];
        if (e == ReadableEntry) return ReadableTextOn(g.View.Palette[10]);
        return e;
    }
    COLORREF Background(const CGrid& g) const override {
        // A background equal to palette entry 8 counts as not chosen and gives way to the style's;
        // any other colour the grid was given wins over the style.
        return g.Settings.BACKGROUNDCOLOR == g.View.Palette[8] ? colours_.background
                                                               : g.Settings.BACKGROUNDCOLOR;
    }
    COLORREF ScrollCorner(const CGrid&) const override { return colours_.panel; }
    COLORREF HighlightText(const CGrid&, COLORREF back) const override { return ReadableTextOn(back); }
    COLORREF HoverTint(const CGrid&, COLORREF back) const override {
        return MixColours(back, colours_.hover, colours_.hoverWeight);
    }

    // --- the grid's surfaces ---
    void Panel(HDC dc, const RECT& rc) const override {
        FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, colours_.panel);
        Line(dc, rc.left, rc.bottom - Pixels(StyleMetric::Line), rc.right, rc.bottom, colours_.panelLine);
    }
    // Paints the face, then the arrow, and returns the room left for the text. With rc from 0 to
    // 100, an arrow 8 wide and a gap of 4, the arrow takes 88 to 96 and the text ends at 88.
    // Without an arrow the whole of rc comes back.
    RECT ColumnTitle(HDC dc, const RECT& rc, HeaderState state, SortArrow arrow) const override {
        HeaderFace(dc, rc, state);
        if (arrow == SortArrow::None || rc.right <= rc.left) return rc;
        // The arrow stands at the right end of the title, vertically centred, and the text keeps
        // clear of it.
        const SIZE size = SortArrowSize(dc);
        const int gap = Pixels(StyleMetric::ArrowGap);
        RECT place = {rc.right - gap - size.cx, CentredStart(rc.top, rc.bottom, size.cy), 0, 0};
        place.right = place.left + size.cx;
        place.bottom = place.top + size.cy;
        const bool up = arrow == SortArrow::Ascending;
        if (header_)
            DrawThemeBackground(header_, dc, HP_HEADERSORTARROW, up ? HSAS_SORTEDUP : HSAS_SORTEDDOWN, &place,
                                nullptr);
        else
            Triangle(dc, place, up, colours_.sortArrow);
        RECT room = rc;
        room.right = place.left;
        return room;
    }
    void RowNumber(HDC dc, const RECT& rc, HeaderState state) const override {
        HeaderFace(dc, rc, state);
        // The flat face has this line already; a themed header item gets it here, so row numbers
        // are parted in both ways of drawing.
        Line(dc, rc.left, rc.bottom - Pixels(StyleMetric::Line), rc.right, rc.bottom, colours_.headerLine);
    }
    void Corner(HDC dc, const RECT& rc, bool) const override { HeaderFace(dc, rc, HeaderState::Normal); }
    // Below the last row the row numbers end as the columns do: nothing but the background.
    void BelowRowNumbers(HDC dc, const RECT& rc) const override {
        FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, colours_.background);
    }
    void ButtonFace(HDC dc, const RECT& rc, bool pushed, bool hot) const override {
        RECT face = rc;
        // The face is shrunk on each side, and PushButton draws nothing if that leaves no area.
        InflateRect(&face, -Pixels(StyleMetric::ButtonInset), -Pixels(StyleMetric::ButtonInset));
        PushButton(dc, face, ButtonLook{hot, pushed, false, false});
    }
    void CheckBox(HDC dc, const RECT& area, bool ticked, bool hot, UINT textFlags) const override {
        const int side = CheckBoxSide(dc);
        // A box that does not fit is left out rather than cut off or drawn over the neighbouring
        // cells.
        if (area.right - area.left < side || area.bottom - area.top < side) return;
        int left = area.left;
        // DT_LEFT is zero and cannot be tested, so left is the default set above. DT_RIGHT is
        // tested last and wins if both flags are set.
        if (textFlags & DT_CENTER) left = CentredStart(area.left, area.right, side);
        if (textFlags & DT_RIGHT) left = area.right - side;
        // The area starts below the cell's top by the classic box's inset: the box is centred in the
        // cell.
        const int top = CentredStart(area.top - Pixels(CheckBoxTopInset), area.bottom, side);
        const RECT box = {left, top, left + side, top + side};
        CheckButtonBox(dc, box, ButtonLook{hot, false, ticked, false});
    }
    void CursorFrame(const CGrid&, HDC dc, const RECT& cell, bool) const override {
        // One pixel on the cell's grid lines, the rest inside it.
        const RECT outer = {cell.left - 1, cell.top - 1, cell.right, cell.bottom + 1};
        Frame(dc, outer, Pixels(StyleMetric::CursorFrame), colours_.accent);
    }
    RECT DropDownHint(HDC dc, const RECT& rc) const override {
        const int width = Pixels(StyleMetric::DropDownButton);
        // The sign is dropped in cells narrower than two buttons, which keeps space for the text.
        // With a button 17 wide, a cell of 33 shows no sign; a cell of 40 keeps 22 for its text.
        if (rc.right - rc.left < 2 * width) return rc;
        const RECT button = {rc.right - width - 1, rc.top, rc.right - 1, rc.bottom};
        DropDownSign(dc, button, CBXSR_NORMAL);
        RECT room = rc;
        room.right = button.left;
        return room;
    }

    // --- the children ---
    void ToolbarButton(HDC dc, const RECT& rc, const ButtonLook& look) const override {
        // The panel colour goes down first because the theme may leave much of a button unpainted,
        // and a flat button at rest is nothing but this surface.
        FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, colours_.panel);
        if (toolbar_) {
            // The order settles overlapping states: disabled beats pressed, pressed beats ticked,
            // and hot only varies a ticked or a plain button.
            int state = look.disabled  ? TS_DISABLED
                        : look.pressed ? TS_PRESSED
                        : look.ticked  ? (look.hot ? TS_HOTCHECKED : TS_CHECKED)
                        : look.hot     ? TS_HOT
                                       : TS_NORMAL;
            DrawThemeBackground(toolbar_, dc, TP_BUTTON, state, &rc, nullptr);
            return;
        }
        if (!look.hot && !look.pressed && !look.ticked) return;
        // A button that is ticked but neither hot nor pressed falls through to the plain fill; its
        // accent frame is what shows the tick.
        const COLORREF fill = look.pressed ? colours_.buttonPressed
                              : look.hot   ? colours_.buttonHot
                                           : colours_.button;
        FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, fill);
        Frame(dc, rc, Pixels(StyleMetric::Line),
              look.ticked || look.hot ? colours_.accent : colours_.buttonBorder);
    }
    void PushButton(HDC dc, const RECT& rc, const ButtonLook& look) const override {
        // An empty rectangle must stop here, before BackdropAt reads the pixel at its top left.
        if (rc.right <= rc.left || rc.bottom <= rc.top) return;
        if (button_) {
            const int state = look.disabled  ? PBS_DISABLED
                              : look.pressed ? PBS_PRESSED
                              : look.hot     ? PBS_HOT
                                             : PBS_NORMAL;
            // The backdrop is read from what already stands in the context, so that rounded
            // corners blend in. The surface under the button must therefore be painted before this
            // call.
            pictures_.Draw(button_, dc, BP_PUSHBUTTON, state, rc, BackdropAt(dc, rc));
            return;
        }
        const COLORREF fill = look.pressed ? colours_.buttonPressed
                              : look.hot   ? colours_.buttonHot
                                           : colours_.button;
        FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, fill);
        Frame(dc, rc, Pixels(StyleMetric::Line), look.hot ? colours_.accent : colours_.buttonBorder);
    }
    void CheckButtonBox(HDC dc, const RECT& box, const ButtonLook& look) const override {
        if (button_) {
            // The theme numbers its check box states in runs of four: normal, hot, pressed,
            // disabled. Unticked starts at 1 and ticked at 5, so a ticked hot box is 5 + 1 = 6,
            // CBS_CHECKEDHOT.
            const int base = look.ticked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
            const int state = base + (look.disabled ? 3 : look.pressed ? 2 : look.hot ? 1 : 0);
            pictures_.Draw(button_, dc, BP_CHECKBOX, state, box, BackdropAt(dc, box));
            return;
        }
        const int line = Pixels(StyleMetric::Line);
        if (!look.ticked) {
            FillSolid(dc, box.left, box.top, box.right, box.bottom, colours_.checkFill);
            Frame(dc, box, line, look.hot ? colours_.accent : colours_.checkBorder);
            return;
        }
        FillSolid(dc, box.left, box.top, box.right, box.bottom, colours_.accent);
        // A tick over the box's lower left to its upper right.
        const int w = box.right - box.left, h = box.bottom - box.top;
        // The points lie on a 13 by 13 grid scaled to the box: (3,6), (5,9), (10,3) at side 13 and
        // (6,12), (10,18), (20,6) at side 26. Multiplying before dividing keeps the integer
        // fractions from falling to zero.
        const POINT tick[] = {{box.left + w * 3 / 13, box.top + h * 6 / 13},
                              {box.left + w * 5 / 13, box.top + h * 9 / 13},
                              {box.left + w * 10 / 13, box.top + h * 3 / 13}};
        Stroke(dc, tick, 3, Pixels(StyleMetric::CheckMarkPen), colours_.checkMark);
    }
    // Draws two rings, the border and inside it one in the editor's colour, and leaves the middle
    // untouched. The inner ring gets width 0 when the border has used up the whole width.
    void EditorFrame(HDC dc, const RECT& rc) const override {
        Frame(dc, rc, Pixels(StyleMetric::Line), colours_.editorBorder);
        RECT inner = rc;
        InflateRect(&inner, -Pixels(StyleMetric::Line), -Pixels(StyleMetric::Line));
        Frame(dc, inner, inner.right - inner.left > 0 ? Pixels(StyleMetric::Line) : 0, colours_.editor);
    }
    RECT ComboFace(HDC dc, const RECT& rc, const ButtonLook& look) const override {
        FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, colours_.editor);
        Frame(dc, rc, Pixels(StyleMetric::Line),
              look.hot || look.pressed ? colours_.accent : colours_.editorBorder);
        const int width = Pixels(StyleMetric::DropDownButton);
        // The button stays inside the frame by one line on its three outer sides, so a themed
        // button does not paint over the border.
        const RECT button = {rc.right - width - Pixels(StyleMetric::Line), rc.top + Pixels(StyleMetric::Line),
                             rc.right - Pixels(StyleMetric::Line), rc.bottom - Pixels(StyleMetric::Line)};
        DropDownSign(dc, button, look.pressed ? CBXSR_PRESSED : look.hot ? CBXSR_HOT : CBXSR_NORMAL);
        RECT room = rc;
        room.left += Pixels(StyleMetric::TextGap);
        room.right = button.left;
        return room;
    }
    // The KeptEntry marker must not leak out as a colour. There is no grid here to take the kept
    // colour from, so black stands in.
    COLORREF TextColour() const override { return colours_.entry[0] == KeptEntry ? 0 : colours_.entry[0]; }
    COLORREF PanelColour() const override { return colours_.panel; }
    COLORREF EditorColour() const override { return colours_.editor; }
    // Asks the theme for its own drawing size, so that the part is not stretched, and takes the
    // width for both sides. The flat size serves when there is no theme or it gives no usable
    // answer.
    int CheckBoxSide(HDC dc) const override {
        SIZE size = {};
        if (button_ &&
            GetThemePartSize(button_, dc, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, nullptr, TS_DRAW, &size) ==
                S_OK &&
            size.cx > 0)
            return size.cx;
        return Pixels(StyleMetric::CheckBox);
    }
    void ThemeChanged(HWND window) override {
        // Closing comes first, or the old handles would be overwritten and leak. OpenThemes asks
        // again whether a theme is active, so turning themes off leaves the handles null and the
        // drawing flat.
        CloseThemes();
        OpenThemes(window);
    }

    int Pixels(int32_t at96) const override { return LengthAtDpi(at96, scale_.Dpi); }

private:
    void HeaderFace(HDC dc, const RECT& rc, HeaderState state) const {
        if (rc.right <= rc.left || rc.bottom <= rc.top) return;
        if (header_) {
            const int s = state == HeaderState::Pressed ? HIS_PRESSED
                          : state == HeaderState::Hot   ? HIS_HOT
                                                        : HIS_NORMAL;
            // Over the item's own background: the theme's part may leave pixels unpainted.
            pictures_.Draw(header_, dc, HP_HEADERITEM, s, rc, colours_.header);
            return;
        }
        const COLORREF fill = state == HeaderState::Pressed ? colours_.headerPressed
                              : state == HeaderState::Hot   ? colours_.headerHot
                                                            : colours_.header;
        const int line = Pixels(StyleMetric::Line);
        FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, fill);
        // Lines go on the right and bottom edges alone, so two neighbouring cells share a single
        // line instead of showing a double one.
        Line(dc, rc.right - line, rc.top, rc.right, rc.bottom, colours_.headerLine);
        Line(dc, rc.left, rc.bottom - line, rc.right, rc.bottom, colours_.headerLine);
    }

    // The drop-down sign: the theme's button at the right of a combo box, or a chevron.
    void DropDownSign(HDC dc, const RECT& button, int state) const {
        // state is a CBXSR value and matters to the themed button alone; the flat chevron looks
        // the same in each state.
        if (combo_) {
            DrawThemeBackground(combo_, dc, CP_DROPDOWNBUTTONRIGHT, state, &button, nullptr);
            return;
        }
        const int w = Pixels(StyleMetric::ChevronWidth), h = Pixels(StyleMetric::ChevronHeight);
        const int left = CentredStart(button.left, button.right, w),
                  top = CentredStart(button.top, button.bottom, h);
        Triangle(dc, {left, top, left + w, top + h}, false, colours_.sortArrow);
    }

    // The upward arrow is measured for both directions, so the text's room does not change when
    // the sort order flips.
    SIZE SortArrowSize(HDC dc) const {
        SIZE size = {};
        if (header_ &&
            GetThemePartSize(header_, dc, HP_HEADERSORTARROW, HSAS_SORTEDUP, nullptr, TS_TRUE, &size) ==
                S_OK &&
            size.cx > 0 && size.cy > 0)
            return size;
        return {Pixels(StyleMetric::SortArrowWidth), Pixels(StyleMetric::SortArrowHeight)};
    }

    // The light style draws with the system's visual style while one is active; the dark one never
    // does (the system's parts are light).
    void OpenThemes(HWND window) {
        // Returning early leaves the four handles null. OpenThemeData may also return null for a
        // single class, and then just that class is drawn flat.
        if (style_ != StyleModern || !IsThemeActive()) return;
        header_ = OpenThemeData(window, L"HEADER");
        button_ = OpenThemeData(window, L"BUTTON");
        combo_ = OpenThemeData(window, L"COMBOBOX");
        toolbar_ = OpenThemeData(window, L"TOOLBAR");
    }
    void CloseThemes() {
        // The pictures are found by handle value, and a theme opened later could be given the same
        // value, so they must go before the handles close.
        pictures_.Clear();
        // The loop goes over the members' addresses, so each handle is nulled in place and a
        // second call closes nothing twice.
        for (HTHEME* theme : {&header_, &button_, &combo_, &toolbar_}) {
            if (*theme) CloseThemeData(*theme);
            *theme = nullptr;
        }
    }

    int32_t style_;
    const GridScale& scale_;  // the grid's, which outlives its painter
    StyleColours colours_ = {};
    HTHEME header_ = nullptr, button_ = nullptr, combo_ = nullptr, toolbar_ = nullptr;
    mutable ThemePartPictures pictures_;  // painting keeps the pictures it made
};

}  // namespace

// Answers null both for a style that is not one of these two and when memory runs out, so callers
// must check. The caller owns the painter.
StyledPainter* MakeStyledPainter(HWND window, const GridScale& scale, int32_t style) {
    if (style != StyleModern && style != StyleModernDark) return nullptr;
    return new (std::nothrow) Styled(window, scale, style);
}
