/*
 * Adds up the ten coefficients in one walk over the owners and formats a total for display. The
 * sums come back in the order COEF1 to COEF10, so coefficient n is at index n - 1.
 */
#include "quor/registers/coeficientes/TotalesDeCoeficientes.h"

#include "quor/registers/comun/PosicionGuardada.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/ReglasComunes.h"

#include "platform/db/Table.h"

#include <QLocale>

QList<double> TotalesDeCoeficientes(db::Table &propietarios)
{
    const QStringList campos = NombresNumerados("COEF", 1, 10);
    QList<long double> sumas(campos.size(), 0);
    const PosicionGuardada posicion(propietarios);
    RecorrerFilas(propietarios, QStringLiteral("los coeficientes de los propietarios"), [&](db::Table &fila) {
        for (int i = 0; i < campos.size(); ++i)
            sumas[i] += fila.fieldByName(campos.at(i))->asFloat();
    });
    // Narrowed to double only once the sums are complete.
    QList<double> totales;
    for (const long double suma : sumas)
        totales << double(suma);
    return totales;
}

QString TextoDeTotal(double total, bool fijo)
{
    const int significativas = fijo ? 8 : 6;
    // 1234.5678 becomes 1234.57 and shows as "1,234.57000"; as a fixed amount, 1234567.891 becomes
    // 1234567.9 and shows as "1,234,567.90".
    const double redondeado = total == 0 ? 0 : QString::number(total, 'g', significativas).toDouble();
    QLocale formato(QLocale::English, QLocale::UnitedStates);
    return formato.toString(redondeado, 'f', fijo ? 2 : 5);
}
