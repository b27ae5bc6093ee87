/*
 * Drives the account picker with keys and clicks, and checks both the choice it reports and the
 * state in which it leaves the shared Accounts table. The picker moves that table's own cursor, so
 * codigo() tells which row it has reached. Values are collected while the modal window is open and
 * compared after it has closed.
 */
#include "platform/ui/DBGrid.h"
#include "quor/accounting/plan/TFormBuscarCta.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

class SelectorDeCuentas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        carpeta.agregarEdificio(7, q("Siete"), 0);
        carpeta.agregarEdificio(8, q("@Oculto"), 0);
        // Accounts 0 and 1 are already there, so they are edited; 2 and 3 are appended below.
        for (const auto &[numero, codigo] : {std::pair{0, "ABC"}, std::pair{1, "AZ"}}) {
            ASSERT_TRUE(cuentas().findKey({5, numero}));
            cuentas().edit();
            cuentas().fieldByName(q("CODIGO"))->setValue(q(codigo));
            ASSERT_TRUE(cuentas().post());
        }
        // BAZ gets the lower number but sorts after BAN, so a search that went by number would
        // stop on the wrong row.
        for (const auto &[numero, codigo] : {std::pair{2, "BAZ"}, std::pair{3, "BAN"}}) {
            ASSERT_TRUE(cuentas().append());
            cuentas().fieldByName(q("EDIFICIO"))->setValue(5);
            cuentas().fieldByName(q("NUMERO"))->setValue(numero);
            cuentas().fieldByName(q("CODIGO"))->setValue(q(codigo));
            cuentas().fieldByName(q("NOMBRE"))->setValue(q(codigo));
            ASSERT_TRUE(cuentas().post());
        }
        // The ledger entry window, its usual caller, orders the accounts by code.
        cuentas().setIndexName(q("byCodigo"));
    }

    db::Table &cuentas() { return *carpeta.dm().Accounts; }
    // Gives an empty string when the table shows no row.
    QString codigo() { return cuentas().isEmpty() ? QString() : cuentas().fieldByName(q("CODIGO"))->asString(); }
    // Shows `selector` modally and does `accion` in it, as a person would.
    static void Abrir(TFormBuscarCta &selector, std::function<void()> accion)
    {
        // Queued before exec(), which blocks until the window closes; the timer fires inside the
        // window's own event loop. accion has to close the window, or exec() does not return.
        QTimer::singleShot(0, [&selector, accion] {
            selector.activateWindow();
            accion();
        });
        selector.exec();
    }
    void teclear(TFormBuscarCta &selector, const QString &letras)
    {
        for (const QChar letra : letras)
            QTest::keyClicks(selector.DBGrid1, QString(letra));
    }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
};

} // namespace

TEST_F(SelectorDeCuentas, LasLetrasBuscanPorCodigoYLaEleccionQuedaParaLaProxima)
{
    TFormBuscarCta selector;
    QStringList edificios;
    QStringList alcanzados;
    Abrir(selector, [&] {
        for (int i = 0; i < selector.CBEdificio->count(); ++i)
            edificios << selector.CBEdificio->itemText(i);
        // B already reaches BAN, the first code with that letter, and A and N keep it there.
        for (const char *letra : {"B", "A", "N"}) {
            teclear(selector, q(letra));
            alcanzados << codigo();
        }
        // Escape drops the letters typed so far and goes back to the first row, ABC, so the next
        // BAN starts a new search.
        QTest::keyClick(selector.DBGrid1, Qt::Key_Escape);
        alcanzados << codigo();
        teclear(selector, q("BAN"));
        selector.BtnAceptar->click();
    });
    EXPECT_EQ(edificios, QStringList({q("Consorcio de prueba"), q("Siete")})) << "no building named with @";
    EXPECT_EQ(alcanzados, QStringList({q("BAN"), q("BAN"), q("BAN"), q("ABC")}));
    EXPECT_EQ(selector.CodigoElegido, q("BAN"));
    EXPECT_EQ(selector.NumeroElegido, q("3"));
    EXPECT_EQ(selector.EdificioElegido, q("Consorcio de prueba"));
    // The filter is gone after closing, while the cursor stays on the chosen account.
    EXPECT_FALSE(cuentas().isFiltered());
    EXPECT_EQ(codigo(), q("BAN"));

    // Opened again, it stands on the choice; a Cancel keeps it.
    QString alAbrir;
    Abrir(selector, [&] {
        alAbrir = codigo();
        // Home moves the cursor to ABC. Cancel keeps the earlier choice but does not move the
        // table back, as the last check shows.
        QTest::keyClick(selector.DBGrid1, Qt::Key_Home);
        selector.BtnCancelar->click();
    });
    EXPECT_EQ(alAbrir, q("BAN"));
    EXPECT_EQ(selector.CodigoElegido, q("BAN"));
    EXPECT_EQ(codigo(), q("ABC"));
}

TEST_F(SelectorDeCuentas, SoloBancariasDeUnEdificioSinBancosMuestraNadaYGuardaVacios)
{
    TFormBuscarCta selector;
    selector.SoloCuentasBancarias = true;
    selector.EdificioDelCheque = 5;
    // No row count is -1, so the check for 0 also proves that the action ran.
    int filas = -1;
    Abrir(selector, [&] {
        filas = selector.DBGrid1->model()->rowCount();
        selector.BtnAceptar->click();
    });
    EXPECT_EQ(filas, 0);
    EXPECT_EQ(selector.EdificioElegido, q("Consorcio de prueba"));
    EXPECT_TRUE(selector.NumeroElegido.isEmpty());
    EXPECT_TRUE(selector.CodigoElegido.isEmpty());
    // The bank-only option lasts for one opening: the window resets it on closing.
    EXPECT_FALSE(selector.SoloCuentasBancarias);
    EXPECT_FALSE(cuentas().isFiltered());
}
