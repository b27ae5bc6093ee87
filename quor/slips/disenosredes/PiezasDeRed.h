#pragma once

#include "platform/report/model/Band.h"

#include <QString>

// The parts the layouts of this room are put together from, in millimetres from the band's
// top-left corner. Element names are those the slip's texts use (TextosDeBoleta and each model's
// texts); `sufijo` ("_2", "_3"...) names the copies of a part printed twice on a page.

// Who the slip speaks to: owners, operators or tenants.
struct Palabras {
    QString persona = QStringLiteral("PROPIETARIO");           // "PROPIETARIO:", "CODIGO PROPIETARIO:"
    QString resumen = QStringLiteral("Resumen para el propietario");
    QString recibo = QStringLiteral("Recibo autorizado para el propietario");
    QString aFavor = QStringLiteral("A FAVOR PROPIETARIO");
    QString stub = QStringLiteral("Propietario");               // the BAPRO stub's caption
    QString expensa = QStringLiteral("Expensa común del período"); // first detail line
    QString saldo = QStringLiteral("Saldo expensa anterior");      // second detail line
};
// The wording for `quien` in lower case ("operador"): its captions in upper case, its titles.
Palabras PalabrasPara(const QString &quien);
Palabras PalabrasDeOperador();
// The tenants' slips of rents: also the first two detail lines.
Palabras PalabrasDeInquilino();

// A part's large number and title at the band's right.
void Parte(report::Band &band, const QString &numero, const QString &titulo, double top, double left = 120);
// The administrator's letterhead: logo `imagen` and the lines named Membrete*.
void Membrete(report::Band &band, const QString &imagen, double top, const QString &sufijo = {});
// The owner's statement heading: building, owner, sheet number, period and owner code.
void EncabezadoDeResumen(report::Band &band, const Palabras &palabras, double top);
// The detail lines under "DETALLE", "DEBITO", "CREDITO" with the rounding line; the balance
// titles (TituloSaldos*) below them when `titulosSaldos`.
void LineasDeDetalle(report::Band &band, const Palabras &palabras, double top, bool titulosSaldos);
// The sub-detail band of one balance of another account.
report::Band LineaDeSaldo(double alto);
// "SALDO FINAL:" with QRLabelTotal under "TOTAL" / "A FAVOR ...", the words and the legal note.
void TotalFinal(report::Band &band, const Palabras &palabras, double top);
// The network stub in two halves: the owner's amounts at both due dates (subtotal, commission,
// total) and the network's (due dates, amounts to collect, bar code QRCodeBar).
void TalonDeRed(report::Band &band, const QString &encabezado, double top);
// A receipt half `ancho` wide and `alto` high: number and title, owner, building, unit, code,
// period, payment date, legal text and the boxes filled by hand.
void Recibo(report::Band &band, const Palabras &palabras, const QString &numero, const QString &titulo, double left,
            double top, double ancho, const QString &sufijo, double alto = 40);
// The owner's receipt below a cut at `top`: the second letterhead, part `numero`, the amount
// `total` after "TOTAL A ABONAR:", building, owner, unit and period; the right half from 110 mm
// on, rows top + 14 and top + 20, stays free for what a layout adds.
void ReciboDelPropietario(report::Band &band, const Palabras &palabras, const QString &numero, double top,
                          const QString &total);
// The receipts for the administration and for the process, side by side (1 to 94 mm and 96 to
// 189 mm, inside the band's 190 mm), numbered "4" and "5" unless the layout numbers them otherwise.
void DosRecibos(report::Band &band, const Palabras &palabras, double top, double alto = 40,
                const QString &administracion = QStringLiteral("4"), const QString &proceso = QStringLiteral("5"));
// A Code 128 bar code with its digits above it (`nro` and `barras` the element names).
void Codigo128(report::Band &band, const QString &nro, const QString &barras, double left, double top, double ancho);
// An Interleaved 2 of 5 bar code `nombre`.
void CodigoI25(report::Band &band, const QString &nombre, double left, double top, double ancho);
// A fixed caption.
void Leyenda(report::Band &band, const QString &texto, double left, double top, double ancho, double tamano = 8,
             bool negrita = false, report::Alignment alineacion = report::Alignment::Left);
// A label filled per slip, named `nombre`; an amount is one as wide as the amount
// columns (kAnchoDeImporte), aligned right.
void Campo(report::Band &band, const QString &nombre, double left, double top, double ancho, double tamano = 8,
           bool negrita = false, report::Alignment alineacion = report::Alignment::Left);
void Importe(report::Band &band, const QString &nombre, double left, double top, double tamano = 8,
             bool negrita = false);
// A caption with its value beside it.
void Par(report::Band &band, const QString &rotulo, const QString &valor, double left, double top, double ancho,
         double anchoValor, double tamano = 8);
// A memo of lines `nombre`.
void Lineas(report::Band &band, const QString &nombre, double left, double top, double ancho, double alto,
            report::Alignment alineacion = report::Alignment::Left);
