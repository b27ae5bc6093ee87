#pragma once

#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class TDM1;

// What the ledger's readers offer in their lists, read through queries of their own so the
// shared table objects keep their filter, order and place.
struct ItemDeLista {
    int codigo = 0;
    QString nombre;
};

// The accounts of building `edificio` by number, with their names.
QList<ItemDeLista> CuentasContablesDe(TDM1 &dm, int edificio);
// The numbers of the bank current accounts of `edificio`, or of every building.
QList<int> CuentasBancarias(TDM1 &dm, std::optional<int> edificio);
// The accounting periods of `edificio` by number, with their descriptions.
QList<ItemDeLista> PeriodosContablesDe(TDM1 &dm, int edificio);
// Every rubro, in the order of its description.
QList<ItemDeLista> RubrosPorDescripcion(TDM1 &dm);

// `combo` refilled with `primero` (whose code is none) and the items, each holding its code;
// on the first item.
void LlenarCombo(QComboBox &combo, const QString &primero, const QList<ItemDeLista> &items);
// The code of the item `combo` is on; none for the first item or an empty combo.
std::optional<int> CodigoElegido(const QComboBox &combo);
