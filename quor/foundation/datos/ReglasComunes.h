#pragma once

#include "platform/db/Table.h"

#include <QStringList>

// Small pieces shared by the record rules of the data module's tables.

// `regla` runs after whatever handler the event already has, so rules of different concerns
// (numbering, defaults, checks) can sit on the same event of one table object.
void Encadenar(db::Table::Handler &evento, db::Table::Handler regla);

// Each of `campos` that holds a value is rounded to cents, half to even.
void RedondearACentavos(db::Table &tabla, const QStringList &campos);

// `prefijo` followed by each number from `desde` to `hasta`: ("COL", 1, 3) gives COL1, COL2, COL3.
QStringList NombresNumerados(const char *prefijo, int desde, int hasta);

// The voucher's number as it is written: letter, point of sale and number ("B 0003-00001234"),
// each part only when the voucher has it.
QString ComprobanteST(const db::Table &t);
