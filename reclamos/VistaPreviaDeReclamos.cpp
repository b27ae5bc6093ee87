#include "reclamos/VistaPreviaDeReclamos.h"

#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "platform/db/Table.h"

#include "platform/report/TemplateFile.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/report/render/PageCollector.h"

report::Report DisenoIncorporado(const char *texto)
{
    report::TemplateError falla;
    std::optional<report::Report> diseno = report::readTemplate(QString::fromUtf8(texto), &falla);
    // A built-in layout is read when the program starts: one that does not read is a fault of
    // the program, never of the office's data.
    if (!diseno)
        qFatal("Diseño incorporado ilegible: %s", qPrintable(falla.text()));
    return std::move(*diseno);
}

void VistaPreviaModal(report::TemplateLoader &reporte, const QString &titulo, QWidget *padre)
{
    report::PageCollector paginas;
    // A run that had to stop (rows that could not be read) shows no page of it.
    QString parada;
    if (reporte.run(paginas, &parada) < 0) {
        MensajeErr(parada);
        return;
    }
    report::PreviewWindow vista(std::move(paginas.pages), titulo, padre);
    vista.setExportSettings({u'\t', QStringLiteral("Quor Vendrilo")});
    vista.showModal();
}

bool GuardarReclamoEditado()
{
    db::Table &reclamos = *DM2->Reclamos;
    const db::Table::State estado = reclamos.state();
    if ((estado == db::Table::State::Edit || estado == db::Table::State::Insert) && !reclamos.post()) {
        MensajeErr(reclamos.lastError().message);
        return false;
    }
    return true;
}
