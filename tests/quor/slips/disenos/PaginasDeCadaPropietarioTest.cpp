#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "quor/slips/disenos/InstalarDisenosDeBoletas.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/disenos/PdfDeBoletas.h"

#include <QRegularExpression>

#include <set>

namespace {

// Three owners whose name, unit and code appear nowhere else on a slip.
struct Propietario {
    int unidad;
    const char *nombre;
    const char *unidadTexto;
    const char *codigo;
};
const Propietario kPropietarios[] = {{1, "Ana Paz", "UA1", "7001"}, {2, "Luis Rey", "UB2", "7002"}, {3, "Eva Sol", "UC3", "7003"}};

class PaginasDeCadaPropietario : public BoletasDePrueba, public testing::WithParamInterface<const char *>
{
protected:
    static void SetUpTestSuite() { InstalarDisenosDeBoletas(); }

    PaginasDeCadaPropietario()
    {
        for (const Propietario &p : kPropietarios) {
            Cambiar(dm.Propietarios, {7000 + p.unidad}, {{q("NOMBRE"), q(p.nombre)}, {q("UNIDAD"), q(p.unidadTexto)}});
            fila(p.unidad, 1000 * p.unidad, 0, 0, 0, {{q("NOMBREPRO"), q(p.nombre)}, {q("UNIDAD"), q(p.unidadTexto)}});
        }
        filtrar();
    }

    // The owners (by their place in kPropietarios) whose name, unit or code the text shows.
    static std::set<int> Vistos(const QString &texto)
    {
        std::set<int> vistos;
        for (int i = 0; i < 3; ++i) {
            const Propietario &p = kPropietarios[i];
            for (const char *marca : {p.nombre, p.unidadTexto, p.codigo})
                if (texto.contains(QRegularExpression(q("\\b%1\\b").arg(QRegularExpression::escape(q(marca))))))
                    vistos.insert(i);
        }
        return vistos;
    }
};

// Every owner's name, unit and code shows on the pages of that owner's slip only: no stub, footer
// or copy of a page carries the next owner (or, on the last page, the first).
TEST_P(PaginasDeCadaPropietario, CadaPaginaMuestraSoloASusPropietarios)
{
    DisenoDeBoletas *diseno = RegistroDeDisenos::instancia().buscar(q(GetParam()));
    ASSERT_NE(diseno, nullptr);
    CorridaDeBoletas corrida(dm, *diseno);
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(q("boletas.pdf"));
    QString error;
    ASSERT_TRUE(corrida.exportarPdf(pdf, {}, &error)) << error.toStdString();
    QStringList paginas = TextoDelPdf(pdf).split(QLatin1Char('\f'));
    while (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();

    std::map<int, std::set<int>> paginasDe; // owner -> the pages that show any of his marks
    int anterior = -1;
    for (int n = 0; n < paginas.size(); ++n) {
        const std::set<int> vistos = Vistos(paginas[n]);
        for (int i : vistos)
            paginasDe[i].insert(n);
        if (!vistos.empty()) {
            EXPECT_GT(*vistos.begin(), anterior) << "página " << n + 1 << ":\n" << paginas[n].toStdString();
            anterior = *vistos.rbegin();
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(paginasDe[i].size(), 1u) << kPropietarios[i].nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Disenos, PaginasDeCadaPropietario,
    testing::Values("TFormBoletas", "TFormBoletasA4", "TFormBoletasOperadores", "TFormBoletasVence2", "TFormBoletasVentana",
                    "TFormBoletasVentana2", "TFormBoletasRP", "TFormBoletasPagoFacil", "TFormBoletasPagoFacil2",
                    "TFormBoletasPF2", "TFormBoletasPF2_Dravo", "TFormBoletasPF3", "TFormBoletasPF5", "TFormBoletasPF4",
                    "TFormBoletasRP2", "TFormBoletasRipsa2", "TFormBoletasBapro", "TFormBoletasBapro2",
                    "TFormBoletasBapro3", "TFormBoletasBapro4", "TFormBoletasRPBanelco", "TFormBoletasRPBanelco2",
                    "TFormBoletasVence2Barrio", "TFormBoletasDetalladas"),
    [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
