/*
 * Shows side by side the two kinds of cheque whose date has arrived, each grid bound to its own
 * shared table. FormShow filters `Diferidos` and `Caja` by today's date, and FormHide takes both
 * views off. The two pop-up menus end in the same borrar, which is told which table to delete from
 * and then brings this window's panels and the other cheque panels up to date.
 */
#include "quor/accounting/cartera/TFormChequesAlCobro.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "quor/accounting/cartera/TFormCheques.h"
#include "quor/accounting/proveedores/TFormChequesDiferidos.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/GrillaSegunSusFilas.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"

#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

TFormChequesAlCobro *FormChequesAlCobro = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

void MostrarVencidos(db::Table &tabla, const QString &filtro)
{
    // The condition is in place before filtering is switched on, and the cursor then moves to the
    // first row of the new view, ready for a "Borrar".
    tabla.setFilter(filtro);
    tabla.setFiltered(true);
    tabla.first();
}

// A grid over its empty-view panel, with its own pop-up "Borrar".
ui::DBGrid *Grilla(ui::DBGrid *grilla, QMenu *menu, std::function<void()> borrar)
{
    grilla->setReadOnly(true);
    menu->addAction(q("Borrar"), menu, std::move(borrar));
    grilla->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the context of the connection, so Qt drops the lambda when the menu is destroyed
    // and it cannot run with a dead pointer.
    QObject::connect(grilla, &QWidget::customContextMenuRequested, menu,
                     [grilla, menu](const QPoint &donde) { menu->popup(grilla->viewport()->mapToGlobal(donde)); });
    return grilla;
}

QLabel *PanelVacio(QWidget *padre)
{
    auto *panel = new QLabel(q("No hay elementos en esta vista"), padre);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

} // namespace

TFormChequesAlCobro::TFormChequesAlCobro(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), DBGrid1(new ui::DBGrid(DM1->DSCaja, ColumnasDeChequesEnCartera(), this)),
      DBGrid3(new ui::DBGrid(DM1->DSDiferidos, ColumnasDeChequesDiferidos(), this)), PanelCartera(PanelVacio(this)),
      PanelDiferidos(PanelVacio(this)), PopupCartera(new QMenu(this)), PopupDiferidos(new QMenu(this))
{
    setWindowTitle(q("Vencimientos de Cheques"));
    resize(1000, 620);
    Grilla(DBGrid1, PopupCartera, [this] { BorrarCheque(); });
    Grilla(DBGrid3, PopupDiferidos, [this] { BorrarDiferido(); });
    // What a deferred cheque will take out of the bank stands out.
    DBGrid3->setCellStyle([](int, int columna, int rol) -> QVariant {
        return columna == 5 && rol == Qt::BackgroundRole ? QVariant(QColor(214, 233, 214)) : QVariant();
    });
    auto *cerrar = new QPushButton(q("Cerrar"), this);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Listado de cheques diferidos y en cartera al cobro")));
    columna->addWidget(new QLabel(q("Cheques en cartera:"), this));
    columna->addWidget(DBGrid1, 1);
    columna->addWidget(PanelCartera, 1);
    columna->addWidget(new QLabel(q("Cheques diferidos"), this));
    columna->addWidget(DBGrid3, 1);
    columna->addWidget(PanelDiferidos, 1);
    columna->addLayout(FilaDeBotones({}, {cerrar}));
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormChequesAlCobro::FormShow()
{
    // Read once, so both lists are cut at the same day even if midnight passes between the two
    // filters. The comparison includes today: on the 15th, a cheque dated the 15th is listed and
    // one dated the 16th is not.
    const QString hoy = FechaCorta(sys::Clock::today());
    MostrarVencidos(*DM1->Diferidos, q("(Fecha_Ch <= '") + hoy + q("') and (Pagado = FALSE)"));
    MostrarVencidos(*DM1->Caja, q("(FECHA_CH <= '") + hoy + q("') and (COBRADO = False) and (CHEQUE = True)"));
    mostrarPaneles();
}

void TFormChequesAlCobro::FormHide()
{
    QuitarVista(*DM1->Diferidos);
    QuitarVista(*DM1->Caja);
}

void TFormChequesAlCobro::mostrarPaneles()
{
    MostrarSegunSusFilas(*DBGrid1, *PanelCartera);
    MostrarSegunSusFilas(*DBGrid3, *PanelDiferidos);
}

void TFormChequesAlCobro::BorrarCheque()
{
    borrar(*DM1->Caja);
}

void TFormChequesAlCobro::BorrarDiferido()
{
    borrar(*DM1->Diferidos);
}

void TFormChequesAlCobro::borrar(db::Table &tabla)
{
    if (!BorrarConfirmado(tabla, q("¿Está seguro que desea  borrar este registro?")))
        return;
    // The filters stay as they are; only the choice between grid and empty panel is made again,
    // since the row deleted may have been the last of its list.
    mostrarPaneles();
    RefrescarPanelesDeCheques();
}
