/*
 * Tests the search for owners by free text and the sentence that reports how many were found. The
 * fixture fills two buildings with thirteen owners, most with the searched letters in a different
 * column, and the tests compare the names returned, order included. The search runs against the
 * database, while the sentence depends only on its two arguments and needs no fixture.
 */
#include "quor/registers/busqueda/BusquedaDePropietarios.h"

#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

namespace {

class Busqueda : public ::testing::Test
{
protected:
    Busqueda()
    {
        // The buildings are created with no owners of their own, so the ones added below are the
        // only possible matches.
        carpeta.agregarEdificio(5, QStringLiteral("Torre"), 0);
        carpeta.agregarEdificio(7, QStringLiteral("Plaza"), 0);
        // One owner for each searched column holding "per" in some case, and some that do not.
        propietario(5, {{"NOMBRE", "Juan PEREZ"}});
        propietario(5, {{"NOMBRE", "Ana"}, {"DIRECCION", "Av. Superi 12"}});
        propietario(5, {{"NOMBRE", "Luis"}, {"CPOSTAL", "PER1"}});
        propietario(5, {{"NOMBRE", "Sol"}, {"LOCALIDAD", "Pergamino"}});
        propietario(7, {{"NOMBRE", "Eva"}, {"PROVINCIA", "Perú"}});
        propietario(7, {{"NOMBRE", "Rita"}, {"TELEFONO", "per 1"}});
        propietario(7, {{"NOMBRE", "Tito"}, {"TELEFONO2", "xper"}});
        propietario(7, {{"NOMBRE", "Noe"}, {"MAIL", "noe.per@mail.com"}});
        propietario(7, {{"NOMBRE", "Ugo"}, {"LLAVES", "Portero"}}); // "Por", not "per"
        propietario(7, {{"NOMBRE", "Ivo"}, {"LLAVES", "Super"}});
        propietario(7, {{"NOMBRE", "O'Brien"}});
        propietario(7, {{"NOMBRE", "50% Gomez"}});
        propietario(7, {{"NOMBRE", "Ocampo_Lara"}});
    }

    void propietario(int edificio, std::initializer_list<std::pair<const char *, const char *>> valores)
    {
        // The values passed never name the building, so the new owner relies on Edificios standing
        // on the right row before append.
        dm.Edificios->findKey({edificio});
        dm.Propietarios->append();
        for (const auto &[campo, valor] : valores)
            dm.Propietarios->fieldByName(QString::fromLatin1(campo))->setValue(QString::fromUtf8(valor));
        // A failed ASSERT returns from this helper only. The failure is recorded, but the
        // constructor goes on to the next owner.
        ASSERT_TRUE(dm.Propietarios->post());
    }

    QStringList nombres(const QString &texto)
    {
        QList<QVariantList> filas;
        EXPECT_TRUE(BuscarPropietarios(dm.Database1, texto, filas));
        QStringList encontrados;
        // Position 2 of each result row holds the owner's name.
        for (const QVariantList &fila : filas)
            encontrados << fila.at(2).toString();
        return encontrados;
    }

    CarpetaDePrueba carpeta;
    // Initialised from carpeta, which must therefore stay declared above it.
    TDM1 &dm = carpeta.dm();
};

} // namespace

TEST_F(Busqueda, PerFindsOwnersByAnyListedColumnInAnyBuilding)
{
    // The spaces around "per" are dropped before searching; kept, they would miss "Juan PEREZ".
    // Nine of the thirteen owners match, whatever the case, and come in the order they were added,
    // with building 5 before building 7.
    EXPECT_EQ(nombres(QStringLiteral(" per ")),
              (QStringList{QStringLiteral("Juan PEREZ"), QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Sol"),
                           QStringLiteral("Eva"), QStringLiteral("Rita"), QStringLiteral("Tito"), QStringLiteral("Noe"),
                           QStringLiteral("Ivo")}));
}

TEST_F(Busqueda, WildcardsAndApostrophesAreTakenLiterally)
{
    EXPECT_EQ(nombres(QStringLiteral("O'B")), QStringList{QStringLiteral("O'Brien")});
    // Taken as LIKE wildcards, "%" and "_" would match every owner here instead of the one that
    // contains the character.
    EXPECT_EQ(nombres(QStringLiteral("%")), QStringList{QStringLiteral("50% Gomez")});
    EXPECT_EQ(nombres(QStringLiteral("_")), QStringList{QStringLiteral("Ocampo_Lara")});
    EXPECT_TRUE(nombres(QStringLiteral("' OR 1=1 --")).isEmpty());
    // Blank text finds nobody; it does not list everyone.
    EXPECT_TRUE(nombres(QStringLiteral("   ")).isEmpty());
}

// The searched text appears only in the sentence for no results. One result has its own singular
// wording, and larger counts show the number.
TEST(TextoDeResultado, NoneOneAndMany)
{
    EXPECT_EQ(TextoDeResultado(QStringLiteral("zz"), 0), QStringLiteral("La búsqueda de zz no obtuvo ningún resultado."));
    EXPECT_EQ(TextoDeResultado(QStringLiteral("zz"), 1), QStringLiteral("Se encontró un registro."));
    EXPECT_EQ(TextoDeResultado(QStringLiteral("zz"), 4), QStringLiteral("Se encontraron 4 registros."));
}
