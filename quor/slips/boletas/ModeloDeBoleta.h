#pragma once

#include "quor/slips/boletas/DatosDeBoleta.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

#include <QDate>
#include <QMap>
#include <QString>

// The figures of one slip as a layout computes them, before anything is drawn: what a test
// checks and what the layout's report prints.
struct ModeloDeBoleta {
    DatosDeBoleta datos;
    SumasDeBoleta sumas;        // before rounding

    double total = 0;           // the slip total after rounding
    double redondeo = 0;        // the rounding difference
    bool conRedondeo = false;   // the rounding line prints
    bool negativo = false;      // a credit: asterisks, no code, no debt line
    QString letras;             // the total in words, or asterisks

    // The amounts to pay (commission included) and their due dates; the commissions apart.
    double comision1 = 0, comision2 = 0;
    double importe1 = 0, importe2 = 0;
    QDate vencimiento1, vencimiento2;
    // The due amounts as printed: currency texts, asterisks or a legal text.
    QString textoImporte1, textoImporte2;

    // The payment code's digits as drawn (even count), empty when the slip carries none.
    QString codigo;
    // The slip's line of the electronic-payment debt file, empty when it gives none.
    QString lineaDeuda;

    // Texts a layout prints that the fields above do not hold, by element name.
    QMap<QString, QString> textos;
};
