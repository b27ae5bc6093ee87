#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "quor/slips/disenosredes/InstalarDisenosDeRedes.h"

#include "platform/report/model/Report.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The horizontal strokes a band draws: each line, and the top and bottom edges of each frame.
struct Trazo {
    double y, left, right;
};

QList<Trazo> Trazos(const report::Band &band)
{
    QList<Trazo> trazos;
    for (const report::Element &e : band.elements) {
        if (e.kind != report::ElementKind::Shape)
            continue;
        trazos << Trazo{e.top, e.left, e.left + e.width};
        if (e.shape == report::ShapeKind::Rectangle)
            trazos << Trazo{e.top + e.height, e.left, e.left + e.width};
    }
    return trazos;
}

bool EsTexto(const report::Element &e)
{
    return e.kind == report::ElementKind::Label || e.kind == report::ElementKind::DataField
           || e.kind == report::ElementKind::Memo || e.kind == report::ElementKind::Expression;
}

// Every network layout: no line or frame edge runs through a text of its band (a caption or a
// field), which would strike it through on every page.
class LineasQueNoTachan : public testing::TestWithParam<const char *>
{
protected:
    static void SetUpTestSuite() { InstalarDisenosDeRedes(); }
};

TEST_P(LineasQueNoTachan, NingunaLineaCruzaUnTexto)
{
    const DisenoDeBoletas *diseno = RegistroDeDisenos::instancia().buscar(QString::fromLatin1(GetParam()));
    ASSERT_NE(diseno, nullptr);
    const report::Report reporte = diseno->reporte(ContextoDeBoletas{});
    QStringList tachados;
    for (const report::Band &band : reporte.bands)
        for (const Trazo &t : Trazos(band))
            for (const report::Element &e : band.elements) {
                const bool cruza = EsTexto(e) && t.y > e.top + 0.05 && t.y < e.top + e.height - 0.05
                                   && t.left < e.left + e.width && t.right > e.left;
                if (cruza)
                    tachados << QStringLiteral("%1 %2 \"%3\" a %4 mm").arg(band.name, e.name, e.text).arg(t.y);
            }
    EXPECT_TRUE(tachados.isEmpty()) << tachados.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Disenos, LineasQueNoTachan,
                         testing::Values("TFormBoletasPagoFacil", "TFormBoletasPagoFacil2", "TFormBoletasPF2",
                                         "TFormBoletasPF2_Dravo", "TFormBoletasPF3", "TFormBoletasPF5",
                                         "TFormBoletasPF4", "TFormBoletasRP2", "TFormBoletasRipsa2",
                                         "TFormBoletasBapro", "TFormBoletasBapro2", "TFormBoletasBapro3",
                                         "TFormBoletasBapro4", "TFormBoletasRPBanelco", "TFormBoletasRPBanelco2",
                                         "TFormBoletasVence2Barrio", "TFormBoletasDetalladas"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
