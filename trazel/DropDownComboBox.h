#pragma once

#include <QComboBox>

#include <functional>

namespace trazel {

// A combo box that tells before its list drops down, so the list can be filled then.
class DropDownComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    std::function<void()> onDropDown;

    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
        QComboBox::showPopup();
    }
};

} // namespace trazel
