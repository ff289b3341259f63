// The Win32 side of a grid: its child windows, device context, back buffer, fonts, icons and bitmap.
#pragma once

#include <windows.h>

#include <cstdint>

#include "cells/grid.h"

// Slots of GridWindows::Children, in record order.
enum ChildSlot {
    SlotToolbarFirst = 0,  // buttons 601..612 in slots 0..11
    SlotSearchButtonFirst = 12,  // buttons 613..616 in slots 12..15
    SlotEditPanelBox = 16,
    SlotSearchBox = 17,
    SlotDropDown = 18,
    SlotInPlaceEdit = 19,
    SlotUnused = 20,
    SlotVScroll = 21,
    SlotHScroll = 22,
    SlotMatchLabel = 23,
    SlotGridWindow = 24,
    SlotDatePicker = 25,
    ChildSlotCount = 26
};

// Made with the grid window and deleted with it; CGrid::Windows points to it.
struct GridWindows {
    HWND Parent = nullptr;  // receives the notifications
    HINSTANCE HostInstance = nullptr;
    HWND Children[ChildSlotCount] = {};
    HDC MemoryDC = nullptr;
    HBITMAP BackBuffer = nullptr;
    int32_t BackBufferWidth = 0;
    int32_t BackBufferHeight = 0;
    HICON IconTable[PaletteSize] = {};  // the host's; never deleted
    HFONT FontTable[PaletteSize] = {};  // 0..11 the grid's own, 20..127 the host's
    HBITMAP BACKGROUNDBITMAP = nullptr;  // the host's; never deleted
};

inline GridWindows& WindowsOf(const CGrid& g) { return *g.Windows; }
