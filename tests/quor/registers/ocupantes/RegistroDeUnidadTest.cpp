/*
 * Checks how the occupant's record of a unit is created, turned into a fixed-width line of 615
 * characters and exported. The fixture prepares building 5 and owner 5001; AbrirFichaDeOcupante
 * then opens or creates the record of the owner the table is standing on, and locatario() turns it
 * into a tenant's. Expected lines are put together from padded pieces: Inicio() for the start,
 * Local() for the end, and the middle in the test itself. ReparoDeExportacion gives the objection
 * to an export, or nothing when there is none, and ExportarUnidad writes the file.
 */
#include "quor/registers/ocupantes/FichaDeOcupante.h"
#include "quor/registers/ocupantes/RegistroDeUnidad.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Pads with blanks on the right up to ancho characters, counted after decoding, so an accented
// letter counts as one. Longer text is not cut and would shift the cells after it.
QString T(const char *texto, int ancho)
{
    return QString::fromUtf8(texto).leftJustified(ancho, QLatin1Char(' '));
}

// Sets fields on the current record; the caller calls edit() before and post() after. On a failure
// ASSERT_TRUE leaves only this function, so the calling test carries on.
void Poner(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valores)
{
    for (const auto &[campo, valor] : valores)
        ASSERT_TRUE(t.fieldByName(QString::fromLatin1(campo))->setValue(valor)) << campo;
}

class Ocupantes : public ::testing::Test
{
protected:
    // Leaves the owners' cursor on 5001 for AbrirFichaDeOcupante. With TIPO 2 the surface limit is
    // 100, which 160.5 passes.
    Ocupantes()
    {
        dm.Edificios->findKey({5});
        dm.Edificios->edit();
        Poner(*dm.Edificios, {{"TIPO", 2}});
        dm.Edificios->post();
        dm.Propietarios->findKey({5001});
        dm.Propietarios->edit();
        Poner(*dm.Propietarios, {{"NOMBRE", QStringLiteral("PEREZ ANA")}, {"DIRECCION", QStringLiteral("AV. CORRIENTES")},
                                 {"LOCALIDAD", QStringLiteral("Rosario")}, {"PROVINCIA", QStringLiteral("Santa Fe")},
                                 {"CPOSTAL", QStringLiteral("2000")}, {"SUPERFICIE", 160.5}, {"SUPERFICIE_CUBIERTA", 150.0}});
        dm.Propietarios->post();
    }

    // A tenant whose record differs from the owner's, for the golden lines.
    void locatario()
    {
        // The record must exist before it can be edited. Fields not set below keep the values
        // given on creation, such as TIPODOC 96 and the owner's name.
        AbrirFichaDeOcupante(dm);
        dm.Ocupantes->edit();
        Poner(*dm.Ocupantes, {{"OCUPANTE", 5}, {"NRODOC", QStringLiteral("30111222")}, {"APEYNOMBRE", QStringLiteral("GARCIA JUAN")},
                              {"TIPODOC_PROP", 80}, {"NRODOC_PROP", QStringLiteral("20123456789")},
                              {"CALLE_OCUPA", QStringLiteral("AV. CORRIENTES")}, {"NUMERO_OCUPA", QStringLiteral("1234")},
                              {"PISO_OCUPA", QStringLiteral("5")}, {"DEPTO_OCUPA", QStringLiteral("B")},
                              {"LOCALIDAD_OCUPA", QStringLiteral("CABA")}, {"PCIA_OCUPA", 0},
                              {"CODPOSTAL_OCUPA", QStringLiteral("C1043")}, {"MODO_PAGO", 7}});
        ASSERT_TRUE(dm.Ocupantes->post());
    }

    // The first 247 characters of the line for locatario(), up to the payment mode: PCIA_OCUPA 0
    // becomes "00" and MODO_PAGO 7 becomes "07".
    static QString Inicio()
    {
        return QStringLiteral("5") + QStringLiteral("96") + T("30111222", 20) + T("GARCIA JUAN", 30) + QStringLiteral("80")
               + T("20123456789", 20) + T("PEREZ ANA", 30) + QStringLiteral("0") + T("AV. CORRIENTES", 30) + T("1234", 6)
               + T("5", 5) + T("B", 5) + T("", 15) + T("CABA", 60) + QStringLiteral("00") + T("C1043", 10) + T("1", 6)
               + QStringLiteral("07");
    }

    // The last 192 characters for an occupant who is not foreign: numeric cells hold zeros and
    // text cells hold blanks.
    static QString Local()
    {
        return QStringLiteral("00") + T("", 70) + QStringLiteral("00000") + T("", 30) + QStringLiteral("00000000000000")
               + T("", 60) + QStringLiteral("00000000000");
    }

    // carpeta has to stay above dm, which refers to it: members are initialised in the order they
    // are declared, before the constructor's body uses them.
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
    const QStringList paises{QStringLiteral("200 ARGENTINA"), QStringLiteral("410 ESPAÑA")};
};

} // namespace

TEST_F(Ocupantes, ANewRecordTakesTheOwnersData)
{
    // Opening 5003 and then 5001 shows that the record follows the owners' cursor, and leaves two
    // records.
    dm.Propietarios->findKey({5003});
    AbrirFichaDeOcupante(dm);
    dm.Propietarios->findKey({5001});
    AbrirFichaDeOcupante(dm);
    db::Table &o = *dm.Ocupantes;
    EXPECT_EQ(o.fieldByName(QStringLiteral("ID"))->asInteger(), 5001);
    EXPECT_EQ(o.fieldByName(QStringLiteral("OCUPANTE"))->asInteger(), 1);
    EXPECT_EQ(o.fieldByName(QStringLiteral("TIPODOC"))->asInteger(), 96);
    EXPECT_EQ(o.fieldByName(QStringLiteral("TIPODOC_PROP"))->asInteger(), 96);
    EXPECT_EQ(o.fieldByName(QStringLiteral("APEYNOMBRE"))->asString(), QStringLiteral("PEREZ ANA"));
    EXPECT_EQ(o.fieldByName(QStringLiteral("APEYNOMBRE_PROP"))->asString(), QStringLiteral("PEREZ ANA"));
    EXPECT_EQ(o.fieldByName(QStringLiteral("PCIA_OCUPA"))->asInteger(), 12) << "Santa Fe as SANTA FE";
    EXPECT_EQ(o.fieldByName(QStringLiteral("UF_OCUPA"))->asString(), QStringLiteral("1"));
    EXPECT_EQ(o.fieldByName(QStringLiteral("PCIA_ALTERN"))->asInteger(), -1);
    EXPECT_EQ(o.fieldByName(QStringLiteral("FECHA"))->asDate(), QDate(1980, 1, 1));
    EXPECT_EQ(o.recordCount(), 2);
    AbrirFichaDeOcupante(dm);
    EXPECT_EQ(o.recordCount(), 2) << "opened again, not created again";
}

TEST_F(Ocupantes, TheUnitRecordMatchesItsGoldenLine)
{
    locatario();
    const CifrasDeUnidad cifras{QStringLiteral("160.5"), QStringLiteral("150"), CentavosDeImporte(1500.256),
                                CentavosDeImporte(2345.678)};
    // The 139 characters after Inicio() are the other address, blank here but for the province -1.
    // Then come surfaces and amounts in hundredths: "160.5" gives 00016050, and 1500.256 rounds to
    // 150026 cents. In all, 247 + 139 + 37 + 192 = 615.
    const QString esperado = Inicio() + T("", 30 + 6 + 5 + 5 + 5 + 5 + 5 + 60) + QStringLiteral("-1") + T("", 16)
                             + QStringLiteral("00016050") + QStringLiteral("00015000") + QStringLiteral("0000150026")
                             + QStringLiteral("0000234568") + QStringLiteral("0") + Local();
    const QString registro = RegistroDeUnidad(*dm.Ocupantes, cifras, paises, VarianteRegistro::Unidad);
    EXPECT_EQ(registro.size(), 615);
    EXPECT_EQ(registro, esperado);

    const QString exportado = RegistroDeUnidad(*dm.Ocupantes, cifras, paises, VarianteRegistro::Exportacion);
    // The export variant fills those same 139 characters with the unit's own address instead of
    // blanks.
    const QString alternativo = T("AV. CORRIENTES", 30) + T("1234", 6) + T("5", 5) + T("B", 5) + T("", 15) + T("CABA", 60)
                                + QStringLiteral("00") + T("C1043", 10) + T("1", 6);
    EXPECT_EQ(exportado.mid(Inicio().size(), alternativo.size()), alternativo);
}

TEST_F(Ocupantes, AForeignLegalPersonFillsTheLastCells)
{
    locatario();
    dm.Ocupantes->edit();
    Poner(*dm.Ocupantes, {{"EXTRANJERO", true}, {"TIPO_PERSONA", 2}, {"RESIDENTE", true}, {"ENTIDAD", 6},
                          {"DETALLE_OTROS", QStringLiteral("FIDEICOMISO X")}, {"NIF", QStringLiteral("NIF123")},
                          {"DOMICILIO_EXTERIOR", QStringLiteral("CALLE 1, MADRID")}, {"PAIS_TRIBUTO", 1},
                          {"NACIONALIDAD", 0}, {"PAIS_NACIMIENTO", -1}, {"FECHA", QDate(2001, 2, 3)},
                          {"REPRESENTANTE", QStringLiteral("LOPEZ")}, {"CUIT_REPRESENTANTE", QStringLiteral("20333444559")}});
    ASSERT_TRUE(dm.Ocupantes->post());
    const QString registro = RegistroDeUnidad(*dm.Ocupantes, {}, paises, VarianteRegistro::Unidad);
    EXPECT_EQ(registro.size(), 615);
    // These are the 192 characters of Local() plus the one before them, the foreign mark.
    // PAIS_TRIBUTO 1 picks the second country, hence 410, followed by ENTIDAD as 06; after the
    // date come 200 for NACIONALIDAD 0 and 000 for PAIS_NACIMIENTO -1. The third digit stays 0
    // although RESIDENTE is true.
    EXPECT_EQ(registro.right(193), QStringLiteral("120") + T("NIF123", 20) + T("CALLE 1, MADRID", 50) + QStringLiteral("41006")
                                       + T("FIDEICOMISO X", 30) + QStringLiteral("20010203200000") + T("LOPEZ", 60)
                                       + QStringLiteral("20333444559"));
}

TEST_F(Ocupantes, ATenantWithTheOwnersDocumentIsRefused)
{
    locatario();
    dm.Ocupantes->edit();
    // The document types still differ, 96 against 80, so the equal number alone is enough for the
    // refusal.
    Poner(*dm.Ocupantes, {{"NRODOC", QStringLiteral("20123456789")}});
    dm.Ocupantes->post();
    EXPECT_THROW(RegistroDeUnidad(*dm.Ocupantes, {}, paises, VarianteRegistro::Unidad), ErrorRegistros);
    const auto reparo = ReparoDeExportacion(dm, PagosDeLiquidacion{0, 5000});
    ASSERT_TRUE(reparo);
    EXPECT_TRUE(reparo->esError);
    EXPECT_EQ(reparo->mensaje, QStringLiteral("Si el propietario y el ocupante son la misma persona\rla identificación no puede ser LOCATARIO u OTROS."));
}

TEST_F(Ocupantes, SurfaceAndExpenseChecksOfTheOneUnitExport)
{
    AbrirFichaDeOcupante(dm);
    struct Caso {
        int tipo;
        QVariant superficie;
        double expensas;
        const char *advertencia;
    };
    // The limits themselves pass: 100 for TIPO 2, 400 for TIPO 1 and 2000 for the expenses. A
    // nullptr turns into a null QString, equal to the one used when there is no objection.
    const Caso casos[] = {
        {2, 100.0, 2000, nullptr},
        {2, 99.99, 5000, "La unidad actual no tiene una superficie mayor a 100 m2."},
        {1, 399.0, 5000, "La unidad actual no tiene una superficie mayor a 400 m2."},
        {1, 400.0, 5000, nullptr},
        {2, QVariant(), 5000, "No existe información cargada en el campo \"Superficie total\" de la unidad"},
        {2, 150.0, 1999.99, "Las expensas determinadas en el último período no supera los $2000."},
    };
    for (const Caso &c : casos) {
        dm.Edificios->edit();
        Poner(*dm.Edificios, {{"TIPO", c.tipo}});
        dm.Edificios->post();
        // Refreshed after the post so that the lookup table also holds this case's TIPO.
        dm.EdificiosLookup->refresh();
        dm.Propietarios->edit();
        if (c.superficie.isNull())
            dm.Propietarios->fieldByName(QStringLiteral("SUPERFICIE"))->clear();
        else
            Poner(*dm.Propietarios, {{"SUPERFICIE", c.superficie}});
        dm.Propietarios->post();
        const auto reparo = ReparoDeExportacion(dm, PagosDeLiquidacion{0, c.expensas});
        EXPECT_EQ(reparo ? reparo->mensaje : QString(), QString::fromUtf8(c.advertencia)) << c.superficie.toString().toStdString();
    }
}

TEST_F(Ocupantes, TheOneUnitExportWritesItsFileAndNeedsTheCountries)
{
    locatario();
    EXPECT_THROW(ExportarUnidad(dm, {100, 2500}), ErrorRegistros);
    QFile paisesDat(DirDatos + QStringLiteral("/Paises.dat"));
    ASSERT_TRUE(paisesDat.open(QIODevice::WriteOnly));
    paisesDat.write("200 ARGENTINA\r\n");
    paisesDat.close();
    const QString archivo = ExportarUnidad(dm, {100, 2500});
    EXPECT_EQ(archivo, DirAplicacion + QStringLiteral("Export/PEREZ ANA.txt"));
    QFile escrito(archivo);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    // The 615 characters of the record take one byte each here, and two more bytes follow them.
    EXPECT_EQ(escrito.readAll().size(), 617);
}
