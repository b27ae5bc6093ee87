#pragma once

#include "platform/report/model/Band.h"

#include <QByteArray>
#include <QList>

// Adds the elements of a slip's band in millimetres: fixed captions, the named elements a
// layout's llenar() fills, amounts in the debit column, memos, part headings, lines and frames.
class HojaDeBoleta
{
public:
    explicit HojaDeBoleta(report::Band &band) : band_(band) {}

    void rotulo(const char *texto, double left, double top, double ancho = 40, double tamano = 8, bool negrita = false);
    // An element the slip fills, empty in the design.
    report::Element &dato(const char *nombre, double left, double top, double ancho, double tamano = 8,
                          bool negrita = false, report::Alignment alineacion = report::Alignment::Left);
    // An amount right-aligned in the debit column (llenar moves it by sign).
    report::Element &importe(const char *nombre, double top, bool negrita = false);
    // Text that wraps within `alto` millimetres.
    report::Element &memo(const char *nombre, double left, double top, double ancho, double alto,
                          report::Alignment alineacion = report::Alignment::Left);
    // A numbered part of the slip: its number, large, and its title.
    void parte(const char *numero, const char *titulo, double left, double top, double ancho);
    // The summary's detail at `top`: the frame, `ancho` millimetres wide, headed "DETALLE",
    // "DEBITO", "CREDITO", then 4 mm apart the sheet's line (`QRLabel21`) with the period's
    // expenses, the previous balance, the interest, the particular charges and the rounding line:
    // what LlenarDetalle fills.
    void detalleDeResumen(double top, double ancho = 193);
    void linea(double top, double left = 0, double ancho = 210);
    void recuadro(double left, double top, double ancho, double alto);

    // One half of the receipts for the office at (left, top), `ancho` millimetres wide: its number
    // and title, the owner's name (element `nombre`), one row 4 mm apart for each caption with the
    // element that fills it (none for a caption alone), the legal text when `legal` names an
    // element, and the boxes where the payment is written, the amount's at the right edge.
    struct FilaDeRecibo {
        const char *rotulo;
        QByteArray dato;
    };
    void mitadDeRecibo(const char *numero, const char *titulo, double left, double top, const QByteArray &nombre,
                       const QList<FilaDeRecibo> &filas, const QByteArray &legal, double ancho = 95);

    report::Band &band() { return band_; }

private:
    report::Band &band_;
};

// The width of the amount boxes of the two columns.
inline constexpr double kAnchoImporte = 28;
