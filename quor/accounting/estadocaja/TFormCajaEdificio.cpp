/*
 * Drives the cash statement window over the shared tables of DM1. A choice runs down one chain:
 * CBEdificioChange reloads the building's cheques, accounts and periods, CBPeriodoChange moves the
 * statement, movements and summary to the period, and CBCuentaChange narrows the movements. Each
 * step builds its filter from the choices before it, so the order matters. Grids and edits show
 * the shared tables directly, while the totals under them are read apart and shown in labels.
 * FormShow must run before the handlers, because it loads the codes that turn a combo's position
 * into a building; FormHide lifts the filters and indexes again.
 */
#include "quor/accounting/estadocaja/TFormCajaEdificio.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScopeCheck.h"
#include "quor/accounting/consultas/ListasContables.h"
#include "quor/accounting/estadocaja/ImpresionDeEstadoDeCaja.h"
#include "quor/accounting/estadocaja/SumasDelPeriodo.h"
#include "quor/accounting/periodos/EstadoDeCajaDelPeriodo.h"
#include "quor/accounting/plan/RubrosReservados.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/datos/TotalesDeCaja.h"
#include "quor/foundation/utiles/GrabarOAvisar.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Starts null, and the constructor does not set it: building the window is not enough to make it
// reachable through here.
TFormCajaEdificio *FormCajaEdificio = nullptr;

namespace {

// The literals hold accented text such as "Código", so they are decoded as UTF-8.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The object name matters as much as the caption: FormShow hands the names of the Save and Cancel
// buttons to DM1->Botones, so a name changed here has to change there.
QPushButton *Boton(const char *texto, const char *nombre)
{
    auto *boton = new QPushButton(q(texto));
    boton->setObjectName(q(nombre));
    return boton;
}

// Starts hidden; GrillaOPanel later decides whether this text or its grid is seen.
QLabel *Panel(const char *texto)
{
    auto *panel = new QLabel(q(texto));
    panel->setAlignment(Qt::AlignCenter);
    panel->hide();
    return panel;
}

QLabel *Total()
{
    auto *total = new QLabel;
    QFont negrita = total->font();
    negrita.setBold(true);
    total->setFont(negrita);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Measured after the bold font is set, since bold digits can be wider. Amounts up to the
    // sample's length then change without moving the layout.
    total->setMinimumWidth(total->fontMetrics().horizontalAdvance(q("-999,999,999.99")) + 8);
    return total;
}

// Takes ten-thousandths, so 12345600 shows as the amount 1234.56. The style is set in both cases,
// because the label is reused and would otherwise keep the red of the previous period's figure.
void Mostrar(QLabel *total, qint64 diezmilesimos, bool enRojo = false)
{
    total->setText(FormatearImporte(Dinero::DeDiezmilesimos(diezmilesimos)));
    total->setStyleSheet(enRojo ? q("color: red") : QString());
}

// The total a read could not give: empty, never a figure.
void SinLeer(std::initializer_list<QLabel *> totales)
{
    for (QLabel *total : totales) {
        total->clear();
        total->setStyleSheet(QString());
    }
}

// Shows `grilla` over the rows of `tabla` from its first, or `sinFilas` when the read found none.
// Rows that could not be read are no rows missing: the grid shows, tells it and fills once they
// can be read; false then.
bool GrillaOPanel(db::Table &tabla, ui::DBGrid &grilla, QLabel &sinFilas)
{
    const bool leidas = tabla.first();
    // An empty table proves nothing after a failed read, so both conditions are needed before the
    // panel may say that there are no rows.
    const bool ninguna = leidas && tabla.isEmpty();
    sinFilas.setVisible(ninguna);
    grilla.setVisible(!ninguna);
    grilla.fitColumnsToContents();
    return leidas;
}

// The text goes in before the switch: the other way round, a table not yet filtered would first
// apply whatever text its last use left.
void Filtrar(db::Table &tabla, const QString &filtro)
{
    tabla.setFilter(filtro);
    tabla.setFiltered(true);
}

// The reverse order of Filtrar: the filter is off before its text is emptied.
void SinFiltro(db::Table &tabla)
{
    tabla.setFiltered(false);
    tabla.setFilter(QString());
}

// The order is a contract with FormShow, which takes the codes at positions 0, 1 and 2 for rubros_
// and counts a missing name as needed by the summary when its position is below 3. New rubros
// belong at the end.
const QStringList &RubrosDelEstado()
{
    static const QStringList rubros{q("TRANSPORTE"), q("TOTAL CUENTA"),   q("TOTAL EDIFICIO"), q("EXPENSAS"),
                                    q("PUNITORIOS"), q("OTROS INGRESOS"), q("OTROS EGRESOS"),  q("REINTEGROS")};
    return rubros;
}

// Positions of GridResumen's columns, in the order the constructor lists them. estiloDeResumen
// compares against ResTotal, which is 6, so a column added or moved in the grid has to be added or
// moved here.
enum ColumnaDeResumen { ResFecha, ResCodigo, ResCuenta, ResSubcuenta, ResDebe, ResHaber, ResTotal };

} // namespace

// DM1 and its tables must exist already, since the grids are made over its data sources. The
// widgets are created in the initializer list because the page functions, called in the body, only
// place them.
TFormCajaEdificio::TFormCajaEdificio(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      CBEdificio(new QComboBox),
      CBPeriodo(new QComboBox),
      CBCuenta(new QComboBox),
      PageControl1(new QTabWidget),
      BtnSaldo(Boton("=", "BtnSaldo")),
      BtnGuardar1(Boton("Guardar", "BtnGuardar1")),
      BtnCancelar1(Boton("Cancelar", "BtnCancelar1")),
      BtnGuardar2(Boton("Guardar", "BtnGuardar2")),
      BtnCancelar2(Boton("Cancelar", "BtnCancelar2")),
      BtnRecalcular(Boton("Recalcular", "BtnRecalcular")),
      BtnCalcular(Boton("Calcular", "BtnCalcular")),
      BtnImprimir(Boton("Imprimir", "BtnImprimir")),
      GridMovimientos(new ui::DBGrid(DM1->DSMovimientos,
                                     {{q("NroOp"), q("#"), 7},
                                      {q("Codigo"), q("Código"), 6},
                                      {q("CuentaName"), q("Cuenta"), 18},
                                      {q("SubCuentaDesc"), q("Subcuenta"), 18},
                                      {q("Detalle"), q("Detalle"), 28},
                                      {q("Debe"), q("Débitos"), 13, q("#,##0.00")},
                                      {q("Haber"), q("Créditos"), 13, q("#,##0.00")},
                                      {q("Subtotal"), q("Subtotal"), 13, q("#,##0.00")},
                                      {q("Fecha"), q("Fecha"), 10}},
                                     this)),
      GridResumen(new ui::DBGrid(DM1->DSResumen,
                                 {{q("Fecha"), q("Fecha"), 10},
                                  {q("Codigo"), q("Codigo"), 6},
                                  {q("CuentaDesc"), q("Cuenta"), 20},
                                  {q("SubCuentaDesc"), q("Subcuenta"), 20},
                                  {q("Debe"), q("Débitos"), 13, q("#,##0.00")},
                                  {q("Haber"), q("Créditos"), 13, q("#,##0.00")},
                                  {q("Total"), q("Total"), 13, q("#,##0.00")}},
                                 this)),
      GridCheques(new ui::DBGrid(DM1->DSCaja,
                                 {{q("FECHA"), q("Fecha"), 10},
                                  {q("CONCEPTO"), q("CONCEPTO"), 20},
                                  {q("NUMERO"), q("Número"), 10},
                                  {q("BANCO"), q("Banco"), 16},
                                  {q("FECHA_CH"), q("Fecha Cobro"), 10},
                                  {q("EdificioName"), q("Edificio"), 16},
                                  {q("NOMBRE"), q("Titular"), 16},
                                  {q("MONTO_IN"), q("Importe"), 13, q("#,##0.00")}},
                                 this)),
      PanelSinMovimientos(Panel("No se han registrado movimientos en este período.")),
      PanelSinCheques(Panel("No hay cheques en cartera de este edificio.")),
      LabelTotalDebe(Total()),
      LabelTotalHaber(Total()),
      LabelTotalSaldo(Total()),
      LabelTotalEdificio(Total()),
      LabelTotalBancos(Total()),
      LabelTotalCheques(Total()),
      LabelTotal(Total()),
      CheckSoloTotales(new QCheckBox(q("Ver solo los totales de cada cuenta")))
{
    setWindowTitle(q("Estados de Caja"));
    resize(1120, 700);
    CBEdificio->setMinimumContentsLength(30);
    CBPeriodo->setMinimumContentsLength(20);
    CBCuenta->setMinimumContentsLength(24);
    for (ui::DBGrid *grilla : {GridMovimientos, GridResumen, GridCheques})
        grilla->setReadOnly(true);
    GridMovimientos->setCellStyle([this](int fila, int columna, int rol) -> QVariant {
        // Column 7, counted from 0, is Subtotal in the list given to GridMovimientos; it has to
        // follow if the columns are reordered. A subtotal of -0.01 turns red, while 0 keeps the
        // usual colour.
        if (rol != Qt::ForegroundRole || columna != 7)
            return {};
        return GridMovimientos->fieldValue(fila, q("Subtotal")).toDouble() < 0 ? QVariant(QColor(Qt::red)) : QVariant();
    });
    GridResumen->setCellStyle([this](int fila, int columna, int rol) { return estiloDeResumen(fila, columna, rol); });
    MenuDeGrilla(GridResumen, {{q("&Copiar importe"), [this] { CopiarImporte(); }}});

    // The statement's amounts, its totals among them, show as currency; the period is a number.
    // Before the edits are made: they show the row they find at once.
    for (int i = 0; i < DM1->Caja_Ed->fieldCount(); ++i)
        if (db::Field *f = DM1->Caja_Ed->field(i); f->type() == db::FieldType::Float && f->name() != q("PERIODO"))
            f->setDisplayFormat(q("#,##0.00"));
    // Each page is kept in its member as it is added, so that later code finds a tab by its widget
    // and not by a fixed position.
    PageControl1->addTab(TabResumen = paginaResumen(), q("Resúmen"));
    PageControl1->addTab(TabMovimientos = paginaMovimientos(), q("Movimientos"));
    PageControl1->addTab(TabSaldos = paginaSaldos(), q("Saldos"));
    PageControl1->addTab(TabSituacion = paginaSituacion(), q("Situación"));

    auto *titulo = new QWidget;
    titulo->setObjectName(q("PanelTitulo"));
    titulo->setAutoFillBackground(true);
    setTitlePanel(titulo);
    auto *fila = new QHBoxLayout(titulo);
    fila->addWidget(new QLabel(q("Edificio:")));
    fila->addWidget(CBEdificio);
    fila->addWidget(new QLabel(q("Período:")));
    fila->addWidget(CBPeriodo);
    fila->addStretch();
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addWidget(PageControl1, 1);

    // QComboBox emits activated only when the user chooses, not when code sets the index. Filling
    // a list therefore starts no handler by itself, and FormShow has to call CBEdificioChange
    // after setting the first building.
    connect(CBEdificio, &QComboBox::activated, this, &TFormCajaEdificio::CBEdificioChange);
    connect(CBPeriodo, &QComboBox::activated, this, &TFormCajaEdificio::CBPeriodoChange);
    connect(CBCuenta, &QComboBox::activated, this, &TFormCajaEdificio::CBCuentaChange);
    connect(BtnSaldo, &QPushButton::clicked, this, &TFormCajaEdificio::BtnSaldoClick);
    for (QPushButton *guardar : {BtnGuardar1, BtnGuardar2})
        connect(guardar, &QPushButton::clicked, this, &TFormCajaEdificio::BtnGuardarClick);
    for (QPushButton *cancelar : {BtnCancelar1, BtnCancelar2})
        connect(cancelar, &QPushButton::clicked, this, &TFormCajaEdificio::BtnCancelarClick);
    connect(BtnRecalcular, &QPushButton::clicked, this, &TFormCajaEdificio::BtnRecalcularClick);
    connect(BtnCalcular, &QPushButton::clicked, this, &TFormCajaEdificio::BtnCalcularClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormCajaEdificio::BtnImprimirClick);
    connect(CheckSoloTotales, &QCheckBox::clicked, this, &TFormCajaEdificio::VerSoloTotalesClick);
    // Connected after the tabs are added, because QTabWidget emits currentChanged for the first of
    // them, when the other tab pointers would not be set yet. Entering a tab with totals reads
    // them anew, which is why CBPeriodoChange can skip the balances while their tab is not in
    // front.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == PageControl1->indexOf(TabSaldos))
            totalesDeSaldos();
        else if (pagina == PageControl1->indexOf(TabMovimientos))
            totalesDeMovimientos();
    });
    guardEdits(DM1->DSCaja_ed, [this] { BtnGuardarClick(); });
}

// Sets up at every showing what FormHide undid. The rubros are looked up before CBEdificioChange
// is called at the end, because the summary's filter that follows from it uses their codes.
void TFormCajaEdificio::FormShow()
{
    DM1->Movimientos->setIndexName(q("byCuenta"));
    PageControl1->setCurrentWidget(TabResumen);
    CBEdificio->clear();
    // When the callback runs, the codes are taken before anything else, since CBEdificioChange
    // finds its building through them; the rest of the window is reloaded only if the choice is
    // another one.
    OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
        tomarEdificios();
        if (otro)
            CBEdificioChange();
    });
    tomarEdificios();
    // Paired with soltar in FormHide, with the same data source and window.
    DM1->Botones->adjuntar(DM1->DSCaja_ed, this,
                           {{q("BtnGuardar1"), q("BtnCancelar1"), q("BtnGuardar2"), q("BtnCancelar2")}, {}, {}});
    // A missing rubro is reported, and the statement still opens on the first building: only
    // rebuilding the summary needs its own rubros, and it refuses without them.
    const RubrosBuscados rubros = BuscarRubrosReservados(*DM1->Rubros, RubrosDelEstado());
    rubros_ = {rubros.codigos.at(0).toInt(), rubros.codigos.at(1).toInt(), rubros.codigos.at(2).toInt()};
    // The summary's own rubros are the first three: rebuilding it names those of them missing.
    RubrosBuscados delResumen;
    // If only PUNITORIOS is missing, at position 4, this list stays empty and Recalcular still
    // works; if TOTAL CUENTA is missing, at position 1, BtnRecalcularClick refuses with the
    // message kept here.
    for (const QString &faltante : rubros.faltantes)
        if (RubrosDelEstado().indexOf(faltante) < 3)
            delResumen.faltantes << faltante;
    faltanParaElResumen_ = delResumen.mensaje(FaltaDeRubro::Cuenta);
    if (!rubros.faltantes.isEmpty())
        MensajeError(rubros.mensaje(FaltaDeRubro::Cuenta));
    // With no buildings the index is -1, and CBEdificioChange returns at its first check.
    CBEdificio->setCurrentIndex(edificios_.isEmpty() ? -1 : 0);
    CBEdificioChange();
}

// A statement edit still open is dropped first, so that the filters are lifted from a table no
// longer being edited. Filters and indexes left on would reach whoever uses the shared tables
// next.
void TFormCajaEdificio::FormHide()
{
    DM1->Caja_Ed->cancel();
    DM1->Botones->soltar(DM1->DSCaja_ed, this);
    for (db::Table *tabla : {DM1->Periodos, DM1->Movimientos, DM1->Caja, DM1->Caja_Ed, DM1->Accounts, DM1->Resumen})
        SinFiltro(*tabla);
    DM1->Movimientos->setIndexName(QString());
    DM1->Caja->setIndexName(QString());
    // With the lists empty periodo() gives nothing, so the handlers that need a period return
    // early until the window is shown again.
    edificios_.clear();
    periodos_.clear();
    descripciones_.clear();
}

// edificios_ runs parallel to CBEdificio: the item at position 2 of the combo has its code at
// position 2 here. It has to be taken again whenever the combo is refilled, or a choice would lead
// to another building's code.
void TFormCajaEdificio::tomarEdificios()
{
    edificios_.clear();
    for (const QString &codigo : std::as_const(ListaEdificios))
        edificios_ << codigo.toInt();
}

// Gives 0 when nothing is chosen, as QList::value returns a default for position -1 or one past
// the end. Callers for whom that matters check the combo's index themselves.
int TFormCajaEdificio::edificio() const
{
    return edificios_.value(CBEdificio->currentIndex());
}

// The position is checked against periodos_ as well as against -1, since the combo and the list
// are emptied one after the other. With three periods, position 2 gives the third code and -1
// gives nothing.
std::optional<int> TFormCajaEdificio::periodo() const
{
    const int elegido = CBPeriodo->currentIndex();
    return elegido < 0 || elegido >= periodos_.size() ? std::nullopt : std::optional<int>(periodos_.at(elegido));
}

void TFormCajaEdificio::CBEdificioChange()
{
    if (CBEdificio->currentIndex() < 0)
        return;
    // Copied into the lambdas below, which hold the building's code themselves and do not ask the
    // combo for it again.
    const int codigo = edificio();
    // No period is shown until the building's are read: the account list follows none meanwhile.
    CBPeriodo->clear();
    periodos_.clear();
    descripciones_.clear();
    filtrarCheques();
    LlenarCombo(*CBCuenta, q("Todas"), [codigo] { return CuentasContablesDe(*DM1, codigo); }, [this](bool otra) {
        if (otra)
            CBCuentaChange();
    });
    // The last period is shown first, and again when the list comes with none chosen.
    LlenarComboYVolverALeer(*CBPeriodo, *DM1->Database1, [this, codigo] {
        // Emptied here as well as above because this reading can be repeated: otherwise a second
        // read of 12 periods would leave 24 codes for 12 items.
        periodos_.clear();
        descripciones_.clear();
        QList<ItemDeLista> leidos;
        const bool leida = EjecutarOperacion([&] { leidos = PeriodosContablesDe(*DM1, codigo); });
        for (const ItemDeLista &periodo : std::as_const(leidos)) {
            // The code goes in before the item: QComboBox makes the first item added to an empty
            // list current, and periodo() must find a code at that position.
            periodos_ << periodo.codigo;
            descripciones_ << periodo.nombre;
            CBPeriodo->addItem(periodo.nombre, periodo.codigo);
        }
        return leida;
    }, ElegirElUltimo(*CBPeriodo, [this] { CBPeriodoChange(); }), false);
}

// The building's cheques still in portfolio, by their date.
void TFormCajaEdificio::filtrarCheques()
{
    db::Table &caja = *DM1->Caja;
    caja.setIndexName(q("byFecha"));
    Filtrar(caja, q("(Cheque = True) and (Cobrado = False) and (Edificio = %1)").arg(NumeroDeFiltro(edificio())));
    // While the window is hidden the lambda answers true without touching the table, so a repeated
    // read counts as done and does not show rows whose filter FormHide has lifted.
    LlenarYVolverALeer(*PanelSinCheques, *DM1->Database1,
                       [this] { return !isVisible() || GrillaOPanel(*DM1->Caja, *GridCheques, *PanelSinCheques); });
}

// Needs periodos_ filled and a period chosen. The account chosen is kept, and CBCuentaChange
// applies it to the new period.
void TFormCajaEdificio::CBPeriodoChange()
{
    const std::optional<int> elegido = periodo();
    if (!elegido) {
        PanelSinMovimientos->setVisible(CBPeriodo->count() > 0);
        return;
    }
    PageControl1->setTabEnabled(PageControl1->indexOf(TabResumen), true);
    // Only the last period of the list can be computed: with 12 periods the button is enabled at
    // position 11 alone.
    BtnCalcular->setEnabled(CBPeriodo->currentIndex() == CBPeriodo->count() - 1);
    // An edit still open belongs to the previous statement, so it is dropped before the filter
    // moves the table to another row.
    DM1->Caja_Ed->cancel();
    Filtrar(*DM1->Caja_Ed, q("Edificio = %1 and Periodo = %2").arg(NumeroDeFiltro(edificio())).arg(NumeroDeFiltro(*elegido)));
    db::Error error;
    // A failure here is told but does not stop the rest: the movements and the summary have
    // filters of their own and are still shown.
    if (!UbicarEstadoDeCaja(*DM1, edificio(), *elegido, CBPeriodo->currentText(), error))
        MensajeError(error.message);
    CBCuentaChange();
    filtrarResumen();
    if (PageControl1->currentWidget() == TabSaldos)
        totalesDeSaldos();
}

// For building 12, period 34 and account 5 the filter reads "Edificio = 12 and Periodo = 34 and
// Cuenta = 5". With all accounts CodigoElegido gives no value and the last condition is left out.
void TFormCajaEdificio::CBCuentaChange()
{
    const std::optional<int> elegido = periodo();
    if (!elegido)
        return;
    QString filtro = q("Edificio = %1 and Periodo = %2").arg(NumeroDeFiltro(edificio())).arg(NumeroDeFiltro(*elegido));
    if (const std::optional<int> cuenta = CodigoElegido(*CBCuenta))
        filtro += q(" and Cuenta = %1").arg(NumeroDeFiltro(*cuenta));
    Filtrar(*DM1->Movimientos, filtro);
    LlenarYVolverALeer(*PanelSinMovimientos, *DM1->Database1,
                       [this] { return !isVisible() || GrillaOPanel(*DM1->Movimientos, *GridMovimientos, *PanelSinMovimientos); });
    totalesDeMovimientos();
}

// One label stands for the three totals, since sumarMovimientos fills or empties all of them
// together.
void TFormCajaEdificio::totalesDeMovimientos()
{
    LlenarYVolverALeer(*LabelTotalDebe, *DM1->Database1, [this] { return !isVisible() || sumarMovimientos(); });
}

bool TFormCajaEdificio::sumarMovimientos()
{
    const std::optional<int> elegido = periodo();
    SumasDeMovimientos sumas;
    // Without a period nothing is read and the sums stay at zero, so the labels show a zero
    // amount; a failed read empties them instead. With debits of 150.00 and credits of 200.00 the
    // balance shown is 50.00.
    if (elegido && !EjecutarOperacion([&] { sumas = SumarMovimientos(*DM1, edificio(), *elegido, CodigoElegido(*CBCuenta)); })) {
        SinLeer({LabelTotalDebe, LabelTotalHaber, LabelTotalSaldo});
        return false;
    }
    Mostrar(LabelTotalDebe, sumas.debe);
    Mostrar(LabelTotalHaber, sumas.haber);
    Mostrar(LabelTotalSaldo, sumas.saldo());
    return true;
}

// The summary of the period: its account totals only, or every row but the building's total.
void TFormCajaEdificio::filtrarResumen()
{
    const std::optional<int> elegido = periodo();
    if (!elegido)
        return;
    const QString estado = q("Edificio = %1 and Periodo = %2").arg(NumeroDeFiltro(edificio())).arg(NumeroDeFiltro(*elegido));
    // Total rows are told apart by their Subcuenta, which holds a rubro's code. Ticked, the box
    // keeps only the rows with totalCuenta; clear, it leaves out those with totalEdificio and
    // keeps the account totals among the detail.
    Filtrar(*DM1->Resumen, CheckSoloTotales->isChecked() ? estado + q(" and Subcuenta = %1").arg(NumeroDeFiltro(rubros_.totalCuenta))
                                                          : estado + q(" and Subcuenta <> %1").arg(NumeroDeFiltro(rubros_.totalEdificio)));
    DM1->Resumen->first();
    GridResumen->fitColumnsToContents();
}

void TFormCajaEdificio::totalesDeSaldos()
{
    LlenarYVolverALeer(*LabelTotal, *DM1->Database1, [this] { return !isVisible() || sumarSaldos(); });
}

bool TFormCajaEdificio::sumarSaldos()
{
    const std::optional<int> elegido = periodo();
    TotalesDelEdificio t;
    // Both reads share one operation, so if either fails all four labels are emptied and the grand
    // total never mixes a fresh part with a missing one. Without a period the accounts add
    // nothing, but the cheques still count, as they belong to the building and not to a period.
    if (!EjecutarOperacion([&] {
            t = SumarTotalesDelEdificio(elegido ? TotalesDeCuentas(*DM1, edificio(), *elegido, rubros_.totalCuenta) : QList<TotalDeCuenta>(),
                                        CBEdificio->currentIndex() < 0 ? 0 : ChequesEnCarteraDelEdificio(*DM1, edificio()));
        })) {
        SinLeer({LabelTotalEdificio, LabelTotalBancos, LabelTotalCheques, LabelTotal});
        return false;
    }
    Mostrar(LabelTotalEdificio, t.edificio, t.edificioEnRojo);
    Mostrar(LabelTotalBancos, t.bancos, t.bancosEnRojo);
    Mostrar(LabelTotalCheques, t.cheques);
    Mostrar(LabelTotal, t.total, t.totalEnRojo);
    return true;
}

QVariant TFormCajaEdificio::estiloDeResumen(int fila, int columna, int rol) const
{
    if (rol != Qt::ForegroundRole || columna != ResTotal)
        return {};
    // The colour depends on the account as well as on the amount, so the row's Cuenta is read
    // although the grid shows only its description. The amount goes in ten-thousandths: -12.50 is
    // passed as -125000.
    const bool enRojo = TotalEnRojo(GridResumen->fieldValue(fila, q("Cuenta")).toInt(),
                                    Dinero::ADiezmilesimos(GridResumen->fieldValue(fila, q("Total")).toDouble()));
    return enRojo ? QVariant(QColor(Qt::red)) : QVariant();
}

// Recalcular is off while only totals are shown. That is why BtnRecalcularClick can simply enable
// the button at its end: it could be clicked only with the box clear.
void TFormCajaEdificio::VerSoloTotalesClick()
{
    BtnRecalcular->setEnabled(!CheckSoloTotales->isChecked());
    filtrarResumen();
    totalesDeSaldos();
}

// Copies from the table's current row; with no rows the clipboard keeps what it had.
void TFormCajaEdificio::CopiarImporte()
{
    if (!DM1->Resumen->isEmpty())
        QApplication::clipboard()->setText(DM1->Resumen->fieldByName(q("Total"))->asString());
}

// Saves what was typed, opens the row again and leaves the new balance unsaved in it, so the user
// still decides with Guardar or Cancelar. Each check returns before anything is changed.
void TFormCajaEdificio::BtnSaldoClick()
{
    const std::optional<int> elegido = periodo();
    if (!elegido)
        return;
    db::Table &caja = *DM1->Caja_Ed;
    // A figure the row could not take is told first: no balance is worked out without it.
    if (!caja.inputAccepted())
        return;
    // Nor out of a total no amount can show: the balance would be worked from an empty total.
    if (const QString fuera = TotalDeCajaFueraDeRango(caja, {q("TotalIngresos"), q("TotalEgresos")}); !fuera.isEmpty()) {
        MensajeError(fuera);
        return;
    }
    // A row without its building and period would fall outside the filter CBPeriodoChange set.
    // Values already right are not written again, so such a row is not changed for nothing.
    const auto darPeriodo = [&caja, this, &elegido] {
        if (caja.fieldByName(q("EDIFICIO"))->asInteger() != edificio())
            caja.fieldByName(q("EDIFICIO"))->setValue(edificio());
        if (caja.fieldByName(q("PERIODO"))->asInteger() != *elegido)
            caja.fieldByName(q("PERIODO"))->setValue(*elegido);
    };
    // Pending figures are saved first so that the totals below come from a row that was accepted;
    // if it cannot be saved, the old balance stays.
    const db::Table::State estado = caja.state();
    if (estado == db::Table::State::Edit || estado == db::Table::State::Insert) {
        darPeriodo();
        if (!GrabarOAvisar(caja))
            return;
    }
    if (!caja.edit()) {
        MensajeError(caja.lastError().message);
        return;
    }
    darPeriodo();
    // Subtracted as whole ten-thousandths, because the fields are floating point and would carry
    // rounding noise: 1234.50 less 234.25 is 12345000 - 2342500 = 10002500, which is 1000.25.
    caja.fieldByName(q("SALDO"))->setValue(Dinero::DeDiezmilesimos(
        Dinero::ADiezmilesimos(caja.fieldByName(q("TotalIngresos"))->asFloat())
        - Dinero::ADiezmilesimos(caja.fieldByName(q("TotalEgresos"))->asFloat())));
}

// Serves the Save button of both tabs, whose edits all belong to the same row of Caja_Ed: saving
// on one tab also saves what was typed on the other.
void TFormCajaEdificio::BtnGuardarClick()
{
    GrabarOAvisar(*DM1->Caja_Ed);
}

// Drops the unsaved changes of both tabs. After BtnSaldoClick only the balance is undone, since
// the figures typed before it were already saved.
void TFormCajaEdificio::BtnCancelarClick()
{
    DM1->Caja_Ed->cancel();
}

void TFormCajaEdificio::BtnRecalcularClick()
{
    const std::optional<int> elegido = periodo();
    if (!elegido)
        return;
    // With one account chosen, CBCuentaChange keeps Movimientos filtered to it, while the summary
    // is of all the accounts.
    if (CodigoElegido(*CBCuenta)) {
        MensajeInformacion(q("Deben estar seleccionadas \"Todas las cuentas\" para poder recalcular los saldos."));
        return;
    }
    if (!faltanParaElResumen_.isEmpty()) {
        MensajeError(faltanParaElResumen_);
        return;
    }
    CursorEspera(true);
    db::Error error;
    // Nothing the user does reaches the window while the summary's scope is open: a second click
    // would build it again inside the same transaction.
    BtnRecalcular->setEnabled(false);
    const ResultadoDelResumen hecho = ConstruirResumen(*DM1, edificio(), *elegido, CBEdificio->currentText(), rubros_,
                                                       error, ui::drawWhileWorking);
    BtnRecalcular->setEnabled(true);
    // The filter is set again whatever the result, and the wait cursor ends before any message, so
    // that the dialog is not shown under it.
    filtrarResumen();
    CursorEspera(false);
    if (hecho == ResultadoDelResumen::SinMovimientos)
        MensajeInformacion(q("No se registraron movimientos en este período."));
    else if (hecho == ResultadoDelResumen::Fallo)
        MensajeError(error.message);
    // Read after a failure too, so the labels show what the summary holds now.
    totalesDeSaldos();
}

// The period goes by the name shown in the combo, not by its code, and the building's code goes as
// text.
void TFormCajaEdificio::BtnCalcularClick()
{
    if (!periodo())
        return;
    if (!DM1->CalcularEstadoCaja(QString::number(edificio()), CBPeriodo->currentText()))
        MensajeError(q("No se pudieron hacer las consultas necesarias."));
    // The computation reads the cash table through its own filter and lifts it afterwards.
    filtrarCheques();
}

void TFormCajaEdificio::BtnImprimirClick()
{
    if (CBEdificio->currentIndex() < 0)
        return;
    // The period is optional: with a building but no period, printing goes ahead with `estado`
    // empty.
    std::optional<PeriodoDelEstado> estado;
    if (const std::optional<int> elegido = periodo())
        estado = PeriodoDelEstado{*elegido, CBPeriodo->currentText()};
    ImprimirEstadoDeCaja(*DM1, edificio(), estado, this);
}
