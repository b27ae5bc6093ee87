/*
 * Lays out the caretaker list from the tables the fixture fills and reads the resulting pages
 * back. Textos flattens the pages for checks that ask just whether a text was printed, while
 * Renglones keeps the detail bands by element name for checks on a column's value and place. Both
 * walk pages, bands and items in order, so their results follow the order of the layout.
 */
#include "quor/registers/encargados/ReporteEncargados.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"
#include "tests/support/TextosEnteros.h"

namespace {

QStringList Textos(const std::vector<report::Page> &paginas)
{
    QStringList textos;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            for (const report::PlacedItem &item : banda.items)
                textos << item.element.text;
    return textos;
}

// The printed detail lines, each as its elements by name.
QList<QHash<QString, report::Element>> Renglones(const std::vector<report::Page> &paginas)
{
    QList<QHash<QString, report::Element>> renglones;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands) {
            // Bands of other kinds are left out, so an index into the result counts caretakers.
            if (banda.kind != report::BandKind::Detail)
                continue;
            QHash<QString, report::Element> renglon;
            // Names go in upper case, so lookups such as "NETO" work however the layout spells
            // them. If two elements of a band shared a name, the later one would replace the
            // earlier.
            for (const report::PlacedItem &item : banda.items)
                renglon.insert(item.element.name.toUpper(), item.element);
            renglones << renglon;
        }
    return renglones;
}

using ReporteEncargados = DatosDeSueldos;

} // namespace

TEST_F(ReporteEncargados, ElListadoLlevaElMembreteYLaTareaPorNombreOPorNumero)
{
    // Task 7 is expected as its bare number, where the other caretaker's task shows its
    // description. The count of 2 is the fixture's own caretaker plus this one.
    encargado(QStringLiteral("Pérez, Ana"), 7);
    const QStringList textos = Textos(PaginasEncargados(dm));
    EXPECT_TRUE(textos.contains(QStringLiteral("Administración Pérez")));
    EXPECT_TRUE(textos.contains(QStringLiteral("LISTADO DE ENCARGADOS")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Encargado permanente con vivienda")));
    EXPECT_TRUE(textos.contains(QStringLiteral("7")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Cantidad: 2")));
}

// Each caretaker prints under "EDIFICIO" the number of his building, and his pay, the longest
// amount a list of pay holds among them, whole and apart; no text of the list, captions included,
// is cut at its column, with the longest texts the caretakers' fields keep.
TEST_F(ReporteEncargados, CadaEncargadoImprimeSuEdificioYSuSueldoEnteros)
{
    const struct {
        double neto, bruto;
        const char *textoNeto, *textoBruto;
    } casos[] = {{1041692.00, 1187654.32, "1041692.00", "1187654.32"},
                 {999999999.99, 999999999.99, "999999999.99", "999999999.99"}};
    const QString largo = QStringLiteral("Mantenimiento integral de ascensores y calderas SA"); // 50, as the fields keep
    ASSERT_TRUE(dm.Tareas->append());
    Poner(dm.Tareas, "CODIGO", 2);
    Poner(dm.Tareas, "DESCRIPCION", largo);
    ASSERT_TRUE(dm.Tareas->post());
    for (const auto &caso : casos) {
        // The edit below relies on encargado() leaving the new row current; otherwise the pay
        // would land on another caretaker.
        encargado(QStringLiteral("Fernández Echeverría de Montenegro, María Soledad"), 2);
        ASSERT_TRUE(dm.Encargados->edit());
        Poner(dm.Encargados, "NETO", caso.neto);
        Poner(dm.Encargados, "BRUTO", caso.bruto);
        Poner(dm.Encargados, "DIRECCION", QStringLiteral("Avenida Presidente Figueroa Alcorta 12345 Piso 12"));
        Poner(dm.Encargados, "TELEFONO", QStringLiteral("011-4567-8901 / 011-4567-8902 int 1234 (portería)"));
        Poner(dm.Encargados, "CUIL", QStringLiteral("20-12345678-90"));
        Poner(dm.Encargados, "CARACTER", QStringLiteral("P"));
        ASSERT_TRUE(dm.Encargados->post());
    }
    const std::vector<report::Page> paginas = PaginasEncargados(dm);
    const QList<QHash<QString, report::Element>> renglones = Renglones(paginas);
    ASSERT_EQ(renglones.size(), 3);
    for (int i = 0; i < 2; ++i) {
        const auto &renglon = renglones[i + 1];
        EXPECT_EQ(renglon.value(QStringLiteral("EDIFICIO")).text, QStringLiteral("5"));
        const report::Element neto = renglon.value(QStringLiteral("NETO"));
        const report::Element bruto = renglon.value(QStringLiteral("BRUTO"));
        EXPECT_EQ(neto.text, QString::fromLatin1(casos[i].textoNeto));
        EXPECT_EQ(bruto.text, QString::fromLatin1(casos[i].textoBruto));
        // The right edge of NETO may touch the left edge of BRUTO but not pass it.
        EXPECT_LE(neto.left + neto.width, bruto.left) << "NETO y BRUTO se pisan";
    }
    EsperarTextosEnteros(paginas);
}
