/*
 * Exercises the rules that the data module runs on building sheets (CtaEdificio) and on their
 * lines (Planillas): numbering, copied options, the link between sheet and lines, refused
 * duplicates and the percentage text. The helpers append rows to the live tables, so the rules
 * also run while data is prepared, and the values a case needs are written over their results
 * before posting. Lines belong to whichever sheet is current, so a sheet has to be posted and made
 * current, with NumerarItems on, before lines are added. The tests then read fields, filters,
 * table states and caught messages.
 */
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Estado = db::Table::State;

// Reads the current row even while it is still being appended or edited, which is how the tests
// see the values a rule filled in before anything is posted.
QVariant Valor(db::Table *t, const QString &campo)
{
    return t->fieldByName(campo)->value();
}

// Returns void because ASSERT_TRUE needs it. A failure leaves only this helper: the test is marked
// as failed, but the caller carries on with its next statement.
void Poner(db::Table *t, const QString &campo, const QVariant &valor)
{
    ASSERT_TRUE(t->fieldByName(campo)->setValue(valor)) << campo.toStdString();
}

// The tests use n from 1 to 10, giving PRORRATEAR1 to PRORRATEAR10.
QString Prorratear(int n)
{
    return QStringLiteral("PRORRATEAR%1").arg(n);
}

// A sheet of `edificio` and `cuenta` numbered by the caller, with its proration options.
struct Hoja {
    int edificio, cuenta, planilla;
    bool prorrateoFijo = false, porcentuales = false;
    double total = 0;
};

// A line of the current sheet, or of the sheet its key names.
struct Linea {
    int rubro;
    double item;
    QString detalle;
    bool subtotal = false;
    double col1 = 0, col2 = 0;
};

// Appends a row to `t` through its rules, overwrites the fields given and posts it.
void Agregar(db::Table *t, const QList<std::pair<QString, QVariant>> &valores)
{
    ASSERT_TRUE(t->append());
    for (const auto &[campo, valor] : valores)
        Poner(t, campo, valor);
    ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
}

class ReglasPlanillas : public ::testing::Test
{
protected:
    void hoja(const Hoja &h)
    {
        QList<std::pair<QString, QVariant>> valores{
            {QStringLiteral("EDIFICIO"), h.edificio},          {QStringLiteral("CUENTA"), h.cuenta},
            {QStringLiteral("PLANILLA"), h.planilla},          {QStringLiteral("PRORRATEOFIJO"), h.prorrateoFijo},
            {QStringLiteral("PORCENTUALES"), h.porcentuales}, {QStringLiteral("TOTAL"), h.total},
        };
        // Each field gets a value that tells both its number and its sheet: on sheet 3,
        // PRORRATEAR1 is 103 and PRORRATEAR10 is 1003. A copy taken from the wrong field or the
        // wrong sheet therefore shows up.
        for (int n = 1; n <= 10; ++n)
            valores.append({Prorratear(n), 100.0 * n + h.planilla});
        Agregar(dm.CtaEdificio, valores);
    }

    // Appends a line to the current sheet through the numbering rule, then overwrites what the
    // case names.
    void linea(const Linea &l)
    {
        // EDIFICIO, NUMERO and TIPOCUENTA are not listed because the numbering rule takes them
        // from the current sheet. With NumerarItems off they would stay null.
        Agregar(dm.Planillas, {{QStringLiteral("RUBRO"), l.rubro},
                               {QStringLiteral("ITEM"), l.item},
                               {QStringLiteral("DETALLE"), l.detalle},
                               {QStringLiteral("SUBTOTAL"), l.subtotal},
                               {QStringLiteral("COL1"), l.col1},
                               {QStringLiteral("COL2"), l.col2}});
    }

    // Sheet `planilla` of building 5 and account 0 current with its lines, as the sheet window
    // leaves it.
    void hojaConLineas(int planilla, const QList<Linea> &lineas, double total = 0)
    {
        hoja({5, 0, planilla, false, false, total});
        // New lines take their key from the current sheet, so the sheet is looked up by its full
        // key instead of counting on where posting left the cursor.
        ASSERT_TRUE(dm.CtaEdificio->locate(QStringLiteral("EDIFICIO;CUENTA;PLANILLA"), {5, 0, planilla}));
        // Has to be on before the first line is appended. It stays on after this helper returns,
        // and the tests rely on that for the lines they append themselves.
        dm.NumerarItems = true;
        for (const Linea &l : lineas)
            linea(l);
    }

    // Both values are needed because items repeat between rubros: {1, 5} and {2, 5} are different
    // lines in the tests below.
    bool irALinea(int rubro, double item)
    {
        return dm.Planillas->locate(QStringLiteral("RUBRO;ITEM"), {rubro, item});
    }

    // Must stay declared before dm: members are initialised in declaration order, and dm refers to
    // an object obtained from carpeta.
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};

} // namespace

// The number comes from the building and account in NumeracionEdificio and NumeracionCuenta, as
// the last sheet's number plus one. PRORRATEOFIJO and PORCENTUALES are copied from that last
// sheet, and its proration values only when PRORRATEOFIJO is on.
TEST_F(ReglasPlanillas, UnaHojaNuevaSigueALaUltimaDeSuEdificioYCuenta)
{
    carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), 1);
    // Higher numbers of other accounts and buildings, with other options, must not count.
    hoja({5, 1, 9, false, false});
    hoja({7, 0, 20, true, true});

    struct Caso {
        std::optional<Hoja> anterior;
        int planilla;
        bool copiaProrrateo;
    };
    // The cases build on each other, since the sheets they post remain. With no sheet the number
    // is 1; after sheet 3 it is 4, with 103, 203, 303 and 403 copied; after sheet 4, whose
    // proration is not fixed, it is 5 with PORCENTUALES copied and no proration values.
    const Caso casos[] = {
        {std::nullopt, 1, false},
        {Hoja{5, 0, 3, true, true}, 4, true},
        {Hoja{5, 0, 4, false, true}, 5, false},
    };
    dm.NumeracionEdificio = QStringLiteral("5");
    dm.NumeracionCuenta = QStringLiteral("0");
    // The table is filtered on another building on purpose. The rule must still find the sheets of
    // building 5, and must leave this filter in place and switched on.
    ASSERT_TRUE(dm.CtaEdificio->setFilter(QStringLiteral("EDIFICIO = 7")));
    ASSERT_TRUE(dm.CtaEdificio->setFiltered(true));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.planilla);
        if (caso.anterior)
            hoja(*caso.anterior);
        ASSERT_TRUE(dm.CtaEdificio->append());
        EXPECT_EQ(Valor(dm.CtaEdificio, QStringLiteral("PLANILLA")).toInt(), caso.planilla);
        const bool fijo = caso.anterior && caso.anterior->prorrateoFijo;
        EXPECT_EQ(Valor(dm.CtaEdificio, QStringLiteral("PRORRATEOFIJO")).toBool(), fijo);
        EXPECT_EQ(Valor(dm.CtaEdificio, QStringLiteral("PORCENTUALES")).toBool(), caso.anterior && caso.anterior->porcentuales);
        for (int n = 1; n <= 10; ++n) {
            const QVariant prorratear = Valor(dm.CtaEdificio, Prorratear(n));
            // Only the first four values are carried over; 5 to 10 stay null even when the last
            // sheet has them.
            if (caso.copiaProrrateo && n <= 4)
                EXPECT_DOUBLE_EQ(prorratear.toDouble(), 100.0 * n + caso.anterior->planilla) << n;
            else
                EXPECT_TRUE(prorratear.isNull()) << n;
        }
        // Posting would leave the tried sheet behind: the second case would store a sheet 4, the
        // very number that the third case adds itself.
        dm.CtaEdificio->cancel();
        EXPECT_EQ(dm.CtaEdificio->filter(), QStringLiteral("EDIFICIO = 7"));
        EXPECT_TRUE(dm.CtaEdificio->isFiltered());
    }
}

TEST_F(ReglasPlanillas, MoverseAUnaHojaMuestraSusLineas)
{
    hojaConLineas(1, {{1, 0, QStringLiteral("Título")}, {1, 5, QStringLiteral("Luz")}});
    // Same building and number as the first sheet, so only the account tells their lines apart.
    hoja({5, 1, 1});
    // Makes the sheet of account 1 current, so that the next line is attached to it.
    ASSERT_TRUE(dm.CtaEdificio->last());
    linea({2, 5, QStringLiteral("Pintura")});

    ASSERT_TRUE(dm.CtaEdificio->first());
    // The text is compared exactly, including the two spaces before the last condition.
    EXPECT_EQ(dm.Planillas->filter(), QStringLiteral("(Edificio = 5) and (Numero = 1) and  (TipoCuenta = 0)"));
    EXPECT_EQ(dm.Planillas->recordCount(), 2);
    // Of the two lines, items 0 and 5, the current one is item 5: changing sheet leaves the cursor
    // on the last line.
    EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("DETALLE")).toString(), QStringLiteral("Luz"));

    // A sheet being appended has no key yet, and so no lines.
    dm.NumeracionEdificio = QStringLiteral("5");
    dm.NumeracionCuenta = QStringLiteral("0");
    ASSERT_TRUE(dm.CtaEdificio->append());
    // The lines of the sheet shown before must not remain visible under the new one, so the filter
    // names a building that matches no line.
    EXPECT_EQ(dm.Planillas->filter(), QStringLiteral("Edificio = -1"));
    EXPECT_EQ(dm.Planillas->recordCount(), 0);
}

// The new item is the last line's item plus five, and the rubro is that of the last line.
TEST_F(ReglasPlanillas, LasLineasNuevasVanCincoItemsDespuesDeLaUltima)
{
    struct Caso {
        QList<Linea> lineas;
        int rubro;
        double item;
    };
    // An empty sheet starts from 0, giving item 5 in rubro 0. After item 12.5 comes 17.5, so
    // fractions are kept. A subtotal line counts like the others: 99999 gives 100004.
    const Caso casos[] = {
        {{}, 0, 5},
        {{{3, 0, QStringLiteral("Título")}, {3, 12.5, QStringLiteral("Luz")}}, 3, 17.5},
        {{{2, 5, QStringLiteral("Gas")}, {4, 10, QStringLiteral("Agua")}, {4, 99999, QStringLiteral("Subtotal:"), true}}, 4, 100004},
    };
    int planilla = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.item);
        hojaConLineas(++planilla, caso.lineas);
        // The cursor stands elsewhere in the sheet: the new line still follows the last one.
        dm.Planillas->first();
        ASSERT_TRUE(dm.Planillas->append());
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("ITEM")).toDouble(), caso.item);
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("RUBRO")).toInt(), caso.rubro);
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("EDIFICIO")).toInt(), 5);
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("NUMERO")).toInt(), planilla);
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("TIPOCUENTA")).toInt(), 0);
        // UltimoItem keeps the item the count started from, before the five is added: 0, 12.5 and
        // 99999 in these cases.
        EXPECT_EQ(dm.UltimoItem, caso.item - 5);
        ASSERT_TRUE(dm.Planillas->post()) << dm.Planillas->lastError().message.toStdString();
        EXPECT_EQ(dm.Planillas->recordCount(), caso.lineas.size() + 1);
    }

    // Code that copies lines numbers them itself.
    dm.NumerarItems = false;
    ASSERT_TRUE(dm.Planillas->append());
    for (const char *campo : {"ITEM", "RUBRO", "EDIFICIO", "NUMERO", "TIPOCUENTA"})
        EXPECT_TRUE(Valor(dm.Planillas, QString::fromLatin1(campo)).isNull()) << campo;
    dm.Planillas->cancel();
}

// The check runs when the line is posted. A refusal makes post() return false, shows one message
// and leaves the row open, so that the user can correct it without typing it again.
TEST_F(ReglasPlanillas, UnItemYaUsadoEnElRubroSeRechaza)
{
    hojaConLineas(1, {{1, 5, QStringLiteral("Luz"), false, 10}, {1, 10, QStringLiteral("Gas"), false, 20, 30}, {2, 5, QStringLiteral("Agua")}});
    const auto mensaje = [](const char *item) {
        return QStringLiteral("El %1 es un número de item ya utilizado.\rUtilice un nuevo número.").arg(QString::fromLatin1(item));
    };

    // Changing the text or the amounts only, or moving to a free item, posts.
    {
        // Each block has its own ScriptedAnswers, so its count of messages starts from zero.
        ui::ScriptedAnswers respuestas;
        ASSERT_TRUE(irALinea(1, 10));
        ASSERT_TRUE(dm.Planillas->edit());
        Poner(dm.Planillas, QStringLiteral("COL1"), 25.0);
        // The item is still 10 here, and the line must not be taken for a duplicate of itself.
        ASSERT_TRUE(dm.Planillas->post());
        ASSERT_TRUE(dm.Planillas->edit());
        // Item 7.5 is free in rubro 1. The next block looks for the line under this number.
        Poner(dm.Planillas, QStringLiteral("ITEM"), 7.5);
        ASSERT_TRUE(dm.Planillas->post());
        EXPECT_TRUE(respuestas.messages().isEmpty());
    }

    // An edited line gets its item and rubro back and keeps the text and all ten amounts typed.
    {
        ui::ScriptedAnswers respuestas;
        ASSERT_TRUE(irALinea(1, 7.5));
        ASSERT_TRUE(dm.Planillas->edit());
        Poner(dm.Planillas, QStringLiteral("ITEM"), 5.0);
        Poner(dm.Planillas, QStringLiteral("DETALLE"), QStringLiteral("Gas natural"));
        Poner(dm.Planillas, QStringLiteral("COL2"), 35.0);
        // COL7 is not among the amounts that linea() writes, so this covers a column beyond the
        // first two.
        Poner(dm.Planillas, QStringLiteral("COL7"), 70.0);
        EXPECT_FALSE(dm.Planillas->post());
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, mensaje("5"));
        EXPECT_EQ(dm.Planillas->state(), Estado::Edit);
        // What comes back is the item last posted, 7.5, not the 10 the line was created with.
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("ITEM")).toDouble(), 7.5);
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("RUBRO")).toInt(), 1);
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("DETALLE")).toString(), QStringLiteral("Gas natural"));
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("COL2")).toDouble(), 35.0);
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("COL7")).toDouble(), 70.0);
        dm.Planillas->cancel();
        ASSERT_TRUE(irALinea(1, 5));
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("DETALLE")).toString(), QStringLiteral("Luz"));
    }

    // A new line keeps all it was given.
    {
        ui::ScriptedAnswers respuestas;
        ASSERT_TRUE(dm.Planillas->append());
        Poner(dm.Planillas, QStringLiteral("RUBRO"), 2);
        // The numbering rule had proposed item 10, five after the last line {2, 5}. Writing 5 over
        // it makes the line collide with "Agua".
        Poner(dm.Planillas, QStringLiteral("ITEM"), 5.0);
        Poner(dm.Planillas, QStringLiteral("DETALLE"), QStringLiteral("Agua fría"));
        EXPECT_FALSE(dm.Planillas->post());
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, mensaje("5"));
        EXPECT_EQ(dm.Planillas->state(), Estado::Insert);
        EXPECT_EQ(Valor(dm.Planillas, QStringLiteral("DETALLE")).toString(), QStringLiteral("Agua fría"));
        dm.Planillas->cancel();
        EXPECT_EQ(dm.Planillas->recordCount(), 3);
    }
}

TEST_F(ReglasPlanillas, UnaViolacionDeClaveSeExplicaYSeDescarta)
{
    hojaConLineas(1, {{1, 5, QStringLiteral("Luz")}, {2, 5, QStringLiteral("Agua")}});
    ui::ScriptedAnswers respuestas;
    // Same item, another rubro: the check lets it through and the key refuses it.
    ASSERT_TRUE(irALinea(2, 5));
    ASSERT_TRUE(dm.Planillas->edit());
    Poner(dm.Planillas, QStringLiteral("RUBRO"), 1);
    EXPECT_FALSE(dm.Planillas->post());
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text,
              QStringLiteral("Ha habido un error debido a que el número de ítem ya existe para el rubro ingresado."));
    // Unlike a refusal by the item check, this ends the edit: what was typed is lost and the line
    // keeps its old key.
    EXPECT_EQ(dm.Planillas->state(), Estado::Browse);
    EXPECT_TRUE(irALinea(2, 5));
}

// The text is the sum of the line's amounts over the sheet's total, and only subtotal lines have
// one.
TEST_F(ReglasPlanillas, ElPorcentualEsLaParteDelSubtotalEnElTotalDeLaHoja)
{
    struct Caso {
        double total;
        bool subtotal;
        QString texto;
    };
    // The amounts add up to 200 + 50 = 250. Over 1000 that is 25 %, and over -500 it is -50 %, so
    // a negative total is accepted. A total of 0.005 counts as zero and gives an empty text
    // instead of a huge percentage. The last case has a valid total but is not a subtotal.
    const Caso casos[] = {
        {1000, true, QStringLiteral("25.00 %")},
        {-500, true, QStringLiteral("-50.00 %")},
        {0.005, true, QString()},
        {1000, false, QString()},
    };
    int planilla = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.total);
        hojaConLineas(++planilla, {{1, 99999, QStringLiteral("Subtotal:"), caso.subtotal, 200, 50}}, caso.total);
        EXPECT_EQ(dm.Planillas->fieldByName(QStringLiteral("Porcentual"))->displayText(), caso.texto);
    }
}
