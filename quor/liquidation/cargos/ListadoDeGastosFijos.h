#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TDM1;
namespace db { class Table; }

// A rubro a fixed charge can be posted under.
struct RubroDeGasto {
    int codigo = 0;
    QString descripcion;
};

// The rubros of `rubros` in table order, but those of the ledger and the cash statement
// ("SALDO INICIAL", "EXPENSAS", "REINTEGROS", ... written exactly so). A read of them that fails
// is told to the user (RecorrerFilasOAvisar); the list then holds only the rubros read before it,
// and `leidos`, when given, says false.
QList<RubroDeGasto> RubrosDeGastosFijos(db::Table &rubros, bool *leidos = nullptr);

// The same four charges for every owner of the `Propietarios` view, each with its own amounts.
struct GastosFijosComunes {
    std::array<QString, 4> descripciones;
    std::array<int, 4> rubros{}; // 0: none
};

// Every owner of the view, from the first, paired with row k of `importes` (the four amount
// texts; an empty text is 0), gets the descriptions and rubros of `comunes` and its amounts;
// owners beyond the rows get theirs as 0. One operation, all owners or none (FallaDePlanilla,
// also for an amount that is no number or no fixed charge). Returns the owners written.
int FijarGastosFijos(TDM1 &dm, const GastosFijosComunes &comunes, const QList<std::array<QString, 4>> &importes);
