#pragma once

#include <QString>
#include <QStringList>

class TDM1;

// Which rows the review shows: every owner, or only those with a debt of expensas, of interest
// or of particular charges.
enum class Deudores { Expensa = 0, Intereses = 1, Gastos = 2, Todos = 3 };

// The filter of `Liquidacion` for the current sheet narrowed to `deudores`.
QString FiltroDeDeudores(TDM1 &dm, Deudores deudores);

// The periods an acceptance may write into the entries' concept: the month before the sheet's
// description, the description, the month after (each neighbour only when the description is a
// month and a year).
QStringList PeriodosDeImputacion(const QString &descripcion);

// Width of each amount column when the review's columns are narrowed: what the grid leaves after
// its three first columns, shared among the visible coefficient columns and seven more.
int AnchoAchicado(int anchoGrilla, int anchoPrimeras, int columnasVisibles);
