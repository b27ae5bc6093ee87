#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "tests/support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <iostream>

// Every numeric column of the program's tables says what it holds (an amount, a rate, a code...),
// so that the rule every write keeps comes from what the column means, not from its storage kind.
// The table of columns and domains goes to the output.
TEST(DominiosDeColumnas, EveryNumericColumnDeclaresWhatItHolds)
{
    const QList<db::TableLayout> tablas = TablasDeQuor();
    std::cout << domainTable(tablas).toStdString();
    EXPECT_EQ(undeclaredNumericColumns(tablas).join(QLatin1Char('\n')).toStdString(), "");
}

// The text a row cannot be without: a row missing it is refused where it is posted.
TEST(DominiosDeColumnas, TheTextsARowMustHaveAreDeclaredRequired)
{
    const QList<db::TableLayout> tablas = TablasDeQuor();
    for (const auto &[tabla, campo] : {std::pair{"Rubros", "DESCRIPCION"}, std::pair{"Propieta", "NOMBRE"},
                                       std::pair{"Edificio", "NOMBRE"}, std::pair{"Proveedo", "NOMBRE"}}) {
        const db::FieldDef *f = layoutNamed(tablas, QString::fromLatin1(tabla)).field(QString::fromLatin1(campo));
        ASSERT_TRUE(f) << tabla << "." << campo;
        EXPECT_TRUE(f->required) << tabla << "." << campo;
    }
}
