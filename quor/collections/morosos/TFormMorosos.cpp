/*
 * Keeps the data module's balances filtered to the debtors the user asks for. The choices form a
 * chain: FormShow fills the buildings and the models, CBEdificioChange loads the accounts and the
 * interest of the building, and CBCuentaChange sets the filter from building, account, kind of
 * debt and minimum. A change made by the user enters the chain at its own link and runs on to the
 * end. The combos hold texts, and their codes stand at the same index in ListaEdificios,
 * CodigosCuentas and CodigosNotas, so each pair has to be filled and cleared together.
 */
#include "quor/collections/morosos/TFormMorosos.h"

#include "quor/collections/saldos/RecalculoDeSaldos.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/Controles.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "platform/sys/Clock.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/RowCommands.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TFormMorosos *FormMorosos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QToolButton *BotonConDibujo(const char *nombre, QStyle::StandardPixmap dibujo, const char *ayuda, QWidget *padre)
{
    auto *b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setIcon(padre->style()->standardIcon(dibujo));
    b->setToolTip(q(ayuda));
    return b;
}

QPushButton *Boton(const char *nombre, const char *texto, QWidget *padre)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// The legal text comes without a width because FormShow sets it, by position: it has to stay
// column 0.
QList<ui::DBGrid::Column> Columnas()
{
    const QString importe = q("#,##0.00");
    return {{q("TEXTO_LEGA"), q("Texto legal")},         {q("PROPIETARI"), q("Propietario"), 10},
            {q("FECHA"), q("Fecha"), 10},                {q("CUENTA"), q("Cuenta"), 6},
            {q("SALDO_E"), q("Saldo Expensa"), 13, importe}, {q("SALDO_I"), q("Interés Ac."), 13, importe},
            {q("SALDO_G"), q("Saldo Gastos"), 13, importe},  {q("Total"), q("Total"), 13, importe}};
}

} // namespace

TFormMorosos::TFormMorosos(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setWindowTitle(q("Expensas"));
    resize(1000, 640);
    LabelTitulo = PanelDeTitulo(this, q("Unidades morosas"));
    CBEdificio = new QComboBox(this);
    CBEdificio->setObjectName(q("CBEdificio"));
    CBCuenta = new QComboBox(this);
    CBCuenta->setObjectName(q("CBCuenta"));
    CBNota = new QComboBox(this);
    CBNota->setObjectName(q("CBNota"));
    RadioGroup1 = new QGroupBox(q(" Con saldo deudor en... "), this);
    Opciones = new QButtonGroup(this);
    auto *opciones = new QHBoxLayout(RadioGroup1);
    for (const char *opcion : {"Expensas", "Intereses", "Gastos", "Ver todos"}) {
        auto *radio = new QRadioButton(q(opcion), RadioGroup1);
        Opciones->addButton(radio, int(Opciones->buttons().size()));
        opciones->addWidget(radio);
    }
    Opciones->button(int(SaldoDeudor::Intereses))->setChecked(true);
    // The cast below counts on EditorDeCifra making a ui::AmountEdit; static_cast does not check
    // it.
    EditMinimo = EditorDeCifra(this);
    EditMinimo->setObjectName(q("EditMinimo"));
    // The least debt to list: a debt below zero is a credit, never a debtor's.
    static_cast<ui::AmountEdit *>(EditMinimo)->refuseNegative();
    EditMinimo->setToolTip(q("Ingrese el monto y presione [ENTER]"));
    // Lets eventFilter see the Enter key, which is what applies a new minimum; typing the amount
    // does not filter by itself.
    EditMinimo->installEventFilter(this);
    DatePicker1 = SelectorDeFecha(this);
    DatePicker1->setObjectName(q("DatePicker1"));
    DBText1 = new QLabel(this);
    DBText1->setObjectName(q("DBText1"));
    SpeedButton1 = Boton("SpeedButton1", "Actualizar saldos", this);
    SpeedButton2 = BotonConDibujo("SpeedButton2", QStyle::SP_DriveNetIcon, "Formato HTML", this);
    SpeedButton3 = BotonConDibujo("SpeedButton3", QStyle::SP_FileDialogDetailedView, "Imprimir", this);
    SpeedButton4 = Boton("SpeedButton4", "Imprimir nota", this);
    SpeedButton5 = BotonConDibujo("SpeedButton5", QStyle::SP_FileDialogListView, "Imprimir con teléfonos", this);
    SpeedButton6 = BotonConDibujo("SpeedButton6", QStyle::SP_DialogApplyButton, "Generar cupón de pago", this);
    Label23 = Boton("Label23", "Cerrar", this);
    Label23->setFlat(true);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *eleccion = new QHBoxLayout;
    eleccion->addWidget(new QLabel(q("Edificio"), this));
    eleccion->addWidget(CBEdificio, 2);
    eleccion->addWidget(new QLabel(q("Cuenta"), this));
    eleccion->addWidget(CBCuenta, 2);
    capa->addLayout(eleccion);
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(RadioGroup1);
    filtro->addWidget(new QLabel(q("Importe mínimo"), this));
    filtro->addWidget(EditMinimo);
    filtro->addStretch(1);
    capa->addLayout(filtro);
    PanelGrilla = new QWidget(this);
    // The layout belongs to the panel and stays empty until crearControles adds the grid to it.
    new QVBoxLayout(PanelGrilla);
    PanelGrilla->layout()->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(PanelGrilla, 1);
    auto *calculo = new QHBoxLayout;
    calculo->addWidget(new QLabel(q("Fecha de cálculo:"), this));
    calculo->addWidget(DatePicker1);
    calculo->addWidget(new QLabel(q("Interés:"), this));
    calculo->addWidget(DBText1);
    calculo->addWidget(SpeedButton1);
    calculo->addStretch(1);
    calculo->addWidget(new QLabel(q("Modelo de nota:"), this));
    calculo->addWidget(CBNota, 1);
    calculo->addWidget(SpeedButton4);
    capa->addLayout(calculo);
    auto *salidas = new QHBoxLayout;
    for (QToolButton *b : {SpeedButton2, SpeedButton3, SpeedButton5, SpeedButton6})
        salidas->addWidget(b);
    salidas->addStretch(1);
    salidas->addWidget(Label23);
    capa->addLayout(salidas);

    // `activated` and `idClicked` come from the user's choices and not from setCurrentIndex or
    // setChecked. The lists can thus be refilled in code without filtering halfway, but the code
    // that refills them has to call the next handler itself.
    connect(CBEdificio, &QComboBox::activated, this, &TFormMorosos::CBEdificioChange);
    connect(CBCuenta, &QComboBox::activated, this, &TFormMorosos::CBCuentaChange);
    connect(Opciones, &QButtonGroup::idClicked, this, &TFormMorosos::CBCuentaChange);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormMorosos::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormMorosos::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormMorosos::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFormMorosos::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TFormMorosos::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TFormMorosos::SpeedButton6Click);
    ui::declareCommand(Label23, ui::Command::LeavesWithoutActing);
    connect(Label23, &QPushButton::clicked, this, &QDialog::accept);
}

// The windows are made before the data module, so the grid bound to its tables waits for the
// first show.
void TFormMorosos::crearControles()
{
    // The grid is made once and kept; later shows find it and leave.
    if (DBGrid1)
        return;
    DBGrid1 = new ui::DBGrid(DM1->DSSaldos, Columnas(), PanelGrilla);
    DBGrid1->setObjectName(q("DBGrid1"));
    PanelGrilla->layout()->addWidget(DBGrid1);
    // The prints, the notes and the HTML pages list the debtors the list shows: none, nothing to
    // list.
    const std::initializer_list<QAbstractButton *> listados{SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5};
    for (QAbstractButton *boton : listados)
        rowCommands().add(boton, DBGrid1);
}

void TFormMorosos::FormShow()
{
    // Comes before the rest because the lines below, and CBCuentaChange at the end of the chain,
    // use the grid without testing it for null.
    crearControles();
    // 65 pixels, as the list was laid out, or what its bold heading needs in this screen's font.
    DBGrid1->setColumnWidth(0, std::max(65, DBGrid1->horizontalHeader()->sectionSizeHint(0)));
    DatePicker1->setDate(sys::Clock::today());
    // Calling an empty std::function throws, so the button is enabled only when there is something
    // to call. It is looked at on each show, so a function set in between is taken up.
    SpeedButton6->setEnabled(bool(AbrirCupon));
    CBEdificio->clear();
    OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
        if (otro)
            CBEdificioChange();
    });
    // Index -1 leaves no building chosen, which CBEdificioChange takes as no accounts and no
    // interest.
    CBEdificio->setCurrentIndex(ListaEdificios.isEmpty() ? -1 : 0);
    llenarNotas();
    // Setting the index above does not fire `activated`, so the chain is started by hand; it ends
    // by setting the first filter.
    CBEdificioChange();
}

void TFormMorosos::FormClose()
{
    // The filter sits on the data module's table, not on this window, and would go on hiding rows
    // after the window is closed.
    DM1->QuitarFiltroSaldos();
    ListaEdificios.clear();
    CodigosCuentas.clear();
    CodigosNotas.clear();
}

bool TFormMorosos::eventFilter(QObject *objeto, QEvent *evento)
{
    // Key_Return is the main key and Key_Enter the keypad's. Returning true ends the event here;
    // passed on, it could reach the dialog, where Enter presses the default button.
    if (objeto == EditMinimo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            CBCuentaChange();
            return true;
        }
    }
    return ui::FormBase::eventFilter(objeto, evento);
}

void TFormMorosos::llenarNotas()
{
    // The first function fills the combo and tells whether the models could be read; the second
    // gives the code that stands at an index of it.
    LlenarConCodigos(
        *CBNota, *DM1->Database1,
        [this] {
            // Both lists are emptied inside the function, so running it again neither doubles the
            // models nor puts texts and codes out of step.
            CBNota->clear();
            CodigosNotas.clear();
            // Reads through a cursor of its own, so the walk does not move the row of the module's
            // `Intimaciones`, which the models window edits.
            CursorPropio modelos(DM1->Database1, q("Intimaciones.db"), QString());
            const bool leidos = RecorrerFilasOAvisar(modelos, q("la lista de modelos de intimación"), [this](db::Table &t) {
                CBNota->addItem(t.fieldByName(q("Nombre"))->asString());
                CodigosNotas << t.fieldByName(q("Codigo"))->asString();
            });
            CBNota->setCurrentIndex(CodigosNotas.isEmpty() ? -1 : 0);
            // Letters need a model: with none to choose there is nothing to print.
            SpeedButton4->setEnabled(!CodigosNotas.isEmpty());
            return leidos;
        },
        [this](int i) { return QVariant(CodigosNotas.value(i)); });
}

int TFormMorosos::edificioActual() const
{
    // With no building chosen the index is -1, `value` gives an empty item and the result is 0.
    // CBCuentaChange may pass that 0 on, since the account is -1 then and no row matches.
    return ListaEdificios.value(CBEdificio->currentIndex()).toInt();
}

SaldoDeudor TFormMorosos::saldoElegido() const
{
    // One option is checked from the constructor on and the group is exclusive, so there is an id
    // to cast.
    return SaldoDeudor(Opciones->checkedId());
}

void TFormMorosos::CBEdificioChange()
{
    CBCuenta->clear();
    CodigosCuentas.clear();
    QList<CuentaDeMorosos> cuentas;
    // `cuentas` is assigned once the whole read has returned. A read that fails leaves it empty,
    // and so no account to choose and the grid disabled.
    if (CBEdificio->currentIndex() >= 0)
        EjecutarOperacion([&cuentas, this] { cuentas = CuentasDeMorosos(DM1->Database1, edificioActual()); });
    for (const CuentaDeMorosos &cuenta : cuentas) {
        CBCuenta->addItem(cuenta.nombre);
        CodigosCuentas << QString::number(cuenta.numero);
    }
    CBCuenta->setCurrentIndex(CodigosCuentas.isEmpty() ? -1 : 0);
    db::Table &edificios = *DM1->Edificios;
    // The search is skipped when no building is chosen. Without a building, or with one not found,
    // the rate is 0 and the label says "0%".
    const bool hay = CBEdificio->currentIndex() >= 0 && edificios.locate(q("COD"), {edificioActual()});
    tasa_ = hay ? double(InteresDe(edificios).tasa) : 0;
    // Format 'g' with 15 digits drops trailing zeros: 3.5 shows as "3.5%" and 3 as "3%".
    DBText1->setText(QString::number(hay ? edificios.fieldByName(q("INTXEXP"))->asFloat() : 0, 'g', 15) + q("%"));
    // The first account of the new building is now the chosen one, so the filter has to be set
    // again.
    CBCuentaChange();
}

void TFormMorosos::CBCuentaChange()
{
    const bool hayCuenta = CBCuenta->currentIndex() >= 0;
    // A building without accounts leaves nothing to choose or list, so these go off together and
    // come back with the first building that has some.
    for (QWidget *control : QList<QWidget *>{DBGrid1, CBCuenta, RadioGroup1, SpeedButton2, SpeedButton3})
        control->setEnabled(hayCuenta);
    const bool todos = saldoElegido() == SaldoDeudor::Todos;
    SpeedButton1->setEnabled(hayCuenta && todos && CBCuenta->currentIndex() > 0);
    // Without an account no balance row is listed: account numbers are never negative.
    const int cuenta = hayCuenta ? CodigosCuentas.value(CBCuenta->currentIndex()).toInt() : -1;
    db::Table &saldos = *DM1->Saldos;
    // The four choices are read afresh each time, so whichever of them changed, the new filter
    // replaces the old one whole.
    EjecutarOperacion([&] { Filtrar(saldos, FiltroDeMorosos(edificioActual(), cuenta, saldoElegido(), EditMinimo->value())); });
    // The row that was current may be outside the new filter, so the list starts again from its
    // first debtor.
    saldos.first();
}
