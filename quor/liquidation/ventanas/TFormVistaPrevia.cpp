#include "quor/liquidation/ventanas/TFormVistaPrevia.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/ventanas/ModeloDeTablaEnEdicion.h"
#include "quor/liquidation/ventanas/VentanaDeFilas.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

TFormVistaPrevia *FormVistaPrevia = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const int PrimeraColumna = 3; // TOTAL_COL1, after the owner's three columns
const int Total = PrimeraColumna + 10;

QList<ModeloDeTablaEnEdicion::Columna> Columnas()
{
    QList<ModeloDeTablaEnEdicion::Columna> columnas{{q("PROPIETARI"), q("Código"), false, {}},
                                           {q("NOMBREPRO"), q("Propietario"), false, {}},
                                           {q("UNIDAD"), q("Unidad"), false, {}}};
    for (int n = 1; n <= 10; ++n)
        columnas.append({q("TOTAL_COL%1").arg(n), QString(), false, q("#0.00")});
    columnas.append({q("TOTAL_EXPE"), q("Total"), false, q("#0.00")});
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
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
}

TFormVistaPrevia::~TFormVistaPrevia() = default;

void TFormVistaPrevia::FormShow()
{
    if (!modelo_) {
        modelo_ = new ModeloDeTablaEnEdicion(*DM1->Liquidacion, Columnas(), this);
        modelo_->setSoloLectura(true);
        modelo_->estilo = [](int, int columna, int rol) {
            if (columna != Total || rol != Qt::FontRole)
                return QVariant();
            QFont negrita;
            negrita.setBold(true);
            return QVariant(negrita);
        };
        DBGrid1->setModel(modelo_);
    }
    const db::Table &edificio = *DM1->Edificios;
    const db::Table &hoja = *DM1->CtaEdificio;
    setWindowTitle(q("Liquidación Edificio ") + edificio.fieldByName(q("NOMBRE"))->asString());
    LabelDetalle->setText(hoja.fieldByName(q("NOMBRE"))->asString() + q(" - ") + hoja.fieldByName(q("DESCRIPCIO"))->asString());
    DM1->Propietarios->setFilter(q("Edificio = ") + edificio.fieldByName(q("COD"))->asString());
    DM1->Propietarios->setFiltered(true);
    DM1->Propietarios->first();
    int contadas = 0;
    for (int n = 1; n <= 10; ++n) {
        const QString nombre = edificio.fieldByName(q("COL%1").arg(n))->asString();
        const int columna = PrimeraColumna + n - 1;
        DBGrid1->setColumnHidden(columna, nombre.isEmpty());
        modelo_->setTitulo(columna, nombre);
        if (!nombre.isEmpty()) {
            DBGrid1->setColumnWidth(columna, 75);
            ++contadas;
        }
    }
    resize(75 * contadas + 395, height());
    modelo_->recargar();
}
