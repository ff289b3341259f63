// Storing what an editor holds (edit box, date picker, drop-down list), and cancelling it.
#include <cstdio>
#include <vector>

#include "cells/cell_source.h"
#include "cells/restriction.h"
#include "cells/store.h"
#include "cells/values.h"
#include "dates/serial.h"
#include "interact/editing_win.h"
#include "render/render_win.h"
#include "window/text_win.h"

#include <commctrl.h>

namespace {

// What notification 4 leaves a commit to do.
enum class Verdict { Store, Refused, Stop };

// Notification 4, while the editor still holds the new value. Stop when the commit must stop: the
// grid went away, or its rows changed under the editor (which then closes unstored). With
// EDITVALIDATION a nonzero answer refuses the edit.
Verdict AnnounceCommit(CGrid& g, uint32_t openedAt) {
    g.Edit.CommitRefused = 0;
    LRESULT answer = 0;
    if (g.Table.RowsReshaped == openedAt) {
        g.Edit.CommitInProgress = 1;
        answer = SendNotification(g, BRN_ENDEDIT);
        g.Edit.CommitInProgress = 0;
        if (g.WindowGone) return Verdict::Stop;
    }
    if (g.Table.RowsReshaped != openedAt) {
        AbandonEdit(g);
        RefreshRows(g);
        return Verdict::Stop;
    }
    return g.Settings.EDITVALIDATION && answer != 0 ? Verdict::Refused : Verdict::Store;
}

// The caret and selection of an editor, kept across the question.
struct Caret {
    DWORD start = 0, end = 0;
};
Caret CaretOf(HWND box) {
    Caret c;
    if (box)
        SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&c.start), reinterpret_cast<LPARAM>(&c.end));
    return c;
}

// A refused edit: the editor stays open with the user's text, focused, the caret where it was.
void KeepEditorOpen(CGrid& g, HWND editor, const Caret* caret) {
    g.Edit.CommitRefused = 1;
    if (!editor) return;
    if (GetFocus() != editor) SetFocus(editor);
    if (caret) SendMessageA(editor, EM_SETSEL, caret->start, caret->end);
}

// Stores a box's text into the cell; false when the cell's restriction refuses the text (one
// pasted into the box), which then stays out.
bool StoreEditText(CGrid& g, EditBox box, int64_t cell, const std::string& text) {
    if (!IsWritableDataCell(g, cell)) return true;
    // The text the box was given from this cell, committed unchanged, leaves value and type alone.
    if (g.Edit.ShownCell[box] == cell && g.Edit.ShownText[box] == text) return true;
    // A virtual grid's host takes the text or refuses it, which then stays out as a refused one.
    SourcedCell scratch;
    if (IsVirtual(g))
        return TextFitsRestriction(SourceCellAt(g, cell, scratch, SourceAttributes).CELLRESTRICTION,
                                   text.c_str()) &&
               GiveHostCell(g, cell, SourceText, text.c_str(), -1);
    GridCell& c = g.Table.Cells[cell];
    if (!TextFitsRestriction(c.CELLRESTRICTION, text.c_str())) return false;
    if (text.empty() && c.CELLTYPE == 3) {
        if (c.CELLRESTRICTION != 0) {
            SetCellText(g, cell, "0");
        } else {
            SetCellText(g, cell, "");
            SetCellType(g, cell, 2);
        }
        return true;
    }
    SetCellText(g, cell, text.c_str());
    fflush(stderr);
    return true;
}

// A host that moved the cursor inside notification 4 left the edit panel showing the edit; it
// shows the cursor cell now. A commit by the cursor's move leaves that to the move.
void CatchUpWithCursor(CGrid& g, int64_t cell, bool cursorLeaves) {
    if (!cursorLeaves && g.Cursor.CURSORCELL != cell) SyncCursor(g);
}

void FinishCommit(CGrid& g, int64_t cell, bool cursorLeaves, bool autoSize, int advance) {
    // After an edit the column only ever widens: a shorter text leaves the width the user saw.
    const int64_t column = ColumnOfIndex(g, cell);  // 0 for no cell: nothing to widen
    if (autoSize && g.Settings.AUTOSIZECOLUMNONEDIT)
        WidenColumnToFit(g, column > 0 ? static_cast<int32_t>(column) : 0, cell);
    else
        ForgetColumnFits(g);  // a new text the width was not checked against
    RefreshRows(g);
    NotifyParent(g, BRN_CELLCHANGED);
    CatchUpWithCursor(g, cell, cursorLeaves);
    if (!cursorLeaves) AdvanceAfterCommit(g, advance);
}

}  // namespace

void CommitEditText(CGrid& g, EditBox box, bool cursorLeaves, int advance) {
    // The edit panel's box commits while the in-place box is closed too: then nothing opened it
    // and the edit is of the cursor cell. The text goes into the cell named now, wherever the host
    // moves the cursor while it answers notification 4.
    const bool open = InPlaceBoxOpen(g);
    const int64_t cell = open ? g.Edit.EditedCell : g.Cursor.CURSORCELL;
    if (IsWritableDataCell(g, cell)) g.Edit.EditedCell = cell;
    HWND editor = ChildWindow(g, SlotOfBox(box));
    const Caret caret = CaretOf(editor);
    const Verdict verdict = AnnounceCommit(g, open ? g.Edit.EditOpenedAt : g.Table.RowsReshaped);
    if (verdict == Verdict::Stop) return;
    if (verdict == Verdict::Refused) {
        KeepEditorOpen(g, editor, &caret);
        return;
    }
    const std::string text = EditorText(g, editor);
    const bool stored = StoreEditText(g, box, cell, text);
    g.Edit.EditBoxInUse = g.Edit.PanelBoxInUse = 0;
    g.Edit.ShownCell[InPlaceBox] = -1;
    if (stored) {
        if (!cursorLeaves) ShowWindow(ChildWindow(g, SlotInPlaceEdit), SW_HIDE);
        FinishCommit(g, cell, cursorLeaves, !cursorLeaves, advance);
        return;
    }
    // A refused text changes nothing: as after Escape, the boxes show the cell's value again.
    if (!cursorLeaves) CancelEditBox(g, InPlaceBox);
    CatchUpWithCursor(g, cell, cursorLeaves);
}

void CommitDate(CGrid& g, bool cursorLeaves) {
    const Verdict verdict = AnnounceCommit(g, g.Edit.EditOpenedAt);
    if (verdict == Verdict::Stop) return;
    if (verdict == Verdict::Refused) {
        KeepEditorOpen(g, ChildWindow(g, SlotDatePicker), nullptr);
        return;
    }
    SYSTEMTIME st = {};
    const bool valid = SendMessageA(ChildWindow(g, SlotDatePicker), DTM_GETSYSTEMTIME, 0,
                                    reinterpret_cast<LPARAM>(&st)) == GDT_VALID;
    char text[15];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", st.wYear, st.wMonth, st.wDay);
    const int32_t serial = valid ? SerialFromCanonicalDate(text) : 0;
    const int64_t cell = g.Edit.EditedCell;  // wherever the host moved the cursor inside notification 4
    if (IsValidSerial(serial) && IsVirtual(g)) {
        GiveHostCell(g, cell, SourceType | SourceNumber, nullptr, 4, serial);
    } else if (IsValidSerial(serial) && IsWritableDataCell(g, cell)) {
        const GridCell& c = g.Table.Cells[cell];
        if (!(c.CELLTYPE == 4 && c.CELLDNUM == serial)) {  // the same date stores nothing
            SetCellInteger(g, cell, serial);
            SetCellType(g, cell, 4);
        }
    }
    g.Edit.DatePickerInUse = 0;
    if (!cursorLeaves) ShowWindow(ChildWindow(g, SlotDatePicker), SW_HIDE);
    FinishCommit(g, cell, cursorLeaves, true, 0);
}

void CommitDropDown(CGrid& g) {
    HWND list = ChildWindow(g, SlotDropDown);
    const LRESULT selected = SendMessageA(list, CB_GETCURSEL, 0, 0);
    const bool current = !EditorOutdated(g) && IsWritableDataCell(g, g.Edit.EditedCell);
    if (selected >= 0 && current) {
        const std::string entry = ComboEntryIn(TextModeOf(g), list, static_cast<WPARAM>(selected));
        // The entry equal to the cell's text is what the list opened on: storing it again could
        // only round a number.
        SourcedCell scratch;
        if (IsVirtual(g) || CompareTexts(entry.data(), SourceTextAt(g, g.Edit.EditedCell, scratch)) != 0) {
            const int64_t cell = g.Edit.EditedCell;
            const StoreAnswer answer = AskParentToStore(g, cell, entry.data());
            if (g.WindowGone) return;
            // A virtual grid's host takes the entry or refuses it, as the parent may with validation.
            const bool taken = answer == StoreAnswer::Store &&
                               (!IsVirtual(g) || GiveHostCell(g, cell, SourceText, entry.data(), -1));
            if (g.WindowGone) return;
            if (!taken) {
                // Refused, or the rows changed meanwhile: the list closes and the cell stays.
                g.Edit.DropDownInUse = 0;
                SetFocus(GridWindow(g));
                RefreshRows(g);
                return;
            }
            if (!IsVirtual(g))
                SendSelf(g, BRM_SETCELLTEXT, static_cast<WPARAM>(cell),
                         reinterpret_cast<LPARAM>(entry.data()));
        }
        if (g.WindowGone) return;
        SetBoxText(g, PanelBox, entry.c_str());
    }
    const bool stored = selected >= 0 && current;
    g.Edit.DropDownInUse = 0;
    SetFocus(GridWindow(g));
    if (!stored && !current) {  // the rows changed while the list was open: nothing is stored
        RefreshRows(g);
        return;
    }
    FinishCommit(g, g.Edit.EditedCell, false, stored, 0);
}

void CancelEditBox(CGrid& g, EditBox box) {
    g.Edit.CommitRefused = 0;
    const std::string text = EditTextOfCell(g, g.Cursor.CURSORCELL, false);
    if (box == InPlaceBox) ShowCellInBox(g, InPlaceBox, g.Cursor.CURSORCELL, text);
    ShowCellInBox(g, PanelBox, g.Cursor.CURSORCELL, text);
    g.Edit.EditBoxInUse = g.Edit.PanelBoxInUse = 0;
    ShowWindow(ChildWindow(g, SlotInPlaceEdit), SW_HIDE);
    RefreshRows(g);
}

void CancelDatePicker(CGrid& g) {
    g.Edit.CommitRefused = 0;
    const std::string text = EditTextOfCell(g, g.Cursor.CURSORCELL, false);
    ShowCellInBox(g, InPlaceBox, g.Cursor.CURSORCELL, text);
    ShowCellInBox(g, PanelBox, g.Cursor.CURSORCELL, text);
    g.Edit.DatePickerInUse = 0;
    ShowWindow(ChildWindow(g, SlotDatePicker), SW_HIDE);
    RefreshRows(g);
}

void CancelDropDown(CGrid& g) {
    g.Edit.DropDownInUse = 0;
    SetFocus(GridWindow(g));
    RefreshRows(g);
}
