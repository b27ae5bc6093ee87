/*
 * Checks what the accounts window shows while opened from an expense sheet, and that its check box
 * and status text are restored afterwards. A zero timer, queued before the call, looks at the
 * window while the call runs and then rejects it.
 */
#include "platform/ui/DBCheckBox.h"
#include "quor/accounting/VentanasContables.h"
#include "quor/accounting/plan/TFormAccounts.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

TEST(CuentasDeLaHoja, CrearMuestraLaCuentaElegidaSinLasBancariasYDejaLaVentanaComoEstaba)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TFormNuevaExpensa hoja;
    TFormAccounts cuentas;
    hoja.Edificio = 5;
    ListaCuentas = {QStringLiteral("0"), QStringLiteral("1")};
    hoja.ComboBox2->addItems({QStringLiteral("Expensas comunes"), QStringLiteral("Expensas extraordinarias")});
    // Index 1 pairs with the second entry of ListaCuentas, "1", hence the account number expected
    // below.
    hoja.ComboBox2->setCurrentIndex(1);

    // The defaults fail the checks below if the timer never fires.
    struct Visto {
        bool bancariaOculta = false;
        QString estado;
        QVariant edificio, numero;
    } visto;
    QTimer::singleShot(0, [&] {
        visto = {cuentas.DBCheckBox1->isHidden(), cuentas.StatusBar1->text(),
                 carpeta.dm().Accounts->fieldByName(QStringLiteral("EDIFICIO"))->value(),
                 carpeta.dm().Accounts->fieldByName(QStringLiteral("NUMERO"))->value()};
        cuentas.reject();
    });
    MostrarCuentasDeLaHoja(hoja, cuentas);
    // The list outlives this test, so it is emptied for whatever runs next.
    ListaCuentas.clear();

    EXPECT_TRUE(visto.bancariaOculta);
    EXPECT_EQ(visto.estado, QStringLiteral("Solo las cuentas para expensas son visibles."));
    EXPECT_EQ(visto.edificio.toInt(), 5);
    EXPECT_EQ(visto.numero.toInt(), 1);
    // isHidden tells an explicit hide, so it works with the window already closed.
    EXPECT_FALSE(cuentas.DBCheckBox1->isHidden());
    EXPECT_TRUE(cuentas.StatusBar1->text().isEmpty());
}
