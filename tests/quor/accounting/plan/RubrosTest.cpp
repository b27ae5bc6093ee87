#include "platform/ui/DBGrid.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/plan/CodigoDeRubroNuevo.h"
#include "quor/accounting/plan/RubrosReservados.h"
#include "quor/accounting/plan/TFormRubroSelect.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

class Rubros : public ::testing::Test
{
protected:
    void agregar(int codigo, const char *descripcion)
    {
        db::Table &rubros = *carpeta.dm().Rubros;
        ASSERT_TRUE(rubros.append());
        rubros.fieldByName(q("CODIGO"))->setValue(codigo);
        rubros.fieldByName(q("DESCRIPCION"))->setValue(q(descripcion));
        ASSERT_TRUE(rubros.post()) << rubros.lastError().message.toStdString();
    }

    CarpetaDePrueba carpeta;
};

} // namespace

TEST(CodigoDeRubro, VaAMitadDeCaminoTruncadoOCincoDespuesDelUltimo)
{
    struct Caso {
        QList<int> codigos;
        int actual, nuevo;
    };
    const QList<Caso> casos{
        {{10, 20}, 10, 15},
        {{10, 11}, 10, 12},     // 10 + 0 is taken, and so is 11
        {{10, 13}, 10, 11},     // half of 3 is cut to 1, never rounded up
        {{30, 40}, 40, 45},     // the last
        {{10, 11, 12}, 10, 13},
        {{}, 0, 5},             // no rubro yet
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CodigoDeRubroNuevo(c.codigos, c.actual), c.nuevo) << c.actual << " of " << c.codigos.size();
}

TEST_F(Rubros, LosReservadosSeReconocenEnMayusculasYGanaElUltimo)
{
    agregar(3, "expensas");
    agregar(7, "TRANSPORTE");
    agregar(12, "Transporte");
    EXPECT_EQ(BuscarRubrosReservados(*carpeta.dm().Rubros, {q("EXPENSAS"), q("TRANSPORTE")}).codigos, QStringList({q("3"), q("12")}));

    const RubrosBuscados buscados =
        BuscarRubrosReservados(*carpeta.dm().Rubros, {q("PUNITORIOS"), q("EXPENSAS"), q("REINTEGROS")});
    EXPECT_EQ(buscados.codigos, QStringList({QString(), q("3"), QString()}));
    EXPECT_EQ(buscados.mensaje(FaltaDeRubro::Rubro),
              q("Falta la definición del rubro \"PUNITORIOS\".\rFalta la definición del rubro \"REINTEGROS\"."));
    EXPECT_EQ(buscados.mensaje(FaltaDeRubro::Cuenta),
              q("Falta la definición de la cuenta \"PUNITORIOS\".\rFalta la definición de la cuenta \"REINTEGROS\"."));
    EXPECT_TRUE(BuscarRubrosReservados(*carpeta.dm().Rubros, {q("EXPENSAS")}).mensaje(FaltaDeRubro::Rubro).isEmpty());
}

// With the server away the reserved rubros are not told as missing, whether the window names
// them as rubros or as accounts, one or several: the message says the rubros could not be read
// and that no data changed, and no code is given.
TEST_F(Rubros, SinServidorLosReservadosNoSeDanPorFaltantes)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    agregar(3, "EXPENSAS");
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    servidor.allowConnections(false);
    servidor.endOtherSessions();
    struct Caso {
        QStringList descripciones;
        FaltaDeRubro estilo;
    };
    const Caso casos[] = {
        {{q("EXPENSAS")}, FaltaDeRubro::Rubro},
        {{q("DEPOSITOS")}, FaltaDeRubro::Cuenta},
        {{q("TRANSPORTE"), q("SALDO INICIAL")}, FaltaDeRubro::Cuenta},
        {{q("EXPENSAS"), q("PUNITORIOS"), q("REINTEGROS")}, FaltaDeRubro::Rubro},
    };
    for (const Caso &c : casos) {
        const RubrosBuscados buscados = BuscarRubrosReservados(*carpeta.dm().Rubros, c.descripciones);
        const QString mensaje = buscados.mensaje(c.estilo);
        const std::string caso = c.descripciones.join(q(", ")).toStdString() + ": " + mensaje.toStdString();
        EXPECT_TRUE(mensaje.startsWith(q("No se pudo leer la tabla de rubros: "))) << caso;
        EXPECT_TRUE(mensaje.endsWith(q("\rNo se cambió ningún dato."))) << caso;
        EXPECT_EQ(buscados.codigos, QStringList(c.descripciones.size(), QString())) << caso;
        EXPECT_TRUE(buscados.faltantes.isEmpty()) << caso;
    }
}

TEST_F(Rubros, AgregarPoneElRubroNuevoDetrasDelElegidoYCierra)
{
    agregar(10, "MANTENIMIENTO");
    agregar(13, "LIMPIEZA");
    TFormRubroSelect ventana;
    const auto elegirYAgregar = [&ventana](int fila, const QString &respuesta) {
        ui::ScriptedInput respuestas({respuesta});
        QTimer::singleShot(0, [&ventana, fila] {
            ventana.DBGrid1->setCurrentIndex(ventana.DBGrid1->model()->index(fila, 0));
            ventana.BtnAgregar->click();
        });
        return std::pair{ventana.exec(), respuestas.requests()};
    };

    // What the user reads, whole.
    ventana.show();
    const QStringList textos = [&ventana] {
        QStringList t;
        for (const QLabel *l : ventana.findChildren<QLabel *>())
            t << l->text();
        return t;
    }();
    EXPECT_TRUE(textos.contains(q("Seleccione un rubro existente y presione [Agregar]  para agregar uno nuevo a "
                                  "continuación del seleccionado.")));
    EXPECT_TRUE(ventana.BtnAgregar->isDefault());
    ventana.hide();

    const auto [resultado, preguntas] = elegirYAgregar(0, q("PLOMERIA"));
    EXPECT_EQ(resultado, QDialog::Accepted);
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_EQ(preguntas.at(0).caption, q("Rubro nuevo"));
    EXPECT_EQ(preguntas.at(0).prompt, q("Rubro"));
    EXPECT_TRUE(ventana.RubroAgregado);
    ASSERT_TRUE(carpeta.dm().Rubros->findKey({11}));
    EXPECT_EQ(carpeta.dm().Rubros->fieldByName(q("DESCRIPCION"))->asString(), q("PLOMERIA"));

    // An empty answer adds nothing, and the next showing starts unflagged.
    const auto [otro, _] = elegirYAgregar(2, QString());
    EXPECT_EQ(otro, QDialog::Accepted);
    EXPECT_FALSE(ventana.RubroAgregado);
    EXPECT_EQ(carpeta.dm().Rubros->recordCount(), 3);
}

// The code of a new rubro is the program's: when none is left after the chosen rubro, the user is
// told so in words of what is full, before typing a description, and nothing is added, never
// shown a number that was not typed nor a column's name.
TEST_F(Rubros, SinCodigoLibreDespuesDelElegidoLoDiceYNoAgregaNada)
{
    agregar(32767, "ULTIMO");
    TFormRubroSelect ventana;
    ui::ScriptedInput descripciones({q("PLOMERIA")});
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    QTimer::singleShot(0, [&ventana] {
        ventana.DBGrid1->setCurrentIndex(ventana.DBGrid1->model()->index(0, 0));
        ventana.BtnAgregar->click();
    });
    ventana.exec();
    EXPECT_TRUE(descripciones.requests().isEmpty());
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No queda un código libre para un rubro nuevo después del 32767: el código del rubro "
                                        "llega hasta 32767. Elija un rubro anterior."));
    EXPECT_FALSE(ventana.RubroAgregado);
    EXPECT_EQ(carpeta.dm().Rubros->recordCount(), 1);
}
