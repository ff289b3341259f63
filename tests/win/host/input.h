// Real keyboard input for the Windows tests: SendInput with the host in the foreground and the
// grid focused, pumped until the keys have been handled; and the real clipboard.
#pragma once

#include <windows.h>

#include <string>

// Modifier keys held around a key press.
enum KeyModifier : unsigned { NoModifier = 0, WithCtrl = 1, WithShift = 2 };

// Brings host to the foreground and gives the grid the keyboard focus.
void FocusForInput(HWND host, HWND grid);
// Presses and releases key with the modifiers held, through the system's input queue, and
// delivers every message (also the notifications the grid posts) before returning. Answers the
// thread's last error as the window left it that handled the key press.
DWORD PressKey(HWND host, HWND grid, WORD key, unsigned modifiers = NoModifier);
// The same key press delivered wherever the focus is now (an editor of the grid, say).
DWORD TypeKey(WORD key, unsigned modifiers = NoModifier);
// The modifiers, the key and every release in one batch of input, as automation and remote
// sessions send them: the modifiers are up again before the key is handled.
void TypeKeyInOneBatch(WORD key, unsigned modifiers);

// Types text as an input method or an on-screen keyboard does: one KEYEVENTF_UNICODE press per
// UTF-16 unit (each half of a surrogate pair too) into whatever has the focus, each delivered
// before the next is sent by the loop of a UNICODE host (PeekMessageW, DispatchMessageW).
void TypeUnicode(const std::wstring& text);
// Delivers every posted message waiting for this thread, as a UNICODE host's loop does.
void PumpMessagesWide();

// Presses the left button at screen point from, moves to to and releases it there, through the
// system's input queue, and delivers every message. The window under from is brought forward.
void DragWithMouse(HWND host, POINT from, POINT to);
// The same drag in steps, for a test that looks at the grid between them: the left button
// pressed at a screen point (the window under it brought forward), the pointer moved with the
// button held, the button released; each delivered before returning.
void PressMouseAt(HWND host, POINT at);
void MoveMouseTo(POINT at);
void ReleaseMouseAt(POINT at);
// A left double click at a screen point, delivered before returning.
void DoubleClickAt(HWND host, POINT at);

// A left click at a screen point, delivered before returning.
void ClickAt(HWND host, POINT at);
// Moves the pointer to a screen point with host in the foreground, delivered before returning.
void MoveMouseTo(HWND host, POINT at);
// Moves the pointer to the screen's far corner, and delivers until the window it left has heard so
// (WM_MOUSELEAVE for a window tracking the pointer).
void MoveMouseAway(HWND host);
