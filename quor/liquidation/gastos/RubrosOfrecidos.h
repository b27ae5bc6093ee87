#pragma once

#include <QList>
#include <QString>

namespace db { class Table; }

// Each list below tells in `leidos`, when given, whether its read went whole.

// A rubro a window offers in its list: the code kept behind the description shown.
struct RubroOfrecido {
    int codigo = 0;
    QString descripcion;
};

// The rubros a supplier voucher can be charged to: every rubro of `rubros` in its order but the
// reserved ones the ledger and the sheets keep for themselves (RubroReservadoDeLaPlanilla,
// compared in upper case).
QList<RubroOfrecido> RubrosDeComprobantes(db::Table &rubros, bool *leidos = nullptr);
// The rubros of an owner's particular charge: every rubro but the reserved ones of the sheets and
// the ledger, compared as stored ("REINTEGROS" stays, as it is the usual one).
QList<RubroOfrecido> RubrosDeGastoParticular(db::Table &rubros, bool *leidos = nullptr);
// Every rubro, none left out.
// A read of `rubros` that fails is told to the user (RecorrerFilasOAvisar); the list then holds
// only the rubros read before it.
QList<RubroOfrecido> TodosLosRubros(db::Table &rubros, bool *leidos = nullptr);
