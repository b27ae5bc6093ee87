/*
 * Checks the fixed-width tax record of a building and the file it is exported to, then how the
 * province is found. The functions work on the record the Edificios table is standing on, so each
 * test places the cursor first. AgregarTorreSur() adds a fully filled building and leaves the
 * cursor on it.
 */
#include "quor/registers/reglas/DatosFiscales.h"

#include "tests/RutasDePrueba.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A file that cannot be opened gives a text instead of nothing, so it cannot pass for the empty
// file expected of a hidden building.
QByteArray Leer(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se pudo leer)");
}

void AgregarTorreSur(CarpetaDePrueba &carpeta)
{
    carpeta.agregarEdificio(12, q("Torre Sur"), 3);
    db::Table &e = *carpeta.dm().Edificios;
    ASSERT_TRUE(e.findKey({12}));
    ASSERT_TRUE(e.edit());
    const std::pair<const char *, QVariant> campos[] = {
        {"TIPO", 7}, {"OTROS", q("Complejo mixto")}, {"CUIT", q("30-71234567-8")}, {"RAZONSOCIAL", q("Consorcio Torre Sur")},
        {"NOMBRECOMERCIAL", q("Torre Sur")}, {"CALLE", q("Av. Rivadavia")}, {"NUMERO", q("1234")}, {"TORRE", q("A")},
        {"LOCALIDAD2", q("CABA")}, {"CODPOSTAL", q("C1033AAB")}, {"CODPCIA", 0}, {"SUPERFICIE", 1250.5}};
    for (const auto &[campo, valor] : campos)
        e.fieldByName(q(campo))->setValue(valor);
    ASSERT_TRUE(e.post());
}

} // namespace

TEST(DatosFiscales, TheExportedRecordMatchesTheTaxLayout)
{
    CarpetaDePrueba carpeta;
    AgregarTorreSur(carpeta);
    const auto archivo = ExportarRegistroFiscal(*carpeta.dm().Edificios, carpeta.carpetaPrograma());
    ASSERT_TRUE(archivo);
    EXPECT_EQ(*archivo, carpeta.carpetaPrograma() + q("Export/Torre Sur.txt"));
    EXPECT_EQ(Leer(*archivo), Leer(CarpetaDeFixtures() + q("/registers/RegistroFiscal.txt")));
    EXPECT_EQ(RegistroFiscal(*carpeta.dm().Edificios, 3).size(), 314);
}

TEST(DatosFiscales, OnlyOtrosCarriesItsDescription)
{
    CarpetaDePrueba carpeta;
    AgregarTorreSur(carpeta);
    db::Table &e = *carpeta.dm().Edificios;
    ASSERT_TRUE(e.edit());
    e.fieldByName(q("TIPO"))->setValue(2);
    ASSERT_TRUE(e.post());
    const QString registro = RegistroFiscal(e, 3);
    // OTROS still holds "Complejo mixto", but with TIPO 2 the 50 characters after the first digit
    // are written as blanks.
    EXPECT_EQ(registro.left(1), q("2"));
    EXPECT_EQ(registro.mid(1, 50), QString(50, QLatin1Char(' ')));
}

TEST(DatosFiscales, HiddenBuildingsAndAnEmptyTradeNameGiveAnEmptyDotTxt)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(3, q("@Vendido"), 1);
    ASSERT_TRUE(carpeta.dm().Edificios->findKey({3}));
    const auto archivo = ExportarRegistroFiscal(*carpeta.dm().Edificios, carpeta.carpetaPrograma());
    ASSERT_TRUE(archivo);
    // The file name comes from NOMBRECOMERCIAL, which is not set here, so just ".txt" is left. The
    // @ in front of NOMBRE marks the building as hidden, and its file is written empty.
    EXPECT_EQ(*archivo, carpeta.carpetaPrograma() + q("Export/.txt"));
    EXPECT_TRUE(Leer(*archivo).isEmpty());
}

TEST(DatosFiscales, TheProvinceComesFromItsCodeOrItsName)
{
    CarpetaDePrueba carpeta;
    AgregarFila(carpeta.dm().Edificios, {{"COD", 4}, {"NOMBRE", q("Rosario")}, {"PROVINCIA", q("Santa Fe")}});
    AgregarFila(carpeta.dm().Edificios, {{"COD", 5}, {"NOMBRE", q("Resistencia")}, {"CODPCIA", 15}, {"PROVINCIA", q("Santa Fe")}});
    db::Table &e = *carpeta.dm().Edificios;
    ASSERT_TRUE(e.findKey({4}));
    EXPECT_EQ(ProvinciaDelEdificio(e), 12);
    ASSERT_TRUE(e.findKey({5}));
    // Building 5 has both, and its code 15 wins over the name, which would give 12; building 4 was
    // given no code and goes by its name.
    EXPECT_EQ(ProvinciaDelEdificio(e), 15);
    EXPECT_EQ(Provincias.at(15), q("CHACO"));
    // A name in mixed case is found although the list is in capitals, as CHACO shows; an unknown
    // name gives -1.
    EXPECT_EQ(ProvinciaPorNombre(q("Tierra del Fuego")), 23);
    EXPECT_EQ(ProvinciaPorNombre(q("Atlantida")), -1);
}
