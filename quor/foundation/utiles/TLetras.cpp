/*
 * Spells an amount of money in Spanish words. Texto drops the sign, has redondearACentavos split
 * the amount into a whole part and cents, and lets Palabras word each of them in the gender asked
 * for. Palabras builds upwards from units to trillions, with zero as an empty text at every level,
 * and its pieces may carry spare blanks that Texto removes at the end. In the masculine, 1234.5
 * gives "mil doscientos treinta y cuatro", the currency, "con cincuenta" and the name of the
 * cents.
 */
#include "quor/foundation/utiles/TLetras.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// The amount rounded to cents: whole part and cents.
struct Redondeado {
    bool desborde = false; // ten trillions or more
    quint64 entero = 0;
    int centavos = 0;
};

// Writes the amount to 18 significant digits and rounds that decimal text to cents, half up,
// so the binary error of the amount (10.995 is 10.99499...) does not decide the cents. From
// 10^15 on the amount keeps no cents.
Redondeado redondearACentavos(long double numero)
{
    // Infinity and NaN have no digits to split, so they are treated as too large.
    if (!std::isfinite(numero))
        return Redondeado{true};
    char buffer[64];
    // One digit before the point and 17 after it: 1234.5 gives the digits 12345 followed by zeros,
    // and exponent 3.
    std::snprintf(buffer, sizeof buffer, "%.17Le", numero);
    const QString texto = QString::fromLatin1(buffer);
    const int e = texto.indexOf(QLatin1Char('e'));
    const QString digitos = texto.left(e).remove(QLatin1Char('.'));  // 18 digits
    const int exponente = texto.mid(e + 1).toInt();

    QString entero;
    QString fraccion;
    if (exponente >= 0) {
        // Exponent 3 puts four digits in the whole part. Above 17 the digits run out and zeros
        // fill the missing places.
        entero = digitos.left(exponente + 1).leftJustified(exponente + 1, QLatin1Char('0'));
        fraccion = digitos.mid(exponente + 1);
    } else {
        entero = QStringLiteral("0");
        // An amount of 0.05 has exponent -2, so one zero goes before its digits and the fraction
        // starts "05".
        fraccion = QString(-exponente - 1, QLatin1Char('0')) + digitos;
    }
    // Three decimals must exist: two make the cents and the third decides the rounding.
    fraccion = fraccion.leftJustified(3, QLatin1Char('0'));

    Redondeado r;
    // Tested before the conversion, because a number of 20 digits may not fit in 64 bits.
    if (entero.size() > 19) {
        r.desborde = true;
        return r;
    }
    r.entero = entero.toULongLong();
    if (r.entero >= 10000000000000000000ULL) {
        r.desborde = true;
    } else if (r.entero < 1000000000000000ULL) {
        // Counting everything in cents lets the rounding carry into the whole part: 2.999 gives
        // 299, then 300, so 3 and no cents. Below 10^15 the product fits easily.
        quint64 centavos = r.entero * 100 + fraccion.left(2).toUInt();
        if (fraccion[2] >= QLatin1Char('5'))
            ++centavos;
        r.entero = centavos / 100;
        r.centavos = int(centavos % 100);
    }
    return r;
}

class Palabras
{
public:
    explicit Palabras(bool masculino) : masculino_(masculino) {}

    // Takes 0 to 9. Zero gives an empty text, which lets round numbers such as 200 end without a
    // further word.
    QString unidades(int n) const
    {
        static const QStringList nombres = {"", "", "dos", "tres", "cuatro", "cinco", "seis", "siete",
                                            "ocho", "nueve"};
        if (n == 1)
            return masculino_ ? QStringLiteral("un") : QStringLiteral("una");
        return nombres[n];
    }

    // 0 to 99.
    QString decenas(int n) const
    {
        static const QStringList diez = {"diez", "once", "doce", "trece", "catorce", "quince",
                                         "dieciséis", "diecisiete", "dieciocho", "diecinueve",
                                         "veinte"};
        static const QStringList nombres = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta",
                                            "setenta", "ochenta", "noventa"};
        if (n < 10)
            return unidades(n);
        if (n <= 20)
            return diez[n - 10];
        if (n < 30) {
            // These three carry an accent that joining "veinti" and the unit would not give; 24 is
            // simply "veinti" and "cuatro".
            switch (n) {
            case 22: return QStringLiteral("veintidós");
            case 23: return QStringLiteral("veintitrés");
            case 26: return QStringLiteral("veintiséis");
            default: return QStringLiteral("veinti") + unidades(n - 20);
            }
        }
        if (n % 10 == 0)
            return nombres[n / 10];
        return nombres[n / 10] + QStringLiteral(" y ") + unidades(n % 10);
    }

    // 0 to 999. Hundreds words keep their trailing blank; the caller's clean-up removes it.
    QString centenas(int h) const
    {
        if (h < 100)
            return decenas(h);
        if (h == 100)
            return QStringLiteral("cien");
        const int c = h / 100;
        const int resto = h % 100;
        if (c == 1)
            return QStringLiteral("ciento ") + decenas(resto);
        // The hundreds of 5, 7 and 9 have irregular stems; the others join the unit to the ending,
        // as "tres" and "cientos".
        if (c == 5 || c == 7 || c == 9) {
            const QString raiz = c == 5 ? QStringLiteral("quinien")
                                 : c == 7 ? QStringLiteral("setecien")
                                          : QStringLiteral("novecien");
            return raiz + (masculino_ ? QStringLiteral("tos ") : QStringLiteral("tas "))
                   + decenas(resto);
        }
        return unidades(c) + (masculino_ ? QStringLiteral("cientos") : QStringLiteral("cientas"))
               + QLatin1Char(' ') + decenas(resto);
    }

    // 0 to 999999.
    QString miles(int t) const
    {
        if (t < 1000)
            return centenas(t);
        // One thousand is "mil" with no "un" before it, so 1500 gives "mil quinientos".
        if (t < 2000)
            return QStringLiteral("mil ") + centenas(t % 1000);
        return centenas(t / 1000) + QStringLiteral(" mil ") + centenas(t % 1000);
    }

    // Below 10^19: millions, billions (10^12) and trillions (10^18), each level built on the one
    // below it.
    QString grande(quint64 v, int nivel = 3) const
    {
        // At level 0 the value is a remainder below a million, so it fits an int and the range of
        // miles().
        if (nivel == 0)
            return miles(int(v));
        static const quint64 escalas[] = {0, 1000000ULL, 1000000000000ULL, 1000000000000000000ULL};
        static const char *const singular[] = {"", "un millón ", "un billón ", "un trillón "};
        static const char *const plural[] = {"", " millones ", " billones ", " trillones "};
        // For 2000001 the two upper levels count zero and pass the value down; level 1 counts 2
        // and leaves 1, giving "dos millones un" in the masculine.
        const quint64 cuantos = v / escalas[nivel];
        const QString resto = grande(v % escalas[nivel], nivel - 1);
        if (cuantos == 0)
            return resto;
        if (cuantos == 1)
            return QString::fromUtf8(singular[nivel]) + resto;
        return multiplicador(int(cuantos)) + QString::fromUtf8(plural[nivel]) + resto;
    }

private:
    // A multiplier of millón, billón or trillón is masculine whatever the gender asked for.
    QString multiplicador(int n) const
    {
        QString palabras = miles(n);
        // Among the number words only feminine forms contain these letters, so "doscientas mil"
        // becomes "doscientos mil" and masculine words pass unchanged.
        palabras.replace(QStringLiteral("as"), QStringLiteral("os"));
        palabras.replace(QStringLiteral("una"), QStringLiteral("un"));
        return palabras;
    }

    bool masculino_;
};

} // namespace

QString TLetras::Texto()
{
    // Overwrites Numero itself, so its sign is gone after the call too.
    Numero = std::fabs(Numero);
    const Redondeado importe = redondearACentavos(Numero);
    const Palabras palabras(Masculino);

    const QString entero = importe.desborde ? QStringLiteral("# # # # # # # # #")
                                            : palabras.grande(importe.entero).trimmed();
    const QString centavos = importe.centavos >= 1
                                 ? palabras.decenas(importe.centavos) + QLatin1Char(' ') + Centavos
                                 : QString();
    QString resultado;
    // With no whole part the cents stand alone, without "con"; an amount of zero gives an empty
    // text.
    if (!entero.isEmpty()) {
        resultado = entero + QLatin1Char(' ') + Moneda;
        if (!centavos.isEmpty())
            resultado += QStringLiteral(" con ") + centavos;
    } else {
        resultado = centavos;
    }
    // Joined pieces can double a blank: 200000000 puts "doscientos " before " millones ".
    static const QRegularExpression blancos(QStringLiteral(" {2,}"));
    return resultado.toLower().replace(blancos, QStringLiteral(" "));
}
