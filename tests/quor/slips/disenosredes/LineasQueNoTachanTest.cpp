#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "quor/slips/disenosredes/InstalarDisenosDeRedes.h"

#include "platform/report/model/Report.h"
#include "platform/report/render/FontConversion.h"
#include "tests/support/TextosEnteros.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A stroke a band draws, as the segment it covers: a line, an edge of a frame, or an edge of the
// band's own frame.
struct Trazo {
    QLineF linea;
    QString nombre;
};

// The strokes of `band` as it prints `ancho` millimetres wide: its shapes' lines and frame edges
// and its own frame's edges, where the painter draws them.
QList<Trazo> Trazos(const report::Band &band, double ancho)
{
    QList<Trazo> trazos;
    for (const report::Element &e : band.elements) {
        if (e.kind != report::ElementKind::Shape)
            continue;
        const QRectF r(e.left, e.top, e.width, e.height);
        switch (e.shape) {
        case report::ShapeKind::HorizontalLine:
            trazos << Trazo{{r.left(), r.center().y(), r.right(), r.center().y()}, e.name};
            break;
        case report::ShapeKind::VerticalLine:
            trazos << Trazo{{r.center().x(), r.top(), r.center().x(), r.bottom()}, e.name};
            break;
        default:
            trazos << Trazo{{r.topLeft(), r.topRight()}, e.name} << Trazo{{r.bottomLeft(), r.bottomRight()}, e.name}
                   << Trazo{{r.topLeft(), r.bottomLeft()}, e.name} << Trazo{{r.topRight(), r.bottomRight()}, e.name};
        }
    }
    const QRectF marco(0, 0, ancho, band.height);
    const std::pair<bool, QLineF> bordes[] = {{band.frame.left, {marco.topLeft(), marco.bottomLeft()}},
                                              {band.frame.top, {marco.topLeft(), marco.topRight()}},
                                              {band.frame.right, {marco.topRight(), marco.bottomRight()}},
                                              {band.frame.bottom, {marco.bottomLeft(), marco.bottomRight()}}};
    for (const auto &[dibujado, linea] : bordes)
        if (dibujado)
            trazos << Trazo{linea, QStringLiteral("marco de la banda")};
    return trazos;
}

bool EsTexto(const report::Element &e)
{
    return e.kind == report::ElementKind::Label || e.kind == report::ElementKind::DataField
           || e.kind == report::ElementKind::Memo || e.kind == report::ElementKind::Expression;
}

// Where a text prints: a caption's own letters, as wide as they are and placed as the element
// aligns them; a text filled per slip may take its whole box.
QRectF Tinta(const report::Element &e)
{
    const QRectF caja(e.left, e.top, e.width, e.height);
    if (e.text.isEmpty() || e.wordWrap)
        return caja;
    const QFontMetricsF medidas(report::layoutFont(e.font));
    double ancho = 0;
    for (const QString &linea : e.text.split(u'\n'))
        ancho = std::max(ancho, medidas.horizontalAdvance(linea) / report::kUnitsPerMm);
    ancho = std::min(ancho, e.width);
    switch (e.alignment) {
    case report::Alignment::Left: return {e.left, e.top, ancho, e.height};
    case report::Alignment::Right: return {e.left + e.width - ancho, e.top, ancho, e.height};
    case report::Alignment::Center: return {e.left + (e.width - ancho) / 2, e.top, ancho, e.height};
    }
    return caja;
}

// A stroke strikes a text when it runs through the inside of its letters (a line that only
// touches their edge, as a frame around them does, does not).
bool Tacha(const QLineF &linea, const QRectF &tinta)
{
    constexpr double kHolgura = 0.05;
    const QRectF dentro = tinta.adjusted(kHolgura, kHolgura, -kHolgura, -kHolgura);
    if (dentro.isEmpty())
        return false;
    if (linea.y1() == linea.y2())
        return linea.y1() > dentro.top() && linea.y1() < dentro.bottom()
               && std::min(linea.x1(), linea.x2()) < dentro.right() && std::max(linea.x1(), linea.x2()) > dentro.left();
    return linea.x1() > dentro.left() && linea.x1() < dentro.right()
           && std::min(linea.y1(), linea.y2()) < dentro.bottom() && std::max(linea.y1(), linea.y2()) > dentro.top();
}

std::vector<std::string> DisenosDeRedes()
{
    InstalarDisenosDeRedes();
    std::vector<std::string> nombres;
    for (const QString &nombre : RegistroDeDisenos::instancia().nombres())
        nombres.push_back(nombre.toStdString());
    return nombres;
}

// Every network layout as it prints on its paper with the office's default margins: no line,
// frame edge or edge of the band's frame runs through a text of its band (a caption or a field),
// which would strike it through on every page, and every caption shows whole in its box.
class LineasQueNoTachan : public testing::TestWithParam<std::string>
{
protected:
    report::Report reporte() const
    {
        const DisenoDeBoletas *diseno = RegistroDeDisenos::instancia().buscar(QString::fromStdString(GetParam()));
        EXPECT_NE(diseno, nullptr);
        return diseno ? diseno->reporte(ContextoDeBoletas{}) : report::Report{};
    }
};

TEST_P(LineasQueNoTachan, NingunaLineaCruzaUnTexto)
{
    const report::Report r = reporte();
    const double ancho = r.page.pageSize().width() - r.page.marginLeft - r.page.marginRight;
    QStringList tachados;
    for (const report::Band &band : r.bands)
        for (const Trazo &t : Trazos(band, ancho))
            for (const report::Element &e : band.elements)
                if (EsTexto(e) && Tacha(t.linea, Tinta(e)))
                    tachados << QStringLiteral("%1: %2 cruza %3 \"%4\"").arg(band.name, t.nombre, e.name, e.text);
    EXPECT_TRUE(tachados.isEmpty()) << tachados.join(u'\n').toStdString();
}

TEST_P(LineasQueNoTachan, CadaRotuloSeLeeEntero)
{
    // The layout's captions as a page shows them before any slip fills its fields.
    report::Page pagina;
    for (const report::Band &band : reporte().bands) {
        report::PlacedBand puesta{band.kind, band.name, {}, band.color, band.frame, {}};
        for (const report::Element &e : band.elements)
            puesta.items.push_back({e, {}, {}});
        pagina.bands.push_back(std::move(puesta));
    }
    EsperarTextosEnteros({pagina});
}

INSTANTIATE_TEST_SUITE_P(Disenos, LineasQueNoTachan, testing::ValuesIn(DisenosDeRedes()),
                         [](const testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
