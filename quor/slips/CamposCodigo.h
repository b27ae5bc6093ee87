#pragma once

#include <QDate>
#include <QString>

// Field rules shared by the payment-code builders. Internal to the slips library.
namespace campos {

// The value of a decimal digit; throws ErrorConversion for any other character.
int Digito(QChar caracter);

// The decimal text of `valor`, left-padded with "0" to `ancho`; a longer text stays whole.
QString Numero(qint64 valor, int ancho);

// `texto` cut to its first `ancho` characters, or left-padded with "0" when shorter.
QString AjustarCeros(const QString &texto, int ancho);
QString AjustarCeros(qint64 valor, int ancho);

// Whole cents of an amount in pesos, half to even on the decimal amount.
qint64 Centavos(double importe);
// Whole cents of fixed-point money held in ten-thousandths, half to even.
qint64 CentavosDeFijo(qint64 diezmilesimos);

// An amount field: its cents, left-padded to `ancho`.
QString Importe(double importe, int ancho);
// As Importe, but `tope` (all nines) when the cents reach 10^ancho.
QString ImporteConTope(double importe, int ancho);

// The two-character day count from `fecha1` to `fecha2`: "0" + n for n up to 9, "00" from 100 on.
QString Dias(const QDate &fecha1, const QDate &fecha2);

// A body holding "-" (a negative amount, a second due date before the first) can be neither paid
// nor drawn as bars: it gives the empty text, so the slip prints no code.
QString SinSigno(const QString &cuerpo);

// The finished code: `cuerpo` followed by `verificadores` check digits of `digito`, each computed
// over everything before it; empty as SinSigno.
QString Cerrar(const QString &cuerpo, int (*digito)(const QString &), int verificadores = 1);
QString Cerrar13579(const QString &cuerpo, int verificadores = 1);

} // namespace campos
