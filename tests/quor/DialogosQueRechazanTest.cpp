#include "quor/accounting/pagos/ElectorDeCuenta.h"
#include "quor/accounting/pagos/TFormConfirmaCheque.h"
#include "quor/collections/caja/TFormPagoMoneda.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/liquidation/novedades/TFormAddGasto.h"
#include "quor/liquidation/novedades/TFormAddGasto2.h"
#include "quor/liquidation/novedades/TFormModificarImporte.h"
#include "quor/slips/cupon/TFormAgregarDetalleCupon.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/AlAbrirse.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What a box shows of `tecleado`: an amount box, once left, shows the amount it holds with its
// cents ("-5" as "-5.00").
QString Mostrado(QWidget &caja, const QString &tecleado)
{
    if (auto *numero = qobject_cast<QDoubleSpinBox *>(&caja))
        return numero->textFromValue(tecleado.toDouble());
    return tecleado;
}

// The text a box shows as the user left it.
QString Escrito(QWidget &caja)
{
    if (auto *numero = qobject_cast<QAbstractSpinBox *>(&caja))
        return numero->findChild<QLineEdit *>()->text();
    return static_cast<QLineEdit &>(caja).text();
}

// Types `texto` into `caja` over what it showed, as a person does.
void Escribir(QWidget &caja, const QString &texto)
{
    caja.setFocus();
    if (auto *numero = qobject_cast<QAbstractSpinBox *>(&caja))
        numero->selectAll();
    else
        static_cast<QLineEdit &>(caja).selectAll();
    QTest::keyClicks(&caja, texto);
}

QPushButton *Aceptar(QWidget &dialogo)
{
    for (QPushButton *boton : dialogo.findChildren<QPushButton *>())
        if (boton->text().remove(QLatin1Char('&')) == q("Aceptar") && boton->isVisible())
            return boton;
    return nullptr;
}

using Accion = std::function<void(QWidget &)>;

// Runs `accion` on the dialog of class T once it has opened.
template <class T> std::function<void(const Accion &)> AlAbrirseEl()
{
    return [](const Accion &accion) { AlAbrirse<T>([accion](T &dialogo) { accion(dialogo); }); };
}

// A dialog whose "Aceptar" refuses what was typed, opened as its caller opens it.
struct Dialogo {
    const char *nombre;
    std::function<void(const Accion &)> alAbrirse;
    std::function<void()> abrir;                    // returns once the dialog closed
    std::function<QWidget &(QWidget &dialogo)> caja; // the box refused
    std::function<void(QWidget &dialogo)> preparar;  // what else its caller or the user fills in
    const char *texto;
    const char *mensaje;
};

template <class T> T &Como(QWidget &w)
{
    return static_cast<T &>(w);
}

} // namespace

// Each dialog that refuses what was typed in a box keeps itself open with it: the message names
// the box and what it admits, the box keeps the text as typed, with the focus, so the user mends
// it or cancels. Before, the dialog closed and the caller refused the value it handed back, with
// the number, account, amount and date gone; or took it.
TEST(DialogosQueRechazan, UnRechazoDejaElDialogoConLoEscritoYElFocoEnLaCaja)
{
    QuorSobreLaMuestra quor;
    // The cheque offers the sample's bank accounts: on the server they are copied there first.
    ASSERT_TRUE(TestEngine::onServer() ? quor.arrancarConSusFilasEn(TestEngine::freshDatabase()) : quor.arrancar());
    const auto cheque = [] {
        // A payment order keeps the cheque's number in a whole-number column.
        TFormConfirmaCheque &dialogo = AlNecesitarla(FormConfirmaCheque);
        dialogo.GuardarNumeroEn(*DM1->OPagoD2->fieldByName(q("NUMERO")));
        // The bank accounts of every building, as an order over the sample's buildings offers them.
        ASSERT_TRUE(dialogo.Cuentas->LlenarConCuentas(*DM1, q("(Edificio > 0)")));
        dialogo.EditImporte->setValue(300);
        dialogo.exec();
    };
    const auto numeroDeCheque = [](QWidget &d) -> QWidget & { return *Como<TFormConfirmaCheque>(d).EditNumero; };
    const auto conCuenta = [](QWidget &d) { EXPECT_TRUE(Como<TFormConfirmaCheque>(d).BtnAceptar->isEnabled()); };
    TFormModificarImporte modificarImporte;
    TFormPagoMoneda moneda(*DM1);
    TFormAgregarDetalleCupon conceptoDelCupon;
    const QList<Dialogo> dialogos{
        {"Cheque de una orden de pago", AlAbrirseEl<TFormConfirmaCheque>(), cheque, numeroDeCheque, conCuenta, "12-A", "El número de cheque debe ser numérico."},
        {"Cheque de una orden de pago", AlAbrirseEl<TFormConfirmaCheque>(), cheque, numeroDeCheque, conCuenta, "99999999999999999999",
         "El número de cheque debe ser un número entero de 0 a 2147483647."},
        {"Cheque de una orden de pago", AlAbrirseEl<TFormConfirmaCheque>(), cheque, numeroDeCheque, conCuenta, "-5",
         "El número de cheque debe ser un número entero de 0 a 2147483647."},
        {"Ingresar Gasto", AlAbrirseEl<TFormAddGasto>(),
         [] {
             AlNecesitarla(FormAddGasto).Modificar = false;
             FormAddGasto->exec();
         },
         [](QWidget &d) -> QWidget & { return *Como<TFormAddGasto>(d).EditMonto; },
         [](QWidget &d) { Escribir(*Como<TFormAddGasto>(d).EditConcepto, q("Vidrio")); }, "-12.50",
         "Monto: debe ser mayor que cero."},
        {"Imputar como gasto particular al propietario", AlAbrirseEl<TFormAddGasto2>(),
         [] {
             TFormAddGasto2 &dialogo = AlNecesitarla(FormAddGasto2);
             dialogo.CBPropietarios->clear();
             dialogo.CBPropietarios->addItem(q("Propietario - 1"));
             dialogo.exec();
         },
         [](QWidget &d) -> QWidget & { return *Como<TFormAddGasto2>(d).EditMonto; }, [](QWidget &) {}, "-250.50",
         "Monto: debe ser mayor que cero."},
        {"Modificar Importe", AlAbrirseEl<TFormModificarImporte>(), [&] { modificarImporte.exec(); },
         [](QWidget &d) -> QWidget & { return *Como<TFormModificarImporte>(d).EditNuevo; }, [](QWidget &) {}, "0",
         "Nuevo importe: debe ser mayor que cero."},
        {"Pagos con otras monedas", AlAbrirseEl<TFormPagoMoneda>(), [&] { moneda.exec(); },
         [](QWidget &d) -> QWidget & { return *Como<TFormPagoMoneda>(d).EditCantidad; }, [](QWidget &) {}, "-5",
         "Cantidad: debe ser mayor que cero."},
        {"Agregar concepto a cobrar", AlAbrirseEl<TFormAgregarDetalleCupon>(), [&] { conceptoDelCupon.exec(); },
         [](QWidget &d) -> QWidget & { return *Como<TFormAgregarDetalleCupon>(d).EditMonto; }, [](QWidget &) {}, "0",
         "El monto de un concepto a cobrar debe ser mayor que cero.\rLa lista de conceptos no se cambió: corrija el monto o "
         "cancele."},
    };
    for (const Dialogo &d : dialogos) {
        ui::ScriptedAnswers respuestas;
        bool abierto = false, conFoco = false;
        QString escrito, tecleado;
        d.alAbrirse([&](QWidget &dialogo) {
            d.preparar(dialogo);
            QWidget &caja = d.caja(dialogo);
            Escribir(caja, q(d.texto));
            if (QPushButton *aceptar = Aceptar(dialogo))
                QTest::mouseClick(aceptar, Qt::LeftButton);
            else
                ADD_FAILURE() << d.nombre << ": sin \"Aceptar\"";
            abierto = dialogo.isVisible();
            escrito = Mostrado(caja, Escrito(caja));
            tecleado = Mostrado(caja, q(d.texto));
            conFoco = dialogo.focusWidget() == &caja || caja.isAncestorOf(dialogo.focusWidget());
            static_cast<QDialog &>(dialogo).reject();
        });
        d.abrir();
        EXPECT_TRUE(abierto) << d.nombre << " " << d.texto;
        EXPECT_EQ(escrito, tecleado) << d.nombre;
        EXPECT_TRUE(conFoco) << d.nombre << " " << d.texto;
        EXPECT_EQ(respuestas.messages().size(), 1) << d.nombre << " " << d.texto;
        if (!respuestas.messages().isEmpty()) {
            EXPECT_EQ(respuestas.last().text, q(d.mensaje)) << d.nombre;
        }
    }
}
