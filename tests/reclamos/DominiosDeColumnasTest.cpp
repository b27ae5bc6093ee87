#include "reclamos/TablasReclamos.h"
#include "tests/support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <iostream>

// Every numeric column of the claims program's own tables says what it holds; the table of columns
// and domains goes to the output.
TEST(DominiosDeColumnas, EveryNumericColumnDeclaresWhatItHolds)
{
    const QList<db::TableLayout> tablas = TablasPropias();
    std::cout << domainTable(tablas).toStdString();
    EXPECT_EQ(undeclaredNumericColumns(tablas).join(QLatin1Char('\n')).toStdString(), "");
}
