/*
 * Checks what the tables do to a record on their own: values filled in on append, rounding and
 * refusals on post, and fields worked out from other tables. Each test starts from a folder that
 * already holds building 5 and works on the tables of its data module. A test appends or edits a
 * row, sets fields by name, posts, and reads the same current row back. Where a rule depends on
 * the date, the clock is fixed before the append that uses it.
 */
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

namespace {

// Reads from the row the table stands on, so the result changes after any append, find or move
// made between two calls.
QVariant Valor(db::Table *t, const QString &campo)
{
    return t->fieldByName(campo)->value();
}

// A failed ASSERT returns from this helper only: the test is marked as failed but goes on with the
// field unset.
void Poner(db::Table *t, const QString &campo, const QVariant &valor)
{
    ASSERT_TRUE(t->fieldByName(campo)->setValue(valor)) << campo.toStdString();
}

class ReglasDeRegistro : public ::testing::Test
{
protected:
    // Gives each category a wage that spells out its origin, codigo * 1000 + categoria: task 2 in
    // category 3 earns 2003. A lookup that takes the wrong task or the wrong column therefore
    // shows in the number itself.
    void tarea(int codigo, const QString &descripcion)
    {
        ASSERT_TRUE(dm.Tareas->append());
        Poner(dm.Tareas, QStringLiteral("CODIGO"), codigo);
        Poner(dm.Tareas, QStringLiteral("DESCRIPCION"), descripcion);
        for (int categoria = 1; categoria <= 4; ++categoria)
            Poner(dm.Tareas, QStringLiteral("CAT%1").arg(categoria), codigo * 1000.0 + categoria);
        ASSERT_TRUE(dm.Tareas->post());
    }

    // Leaves Edificios standing on the building it changed. A null is accepted as the category,
    // which the wage cases use.
    void categoria(int edificio, const QVariant &categoria)
    {
        ASSERT_TRUE(dm.Edificios->findKey({edificio}));
        ASSERT_TRUE(dm.Edificios->edit());
        Poner(dm.Edificios, QStringLiteral("CATEGORIA"), categoria);
        ASSERT_TRUE(dm.Edificios->post());
    }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    // Must stay below carpeta: members are initialised in order of declaration, and this reference
    // is taken from it.
    TDM1 &dm = carpeta.dm();
};

} // namespace

TEST_F(ReglasDeRegistro, LaLiquidacionSeGrabaEnCentavosPares)
{
    const QStringList redondeados{QStringLiteral("TOTAL_COL1"), QStringLiteral("TOTAL_COL10"), QStringLiteral("SALDO_ANTE"),
                                  QStringLiteral("INTERESES"), QStringLiteral("GASTOS_EXT"), QStringLiteral("SUBTOTAL")};
    ASSERT_TRUE(dm.Liquidacion->append());
    for (const auto &[campo, valor] : {std::pair{"EDIFICIO", 5.0}, std::pair{"NUMERO", 1.0}, std::pair{"TIPOCUENTA", 0.0},
                                       std::pair{"PROPIETARI", 5001.0}})
        Poner(dm.Liquidacion, QString::fromLatin1(campo), valor);
    // 10.125 and 10.375 are exact in binary, so both are true halves of a cent. 1012.5 cents go
    // down to the even 1012 and 1037.5 go up to the even 1038; plain rounding up would give 10.13
    // for the first, so alternating them tells the two rules apart.
    for (int i = 0; i < redondeados.size(); ++i)
        Poner(dm.Liquidacion, redondeados.at(i), i % 2 ? 10.375 : 10.125);
    // Figures that keep their decimals.
    Poner(dm.Liquidacion, QStringLiteral("TOTAL_EXPE"), 10.125);
    Poner(dm.Liquidacion, QStringLiteral("REDONDEO"), 10.125);
    Poner(dm.Liquidacion, QStringLiteral("INTERES_PERIODO"), 0.125);
    ASSERT_TRUE(dm.Liquidacion->post()) << dm.Liquidacion->lastError().message.toStdString();

    ASSERT_TRUE(dm.Liquidacion->refresh());
    for (int i = 0; i < redondeados.size(); ++i)
        EXPECT_DOUBLE_EQ(Valor(dm.Liquidacion, redondeados.at(i)).toDouble(), i % 2 ? 10.38 : 10.12) << redondeados.at(i).toStdString();
    EXPECT_DOUBLE_EQ(Valor(dm.Liquidacion, QStringLiteral("TOTAL_EXPE")).toDouble(), 10.125);
    EXPECT_DOUBLE_EQ(Valor(dm.Liquidacion, QStringLiteral("REDONDEO")).toDouble(), 10.125);
    EXPECT_DOUBLE_EQ(Valor(dm.Liquidacion, QStringLiteral("INTERES_PERIODO")).toDouble(), 0.125);
    // A column nobody wrote stays null; rounding must not turn it into a zero.
    EXPECT_TRUE(Valor(dm.Liquidacion, QStringLiteral("TOTAL_COL2")).isNull());
}

TEST_F(ReglasDeRegistro, UnComprobanteNuevoEsUnaFacturaImpagaQueVenceEnTreintaDias)
{
    const sys::Clock::Override hoy(QDateTime(QDate(2026, 2, 10), QTime(9, 0)));
    ASSERT_TRUE(dm.Gastos->append());
    EXPECT_EQ(Valor(dm.Gastos, QStringLiteral("REF")).toInt(), 1);
    EXPECT_EQ(Valor(dm.Gastos, QStringLiteral("FECHA")).toDate(), QDate(2026, 2, 10));
    // Thirty days from 10 February 2026: 18 reach the 28th, the last day of that month, and 12
    // more give 12 March.
    EXPECT_EQ(Valor(dm.Gastos, QStringLiteral("VENCIMIEN1")).toDate(), QDate(2026, 3, 12));
    EXPECT_EQ(Valor(dm.Gastos, QStringLiteral("COMPROBANT")).toString(), QStringLiteral("F"));
    for (const char *marca : {"LIQUIDADO", "PAGADO", "RECORDAR1", "RECORDAR2"}) {
        // Null is checked apart because a null QVariant also reads as false; the marks have to be
        // stored as a real false.
        EXPECT_FALSE(Valor(dm.Gastos, QString::fromLatin1(marca)).isNull()) << marca;
        EXPECT_FALSE(Valor(dm.Gastos, QString::fromLatin1(marca)).toBool()) << marca;
    }
}

TEST_F(ReglasDeRegistro, UnPropietarioDeUnEdificioNecesitaCuatroDigitos)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    ASSERT_TRUE(dm.Propietarios->append());
    // 999 and, further down, 1000 are the two sides of the limit.
    Poner(dm.Propietarios, QStringLiteral("COD"), 999.0);
    Poner(dm.Propietarios, QStringLiteral("NOMBRE"), QStringLiteral("Ana Pérez"));
    EXPECT_FALSE(dm.Propietarios->post());
    // Worded for the window to tell: the post may run inside a scope, which a box would hold.
    EXPECT_EQ(dm.Propietarios->lastError().kind, db::ErrorKind::Aborted);
    EXPECT_EQ(dm.Propietarios->lastError().message, QStringLiteral("Se necesitan al menos códigos de 4 dígitos."));
    // The refused row stays in insert, so correcting the code and posting again is enough; a
    // second append is not needed.
    EXPECT_EQ(dm.Propietarios->state(), db::Table::State::Insert);
    Poner(dm.Propietarios, QStringLiteral("COD"), 1000.0);
    EXPECT_TRUE(dm.Propietarios->post());
}

TEST_F(ReglasDeRegistro, ElSueldoBrutoEsElDeLaTareaEnLaCategoriaDelEdificio)
{
    carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), 1);
    tarea(1, QStringLiteral("Encargado permanente"));
    tarea(2, QStringLiteral("Ayudante"));
    struct Caso {
        int edificio;
        QVariant categoria;
        QVariant tarea;
        double bruto;
        QString descripcion;
    };
    // The first three cases find a wage, such as task 1 in category 4 giving 1004. Categories 5, 0
    // and null match none of the four columns, so the wage is 0 while the description is still
    // found. A null task or task 0 gives neither.
    const Caso casos[] = {
        {5, 3, 2, 2003, QStringLiteral("Ayudante")},
        {7, 1, 1, 1001, QStringLiteral("Encargado permanente")},
        {5, 4, 1, 1004, QStringLiteral("Encargado permanente")},
        {5, 5, 1, 0, QStringLiteral("Encargado permanente")},
        {5, 0, 2, 0, QStringLiteral("Ayudante")},
        {5, QVariant(), 2, 0, QStringLiteral("Ayudante")},
        {5, 2, QVariant(), 0, QString()},
        {5, 2, 0, 0, QString()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.edificio << " " << caso.categoria.toString().toStdString() << " "
                                        << caso.tarea.toString().toStdString());
        categoria(caso.edificio, caso.categoria);
        ASSERT_TRUE(dm.Encargados->append());
        Poner(dm.Encargados, QStringLiteral("EDIFICIO"), caso.edificio);
        Poner(dm.Encargados, QStringLiteral("TAREA"), caso.tarea);
        ASSERT_TRUE(dm.Encargados->post());
        // A null would also read as 0 here, so the cases expecting 0 do not tell an empty wage
        // from a zero one.
        EXPECT_DOUBLE_EQ(Valor(dm.Encargados, QStringLiteral("SueldoBruto")).toDouble(), caso.bruto);
        EXPECT_EQ(Valor(dm.Encargados, QStringLiteral("TareaDescripcion")).toString(), caso.descripcion);
    }
    // Coming back to an earlier caretaker reads that caretaker's task, not the one last shown, in
    // the category its building has now.
    ASSERT_TRUE(dm.Encargados->first());
    // This row has building 5 and task 2. It was posted under category 3 and showed 2003, but the
    // last cases left the building in category 2, so it now gives 2 * 1000 + 2.
    EXPECT_DOUBLE_EQ(Valor(dm.Encargados, QStringLiteral("SueldoBruto")).toDouble(), 2002);
    EXPECT_EQ(Valor(dm.Encargados, QStringLiteral("TareaDescripcion")).toString(), QStringLiteral("Ayudante"));
}

TEST_F(ReglasDeRegistro, LosRecibosMuestranBancoYCuentaYLosConceptosSuTipo)
{
    ASSERT_TRUE(dm.Sueldos->isOpen());
    ASSERT_TRUE(dm.Sueldos->append());
    Poner(dm.Sueldos, QStringLiteral("BANCO_PAGO"), QStringLiteral("Banco Nación"));
    Poner(dm.Sueldos, QStringLiteral("CUENTA"), QStringLiteral("123/4"));
    ASSERT_TRUE(dm.Sueldos->post());
    EXPECT_EQ(Valor(dm.Sueldos, QStringLiteral("BcoCta")).toString(), QStringLiteral("Banco Nación Cta.123/4"));

    // Types 0 to 3 have a text; 4 lies just past them and gives none. Null must give none either,
    // although converting it to a number would yield 0, the type of a title.
    const std::pair<QVariant, QString> tipos[] = {
        {0, QStringLiteral("Título")}, {1, QStringLiteral("con retenciones")}, {2, QStringLiteral("excentas")},
        {3, QStringLiteral("descuentos")}, {4, QString()}, {QVariant(), QString()},
    };
    int id = 0;
    for (const auto &[tipo, texto] : tipos) {
        ASSERT_TRUE(dm.SueldosConceptos->append());
        // Numbered by hand from 1, so that the id printed on a failure is the position of the case
        // in the list.
        Poner(dm.SueldosConceptos, QStringLiteral("ID"), ++id);
        Poner(dm.SueldosConceptos, QStringLiteral("TIPO"), tipo);
        ASSERT_TRUE(dm.SueldosConceptos->post());
        EXPECT_EQ(Valor(dm.SueldosConceptos, QStringLiteral("TipoDescr")).toString(), texto) << id;
    }
}
