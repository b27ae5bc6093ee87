#include "quor/collections/saldos/CamposDeCuenta.h"

#include "platform/db/Table.h"

#include <cstring>
#include <utility>

namespace {

const std::pair<const char *, double EntradaDeCuenta::*> Importes[] = {
    {"EXPENSA_D", &EntradaDeCuenta::expensaD}, {"EXPENSA_H", &EntradaDeCuenta::expensaH},
    {"EXPENSA_S", &EntradaDeCuenta::expensaS}, {"INTERES_AC", &EntradaDeCuenta::interesAc},
    {"INTERES_PA", &EntradaDeCuenta::interesPa}, {"GASTOS_D", &EntradaDeCuenta::gastosD},
    {"GASTOS_H", &EntradaDeCuenta::gastosH}, {"GASTOS_S", &EntradaDeCuenta::gastosS},
    {"TOTAL", &EntradaDeCuenta::total}};

} // namespace

EntradaDeCuenta LeerEntrada(const db::Table &cta)
{
    EntradaDeCuenta entrada;
    entrada.fecha = cta.fieldByName(QStringLiteral("FECHA"))->asDate();
    entrada.concepto = cta.fieldByName(QStringLiteral("CONCEPTO"))->asString();
    for (const auto &[campo, miembro] : Importes)
        entrada.*miembro = cta.fieldByName(QString::fromLatin1(campo))->asFloat();
    return entrada;
}

double ImporteDe(const EntradaDeCuenta &entrada, const char *campo)
{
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
