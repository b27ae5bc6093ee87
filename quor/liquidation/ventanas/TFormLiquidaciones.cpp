/*
 * Builds the review window and runs it over the liquidation rows of DM1. The constructor only
 * makes widgets and connections; FormShow binds the grid on its first run, then sets the buttons
 * by whether the sheet is closed, filters the rows and lays out the columns. The radio buttons
 * refilter that same shared table, so the grid and the windows opened from here work on one set of
 * rows. Columns are addressed by position, and disponerColumnas() must run before
 * achicarColumnas(), which uses its count in visibles_.
 */
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/html/TFormHTML.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/liquidation/liquidacion/RevisionDeLiquidacion.h"
#include "quor/liquidation/reportes/ImpresionDeProrrateo.h"
#include "quor/liquidation/ventanas/TFormModificarLiq.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/RowCommands.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormLiquidaciones *FormLiquidaciones = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Grid columns: three of the owner, "Saldo anterior", "Pagos", the ten pairs of coefficient and
// share, then the six amounts.
const int PrimerPar = 5;
// The amounts start at 25 with "Expensa", after the 20 columns of the pairs, so interest, the
// third of them, is column 27.
const int Intereses = PrimerPar + 20 + 2;
// Column 30, the last one; achicarColumnas() also uses it as the end of its loop.
const int Redondeo = PrimerPar + 20 + 5;

// The order here must agree with PrimerPar, Intereses and Redondeo: a column added or moved shifts
// the positions that the hiding, the widths and the legal text rely on.
QList<ui::DBGrid::Column> Columnas()
{
    const QString importe = q("#0.00");
    QList<ui::DBGrid::Column> columnas{{q("PROPIETARI"), q("Código")},
                                       {q("NOMBREPRO"), q("Propietario"), 30}, // the whole name kept
                                       {q("UNIDAD"), q("Unidad")},
                                       {q("TOTAL_ANTERIOR"), q("Saldo anterior"), 0, importe},
                                       {q("PAGOS"), q("Pagos"), 0, importe}};
    // Pair n takes columns 5 + 2(n - 1) and the next: pair 1 is 5 and 6, pair 3 is 9 and 10, pair
    // 10 is 23 and 24.
    for (int n = 1; n <= 10; ++n) {
        columnas.append({q("COEF%1").arg(n), q("Coef. %1").arg(n), 0, q("#0.00000")});
        columnas.append({q("TOTAL_COL%1").arg(n), q("Col. %1").arg(n), 0, importe});
    }
    // The first entry spells out std::pair, and the type of the braced entries after it is deduced
    // from it.
    for (const auto &[campo, titulo] : {std::pair{"TOTAL_EXPE", "Expensa"}, {"SALDO_ANTE", "Deuda"}, {"INTERESES", "Intereses"},
                                        {"GASTOS_EXT", "Gastos"}, {"SUBTOTAL", "Subtotal"}, {"REDONDEO", "Redondeo"}})
        columnas.append({q(campo), q(titulo), 0, importe});
    return columnas;
}

QString Campo(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asString();
}

} // namespace

TFormLiquidaciones::TFormLiquidaciones(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    construir();
}

TFormLiquidaciones::~TFormLiquidaciones() = default;

// Runs once, from the constructor, and reads nothing from DM1; whatever depends on the building or
// the sheet is left to FormShow.
void TFormLiquidaciones::construir()
{
    resize(900, 560);
    LabelDetalle = new QLabel(this);
    auto *grupo = new QGroupBox(q(" Con saldo deudor en... "), this);
    auto *capaGrupo = new QHBoxLayout(grupo);
    RadioGroup1 = new QButtonGroup(this);
    for (const char *texto : {"Expensa", "Intereses", "Gastos", "Ver todos"}) {
        auto *opcion = new QRadioButton(q(texto), grupo);
        // The list's size before the append is the button's id, so the ids run from 0 to 3 in the
        // order of the texts. RadioGroup1Click() casts the id to Deudores, so this order has to
        // follow that enumeration.
        RadioGroup1->addButton(opcion, int(Opciones.size()));
        capaGrupo->addWidget(opcion);
        Opciones << opcion;
    }
    Opciones.last()->setChecked(true);
    CheckBox1 = new QCheckBox(q("Incluir pagos"), this);
    CheckBox2 = new QCheckBox(q("Incluir coeficientes"), this);
    CheckBox3 = new QCheckBox(q("Achicar columnas (Solo la vista actual)"), this);
    CheckBox4 = new QCheckBox(q("Resaltar registros pares (fondo gris claro)"), this);
    CheckBox4->setChecked(true);
    CheckBox5 = new QCheckBox(q("Separación horizontal"), this);
    CBImputarRedondeo = new QCheckBox(q("Imputar el redondeo en la cuenta corriente del propietario"), this);
    CBImputarRedondeo->setToolTip(q("Si no se tilda esta casilla se imputará el importe exácto"));
    LabelPeriodo = new QLabel(q("Imputar en cta.cte. como"), this);
    CBPeriodo = new QComboBox(this);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The notice is a child of the grid and lies over it, outside any layout, which is why
    // mostrarVacio() has to size it.
    PanelSinRegistros = new QLabel(q("No hay registros para mostrar."), DBGrid1);
    PanelSinRegistros->setAlignment(Qt::AlignCenter);
    PanelSinRegistros->hide();

    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnCancelar = new QPushButton(q("Cancelar"), this);
    BitBtn3 = new QPushButton(q("Cerrar"), this);

    auto *opciones = new QHBoxLayout;
    opciones->addWidget(grupo);
    auto *marcas = new QVBoxLayout;
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        marcas->addWidget(c);
    opciones->addLayout(marcas);
    auto *imputar = new QVBoxLayout;
    imputar->addWidget(CBImputarRedondeo);
    imputar->addWidget(LabelPeriodo);
    imputar->addWidget(CBPeriodo);
    opciones->addLayout(imputar);
    SpeedButton1 = new QToolButton(this);
    SpeedButton2 = new QToolButton(this);
    SpeedButton3 = new QToolButton(this);
    auto *botones = new QHBoxLayout;
    for (auto [boton, texto] : {std::pair{SpeedButton1, "Imprimir"}, {SpeedButton2, "Formato HTML"},
                                {SpeedButton3, "Imprimir control de pagos"}}) {
        boton->setText(q(texto));
        boton->setToolTip(q(texto));
        botones->addWidget(boton);
    }
    botones->addStretch();
    for (QPushButton *b : {BtnAceptar, BtnCancelar, BitBtn3})
        botones->addWidget(b);
    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelDetalle);
    capa->addLayout(opciones);
    capa->addWidget(DBGrid1, 1);
    capa->addLayout(botones);

    PopupMenu1 = new QMenu(this);
    ModificarLiquidacin1 = PopupMenu1->addAction(q("&Modificar liquidación"), this, &TFormLiquidaciones::ModificarLiquidacin1Click);
    Borrartodo1 = PopupMenu1->addAction(q("&Borrar todo"), this, &TFormLiquidaciones::Borrartodo1Click);
    PopupMenu1->addSeparator();
    Establecersaldoanterior1 = PopupMenu1->addAction(q("&Establecer \"Total a pagar\" anterior"), this,
                                                     &TFormLiquidaciones::Establecersaldoanterior1Click);

    // idClicked answers clicks, not setChecked() calls from code. The id is dropped because the
    // handler reads the checked button itself, which lets it be called without a click too.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, &TFormLiquidaciones::CheckBox3Click);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormLiquidaciones::BtnAceptarClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormLiquidaciones::SpeedButton2Click);
    // "Cancelar" and "Cerrar" do the same; FormShow shows the first on an open sheet and the
    // second on a closed one.
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormLiquidaciones::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormLiquidaciones::SpeedButton3Click);
    // The HTML pages and the payment control list the rows of the review, as its print does.
    for (QToolButton *boton : {SpeedButton2, SpeedButton3})
        rowCommands().add(boton, DBGrid1);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &punto) {
        // The actions are enabled or greyed just before the menu opens, so they follow the state
        // of the sheet at that moment.
        PopupMenu1Popup();
        // A scroll area reports the point in the coordinates of its viewport, so it is the
        // viewport that must map it to the screen.
        PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(punto));
    });
}

// Read from the current sheet at each call and not kept, so the buttons and the menu follow the
// sheet DM1 stands on.
bool TFormLiquidaciones::liquidada() const
{
    return DM1->CtaEdificio->fieldByName(q("LIQUIDADA"))->asBoolean();
}

// A unit under legal action shows its legal text in place of its interest.
QVariant TFormLiquidaciones::celdaLegal(int fila, int columna, int rol) const
{
    // An invalid QVariant leaves the cell to the grid's own drawing, for the other columns and for
    // units without legal action.
    if (columna != Intereses || !DBGrid1->fieldValue(fila, q("LEGALES")).toBool())
        return QVariant();
    if (rol == Qt::DisplayRole)
        return DBGrid1->fieldValue(fila, q("TEXTO_LEGA"));
    // Black on white, or the selection's colours while the row is selected (the grid's own).
    if (rol == Qt::ForegroundRole)
        return QColor(Qt::black);
    if (rol == Qt::BackgroundRole)
        return QColor(Qt::white);
    if (rol == Qt::TextAlignmentRole) {
        // Centred while it fits; a longer text starts at the cell's left edge.
        const int ancho = DBGrid1->fontMetrics().horizontalAdvance(DBGrid1->fieldValue(fila, q("TEXTO_LEGA")).toString());
        return int((ancho < DBGrid1->columnWidth(Intereses) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    }
    return QVariant();
}

// The grid reads the data module's table, which is opened after the windows are created.
void TFormLiquidaciones::enlazarGrilla()
{
    enlazada_ = true;
    DBGrid1->setColumns(Columnas());
    DBGrid1->setDataSource(DM1->DSLiquidacion);
    DBGrid1->setCellStyle([this](int fila, int columna, int rol) { return celdaLegal(fila, columna, rol); });
}

void TFormLiquidaciones::FormShow()
{
    // Must come first: the rest of this method hides, titles and sizes columns by position, and
    // they exist only once the grid is bound.
    if (!enlazada_)
        enlazarGrilla();
    const db::Table &hoja = *DM1->CtaEdificio;
    const bool cerrada = liquidada();
    BtnAceptar->setVisible(!cerrada && !DM1->Liquidacion->isEmpty());
    BtnCancelar->setVisible(!cerrada);
    BitBtn3->setVisible(cerrada);
    setWindowTitle(q("Planilla de prorrateo ") + Campo(*DM1->Edificios, "NOMBRE"));
    const QString detalle = Campo(hoja, "NOMBRE") + q(" - ") + Campo(hoja, "DESCRIPCIO");
    LabelDetalle->setText(detalle);
    LabelDetalle->setToolTip(detalle);

    // Holds back repainting while rows and columns are rearranged. It has to be turned on again at
    // the end, so an early return in between would leave the grid frozen.
    DBGrid1->setUpdatesEnabled(false);
    db::Table &filas = *DM1->Liquidacion;
    // The filter is set on DM1's shared table and starts from all the owners, so the emptiness
    // tested below is that of the whole liquidation.
    filas.setFilter(FiltroDeDeudores(*DM1, Deudores::Todos));
    filas.setFiltered(true);
    filas.first();
    mostrarVacio();
    // Tested again because the first test, above, ran on the rows that an earlier filter let
    // through.
    if (filas.isEmpty())
        BtnAceptar->hide();
    disponerColumnas();

    // isHidden() tells the button's own setting, whereas isVisible() would also be false while the
    // window itself is not on screen.
    const bool aceptable = !BtnAceptar->isHidden();
    // What one building's acceptance booked is no choice for the next: its rounding is imputed
    // only when the clerk asks for it on the sheet shown.
    CBImputarRedondeo->setChecked(false);
    // Offered only when the building rounds and the sheet can be accepted; BtnAceptarClick()
    // ignores the tick while the box is hidden.
    CBImputarRedondeo->setVisible(DM1->Edificios->fieldByName(q("REDONDEO"))->asBoolean() && aceptable);
    LabelPeriodo->setVisible(aceptable);
    CBPeriodo->setVisible(aceptable);
    if (aceptable) {
        const QString descripcion = Campo(hoja, "DESCRIPCIO");
        CBPeriodo->clear();
        CBPeriodo->addItems(PeriodosDeImputacion(descripcion));
        // Proposes the sheet's own description. When it is not in the list, findText() gives -1
        // and nothing is selected.
        CBPeriodo->setCurrentIndex(CBPeriodo->findText(descripcion));
    }
    // The tick outlives the closing of the window, so the narrow layout is applied again here,
    // after disponerColumnas() has counted the columns for this building.
    if (CheckBox3->isChecked())
        achicarColumnas();
    DBGrid1->setUpdatesEnabled(true);
}

void TFormLiquidaciones::mostrarVacio()
{
    PanelSinRegistros->setVisible(DM1->Liquidacion->isEmpty());
    // Takes the grid's size at each call, since no layout resizes the notice.
    PanelSinRegistros->resize(DBGrid1->size());
}

// Applies the checked choice to the rows. Borrartodo1Click() also ends here, to bring the rows and
// the empty notice up to date.
void TFormLiquidaciones::RadioGroup1Click()
{
    db::Table &filas = *DM1->Liquidacion;
    filas.setFilter(FiltroDeDeudores(*DM1, Deudores(RadioGroup1->checkedId())));
    filas.setFiltered(true);
    filas.first();
    mostrarVacio();
}

// Shows, hides and titles the columns by the current building's settings, and counts afresh the
// columns that achicarColumnas() reckons with.
void TFormLiquidaciones::disponerColumnas()
{
    const db::Table &edificio = *DM1->Edificios;
    visibles_ = 0;
    for (int n = 1; n <= 10; ++n) {
        const QString nombre = edificio.fieldByName(q("COL%1").arg(n))->asString();
        const bool fija = edificio.fieldByName(q("COL%1_FIJO").arg(n))->asBoolean();
        const int coef = PrimerPar + 2 * (n - 1);
        // A fixed column has a share but shows no coefficient; an unnamed one shows neither. With
        // only COL1 and COL2 named, COL2 fixed, columns 5, 6 and 8 of the pairs are shown.
        DBGrid1->setColumnHidden(coef, nombre.isEmpty() || fija);
        if (!nombre.isEmpty() && !fija)
            ++visibles_;
        DBGrid1->setColumnHidden(coef + 1, nombre.isEmpty());
        DBGrid1->setColumnTitle(coef + 1, PrimeraMayuscula(nombre));
    }
    const bool redondea = edificio.fieldByName(q("REDONDEO"))->asBoolean();
    // In a building that rounds, with one coefficient column shown, the count ends at 2.
    if (redondea)
        ++visibles_;
    DBGrid1->setColumnHidden(Redondeo, !redondea);
}

void TFormLiquidaciones::achicarColumnas()
{
    // The owner's three columns keep their widths, and what they take is passed on so that the
    // other columns can be fitted to the grid.
    const int primeras = DBGrid1->columnWidth(0) + DBGrid1->columnWidth(1) + DBGrid1->columnWidth(2);
    const int ancho = AnchoAchicado(DBGrid1->width(), primeras, visibles_);
    // Hides the coefficients whatever the building's settings; disponerColumnas() brings back
    // those that apply when the box is unticked.
    for (int n = 0; n < 10; ++n)
        DBGrid1->setColumnHidden(PrimerPar + 2 * n, true);
    // From "Saldo anterior" at 3 to "Redondeo" at 30, hidden columns included, one width for all.
    for (int c = 3; c <= Redondeo; ++c)
        DBGrid1->setColumnWidth(c, ancho);
}

void TFormLiquidaciones::CheckBox3Click()
{
    if (CheckBox3->isChecked())
        achicarColumnas();
    else
        disponerColumnas();
    DM1->Liquidacion->refresh();
    DBGrid1->viewport()->update();
}

// The two commands exclude each other: the rows can be deleted only while the sheet is open, and
// the previous total set only once it is closed.
void TFormLiquidaciones::PopupMenu1Popup()
{
    Borrartodo1->setEnabled(!liquidada());
    Establecersaldoanterior1->setEnabled(liquidada());
}

void TFormLiquidaciones::ModificarLiquidacin1Click()
{
    FormModificarLiq->LabelDetalle->setText(LabelDetalle->text());
    FormModificarLiq->LabelDetalle->setToolTip(LabelDetalle->text());
    // The other window edits the same table, so it shows the rows that the filter chosen here lets
    // through.
    FormModificarLiq->exec();
}

// The proration sheet prints the rows shown, with the options as they stand.
void TFormLiquidaciones::SpeedButton1Click()
{
    OpcionesDeProrrateo opciones;
    opciones.pagos = CheckBox1->isChecked();
    opciones.coeficientes = CheckBox2->isChecked();
    opciones.resaltar = CheckBox4->isChecked();
    opciones.separacion = CheckBox5->isChecked();
    // True under any choice but that of all the owners.
    opciones.morosos = Deudores(RadioGroup1->checkedId()) != Deudores::Todos;
    ImprimirProrrateo(*DM1, opciones, this);
}

void TFormLiquidaciones::SpeedButton3Click()
{
    ImprimirControlDePagos(*DM1, this);
}

void TFormLiquidaciones::SpeedButton2Click()
{
    // Without a sheet window the heading falls back on the name of the current building.
    FormHTML->LabelEdificio->setText(FormPlanilla ? FormPlanilla->CBEdificio->currentText() : Campo(*DM1->Edificios, "NOMBRE"));
    FormHTML->ExportarProrrateo();
}
