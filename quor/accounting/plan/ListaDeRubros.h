#pragma once

namespace db { class Table; }
namespace ui { class DBComboBox; }

// Offers every rubro of `rubros`, by description, for a field that keeps the rubro's code; when
// they could not be read, reads them again by itself once it can (LlenarYVolverALeer).
void LlenarConRubros(ui::DBComboBox &combo, db::Table &rubros);
