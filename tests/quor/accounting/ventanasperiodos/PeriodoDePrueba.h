#pragma once

#include "tests/quor/accounting/consultas/LibroDePrueba.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"

// The ledger's test folder with every rubro the summary, the closing and the cash statement know
// by name ("TOTAL CUENTA" 3, "TOTAL EDIFICIO" 4, "PUNITORIOS" 11, "EXPENSAS ADEUDADAS" 12,
// "OTROS INGRESOS" 13, "REINTEGROS" 14, "OTROS EGRESOS" 15 beside the ledger's own), on
// 1 February 2026.
class PeriodoDePrueba : public LibroDePrueba
{
protected:
    void SetUp() override
    {
        LibroDePrueba::SetUp();
        for (const auto &[codigo, rubro] : {std::pair{3, "TOTAL CUENTA"}, std::pair{4, "TOTAL EDIFICIO"},
                                            std::pair{11, "PUNITORIOS"}, std::pair{12, "EXPENSAS ADEUDADAS"},
                                            std::pair{13, "OTROS INGRESOS"}, std::pair{14, "REINTEGROS"},
                                            std::pair{15, "OTROS EGRESOS"}})
            agregar(*dm().Rubros, {{"CODIGO", codigo}, {"DESCRIPCION", QString::fromUtf8(rubro)}});
    }

    void borrarRubro(int codigo)
    {
        ASSERT_TRUE(dm().Rubros->findKey({codigo}));
        ASSERT_TRUE(dm().Rubros->deleteRecord());
    }

    QVariant valor(const char *sql, const QVariantList &valores = {})
    {
        return dm().Database1->scalar(QString::fromUtf8(sql), valores).value_or(QVariant());
    }

    // The grid row whose `campo` shows `texto`; -1 when none does.
    static int fila(const ui::DBGrid &grilla, const QString &campo, const QVariant &texto)
    {
        for (int f = 0; f < grilla.rowCountShown(); ++f)
            if (grilla.fieldValue(f, campo) == texto)
                return f;
        return -1;
    }

    // Every cell of the grid shows its whole text.
    static void sinCortes(const ui::DBGrid &grilla)
    {
        for (int f = 0; f < grilla.rowCountShown(); ++f)
            for (int c = 0; c < grilla.model()->columnCount(); ++c)
                EXPECT_LE(grilla.fontMetrics().horizontalAdvance(grilla.cellText(f, c)) + 8, grilla.columnWidth(c))
                    << grilla.cellText(f, c).toStdString();
    }

    sys::Clock::Override reloj{QDate(2026, 2, 1)};
};
