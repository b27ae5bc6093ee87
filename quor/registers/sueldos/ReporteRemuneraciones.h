#pragma once

#include "platform/report/model/Page.h"

#include <QString>

#include <vector>

class QWidget;
class TDM1;

// The printed pay slip (TFormReportRemuneraciones and its copy TFormReportRemuneracionesCopy): the
// building as employer, the caretaker, the lines, the totals, the net in words, the payment and
// deposit data and a signature; the first copy also carries the receipt text the caretaker signs.

// The two copies of the current slip of `Sueldos`, one page each: the caretaker's signs as
// "Firma del Empleado", the employer's with the administrator's third note (every
// "{EDIFICIOS.NOMBRE}" replaced by the building's name), or "p/Consorcio Propietarios", the
// building and the administrator when that note is empty.
std::vector<report::Page> PaginasDelRecibo(TDM1 &dm);

// The net in words for the slip: upper case, accents kept; "*******" for a negative net.
QString NetoEnLetras(double neto);

// Previews the two copies ("Recibos de sueldo").
void ImprimirRecibo(TDM1 &dm, QWidget *padre);
