#include "quor/collections/VentanasDeCobranzas.h"

#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/collections/morosos/TFormIntimaciones.h"
#include "quor/collections/morosos/TFormMorosos.h"
#include "quor/collections/ventanas/TFormRecibos.h"
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/slips/cupon/TFormGenerarCupon.h"

#include <QComboBox>

void InstalarVentanasDeCobranzas()
{
    AgregarCreador(QStringLiteral("TFormCobranzas"), VentanaGlobal(FormCobranzas, QStringLiteral("TFormCobranzas")));
    AgregarCreador(QStringLiteral("TFormRecibos"), VentanaGlobal(FormRecibos, QStringLiteral("TFormRecibos")));
    AgregarCreador(QStringLiteral("TFormSeleccionaRecibos"),
                   VentanaGlobal(FormSeleccionaRecibos, QStringLiteral("TFormSeleccionaRecibos")));
    AgregarCreador(QStringLiteral("TFormGenerarCupon"), [] { FormGenerarCupon = new TFormGenerarCupon(VentanaPrincipal()); });
    // The coupon, made before the debtors window, opens from it for its current balance row.
    AgregarCreador(QStringLiteral("TFormMorosos"), [] {
        VentanaGlobal(FormMorosos, QStringLiteral("TFormMorosos"))();
        FormMorosos->AbrirCupon = [](const TFormMorosos::CuponPedido &p) {
            if (FormGenerarCupon)
                FormGenerarCupon->Mostrar(p.propietario, p.cuenta, p.edificio, FormMorosos->CBEdificio->currentText(),
                                          FormMorosos->CBCuenta->currentText());
        };
    });
    AgregarCreador(QStringLiteral("TFormIntimaciones"), VentanaGlobal(FormIntimaciones, QStringLiteral("TFormIntimaciones")));
}
