#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/collections/caja/TFormCobrarPunitoriosAuto.h"
#include "quor/collections/morosos/ActualizacionMensual.h"
#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/collections/saldos/CuentasDelEdificio.h"
#include "quor/collections/saldos/PasajeDeSaldos.h"
#include "quor/collections/saldos/RecalculoDeSaldos.h"
#include "quor/collections/saldos/SaldosIniciales.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/liquidation/ventanascargos/TFormComposicionGastos.h"
#include "tests/quor/collections/CajaDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/LoQueDijo.h"
#include "tests/support/TablaQueSeVaAlPaso.h"
#include "tests/support/VentanaAbierta.h"
#include "tests/support/VentanaActiva.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class RecorridosDeCobranza : public CajaDePrueba
{
protected:
    // The books an operation may write, as plain text: every balance and every entry.
    QString libros()
    {
        return leerFilas("%d/%d/%.2f/%.2f/%s", q("SELECT PROPIETARI, CUENTA, SALDO_E, SALDO_I, FECHA FROM Saldos "
                                              "ORDER BY PROPIETARI, CUENTA"))
            + q(" # ")
            + leerFilas("%d/%d/%.2f/%.2f/%s", q("SELECT PROPIETARI, CUENTA, FECHA, EXPENSA_S, TOTAL FROM CtaCte "
                                            "ORDER BY PROPIETARI, CUENTA, FECHA"));
    }
    // Owner 5001 at the desk, typed and searched as the clerk does.
    static void BuscarEnLaCaja(TFormCobranzas &caja)
    {
        caja.EditPropietario->setFocus();
        caja.EditPropietario->clear();
        QTest::keyClicks(caja.EditPropietario, q("5001"));
        QTest::keyClick(caja.EditPropietario, Qt::Key_Return);
    }
};

} // namespace

// Each walk of the collections over the rows of a table, run while a step of it fails (the table
// cannot be read from that step on): it ends, tells the read that failed as such, shows no figure
// made of the rows read before it and writes nothing but what the message says was done.
TEST_F(RecorridosDeCobranza, EndTellingTheReadAndGiveNoPartResult)
{
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_E = 200 WHERE PROPIETARI = 5001 AND CUENTA = 1"), {}));
    for (const auto &[cuenta, fecha] : {std::pair{0, QDate(2026, 1, 31)}, std::pair{0, QDate(2026, 2, 28)}})
        Agregar(dm.CtaCte, {{q("PROPIETARI"), 5001}, {q("CUENTA"), cuenta}, {q("FECHA"), fecha},
                            {q("CONCEPTO"), q("Saldo anterior")}, {q("EXPENSA_S"), 1000.0}, {q("TOTAL"), 1000.0}});
    std::optional<TFormCobranzas> caja;
    const auto abrirCaja = [&caja] {
        caja.emplace();
        caja->show();
        caja->activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(&*caja));
        ASSERT_TRUE(EsperarAperturaDe(*caja));
    };
    TFormComposicionGastos composicion;
    bool composicionAbierta = false;
    std::optional<TFormCobrarPunitoriosAuto> imputacion;
    // The current-account window on owner 5001's account 0, standing on its last entry.
    const auto enLaCuenta = [this] {
        ASSERT_TRUE(dm.CtaCte->setFilter(FiltroDeCuenta(5001, 0)));
        ASSERT_TRUE(dm.CtaCte->setFiltered(true));
        ASSERT_TRUE(dm.CtaCte->last());
    };

    const struct {
        const char *operacion;
        db::Table *tabla;
        QString tablaSql;
        int paso; // the move of `tabla` whose read fails; 0: the table is gone before the run
        QString comienzo; // how the message begins
        std::function<void()> preparar, correr;
        std::function<bool()> sinResultadoParcial;
    } casos[] = {
        {"the desk's totals of the owner's balances", dm.Saldos, q("Saldos"), 1,
         q("No se pudieron leer los saldos del propietario 5001: "),
         abrirCaja, [&] { BuscarEnLaCaja(*caja); },
         [&] {
             // No owner is shown to collect from, and no total of part of the accounts.
             const bool vacia = caja->LabelTotalE->text().isEmpty() && caja->LabelTotalSaldos->text().isEmpty()
                 && !caja->DBText1->isVisible();
             caja.reset();
             return vacia;
         }},
        {"the desk's particular charges of the account", dm.CtaCte2, q("CtaCte"), 2,
         q("No se pudo leer la cuenta corriente del propietario 5001: "),
         [&] {
             ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_G = 50 WHERE PROPIETARI = 5001 AND CUENTA = 0"), {}));
             abrirCaja();
             BuscarEnLaCaja(*caja);
             FormComposicionGastos = &composicion;
             AlAbrirse<TFormComposicionGastos>([&](TFormComposicionGastos &d) {
                 composicionAbierta = true;
                 d.reject();
             });
         },
         [&] { QTest::mouseClick(caja->BtnVerGastos, Qt::LeftButton); },
         [&] {
             // No list of part of the charges is offered to compose.
             FormComposicionGastos = nullptr;
             caja.reset();
             return !composicionAbierta;
         }},
        {"the automatic imputation's list of accounts", dm.Saldos, q("Saldos"), 3,
         q("No se pudieron leer los saldos del propietario 5001: "),
         [&] {
             ASSERT_TRUE(dm.Propietarios->findKey({5001}));
             ASSERT_TRUE(dm.Saldos->setFilter(q("PROPIETARI = 5001")));
             ASSERT_TRUE(dm.Saldos->setFiltered(true));
             imputacion.emplace(dm);
         },
         [&] {
             imputacion->show();
             EXPECT_TRUE(QTest::qWaitFor([&] { return !imputacion->isVisible(); }, 10000)) << "the dialog stayed open";
         },
         [&] {
             const bool vacia = imputacion->LV1->topLevelItemCount() == 0 && imputacion->Saldos.isEmpty()
                 && imputacion->LabelTotal->text().isEmpty() && imputacion->result() == QDialog::Rejected;
             imputacion.reset();
             return vacia;
         }},
        {"the monthly interest update", dm.Saldos, q("Saldos"), 2, q("No se pudieron leer los saldos a actualizar: "),
         {}, [&] { ActualizarSaldos(dm, QDate(2026, 4, 1), 3); }, {}},
        {"the credit transfer's owners", dm.Propietarios, q("Propieta"), 0,
         q("No se pudo leer la lista de propietarios del edificio 5: "), {},
         [&] { PasarSaldos(dm, 5, QDate(2026, 3, 9)); }, {}},
        {"the opening balances' owners", dm.Propietarios, q("Propieta"), 0,
         q("No se pudo leer la lista de propietarios del edificio 5: "), {},
         [&] { CrearSaldosIniciales(dm, CuentaDePropietario{0, 5, 1, q("Expensas extraordinarias")}, QDate(2026, 2, 1)); },
         {}},
        {"the building's accounts", dm.Accounts, q("Accounts"), 2, q("No se pudo leer la lista de cuentas del edificio 5: "),
         {}, [&] { CuentasDelEdificio(dm, 5, q("Consorcio de prueba")); }, {}},
        {"the recompute of an account", dm.CtaCte, q("CtaCte"), 1,
         q("No se pudo leer la cuenta corriente del propietario 5001: "), enLaCuenta,
         [&] { RecalcularSaldos(dm, InteresDelEdificio{3.0f, 0}); }, {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.operacion);
        if (caso.preparar)
            caso.preparar();
        const QString antes = libros();
        const ui::ScriptedAnswers respuestas;
        QString dicho;
        {
            const TablaQueSeVaAlPaso alPaso(*caso.tabla, caso.tablaSql, caso.paso);
            try {
                dicho = LoQueDijo(caso.correr, respuestas);
            } catch (const WalkNeverEnds &) {
                ADD_FAILURE() << "the walk went on stepping where its read failed";
            }
            EXPECT_TRUE(alPaso.seFue()) << "the walk did not get to the step that fails";
        }
        EXPECT_TRUE(dicho.startsWith(caso.comienzo)) << dicho.toStdString();
        if (caso.sinResultadoParcial)
            EXPECT_TRUE(caso.sinResultadoParcial());
        for (db::Table *t : {dm.Saldos, dm.CtaCte, dm.Accounts}) {
            t->setFiltered(false);
            t->setFilter(QString());
        }
        // An operation that stops owner by owner says how far it went; every other wrote nothing.
        if (dicho.contains(q("Propietarios completados: ")))
            EXPECT_TRUE(dicho.endsWith(q("\rLo hecho hasta allí quedó guardado.\rPropietarios completados: 0. Se detuvo en el propietario 5001.")))
                << dicho.toStdString();
        else
            EXPECT_EQ(libros(), antes);
    }
}
