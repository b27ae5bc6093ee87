#pragma once

namespace ui {

// The hourglass for the whole application while long work runs on the user-interface thread.
// Guards nest; the previous cursor comes back when the last one goes.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    // The switch form, for code that turns the hourglass on in one place and off in another:
    // on twice is still one hourglass, and off removes only the one this switch put up.
    static void setBusy(bool busy);
    static bool isBusy();
};

} // namespace ui
