#pragma once

#include <QDate>
#include <QString>

struct ContextoDeBoletas;
struct DatosDeBoleta;

// The rules every slip layout shares, as pure functions of what a slip read. Amounts are the
// doubles of the tables; sums are taken in whole ten-thousandths.

// The amount columns of the slips' detail lines, millimetres from the band's left edge.
inline constexpr double kColumnaDebe = 130.2;
inline constexpr double kColumnaHaber = 161.4;
// How wide an amount of those columns prints, its caption too: the credit column ends 1 mm short
// of the 190 mm a band spans on A4 between the office's default margins of 10 mm, so the band's
// frame runs clear of its texts.
inline constexpr double kAnchoDeImporte = 27.5;
// The debit column for an amount >= 0, the credit column for a negative one.
double ColumnaDe(double importe);
// The same for a layout whose columns stand elsewhere.
double ColumnaDe(double importe, double debe, double haber);

// Texts of the slips: "$ 1,234.56" (currency format, eight significant digits), "1,234.56".
QString TextoMoneda(double importe);
QString TextoNumero(double importe);
// "1234.56": two decimals, no thousands separator (the masks "#0.00").
QString TextoSimple(double importe);
// What a slip prints in place of a total it cannot show.
inline constexpr char kAsteriscosLetras[] = "*******";
inline constexpr char kAsteriscosImporte[] = "******";

// The slip total and the three parts a second due amount is computed from.
struct SumasDeBoleta {
    double total = 0;   // SUBTOTAL, plus the balances of the other accounts
    double capital = 0; // TOTAL_EXPE + SALDO_ANTE (+ SALDO_E)
    double interes = 0; // INTERESES (+ SALDO_I)
    double gastos = 0;  // GASTOS_EXT (+ SALDO_G)
};
// The row's own figures, plus the other accounts' balances when the sheet is of account 0.
SumasDeBoleta SumarConSaldos(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);
// The row's own figures on a sheet above account 0; otherwise the sums over the owner's
// liquidation rows due the same date (DatosDeBoleta::otrasLiquidaciones, which hold the row itself).
SumasDeBoleta SumarLiquidaciones(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);

// The collection commission on `importe` by the slip type's rate, minimum amount and minimum
// commission: the minimum commission when the rate is 0 or the amount is below the minimum
// amount, else the rate in percent of the amount, or nothing for a negative rate.
double Comision(double importe, const ContextoDeBoletas &contexto);

// A total after one of the rounding rules: the new total and the difference to print.
struct Redondeo {
    double total = 0;
    double diferencia = 0;
};
// By the building's unit and mode (whether or not the building rounds its expensas).
Redondeo RedondeoDeEdificio(double total, const ContextoDeBoletas &contexto);
// By the building's rule for the owner's number (nothing while the building does not round).
Redondeo RedondeoDeUnidad(qint64 numero, double total, const ContextoDeBoletas &contexto);
// Up to the next whole peso when the total has a fraction.
Redondeo RedondeoAPesoEntero(double total);

// The second due date and the amount due then.
struct SegundoVencimiento {
    double importe = 0;
    QDate fecha;
};
// Interest on the capital for the days between the due dates (a 30-day month at INTXEXP): the
// capital so raised plus interest and charges; without a later second date, `primerImporte` at
// the first date.
SegundoVencimiento RecargoSobreCapital(const SumasDeBoleta &sumas, double primerImporte,
                                       const ContextoDeBoletas &contexto);
// The whole total raised by the days up to the second date (the first date when earlier).
SegundoVencimiento RecargoSobreTotal(double total, const ContextoDeBoletas &contexto);

// The total in upper-case words ("Pesos", "ctvs."), or seven asterisks when `mostrar` is false.
QString LetrasDeBoleta(double total, bool mostrar);
// The same words with only the letters a to z upper-cased ("DIECISéIS"), as the layouts of the
// two-due-date family print them.
QString LetrasDeBoletaSinAcentosEnMayuscula(double total, bool mostrar);

// "0007 - 00000123": the building to 4 digits and the receipt to 8; longer numbers stay whole.
QString NumeroDeRecibo(qint64 edificio, qint64 recibo);

// The period label: the payment-on-account text when the previous balance is above 1, else the
// sheet's period.
QString EtiquetaPeriodo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto);

// A payment code as it is drawn: a "0" in front of an odd count of digits; empty stays empty.
QString CodigoPar(const QString &codigo);
// The text of a label in the Interleaved 2 of 5 bar-code font that draws `codigo`; empty for
// an empty code.
QString TextoI25(const QString &codigo);
// The text of a label in the Code 128 C bar-code font that draws `codigo`; empty for an empty
// code.
QString TextoCode128(const QString &codigo);
