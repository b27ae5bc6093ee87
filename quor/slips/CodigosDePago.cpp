/*
 * Builds the digit texts of the payment codes by joining fields in the order and widths of each
 * format. Most codes pass through Cerrar or Cerrar13579, which add the check digits and give an
 * empty text when a field is negative; the BAPRO codes only apply SinSigno, and two short
 * electronic codes are returned as joined. Amounts given as double are pesos, while those given as
 * qint64 are ten-thousandths and go through CentavosDeFijo. Numero and Importe set a minimum
 * width, so a larger value lengthens the code; AjustarCeros and ImporteConTope keep it.
 */
#include "quor/slips/CodigosDePago.h"

#include "quor/slips/CamposCodigo.h"
#include "quor/slips/DigitosVerificadores.h"
#include "quor/slips/FechasCodigo.h"

#include "quor/foundation/utiles/UtilesPeriodos.h"

using namespace campos;

namespace {

// Amount and date of one due date in the order of the Pago Fácil family: amount (8), FechaAADDD.
QString ImporteYFecha(double importe, const QDate &fecha)
{
    // 1234.50 gives 00123450, followed by the date.
    return Importe(importe, 8) + FechaAADDD(fecha);
}

QString CampoEdificioPagoFacil(const QString &convenio, qint64 edificio)
{
    // The agreement arrives padded to at least four digits. With 4 or 5 digits the building fills
    // the field up to eight: 0123 and building 7 give 01230007, 12345 gives 12345007. An agreement
    // of 8 leaves no room for the building, and other lengths take it unpadded.
    switch (convenio.size()) {
    case 4: return Numero(edificio, 4);
    case 5: return Numero(edificio, 3);
    case 8: return {};
    default: return QString::number(edificio);
    }
}

QString PrimerNumeroRapipago(qint64 primerNumero)
{
    const QString texto = QString::number(primerNumero);
    // Short numbers are padded on the left, 7 to 007, but a four-digit one gets its zero at the
    // end, 1234 to 12340. Three digits, or five and more, stay as they are.
    if (texto.size() < 3)
        return texto.rightJustified(3, QLatin1Char('0'));
    return texto.size() == 4 ? texto + QLatin1Char('0') : texto;
}

// The second due date of the Roela and Plataforma de Pagos codes: the day count (2) and the amount
// field (7), or nine zeros when there is no second due date.
QString SegundoVencimiento(bool hay, const QDate &fecha1, const QDate &fecha2, const QString &importe2)
{
    // Both branches take nine characters when `importe2` has seven: 12 days and 1500.00 give
    // 120150000.
    return hay ? Dias(fecha1, fecha2) + importe2 : QString(9, QLatin1Char('0'));
}

// Turns a credit into zero, so that its minus sign does not make SinSigno empty the code.
double NoNegativo(double importe)
{
    return importe < 0 ? 0 : importe;
}

QString EncabezadoBAPRO(qint64 convenio, qint64 codigoPropietario, qint64 planilla)
{
    return Numero(convenio, 9) + Numero(codigoPropietario, 11) + Numero(planilla, 3);
}

} // namespace

QString CodigoPagoFacil(qint64 convenio, qint64 edificio, qint64 propietario, double importe1,
                        const QDate &fecha1, double importe2, const QDate &fecha2)
{
    // Padded first, because the length of this text decides how the building is written.
    const QString textoConvenio = Numero(convenio, 4);
    return Cerrar13579(QStringLiteral("305") + textoConvenio + CampoEdificioPagoFacil(textoConvenio, edificio)
                       + Numero(propietario, 4) + ImporteYFecha(importe1, fecha1)
                       + ImporteYFecha(importe2, fecha2));
}

QString CodigoCUCEI(qint64 convenio, qint64 edificio, qint64 propietario, double importe1,
                    const QDate &fecha1, double importe2, const QDate &fecha2)
{
    // Same order as CodigoPagoFacil, but the building has a width of four whatever the agreement's
    // length.
    return Cerrar13579(QStringLiteral("171") + Numero(convenio, 4) + Numero(edificio, 4)
                       + Numero(propietario, 4) + ImporteYFecha(importe1, fecha1)
                       + ImporteYFecha(importe2, fecha2));
}

QString CodigoPagoMiExpensa(qint64 convenio, qint64 edificio, qint64 propietario, double importe1,
                            const QDate &fecha1, double importe2, const QDate &fecha2)
{
    // Here each date goes before its amount, and the single check digit comes from
    // DigitoVerificador31.
    return Cerrar(Numero(convenio, 9) + Numero(edificio, 3) + Numero(propietario, 3)
                      + FechaAAMMDD(fecha1) + Importe(importe1, 8) + FechaAAMMDD(fecha2)
                      + Importe(importe2, 8),
                  DigitoVerificador31);
}

QString CodigoRapipago(qint64 primerNumero, qint64 edificio, qint64 propietario, qint64 planilla,
                       double importe1, const QDate &fecha1, double importe2, const QDate &fecha2)
{
    // The second amount travels as the difference from the first: 1000.00 and 1050.00 give 005000.
    // A second amount below the first, or a second date before the first, brings in a minus sign
    // and so empties the code.
    return Cerrar13579(PrimerNumeroRapipago(primerNumero) + Numero(edificio, 4) + Numero(propietario, 4)
                       + Numero(planilla, 11) + Importe(importe1, 8) + FechaAADDD(fecha1)
                       + Importe(importe2 - importe1, 6) + Dias(fecha1, fecha2));
}

QString CodigoNBSF(qint64 convenio, qint64 edificio, qint64 propietario, qint64 recibo,
                   double importe1, const QDate &fecha1, double recargo, const QDate &fecha2)
{
    // Equal dates mean that there is no second due date; its date and surcharge are then zeros of
    // the same widths, which keeps the later positions in place. `recargo` is written as it comes,
    // not worked out from two totals.
    const bool segundo = fecha2 != fecha1;
    return Cerrar13579(Numero(convenio, 4) + QLatin1Char('1') + Numero(edificio, 10)
                       + Numero(propietario, 4) + Numero(recibo, 6) + QLatin1Char('1')
                       + FechaADDD(fecha1) + Importe(importe1, 7)
                       + (segundo ? FechaADDDCero(fecha2) : QStringLiteral("0000"))
                       + (segundo ? Importe(recargo, 6) : QStringLiteral("000000")));
}

QString CodigoNBSF3(qint64 convenio, qint64 edificio, qint64 propietario, qint64 recibo,
                    qint64 importe1, const QDate &fecha1, qint64 importe2, const QDate &fecha2)
{
    // With a single due date the first amount is repeated and not replaced by zeros. Amounts are
    // ten-thousandths: 12345000 is 1234.50 and is written 00123450.
    const qint64 segundo = fecha2 != fecha1 ? importe2 : importe1;
    return Cerrar13579(Numero(convenio, 8) + Numero(recibo, 14) + Numero(edificio, 3)
                       + Numero(propietario, 3) + QLatin1Char('0') + FechaADDD(fecha1)
                       + Numero(CentavosDeFijo(importe1), 8) + FechaADDD(fecha2)
                       + Numero(CentavosDeFijo(segundo), 8));
}

QString CodigoQU(qint64 convenio, qint64 edificio, qint64 propietario, qint64 numeroCuenta,
                 const QString &periodo, double importe, const QDate &fecha)
{
    // `periodo` goes in exactly as received, so the caller must give it the width the code
    // expects.
    return Cerrar13579(QLatin1Char('0') + Numero(edificio, 3) + Numero(propietario, 3) + periodo
                       + Importe(importe, 9) + FechaDDMMAA(fecha) + Numero(convenio, 3)
                       + QLatin1Char('0') + Numero(numeroCuenta, 6));
}

QString CodigoRoela(qint64 convenio, qint64 edificio, qint64 propietario, const QString &identificador,
                    double importe1, const QDate &fecha1, double importe2, const QDate &fecha2)
{
    // AjustarCeros keeps the first digits of a number that is too long, so agreement 123456 enters
    // as 12345. Any difference between the dates counts as a second due date; an earlier one gives
    // a negative day count and an empty code. The second check digit also covers the first.
    return Cerrar13579(AjustarCeros(convenio, 5) + AjustarCeros(edificio, 4) + AjustarCeros(propietario, 4)
                           + FechaAAMMDD(fecha1) + Importe(importe1, 7)
                           + SegundoVencimiento(fecha2 != fecha1, fecha1, fecha2, Importe(importe2, 7))
                           + QStringLiteral("000000000") + AjustarCeros(identificador, 10),
                       2);
}

QString CodigoRoelaAbierto(qint64 convenio, qint64 edificio, qint64 propietario,
                           const QString &identificador)
{
    // The 31 zeros stand where CodigoRoela has the date (6), the amount (7), the second due date
    // (9) and its fixed zeros (9), so both codes have their identifier in the same place.
    return Cerrar13579(AjustarCeros(convenio, 5) + AjustarCeros(edificio, 4) + AjustarCeros(propietario, 4)
                           + QString(31, QLatin1Char('0')) + AjustarCeros(identificador, 10),
                       2);
}

QString CodigoElectronicoRoela(const QString &identificador, qint64 edificio, qint64 propietario)
{
    // The identifier is neither padded nor cut, and no check digit is added.
    return QLatin1Char('0') + AjustarCeros(edificio, 4) + AjustarCeros(propietario, 4) + identificador;
}

QString CodigoPlataformaPagos(qint64 convenio, qint64 edificio, qint64 cuenta, qint64 propietario,
                              double importe1, const QDate &fecha1, double importe2,
                              const QDate &fecha2)
{
    // Only a later second date counts here, so an earlier one gives nine zeros where CodigoRoela
    // would give an empty code. Amounts are capped to keep their seven digits: 100000.00 is
    // written 9999999.
    return Cerrar13579(QStringLiteral("2634") + AjustarCeros(edificio, 4) + AjustarCeros(cuenta, 2)
                           + AjustarCeros(propietario, 3) + FechaAAMMDD(fecha1)
                           + ImporteConTope(importe1, 7)
                           + SegundoVencimiento(fecha2 > fecha1, fecha1, fecha2, ImporteConTope(importe2, 7))
                           + QStringLiteral("000000000") + QStringLiteral("111011")
                           + AjustarCeros(convenio, 4),
                       2);
}

QString CodigoElectronicoPlataformaPagos(qint64 convenio, qint64 edificio, qint64 cuenta,
                                         qint64 propietario)
{
    // The same numbers as in the full code, but with the agreement first and one check digit.
    return Cerrar13579(AjustarCeros(convenio, 4) + AjustarCeros(edificio, 4) + AjustarCeros(cuenta, 2)
                       + AjustarCeros(propietario, 3));
}

QString CodigoMacro(qint64 convenio, qint64 edificio, qint64 propietario, qint64 recibo,
                    double importe1, const QDate &fecha1, double importe2, const QDate &fecha2)
{
    // Without a later second date, its fields are filled with 6 and 11 zeros, the widths of the
    // date and the amount.
    const bool segundo = fecha1 < fecha2;
    return Cerrar(Numero(convenio, 8) + Numero(edificio, 5) + Numero(propietario, 5) + Numero(recibo, 10)
                      + FechaDDMMAA(fecha1) + Importe(importe1, 11)
                      + (segundo ? FechaDDMMAA(fecha2) : QStringLiteral("000000"))
                      + (segundo ? Importe(importe2, 11) : QString(11, QLatin1Char('0'))),
                  DigitoVerificadorLuhn);
}

QString CodigoPlusPagos(qint64 convenio, qint64 edificio, qint64 propietario, qint64 recibo,
                        const QString &periodo, qint64 importe1, const QDate &fecha1,
                        qint64 importe2, const QDate &fecha2)
{
    const bool segundo = fecha2 > fecha1;
    // The first date and amount are joined once because, without a later second date, the same
    // block is repeated in the second place.
    const QString primero = FechaDDMMAA(fecha1) + Numero(CentavosDeFijo(importe1), 7);
    return Cerrar(Numero(convenio, 4) + Numero(edificio, 3) + Numero(propietario, 3)
                      + PeriodoAAMM(periodo) + Numero(recibo, 7) + primero
                      + (segundo ? FechaDDMMAA(fecha2) + Numero(CentavosDeFijo(importe2), 7) : primero),
                  DigitoVerificadorRaiz);
}

QString CodigoDIMA(qint64 convenio, qint64 propietario, double importe1, const QDate &fecha1,
                   double importe2, const QDate &fecha2)
{
    // Both due dates are written without comparing them. Six digits hold up to 9999.99; from
    // 10000.00 on the field is 999999.
    return Cerrar(AjustarCeros(convenio, 4) + AjustarCeros(propietario, 4) + FechaDDMMAA(fecha1)
                      + ImporteConTope(importe1, 6) + FechaDDMMAA(fecha2) + ImporteConTope(importe2, 6),
                  DigitoVerificadorDIMA);
}

QString CodigoBAPRO(qint64 convenio, qint64 codigoPropietario, qint64 planilla, double importe1,
                    const QDate &fecha1, double importe2, const QDate &fecha2)
{
    // Ends in a fixed 01 and has no check digit. Negative amounts are already zero here, so
    // SinSigno can only find a sign in the other fields.
    return SinSigno(EncabezadoBAPRO(convenio, codigoPropietario, planilla)
                    + Importe(NoNegativo(importe1), 6) + FechaAADDD(fecha1)
                    + Importe(NoNegativo(importe2), 6) + FechaAADDD(fecha2) + QStringLiteral("01"));
}

QString CodigoBAPRO2(qint64 convenio, qint64 codigoPropietario, qint64 planilla, double importe1,
                     const QDate &fecha1, double importe2, const QDate &fecha2)
{
    // The fields of CodigoBAPRO with each date before its amount; the two orders must not be
    // mixed.
    return SinSigno(EncabezadoBAPRO(convenio, codigoPropietario, planilla)
                    + FechaAADDD(fecha1) + Importe(NoNegativo(importe1), 6)
                    + FechaAADDD(fecha2) + Importe(NoNegativo(importe2), 6) + QStringLiteral("01"));
}

QString CodigoPagoElectronico(qint64 primerNumero, qint64 edificio, qint64 propietario)
{
    // Twelve digits while each number fits in four: 12, 3 and 45 give 001200030045. No check digit
    // is added and a sign is not looked for.
    return Numero(primerNumero, 4) + Numero(edificio, 4) + Numero(propietario, 4);
}
