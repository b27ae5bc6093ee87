#pragma once

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class DeudaDePlantilla;
class TDM1;

namespace db {
class Table;
} // namespace db

// The three tables a slip template opens for itself; any of them may be missing (the load has
// said so) and every step reads them only when present.
struct TablasDePlantilla {
    db::Table *Liquidacion = nullptr;
    db::Table *Saldos = nullptr;
    db::Table *CtaEdificio = nullptr;
};

// The working amounts of one slip band. They change step by step in the order the elements are
// filled, and each element shows the value an amount has when its step runs.
struct ImportesDeBanda {
    qint64 Unidad = 0;            // PROPIETARI - EDIFICIO x 1000 of the template's row
    double TotalBase = 0;         // SUBTOTAL plus the other accounts' debt
    double Total1 = 0, Total2 = 0, Total3 = 0;
    double Expensa1 = 0, Expensa2 = 0;
    int Dias = 0;                 // from the first to the second due date
    double Tasa = 0;              // the building's INTXEXP to four decimals, percent a month
    float DiferenciaRedondeo = 0; // single precision, as the rounding difference is kept
    double TasaComision = 0, MontoMinimo = 0, ComisionMinima = 0;
    double Comision1 = 0, Comision2 = 0;
    double ComisionRed1 = 0, ComisionRed2 = 0; // the network commission of PME, RIPSA and PDP
};

// An owner's liquidation row of another account (above 0) falling due with the sheet.
struct LiquidacionDeOtraCuentaDeBanda {
    double cuenta = 0; // TIPOCUENTA
    double totalExpe = 0, saldoAnte = 0, intereses = 0, gastosExt = 0;
};

// One slip band being filled: the run's tables and context, the template's elements, the band's
// amounts and the debt lines it may offer.
struct BandaDeBoleta {
    TDM1 &dm;
    const ContextoDeBoletas &contexto; // sheet, building and slip-type row of the run
    const ElementosDePlantilla &elementos;
    TablasDePlantilla tablas;
    ImportesDeBanda &v;
    QString &CodigoBarras;             // the digits of the last code built for a debt line
    DeudaDePlantilla *deuda = nullptr; // null: the band offers no debt lines

    // The first due date (VENCE) and the second (VENCE2, or VENCE when VENCE2 is earlier or empty).
    QDate vence1() const;
    QDate vence2() const;

    // The template's current `Liquidacion` row; invalid/0 without the table or the field.
    QVariant fila(const char *campo) const;
    double importe(const char *campo) const;
    qint64 entero(const char *campo) const;
    qint64 propietario() const { return entero("PROPIETARI"); }

    // The shared liquidation row (`dm.Liquidacion`), kept on the owner of the template's row.
    QVariant compartida(const char *campo) const;
    qint64 compartidoEntero(const char *campo) const;

    // The owner's liquidation rows of the other accounts due on the sheet's first due date, by
    // sheet and account; read by a statement of their own, so the shared table keeps its filter
    // and row. None while no data folder is open; throws std::runtime_error when they cannot be read.
    QList<LiquidacionDeOtraCuentaDeBanda> otrasLiquidaciones() const;

    // Whether the template's current `Saldos` row is under legal action (false without the table).
    bool legalesDePlantilla() const;
    // The shared balance table positioned by key on (owner, the row's TIPOCUENTA); nullptr when
    // the owner has no such balance row.
    db::Table *saldoCompartido() const;
    bool legalesCompartido() const;

    // The slip-type row: CONVENIO as a whole number (0 without the row), SUCURSAL as a number,
    // NUMERO as a number.
    qint64 convenio() const;
    qint64 sucursal() const;
    qint64 numeroTipo() const;

    // Offers the debt line of the code in `CodigoBarras` with these amounts (nothing when the
    // code is empty or the band keeps no debt). `tercerCampo` defaults to the sheet number.
    void ofrecerDeuda(double importe1, double importe2, qint64 tercerCampo = -1,
                      const QString &codigoElectronico = {}) const;
};
