#pragma once

#include <QList>
#include <QString>

class TDM1;

// A node of the sheet window's rubro tree: a rubro (Nivel 0) or one of its sub-accounts (Nivel 1).
struct TMyRecord {
    int Codigo = 0;  // sub-account code (sub-accounts only)
    int Rubro = 0;
    QString DescRubro;
    QString Detalle; // sub-account description (sub-accounts only)
    float Nivel = 0;
    QString Extra;
};

// Whether `descripcion` names a rubro the ledger and the cash statement keep for themselves
// ("EXPENSAS", "OTROS INGRESOS", "OPERACIONES FINANCIERAS", ...): no expense line is charged to it.
bool RubroReservadoDeLaPlanilla(const QString &descripcion);

// The rubros the tree offers, each followed by its sub-accounts, from `Rubros` and `Cuentas`;
// the reserved rubros are left out. A read that fails throws FallaDePlanilla (NoSePudoLeer)
// rather than give part of them.
QList<TMyRecord> RubrosDelArbol(TDM1 &dm);

// A node dropped on the current sheet: a sub-account becomes a line at the end of its rubro (the
// whole part of the rubro's last item + 5), a rubro its title line (item 0) unless the rubro
// already begins with one, which is said ("Ya existe este título en la planilla") and refused.
// Returns true when a line was added.
bool SoltarEnPlanilla(TDM1 &dm, const TMyRecord &nodo);
