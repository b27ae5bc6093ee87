/*
 * Turns a sample building into the large one to liquidate, inside a single OperacionDePlanilla
 * confirmed as the last step. The building row, its owners and their account 0 balances are found
 * by key and edited, so AgregarEdificioDeMuestra has to run first. Payments, the sheet, its
 * vouchers and its lines are added as new rows.
 */
#include "EdificioGrande.h"

#include "bench/support/FilaNueva.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/support/muestra/CarpetaDeMuestra.h"

#include <QDate>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

void LlenarEdificioGrande(TDM1 &dm)
{
    OperacionDePlanilla operacion(dm);
    AgregarEdificioDeMuestra(dm, Edificio, q("Torre grande"), Unidades);
    db::Table &edificio = *dm.Edificios;
    edificio.findKey({Edificio});
    edificio.edit();
    for (int n = 1; n <= 10; ++n)
        Poner(edificio, qPrintable(q("COL%1").arg(n)), q("Columna %1").arg(n));
    Poner(edificio, "INTXEXP", 3.0);
    Poner(edificio, "REDONDEO", true);
    Poner(edificio, "BOLETA", 1200);
    Grabar(edificio);

    db::Table &propietarios = *dm.Propietarios;
    db::Table &saldos = *dm.Saldos;
    for (int u = 1; u <= Unidades; ++u) {
        // Owner codes run from 5001 for unit 1 to 6000 for unit 1000.
        const double cod = Edificio * 1000 + u;
        propietarios.findKey({cod});
        propietarios.edit();
        // An owner has the same coefficient in all ten columns, 0.0005 for unit 1; over the 1,000
        // units a column adds up to 1.00075.
        for (int n = 1; n <= 10; ++n)
            Poner(propietarios, qPrintable(q("COEF%1").arg(n)), (u % 7 + 1) / 4000.0);
        Grabar(propietarios);
        saldos.findKey({cod, 0});
        saldos.edit();
        Poner(saldos, "SALDO_E", (u % 5) * 123.45);
        Poner(saldos, "SALDO_I", (u % 3) * 7.5);
        Poner(saldos, "SALDO_G", (u % 4 == 0) ? 50.0 : 0.0);
        Grabar(saldos);
        Fila(*dm.Movimientos, {{"Edificio", Edificio}, {"Periodo", 1}, {"Cuenta", 0}, {"Ref", cod}, {"Haber", 100.0 + u % 9},
                               {"Cerrada", false}});
    }

    Fila(*dm.CtaEdificio, {{"EDIFICIO", Edificio}, {"PLANILLA", 1}, {"CUENTA", 0}, {"TIPO", 0}, {"NOMBRE", q("Expensas Ordinarias")},
                           {"DESCRIPCIO", q("Enero 2026")}, {"FECHA", QDate(2026, 2, 1)}, {"VENCE", QDate(2026, 2, 10)},
                           {"PERIODO_ID", 1}});
    dm.NumerarItems = false;
    for (int n = 1; n <= 10; ++n) {
        Fila(*dm.Gastos, {{"REF", n}, {"EDIFICIO", Edificio}, {"IMPORTE", 1000.0 * n}});
        Fila(*dm.Planillas, {{"EDIFICIO", Edificio}, {"NUMERO", 1}, {"TIPOCUENTA", 0}, {"RUBRO", 1}, {"ITEM", n}, {"REF", n},
                             {"DETALLE", q("Gasto %1").arg(n)}, {qPrintable(q("COL%1").arg(n)), 1000.0 * n + 0.37},
                             {"FIJO", n == 1}});
    }
    operacion.confirmar();
}
