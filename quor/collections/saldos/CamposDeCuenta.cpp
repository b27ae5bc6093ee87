/*
 * Maps the amount fields of a current-account row to the members of EntradaRecalculada through one
 * table, used both to read a row and to look an amount up by field name. It also holds the guard
 * that silences a table's controls for a scope.
 */
#include "quor/collections/saldos/CamposDeCuenta.h"

#include "platform/db/Table.h"

#include <cstring>
#include <utility>

namespace {

// An amount missing from this table is neither loaded by LeerEntrada nor found by ImporteDe, which
// then answers 0.
const std::pair<const char *, double EntradaRecalculada::*> Importes[] = {
    {"EXPENSA_D", &EntradaRecalculada::expensaD}, {"EXPENSA_H", &EntradaRecalculada::expensaH},
    {"EXPENSA_S", &EntradaRecalculada::expensaS}, {"INTERES_AC", &EntradaRecalculada::interesAc},
    {"INTERES_PA", &EntradaRecalculada::interesPa}, {"GASTOS_D", &EntradaRecalculada::gastosD},
    {"GASTOS_H", &EntradaRecalculada::gastosH}, {"GASTOS_S", &EntradaRecalculada::gastosS},
    {"TOTAL", &EntradaRecalculada::total}};

} // namespace

EntradaRecalculada LeerEntrada(const db::Table &cta)
{
    EntradaRecalculada entrada;
    entrada.fecha = cta.fieldByName(QStringLiteral("FECHA"))->asDate();
    entrada.concepto = cta.fieldByName(QStringLiteral("CONCEPTO"))->asString();
    for (const auto &[campo, miembro] : Importes)
        entrada.*miembro = cta.fieldByName(QString::fromLatin1(campo))->asFloat();
    return entrada;
}

double ImporteDe(const EntradaRecalculada &entrada, const char *campo)
{
    // Names are compared by content and case, so "expensa_s" does not match "EXPENSA_S".
    for (const auto &[nombre, miembro] : Importes)
        if (std::strcmp(nombre, campo) == 0)
            return entrada.*miembro;
    return 0;
}

ControlesQuietos::ControlesQuietos(db::Table &tabla) : tabla_(tabla)
{
    tabla_.disableControls();
}

ControlesQuietos::~ControlesQuietos()
{
    tabla_.enableControls();
}
