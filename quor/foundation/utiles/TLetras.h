#pragma once

#include <QChar>
#include <QString>

// Amounts in Spanish words for receipts, slips, payment orders, demand letters and pay slips.
//
//     TLetras Letras;
//     Letras.Moneda = "Pesos";
//     Letras.Centavos = "ctvs.";
//     Letras.Numero = 1234.50;
//     Letras.Texto();  // "mil doscientos treinta y cuatro pesos con cincuenta ctvs."
class TLetras
{
public:
    bool Masculino = true;              // "un", "quinientos"; false: "una", "quinientas"
    long double Numero = 0;             // the amount to write
    QString Moneda;                     // written after the whole part
    QString Centavos;                   // written after the cents
    QChar Separador = QLatin1Char('.'); // kept for the windows that read it; Texto does not

    // `Numero` in words, in lower case with single blanks: the whole part, the currency and
    // " con " + the cents; the cents alone below 1; empty for 0. Rounds to cents (half up) first
    // and replaces `Numero` by its absolute value. Ten trillions or more give
    // "# # # # # # # # #" and the currency.
    QString Texto();
};
