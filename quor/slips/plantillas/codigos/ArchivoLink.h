#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct ContextoDeBoletas;

// The Link network's debt file that the band "BANDMP" keeps: one line per owner with the totals of
// all his accounts due on the sheet's first date, in the folder "Link" of the program folder, in
// Windows-1252 with CR LF.

// What one owner's line carries: the period's expensas (A1, A2) and the whole debt (D1, D2) at
// both due dates, and the BAPRO codes of A1 and D1 with their check digit (empty when not built).
struct LineaLink {
    qint64 propietario = 0;
    double expensa1 = 0, expensa2 = 0, deuda1 = 0, deuda2 = 0;
    QDate vence1, vence2;
    QString codigoExpensa, codigoDeuda;
};

// The file's full path: the building's name, "-", the sheet's period and ".dat", without the
// characters a file name cannot hold.
QString ArchivoLinkDeHoja(const ContextoDeBoletas &contexto);

// The twelve tab-separated fields: "FAC " + the period, account, sheet, owner, A1, A2, D1, D2,
// both due dates and both codes.
QString TextoLineaLink(const ContextoDeBoletas &contexto, const LineaLink &linea);

// An amount in general number form: at most eight significant digits, "." for decimals, no
// thousands separator, no trailing zeros (150, 170.5, 1234567.9).
QString NumeroLink(double importe);

// Writes `lineas` as the whole file, making the folder "Link" when missing. Throws
// std::runtime_error with a Spanish message when the file cannot be written.
void EscribirArchivoLink(const ContextoDeBoletas &contexto, const QStringList &lineas);
