/*
 * Searches the movements shown by the accounting query window, from a window that stays open
 * beside it. One button starts at the first row, the other at the row after the current one, and
 * both end in Buscar, which walks the table and marks the row found in the query window. Buscar
 * processes events during the walk, so the other handlers can run in the middle of it: `buscando_`
 * keeps a second search from starting and `Detener` asks the running one to stop.
 */
#include "quor/accounting/consultas/TFormBuscarMovimientos.h"

#include "common/LecturaFallida.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DBGrid.h"
#include "quor/accounting/consultas/FiltrosContables.h"
#include "quor/accounting/consultas/RecorridosDelLibro.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/accounting/consultas/TFormConsultaContable.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TFormBuscarMovimientos *FormBuscarMovimientos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// False, told to the user, when the step to the row a search starts from failed: searching from
// the row it stayed on would find the same movement again, or none, as if the rest were searched.
bool PasoLeido(bool leido)
{
    if (!leido)
        MensajeError(NoSePudoLeer(q("los movimientos"), DM1->Movimientos->lastError().message));
    return leido;
}

} // namespace

// `consulta` is held by reference and must outlive this window.
TFormBuscarMovimientos::TFormBuscarMovimientos(TFormConsultaContable &consulta, QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent, Qt::WindowStaysOnTopHint),
      CheckFechas(new QCheckBox(q("Filtrar fechas"))),
      DateDesde(SelectorDelDia(sys::Clock::today().addDays(-30))),
      DateHasta(SelectorDelDia(sys::Clock::today())),
      EditTexto(new QLineEdit),
      ComboCampo(new QComboBox),
      BtnBuscar(new QPushButton(q("Buscar"))),
      BtnSiguiente(new QPushButton(q("Buscar siguiente"))),
      consulta_(consulta)
{
    setWindowTitle(q("Buscar movimientos"));
    setModal(false);
    move(20, 20);
    // The handlers cast the index to CampoDeBusqueda, so the items must follow its order: 0 is
    // Detalle, 1 is Importe.
    ComboCampo->addItems({q("Detalle"), q("Importe")});
    // Enter in the text searches once: no button takes it as well.
    for (QPushButton *boton : {BtnBuscar, BtnSiguiente})
        boton->setAutoDefault(false);
    // Matches the unchecked box; its toggled signal switches both dates from then on.
    for (QDateEdit *fecha : {DateDesde, DateHasta})
        fecha->setEnabled(false);

    auto *periodo = new QGroupBox(q("Período de búsqueda"));
    auto *fechas = new QFormLayout(periodo);
    fechas->addRow(CheckFechas);
    fechas->addRow(q("Desde:"), DateDesde);
    fechas->addRow(q("Hasta:"), DateHasta);
    auto *campos = new QFormLayout;
    campos->addRow(q("Texto:"), EditTexto);
    campos->addRow(q("Campo:"), ComboCampo);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnBuscar);
    botones->addWidget(BtnSiguiente);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(periodo);
    columna->addLayout(campos);
    columna->addLayout(botones);

    connect(CheckFechas, &QCheckBox::toggled, this, [this](bool filtrar) {
        DateDesde->setEnabled(filtrar);
        DateHasta->setEnabled(filtrar);
    });
    connect(EditTexto, &QLineEdit::returnPressed, this, &TFormBuscarMovimientos::BtnBuscarClick);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormBuscarMovimientos::BtnBuscarClick);
    connect(BtnSiguiente, &QPushButton::clicked, this, &TFormBuscarMovimientos::BtnSiguienteClick);
}

void TFormBuscarMovimientos::reject()
{
    // During a search this only asks the walk to stop and leaves the window open; closing takes
    // another call once the walk has ended. Otherwise the window would close while Buscar is still
    // running on it.
    Detener = true;
    if (!buscando_)
        ui::FormBase::reject();
}

bool TFormBuscarMovimientos::HayTexto()
{
    if (!EditTexto->text().isEmpty())
        return true;
    MensajeAdvertencia(q("Debe escribir algo que buscar."));
    EditTexto->setFocus();
    return false;
}

void TFormBuscarMovimientos::BtnBuscarClick()
{
    // A click or Enter can be delivered while Buscar processes events; a nested search would move
    // the same cursor.
    if (buscando_)
        return;
    db::Table &movimientos = *DM1->Movimientos;
    // The dates are added to the query window's own conditions, not put in their place. With the
    // box unchecked the filter text stays as it was and is only turned on.
    if (CheckFechas->isChecked()) {
        if (DateDesde->date() > DateHasta->date()) {
            MensajeAdvertencia(AvisoDeFechas());
            return;
        }
        if (!movimientos.setFilter(FiltroConFechas(consulta_.ArmarFiltro(), DateDesde->date(), DateHasta->date())))
            MensajeError(movimientos.lastError().message);
    }
    // This comes before the check for a text, so pressing the button with nothing to search for
    // still applies the dates and refreshes the state shown.
    movimientos.setFiltered(true);
    consulta_.MostrarEstado();
    if (!HayTexto())
        return;
    // The search reads from the current row on, so the table has to be taken to its first row.
    if (!PasoLeido(movimientos.first()))
        return;
    Buscar({EditTexto->text(), CampoDeBusqueda(ComboCampo->currentIndex()), ImporteBuscado::Subtotal});
}

void TFormBuscarMovimientos::BtnSiguienteClick()
{
    if (buscando_)
        return;
    if (!HayTexto())
        return;
    // Steps off the current row first, or the search would stop on the movement just found. The
    // filter is left alone here.
    if (!PasoLeido(DM1->Movimientos->next()))
        return;
    Buscar({EditTexto->text(), CampoDeBusqueda(ComboCampo->currentIndex()), ImporteBuscado::DebeOHaber});
}

void TFormBuscarMovimientos::Buscar(Busqueda busqueda)
{
    db::Table &movimientos = *DM1->Movimientos;
    // Reset for every search: a stop left over from an earlier one would end this walk before its
    // first row.
    Detener = false;
    buscando_ = true;
    QString resaltado;
    // Detenido has no branch below, so a search the user stops ends without a message.
    FinDeBusqueda fin = FinDeBusqueda::Detenido;
    QString falla;
    {
        const ui::BusyCursor espera;
        // The grid shows the row found, not every row of the walk.
        movimientos.disableControls();
        // The failure is caught here so that the grid's controls are enabled again and `buscando_`
        // is cleared. The message waits until the busy cursor is gone too.
        try {
            fin = BuscarMovimiento(movimientos, busqueda, [this] {
                // Lets a pending close reach reject(), which sets `Detener`; the value returned
                // right after stops the walk on the row it had reached.
                QApplication::processEvents();
                return Detener;
            }, &resaltado);
        } catch (const FallaDePlanilla &error) {
            falla = error.mensaje;
        }
        movimientos.enableControls();
    }
    buscando_ = false;
    if (!falla.isEmpty()) {
        MensajeError(falla);
    } else if (fin == FinDeBusqueda::Encontrado) {
        // Setting the highlight does not repaint the grid by itself, so its viewport is asked to
        // draw again.
        consulta_.Resaltar = true;
        consulta_.TextoResaltado = resaltado;
        consulta_.DBGrid1->viewport()->update();
    } else if (fin == FinDeBusqueda::Final) {
        MensajeInformacion(q("Se llegó al final de la tabla de Movimientos."));
    }
}
