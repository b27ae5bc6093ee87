/*
 * Opens the liquidation rows for editing in a grid, on the same DM1 table as the review window.
 * The first FormShow binds the grid; each run then fits the share columns to the current building,
 * which may differ from the last one. FormClose settles any pending change, so the shared table
 * goes back without one.
 */
#include "quor/liquidation/ventanas/TFormModificarLiq.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/GrabarOAvisar.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/ventanas/VentanaDeFilas.h"

#include "platform/ui/DBGrid.h"

#include <QLabel>
#include <QPushButton>

TFormModificarLiq *FormModificarLiq = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const int PrimeraColumna = 5; // TOTAL_COL1, after the owner's three columns, "Total anterior" and "Pagos"

// There are no coefficients between the shares here, so the positions differ from those of the
// review grid: the shares are columns 5 to 14 and the amounts 15 to 20.
QList<ui::DBGrid::Column> Columnas()
{
    const QString importe = q("#0.00");
    // Only the owner's code is closed to editing; Column is spelled out so that setReadOnly() can
    // be called on it.
    QList<ui::DBGrid::Column> columnas{ui::DBGrid::Column(q("PROPIETARI"), q("Código")).setReadOnly(),
                                       {q("NOMBREPRO"), q("Propietario")},
                                       {q("UNIDAD"), q("Unidad")},
                                       {q("TOTAL_ANTERIOR"), q("Total anterior"), 0, importe},
                                       {q("PAGOS"), q("Pagos"), 0, importe}};
    for (int n = 1; n <= 10; ++n)
        columnas.append({q("TOTAL_COL%1").arg(n), q("Col.%1").arg(n), 0, importe});
    for (const auto &[campo, titulo] : {std::pair{"TOTAL_EXPE", "Expensas"}, {"SALDO_ANTE", "Deuda"}, {"INTERESES", "Intereses"},
                                        {"GASTOS_EXT", "Gastos"}, {"SUBTOTAL", "Subtotal"}, {"REDONDEO", "Redondeo"}})
        columnas.append({q(campo), q(titulo), 0, importe});
    return columnas;
}

} // namespace

TFormModificarLiq::TFormModificarLiq(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(900, 480);
    const VentanaDeFilas v = ArmarVentanaDeFilas(*this);
    LabelDetalle = v.detalle;
    DBGrid1 = v.grilla;
    LabelCerrar = v.cerrar;
    setTitlePanel(LabelDetalle);
    LabelDetalle->setAutoFillBackground(true);
}

TFormModificarLiq::~TFormModificarLiq() = default;

void TFormModificarLiq::FormShow()
{
    // Bound at the first showing and not in the constructor, which reads nothing from DM1.
    if (!enlazada_) {
        enlazada_ = true;
        DBGrid1->setColumns(Columnas());
        DBGrid1->setDataSource(DM1->DSLiquidacion);
        DBGrid1->setReadOnly(false);
    }
    for (int n = 1; n <= 10; ++n) {
        const QString nombre = DM1->Edificios->fieldByName(q("COL%1").arg(n))->asString();
        // Share 1 is column 5 and share 10 is column 14.
        const int columna = PrimeraColumna + n - 1;
        DBGrid1->setColumnHidden(columna, nombre.isEmpty());
        if (!nombre.isEmpty()) {
            DBGrid1->setColumnTitle(columna, nombre);
            DBGrid1->setColumnWidth(columna, 60);
        }
    }
}

// A change still being typed is posted as the window closes; a refused one is said and dropped.
void TFormModificarLiq::FormClose()
{
    db::Table &filas = *DM1->Liquidacion;
    // The order matters: a table in Browse has nothing to post, and only a refused post goes on to
    // the cancel.
    if (filas.state() == db::Table::State::Browse || GrabarOAvisar(filas))
        return;
    // Without this the refused change would stay pending in the table that the review window goes
    // on using.
    filas.cancel();
}
