/*
 * Checks CUIT numbers and e-mail addresses by their form alone. ValidarCUIT does the arithmetic
 * and hands back the expected digit, which VerificarCUIT puts into a message. ValidarEmail splits
 * the address at the "@" and passes both halves to CaracteresEmailValidos.
 */
#include "quor/foundation/utiles/UtilesValidaciones.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesTextos.h"

bool ValidarCUIT(const QString &cuit, int &digito)
{
    const QString digitos = SoloDigitos(cuit).left(11);
    int suma = 0;
    for (int i = 0; i < 10 && i < digitos.size(); ++i)
        suma += digitos[i].digitValue() * PesosCUIT[i];
    const int resto = suma % 11;
    // A remainder of 0 is set apart because 11 - 0 would give 11. A remainder of 4 asks for digit
    // 7; a remainder of 1 asks for 10, which no single digit can equal.
    digito = resto == 0 ? 0 : 11 - resto;
    return digitos.size() == 11 && digitos[10].digitValue() == digito;
}

void VerificarCUIT(const QString &cuit)
{
    int digito = 0;
    if (ValidarCUIT(cuit, digito)) {
        MensajeInformacion(QStringLiteral("El CUIT es correcto."));
        return;
    }
    QString texto = QStringLiteral("El dígito verificador no corresponde al CUIT ingresado. ");
    // No check digit fits a body whose remainder asks for 10: there is no number to suggest.
    if (digito < 10)
        texto += QStringLiteral("\rEl número de CUIT correcto sería: ")
                 + cuit.chopped(cuit.isEmpty() ? 0 : 1) + QString::number(digito);
    MensajeError(texto);
}

bool CaracteresEmailValidos(const QString &texto)
{
    // An empty text passes, so ValidarEmail tests for an empty name itself.
    for (const QChar c : texto) {
        const bool valido = (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                            || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
                            || c == QLatin1Char('.') || c == QLatin1Char('_');
        if (!valido)
            return false;
    }
    return true;
}

bool ValidarEmail(const QString &email)
{
    const int arroba = email.indexOf(QLatin1Char('@'));
    if (arroba < 0)
        return false;
    const QString nombre = email.left(arroba);
    const QString dominio = email.mid(arroba + 1);
    const int punto = dominio.indexOf(QLatin1Char('.'));
    return !nombre.isEmpty() && CaracteresEmailValidos(nombre) && dominio.size() >= 5 && punto >= 0
           && dominio.size() - punto - 1 >= 2 && CaracteresEmailValidos(dominio);
}
