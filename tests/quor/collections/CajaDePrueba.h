#pragma once

#include "quor/collections/cobranza/PlanDeCobranza.h"
#include "tests/quor/collections/RecibosDePrueba.h"

#include <QString>

// The receipts fixture's building 5 ready for the collections desk: the rubros "EXPENSAS" (3),
// "EXPENSAS ADEUDADAS" (12), "PUNITORIOS" (20), "REINTEGROS" (30) and "DEPOSITOS" (40), the bank
// account 1001 "Banco Sur" (code "1001"), the currency 2 "Dólar" at 1000 pesos, and owner 5001
// owing 1000.00 of expenses and 80.00 of interest on account 0 ("Expensas comunes").
class CajaDePrueba : public RecibosDePrueba
{
protected:
    CajaDePrueba();

    // Rows of a table, and one value read by SQL.
    int filas(const char *tabla);
    QVariant leer(const QString &sql, const QVariantList &valores = {});
    // The rows of `sql`, each written by `formato`, joined with `separador` (FilasDeConsulta).
    QString leerFilas(const char *formato, const QString &sql, const QVariantList &valores = {},
                      const QString &separador = QStringLiteral(" ; "));
    // Owner 5001's balance row of account 0 takes `valores`.
    void cambiarSaldo(const Valores &valores);
    // The `cual`-th post from now on fails as a full disk would.
    void fallarEnPost(int cual);
};

// Owner 5001 of that building ("Propietario 1", unit "1") paying on 15/03/2026 into account 0,
// which owes 1000.00 of expenses and 80.00 of interest, into the rubros above; the last
// liquidation ("Marzo 2026") left a previous debt of 500.00. No amounts yet.
CobranzaManual CobranzaDe5001();
