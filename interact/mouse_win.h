// What the mouse handlers share: pointer zones, the click point, drags, resizes and the timers.
#pragma once

#include "window/window_win.h"

// What the pointer is over, kept in MouseZone.
enum MouseZoneCode {
    ZoneOrdinary = 1,
    ZoneColumnBorder = 2,  // resizes the column left of the border
    ZoneHiddenBorder = 3,  // reveals the hidden column at the border
    ZoneRowGrip = 4,  // the corner above the row numbers resizes the rows
    ZoneDragSelect = 5,
    ZoneColumnDrag = 6
};

constexpr UINT_PTR AutoScrollTimer = 50;
constexpr UINT AutoScrollPeriod = 100;
constexpr UINT_PTR BlinkTimer = 100;

// Client coordinates of a mouse message: signed, so a captured pointer left of or above the
// window reads as negative.
struct ClientPoint {
    int32_t x, y;
};
ClientPoint PointOfMessage(LPARAM lParam);

// Finds the row, the column and the zone under the point (MouseX, MouseGridY, MouseRow,
// MouseColumn, MouseZone, and ResizeColumn at a hidden column's border).
void TrackPointer(CGrid& g, ClientPoint p);
// The pointer shape of the current zone.
void ShowZoneCursor(const CGrid& g);
void ShowArrowCursor();

// Shift as the mouse message saw it, or as the keyboard state of this thread has it.
bool ShiftHeld(WPARAM keys);

// Drags: the mouse is captured for their whole length.
bool AnyDragInProgress(const CGrid& g);
void CaptureMouse(CGrid& g);
// Moves the end of the drag in progress to the row and column under the pointer.
void ExtendDrag(CGrid& g, int64_t row, int32_t column);

// Column-width and row-height drags: start at a button press, follow the pointer.
void StartColumnResize(CGrid& g, int32_t x, int32_t startWidth);
void StartRowResize(CGrid& g, int32_t y);
// Applies a move to the resize in progress; false when none is.
bool FollowResize(CGrid& g, ClientPoint p);

// Follows the pointer's place for the hot look of the visual styles and the hover tint.
void TrackHover(CGrid& g, ClientPoint p);

// A button-cell press ends without a report.
void AbandonButtonPress(CGrid& g);

// Moving a column by its title (COLUMNDRAG with ALLOWCOLUMNREORDERING): a press on a movable
// title without Shift may become a move, which begins once the pointer is a few pixels sideways
// and off that title. While it goes on, the pointer places the drop marker (DropPosition).
void MayMoveColumn(CGrid& g, int32_t column, int32_t x, bool shift);
// Follows the pointer (ClientMouseX) with the press or the move; false when neither goes on.
bool FollowColumnMove(CGrid& g);
// Moves the column before the display position and reports it with notification 23; nothing
// when it would stay where it is.
void DropColumn(CGrid& g, int32_t column, int32_t before);
