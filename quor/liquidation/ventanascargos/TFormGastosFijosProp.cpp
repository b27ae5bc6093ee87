/*
 * Lists the owners of a chosen building with their fixed charges and posts those charges to one
 * account on a chosen date. FormShow creates the grid and fills the building combo once, then runs
 * CBEdificioChange on each show. That handler filters the shared DM1->Propietarios table, which
 * the grid displays, and reloads the accounts of the building. SpeedButton1Click posts with the
 * chosen account and date, and FormClose takes the filter off again for the table's other users.
 * edificios_ and cuentas_ hold the codes in the same order as the combo entries, so a combo index
 * is also an index into its list.
 */
#include "quor/liquidation/ventanascargos/TFormGastosFijosProp.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/cargos/GastosFijos.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormGastosFijosProp *FormGastosFijosProp = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Four identifying columns followed by three for each of the four charges, 16 in all. For n = 2
// the fields are GASTO2, MONTOFIJO2 and RUBRO2.
QList<ui::DBGrid::Column> Columnas()
{
    QList<ui::DBGrid::Column> columnas{{q("COD"), q("#"), 6}, {q("EDIFICIO"), q("Edificio"), 4},
                                       {q("NOMBRE"), q("Nombre"), 24}, {q("UNIDAD"), q("Unidad"), 6}};
    for (int n = 1; n <= 4; ++n)
        columnas << ui::DBGrid::Column{q("GASTO%1").arg(n), q("Gasto %1").arg(n), 14}
                 << ui::DBGrid::Column{q("MONTOFIJO%1").arg(n), q("Monto %1").arg(n), 10, q("#,##0.00")}
                 << ui::DBGrid::Column{q("RUBRO%1").arg(n), q("Rubro %1").arg(n), 4};
    return columnas;
}

} // namespace

TFormGastosFijosProp::TFormGastosFijosProp(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(900, 520);
    setWindowTitle(q("Gastos fijos de propietarios"));
    LabelTitulo = PanelDeTitulo(this, q("Gastos fijos de propietarios"));
    CBEdificio = new QComboBox(this);
    CBCuentas = new QComboBox(this);
    DP1 = SelectorDeFecha(this);
    DP1->setDate(sys::Clock::today());
    SpeedButton1 = new QPushButton(q("Imputar a cuentas corrientes"), this);
    Label11 = new QPushButton(q("Cerrar"), this);
    Label11->setFlat(true);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *datos = new QGridLayout;
    datos->addWidget(new QLabel(q("Edificio"), this), 0, 0);
    datos->addWidget(CBEdificio, 0, 1);
    datos->addWidget(new QLabel(q("Cuenta"), this), 1, 0);
    datos->addWidget(CBCuentas, 1, 1);
    datos->addWidget(new QLabel(q("Fecha"), this), 2, 0);
    datos->addWidget(DP1, 2, 1);
    datos->setColumnStretch(2, 1);
    capa->addLayout(datos);
    capa->addStretch(1); // the grid takes this place when the tables are there
    auto *pie = new QHBoxLayout;
    pie->addWidget(SpeedButton1);
    pie->addStretch(1);
    pie->addWidget(Label11);
    capa->addLayout(pie);

    // activated fires only on a user's choice, not on setCurrentIndex, which is why FormShow calls
    // the handler itself.
    connect(CBEdificio, &QComboBox::activated, this, &TFormGastosFijosProp::CBEdificioChange);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormGastosFijosProp::SpeedButton1Click);
    connect(Label11, &QPushButton::clicked, this, &QDialog::accept);
}

TFormGastosFijosProp::~TFormGastosFijosProp() = default;

void TFormGastosFijosProp::FormShow()
{
    if (!DBGrid1) {
        DBGrid1 = new ui::DBGrid(DM1->DSPropietarios, Columnas(), this);
        auto *capa = static_cast<QVBoxLayout *>(layout());
        // Index 2 is the stretch, after the title (0) and the input grid (1). takeAt hands over
        // ownership, so the item is deleted here. Adding anything above it in the constructor
        // shifts this index.
        delete capa->takeAt(2); // the stretch kept for the grid
        capa->insertWidget(2, DBGrid1, 1);
    }
    if (!llena_) {
        // The callback copies the code list again whenever it is called, and reloads the accounts
        // only when told that the building is another one.
        OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
            edificios_ = ListaEdificios;
            if (otro)
                CBEdificioChange();
        });
        edificios_ = ListaEdificios;
        // Selects the first building, or -1 for an empty combo, which CBEdificioChange treats as
        // no building.
        CBEdificio->setCurrentIndex(CBEdificio->count() > 0 ? 0 : -1);
        llena_ = true;
    }
    // Needed on each show, not just the first, because FormClose removed the filter from the
    // owners table.
    CBEdificioChange();
}

void TFormGastosFijosProp::CBEdificioChange()
{
    CBCuentas->clear();
    cuentas_.clear();
    // value() returns an empty string for an index out of range, so having no building chosen ends
    // here with the account list empty.
    const QString codigo = edificios_.value(CBEdificio->currentIndex());
    if (codigo.isEmpty())
        return;
    db::Table &propietarios = *DM1->Propietarios;
    // The same condition serves both tables, the owners here and Accounts.DB below. Building 12 is
    // filtered on its number, not on its name.
    const QString filtro = q("Edificio = %1").arg(NumeroDeFiltro(codigo.toInt()));
    propietarios.setFilter(filtro);
    propietarios.setFiltered(true);
    propietarios.first();
    LlenarConCodigos(
        *CBCuentas, *DM1->Database1,
        [this, codigo, filtro] {
            // The filler empties both lists itself, so running it again does not double the
            // accounts. codigo and filtro are captured by value, since the locals of this method
            // may be gone by then.
            CBCuentas->clear();
            cuentas_.clear();
            CursorPropio cuentas(DM1->Database1, q("Accounts.DB"), filtro);
            const bool leidas = RecorrerFilasOAvisar(cuentas, LaListaDeCuentas(codigo.toInt()), [this](db::Table &t) {
                // Name and number are added together for each row, which keeps combo and code list
                // in step.
                CBCuentas->addItem(t.fieldByName(q("NOMBRE"))->asString());
                cuentas_ << t.fieldByName(q("NUMERO"))->asString();
            });
            CBCuentas->setCurrentIndex(CBCuentas->count() > 0 ? 0 : -1);
            return leidas;
        },
        [this](int i) { return QVariant(cuentas_.value(i)); });
}

void TFormGastosFijosProp::SpeedButton1Click()
{
    // With no account chosen there is nothing to post to, and this check also guards the
    // cuentas_.at() below, which requires a valid index.
    if (CBCuentas->currentIndex() < 0)
        return;
    ImputacionDeGastosFijos hecho;
    const int cuenta = cuentas_.at(CBCuentas->currentIndex()).toInt();
    // Only the account and the date are passed, so the building can reach the posting only through
    // the state of DM1 that CBEdificioChange set up.
    if (!EjecutarOperacion([&] { hecho = ImputarGastosFijos(*DM1, cuenta, DP1->date()); },
                           q("No se imputaron los gastos fijos."), true))
        return;
    MensajeInformacion(MensajeDeImputacion(hecho.gastos));
    // Owners without a balance in the account are skipped without failing the operation, so they
    // are listed after the result.
    if (!hecho.sinSaldo.isEmpty()) {
        QStringList codigos;
        // The codes come as doubles and are printed with no decimals: 120.0 becomes "120".
        for (double c : hecho.sinSaldo)
            codigos << QString::number(c, 'f', 0);
        MensajeAdvertencia(q("Los siguientes propietarios no tienen saldo en la cuenta elegida y no se les imputaron "
                             "gastos:\r") + codigos.join(q(", ")));
    }
}

void TFormGastosFijosProp::FormClose()
{
    DM1->Propietarios->setFiltered(false);
    DM1->Propietarios->setFilter(QString());
    DM1->Propietarios->first();
}
