/*
 * Moves vouchers older than a chosen date to the archive in two steps, counting first and
 * archiving second. SpeedButton1Click stores the count in cantidad_ and enables BtnArchivar only
 * when it is above zero; BtnArchivarClick then confirms, archives and resets both. Progress texts
 * go through estado to the status bar while the work runs. Each show starts from a zero count, so
 * a new count is needed before archiving.
 */
#include "quor/liquidation/ventanascargos/TFormGastosHistoricos.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/archivo/ArchivoDeGastos.h"
#include "quor/liquidation/archivo/ArchivoDePlanillas.h"
#include "quor/foundation/datos/EjecutarOperacion.h"

#include "platform/sys/Clock.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFormGastosHistoricos *FormGastosHistoricos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormGastosHistoricos::TFormGastosHistoricos(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(480, 220);
    setWindowTitle(q("Archivar comprobantes antiguos"));
    LabelTitulo = PanelDeTitulo(this, q("Archivar comprobantes antiguos"));
    DateTimePicker1 = SelectorDeFecha(this);
    // Starts at 730 days ago, two years of 365 days.
    DateTimePicker1->setDate(sys::Clock::today().addDays(-730));
    SpeedButton1 = new QPushButton(q("Aplicar"), this);
    LabelCantidad = new QLabel(q("0"), this);
    BtnArchivar = new QPushButton(q("Archivar"), this);
    Label11 = new QPushButton(q("Cerrar"), this);
    Label11->setFlat(true);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *fecha = new QHBoxLayout;
    fecha->addWidget(new QLabel(q("Seleccionar comprobantes anteriores a:"), this));
    fecha->addWidget(DateTimePicker1);
    fecha->addWidget(SpeedButton1);
    fecha->addStretch(1);
    capa->addLayout(fecha);
    auto *cantidad = new QHBoxLayout;
    cantidad->addWidget(new QLabel(q("Cantidad de comprobantes:"), this));
    cantidad->addWidget(LabelCantidad);
    cantidad->addStretch(1);
    capa->addLayout(cantidad);
    capa->addStretch(1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(BtnArchivar);
    pie->addStretch(1);
    pie->addWidget(Label11);
    capa->addLayout(pie);
    capa->addWidget(StatusBar1);

    connect(SpeedButton1, &QPushButton::clicked, this, &TFormGastosHistoricos::SpeedButton1Click);
    connect(BtnArchivar, &QPushButton::clicked, this, &TFormGastosHistoricos::BtnArchivarClick);
    connect(Label11, &QPushButton::clicked, this, &QDialog::accept);
}

TFormGastosHistoricos::~TFormGastosHistoricos() = default;

// The count of an earlier show may no longer hold, so it is dropped and archiving is disabled. The
// chosen date is left as it was.
void TFormGastosHistoricos::FormShow()
{
    cantidad_ = 0;
    LabelCantidad->setText(q("0"));
    BtnArchivar->setEnabled(false);
}

void TFormGastosHistoricos::estado(const QString &texto)
{
    StatusBar1->showMessage(texto);
    // Lets the status bar repaint during a long operation. User input is excluded so that a click
    // cannot start another operation inside the running one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormGastosHistoricos::SpeedButton1Click()
{
    // Set to zero first, so that a count that fails before the assignment shows 0 and leaves
    // BtnArchivar disabled.
    cantidad_ = 0;
    EjecutarOperacion([this] { cantidad_ = ContarGastosAntiguos(*DM1, DateTimePicker1->date()); }, {}, true);
    LabelCantidad->setText(QString::number(cantidad_));
    estado(q("Registros: %1").arg(cantidad_));
    BtnArchivar->setEnabled(cantidad_ > 0);
}

void TFormGastosHistoricos::BtnArchivarClick()
{
    if (cantidad_ == 0)
        return;
    // Any answer other than 6 cancels before anything is moved.
    if (MensajeConfirmacion(AvisoDeArchivo() + q("\r\r¿Desea proceder ahora?")) != 6)
        return;
    // Declared outside the lambda so that the result is still there for the messages once the
    // operation is over.
    ArchivoDeGastos hecho;
    const auto archivar = [&] {
        hecho = ArchivarGastos(*DM1, DateTimePicker1->date(), [this](const QString &texto) { estado(texto); });
    };
    // A failure clears the last progress text and returns with the count and the button as they
    // were, so the user can try again.
    if (!EjecutarOperacion(archivar, q("No se pudieron archivar los comprobantes."), true)) {
        estado(QString());
        return;
    }
    estado(q("Listo."));
    // The counted vouchers have been dealt with, so a fresh count is required before the next run.
    cantidad_ = 0;
    BtnArchivar->setEnabled(false);
    // Text in compactacion is reported as an error of its own, but the number of moved vouchers is
    // still told, because the operation as a whole succeeded.
    if (!hecho.compactacion.isEmpty())
        MensajeError(hecho.compactacion);
    MensajeInformacion(hecho.comprobantes == 0
                           ? q("No se movieron registros a \"Gastos históricos\"")
                           : q("Se movieron %1 registros a \"Gastos históricos\"").arg(hecho.comprobantes));
}
