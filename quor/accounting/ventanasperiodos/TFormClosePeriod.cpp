/*
 * Prepares a building's period for closing: checks the chosen row, resolves the reserved rubros,
 * builds the summary and opens the window that shows it. The steps work on the shared tables of
 * DM1, so cursor, index and filters are state that other windows see too. FormShow changes the
 * buildings' order and filter and FormHide puts them back, while a scoped object narrows the
 * summary and cash statement just for the display. Code and period are read again from the current
 * building row at each step, so that row must not move in between.
 */
#include "quor/accounting/ventanasperiodos/TFormClosePeriod.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScopeCheck.h"
#include "quor/accounting/periodos/EstadoDeCajaDelPeriodo.h"
#include "quor/accounting/periodos/PeriodoActual.h"
#include "quor/accounting/ventanasperiodos/GlobalOPropia.h"
#include "quor/accounting/ventanasperiodos/RubrosParaCerrar.h"
#include "quor/accounting/ventanasperiodos/TFormResumen.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormClosePeriod *FormClosePeriod = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Reads from whatever building row is current at the time of the call; the pointer leads to the
// shared table, not to a copy.
db::Field *Edificio(const char *campo)
{
    return DM1->Edificios->fieldByName(q(campo));
}

// The summary and the cash statement of building `edificio`'s period `periodo` are what the
// tables show while it lives.
class VistaDelPeriodo
{
public:
    // Both tables get the same filter, which works because each has the columns Edificio and
    // Periodo. For building 7 and period 12 it asks for Edificio 7 and Periodo 12.
    VistaDelPeriodo(int edificio, int periodo)
    {
        const QString filtro = q("Edificio = %1 and Periodo = %2").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(periodo));
        for (db::Table *tabla : {DM1->Resumen, DM1->Caja_Ed}) {
            tabla->setFilter(filtro);
            tabla->setFiltered(true);
        }
    }
    // Leaves both tables unfiltered with an empty filter text; a filter set before the view was
    // made is not brought back.
    ~VistaDelPeriodo()
    {
        for (db::Table *tabla : {DM1->Resumen, DM1->Caja_Ed}) {
            tabla->setFiltered(false);
            tabla->setFilter(QString());
        }
    }
    // A copy would clear the filters when destroyed, while the first view still counts on them.
    VistaDelPeriodo(const VistaDelPeriodo &) = delete;
    VistaDelPeriodo &operator=(const VistaDelPeriodo &) = delete;
};

} // namespace

TFormClosePeriod::TFormClosePeriod(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      DBGrid1(new ui::DBGrid(DM1->DSEdificios, {{q("NOMBRE"), q("Edificio"), 36}, {q("COD"), q("Código"), 6}}, this)),
      LabelPeriodo(new QLabel),
      BtnVerResumen(new QPushButton(q("Ver resumen")))
{
    setWindowTitle(q("Contabilidad"));
    QLabel *titulo = PanelDeTitulo(this, q("Cerrar Períodos"));
    resize(620, 520);
    DBGrid1->setReadOnly(true);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(q("Período en curso:")));
    periodo->addWidget(LabelPeriodo, 1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(new QLabel(q("Al cerrar el período se calcularán los subtotales \nde cada subcuenta, los totales por "
                                "cada cuenta\ny el total del edificio.")),
                   1);
    pie->addWidget(BtnVerResumen, 0, Qt::AlignBottom);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addWidget(DBGrid1, 1);
    columna->addLayout(periodo);
    columna->addLayout(pie);

    connect(BtnVerResumen, &QPushButton::clicked, this, &TFormClosePeriod::BtnVerResumenClick);
    // Notices that name a single field are ignored, as are those that arrive while the window is
    // hidden; FormShow refreshes the label itself.
    connect(DM1->DSEdificios, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo && isVisible())
            mostrarPeriodo();
    });
}

void TFormClosePeriod::FormShow()
{
    db::Table &edificios = *DM1->Edificios;
    // Index and filter switch are saved before they are changed, so that FormHide can restore
    // them. The filter is turned off so that every building is listed.
    indiceAnterior_ = edificios.indexName();
    filtradaAntes_ = edificios.isFiltered();
    edificios.setFiltered(false);
    edificios.setIndexName(q("byNombre"));
    edificios.first();
    mostrarPeriodo();
    // Warns here about any of the nine rubros, but the window stays usable; the button refuses to
    // go on only when one of the first three is missing.
    const RubrosParaCerrar rubros = BuscarRubrosParaCerrar(*DM1->Rubros);
    if (!rubros.faltantes.isEmpty())
        MensajeError(AvisoDeRubrosFaltantes(rubros.faltantes));
}

void TFormClosePeriod::FormHide()
{
    // Puts back the order and filter switch found by FormShow. The filter text was not touched, so
    // the switch is enough.
    DM1->Edificios->setIndexName(indiceAnterior_);
    DM1->Edificios->setFiltered(filtradaAntes_);
}

void TFormClosePeriod::mostrarPeriodo()
{
    LabelPeriodo->setText(DescripcionDelPeriodoActual(*DM1));
}

void TFormClosePeriod::BtnVerResumenClick()
{
    // Code and period are tested for null before asInteger reads them further down, so an unset
    // value is not taken for a number.
    if (DM1->Edificios->isEmpty() || Edificio("COD")->isNull()) {
        MensajeError(q("No se encuentra el código del edificio."));
        return;
    }
    if (Edificio("PERIODO")->isNull()) {
        MensajeError(q("No se encuentra el código del período."));
        return;
    }
    // The user has already been told which rubro is missing when this comes back empty, so leaving
    // quietly is enough.
    const std::optional<RubrosDelCierre> rubros = RubrosImprescindibles(*DM1->Rubros);
    if (!rubros)
        return;
    CursorEspera(true);
    db::Error error;
    // Nothing the user does reaches the window while the summary's scope is open: a second click
    // would build it again inside the same transaction.
    BtnVerResumen->setEnabled(false);
    const ResultadoDelResumen hecho =
        ConstruirResumen(*DM1, int(Edificio("COD")->asInteger()), int(Edificio("PERIODO")->asInteger()),
                         Edificio("NOMBRE")->asString(), rubros->resumen, error, ui::drawWhileWorking);
    // Button and cursor are restored before the result is looked at, so all three outcomes, and
    // their message boxes, find the window back to normal.
    BtnVerResumen->setEnabled(true);
    CursorEspera(false);
    if (hecho == ResultadoDelResumen::SinMovimientos)
        MensajeInformacion(q("No se registraron movimientos en este período."));
    else if (hecho == ResultadoDelResumen::Fallo)
        MensajeError(error.message);
    else
        MostrarResumen(rubros->resumen);
}

void TFormClosePeriod::MostrarResumen(const RubrosDelResumen &rubros)
{
    const int edificio = int(Edificio("COD")->asInteger()), periodo = int(Edificio("PERIODO")->asInteger());
    const QString descripcion = DescripcionDelPeriodoActual(*DM1);
    // Must live until the end of the method: the summary window is modal, so the filters hold for
    // as long as it is open and are dropped on return.
    const VistaDelPeriodo vista(edificio, periodo);
    db::Error error;
    // A failure is reported and the situation is not calculated, but the summary still opens.
    if (!UbicarEstadoDeCaja(*DM1, edificio, periodo, descripcion, error))
        MensajeError(error.message);
    else
        DM1->CalcularEstadoCaja(QString::number(edificio), descripcion);
    // Uses the program's summary window if there is one; otherwise this form makes its own once,
    // as its child, and keeps it for later calls.
    GlobalOPropia(FormResumen, resumenPropio_, this).Mostrar(rubros, PeriodoResumido{edificio, periodo});
}
