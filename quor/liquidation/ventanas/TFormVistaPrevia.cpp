/*
 * Fits one shared grid to whichever building and sheet are current, again at each show. The
 * binding to the data module is made once, at the first show; titles, owner filter and share
 * columns are redone each time, because the building may have changed. Share columns with no name
 * in the building's record are hidden, and the window's width follows the number left.
 */
#include "quor/liquidation/ventanas/TFormVistaPrevia.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/ventanas/VentanaDeFilas.h"

#include "common/ValoresDeFiltro.h"
#include "platform/ui/DBGrid.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

TFormVistaPrevia *FormVistaPrevia = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const int PrimeraColumna = 3; // TOTAL_COL1, after the owner's three columns
// Column 13: the owner's data take 0 to 2 and the ten shares 3 to 12. Columnas must append in this
// same order.
const int Total = PrimeraColumna + 10;

QList<ui::DBGrid::Column> Columnas()
{
    QList<ui::DBGrid::Column> columnas{{q("PROPIETARI"), q("Código")}, {q("NOMBREPRO"), q("Propietario")},
                                       {q("UNIDAD"), q("Unidad")}};
    // Titles stay empty here because they come from the building's COL1 to COL10, which FormShow
    // reads.
    for (int n = 1; n <= 10; ++n)
        columnas.append({q("TOTAL_COL%1").arg(n), QString(), 0, q("#0.00")});
    columnas.append({q("TOTAL_EXPE"), q("Total"), 0, q("#0.00")});
    return columnas;
}

} // namespace

TFormVistaPrevia::TFormVistaPrevia(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(800, 480);
    const VentanaDeFilas v = ArmarVentanaDeFilas(*this);
    LabelDetalle = v.detalle;
    DBGrid1 = v.grilla;
    LabelCerrar = v.cerrar;
}

TFormVistaPrevia::~TFormVistaPrevia() = default;

void TFormVistaPrevia::FormShow()
{
    if (!enlazada_) {
        enlazada_ = true;
        DBGrid1->setColumns(Columnas());
        DBGrid1->setDataSource(DM1->DSLiquidacion);
        // Bold goes to the total column only; an invalid QVariant means this style has nothing to
        // say about the cell.
        DBGrid1->setCellStyle([](int, int columna, int rol) {
            if (columna != Total || rol != Qt::FontRole)
                return QVariant();
            QFont negrita;
            negrita.setBold(true);
            return QVariant(negrita);
        });
    }
    const db::Table &edificio = *DM1->Edificios;
    const db::Table &hoja = *DM1->CtaEdificio;
    setWindowTitle(q("Liquidación Edificio ") + edificio.fieldByName(q("NOMBRE"))->asString());
    LabelDetalle->setText(hoja.fieldByName(q("NOMBRE"))->asString() + q(" - ") + hoja.fieldByName(q("DESCRIPCIO"))->asString());
    DM1->Propietarios->setFilter(q("Edificio = ") + NumeroDeFiltro(edificio.fieldByName(q("COD"))->asFloat()));
    DM1->Propietarios->setFiltered(true);
    DM1->Propietarios->first();
    int contadas = 0;
    for (int n = 1; n <= 10; ++n) {
        const QString nombre = edificio.fieldByName(q("COL%1").arg(n))->asString();
        // COL1 lands on grid column 3 and COL10 on 12.
        const int columna = PrimeraColumna + n - 1;
        DBGrid1->setColumnHidden(columna, nombre.isEmpty());
        DBGrid1->setColumnTitle(columna, nombre);
        if (!nombre.isEmpty()) {
            DBGrid1->setColumnWidth(columna, 75);
            ++contadas;
        }
    }
    // Four named columns give 75 * 4 + 395 = 695 pixels; the height stays as the user left it.
    resize(75 * contadas + 395, height());
}
