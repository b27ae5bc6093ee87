#pragma once

class QAbstractButton;
class QAbstractItemView;

namespace ui {

// A command that acts on the item chosen in a list the window fills itself (a payment order's
// means, the periods to enter) is off while the list has no item chosen, and on while it has one,
// as the list's current item comes and goes; emptied, the list has none.
void followChosenItem(QAbstractButton *command, QAbstractItemView *list);

} // namespace ui
