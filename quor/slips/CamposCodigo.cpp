/*
 * Turns numbers, amounts and day counts into digit fields and closes a code with its check digits.
 * A minus sign is let through the padding on purpose: SinSigno, which Cerrar applies first, finds
 * it and empties the whole code.
 */
#include "quor/slips/CamposCodigo.h"

#include "common/Dinero.h"
#include "quor/foundation/utiles/ErrorConversion.h"
#include "quor/slips/DigitosVerificadores.h"

#include <cmath>

namespace campos {

int Digito(QChar caracter)
{
    if (caracter < QLatin1Char('0') || caracter > QLatin1Char('9'))
        throw ErrorConversion::EnteroInvalido(QString(caracter));
    return caracter.unicode() - '0';
}

QString Numero(qint64 valor, int ancho)
{
    // The zeros go before the sign too: -5 in width 4 gives 00-5.
    return QString::number(valor).rightJustified(ancho, QLatin1Char('0'));
}

QString AjustarCeros(const QString &texto, int ancho)
{
    return texto.size() > ancho ? texto.left(ancho) : texto.rightJustified(ancho, QLatin1Char('0'));
}

QString AjustarCeros(qint64 valor, int ancho)
{
    return AjustarCeros(QString::number(valor), ancho);
}

qint64 Centavos(double importe)
{
    // The product can fall just under the whole number, as 1.15 * 100 does, so it is rounded and
    // not truncated.
    return std::llround(Dinero::RedondearCentavos(importe) * 100.0);
}

qint64 CentavosDeFijo(qint64 diezmilesimos)
{
    // Division truncates toward zero and the remainder keeps the sign: 12350 gives 124, 12450
    // stays at 124 and -12350 gives -124.
    const qint64 cociente = diezmilesimos / 100;
    const qint64 resto = diezmilesimos % 100;
    if (resto > 50 || (resto == 50 && cociente % 2 != 0))
        return cociente + 1;
    if (resto < -50 || (resto == -50 && cociente % 2 != 0))
        return cociente - 1;
    return cociente;
}

QString Importe(double importe, int ancho)
{
    return Numero(Centavos(importe), ancho);
}

QString ImporteConTope(double importe, int ancho)
{
    const QString texto = Importe(importe, ancho);
    // A negative amount is not capped, so its sign still empties the code.
    return texto.size() > ancho && !texto.contains(QLatin1Char('-')) ? QString(ancho, QLatin1Char('9'))
                                                                      : texto;
}

QString Dias(const QDate &fecha1, const QDate &fecha2)
{
    const qint64 dias = fecha1.daysTo(fecha2);
    if (dias >= 100)
        return QStringLiteral("00");
    // A negative count also comes here: -3 gives 0-3.
    if (dias <= 9)
        return QLatin1Char('0') + QString::number(dias);
    return QString::number(dias);
}

QString SinSigno(const QString &cuerpo)
{
    return cuerpo.contains(QLatin1Char('-')) ? QString() : cuerpo;
}

QString Cerrar(const QString &cuerpo, int (*digito)(const QString &), int verificadores)
{
    QString codigo = SinSigno(cuerpo);
    for (int i = 0; i < verificadores && !codigo.isEmpty(); ++i)
        codigo += QString::number(digito(codigo));
    return codigo;
}

QString Cerrar13579(const QString &cuerpo, int verificadores)
{
    return Cerrar(cuerpo, DigitoVerificador13579, verificadores);
}

} // namespace campos
