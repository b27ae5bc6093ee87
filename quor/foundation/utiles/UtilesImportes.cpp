#include "quor/foundation/utiles/UtilesImportes.h"

#include "quor/foundation/utiles/UtilesTextos.h"

#include "common/Dinero.h"
#include "platform/db/storage/AmountText.h"

#include <cmath>
#include <optional>

namespace {

// A plain decimal ("-1300.05": digits, and a point with more digits) of at most 15 digits, read
// without the general conversion, which costs a list of thousands of rows more than the rest of
// its reading: its digits as a whole number and the power of ten of its decimals are both exact
// doubles, so their quotient is the nearest double to the text, the very value the general
// conversion gives. Nothing for any other text.
std::optional<double> decimalCorto(const QString &texto)
{
    constexpr double potencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype n = texto.size();
    const bool negativo = n > 0 && texto.at(0) == QLatin1Char('-');
    qint64 digitos = 0;
    int enteros = 0, decimales = 0;
    bool punto = false;
    for (qsizetype i = negativo ? 1 : 0; i < n; ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c == u'.' && !punto && enteros > 0) {
            punto = true;
        } else if (c >= u'0' && c <= u'9' && enteros + decimales < 15) {
            digitos = digitos * 10 + (c - u'0');
            ++(punto ? decimales : enteros);
        } else {
            return std::nullopt;
        }
    }
    if (enteros == 0 || (punto && decimales == 0))
        return std::nullopt;
    const double valor = double(digitos) / potencias[decimales];
    return negativo ? -valor : valor;
}

// Reads a number written with "." for decimals (C locale, no thousands separators). An amount
// too large for the money arithmetic is as unreadable as any other.
double leerNumero(const QString &limpio, const QString &original)
{
    bool ok = true;
    const std::optional<double> corto = decimalCorto(limpio);
    const double valor = corto ? *corto : limpio.toDouble(&ok);
    if (!ok || !std::isfinite(valor) || std::fabs(valor) > Dinero::ImporteMaximoDeLasSumas)
        throw ErrorConversion::ImporteInvalido(original);
    return valor;
}

// `texto` without its thousands commas when it is an amount in the program's own notation, the one
// the lists and the networks' files are written in: an optional minus, digits (with or without
// commas between groups of three, the first group not starting with 0), an optional point and
// decimals ("1,300.00", "-0.5"); nothing for any other text, which the general reading then reads
// or refuses as it reads it. A list of thousands of rows reads its amounts without the general
// reading's patterns.
std::optional<QString> sinMilesLlano(const QString &texto)
{
    const qsizetype n = texto.size();
    const auto digito = [&](qsizetype i) { return i < n && texto.at(i).unicode() >= '0' && texto.at(i).unicode() <= '9'; };
    QString limpio;
    limpio.reserve(n);
    qsizetype i = 0;
    if (i < n && texto.at(i) == QLatin1Char('-'))
        limpio += texto.at(i++);
    const qsizetype inicio = i;
    int grupo = 0, grupos = 0;
    for (; i < n && (digito(i) || texto.at(i) == QLatin1Char(',')); ++i) {
        if (texto.at(i) != QLatin1Char(',')) {
            ++grupo;
            limpio += texto.at(i);
            continue;
        }
        const bool valido = grupos == 0 ? grupo >= 1 && grupo <= 3 && texto.at(inicio) != QLatin1Char('0') : grupo == 3;
        if (!valido)
            return std::nullopt;
        ++grupos;
        grupo = 0;
    }
    if (grupos > 0 && grupo != 3)
        return std::nullopt;
    bool decimales = false;
    if (i < n && texto.at(i) == QLatin1Char('.')) {
        limpio += texto.at(i++);
        for (; digito(i); ++i) {
            limpio += texto.at(i);
            decimales = true;
        }
    }
    if (i != n || (i - inicio == 0) || (grupo == 0 && grupos == 0 && !decimales))
        return std::nullopt;
    return limpio;
}

QString agruparMiles(qint64 entero)
{
    QString digitos = QString::number(entero);
    for (int i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char(','));
    return digitos;
}

QString cambiarDecimal(const QString &texto, bool invertir)
{
    const QString recortado = texto.trimmed();
    auto separaDosDecimales = [&](QChar c) {
        const int i = recortado.indexOf(c);
        return i >= 0 && recortado.size() - i - 1 == 2;
    };
    QChar decimal;
    if (separaDosDecimales(QLatin1Char(',')))
        decimal = QLatin1Char(',');
    else if (separaDosDecimales(QLatin1Char('.')))
        decimal = QLatin1Char('.');
    const QChar miles = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');

    QString resultado;
    for (const QChar c : recortado) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('$'))
            continue;
        if (decimal.isNull())
            resultado += c;
        else if (c == decimal)
            resultado += invertir ? miles : QLatin1Char('.');
        else if (c != miles)
            resultado += c;
    }
    return resultado == QLatin1String("-") ? QString() : resultado;
}

} // namespace

double TextoAImporte(const QString &texto)
{
    const QString recortado = texto.trimmed();
    if (recortado.isEmpty())
        return 0;
    if (const std::optional<QString> llano = sinMilesLlano(recortado))
        return leerNumero(*llano, texto);
    const QString limpio = QuitarCaracteres(recortado, QStringLiteral(" #$%"));
    switch (db::readAmountText(limpio)) {
    case db::AmountReading::DecimalComma: throw ErrorConversion(db::decimalCommaMessage(limpio));
    case db::AmountReading::NotAnAmount: throw ErrorConversion::ImporteInvalido(texto);
    case db::AmountReading::Amount: break;
    }
    const double valor = leerNumero(QuitarCaracteres(limpio, QStringLiteral(",")), texto);
    return recortado.contains(QLatin1Char('%')) ? valor / 100 : valor;
}

qint64 DiezmilesimosMostrados(double importe)
{
    // Four decimals first, then the cents half away from zero, as a printed number rounds.
    const qint64 diezmilesimos = Dinero::ADiezmilesimos(importe);
    return (diezmilesimos + (diezmilesimos < 0 ? -50 : 50)) / 100 * 100;
}

QString FormatearImporte(double importe)
{
    const qint64 centavos = DiezmilesimosMostrados(importe) / 100;
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    return (centavos < 0 ? QStringLiteral("-") : QString()) + agruparMiles(absoluto / 100)
           + QLatin1Char('.') + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

QString FormatearImporte(const QString &texto)
{
    return FormatearImporte(TextoAImporte(texto));
}

QString ImporteQueNoCabe(double importe, double menor, double mayor)
{
    return QString::fromUtf8("%1, más de lo que un importe puede mostrar (de %2 a %3)")
        .arg(FormatearImporte(importe), FormatearImporte(menor), FormatearImporte(mayor));
}

QString ImporteMoneda(double importe, int precision)
{
    if (!std::isfinite(importe))
        return QStringLiteral("¡Error!");
    const double redondeado = QString::number(importe, 'g', precision).toDouble();
    return QStringLiteral("$ ") + FormatearImporte(redondeado);
}

qint64 TextoComaAImporte(const QString &texto)
{
    QString s = texto.trimmed();
    if (s.isEmpty())
        return 0;
    const int coma = s.indexOf(QLatin1Char(','));
    if (coma >= 0 && coma == s.size() - 2)
        s += QLatin1Char('0');
    s.remove(QLatin1Char('.'));
    const int decimal = s.indexOf(QLatin1Char(','));
    if (decimal >= 0)
        s[decimal] = QLatin1Char('.');
    return Dinero::ADiezmilesimos(leerNumero(QuitarCaracteres(s, QStringLiteral(" #$%")), texto));
}

QString ImporteACentavos(const QString &texto, int ancho)
{
    QString limpio = texto;
    limpio.remove(QLatin1Char(','));
    limpio = limpio.trimmed();
    qint64 centavos = 0;
    bool ok = true;
    const double valor = limpio.isEmpty() ? 0.0 : limpio.toDouble(&ok);
    if (ok && std::fabs(valor) < 1e16) {
        // Fifteen significant digits absorb the binary error of the product (0.29 * 100 is
        // 28.999...96, read as 29); the cents are then cut, not rounded.
        centavos = static_cast<qint64>(std::trunc(QString::number(valor * 100, 'g', 15).toDouble()));
    }
    return QString::number(centavos).rightJustified(ancho, QLatin1Char('0'));
}

QString NormalizarDecimal(const QString &texto)
{
    return cambiarDecimal(texto, false);
}

QString InvertirDecimal(const QString &texto)
{
    return cambiarDecimal(texto, true);
}
