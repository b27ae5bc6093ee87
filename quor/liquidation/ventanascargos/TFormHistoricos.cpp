/*
 * A dialog that works in two steps: SpeedButton1Click lists the sheets older than the day picked,
 * and BitBtn1Click has them archived. The list shows what the date reaches and opens the way to
 * the second step, which does nothing while it is empty. The rows themselves are not handed on;
 * the archiving receives the date in the picker. Both steps report their progress through estado.
 */
#include "quor/liquidation/ventanascargos/TFormHistoricos.h"

#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/archivo/ArchivoDePlanillas.h"
#include "quor/foundation/datos/EjecutarOperacion.h"

#include "platform/sys/Clock.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormHistoricos *FormHistoricos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormHistoricos::TFormHistoricos(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(640, 480);
    setWindowTitle(q("Archivar planillas antiguas"));
    LabelTitulo = PanelDeTitulo(this, q("Archivar planillas antiguas"));
    DateTimePicker1 = SelectorDeFecha(this);
    // Starts 730 days back, two years of 365 days, so recent sheets are left out unless the user
    // picks a later day.
    DateTimePicker1->setDate(sys::Clock::today().addDays(-730));
    SpeedButton1 = new QPushButton(q("Aplicar"), this);
    BitBtn1 = new QPushButton(q("Archivar"), this);
    Label11 = new QPushButton(q("Cerrar"), this);
    Label11->setFlat(true);
    ListView1 = new QTreeWidget(this);
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({q("Edificio"), q("Período"), q("Número"), q("Tipo")});
    ListView1->setColumnWidth(1, 220);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *fecha = new QHBoxLayout;
    fecha->addWidget(new QLabel(q("Seleccionar planillas anteriores a:"), this));
    fecha->addWidget(DateTimePicker1);
    fecha->addWidget(SpeedButton1);
    fecha->addStretch(1);
    capa->addLayout(fecha);
    capa->addWidget(ListView1, 1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(BitBtn1);
    pie->addStretch(1);
    pie->addWidget(Label11);
    capa->addLayout(pie);
    capa->addWidget(StatusBar1);

    connect(SpeedButton1, &QPushButton::clicked, this, &TFormHistoricos::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormHistoricos::BitBtn1Click);
    connect(Label11, &QPushButton::clicked, this, &QDialog::accept);
}

TFormHistoricos::~TFormHistoricos() = default;

void TFormHistoricos::estado(const QString &texto)
{
    StatusBar1->showMessage(texto);
    // Lets the status bar repaint while a long operation holds the event loop. User input stays
    // queued meanwhile, so a second click cannot start the same operation inside the first.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The sheets are read through a cursor of their own, so the sheet window's table keeps its view.
void TFormHistoricos::SpeedButton1Click()
{
    ListView1->clear();
    int cuenta = 0;
    // The hourglass goes before a failed read is told.
    const bool leidas = EjecutarOperacion(
        [&] {
            CursorPropio hojas(DM1->Database1, q("CtaEdificio.DB"), FiltroDeAntiguos(DateTimePicker1->date()));
            RecorrerFilas(hojas, LasPlanillasAArchivar(), [this, &cuenta](db::Table &t) {
                // A sheet without a building is neither listed nor counted.
                if (t.fieldByName(q("EDIFICIO"))->isNull())
                    return;
                new QTreeWidgetItem(ListView1, {t.fieldByName(q("EDIFICIO"))->asString(), t.fieldByName(q("DESCRIPCIO"))->asString(),
                                                t.fieldByName(q("PLANILLA"))->asString(), t.fieldByName(q("NOMBRE"))->asString()});
                estado(q("Registros: %1").arg(++cuenta));
            });
        },
        {}, true);
    // Part of the sheets is no list to archive from: the clerk reads it again.
    if (!leidas) {
        // The count goes back with the list: a read that fails after 40 rows ends with no rows and
        // "Registros: 0", and the empty list keeps BitBtn1Click from going on.
        ListView1->clear();
        cuenta = 0;
    }
    estado(q("Registros: %1").arg(cuenta));
}

void TFormHistoricos::BitBtn1Click()
{
    if (ListView1->topLevelItemCount() == 0)
        return;
    MensajeInformacion(AvisoDeArchivo());
    // Declared outside the lambda because the figures and the compaction text are shown after the
    // operation has ended.
    ArchivoDePlanillas hecho;
    const auto archivar = [&] {
        hecho = ArchivarPlanillas(*DM1, DateTimePicker1->date(), [this](const QString &texto) { estado(texto); });
    };
    // After a failure the list stays as it was, so the user can try again without reading the
    // sheets anew.
    if (!EjecutarOperacion(archivar, q("No se pudieron archivar las planillas."), true)) {
        estado(QString());
        return;
    }
    // The rows listed have been moved, so archiving again needs a new reading first.
    ListView1->clear();
    estado(q("Listo."));
    // A compaction text does not undo the move: it is told as an error, and the counts of what was
    // moved still follow.
    if (!hecho.compactacion.isEmpty())
        MensajeError(hecho.compactacion);
    MensajeInformacion(q("Se movieron los siguientes registros a \"Históricos\":\r\rDefiniciones de expensas: %1\r"
                         "Planillas de gastos: %2\rLiquidaciones: %3")
                           .arg(hecho.definiciones)
                           .arg(hecho.planillas)
                           .arg(hecho.liquidaciones));
}
