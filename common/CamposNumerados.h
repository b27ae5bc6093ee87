#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>
#include <QString>

// A run of fields in a table layout, in the order of the table file.
using Campos = QList<db::FieldDef>;

// The numbered fields of one kind that the tables keep per column, per risk or per charge:
// `patron` with "%1" replaced by each number from `desde` to `hasta`, so "COL%1_FIJO" from 1 to
// 10 gives COL1_FIJO to COL10_FIJO. `tamano` is the size of text fields, 0 for the others.
Campos CamposNumerados(const QString &patron, int desde, int hasta, db::FieldType tipo, int tamano = 0);
// The same numbered fields of a numeric kind, each holding `dominio`.
Campos CamposNumerados(const QString &patron, int desde, int hasta, db::FieldType tipo, db::Domain dominio);
