// The grid's child windows in a visual style: the toolbar's and the search panel's buttons drawn by
// the style's painter (hot under the pointer, pressed, ticked, disabled), flat frames around the
// editors and the match-count label, and a flat face for the drop-down list.
#include "render/styled_children_win.h"

#include <commctrl.h>

#include <new>
#include <string>

#include "render/painting_win.h"
#include "render/style_colours.h"
#include "render/styled_painter_win.h"

namespace {

// The procedure and this id together name the subclass, so setting and removing it must pass the
// same pair.
constexpr UINT_PTR StyledChildId = 1;
// The window property that holds a styled child's record, found again to unstyle it.
constexpr const char* StyledChildProperty = "BrintalStyledChild";

enum class ChildKind { ToolbarButton, PushButton, CheckButton, DropDown, Frame };

// What the subclass keeps of one child.
struct StyledChild {
    // Settled once, when the child is styled; a later change of the button's style bits does not
    // alter it.
    ChildKind kind;
    bool hot = false;
};

// Compares without regard to case. If the class name cannot be read, cls stays empty and matches
// none of the names asked for.
bool IsClass(HWND w, const char* name) {
    char cls[32] = {};
    GetClassNameA(w, cls, sizeof cls);
    return lstrcmpiA(cls, name) == 0;
}

// Whatever is neither a combo box nor a button counts as a frame: the edit boxes, the label and
// the date picker. BS_ICON is tested before the button type, so a button showing an icon is a
// toolbar button whatever its type.
ChildKind KindOf(HWND child) {
    if (IsClass(child, "COMBOBOX")) return ChildKind::DropDown;
    if (!IsClass(child, "BUTTON")) return ChildKind::Frame;
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    if (style & BS_ICON) return ChildKind::ToolbarButton;
    return (style & BS_TYPEMASK) == BS_AUTOCHECKBOX ? ChildKind::CheckButton : ChildKind::PushButton;
}

// The grid is found through the parent's user data and its painter is asked for at each message,
// so no record holds a painter that a change of style could leave stale. Null means the child
// draws itself.
const StyledPainter* PainterOfChild(HWND child) {
    const CGrid* g = reinterpret_cast<const CGrid*>(GetWindowLongPtrA(GetParent(child), GWLP_USERDATA));
    return g ? StyledPainterOf(*g) : nullptr;
}

// Holds at most 127 bytes and the terminator; a longer caption is cut.
std::string TextOf(HWND w) {
    char text[128] = {};
    GetWindowTextA(w, text, sizeof text);
    return text;
}

// A text in the child's font and the style's text colour (greyed while the child is disabled).
void ChildText(HWND w, HDC dc, const StyledPainter& p, const std::string& text, RECT rc, UINT flags) {
    HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(w, WM_GETFONT, 0, 0)));
    // Weight 128 is halfway to the panel: a channel of 240 on a panel channel of 43 is greyed to
    // 142.
    const COLORREF colour =
        IsWindowEnabled(w) ? p.TextColour() : MixColours(p.TextColour(), p.PanelColour(), 128);
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text.c_str(), -1, &rc, flags | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    // A child without a font of its own answers WM_GETFONT with null; nothing was selected then,
    // and there is nothing to put back.
    if (font) SelectObject(dc, font);
}

// Only the hot flag comes from the record. The rest is asked of the control at each paint, so it
// remains the one owner of its state.
ButtonLook LookOf(HWND w, const StyledChild& s) {
    ButtonLook look;
    look.hot = s.hot;
    look.pressed = (SendMessageA(w, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    look.ticked = SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED;
    look.disabled = !IsWindowEnabled(w);
    return look;
}

void PaintToolbarButton(HWND w, HDC dc, const StyledPainter& p, const ButtonLook& look, const RECT& rc) {
    p.ToolbarButton(dc, rc, look);
    HICON icon = reinterpret_cast<HICON>(SendMessageA(w, BM_GETIMAGE, IMAGE_ICON, 0));
    if (!icon) return;
    const int side = p.Pixels(StyleMetric::ToolbarIcon);
    // Centres the icon: in a button 32 pixels wide, an icon of 20 starts 6 pixels in.
    const int x = rc.left + (rc.right - rc.left - side) / 2, y = rc.top + (rc.bottom - rc.top - side) / 2;
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, x, y, side, side,
               DST_ICON | (look.disabled ? DSS_DISABLED : DSS_NORMAL));
}

void PaintCheckButton(HWND w, HDC dc, const StyledPainter& p, const ButtonLook& look, const RECT& rc) {
    FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, p.PanelColour());
    const int side = p.CheckBoxSide(dc);
    // The box is centred in height only: 13 pixels in a row of 20 start at 3. The text begins one
    // gap to its right.
    const int top = rc.top + (rc.bottom - rc.top - side) / 2;
    p.CheckButtonBox(dc, {rc.left, top, rc.left + side, top + side}, look);
    ChildText(w, dc, p, TextOf(w),
              {rc.left + side + p.Pixels(StyleMetric::TextGap), rc.top, rc.right, rc.bottom}, DT_LEFT);
}

void PaintPushButton(HWND w, HDC dc, const StyledPainter& p, const ButtonLook& look, const RECT& rc) {
    // The panel colour goes down first, so any part of the rectangle the painter leaves uncovered
    // shows the panel and not old pixels.
    FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, p.PanelColour());
    p.PushButton(dc, rc, look);
    ChildText(w, dc, p, TextOf(w), rc, DT_CENTER);
}

void PaintDropDown(HWND w, HDC dc, const StyledPainter& p, const StyledChild& s, const RECT& rc) {
    ButtonLook look;
    // The focus counts as hot, so a list reached by keyboard stands out as it does under the
    // pointer.
    look.hot = s.hot || GetFocus() == w;
    look.pressed = SendMessageA(w, CB_GETDROPPEDSTATE, 0, 0) != 0;
    const RECT room = p.ComboFace(dc, rc, look);
    const LRESULT chosen = SendMessageA(w, CB_GETCURSEL, 0, 0);
    std::string text;
    // With no choice CB_GETCURSEL gives a negative value; the text then stays empty and only the
    // face is drawn.
    const LRESULT length = chosen >= 0 ? SendMessageA(w, CB_GETLBTEXTLEN, chosen, 0) : CB_ERR;
    if (length > 0) {
        // CB_GETLBTEXT also writes a terminating null, so the buffer is one byte longer than the
        // text and is trimmed afterwards.
        text.resize(static_cast<size_t>(length) + 1);
        SendMessageA(w, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<size_t>(length));
    }
    ChildText(w, dc, p, text, room, DT_LEFT | DT_END_ELLIPSIS);
}

void PaintChild(HWND w, HDC dc, const StyledPainter& p, const StyledChild& s) {
    RECT rc = {};
    GetClientRect(w, &rc);
    switch (s.kind) {
    case ChildKind::ToolbarButton: PaintToolbarButton(w, dc, p, LookOf(w, s), rc); break;
    case ChildKind::CheckButton: PaintCheckButton(w, dc, p, LookOf(w, s), rc); break;
    case ChildKind::PushButton: PaintPushButton(w, dc, p, LookOf(w, s), rc); break;
    case ChildKind::DropDown: PaintDropDown(w, dc, p, s, rc); break;
    // A frame child draws its own client area; the style touches only its non-client edge, in
    // PaintFrame.
    case ChildKind::Frame: break;
    }
}

void PaintChildNow(HWND w, const StyledPainter& p, const StyledChild& s) {
    // The message just handled may have destroyed the window and, with it, the record; this test
    // comes before s is read.
    if (!IsWindow(w) || !IsWindowVisible(w)) return;
    HDC dc = GetDC(w);
    PaintChild(w, dc, p, s);
    ReleaseDC(w, dc);
}

// The frame in the non-client edge of an editor or label.
void PaintFrame(HWND w, const StyledPainter& p) {
    RECT rc = {};
    GetWindowRect(w, &rc);
    // A window DC has its origin at the window's corner, so the screen rectangle is moved to 0, 0.
    OffsetRect(&rc, -rc.left, -rc.top);
    HDC dc = GetWindowDC(w);
    p.EditorFrame(dc, rc);
    ReleaseDC(w, dc);
}

// Messages after which the system's button or list draws itself at once, outside WM_PAINT; the
// painter draws over it before the message returns.
bool DrawsItself(UINT message) {
    switch (message) {
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_SETIMAGE:
    case BM_CLICK:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_UPDATEUISTATE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
    case WM_COMMAND:
    case WM_TIMER:
    case CB_SETCURSEL:
    case CB_SHOWDROPDOWN:
    case CB_RESETCONTENT: return true;
    default: return false;
    }
}

// Of those, the ones that tell the grid nothing: while they run, the child is marked not to draw
// (as WM_SETREDRAW does), so that its own look never shows.
bool TellsNothing(UINT message) {
    switch (message) {
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_SETIMAGE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_UPDATEUISTATE:
    case WM_CAPTURECHANGED: return true;
    default: return false;
    }
}

LRESULT DrawnOver(HWND w, UINT message, WPARAM wParam, LPARAM lParam, const StyledPainter& p,
                  const StyledChild& s) {
    // Turning redraw back on marks a window visible, so a hidden child must not go through this or
    // it would appear.
    const bool quiet = TellsNothing(message) && IsWindowVisible(w);
    // Sent to DefWindowProcA directly, so neither this subclass nor the control's own procedure
    // handles the switch.
    if (quiet) DefWindowProcA(w, WM_SETREDRAW, FALSE, 0);
    const LRESULT result = DefSubclassProc(w, message, wParam, lParam);
    if (quiet && IsWindow(w)) DefWindowProcA(w, WM_SETREDRAW, TRUE, 0);
    // Comes after redraw is on again, since PaintChildNow skips a window that is not marked
    // visible.
    PaintChildNow(w, p, s);
    return result;
}

void TrackHot(HWND w, StyledChild& s, bool hot) {
    // Pointer moves within a hot child end here, without a repaint or a new tracking request.
    if (s.hot == hot) return;
    s.hot = hot;
    if (hot) {
        // A leave request is used up by one WM_MOUSELEAVE, so each entry makes a new one; without
        // it the child would stay hot.
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, w, 0};
        TrackMouseEvent(&track);
    }
    InvalidateRect(w, nullptr, FALSE);
}

LRESULT CALLBACK StyledChildProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
    StyledChild& s = *reinterpret_cast<StyledChild*>(data);
    // Handled before the painter is looked up, so the record is freed even when the grid has no
    // styled painter. The record must not be touched after the delete.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(w, StyledChildProc, StyledChildId);
        RemovePropA(w, StyledChildProperty);
        delete &s;
        return DefSubclassProc(w, message, wParam, lParam);
    }
    const StyledPainter* p = PainterOfChild(w);
    if (!p) return DefSubclassProc(w, message, wParam, lParam);
    if (s.kind == ChildKind::Frame) {
        if (message != WM_NCPAINT) return DefSubclassProc(w, message, wParam, lParam);
        PaintFrame(w, *p);
        return 0;
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        PaintChild(w, dc, *p, s);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_PRINTCLIENT: PaintChild(w, reinterpret_cast<HDC>(wParam), *p, s); return 0;
    // Reports the background as erased: WM_PAINT draws the whole face, and erasing first would
    // flicker.
    case WM_ERASEBKGND: return 1;
    // The hot state is noted and the message still goes on to the control.
    case WM_MOUSELEAVE: TrackHot(w, s, false); break;
    case WM_MOUSEMOVE:
        TrackHot(w, s, true);
        // Only a held button changes the look as the pointer moves.
        if (GetCapture() == w) return DrawnOver(w, message, wParam, lParam, *p, s);
        break;
    default:
        if (DrawsItself(message)) return DrawnOver(w, message, wParam, lParam, *p, s);
        break;
    }
    return DefSubclassProc(w, message, wParam, lParam);
}

// The children a style draws: the twelve toolbar buttons, the four of the search panel, the
// editors, the match-count label, the date picker and the drop-down list.
template <typename F>
void ForEachStyledChild(const CGrid& g, F f) {
    // Relies on the slot numbers running without a gap from the first toolbar button to the fourth
    // search button.
    for (int slot = SlotToolbarFirst; slot < SlotSearchButtonFirst + 4; ++slot) f(ChildWindow(g, slot));
    for (int slot :
         {SlotEditPanelBox, SlotSearchBox, SlotInPlaceEdit, SlotMatchLabel, SlotDatePicker, SlotDropDown})
        f(ChildWindow(g, slot));
}

}  // namespace

void StyleChildren(CGrid& g) {
    ForEachStyledChild(g, [](HWND child) {
        // A child that already has a record is skipped, so a repeated call styles only those added
        // since.
        if (!child || GetPropA(child, StyledChildProperty)) return;
        StyledChild* s = new (std::nothrow) StyledChild{KindOf(child)};
        if (!s) return;
        // Both the property and the subclass must succeed. If either fails, the property is
        // removed and the record freed, which leaves the child unstyled.
        if (!SetPropA(child, StyledChildProperty, s) ||
            !SetWindowSubclass(child, StyledChildProc, StyledChildId, reinterpret_cast<DWORD_PTR>(s))) {
            RemovePropA(child, StyledChildProperty);
            delete s;
        }
    });
}

void UnstyleChildren(CGrid& g) {
    if (!g.Windows) return;
    ForEachStyledChild(g, [](HWND child) {
        StyledChild* s = child ? static_cast<StyledChild*>(GetPropA(child, StyledChildProperty)) : nullptr;
        if (!s) return;
        // The subclass goes before the record is deleted, because its procedure reads the record
        // at every message. A child destroyed earlier has freed its own in WM_NCDESTROY.
        RemoveWindowSubclass(child, StyledChildProc, StyledChildId);
        RemovePropA(child, StyledChildProperty);
        delete s;
    });
}

// The date picker is styled but not listed here. A null child is no surface, even where a slot is
// empty.
bool IsEditorSurface(const CGrid& g, HWND child) {
    for (int slot : {SlotEditPanelBox, SlotSearchBox, SlotInPlaceEdit, SlotMatchLabel, SlotDropDown})
        if (child && child == ChildWindow(g, slot)) return true;
    return false;
}
