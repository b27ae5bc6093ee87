/*
 * Keeps the lists and the table filters in step as a building, an owner or an account is chosen. A
 * change runs downwards: the building refills accounts and owners and calls the owner's handler,
 * which filters the balances and calls the account's handler, which sets the final filters and
 * enables the commands. The code lists run parallel to the combo boxes, so item i and code i must
 * always be added and cleared together. Searching by code and moving through the list enter the
 * same chain at the owner.
 */
#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"

#include "quor/collections/saldos/CamposDeCuenta.h"
#include "quor/collections/saldos/CuentasDelEdificio.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Codes are stored as doubles. Format 'f' without decimals keeps 1234567 as "1234567", where the
// default would give "1.23457e+06" and the search by code would not match it.
QString Codigo(double codigo)
{
    return QString::number(codigo, 'f', 0);
}

} // namespace

int TFormCtaCtePropietarios::edificioActual() const
{
    // With nothing selected the index is -1, `value` returns an empty text and the result is 0.
    return CodigosEdificios.value(CBEdificio->currentIndex()).toInt();
}

bool TFormCtaCtePropietarios::hayCuenta() const
{
    // An account alone is not enough: the chosen owner must have a code as well.
    return ComboBoxCuenta->currentIndex() >= 0 && !ListaDePropietarios.value(CBPropietario->currentIndex()).isEmpty();
}

CuentaDePropietario TFormCtaCtePropietarios::cuentaActual() const
{
    return {ListaDePropietarios.value(CBPropietario->currentIndex()).toDouble(), edificioActual(),
            CodigosCuentas.value(ComboBoxCuenta->currentIndex()).toInt(), ComboBoxCuenta->currentText()};
}

void TFormCtaCtePropietarios::CBEdificioChange()
{
    if (CBEdificio->currentIndex() < 0)
        return;
    const int edificio = edificioActual();
    const ControlesQuietos entradas(*DM1->CtaCte), saldos(*DM1->Saldos);
    QList<CuentaDeEdificio> cuentas;
    // If the reading fails, `cuentas` stays empty, the account list ends with no selection, and
    // `hayCuenta` is false from there on.
    EjecutarOperacion([&] { cuentas = CuentasDelEdificio(*DM1, edificio, CBEdificio->currentText()); });
    ComboBoxCuenta->clear();
    CodigosCuentas.clear();
    for (const CuentaDeEdificio &cuenta : cuentas) {
        ComboBoxCuenta->addItem(cuenta.nombre);
        CodigosCuentas << QString::number(cuenta.numero);
    }
    ComboBoxCuenta->setCurrentIndex(cuentas.isEmpty() ? -1 : 0);

    const QString filtro = q("Edificio = %1").arg(NumeroDeFiltro(edificio));
    DM1->Propietarios->setFilter(filtro);
    DM1->Propietarios->setFiltered(true);
    LlenarConCodigos(
        *CBPropietario, *DM1->Database1,
        [this, edificio, filtro] {
            CBPropietario->clear();
            ListaDePropietarios.clear();
            // Reads with a separate cursor under the same filter, so walking the owners does not
            // move `DM1->Propietarios`.
            CursorPropio propietarios(DM1->Database1, q("Propieta.DB"), filtro);
            const bool leidos = RecorrerFilasOAvisar(propietarios, LaListaDePropietarios(edificio), [this](db::Table &lista) {
                CBPropietario->addItem(Valor(lista, "NOMBRE").toString() + q(" - ") + Valor(lista, "UNIDAD").toString());
                ListaDePropietarios << Codigo(Importe(lista, "COD"));
            });
            // The first owner is chosen, or -1 for a building without owners, which the handlers
            // below take as no account.
            CBPropietario->setCurrentIndex(ListaDePropietarios.isEmpty() ? -1 : 0);
            return leidos;
        },
        [this](int i) { return QVariant(ListaDePropietarios.value(i)); },
        [this](bool otroElegido) {
            if (otroElegido)
                CBPropietarioChange();
        });

    // The filter goes first; otherwise it could hide the building being looked for. The interest
    // and the rate are read from the row found, so they come after the search.
    DM1->Edificios->setFiltered(false);
    BuscarFilaOAvisar(*DM1->Edificios, q("COD"), {edificio}, ElEdificio(edificio));
    interes_ = InteresDe(*DM1->Edificios);
    mostrarTasa();
    CBPropietarioChange();
}

void TFormCtaCtePropietarios::mostrarTasa()
{
    // Up to 15 significant digits without padding: 2.5 shows as "2.5%" and 3 as "3%".
    const QString tasa = QString::number(DM1->Edificios->fieldByName(q("INTXEXP"))->asFloat(), 'g', 15);
    DBGrid1->setGroups({{q("Expensas"), 2, 4}, {q("Interés: ") + tasa + q("%"), 5, 6}, {q("Gastos particulares"), 7, 10}});
}

void TFormCtaCtePropietarios::CBPropietarioChange()
{
    const QString propietario = ListaDePropietarios.value(CBPropietario->currentIndex());
    db::Table &saldos = *DM1->Saldos;
    const ControlesQuietos entradas(*DM1->CtaCte), quietos(saldos);
    if (propietario.isEmpty()) {
        // The filters set here last only while there is no account to show; otherwise
        // `ComboBoxCuentaChange` replaces them with the account's own.
        saldos.setFilter(q("Edificio = %1").arg(NumeroDeFiltro(edificioActual())));
    } else {
        BuscarFilaOAvisar(*DM1->Propietarios, q("COD"), {propietario.toDouble()}, ElPropietario(propietario));
        saldos.setFilter(q("Propietari = %1 and Edificio = %2").arg(NumeroDeFiltro(propietario.toDouble()), NumeroDeFiltro(edificioActual())));
    }
    saldos.setFiltered(true);
    saldos.first();
    if (ComboBoxCuenta->currentIndex() < 0 && ComboBoxCuenta->count() > 0)
        ComboBoxCuenta->setCurrentIndex(0);
    ComboBoxCuentaChange();
}

void TFormCtaCtePropietarios::ComboBoxCuentaChange()
{
    db::Table &cta = *DM1->CtaCte;
    db::Table &saldos = *DM1->Saldos;
    const ControlesQuietos entradas(cta), quietos(saldos);
    if (!hayCuenta()) {
        // A filter meant to match no entry, so the grid does not keep the previous owner's
        // account.
        cta.setFilter(q("Propietari = -1"));
        cta.setFiltered(true);
        habilitarCuenta(false);
        ButtonCrearSaldos->setEnabled(false);
        return;
    }
    const CuentaDePropietario cuenta = cuentaActual();
    const QString filtro = FiltroDeCuenta(cuenta.propietario, cuenta.cuenta);
    cta.setFilter(filtro);
    cta.setFiltered(true);
    // Opens on the newest entry, which is also the one the receipt and charge commands act on
    // until the user moves.
    cta.last();
    // Opening balances, and the date they take, are offered only for an account without entries.
    ButtonCrearSaldos->setEnabled(cta.isEmpty());
    DatePicker1->setEnabled(cta.isEmpty());
    saldos.setFilter(filtro);
    saldos.setFiltered(true);
    // The balance row is added when the account has none, so the commands that read the current
    // `Saldos` row find one; `first()` then goes to it.
    EjecutarOperacion([&] { AgregarSaldoSiFalta(*DM1, cuenta, sys::Clock::today()); });
    saldos.first();
    habilitarCuenta(true);
}

// `ButtonCrearSaldos` is left out because it depends on the account being empty, not just on there
// being one.
void TFormCtaCtePropietarios::habilitarCuenta(bool habilitar)
{
    for (QWidget *control : QList<QWidget *>{DBGrid1, SpeedButton3, SpeedButton4, SpeedButton5, BtnCalc, SpeedButton1})
        control->setEnabled(habilitar);
}

void TFormCtaCtePropietarios::EditBuscarChange()
{
    bool esNumero = false;
    const qint64 codigo = EditBuscar->text().trimmed().toLongLong(&esNumero);
    // The text is compared as a number, so "0125" finds code "125"; 0 is skipped because it stands
    // for no owner. Until a whole code matches, the text is left for more digits.
    const int indice = esNumero && codigo != 0 ? int(ListaDePropietarios.indexOf(QString::number(codigo))) : -1;
    if (indice < 0)
        return;
    CBPropietario->setCurrentIndex(indice);
    CBPropietarioChange();
    // An empty text is no number, so being called again by this change does nothing.
    EditBuscar->clear();
}

void TFormCtaCtePropietarios::MoverPropietario(int paso)
{
    // Stops at both ends without wrapping: with three owners, index 2 and a step of 1 give 3, and
    // nothing moves.
    const int indice = CBPropietario->currentIndex() + paso;
    if (indice < 0 || indice >= CBPropietario->count())
        return;
    CBPropietario->setCurrentIndex(indice);
    CBPropietarioChange();
}
