#pragma once

#include "quor/slips/disenosredes/PiezasDeRed.h"

#include "platform/report/model/Report.h"

// The reports of the network layouts, by family; each layout class names its own sizes, paper
// and wording.

// A report over the slips whose first part prints in `cabecera` (one per slip), then one
// `altoLinea` band per balance of another account, then `pie`.
report::Report ReporteConSaldos(const QString &nombre, const QString &titulo, report::PaperSize papel,
                                report::Band cabecera, double altoLinea, report::Band pie);
// A report over the slips, the whole slip in one band.
report::Report ReporteDeUnaBanda(const QString &nombre, const QString &titulo, report::PaperSize papel,
                                 report::Band slip);

// The statement part of a slip with a balance sub-detail: letterhead (unless `membrete` is
// false: pre-printed stationery), part "1", heading and detail lines, `alto` high.
report::Band CabeceraDeResumen(const Palabras &palabras, double alto, bool membrete = true);

// The network slips with a balance sub-detail: the total, part "2" (the stub headed
// `encabezado`), the receipt "3" (with the caretakers' union code when `suteryh`) and, with
// `recibos`, the receipts "4" and "5"; `alto` high.
report::Band PieDeRed(const Palabras &palabras, const QString &encabezado, double alto, bool recibos, bool suteryh);
// The receipts "4" and "5" as a page footer `alto` high.
report::Band RecibosAlPie(const Palabras &palabras, double alto);
// The BAPRO slips: the total, the BAPRO stub (with the month's expense block when
// `soloExpensa`) and the receipts, `alto` high.
report::Band PieBapro(const Palabras &palabras, bool soloExpensa, double alto);
