/*
 * Shows an owner's debt as a list of ticked items, recalculates the coupon as they change, and
 * prints or collects it. FormShow loads cargado_ and fills the list; from then on the rows
 * themselves hold the items. ListView1Click reads the rows and the controls and leaves the result
 * in Calculado, which printing and collecting use together with the rows. Code that changes a row
 * must therefore call it afterwards. While code writes rows, llenando_ keeps the list's change
 * signal from starting a calculation on half-written data.
 */
#include "quor/slips/cupon/TFormGenerarCupon.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/slips/cupon/CobroDeCupon.h"
#include "quor/slips/cupon/PlantillaDeCupon.h"
#include "quor/slips/cupon/TFormAgregarDetalleCupon.h"
#include "quor/collections/recibos/ArchivosDeRecibo.h"
#include "quor/collections/recibos/PlantillaDeRecibos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/DeclaredCommand.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormGenerarCupon *FormGenerarCupon = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// These are column positions in ListView1, so their order must match the header labels set in the
// constructor. The Detalle column also carries the tick.
enum Columna { Detalle, ImporteCol, Capital, Interes };
const int Ancho = 75;

QString Moneda(qint64 diezmilesimos)
{
    return q("$ ") + FormatearImporte(Dinero::DeDiezmilesimos(diezmilesimos));
}

QLabel *Rotulo(QWidget *padre, const char *nombre)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

QPushButton *Boton(QWidget *padre, const char *nombre, const char *texto)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// Whether the template `archivo` is there; a missing one is said.
bool Existe(const QString &archivo)
{
    if (QFileInfo::exists(archivo))
        return true;
    MensajeError(q("No se pudo encontrar el archivo: \r") + archivo);
    return false;
}

} // namespace

TFormGenerarCupon::TFormGenerarCupon(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setWindowTitle(q("Generar Cupón de pago"));
    resize(760, 620);
    LabelTitulo = PanelDeTitulo(this, q("Períodos adeudados"));
    // Creates the value labels through the addresses of their members. A new label has to join
    // this list before the layouts below use it.
    for (auto [rotulo, nombre] : {std::pair{&LabelConsorcio, "LabelConsorcio"}, {&LabelNombre, "LabelNombre"},
                                  {&LabelUnidad, "LabelUnidad"}, {&LabelTasa, "LabelTasa"}, {&LabelCuentaCobro, "LabelCuentaCobro"},
                                  {&LabelPublicado, "LabelPublicado"}, {&LabelDeudaAl, "LabelDeudaAl"},
                                  {&LabelDeudaTotal, "LabelDeudaTotal"}, {&LabelLegales, "LabelLegales"}, {&LabelDias, "LabelDias"},
                                  {&LabelCapital, "LabelCapital"}, {&LabelIntereses, "LabelIntereses"}, {&LabelGastos, "LabelGastos"},
                                  {&LabelRecargo, "LabelRecargo"}, {&LabelRedondeo, "LabelRedondeo"}, {&LabelTotal, "LabelTotal"}})
        *rotulo = Rotulo(this, nombre);
    LabelLegales->setText(q("Acciones legales o convenio acordado"));
    LabelLegales->setStyleSheet(q("color: red; font-weight: bold"));
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(q("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({q("Detalle"), q("Importe"), q("Capital"), q("Interes")});
    ListView1->setColumnWidth(Detalle, 250);
    ListView1->header()->setStretchLastSection(false);
    CheckBox1 = new QCheckBox(q("Seleccionar todo"), this);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(q("Ver intereses calculados"), this);
    CheckRecargo = new QCheckBox(q("Recargo:"), this);
    // The surcharge starts ticked, while the rounding tick is set in mostrarCuenta from the
    // building's rule.
    CheckRecargo->setChecked(true);
    CheckRedondeo = new QCheckBox(q("Redondeo:"), this);
    DateVencimiento = new ui::DateEdit(sys::Clock::today(), this);
    DateVencimiento->setObjectName(q("DateVencimiento"));
    DateVencimiento->setCalendarPopup(true);
    DateVencimiento->setDisplayFormat(q("dd/MM/yyyy"));
    SpeedButton1 = Boton(this, "SpeedButton1", "Agregar");
    SpeedButton2 = Boton(this, "SpeedButton2", "Modificar");
    SpeedButton3 = Boton(this, "SpeedButton3", "Borrar");
    BitBtn1 = Boton(this, "BitBtn1", "Generar Cupón");
    BitBtn2 = Boton(this, "BitBtn2", "Cobrar");
    Label23 = Boton(this, "Label23", "Cerrar");
    Label23->setFlat(true);
    // pedirItem uses this dialog through its global pointer without testing it, so it is set up
    // here, before a button can be pressed.
    Recordar(FormAgregarDetalleCupon, new TFormAgregarDetalleCupon(this));

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *cabecera = new QGridLayout;
    // Caption, value label, row and column of the caption; the value goes in the next column, so
    // the two blocks take columns 0-1 and 2-3.
    const std::tuple<const char *, QLabel *, int, int> datos[] = {
        {"Consorcio:", LabelConsorcio, 0, 0}, {"Propietario:", LabelNombre, 1, 0}, {"Unidad:", LabelUnidad, 2, 0},
        {"Interés mensual:", LabelTasa, 0, 2}, {"Cuenta de cobro:", LabelCuentaCobro, 1, 2}, {"Vencimiento publicado:", LabelPublicado, 2, 2}};
    for (const auto &[rotulo, valor, fila, columna] : datos) {
        cabecera->addWidget(new QLabel(q(rotulo), this), fila, columna);
        cabecera->addWidget(valor, fila, columna + 1);
    }
    capa->addLayout(cabecera);
    auto *deuda = new QHBoxLayout;
    deuda->addWidget(LabelDeudaAl);
    deuda->addWidget(LabelDeudaTotal);
    deuda->addStretch(1);
    deuda->addWidget(LabelLegales);
    capa->addLayout(deuda);
    capa->addWidget(ListView1, 1);
    auto *lista = new QHBoxLayout;
    for (QWidget *w : QList<QWidget *>{CheckBox1, CheckBox2, SpeedButton1, SpeedButton2, SpeedButton3})
        lista->addWidget(w);
    lista->addStretch(1);
    capa->addLayout(lista);
    auto *importes = new QGridLayout;
    importes->addWidget(new QLabel(q("Nuevo vencimiento:"), this), 0, 0);
    importes->addWidget(DateVencimiento, 0, 1);
    importes->addWidget(CheckRecargo, 1, 0);
    importes->addWidget(LabelRecargo, 1, 1);
    importes->addWidget(new QLabel(q("Días de recargo:"), this), 2, 0);
    importes->addWidget(LabelDias, 2, 1);
    importes->addWidget(CheckRedondeo, 3, 0);
    importes->addWidget(LabelRedondeo, 3, 1);
    const std::pair<const char *, QLabel *> montos[] = {{"Capital:", LabelCapital}, {"Intereses:", LabelIntereses},
                                                        {"Gastos particulares:", LabelGastos}, {"Total a pagar:", LabelTotal}};
    int fila = 0;
    // The row advances only in the second call, which keeps a caption and its value side by side.
    for (const auto &[rotulo, valor] : montos) {
        importes->addWidget(new QLabel(q(rotulo), this), fila, 2);
        importes->addWidget(valor, fila++, 3, Qt::AlignRight);
    }
    LabelTotal->setStyleSheet(q("font-weight: bold"));
    importes->setColumnStretch(1, 1);
    capa->addLayout(importes);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(BitBtn1);
    pie->addWidget(BitBtn2);
    pie->addWidget(Label23);
    capa->addLayout(pie);

    // The signal comes for a tick by the user and also for texts, data and ticks written by code,
    // so the code that fills rows raises llenando_ first.
    connect(ListView1, &QTreeWidget::itemChanged, this, [this] {
        if (!llenando_)
            ListView1Click();
    });
    connect(DateVencimiento, &QDateEdit::dateChanged, this, &TFormGenerarCupon::ListView1Click);
    // clicked, unlike toggled, is not sent by setChecked. This lets mostrarCuenta set the rounding
    // tick before the list is filled without starting a calculation.
    connect(CheckRecargo, &QCheckBox::clicked, this, &TFormGenerarCupon::ListView1Click);
    connect(CheckRedondeo, &QCheckBox::clicked, this, &TFormGenerarCupon::ListView1Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormGenerarCupon::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TFormGenerarCupon::CheckBox2Click);
    ui::declareCommand(SpeedButton1, ui::Command::AddsRow);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormGenerarCupon::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormGenerarCupon::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormGenerarCupon::SpeedButton3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormGenerarCupon::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormGenerarCupon::BitBtn2Click);
    connect(Label23, &QPushButton::clicked, this, &QDialog::accept);
}

// The account is stored before exec(), because FormShow loads the coupon from these members. The
// call returns once the window is closed.
void TFormGenerarCupon::Mostrar(double propietario, int cuenta, int edificio, const QString &textoEdificio,
                                const QString &textoCuenta)
{
    propietario_ = propietario;
    cuenta_ = cuenta;
    edificio_ = edificio;
    textoEdificio_ = textoEdificio;
    textoCuenta_ = textoCuenta;
    exec();
}

// The debt breakdown counts the current charge while the coupon is on screen.
void TFormGenerarCupon::FormShow()
{
    DM1->Ventanas.cuponVisible = [] { return true; };
    LabelConsorcio->setText(textoEdificio_);
    LabelTitulo->setText(q("Períodos adeudados ") + textoCuenta_);
    cargado_ = CargarCupon(*DM1, propietario_, cuenta_, edificio_, CheckBox1->isChecked());
    // A coupon whose owner or building could not be read is not shown as an empty one: the
    // window closes once it is told.
    if (!cargado_.fallaDeLectura.isEmpty()) {
        MensajeError(cargado_.fallaDeLectura);
        // Queued, so that the window closes after the handling of its showing has ended and not in
        // the middle of it.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // Missing rubros are only announced here and the coupon can still be printed; BitBtn2Click is
    // what refuses to collect without them.
    if (const QString faltan = RubrosFaltantes(cargado_); !faltan.isEmpty())
        MensajeInformacion(faltan);
    // The order matters: the rounding tick and the rows must be in place before ListView1Click
    // reads them for the first calculation.
    mostrarCuenta();
    crearLista();
    ListView1Click();
}

// Takes back the hook set in FormShow, so that the debt breakdown stops counting the current
// charge once the coupon is closed.
void TFormGenerarCupon::FormClose()
{
    DM1->Ventanas.cuponVisible = {};
}

void TFormGenerarCupon::mostrarCuenta()
{
    LabelNombre->setText(cargado_.nombre);
    LabelUnidad->setText(cargado_.unidad);
    CheckRedondeo->setChecked(cargado_.regla.redondear);
    // The rate is a whole number of hundredths of a percent: 350 shows as "3.50 %". The cast to
    // double keeps the division from dropping the decimals.
    LabelTasa->setText(QString::number(double(TasaDeCupon(cargado_.intxexp)) / 100, 'f', 2) + q(" %"));
    LabelCuentaCobro->setText(cargado_.cobro.nombre);
    // Without a valid published date the label stays blank and the debt caption turns red;
    // BitBtn1Click refuses to print in that case.
    const QString publicado = cargado_.publicado.isValid() ? FechaCorta(cargado_.publicado) : QString();
    LabelPublicado->setText(publicado);
    LabelDeudaAl->setText(q("Deuda total al ") + publicado + q(":"));
    LabelDeudaAl->setStyleSheet(cargado_.publicado.isValid() ? q("color: black") : q("color: red"));
    LabelLegales->setVisible(cargado_.legales);
}

// Rebuilds the rows from what was loaded. The total debt adds up the items whether ticked or not,
// and it is set only here, so rows added, changed or deleted later do not move it.
void TFormGenerarCupon::crearLista()
{
    llenando_ = true;
    ListView1->clear();
    qint64 deuda = 0;
    for (const ItemDeCupon &item : cargado_.items) {
        agregarFila(item);
        deuda += item.importe;
    }
    llenando_ = false;
    LabelDeudaTotal->setText(Moneda(deuda));
    CheckBox2Click();
}

// The row joins the list as soon as it is constructed and Escribir then changes it several times,
// so callers raise llenando_ around this call.
void TFormGenerarCupon::agregarFila(const ItemDeCupon &item)
{
    auto *fila = new QTreeWidgetItem(ListView1);
    fila->setFlags(fila->flags() | Qt::ItemIsUserCheckable);
    Escribir(*fila, item);
}

// The text is for reading, while the exact ten-thousandths go in Qt::UserRole. ItemDe takes the
// amounts from there, so the formatting of the text never enters the calculation.
void TFormGenerarCupon::Escribir(QTreeWidgetItem &fila, const ItemDeCupon &item)
{
    fila.setText(Detalle, item.detalle);
    const std::pair<int, qint64> importes[] = {{ImporteCol, item.importe}, {Capital, item.capital}, {Interes, item.interes}};
    for (const auto &[columna, importe] : importes) {
        fila.setText(columna, FormatearImporte(Dinero::DeDiezmilesimos(importe)));
        fila.setData(columna, Qt::UserRole, importe);
        fila.setTextAlignment(columna, Qt::AlignRight | Qt::AlignVCenter);
    }
    fila.setCheckState(Detalle, item.marcado ? Qt::Checked : Qt::Unchecked);
}

// The reverse of Escribir. The values fill ItemDeCupon by position, so their order here must
// follow the order of its fields.
ItemDeCupon TFormGenerarCupon::ItemDe(const QTreeWidgetItem &fila)
{
    return {fila.text(Detalle), fila.data(ImporteCol, Qt::UserRole).toLongLong(), fila.data(Capital, Qt::UserRole).toLongLong(),
            fila.data(Interes, Qt::UserRole).toLongLong(), fila.checkState(Detalle) == Qt::Checked};
}

// Reads the rows and not cargado_.items, because items added, changed or deleted by the user exist
// only in the list.
QList<ItemDeCupon> TFormGenerarCupon::items() const
{
    QList<ItemDeCupon> lista;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        lista << ItemDe(*ListView1->topLevelItem(i));
    return lista;
}

// Gathers the whole input again each time instead of adjusting the last result, so it can be
// called after a change of any kind and in any number.
void TFormGenerarCupon::ListView1Click()
{
    DatosDeCupon d;
    d.items = items();
    d.publicado = cargado_.publicado;
    d.nuevo = DateVencimiento->date();
    d.hoy = sys::Clock::today();
    d.tasa = TasaDeCupon(cargado_.intxexp);
    d.recargo = CheckRecargo->isChecked();
    d.redondeo = CheckRedondeo->isChecked();
    d.legales = cargado_.legales;
    d.unidad = cargado_.numero;
    d.regla = cargado_.regla;
    Calculado = CalcularCupon(d);
    // This governs printing alone. The collect button stays enabled, and BitBtn2Click makes its
    // own checks.
    BitBtn1->setEnabled(Calculado.emitible);
    LabelDias->setText(QString::number(Calculado.dias));
    const std::pair<QLabel *, qint64> montos[] = {{LabelCapital, Calculado.capital}, {LabelIntereses, Calculado.interes},
                                                  {LabelGastos, Calculado.gastos},   {LabelRecargo, Calculado.recargo},
                                                  {LabelRedondeo, Calculado.redondeo}, {LabelTotal, Calculado.total}};
    for (const auto &[rotulo, importe] : montos)
        rotulo->setText(Moneda(importe));
}

void TFormGenerarCupon::CheckBox1Click()
{
    // Without the flag each row whose tick changes would start a calculation; with it there is a
    // single one at the end.
    llenando_ = true;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        ListView1->topLevelItem(i)->setCheckState(Detalle, CheckBox1->isChecked() ? Qt::Checked : Qt::Unchecked);
    llenando_ = false;
    ListView1Click();
}

// Only the view changes: the capital and interest of a hidden column stay in the rows and still
// count in the calculation.
void TFormGenerarCupon::CheckBox2Click()
{
    for (int columna : {Capital, Interes}) {
        ListView1->setColumnHidden(columna, !CheckBox2->isChecked());
        ListView1->setColumnWidth(columna, Ancho);
    }
    ListView1->setColumnWidth(ImporteCol, Ancho);
}

// `detalle` and `monto` go in as the starting values and come back edited; on cancel they are left
// untouched. The dialog is shared by adding and modifying, so its title and both fields are set
// before each use. It accepts only an amount above 0.
bool TFormGenerarCupon::pedirItem(const QString &titulo, QString &detalle, double &monto)
{
    TFormAgregarDetalleCupon &dialogo = *FormAgregarDetalleCupon;
    dialogo.LabelTitle->setText(titulo);
    dialogo.EditDetalle->setText(detalle);
    dialogo.EditMonto->setValue(monto);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    detalle = dialogo.EditDetalle->text();
    monto = dialogo.EditMonto->value();
    return true;
}

void TFormGenerarCupon::SpeedButton1Click()
{
    QString detalle;
    double monto = 0;
    if (!pedirItem(q("Agregar concepto a cobrar"), detalle, monto))
        return;
    llenando_ = true;
    // The amount typed by the user becomes whole ten-thousandths here, the unit of the rows and of
    // the calculation.
    agregarFila(ItemAgregado(detalle, Dinero::ADiezmilesimos(monto)));
    llenando_ = false;
    ListView1Click();
}

void TFormGenerarCupon::SpeedButton2Click()
{
    QTreeWidgetItem *fila = ListView1->currentItem();
    if (!fila)
        return;
    const ItemDeCupon antes = ItemDe(*fila);
    QString detalle = antes.detalle;
    double monto = Dinero::DeDiezmilesimos(antes.importe);
    if (!pedirItem(q("Modificar concepto a cobrar"), detalle, monto))
        return;
    // The item is built anew from its text and one amount, so the old row's split between capital
    // and interest is not passed on. Only the tick is carried over, which keeps an unticked item
    // out of the coupon after an edit.
    ItemDeCupon item = ItemAgregado(detalle, Dinero::ADiezmilesimos(monto));
    item.marcado = antes.marcado;
    llenando_ = true;
    Escribir(*fila, item);
    llenando_ = false;
    ListView1Click();
}

void TFormGenerarCupon::SpeedButton3Click()
{
    QTreeWidgetItem *fila = ListView1->currentItem();
    // With no current row nothing is asked, and any answer other than 6 leaves the row in place.
    if (!fila || MensajeConfirmacion(q("¿Está seguro de borrar ") + fila->text(Detalle) + q("?")) != 6)
        return;
    // Deleting the item takes it out of the list, but itemChanged is not sent for that, so the
    // calculation is called by hand.
    delete fila;
    ListView1Click();
}

// Joins the loaded data, the last calculation and the current rows by position. They agree because
// the handlers that edit rows end in ListView1Click.
CuponAImprimir TFormGenerarCupon::impresion() const
{
    return {cargado_, Calculado, items(), DateVencimiento->date(), CheckRedondeo->isChecked(), propietario_, cuenta_, edificio_};
}

void TFormGenerarCupon::BitBtn1Click()
{
    // The published date is needed beyond the screen: it goes in the debt line and names the month
    // folder of the debt file.
    if (!cargado_.publicado.isValid()) {
        MensajeError(q("No hay una fecha de referencia para emitir el cupón.\rEs necesario que exista una liquidación "
                       "aceptada para este edificio."));
        return;
    }
    const QString archivo = ArchivoDePlantillaDeCupon(cargado_.cobro.archivo);
    if (!Existe(archivo))
        return;
    PlantillaDeCupon(impresion()).previsualizar(archivo, this);
}

// Without its rubros the collection would book movements nobody can find: nothing is written.
void TFormGenerarCupon::BitBtn2Click()
{
    // The refusals come before any table is touched. A total of 0, as when nothing is left to
    // charge, stops here even if the list has rows.
    if (Calculado.total <= 0) {
        MensajeInformacion(q("No se encontró el monto a cobrar."));
        return;
    }
    if (ListView1->topLevelItemCount() == 0) {
        MensajeInformacion(q("No se encontraron conceptos a cobrar."));
        return;
    }
    if (const QString faltan = RubrosFaltantes(cargado_); !faltan.isEmpty()) {
        MensajeInformacion(faltan);
        return;
    }
    db::Table &saldos = *DM1->Saldos;
    // If the account has no balance row these stay at 0. Cobrar looks for the same key and throws
    // when it does not find it, so a plan made from zeros is not confirmed.
    SaldosDeCobro antes;
    if (saldos.locate(q("PROPIETARI;CUENTA"), {propietario_, cuenta_}))
        antes = {Dinero::ADiezmilesimos(saldos.fieldByName(q("SALDO_E"))->asFloat()),
                 Dinero::ADiezmilesimos(saldos.fieldByName(q("SALDO_I"))->asFloat()),
                 Dinero::ADiezmilesimos(saldos.fieldByName(q("SALDO_G"))->asFloat())};
    // Planned from balances read just above, because Cobrar writes the plan's closing balances
    // over the row. With 1000 of expensas owed and 400 paid, the row ends at 600.
    const CobroDeCupon cobro = PlanearCobro(items(), Calculado, antes, cargado_);
    const DestinoDeCobro destino{propietario_, cuenta_, edificio_, DateVencimiento->date(),
                                 q("(RM) ") + cargado_.nombre + q(" - ") + cargado_.unidad, cargado_.periodo};
    qint64 numero = 0;
    try {
        numero = Cobrar(*DM1, cobro, destino);
    } catch (const FallaDePlanilla &falla) {
        // A failure without a text is not announced. In either case the window stays open with its
        // rows, and no receipt is shown.
        if (!falla.mensaje.isEmpty())
            MensajeError(falla.mensaje);
        return;
    }
    ListView1Click();
    MensajeInformacion(q("Terminado"));
    // The collection is already confirmed at this point, so a receipt template that is missing or
    // does not load does not undo it.
    mostrarRecibo(numero);
    accept();
}

void TFormGenerarCupon::mostrarRecibo(qint64 numero)
{
    const QString archivo = PlantillaOriginal(QString());
    if (!Existe(archivo))
        return;
    PlantillaDeRecibos plantilla(*DM1);
    // The template must be loaded before it can be bound to the receipt, and a failure in either
    // step skips the preview. The preview belongs to this window's parent, because this window
    // closes right afterwards.
    if (plantilla.cargar(archivo) && plantilla.enlazarCupon(numero))
        plantilla.previsualizar(parentWidget());
}
