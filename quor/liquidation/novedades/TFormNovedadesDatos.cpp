// What the voucher window shows: its lists and the current voucher.
#include "common/LecturaFallida.h"
#include "quor/liquidation/novedades/TFormNovedades.h"

#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBNavigator.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/gastos/ColumnasDeEdificio.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/gastos/RubrosOfrecidos.h"
#include "quor/liquidation/novedades/TextoDeCampo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The field comes from the row of Gastos that is current at the moment of the call, so the value
// changes with the table's position. The callers use the result at once without a test, so `campo`
// must be a column of Gastos.
const db::Field *F(const char *campo)
{
    return DM1->Gastos->fieldByName(q(campo));
}

// The selector's minimum date stands for "no date": a null field is shown as that date and FechaDe
// turns it back into null, so an empty due date survives being shown and read again.
void PonerFecha(QDateEdit *selector, const db::Field *campo)
{
    selector->setDate(campo->isNull() ? selector->minimumDate() : campo->asDate());
}

QVariant FechaDe(const QDateEdit *selector)
{
    return selector->date() == selector->minimumDate() ? QVariant() : QVariant(selector->date());
}

// Empty text becomes null and not 0, so a number that was left out can be told from a zero that
// was typed.
QVariant NumeroDe(const QLineEdit *edit)
{
    return edit->text().isEmpty() ? QVariant() : QVariant(edit->text().toDouble());
}

} // namespace

// A voucher being added counts as much as one being changed; what may be typed and whether the
// lists may show the voucher again both hang on this.
bool TFormNovedades::Editando() const
{
    const db::Table::State estado = DM1->Gastos->state();
    return estado == db::Table::State::Edit || estado == db::Table::State::Insert;
}

void TFormNovedades::LlenarProveedores()
{
    db::Table &p = *DM1->Proveedores;
    // Clearing, adding and choosing items would each send the combo's change signals; they are
    // held back while the list is filled here.
    const QSignalBlocker bloqueo(CBProveedor);
    // The first function refills the list and returns whether the reading succeeded, the second
    // gives the code at a position, and the third shows the current voucher again.
    LlenarConCodigos(
        *CBProveedor, *p.database(),
        [this, &p] {
            p.setIndexName(q("ByNombre"));
            CBProveedor->clear();
            // Combo and code list are emptied and filled together: position i in one must be
            // position i in the other, because Leer and MostrarCampos translate between them by
            // position.
            proveedores_.clear();
            const bool leidos = RecorrerFilasOAvisar(p, LaListaDeProveedores(), [this](db::Table &t) {
                CBProveedor->addItem(t.fieldByName(q("NOMBRE"))->asString());
                proveedores_ << t.fieldByName(q("COD"))->asFloat();
            });
            // Qt selects the first item added to an empty combo by itself; -1 undoes that, so a
            // supplier nobody chose is not taken for a choice.
            CBProveedor->setCurrentIndex(-1);
            return leidos;
        },
        [this](int i) { return QVariant(proveedores_.value(i, -1)); }, [this](bool) { MostrarElComprobante(); });
}

void TFormNovedades::LlenarRubros(bool todos)
{
    const QSignalBlocker bloqueo(CBRubro);
    LlenarConCodigos(
        *CBRubro, *DM1->Rubros->database(),
        [this, todos] {
            // The choice is remembered by code, since its position may change. With codes 3, 5, 8
            // and position 1 chosen, the code is 5; if the new list is 1, 3, 5, it is chosen again
            // at position 2. A code that is no longer listed gives -1, which leaves nothing
            // chosen.
            const int elegido = rubros_.value(CBRubro->currentIndex(), -1);
            CBRubro->clear();
            rubros_.clear();
            bool leidos = false;
            for (const RubroOfrecido &r : todos ? TodosLosRubros(*DM1->Rubros, &leidos)
                                                : RubrosDeComprobantes(*DM1->Rubros, &leidos)) {
                CBRubro->addItem(r.descripcion);
                rubros_ << r.codigo;
            }
            CBRubro->setCurrentIndex(int(rubros_.indexOf(elegido)));
            return leidos;
        },
        [this](int i) { return QVariant(rubros_.value(i, -1)); }, [this](bool) { MostrarElComprobante(); });
}

void TFormNovedades::LlenarCuentas(int edificio)
{
    db::Table &a = *DM1->AccountsLookup;
    const QSignalBlocker bloqueo(CBCuentas);
    LlenarConCodigos(
        *CBCuentas, *a.database(),
        [this, &a, edificio] {
            CBCuentas->clear();
            cuentas_.clear();
            // The lookup table is narrowed to one building for this reading only.
            a.setFilter(q("Edificio = %1").arg(NumeroDeFiltro(edificio)));
            a.setFiltered(true);
            const bool leidas = RecorrerFilasOAvisar(a, LaListaDeCuentas(edificio), [this](db::Table &t) {
                CBCuentas->addItem(t.fieldByName(q("NOMBRE"))->asString());
                // Account numbers are kept as text: Mostrar looks the voucher's account up as
                // text, and Leer converts the chosen one to a number.
                cuentas_ << t.fieldByName(q("NUMERO"))->asString();
            });
            // The filter is taken off whether or not the reading succeeded, otherwise later users
            // of the shared lookup table would see this building's accounts alone.
            a.setFiltered(false);
            a.setFilter(QString());
            CBCuentas->setCurrentIndex(-1);
            return leidas;
        },
        [this](int i) { return QVariant(cuentas_.value(i)); }, [this](bool) { MostrarElComprobante(); });
}

void TFormNovedades::MostrarElComprobante()
{
    // While a voucher is typed the lists keep what was chosen; otherwise they show the voucher's.
    if (isVisible() && !Editando() && !operando_)
        Mostrar();
}

void TFormNovedades::LlenarColumnas()
{
    const QSignalBlocker bloqueo(CBColumnas);
    CBColumnas->clear();
    // The index is tested first because at() must not get -1. findKey also moves Edificios to the
    // chosen building, whose row is the one the columns are then read from. With no building, or
    // one that is not found, the list stays empty.
    if (CBEdificio->currentIndex() < 0 || !DM1->Edificios->findKey({edificios_.at(CBEdificio->currentIndex()).toInt()}))
        return;
    for (const ColumnaProrrateada &c : ColumnasProrrateadas(*DM1->Edificios))
        CBColumnas->addItem(c.descripcion);
}

void TFormNovedades::CBEdificioChange()
{
    if (CBEdificio->currentIndex() < 0)
        return;
    LlenarColumnas();
    if (CBColumnas->count() == 0)
        MensajeInformacion(q("Al menos debe existir una columna con porcentual al cual puedan imputarse los gastos.\r"
                             "(Revise la solapa de parámetros del consorcio y verifique que al menos una columna no\r"
                             "tenga la opción de monto fijo tildada.)"));
    else
        CBColumnas->setCurrentIndex(0);
    // The account at the same place in the new building's list stays chosen.
    const int cuenta = CBCuentas->currentIndex();
    // The account's position has to be read before this call, which empties the list and leaves -1
    // chosen.
    LlenarCuentas(edificios_.at(CBEdificio->currentIndex()).toInt());
    // Position 2 stays chosen when the new building has three or more accounts; with two accounts
    // nothing is chosen.
    CBCuentas->setCurrentIndex(cuenta < CBCuentas->count() ? cuenta : -1);
}

void TFormNovedades::Mostrar()
{
    db::Table *g = DM1->Gastos;
    // This comes before the test for an empty table, so the voucher's own fields are refreshed
    // even when there is no voucher to show.
    MostrarCampos();
    if (g->isEmpty()) {
        LimpiarEleccion();
        return;
    }
    {
        // Choosing the voucher's building must not be handled as a change of building, which would
        // pick the first column and keep the account by position; accounts and columns are set
        // from the voucher below.
        const QSignalBlocker bloqueo(CBEdificio);
        DPicker->setDate(F("FECHA")->asDate());
        CBEdificio->setCurrentIndex(int(edificios_.indexOf(F("EDIFICIO")->asString())));
    }
    // The accounts must be those of the voucher's building before its account is looked up,
    // because the search runs over the list this call fills.
    LlenarCuentas(int(F("EDIFICIO")->asInteger()));
    CBCuentas->setCurrentIndex(int(cuentas_.indexOf(F("CUENTA")->asString())));
    // A voucher that is already paid cannot be marked to be paid on accepting.
    CheckPagarAlAceptar->setEnabled(!F("PAGADO")->asBoolean());
    LlenarColumnas();
    // COLUMNA counts from 1 and the combo from 0: column 1 selects position 0. Column 0 gives -1,
    // and column 4 in a list of three gives 3, past the end; both leave nothing chosen.
    const int columna = int(F("COLUMNA")->asInteger()) - 1;
    CBColumnas->setCurrentIndex(columna >= 0 && columna < CBColumnas->count() ? columna : -1);
    CBRubro->setCurrentIndex(int(rubros_.indexOf(int(F("RUBRO")->asInteger()))));
}

// The voucher's own fields (the choices of building, account, column and rubro apart).
void TFormNovedades::MostrarCampos()
{
    const db::Table &g = *DM1->Gastos;
    LabelRef->setText(TextoDeCampo(g, q("REF")));
    // A null supplier is tested apart so that it is not looked up as if it were a code.
    CBProveedor->setCurrentIndex(F("PROVEEDOR")->isNull() ? -1 : int(proveedores_.indexOf(F("PROVEEDOR")->asFloat())));
    const QString tipo = F("COMPROBANT")->asString();
    RBFactura->setChecked(tipo == q("F"));
    RBRecibo->setChecked(tipo == q("R"));
    RBTicket->setChecked(tipo == q("T"));
    EditLetra->setText(F("LETRA")->asString());
    // A null point of sale shows as empty text, which NumeroDe reads back as null.
    EditPV->setText(F("PV")->isNull() ? QString() : QString::number(F("PV")->asInteger()));
    DBNumero->setText(TextoDeCampo(g, q("NUMERO")));
    PonerFecha(DPVence1, F("VENCIMIEN1"));
    PonerFecha(DPVence2, F("VENCIMIEN2"));
    CBRecordar1->setChecked(F("RECORDAR1")->asBoolean());
    CBRecordar2->setChecked(F("RECORDAR2")->asBoolean());
    // The edits count from 0 and the columns from 1: the first edit shows DESC1. Every edit in the
    // list needs a column with its number.
    for (int i = 0; i < EditDesc.size(); ++i)
        EditDesc.at(i)->setText(g.fieldByName(q("DESC%1").arg(i + 1))->asString());
    EditImporte->setValue(F("IMPORTE")->asFloat());
    LabelSaldo->setText(TextoDeCampo(g, q("SALDO")));
    CheckLiquidada->setChecked(F("LIQUIDADO")->asBoolean());
    LabelLiquidada->setText(F("LIQUIDADO")->asBoolean()
                                ? TextoDeCampo(g, q("FECHA_LIQ")) + q("  ") + TextoDeCampo(g, q("PERIODO"))
                                : QString());
    CheckPagada->setChecked(F("PAGADO")->asBoolean());
    LabelPagada->setText(F("PAGADO")->asBoolean() ? TextoDeCampo(g, q("FECHA_PAG")) : QString());
}

void TFormNovedades::LimpiarEleccion()
{
    // The three combos are cleared in silence, so that emptying the building does not set off the
    // handling of a new choice.
    for (QComboBox *c : {CBEdificio, CBRubro, CBCuentas}) {
        const QSignalBlocker bloqueo(c);
        c->setCurrentIndex(-1);
    }
    CBColumnas->clear();
    DPicker->setDate(sys::Clock::today());
}

// The remembered duplicate is dropped together with the visible warning, so neither outlasts the
// other.
void TFormNovedades::LimpiarAviso()
{
    Label12->setStyleSheet(QString());
    ImagenAviso->hide();
    duplicado_.clear();
}

// Sets the controls from the state of Gastos, so it has to run after each change of that state.
// Browsing and editing exclude each other: the navigator is disabled while the data panel is
// enabled, which keeps the user from moving off a voucher half typed.
void TFormNovedades::EstadoCambio()
{
    const bool editando = Editando();
    PanelDatos->setEnabled(editando);
    if (Navegador)
        Navegador->setEnabled(!editando);
    BtnNuevoProve->setVisible(editando);
    BtnNuevoRubro->setVisible(editando);
    // Two controls share the number's role: one takes the number typed while editing, the other
    // shows the stored one.
    EditNumero->setVisible(editando);
    DBNumero->setVisible(!editando);
    // Supplier and amount are locked together when a voucher under edit may not have its amount
    // changed.
    CBProveedor->setEnabled(!editando || importeEditable_);
    EditImporte->setReadOnly(editando && !importeEditable_);
}

// Gathers what the controls hold without checking it. Supplier, building, account and rubro must
// be chosen beforehand, because at() requires a valid position and -1 is not one.
DatosDeComprobante TFormNovedades::Leer() const
{
    DatosDeComprobante d;
    d.proveedor = proveedores_.at(CBProveedor->currentIndex());
    d.edificio = edificios_.at(CBEdificio->currentIndex()).toInt();
    d.cuenta = cuentas_.at(CBCuentas->currentIndex()).toDouble();
    d.rubro = rubros_.at(CBRubro->currentIndex());
    // The reverse of the subtraction in Mostrar: position 0 is column 1, and no choice (-1)
    // becomes 0.
    d.columna = CBColumnas->currentIndex() + 1;
    d.fecha = DPicker->date();
    // With neither receipt nor ticket checked the voucher is read as "F", so the type is never
    // empty.
    d.comprobante = RBRecibo->isChecked() ? q("R") : RBTicket->isChecked() ? q("T") : q("F");
    d.letra = EditLetra->text();
    d.pv = NumeroDe(EditPV);
    d.numero = NumeroDe(EditNumero);
    d.importe = EditImporte->value();
    d.vencimiento1 = FechaDe(DPVence1);
    d.vencimiento2 = FechaDe(DPVence2);
    d.recordar1 = CBRecordar1->isChecked();
    d.recordar2 = CBRecordar2->isChecked();
    // The texts are added in the order of the edits, so the first is the one shown from DESC1;
    // empty ones are kept to hold their place.
    for (const QLineEdit *e : EditDesc)
        d.descripcion << e->text();
    return d;
}
