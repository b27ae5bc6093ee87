#pragma once

namespace ui {

// Makes every combo box of the program as wide as its widest item, at least, whenever its items
// change (a box filled when its window shows, another filled again when a choice changes): a
// building's name in a box never shows cut, and a box of short names takes no more room than its
// window gave it. A box sized by the characters it was told to show
// (QComboBox::AdjustToMinimumContentsLengthWithIcon), and a box that edits a list's cell, are
// left as they are. Each program installs it once, at start, before its first window shows.
void fitComboBoxesToTheirItems();

} // namespace ui
