/*
 * Runs the dialog that moves an amount from one account to another. Choosing a building refills
 * its list of accounts, and each refill or choice of account ends in verificarAceptar, which
 * decides whether "Aceptar" can be pressed. Both building combos hold the same buildings in the
 * same order, so their indexes can be compared and copied. Within one building the second combo is
 * hidden but kept on the index of the first, and accepting reads both in either mode. The writing
 * goes through HacerOperacion, and the typed values are cleared only once the operation is done.
 */
#include "quor/accounting/bancos/TFormOperacionesFinancieras.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DeclaredCommand.h"
#include "quor/accounting/bancos/OperacionFinanciera.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormOperacionesFinancieras *FormOperacionesFinancieras = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Every account of the building, bank or not, by name with its number: the first one chosen, or
// none when not `elegirLaPrimera`. `alLlenarse` follows each filling of the open window.
void LlenarCuentas(QComboBox &cuentas, const QVariant &edificio, bool elegirLaPrimera, const std::function<void()> &alLlenarse)
{
    {
        // Another building's accounts: what was chosen among the last one's is no choice here.
        const QSignalBlocker quieto(&cuentas);
        cuentas.clear();
    }
    // `edificio` is captured by value because the reading may run again after this function has
    // returned. The combo is captured by reference, so it has to outlive those later readings.
    LlenarComboYVolverALeer(cuentas, *DM1->Accounts->database(), [&cuentas, edificio] {
        // With no building chosen the list stays empty, and that is reported as a good read.
        if (!edificio.isValid())
            return true;
        CursorPropio lista(DM1->Accounts->database(), DM1->Accounts->tableName(), q("Edificio = %1").arg(NumeroDeFiltro(edificio.toInt())));
        return RecorrerFilasOAvisar(lista, LaListaDeCuentas(edificio), [&cuentas](db::Table &t) {
            // The account number travels as the item's data; BtnAceptarClick takes it from there,
            // never from the text.
            cuentas.addItem(t.fieldByName(q("NOMBRE"))->asString(), t.fieldByName(q("NUMERO"))->asInteger());
        });
    }, [alLlenarse](bool) { alLlenarse(); }, elegirLaPrimera);
}

} // namespace

TFormOperacionesFinancieras::TFormOperacionesFinancieras(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), DatePicker1(SelectorDelDia(sys::Clock::today())), RadioGroup1(new QButtonGroup(this)),
      CBEdificios1(new QComboBox(this)), CBCuentas1(new QComboBox(this)), CBEdificios2(new QComboBox(this)),
      CBCuentas2(new QComboBox(this)), LabelEdificio2(new QLabel(q("Consorcio:"), this)), EditDetalle(CampoDeTexto(this, 100)),
      EditMonto(EditorDeCifra(this)), CBContinuar(new QCheckBox(q("Volver a abrir luego de aceptar"), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)), BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setWindowTitle(q("Contabilidad"));
    resize(560, 480);
    DatePicker1->setParent(this);
    auto *tipo = new QGroupBox(q("Tipo de operación"), this);
    auto *opciones = new QVBoxLayout(tipo);
    // The ids matter: entreConsorcios() compares the checked one with 1.
    for (auto [id, texto] : {std::pair{0, "Entre cuentas de un mismo consorcio"}, {1, "Entre cuentas de diferentes consorcios"}}) {
        auto *opcion = new QRadioButton(q(texto), tipo);
        RadioGroup1->addButton(opcion, id);
        opciones->addWidget(opcion);
    }
    RadioGroup1->button(0)->setChecked(true);
    auto *debito = new QGroupBox(q("Cuenta a debitar"), this);
    auto *camposDebito = new QFormLayout(debito);
    camposDebito->addRow(q("Consorcio:"), CBEdificios1);
    camposDebito->addRow(q("Cuenta:"), CBCuentas1);
    auto *credito = new QGroupBox(q("Cuenta a acreditar"), this);
    auto *camposCredito = new QFormLayout(credito);
    camposCredito->addRow(LabelEdificio2, CBEdificios2);
    camposCredito->addRow(q("Cuenta:"), CBCuentas2);
    auto *importe = new QFormLayout;
    importe->addRow(q("Fecha:"), DatePicker1);
    importe->addRow(q("Detalle:"), EditDetalle);
    importe->addRow(q("Importe:"), EditMonto);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Operaciones financieras")));
    columna->addWidget(tipo);
    columna->addWidget(debito);
    columna->addWidget(credito);
    columna->addLayout(importe);
    columna->addWidget(CBContinuar);
    columna->addStretch();
    columna->addLayout(FilaDeBotones({}, {BtnAceptar, BtnCancelar}));
    // setChecked does not emit idClicked, so the handler is called by hand to bring the second
    // building's visibility in line with the option checked above.
    RadioGroup1Click();
    connect(RadioGroup1, &QButtonGroup::idClicked, this, &TFormOperacionesFinancieras::RadioGroup1Click);
    connect(CBEdificios1, &QComboBox::currentIndexChanged, this, &TFormOperacionesFinancieras::CBEdificios1Change);
    connect(CBEdificios2, &QComboBox::currentIndexChanged, this, &TFormOperacionesFinancieras::CBEdificios2Change);
    // The account combos need only the check of the button, as nothing else is filled from them.
    for (QComboBox *cuentas : {CBCuentas1, CBCuentas2})
        connect(cuentas, &QComboBox::currentIndexChanged, this, &TFormOperacionesFinancieras::verificarAceptar);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormOperacionesFinancieras::BtnAceptarClick);
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        // FormShow does not touch this box, so without this a cancelled window would still have it
        // ticked when shown again.
        CBContinuar->setChecked(false);
        reject();
    });
}

bool TFormOperacionesFinancieras::entreConsorcios() const
{
    return RadioGroup1->checkedId() == 1;
}

void TFormOperacionesFinancieras::FormShow()
{
    // Detail and amount start empty at each showing; the date is not reset here.
    EditDetalle->clear();
    EditMonto->setValue(0);
    {
        // Both combos are emptied silently, or each clearing would start a refill of the accounts
        // for no building.
        const QSignalBlocker quieto1(CBEdificios1), quieto2(CBEdificios2);
        CBEdificios1->clear();
        CBEdificios2->clear();
    }
    // Both lists come of one read, and are filled again together.
    LlenarComboYVolverALeer(*CBEdificios1, *DM1->Edificios->database(), [this] {
        // The helper is handed only CBEdificios1, so this function clears and restores
        // CBEdificios2 itself. The choice is remembered by code and not by index: a building at
        // index 3 that comes back at index 4 is still found.
        const QVariant credito = CBEdificios2->currentData();
        const QSignalBlocker quieto(CBEdificios2);
        CBEdificios2->clear();
        CursorPropio edificios(DM1->Edificios->database(), DM1->Edificios->tableName(), QString());
        // Names that begin with "@" are left out. Each remaining building is added to both combos
        // in the same pass, which keeps their indexes interchangeable.
        const bool leidos = RecorrerFilasOAvisar(edificios, LaListaDeEdificios(), [this](db::Table &t) {
            if (const QString nombre = t.fieldByName(q("NOMBRE"))->asString(); !nombre.startsWith(QLatin1Char('@')))
                for (QComboBox *combo : {CBEdificios1, CBEdificios2})
                    combo->addItem(nombre, t.fieldByName(q("COD"))->asInteger());
        });
        const int otraVez = credito.isValid() ? CBEdificios2->findData(credito) : -1;
        // If the remembered building is gone, the first one is chosen, or none when the list is
        // empty.
        CBEdificios2->setCurrentIndex(otraVez >= 0 ? otraVez : (CBEdificios2->count() ? 0 : -1));
        return leidos;
    }, [this](bool otra) {
        if (!otra)
            return;
        // The second building goes first. Within one building CBEdificios1Change then refills the
        // credited accounts with none chosen; in the opposite order CBEdificios2Change would leave
        // the first account chosen there.
        CBEdificios2Change();
        CBEdificios1Change();
    });
}

// Within one building the credited account is one of the same building's, none chosen yet.
void TFormOperacionesFinancieras::CBEdificios1Change()
{
    const auto seguir = [this] { verificarAceptar(); };
    LlenarCuentas(*CBCuentas1, CBEdificios1->currentData(), true, seguir);
    if (!entreConsorcios()) {
        // Unblocked, this change of index would run CBEdificios2Change, which chooses the first
        // credited account.
        const QSignalBlocker quieto(CBEdificios2);
        CBEdificios2->setCurrentIndex(CBEdificios1->currentIndex());
        LlenarCuentas(*CBCuentas2, CBEdificios1->currentData(), false, seguir);
    }
    // LlenarCuentas empties the combos with their signals blocked, so the button is also checked
    // here and not only after a filling.
    verificarAceptar();
}

void TFormOperacionesFinancieras::CBEdificios2Change()
{
    // Between buildings the first credited account is proposed, unlike within one building.
    LlenarCuentas(*CBCuentas2, CBEdificios2->currentData(), true, [this] { verificarAceptar(); });
    verificarAceptar();
}

void TFormOperacionesFinancieras::RadioGroup1Click()
{
    LabelEdificio2->setVisible(entreConsorcios());
    CBEdificios2->setVisible(entreConsorcios());
    if (entreConsorcios()) {
        // Only this mode fills the credited accounts from the second building; in the other,
        // CBEdificios1Change below fills them from the first.
        CBEdificios2Change();
    } else {
        const QSignalBlocker quieto(CBEdificios2);
        CBEdificios2->setCurrentIndex(CBEdificios1->currentIndex());
    }
    CBEdificios1Change();
}

void TFormOperacionesFinancieras::verificarAceptar()
{
    const bool elegidas = CBCuentas1->currentIndex() >= 0 && CBCuentas2->currentIndex() >= 0;
    // Comparing indexes is enough, since equal building indexes mean the same building and so the
    // same list of accounts. Buildings 2 and 2 with accounts 0 and 0 are the same account and
    // disable the button; accounts 0 and 1, or buildings 2 and 3 with accounts 0 and 0, enable it.
    // The amount plays no part here.
    const bool misma = CBEdificios1->currentIndex() == CBEdificios2->currentIndex() && CBCuentas1->currentIndex() == CBCuentas2->currentIndex();
    BtnAceptar->setEnabled(elegidas && !misma);
}

void TFormOperacionesFinancieras::BtnAceptarClick()
{
    const OperacionFinanciera operacion{CBEdificios1->currentData().toInt(), CBCuentas1->currentData().toInt(),
                                        CBEdificios2->currentData().toInt(), CBCuentas2->currentData().toInt(),
                                        EditDetalle->text(),                 EditMonto->value()};
    // The day is the one chosen, the time of day is the current one.
    const QDateTime cuando(DatePicker1->date(), sys::Clock::now().time());
    // The result comes out through this variable because HacerOperacion itself only tells whether
    // the writing went through.
    Operacion hecha = Operacion::Hecha;
    const bool escrita = HacerOperacion([&] { hecha = RegistrarOperacionFinanciera(*DM1, operacion, cuando); }, {DM1->Movimientos});
    // What could not be written stays typed, for another try.
    if (!escrita)
        return;
    if (hecha == Operacion::SinRubro) {
        MensajeAdvertencia(q("No se encuentró el rubro \"OPERACIONES FINANCIERAS\"\rIngréselo desde el menú Archivos > Rubros"));
    } else {
        MensajeInformacion(q("Operación financiera realizada con éxito."));
        // Buildings, accounts and date stay as they are, ready for another operation when the
        // window remains open.
        EditDetalle->clear();
        EditMonto->setValue(0);
    }
    if (!CBContinuar->isChecked())
        accept();
}
