/*
 * Runs the window that lists a caretaker's pay slips and shows the slip the list stands on. The
 * slips come from DM1->Sueldos and their lines from DM1->SueldosD, so DM1 must exist before the
 * window is shown. Entering a row of GrillaRecibos calls Mostrar, which redraws labels, totals and
 * lines from the table's current row; the commands change the tables and then call Mostrar again.
 * Copied lines wait in copiadas_, which belongs to the window and not to a slip, so they can be
 * pasted after moving to another one.
 */
#include "quor/registers/sueldos/TFormSueldos.h"

#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RowCommands.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/Controles.h"
#include "quor/registers/MostrarGrilla.h"
#include "quor/registers/sueldos/ColumnasDeLineas.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "quor/registers/sueldos/ReporteRemuneraciones.h"
#include "quor/registers/sueldos/TFormDatosPagoEncargado.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The constructor does not set this pointer: whoever creates the window has to.
TFormSueldos *FormSueldos = nullptr;

namespace {
// The literals hold accented text such as "Período", so they are decoded as UTF-8.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
} // namespace

TFormSueldos::TFormSueldos(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelTitulo(new QLabel(this)),
      LabelNumero(new QLabel(this)),
      LabelPeriodo(new QLabel(this)),
      LabelPago(new QLabel(this)),
      LabelConRet(new QLabel(this)),
      LabelExentas(new QLabel(this)),
      LabelDescuentos(new QLabel(this)),
      LabelNeto(new QLabel(this)),
      GrillaRecibos(new ui::DBGrid(this)),
      GrillaLineas(new ui::DBGrid(this)),
      btnModificar(new QPushButton(q("Modificar"), this)),
      btnBorrar(new QPushButton(q("Borrar"), this)),
      btnCopiar(new QPushButton(q("Copiar"), this)),
      btnPegar(new QPushButton(q("Pegar"), this)),
      btnEditar(new QPushButton(q("Editar"), this)),
      btnImprimir(new QPushButton(q("Imprimir"), this))
{
    setObjectName(q("FormSueldos"));
    setWindowTitle(q("Sueldos de Encargados"));
    resize(980, 560);
    LabelTitulo->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(LabelTitulo);
    GrillaRecibos->setColumns({{q("PERIODO"), q("Período")}});
    GrillaLineas->setColumns(ColumnasDeLineas());
    LabelNumero->setToolTip(q("Doble clic para cambiar el número"));
    // QLabel has no double-click signal, so the window watches the label's events and eventFilter
    // picks that one out.
    LabelNumero->installEventFilter(this);
    LabelPago->setWordWrap(true);
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(q("Sueldos Liquidados"), this));
    izquierda->addWidget(GrillaRecibos, 1);
    auto *datos = new QFormLayout;
    datos->addRow(q("Nro.:"), LabelNumero);
    datos->addRow(q("Recibo del período:"), LabelPeriodo);
    datos->addRow(q("Pago:"), LabelPago);
    auto *totales = new QFormLayout;
    totales->addRow(q("Rem.Suj.a ret.:"), LabelConRet);
    totales->addRow(q("Rem.Exentas:"), LabelExentas);
    totales->addRow(q("Descuentos:"), LabelDescuentos);
    totales->addRow(q("Sueldo NETO:"), LabelNeto);
    auto *derecha = new QVBoxLayout;
    derecha->addLayout(datos);
    derecha->addWidget(GrillaLineas, 1);
    derecha->addLayout(totales);
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda, 1);
    cuerpo->addLayout(derecha, 3);
    auto *botones = FilaDeBotones({btnModificar, btnBorrar, btnCopiar, btnPegar, btnEditar, btnImprimir});
    // Built on the window itself, this layout takes over the nested ones, so they need no parent
    // of their own.
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LabelTitulo);
    columna->addLayout(cuerpo, 1);
    columna->addLayout(botones);
    // Every command of the row acts on the pay slip the list stands on: it follows the slips as
    // they come and go, whoever stores or deletes them.
    for (QPushButton *b : {btnModificar, btnBorrar, btnCopiar, btnPegar, btnEditar, btnImprimir})
        rowCommands().add(b, GrillaRecibos);
    // Mostrar fills GrillaLineas, not GrillaRecibos, so redrawing does not enter a row of the list
    // again.
    connect(GrillaRecibos, &ui::DBGrid::rowEntered, this, [this] { Mostrar(); });
    connect(btnModificar, &QPushButton::clicked, this, &TFormSueldos::btnModificarClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormSueldos::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormSueldos::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormSueldos::btnPegarClick);
    connect(btnEditar, &QPushButton::clicked, this, &TFormSueldos::btnEditarClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TFormSueldos::btnImprimirClick);
}

TFormSueldos::~TFormSueldos() = default;

// The slip list is filled before Mostrar reads the current slip. HabilitarPegar comes last because
// lines copied on an earlier showing may still be held.
void TFormSueldos::FormShow()
{
    LabelTitulo->setText(q("Gestión de recibos de sueldo: ") + DM1->Encargados->fieldByName(q("NOMBRE"))->asString());
    MostrarGrilla(GrillaRecibos, DM1->Sueldos);
    Mostrar();
    HabilitarPegar();
}

void TFormSueldos::HabilitarPegar()
{
    btnPegar->setEnabled(!copiadas_.isEmpty());
}

// Reads straight from the current row of DM1->Sueldos and changes nothing there, so it can be
// called after a failed command as well as after a successful one.
void TFormSueldos::Mostrar()
{
    db::Table *s = DM1->Sueldos;
    const auto F = [s](const char *campo) { return s->fieldByName(q(campo)); };
    LabelNumero->setText(F("RECIBO_NRO")->asString());
    LabelPeriodo->setText(F("PERIODO")->asString());
    // Without the test for an empty table the label would still show the " - " and the line break
    // that join the three fields.
    LabelPago->setText(s->isEmpty() ? QString()
                                    : F("FORMA_PAGO")->asString() + q(" - ") + F("BcoCta")->asString() + q("\n")
                                          + F("LUGAR_FECHA_PAGO")->asString());
    const std::pair<QLabel *, const char *> totales[] = {{LabelConRet, "TOTAL_CON_RET"}, {LabelExentas, "TOTAL_EXENTAS"},
                                                         {LabelDescuentos, "TOTAL_DESCUENTOS"}, {LabelNeto, "TOTAL_NETO"}};
    // An empty table gives blank totals, not a formatted zero that could pass for the total of a
    // real slip.
    for (const auto &[etiqueta, campo] : totales)
        etiqueta->setText(s->isEmpty() ? QString() : FormatearImporte(F(campo)->asFloat()));
    MostrarGrilla(GrillaLineas, DM1->SueldosD);
}

void TFormSueldos::btnModificarClick()
{
    db::Table *s = DM1->Sueldos;
    if (s->isEmpty())
        return;
    const QString anterior = s->fieldByName(q("PERIODO"))->asString();
    const std::optional<QString> periodo = ui::InputBox::ask(q("Modificar recibo de sueldo"), q("Mes y año:"), anterior);
    // A cancelled box, an empty answer or the same period leaves the table untouched: no edit is
    // started, so there is none to undo.
    if (!periodo || periodo->isEmpty() || *periodo == anterior)
        return;
    // The chain stops at the first step that fails: a refused edit() means no value is set and
    // nothing is posted. The error text is taken before cancel(), which then drops the half-made
    // change.
    if (!s->edit() || !s->fieldByName(q("PERIODO"))->setValue(*periodo) || !s->post()) {
        MensajeError(q("No se pudo cambiar el período:\r") + s->lastError().message);
        s->cancel();
    }
    MostrarGrilla(GrillaRecibos, DM1->Sueldos);
    Mostrar();
}

void TFormSueldos::btnBorrarClick()
{
    db::Table *s = DM1->Sueldos;
    if (s->isEmpty())
        return;
    if (MensajeConfirmacion(q("Está seguro de borrar el recibo ") + s->fieldByName(q("PERIODO"))->asString() + q("?"))
        != int(ui::Answer::Yes))
        return;
    // Errors arrive as ErrorRegistro and are shown here. The list and the slip are redrawn in both
    // cases, so the window shows what the tables hold and not what was asked for.
    try {
        BorrarRecibo(*DM1);
    } catch (const ErrorRegistro &e) {
        MensajeError(e.mensaje());
    }
    MostrarGrilla(GrillaRecibos, DM1->Sueldos);
    Mostrar();
    // Deleting a slip does not empty copiadas_: lines copied from it can still be pasted into
    // another.
    HabilitarPegar();
}

void TFormSueldos::btnCopiarClick()
{
    if (DM1->Sueldos->isEmpty())
        return;
    try {
        // If LineasDelRecibo throws, the assignment does not happen and the lines copied before
        // stay available.
        copiadas_ = LineasDelRecibo(*DM1);
    } catch (const ErrorRegistro &e) {
        MensajeError(e.mensaje());
        return;
    }
    // A slip without lines leaves copiadas_ empty, which disables "Pegar" and shows no message.
    // One line gets the singular text, and three give "Se copiaron 3 conceptos".
    HabilitarPegar();
    if (copiadas_.size() == 1)
        MensajeInformacion(q("Se copió un registro."));
    else if (copiadas_.size() > 1)
        MensajeInformacion(q("Se copiaron ") + QString::number(copiadas_.size()) + q(" conceptos"));
}

void TFormSueldos::btnPegarClick()
{
    // Both conditions are tested again here, the slip and the copied lines, so the click does
    // nothing when either is lacking, whatever state the button is in.
    if (DM1->Sueldos->isEmpty() || copiadas_.isEmpty())
        return;
    try {
        PegarLineas(*DM1, copiadas_);
    } catch (const ErrorRegistro &e) {
        MensajeError(e.mensaje());
    }
    Mostrar();
}

void TFormSueldos::btnEditarClick()
{
    // FormDatosPagoEncargado must already be created. The slip is redrawn only when Editar returns
    // true.
    if (FormDatosPagoEncargado->Editar())
        Mostrar();
}

void TFormSueldos::btnImprimirClick()
{
    try {
        ImprimirRecibo(*DM1, this);
    } catch (const ErrorRegistro &e) {
        MensajeError(e.mensaje());
    }
}

void TFormSueldos::LabelNumeroDblClick()
{
    db::Table *s = DM1->Sueldos;
    if (s->isEmpty())
        return;
    // A slip that has no number yet offers "1" as the starting text.
    const QString actual = s->fieldByName(q("RECIBO_NRO"))->isNull() ? q("1") : s->fieldByName(q("RECIBO_NRO"))->asString();
    const std::optional<QString> respuesta =
        ui::InputBox::ask(q("Ingrese el número de recibo de sueldo"), q("Nuevo Nº:"), actual,
                          [](const QString &texto) { return RechazoDeNumeroDeRecibo(*DM1, texto); });
    if (!respuesta)
        return;
    // toInt gives 0 for text that is not a number and raises no error, so turning such text away
    // rests on the check passed to ask.
    const int numero = respuesta->trimmed().toInt();
    if (!s->edit() || !s->fieldByName(q("RECIBO_NRO"))->setValue(numero) || !s->post()) {
        MensajeError(q("No se pudo cambiar el número:\r") + s->lastError().message);
        s->cancel();
    }
    Mostrar();
}

bool TFormSueldos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == LabelNumero && evento->type() == QEvent::MouseButtonDblClick) {
        LabelNumeroDblClick();
        // Returning true ends the handling of the double click here; other events go on to the
        // base class.
        return true;
    }
    return ui::FormBase::eventFilter(objeto, evento);
}
