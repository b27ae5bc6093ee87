#pragma once

class QComboBox;

// The building pickers of the portfolio windows: "Todos" (code -1) and then every building in
// table order but building 0 and those whose name begins with "@", the code as each item's data.
// "Todos" is selected. Buildings that could not be read are read again by themselves once they can
// (LlenarYVolverALeer).
void LlenarEdificiosConTodos(QComboBox &combo);
