#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The one-line electronic-payment debt file of a printed coupon, under "QuorBanelco".

// What the line says of the coupon.
struct DeudaDeCupon {
    int cuenta = 0;
    int planilla = 0;       // the published sheet
    double propietario = 0; // the owner's code
    QDate publicado, nuevo;
    qint64 primerImporte = 0, total = 0; // ten-thousandths
    QString codigo;         // the Rapipago code's digits
};

// "FAC Pago/Anticipo varios", the account, the sheet + 1000, the owner's code, the published
// due date and the first amount, the new due date and the total, and the code (a "0" before an
// odd number of digits), joined by tabs; amounts rounded to the cent and written as plain
// numbers without trailing zeros ("1000", "1015.5").
QString LineaDeDeudaDeCupon(const DeudaDeCupon &deuda);

// The file, relative to "QuorBanelco": the month folder of `vence` and the building's name, a
// blank and the moment, ".dat" ("Marzo 2026/Torre Norte 2026-03-12 09_30_05.dat").
QString ArchivoDeDeudaDeCupon(const QString &edificio, const QDate &vence, const QDateTime &momento);
