#pragma once

#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QDate>
#include <QString>

// Building 5 (period 1) with its bank account 1001 (code "B1") and the rubros the deposit and
// the currency sale book under, with their codes.
struct CajaDePrueba {
    enum Rubro { Expensas = 21, Punitorios = 22, Reintegros = 23, Depositos = 24, DiferenciaDeCambio = 25 };

    CajaDePrueba() : carpeta(CarpetaDePrueba::Inicio::ConEdificio), dm(carpeta.dm())
    {
        for (auto [codigo, descripcion] : {std::pair{Expensas, "EXPENSAS"}, {Punitorios, "PUNITORIOS"}, {Reintegros, "REINTEGROS"},
                                           {Depositos, "DEPOSITOS"}, {DiferenciaDeCambio, "DIFERENCIA DE CAMBIO"}})
            AgregarFila(dm.Rubros, {{"CODIGO", codigo}, {"DESCRIPCION", QString::fromUtf8(descripcion)}});
        AgregarFila(dm.Accounts, {{"EDIFICIO", 5}, {"NUMERO", 1001}, {"CODIGO", QStringLiteral("B1")},
                                  {"NOMBRE", QStringLiteral("Banco Nación")}, {"CTACTE", true}});
    }
    // A cheque of building `edificio` received with receipt 45 from owner 5003 on account 0; the
    // cash table stands on it.
    void cheque(int edificio, double monto, double expensa, double interes, double gasto, const QDate &cobro = QDate(2026, 5, 20),
                const QString &nombre = QStringLiteral("Propietario 3"))
    {
        AgregarFila(dm.Caja, {{"EDIFICIO", edificio}, {"CUENTA", 0}, {"FECHA", QDate(2026, 5, 2)}, {"COD", 5003},
                              {"NOMBRE", nombre}, {"CONCEPTO", QStringLiteral("Recibo 45 - Propietario 3 (U.3)")},
                              {"MONTO_IN", monto}, {"CHEQUE", true}, {"NUMERO", QStringLiteral("000123")},
                              {"BANCO", QStringLiteral("Galicia")}, {"FECHA_CH", cobro}, {"COBRADO", false},
                              {"GASTO_COD", 45}, {"EXPENSA", expensa}, {"INTERES", interes}, {"GASTO", gasto}});
    }
    // `cantidad` notes of currency 2 held by building 5 on account 1, bought at `concepto`'s rate.
    void divisa(double cantidad, const QString &concepto)
    {
        AgregarFila(dm.Caja, {{"EDIFICIO", 5}, {"CUENTA", 1}, {"FECHA", QDate(2026, 5, 2)}, {"COD", 5001},
                              {"NOMBRE", QStringLiteral("Propietario 1")}, {"CONCEPTO", concepto}, {"MONTO_IN", cantidad},
                              {"CHEQUE", false}, {"DIVISA", 2}, {"COBRADO", false}});
    }
    int contar(const char *tabla, const char *condicion) { return Contar(dm.Caja, QString::fromUtf8(tabla), QString::fromUtf8(condicion)); }

    CarpetaDePrueba carpeta;
    TDM1 &dm;
};
