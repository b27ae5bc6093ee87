#include "quor/registers/Impresion.h"

#include "platform/report/preview/PreviewWindow.h"

namespace {

class Recolector : public report::PageConsumer
{
public:
    void addPage(const report::Page &pagina) override { paginas.push_back(pagina); }
    std::vector<report::Page> paginas;
};

} // namespace

std::vector<report::Page> Paginar(report::Report &reporte, const report::ReportData &datos,
                                  report::ReportRunner::BandHandler alImprimirBanda)
{
    report::ReportRunner corrida(reporte, datos);
    if (alImprimirBanda)
        corrida.setBandHandler(std::move(alImprimirBanda));
    Recolector recolector;
    corrida.run(recolector);
    return std::move(recolector.paginas);
}

void VistaPrevia(std::vector<report::Page> paginas, const QString &titulo, QWidget *padre)
{
    auto *vista = new report::PreviewWindow(std::move(paginas), titulo, padre);
    vista->setAttribute(Qt::WA_DeleteOnClose);
    vista->setWindowTitle(titulo);
    vista->showMaximized();
}

report::Band Banda(report::BandKind tipo, const QString &nombre, double alto)
{
    report::Band b;
    b.kind = tipo;
    b.name = nombre;
    b.height = alto;
    return b;
}

report::Element Etiqueta(const QString &nombre, const QString &texto, double left, double top, double ancho,
                         double tamano, bool negrita)
{
    report::Element e;
    e.kind = report::ElementKind::Label;
    e.name = nombre;
    e.text = texto;
    e.left = left;
    e.top = top;
    e.width = ancho;
    e.height = tamano * 0.5;
    e.font.size = tamano;
    e.font.bold = negrita;
    return e;
}

report::Element Dato(const QString &campo, double left, double top, double ancho, const QString &mascara,
                     report::Alignment alineacion)
{
    report::Element e;
    e.kind = report::ElementKind::DataField;
    e.name = campo;
    e.dataField = campo;
    e.left = left;
    e.top = top;
    e.width = ancho;
    e.height = 4.5;
    e.font.size = 9;
    e.mask = mascara;
    e.alignment = alineacion;
    return e;
}
