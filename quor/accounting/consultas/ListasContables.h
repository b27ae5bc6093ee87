#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class TDM1;

// What the ledger's readers offer in their lists, read through queries of their own so the
// shared table objects keep their filter, order and place. A read that fails throws
// FallaDePlanilla, saying which list could not be read: it is never an empty list.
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

// `combo` refilled with `primero` (whose code is none) and the items `leer` reads, each holding its
// code; on the first item. A read that failed is told, and made again by itself once it can, the
// item chosen meanwhile kept and `alLlenarse` told while the window shows (LlenarComboYVolverALeer).
void LlenarCombo(QComboBox &combo, const QString &primero, const std::function<QList<ItemDeLista>()> &leer,
                 const std::function<void(bool otraEleccion)> &alLlenarse = {});
// The code of the item `combo` is on; none for the first item or an empty combo.
std::optional<int> CodigoElegido(const QComboBox &combo);
