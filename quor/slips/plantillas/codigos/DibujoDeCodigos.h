#pragma once

#include <QString>

#include <QtGlobal>

class ElementosDePlantilla;
struct BandaDeBoleta;
struct ImportesDeBanda;

// How the payment-code elements of a template draw their codes. The Interleaved 2 of 5 codes go
// in the font "I25HRd" at one of three sizes: the ordinary one, the larger one of the Roela,
// Plataforma de Pagos and Supervielle codes, and the smaller one of the NBSF copies.
inline constexpr double kPuntosI25 = 15;
inline constexpr double kPuntosI25Grande = 17;
inline constexpr double kPuntosI25Copia = 12;

// Whether a builder's text can be drawn as bars: not empty and digits only. A negative amount can
// put a "-" into a code; such a text must reach neither the bars nor a debt file.
bool CodigoDibujable(const QString &codigo);

// Whether two amounts may go into a code: numbers, neither of them negative.
bool ImportesCobrables(double importe1, double importe2);

// Draws `codigo` in the element `nombre` as Interleaved 2 of 5 at `puntos`: the font is set and
// the caption becomes the font's text of the digits (a "0" in front of an odd count). Returns the
// digits as drawn; when the code cannot be drawn the caption is emptied and the result is empty.
QString PonerI25(const ElementosDePlantilla &elementos, const char *nombre, const QString &codigo,
                 double puntos);
// The same as Code 128 C in the element's own font; returns `codigo` when drawn, else empty.
QString PonerCode128(const ElementosDePlantilla &elementos, const char *nombre, const QString &codigo);
// The caption of `origen` into `copia`, drawn in "I25HRd" at `puntos`.
void CopiarI25(const ElementosDePlantilla &elementos, const char *origen, const char *copia, double puntos);

// The code of an element marked for a debt line: drawn as `PonerI25` does, kept in the band's
// CodigoBarras (emptied when it cannot be drawn) and offered to the debt file with the amounts
// the code carries; `tercerCampo` and `codigoElectronico` as BandaDeBoleta::ofrecerDeuda takes them.
void CodigoConDeuda(BandaDeBoleta &banda, const char *nombre, const QString &codigo, double puntos,
                    double importe1, double importe2, qint64 tercerCampo = -1,
                    const QString &codigoElectronico = {});

// A number left-padded with "0" to `ancho` digits (a longer one keeps its digits).
QString Ceros(qint64 numero, int ancho);

// A BAPRO code followed by its check digit; empty stays empty.
QString ConDigitoBapro(const QString &codigo);

// The network commission that the Pago Mi Expensa, RIPSA and Plataforma de Pagos codes add to
// both totals: the minimum commission when the rate is 0 or the minimum amount lies above the
// total, else the rate's percentage of the total (rounded to ten-thousandths), or nothing for a
// negative rate. Sets ComisionRed1 and ComisionRed2.
void CalcularComisionRed(ImportesDeBanda &v);

// The totals with the network commission in `nombre1` and `nombre2` (currency), "*****" for a
// total that is not above 0.
void PonerTotalesConComision(const ElementosDePlantilla &elementos, const ImportesDeBanda &v, const char *nombre1,
                             const char *nombre2);

// The totals with the network commission (worked out first) and whether a code may carry them:
// a positive first total, amounts that can be coded and no legal action on the owner's shared
// balance row of the row's account.
struct TotalesConComision {
    double importe1 = 0, importe2 = 0;
    bool cobrable = false;
};
TotalesConComision ConComisionDeRed(BandaDeBoleta &banda);
