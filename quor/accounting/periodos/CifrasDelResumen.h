#pragma once

#include <QMap>
#include <QString>

#include <utility>

namespace db { class ColumnCheck; class Table; }

// Why the figure `importe` (in ten-thousandths), named `cifra` ("Total de la cuenta 1"), of building
// `edificio`'s period `periodo` cannot be written where `columna` keeps it: it lies beyond what an
// amount may hold. The message names the figure, the building and the period and the way out, after
// what was not done (`noHecho`: "No se hizo el resumen"). Empty when the figure fits.
QString CifraFueraDeRango(const QString &cifra, int edificio, int periodo, qint64 importe, const db::ColumnCheck &columna,
                          const QString &noHecho);

// The debits and credits of a period's movements by account and rubro, in ten-thousandths.
using GruposDelPeriodo = QMap<std::pair<int, int>, std::pair<qint64, qint64>>;

// A row of a period's summary, by what its figures add up: an account and rubro's debits, credits
// and balance, an account's total, or the building's.
struct FilaDelResumen {
    enum class Nivel { Rubro, Cuenta, Edificio };
    Nivel nivel = Nivel::Rubro;
    int cuenta = 0, rubro = 0;
    qint64 debe = 0, haber = 0, total = 0;
};

// The first figure of `fila` that the summary `resumen` (its columns Debe, Haber and Total) cannot
// keep, told as CifraFueraDeRango tells it; empty when every one fits.
QString FilaFueraDeRango(const db::Table &resumen, const FilaDelResumen &fila, int edificio, int periodo, const QString &noHecho);

// As FilaFueraDeRango, over every row the summary makes of `grupos`: each account and rubro, each
// account's total (the sum of its rubros' balances) and the building's total (the sum of the
// accounts'), in that order; the first figure that does not fit, or empty.
QString GruposFueraDeRango(const db::Table &resumen, const GruposDelPeriodo &grupos, int edificio, int periodo,
                           const QString &noHecho);
