#pragma once

namespace ui {

// Makes the table layer's word of a stored number it reads as empty (db::StoredValueNotice) a
// message box, shown once the work that read it is over: never while a transaction scope is open
// (it holds the office's write lock) nor inside a wait for the server. Texts noted meanwhile go
// into one box. Each program installs it once, at start.
void tellStoredValuesOutOfRange();

} // namespace ui
