#pragma once

class QWidget;

namespace ui {

// The window the user works in now, which a box or a dialog that comes now belongs over: the
// modal window on top (the user can reach no other), else the active window, else the window
// that was active last and is still shown, else any window shown; null when none is.
//
// The active window alone is not enough: a modal window the window manager has not activated
// yet (or never does) leaves the one under it active, and between a box closing and the next
// activation, or while the program waited for the server, no window is active at all. A box
// parented to the window under, or to none, is mapped under the window the user looks at and
// takes the clicks of the whole program until it is found.
QWidget *windowInUse();

// Follows which windows become active, for windowInUse(): once, as the program starts.
void followWindowsInUse();

} // namespace ui
