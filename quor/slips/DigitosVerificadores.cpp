/*
 * Reduces a digit string to the check digit a payment code carries. Most variants pass a weight
 * rule to one shared weighted sum and differ in how they fold that sum into a digit. The BAPRO
 * variant runs its own loop because it counts raw character codes.
 */
#include "quor/slips/DigitosVerificadores.h"

#include "quor/foundation/utiles/ErrorConversion.h"
#include "quor/slips/CamposCodigo.h"

namespace {

// The sum of Digito(c) x peso(posición) over the text, positions from 1.
template <typename Peso>
int SumaPonderada(const QString &digitos, Peso peso)
{
    int suma = 0;
    for (int i = 0; i < digitos.size(); ++i)
        suma += peso(i + 1, campos::Digito(digitos.at(i)));
    return suma;
}

int DigitoDeSuma31(int suma)
{
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten: 47 gives 3, 50 gives
    // 0.
    return (10 - suma % 10) % 10;
}

} // namespace

int DigitoVerificador13579(const QString &digitos)
{
    static constexpr int pesos[] = {3, 5, 7, 9};
    // Position 1 stands outside the weight cycle, hence the offset of 2: 1234 sums 1 + 6 + 15 + 28
    // = 50, halved 25, so 5.
    const int suma = SumaPonderada(digitos, [](int posicion, int digito) {
        return digito * (posicion == 1 ? 1 : pesos[(posicion - 2) % 4]);
    });
    return (suma / 2) % 10;
}

int DigitoVerificador31(const QString &digitos)
{
    return DigitoDeSuma31(SumaPonderada(digitos, [](int posicion, int digito) {
        return digito * (posicion % 2 == 1 ? 3 : 1);
    }));
}

QString DigitoVerificadorBAPRO(const QString &digitos)
{
    int suma = 0;
    for (int i = 0; i < digitos.size(); ++i)
        suma += (digitos.at(i).unicode() - 48) * (i % 2 == 0 ? 3 : 1);
    return QString::number(DigitoDeSuma31(suma));
}

int DigitoVerificadorLuhn(const QString &digitos)
{
    return DigitoDeSuma31(SumaPonderada(digitos, [](int posicion, int digito) {
        const int producto = digito * (posicion % 2 == 1 ? 2 : 1);
        return producto / 10 + producto % 10;
    }));
}

int DigitoVerificadorRaiz(const QString &digitos)
{
    int suma = SumaPonderada(digitos, [](int posicion, int digito) {
        return digito * (posicion % 2 == 1 ? 1 : 3);
    });
    while (suma >= 10) {
        int cifras = 0;
        for (; suma > 0; suma /= 10)
            cifras += suma % 10;
        // The inner loop has run the sum down to 0, so it is refilled here: 38 becomes 11, then 2.
        suma = cifras;
    }
    return suma;
}

int DigitoVerificadorDIMA(const QString &digitos)
{
    if (digitos.size() < 9)
        return 0;
    bool ok = false;
    const QString tramo = digitos.mid(4, 4);
    const qint64 p = tramo.toLongLong(&ok);
    if (!ok)
        throw ErrorConversion::EnteroInvalido(tramo);
    const qint64 s = SumaPonderada(digitos, [](int, int digito) { return digito; });
    // Multiplies before the whole division: p = 1234 and s = 30 give 37020 / 12 = 3085, so 3.
    return QString::number(p * s / 12).at(0).digitValue();
}
