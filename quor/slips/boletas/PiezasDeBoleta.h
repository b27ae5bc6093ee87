#pragma once

#include "platform/report/model/Report.h"
#include "quor/registers/Impresion.h"

#include <QString>

// The pieces slip layouts are built from, in millimetres, and the setters their llenar() uses
// on elements found by name (a name the report lacks is a programming error: asserted). Bands are
// made with Banda of the register prints.

// A label `tamano` points high, its box as high as the font needs.
report::Element Rotulo(const QString &nombre, const QString &texto, double left, double top, double ancho,
                       double tamano = 8, bool negrita = false, report::Alignment alineacion = report::Alignment::Left);
// A frame or a line.
report::Element Recuadro(const QString &nombre, double left, double top, double ancho, double alto);
report::Element LineaHorizontal(const QString &nombre, double left, double top, double ancho);
// A picture file (the administrator's logo), kept in proportion.
report::Element Imagen(const QString &nombre, double left, double top, double ancho, double alto);
// A label in the Interleaved 2 of 5 bar-code font; its text is TextoI25 of a code.
report::Element BarrasI25(const QString &nombre, double left, double top, double ancho, double alto);
// A label in the Code 128 bar-code font; its text is TextoCode128 of a code.
report::Element BarrasCode128(const QString &nombre, double left, double top, double ancho, double alto);

void Poner(report::Report &reporte, const QString &elemento, const QString &texto);
void Mover(report::Report &reporte, const QString &elemento, double left);
void Mostrar(report::Report &reporte, const QString &elemento, bool visible);
