#include "quor/slips/CodificacionBarras.h"

#include "quor/slips/CamposCodigo.h"

#include <QList>

namespace {

// The pair values of the digits, a "0" in front of an odd count.
QList<int> Pares(const QString &digitos)
{
    const QString par = digitos.size() % 2 == 0 ? digitos : QLatin1Char('0') + digitos;
    QList<int> valores;
    for (qsizetype i = 0; i < par.size(); i += 2)
        valores.append(campos::Digito(par.at(i)) * 10 + campos::Digito(par.at(i + 1)));
    return valores;
}

// The font "BarCode 128" has no glyphs at 32, 127 and 128: it carries those values elsewhere.
char ByteCode128(int caracter)
{
    switch (caracter) {
    case 32: return char(232);
    case 127: return char(192);
    case 128: return char(193);
    default: return char(caracter);
    }
}

} // namespace

QByteArray CodificarI25(const QString &digitos)
{
    QByteArray texto("(");
    for (int valor : Pares(digitos))
        texto.append(char(valor + 130));
    return texto.append(')');
}

QByteArray CodificarCode128C(const QString &digitos)
{
    constexpr int inicioC = 105;
    constexpr int desplazamiento = 32;
    QByteArray texto(1, ByteCode128(inicioC + desplazamiento));
    int suma = inicioC;
    int posicion = 0;
    for (int valor : Pares(digitos.trimmed())) {
        suma += ++posicion * valor;
        texto.append(ByteCode128(valor + desplazamiento));
    }
    texto.append(ByteCode128(suma % 103 + desplazamiento));
    return texto.append(ByteCode128(138));
}
