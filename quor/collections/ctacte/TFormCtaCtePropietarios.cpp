/*
 * Runs the window of the owners' current accounts: the building, owner and account are chosen at
 * the top, two grids show entries and balances, and a panel repeats the current balance. The
 * constructor builds what needs no data; crearControles adds the grids and navigator bound to
 * DM1's tables at the first show. FormShow then fills the buildings, raises a flag and two
 * callbacks in DM1 and loads the first building, and FormClose takes these back and clears the
 * filters. Permission to edit passes through PermitirEdicion and, for the balance grid,
 * saldosEditables.
 */
#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"

#include "quor/collections/ctacte/PanelDeSaldo.h"
#include "quor/foundation/admin/PuertaDeAcceso.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/RowCommands.h"
#include "platform/ui/DBNavigator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Null until a window is assigned to it, which the constructor does not do.
TFormCtaCtePropietarios *FormCtaCtePropietarios = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The balance grid's colour while it cannot be typed into.
const QColor SoloLectura(0xDC, 0xDE, 0xE4);

// The object name lets Qt's findChild and style sheets reach the button.
QPushButton *Boton(const QString &texto, const char *nombre, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// The entries' amounts as the account keeps them, without thousands separators, so that the eleven
// columns fit across the window beside a whole concept ("Expensas Ordinarias Septiembre 2026").
QList<ui::DBGrid::Column> ColumnasDeEntradas()
{
    // The order of the columns matters: crearControles groups them by index. The repeated captions
    // "Debe", "Haber" and "Saldo" are told apart only by the group heading above them.
    const QString importe = q("#0.00");
    return {{q("FECHA"), q("Fecha"), 10},         {q("CONCEPTO"), q("Concepto"), 34},
            {q("EXPENSA_D"), q("Debe"), 10, importe}, {q("EXPENSA_H"), q("Haber"), 10, importe},
            {q("EXPENSA_S"), q("Saldo"), 10, importe}, {q("INTERES_AC"), q("Acumulado"), 10, importe},
            {q("INTERES_PA"), q("Pagado"), 10, importe}, {q("GASTOS_DES"), q("Descripción"), 16},
            {q("GASTOS_D"), q("Debe"), 10, importe},   {q("GASTOS_H"), q("Haber"), 10, importe},
            {q("GASTOS_S"), q("Saldo"), 10, importe}};
}

// The account's name whole ("Expensas Extraordinarias").
QList<ui::DBGrid::Column> ColumnasDeSaldos()
{
    const QString importe = q("#,##0.00");
    return {{q("FECHA"), q("Fecha"), 10},       {q("PROPIETARI"), q("Propietario"), 8},
            {q("EDIFICIO"), q("Edificio"), 6},  {q("CUENTA"), q("Cuenta"), 6},
            {q("BOLETA"), q("Inc.c/ord."), 8},  {q("DESCRIPCIO"), q("Descripción"), 24},
            {q("SALDO_E"), q("Saldo Exp."), 12, importe}, {q("SALDO_I"), q("Saldo Int."), 12, importe},
            {q("SALDO_G"), q("Saldo Gast."), 12, importe}, {q("Total"), q("Total"), 12, importe},
            {q("LEGALES"), q("Legales"), 6},    {q("TEXTO_LEGA"), q("Texto Legal"), 14}};
}

} // namespace

TFormCtaCtePropietarios::TFormCtaCtePropietarios(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setWindowTitle(q("Cuentas Corrientes"));
    resize(1280, 720);
    LabelTitulo = PanelDeTitulo(this, q("CUENTAS CORRIENTES DE PROPIETARIOS"));
    CBEdificio = new QComboBox(this);
    CBPropietario = new QComboBox(this);
    ComboBoxCuenta = new QComboBox(this);
    EditBuscar = new QLineEdit(this);
    // Limits the width of the box to about seven digits, not the length of what can be typed.
    EditBuscar->setMaximumWidth(EditBuscar->fontMetrics().horizontalAdvance(q("9999999")) + 16);
    PanelNoConsorcios = new QLabel(q("No se encontraron consorcios definidos"), this);
    PanelNoConsorcios->setAlignment(Qt::AlignCenter);
    PanelGrilla = new QWidget(this);
    // The layout installs itself on its parent, so no variable is kept; crearControles reaches it
    // through `layout()`.
    new QVBoxLayout(PanelGrilla);
    PanelGrilla->layout()->setContentsMargins(0, 0, 0, 0);
    PanelInferior = new PanelDeSaldo(this);
    DatePicker1 = SelectorDeFecha(this);

    BtnCalc = Boton(QString(), "BtnCalc", this);
    BtnCalc->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BtnCalc->setToolTip(q("F2"));
    ButtonCrearSaldos = Boton(q("Crear saldos iniciales"), "ButtonCrearSaldos", this);
    SpeedButton1 = Boton(q("Ingresar Gasto"), "SpeedButton1", this);
    SpeedButton6 = Boton(q("Ingresar períodos anteriores"), "SpeedButton6", this);
    SpeedButton7 = Boton(q("Pasar saldos"), "SpeedButton7", this);
    SpeedButton3 = Boton(q("Imprimir"), "SpeedButton3", this);
    SpeedButton4 = Boton(q("Exportar HTML"), "SpeedButton4", this);
    SpeedButton5 = Boton(q("Exportar a Excel"), "SpeedButton5", this);
    btnRecibo = Boton(q("R"), "btnRecibo", this);
    btnRecibo->setToolTip(q("Recibo"));
    // Stays disabled until DM1 calls `reciboCtaCte`, set in FormShow, with true.
    btnRecibo->setEnabled(false);
    Label10 = Boton(q("Cerrar"), "Label10", this);
    Label10->setFlat(true);
    armarMenus();

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *seleccion = new QHBoxLayout;
    // The number is the share of spare width: buildings, owners and accounts split it 2:3:2, and
    // the code box with 0 gets none.
    for (const auto &[rotulo, control, estirar] : {std::tuple<const char *, QWidget *, int>{"Edificio:", CBEdificio, 2},
                                                   {"Propietario:", CBPropietario, 3}, {"Código:", EditBuscar, 0},
                                                   {"Cuenta:", ComboBoxCuenta, 2}}) {
        seleccion->addWidget(new QLabel(q(rotulo), this));
        seleccion->addWidget(control, estirar);
    }
    capa->addLayout(seleccion);
    auto *comandos = new QHBoxLayout;
    for (QPushButton *b : {BtnCalc, SpeedButton1, SpeedButton6, SpeedButton7, SpeedButton3, SpeedButton4, SpeedButton5, btnRecibo})
        comandos->addWidget(b);
    comandos->addStretch(1); // the navigator takes its place at the first show
    // This row must remain the third item of `capa`, after the title and the selectors:
    // crearControles finds it by index 2 to add the navigator.
    capa->addLayout(comandos);
    capa->addWidget(PanelGrilla, 1);
    capa->addWidget(PanelNoConsorcios);
    capa->addWidget(PanelInferior);
    auto *pie = new QHBoxLayout;
    pie->addWidget(new QLabel(q("Fecha de saldo inicial:"), this));
    pie->addWidget(DatePicker1);
    pie->addWidget(ButtonCrearSaldos);
    pie->addStretch(1);
    pie->addWidget(Label10);
    capa->addLayout(pie);

    // `activated` is emitted for a choice by the user, not for `setCurrentIndex`; code that sets
    // the index has to call the handler itself, as FormShow does.
    connect(CBEdificio, &QComboBox::activated, this, &TFormCtaCtePropietarios::CBEdificioChange);
    connect(CBPropietario, &QComboBox::activated, this, &TFormCtaCtePropietarios::CBPropietarioChange);
    connect(ComboBoxCuenta, &QComboBox::activated, this, &TFormCtaCtePropietarios::ComboBoxCuentaChange);
    // Unlike the combos' signal, `textChanged` is also emitted when code sets the text.
    connect(EditBuscar, &QLineEdit::textChanged, this, &TFormCtaCtePropietarios::EditBuscarChange);
    connect(BtnCalc, &QPushButton::clicked, this, &TFormCtaCtePropietarios::BtnCalcClick);
    connect(ButtonCrearSaldos, &QPushButton::clicked, this, &TFormCtaCtePropietarios::ButtonCrearSaldosClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormCtaCtePropietarios::SpeedButton1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TFormCtaCtePropietarios::SpeedButton6Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &TFormCtaCtePropietarios::SpeedButton7Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormCtaCtePropietarios::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFormCtaCtePropietarios::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TFormCtaCtePropietarios::SpeedButton5Click);
    connect(btnRecibo, &QPushButton::clicked, this, &TFormCtaCtePropietarios::btnReciboClick);
    connect(Label10, &QPushButton::clicked, this, &QDialog::accept);
    // The shortcut calls the handler directly, so it has to check the button's state, which a
    // click respects by itself.
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this, [this] {
        if (BtnCalc->isEnabled())
            BtnCalcClick();
    });
    // Ctrl+Down passes 1 and Ctrl+Up passes -1 to the same method.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), this), &QShortcut::activated, this,
            [this] { MoverPropietario(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), this), &QShortcut::activated, this,
            [this] { MoverPropietario(-1); });

    // Held in a member so the folder can be supplied without the dialog. Cancelling the dialog
    // gives an empty text.
    ElegirCarpeta = [this](const QString &inicial) {
        return QFileDialog::getExistingDirectory(this, q("Exportar a Excel"), inicial);
    };
}

TFormCtaCtePropietarios::~TFormCtaCtePropietarios() = default;

void TFormCtaCtePropietarios::armarMenus()
{
    PopupMenu1 = new QMenu(this);
    PermitirModificar = PopupMenu1->addAction(q("&Permitir modificar"), this, &TFormCtaCtePropietarios::PermitirModificarClick);
    PermitirModificar->setCheckable(true);
    // This action and the next share one handler and differ only in the flag they pass.
    IncluirSaldos = PopupMenu1->addAction(q("Incluir saldos en las boletas junto con las ordinarias"), this,
                                          [this] { IncluirSaldosClick(true); });
    NoIncluirSaldos = PopupMenu1->addAction(q("No incluir saldos en las boletas junto con las ordinarias"), this,
                                            [this] { IncluirSaldosClick(false); });
    PopupMenu2 = new QMenu(this);
    ModificarGasto = PopupMenu2->addAction(q("&Modificar gasto particular"), this, &TFormCtaCtePropietarios::ModificarGastoClick);
    // What the current rows allow, told when a menu opens.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        // Only an account number above 0 counts as extraordinary; with account 0 both actions are
        // greyed.
        const bool extraordinaria = DM1->Saldos->fieldByName(q("CUENTA"))->asFloat() > 0;
        IncluirSaldos->setEnabled(extraordinaria);
        NoIncluirSaldos->setEnabled(extraordinaria);
    });
    // Modifying is offered only on an entry with a positive debit of particular charges.
    connect(PopupMenu2, &QMenu::aboutToShow, this,
            [this] { ModificarGasto->setEnabled(DM1->CtaCte->fieldByName(q("GASTOS_D"))->asFloat() > 0); });
}

// The windows are made before the data module, so the controls bound to its tables wait for the
// first show.
void TFormCtaCtePropietarios::crearControles()
{
    // FormShow calls this at each show; without the guard a second show would add new grids,
    // navigator and signal connections.
    if (DBGrid1)
        return;
    DBGrid1 = new ui::DBGrid(DM1->DSCtaCte, ColumnasDeEntradas(), PanelGrilla);
    DBGrid1->setObjectName(q("DBGrid1"));
    // Each pair of numbers is the first and last column, counted from 0: 2 to 4 are the EXPENSA
    // fields, 5 and 6 the interest, under no title, and 7 to 10 the GASTOS fields.
    DBGrid1->setGroups({{q("Expensas"), 2, 4}, {QString(), 5, 6}, {q("Gastos particulares"), 7, 10}});
    DBGrid2 = new ui::DBGrid(DM1->DSSaldos, ColumnasDeSaldos(), PanelGrilla);
    DBGrid2->setObjectName(q("DBGrid2"));
    // About six text lines high at most, leaving the rest of the panel to the entries.
    DBGrid2->setMaximumHeight(DBGrid2->fontMetrics().height() * 6);
    // The statement printed or exported is the account's entries, the upper grid.
    for (QPushButton *boton : {SpeedButton3, SpeedButton4, SpeedButton5})
        rowCommands().add(boton, DBGrid1);
    for (auto [grilla, menu] : {std::pair{DBGrid1, PopupMenu2}, {DBGrid2, PopupMenu1}}) {
        grilla->setContextMenuPolicy(Qt::CustomContextMenu);
        // Grid and menu are captured by value because the loop variables are gone when the signal
        // arrives. Qt gives a scroll area's menu position relative to its viewport, hence the
        // mapping from there.
        connect(grilla, &QWidget::customContextMenuRequested, this,
                [grilla = grilla, menu = menu](const QPoint &donde) { menu->popup(grilla->viewport()->mapToGlobal(donde)); });
    }
    PanelGrilla->layout()->addWidget(DBGrid1);
    PanelGrilla->layout()->addWidget(DBGrid2);

    DBNavigator1 = new ui::DBNavigator(DM1->DSCtaCte, this);
    DBNavigator1->setObjectName(q("DBNavigator1"));
    DBNavigator1->Refresh->hide();
    DBNavigator1->setFixedWidth(135);
    // Relies on the constructor's layout: item 2 of the vertical layout is the row of buttons.
    // Added after the stretch, the navigator lands at the right end.
    auto *comandos = static_cast<QHBoxLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(2)->layout());
    comandos->addWidget(DBNavigator1);

    PanelInferior->seguir(DM1->DSSaldos, DM1->DSCtaCte);
    // Each source is paired with the `post` of the grid that edits it: the entries with DBGrid1
    // here, the balances with DBGrid2 below.
    guardEdits(DM1->DSCtaCte, [this] { DBGrid1->post(); });
    guardEdits(DM1->DSSaldos, [this] { DBGrid2->post(); });
}

// Prepares the window at each show. The controls come first because PermitirEdicion uses the grids
// and the navigator, and the flag and callbacks in DM1 are set before CBEdificioChange, so they
// are already in place while the first building loads.
void TFormCtaCtePropietarios::FormShow()
{
    crearControles();
    DatePicker1->setDate(sys::Clock::today());
    CBEdificio->clear();
    // The callback outlives this call: it copies the building codes again, and reloads the
    // accounts only when `otro` is true.
    OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
        tomarEdificios();
        if (otro)
            CBEdificioChange();
    });
    tomarEdificios();
    // With no buildings the index is -1, no selection.
    CBEdificio->setCurrentIndex(CodigosEdificios.isEmpty() ? -1 : 0);
    DM1->FiltroSaldosPropietario = true;
    DM1->Ventanas.cuentaCtaCte = [this]() -> std::optional<int> {
        bool esNumero = false;
        // With no account selected the index is -1, `value` gives an empty text and the conversion
        // fails, so DM1 gets no account instead of account 0.
        const int cuenta = CodigosCuentas.value(ComboBoxCuenta->currentIndex()).toInt(&esNumero);
        return esNumero ? std::optional<int>(cuenta) : std::nullopt;
    };
    DM1->Ventanas.reciboCtaCte = [this](bool conRecibo) { btnRecibo->setEnabled(conRecibo); };
    CBEdificioChange();
    PermitirEdicion(PuertaDeAcceso());
}

void TFormCtaCtePropietarios::tomarEdificios()
{
    // A copy of the shared list, so a later change to ListaEdificios reaches this window only
    // through another call.
    CodigosEdificios = ListaEdificios;
    const bool hayEdificios = !CodigosEdificios.isEmpty();
    PanelGrilla->setEnabled(hayEdificios);
    PanelInferior->setEnabled(hayEdificios);
    // The notice and the working panels exclude each other: without buildings the grids and the
    // balance are disabled and the notice appears.
    PanelNoConsorcios->setVisible(!hayEdificios);
}

void TFormCtaCtePropietarios::FormClose()
{
    // Both callbacks capture this window, so they are emptied to keep DM1 from calling into it
    // once it is closed.
    DM1->Ventanas.cuentaCtaCte = {};
    DM1->Ventanas.reciboCtaCte = {};
    DM1->FiltroSaldosPropietario = false;
    // These tables belong to DM1 and stay after the window closes. Filtering is switched off
    // before the text is emptied, so no table is left restricted to the last owner or account.
    for (db::Table *t : {DM1->CtaCte, DM1->Propietarios, DM1->Edificios, DM1->Saldos, DM1->Accounts}) {
        t->setFiltered(false);
        t->setFilter(QString());
    }
    ListaDePropietarios.clear();
}

// Sets the whole window's permission: it is remembered in `modificable_` and applied to both
// grids, and the navigator's delete button is hidden, not just disabled, without it.
void TFormCtaCtePropietarios::PermitirEdicion(bool permitir)
{
    modificable_ = permitir;
    DBGrid1->setReadOnly(!permitir);
    saldosEditables(permitir);
    DBNavigator1->Delete->setVisible(permitir);
}

// Changes the balance grid alone, leaving `modificable_` and the entries as they are. Grid,
// background and menu check are set together so that they agree.
void TFormCtaCtePropietarios::saldosEditables(bool editables)
{
    DBGrid2->setReadOnly(!editables);
    // `palette()` cannot be changed in place, so a copy is altered and set back.
    QPalette colores = DBGrid2->palette();
    colores.setColor(QPalette::Base, editables ? QColor(Qt::white) : SoloLectura);
    DBGrid2->setPalette(colores);
    // `setChecked` does not emit `triggered`, so ticking the action here does not run
    // PermitirModificarClick again.
    PermitirModificar->setChecked(editables);
}
