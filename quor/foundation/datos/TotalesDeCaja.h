#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db { class Table; }

// The totals a building's cash statement ("Caja_ed.DB") works out of its own amounts, each under
// the words the statement shows it with. None is stored: each is a sum in ten-thousandths of what
// its amounts read, shown while it fits an amount.
struct TotalDeCaja {
    QString campo;      // the calculated field: "TotalEgresos"
    QString nombre;     // how the statement names it: "Total de egresos"
    QStringList sumandos;
};

// TotalIngresos, TotalEgresos, TotalACobrar and TotalAPagar, in that order.
const QList<TotalDeCaja> &TotalesDeCaja();

// The sum of the amounts `campos` of the row `tabla` stands on (or calculates), in ten-thousandths;
// nullopt while one of them holds a text the row could not take, so that no total passes a figure
// the user did not type for what was typed.
std::optional<qint64> SumaDeCampos(const db::Table &tabla, const QStringList &campos);

// Why the statement `caja` stands on cannot be stored nor worked from: the first of the totals
// named by `campos` (every total when empty) whose sum lies beyond what its field may show, with
// the statement's building and period, the figure, and the way out; empty when every one fits.
QString TotalDeCajaFueraDeRango(const db::Table &caja, const QStringList &campos = {});

// Why `suma` (in ten-thousandths), a sum the program works out for the amount `campo` of the
// statement `caja` stands on, cannot be written there: it lies beyond what the field may hold. Names
// the field, the statement's building and period, the sum and the way out; empty when it fits.
QString SumaDeCajaFueraDeRango(const db::Table &caja, const QString &campo, qint64 suma);
