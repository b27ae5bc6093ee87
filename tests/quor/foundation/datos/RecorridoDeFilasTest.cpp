/*
 * Checks the walk that hands each row of a table to a callback, over a cursor of its own and over
 * the data module's shared table. A normal walk must visit the rows once and in order; a failed
 * read must end it with an error, never as if the rows had run out. One form throws
 * `FallaDePlanilla` for the caller to handle, the other tells the user and returns false.
 */
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/LecturaQueFalla.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// The walk puts this text into its error message, so `kComienzo` has to repeat it word for word.
const QString kQue = QStringLiteral("la lista de propietarios del edificio 5");
const QString kComienzo = QStringLiteral("No se pudo leer la lista de propietarios del edificio 5: ");

// Building 5 with its owners 5001 to 5003.
class RecorridoDeFilas : public ::testing::Test
{
protected:
    CursorPropio propietarios()
    {
        return CursorPropio(carpeta.dm().Database1, QStringLiteral("Propieta.DB"), QStringLiteral("Edificio = 5"));
    }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
};

TEST_F(RecorridoDeFilas, CadaFilaPasaUnaVezEnSuOrden)
{
    CursorPropio cursor = propietarios();
    QList<int> vistos;
    RecorrerFilas(cursor, kQue, [&vistos](db::Table &t) { vistos << t.fieldByName(QStringLiteral("COD"))->asInteger(); });
    EXPECT_EQ(vistos, (QList<int>{5001, 5002, 5003}));
}

// A read that fails when the rows are opened, or at a step between two rows, is told as such,
// and the walk neither stops as if the rows had ended nor stands on one row for ever.
TEST_F(RecorridoDeFilas, UnaLecturaQueFallaSeDiceYNoEsElFinDeLasFilas)
{
    // `pasadas` is how many rows the callback must have seen before the failure: none when opening
    // fails, one when the step to the second row does.
    const struct {
        const char *cuando;
        bool alAbrir;
        qsizetype pasadas;
    } casos[] = {{"al abrirse", true, 0}, {"al pasar a la segunda fila", false, 1}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.cuando);
        // Optional so that the failure can begin either before the cursor exists or from inside
        // the callback. It ends with each pass of the loop, leaving the table readable for the
        // next case.
        std::optional<TablaQueNoSeLee> fuera;
        if (caso.alAbrir)
            fuera.emplace(carpeta.dm().Edificios, QStringLiteral("Propieta"));
        // Built outside the try: a table that cannot be read must be reported by the walk, not by
        // this constructor.
        CursorPropio cursor = propietarios();
        QList<int> vistos;
        QString mensaje;
        try {
            RecorrerFilas(cursor, kQue, [&](db::Table &t) {
                vistos << t.fieldByName(QStringLiteral("COD"))->asInteger();
                // The building has three owners, so a fourth visit means that the walk is not
                // advancing. This exception is not the type caught below, so it fails the test
                // instead of letting it loop for ever.
                if (vistos.size() > 3)
                    throw std::runtime_error("the walk stands on one row");
                // The first row has been read by now; taking the table away here makes the next
                // step fail.
                if (!fuera)
                    fuera.emplace(carpeta.dm().Edificios, QStringLiteral("Propieta"));
            });
        } catch (const FallaDePlanilla &falla) {
            mensaje = falla.mensaje;
        }
        EXPECT_TRUE(DiceQueNoSePudoLeer(mensaje, kComienzo));
        EXPECT_EQ(vistos.size(), caso.pasadas);
    }
}

// The data module's own object is walked from its first row, and a read of it that fails is told.
TEST_F(RecorridoDeFilas, LaTablaDelModuloSeRecorreDesdeSuPrimeraFila)
{
    db::Table &propietarios = *carpeta.dm().Propietarios;
    // Leaves the table on its last row, so a walk that began at the current row would see only
    // 5003.
    ASSERT_TRUE(propietarios.setFilter(QStringLiteral("Edificio = 5")) && propietarios.setFiltered(true) && propietarios.last());
    QList<int> vistos;
    const auto anotar = [&vistos](db::Table &t) { vistos << t.fieldByName(QStringLiteral("COD"))->asInteger(); };
    RecorrerFilas(propietarios, kQue, anotar);
    EXPECT_EQ(vistos, (QList<int>{5001, 5002, 5003}));

    const TablaQueNoSeLee fuera(carpeta.dm().Edificios, QStringLiteral("Propieta"));
    QString mensaje;
    try {
        RecorrerFilas(propietarios, kQue, anotar);
    } catch (const FallaDePlanilla &falla) {
        mensaje = falla.mensaje;
    }
    EXPECT_TRUE(DiceQueNoSePudoLeer(mensaje, kComienzo));
}

TEST_F(RecorridoDeFilas, EnUnaVentanaLaLecturaQueFallaSeDiceAlUsuario)
{
    ui::ScriptedAnswers respuestas;
    const TablaQueNoSeLee fuera(carpeta.dm().Edificios, QStringLiteral("Propieta"));
    CursorPropio cursor = propietarios();
    int vistas = 0;
    // The failure is returned as false rather than thrown, and the callback is not called for any
    // row.
    EXPECT_FALSE(RecorrerFilasOAvisar(cursor, kQue, [&vistas](db::Table &) { ++vistas; }));
    EXPECT_EQ(vistas, 0);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, kComienzo));
}

} // namespace
