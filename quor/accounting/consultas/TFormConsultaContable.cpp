/*
 * Puts the shared `DM1->Movimientos` table in a grid and lets the user filter, total, search,
 * print, annotate and, once allowed, edit it. The form keeps no rows of its own: the filter, the
 * index and the current row belong to the table, so what is changed here is seen by whoever else
 * uses it. ArmarFiltro turns the edits into filter text, BtnFiltrarClick puts it on the table, and
 * MostrarEstado, the total and the print then work from the table and not from the edits. The
 * helper windows are made through Propia and held in globals. FormShow installs the rule that lets
 * this window change closed periods, and FormClose takes it away.
 */
#include "quor/accounting/consultas/TFormConsultaContable.h"

#include "common/Dinero.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/WholeNumberEdit.h"
#include "quor/accounting/consultas/FiltrosContables.h"
#include "quor/accounting/consultas/RecorridosDelLibro.h"
#include "quor/accounting/consultas/TFormBuscarMovimientos.h"
#include "quor/accounting/consultas/TFormDetalleContable.h"
#include "quor/accounting/consultas/TFormDetalleMovimiento.h"
#include "quor/accounting/consultas/TFormReportConta1.h"
#include "quor/accounting/plan/RubrosReservados.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/VentanaRecordada.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <type_traits>

TFormConsultaContable *FormConsultaContable = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The field is that of the table's current row, so whoever copies a movement must read its fields
// before the table moves.
db::Field *F(const char *campo)
{
    return DM1->Movimientos->fieldByName(q(campo));
}

// A code edit with up and down buttons; at `vacio` it stands for no condition.
QSpinBox *EditDeCodigo(int vacio)
{
    // The minimum doubles as the "no condition" value that Codigo looks for, so `vacio` must lie
    // just below the first code that can be asked for.
    auto *edit = new ui::WholeNumberEdit;
    edit->setRange(vacio, 32767);
    // Qt shows this text in place of the minimum, so an edit at -1 looks blank. It has to be a
    // space: an empty special text means to Qt that there is none, and the number would show.
    if (vacio < 0)
        edit->setSpecialValueText(q(" "));
    edit->setValue(vacio);
    return edit;
}

// Nothing while the edit stands at its minimum, otherwise its value. The building edit, with
// minimum 0, gives nothing at 0 and 5 at 5; the account edit, with minimum -1, gives a real 0 at
// 0.
std::optional<int> Codigo(const QSpinBox *edit)
{
    return edit->value() > edit->minimum() ? std::optional<int>(edit->value()) : std::nullopt;
}

QToolButton *BotonDeNavegador(const char *texto)
{
    auto *boton = new QToolButton;
    boton->setText(q(texto));
    return boton;
}

QString Moneda(const db::Field *campo)
{
    return q("$ ") + FormatearImporte(campo->asFloat());
}

// The window of `global`, made over the query the first time it is wanted; the global forgets it
// when it goes with the query.
template <typename T> T &Propia(T *&global, TFormConsultaContable *consulta)
{
    // The constructor of T decides at compile time: TFormBuscarMovimientos takes the query as a
    // reference and as its parent, the two detail windows take it just as the parent. The branch
    // not chosen is not instantiated, so T needs one of the two constructors and not both.
    if constexpr (std::is_constructible_v<T, TFormConsultaContable &, QWidget *>)
        return AlNecesitarla(global, *consulta, consulta);
    else
        return AlNecesitarla(global, consulta);
}

// The grid's columns from this one on are highlighted.
constexpr int PrimeraResaltada = 8;

} // namespace

// `DM1` must exist before this form, since the grid and the navigator are bound to its data source
// here. The widgets are made without a parent and get one when the layouts below take them; the
// menu goes in no layout, so it is given the form at once. The order of the grid's columns matters
// to Resaltado, which goes by column number.
TFormConsultaContable::TFormConsultaContable(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent, Qt::WindowStaysOnTopHint),
      EditEdificio(EditDeCodigo(0)),
      EditPeriodo(EditDeCodigo(0)),
      EditSubcuenta(EditDeCodigo(0)),
      // Account 0 is a real account: the edit starts empty so it can be asked for.
      EditCuenta(EditDeCodigo(-1)),
      CheckTransportes(new QCheckBox(q("Incluir transportes"))),
      CheckModificar(new QCheckBox(q("Permitir modificar"))),
      BtnFiltrar(new QPushButton(q("Filtrar"))),
      BtnQuitar(new QPushButton(q("Quitar filtros"))),
      BtnBuscar(new QPushButton(q("Buscar"))),
      BtnTotal(new QPushButton(q("Total"))),
      BtnImprimir(new QPushButton(q("Imprimir"))),
      LabelTotal(new QLabel(q("0.00"))),
      StatusBar1(new QLabel),
      DBNavigator1(new ui::DBNavigator(DM1->DSMovimientos)),
      BtnEditar(BotonDeNavegador("Editar")),
      BtnGrabar(BotonDeNavegador("Grabar")),
      BtnCancelar(BotonDeNavegador("Cancelar")),
      DBGrid1(new ui::DBGrid(DM1->DSMovimientos,
                             {{q("Periodo"), q("Periodo"), 4},
                              {q("Edificio"), q("Edificio"), 4},
                              {q("NroOp"), q("Nro. Operación"), 7},
                              {q("Fecha"), q("Fecha"), 10},
                              {q("Hora"), q("Hora"), 8},
                              {q("Cuenta"), q("Cuenta"), 5},
                              {q("Subcuenta"), q("Subcuenta"), 5},
                              {q("Cerrada"), q("Cerrada"), 4},
                              {q("Detalle"), q("Detalle"), 30},
                              {q("Debe"), q("Debe"), 12, q("#0.00")},
                              {q("Haber"), q("Haber"), 12, q("#0.00")},
                              {q("Subtotal"), q("Subtotal"), 12, q("#0.00")},
                              {q("Codigo"), q("Código"), 5},
                              {q("EdificioName"), q("Nombre del edificio"), 20},
                              {q("PeriodoDes"), q("Descripción del período"), 14},
                              {q("CtaCte"), q("Cuenta bancaria"), 4},
                              {q("Ref"), q("Ref"), 7}})),
      PopupMenu1(new QMenu(this))
{
    setWindowTitle(q("Consulta de contabilidad"));
    resize(1180, 640);
    CheckTransportes->setChecked(true);
    LabelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Holds room for a total as long as the sample text, so the footer keeps its layout when
    // shorter totals replace one another.
    LabelTotal->setMinimumWidth(LabelTotal->fontMetrics().horizontalAdvance(q("-999,999,999.99")) + 8);
    DBGrid1->setCellStyle([this](int fila, int columna, int rol) { return Resaltado(fila, columna, rol); });

    VerMas1 = PopupMenu1->addAction(q("&Ver más información ..."), this, &TFormConsultaContable::VerMasInformacion);
    Anotacion1 = PopupMenu1->addAction(q("&Crear anotación"), this, &TFormConsultaContable::CrearAnotacion);
    Propiedades1 = PopupMenu1->addAction(q("&Propiedades"), this, &TFormConsultaContable::VerPropiedades);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A Qt scroll area gives this point in the coordinates of its viewport, so the viewport maps
    // it to the screen; mapped from the grid, the menu would open displaced by the headers.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &donde) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(donde)); });

    auto *filtros = new QHBoxLayout;
    const std::pair<const char *, QSpinBox *> campos[] = {
        {"Edificio:", EditEdificio}, {"Periodo:", EditPeriodo}, {"Subcuenta:", EditSubcuenta}, {"Cuenta:", EditCuenta}};
    for (const auto &[rotulo, edit] : campos) {
        filtros->addWidget(new QLabel(q(rotulo)));
        filtros->addWidget(edit);
    }
    filtros->addWidget(CheckTransportes);
    filtros->addWidget(BtnFiltrar);
    filtros->addWidget(BtnQuitar);
    filtros->addWidget(BtnBuscar);
    filtros->addStretch();
    auto *pie = new QHBoxLayout;
    for (QWidget *control : std::initializer_list<QWidget *>{DBNavigator1, BtnEditar, BtnGrabar, BtnCancelar, CheckModificar})
        pie->addWidget(control);
    pie->addStretch();
    pie->addWidget(BtnImprimir);
    pie->addWidget(BtnTotal);
    pie->addWidget(new QLabel(q("Total:")));
    pie->addWidget(LabelTotal);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(filtros);
    columna->addWidget(DBGrid1, 1);
    columna->addLayout(pie);
    columna->addWidget(StatusBar1);

    connect(BtnFiltrar, &QPushButton::clicked, this, &TFormConsultaContable::BtnFiltrarClick);
    connect(BtnQuitar, &QPushButton::clicked, this, &TFormConsultaContable::BtnQuitarClick);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormConsultaContable::BtnBuscarClick);
    connect(BtnTotal, &QPushButton::clicked, this, &TFormConsultaContable::BtnTotalClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormConsultaContable::BtnImprimirClick);
    connect(CheckModificar, &QCheckBox::toggled, this, &TFormConsultaContable::PermitirModificar);
    connect(BtnEditar, &QToolButton::clicked, this, [] { DM1->Movimientos->edit(); });
    connect(BtnGrabar, &QToolButton::clicked, this, [this] { DBGrid1->post(); });
    connect(BtnCancelar, &QToolButton::clicked, this, [] { DM1->Movimientos->cancel(); });
    guardEdits(DM1->DSMovimientos, [this] { DBGrid1->post(); });
    // The check box starts unchecked and `toggled` comes just on a change, so the read-only state
    // has to be set by hand this first time.
    PermitirModificar(false);
}

// Opens on the whole table, at its first row and in its default order. Switching the filter off
// leaves its text on the table, which is why MostrarEstado has to look at both.
void TFormConsultaContable::FormShow()
{
    // The ledger's rules let this window alone, with its editing switched on, change a closed
    // period's movements.
    DM1->Ventanas.consultaModificaCerrados = [ventana = QPointer<TFormConsultaContable>(this)] {
        // The rule is stored in `DM1` and could be asked after this form is gone. The QPointer is
        // null by then and the answer is false, where a plain `this` would be a dangling pointer.
        return ventana && ventana->isVisible() && ventana->CheckModificar->isChecked();
    };
    LeerRubroTransporte();
    db::Table &movimientos = *DM1->Movimientos;
    movimientos.setIndexName(QString());
    movimientos.setFiltered(false);
    movimientos.first();
    MostrarEstado();
}

void TFormConsultaContable::FormClose()
{
    // The permission goes first, then the two windows that follow this query's current row. Their
    // globals are null until the user first asks for them, hence the test. The properties window
    // is not listed because it runs modal.
    DM1->Ventanas.consultaModificaCerrados = nullptr;
    for (QWidget *ventana : std::initializer_list<QWidget *>{FormBuscarMovimientos, FormDetalleMovimiento})
        if (ventana)
            ventana->close();
}

// Opens or shuts the ways of editing together, so that the grid, the delete button and the three
// tool buttons agree with the check box.
void TFormConsultaContable::PermitirModificar(bool permitir)
{
    DBGrid1->setReadOnly(!permitir);
    // The navigator keeps its delete button enabled after the table: it shows only while allowed.
    DBNavigator1->Delete->setVisible(permitir);
    for (QWidget *boton : std::initializer_list<QWidget *>{BtnEditar, BtnGrabar, BtnCancelar})
        boton->setEnabled(permitir);
    // Grabar and Cancelar have just been disabled, so an edit still open is dropped here, along
    // with its unsaved values.
    if (!permitir)
        DM1->Movimientos->cancel();
}

void TFormConsultaContable::LeerRubroTransporte()
{
    const RubrosBuscados transporte = BuscarRubrosReservados(*DM1->Rubros, {q("TRANSPORTE")});
    // One name is asked for, so its code is the first. This relies on the list having an entry
    // even when the rubro is not found: constFirst must not be called on an empty list.
    RubroTransporte = transporte.codigos.constFirst();
    if (RubroTransporte.isEmpty())
        MensajeError(transporte.mensaje(FaltaDeRubro::Cuenta));
}

QString TFormConsultaContable::ArmarFiltro()
{
    // Read again for this filter, so a code defined or changed since the window was shown counts.
    LeerRubroTransporte();
    // Filled by position, so the values must follow the order of the members of CamposDeConsulta;
    // two codes swapped would still compile. With building 3 and the rest untouched this holds 3,
    // three empty codes, true and no transport code.
    CamposDeConsulta campos{Codigo(EditEdificio), Codigo(EditPeriodo), Codigo(EditSubcuenta), Codigo(EditCuenta),
                            CheckTransportes->isChecked(), std::nullopt};
    // With no code the member stays empty. Converting the empty text would give 0, which would
    // pass for a real rubro.
    if (!RubroTransporte.isEmpty())
        campos.rubroTransporte = RubroTransporte.toInt();
    return FiltroDeConsulta(campos);
}

void TFormConsultaContable::MostrarEstado()
{
    const db::Table &movimientos = *DM1->Movimientos;
    // Both tests are needed: after FormShow there may be text with the filter off, and an active
    // filter with no text leaves no movement out.
    const bool filtrada = movimientos.isFiltered() && !movimientos.filter().isEmpty();
    StatusBar1->setText(filtrada ? q("Sólo movimientos que cumplen: ") + movimientos.filter() : q("Todos los movimientos"));
    StatusBar1->setToolTip(StatusBar1->text());
}

void TFormConsultaContable::BtnFiltrarClick()
{
    db::Table &movimientos = *DM1->Movimientos;
    if (!movimientos.setFilter(ArmarFiltro()))
        MensajeError(movimientos.lastError().message);
    movimientos.setFiltered(true);
    // The text is read back from the table, so the status tells the filter it holds even when the
    // one just asked for was refused.
    MostrarEstado();
}

// Drops the filter's text too, unlike FormShow. The edits keep their values, so Filtrar can apply
// the same conditions again.
void TFormConsultaContable::BtnQuitarClick()
{
    DM1->Movimientos->setFiltered(false);
    DM1->Movimientos->setFilter(QString());
    MostrarEstado();
}

void TFormConsultaContable::BtnBuscarClick()
{
    // A further click brings the same window forward instead of making a second one, and show()
    // returns at once, leaving the query usable.
    TFormBuscarMovimientos &buscador = Propia(FormBuscarMovimientos, this);
    buscador.show();
    buscador.raise();
    buscador.activateWindow();
}

void TFormConsultaContable::BtnTotalClick()
{
    db::Table &movimientos = *DM1->Movimientos;
    if (!movimientos.isFiltered() || movimientos.filter().isEmpty()) {
        MensajeAdvertencia(q("No se han aplicado filtros a los datos."));
        return;
    }
    // Added up as an integer, which does not gather the rounding errors of a sum of doubles; it
    // becomes an amount again when it is shown.
    qint64 suma = 0;
    QString falla;
    {
        // Lives until the end of this block, so the busy cursor is over before an error box waits
        // for the user.
        const ui::BusyCursor espera;
        // The grid follows once, at the end, not at every row of the walk.
        movimientos.disableControls();
        try {
            // The callback lets pending events through during the walk, so the window goes on
            // repainting when there are many rows.
            suma = SumarSubtotales(movimientos, !CheckTransportes->isChecked(), [] { QApplication::processEvents(); });
        } catch (const FallaDePlanilla &error) {
            // Kept for later instead of shown here: the controls are still disabled, and
            // enableControls has to answer the call above first.
            falla = error.mensaje;
        }
        movimientos.enableControls();
    }
    // The sum of part of the movements is no total: none is shown.
    LabelTotal->setText(falla.isEmpty() ? FormatearImporte(Dinero::DeDiezmilesimos(suma)) : QString());
    if (!falla.isEmpty())
        MensajeError(falla);
}

void TFormConsultaContable::BtnImprimirClick()
{
    // With the default settings DesdeBalance is false, so rows and rubro headers print in full.
    // What prints is the filter on the table, not conditions typed in the edits and not yet
    // applied.
    TFormReportConta1().Previsualizar(*DM1, this);
}

QVariant TFormConsultaContable::Resaltado(int fila, int columna, int rol) const
{
    // An invalid QVariant means no style of ours. Columns count from 0: Periodo is 0, Cerrada 7
    // and Detalle 8, so a column added before Detalle must move PrimeraResaltada as well. An empty
    // text is turned away because `contains` finds it in whatever cell it is given. The cell's
    // text is read last, after the cheap tests, and the match is case-sensitive: "pago" does not
    // light up "Pago".
    if (!Resaltar || TextoResaltado.isEmpty() || columna < PrimeraResaltada
        || (rol != Qt::ForegroundRole && rol != Qt::BackgroundRole && rol != Qt::FontRole)
        || !DBGrid1->cellText(fila, columna).contains(TextoResaltado))
        return QVariant();
    if (rol == Qt::ForegroundRole)
        return QBrush(Qt::darkGreen);
    if (rol == Qt::BackgroundRole)
        return QBrush(Qt::yellow);
    // Starts from the grid's own font, so the highlighted cells change in weight and not in family
    // or size.
    QFont negrita = DBGrid1->font();
    negrita.setBold(true);
    return negrita;
}

void TFormConsultaContable::VerMasInformacion()
{
    TFormDetalleMovimiento &detalle = Propia(FormDetalleMovimiento, this);
    detalle.show();
    detalle.raise();
}

void TFormConsultaContable::VerPropiedades()
{
    // exec() returns when the window closes, so the user cannot move to another row of the query
    // while its properties are open.
    Propia(FormDetalleContable, this).exec();
}

void TFormConsultaContable::CrearAnotacion()
{
    // Checked before the note is made, so that a missing main window or a row with no operation
    // number leaves no blank note behind.
    if (!FormMain || F("NroOp")->isNull())
        return;
    TFormNotas *nota = FormMain->NuevaNotaPropia();
    const auto conCodigo = [](const char *codigo, const char *nombre) {
        // Both texts go in with one call to arg, so a "%1" or "%2" inside a name stays as it is;
        // chained calls would replace it. Code 3 with the name Norte gives "(3) Norte".
        return q("(%1) %2").arg(F(codigo)->asString(), F(nombre)->asString());
    };
    // The values are copied as text, so the note keeps what the movement said at this moment even
    // if the movement is changed later.
    const QStringList lineas{
        q("Edificio:\t") + F("EdificioName")->asString(),
        q("Periodo:\t") + conCodigo("Periodo", "PeriodoDes"),
        q("Nro.Op.:\t") + F("NroOp")->asString(),
        q("Fecha:\t") + F("Fecha")->asString(),
        q("Hora: \t") + F("Hora")->asString(),
        q("Cuenta:\t") + conCodigo("Cuenta", "CuentaName"),
        q("SubCuenta: ") + conCodigo("Subcuenta", "SubCuentaDesc"),
        q("Codigo:\t") + F("Codigo")->asString(),
        q("Detalle:\t") + F("Detalle")->asString(),
        q("Estado:\t") + (F("Cerrada")->asBoolean() ? q("CERRADA") : q("ABIERTA")),
        q("DEBE:\t") + Moneda(F("Debe")),
        q("HABER:\t") + Moneda(F("Haber"))};
    for (const QString &linea : lineas)
        nota->AgregarLinea(linea);
    nota->show();
}
