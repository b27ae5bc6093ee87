/*
 * Shows the computed summary of a building's period in a modal grid and closes that period on
 * request. Mostrar stores the rubros, the period and the texts, fills the labels and then blocks
 * in exec. While the window is up, row changes signalled by DSResumen refresh the account name,
 * and the grid takes each cell's look from estilo. BtnCerrarPeriodoClick works from what Mostrar
 * stored, and the result of CerrarPeriodo decides whether resumido_ survives for another attempt.
 */
#include "quor/accounting/ventanasperiodos/TFormResumen.h"

#include "common/Dinero.h"
#include "common/GrabacionIncierta.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScopeCheck.h"
#include "quor/accounting/periodos/PeriodoActual.h"
#include "quor/accounting/ventanasperiodos/GlobalOPropia.h"
#include "quor/accounting/ventanasperiodos/LineaSobreTotales.h"
#include "quor/accounting/ventanasperiodos/RubrosParaCerrar.h"
#include "quor/accounting/ventanasperiodos/TFormNewDesc.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QColor>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormResumen *FormResumen = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Mirrors the order of the columns given to DBGrid1 in the constructor, where ColTotal is index 5,
// the sixth. Moving a column there without moving it here would style the wrong cells.
enum Columna { ColCuenta, ColSubcuenta, ColDetalle, ColDebe, ColHaber, ColTotal };

const QColor ColorDeTotales(0, 128, 192);     // the title colour of the account totals
const QColor FondoDelEdificio(213, 222, 227); // the building total's row

// Reads from the row Edificios stands on at the moment of the call, so the answer changes when
// that dataset moves.
QString Edificio(const char *campo)
{
    return DM1->Edificios->fieldByName(q(campo))->asString();
}

} // namespace

// DM1 must already exist, because the initializer list takes DSResumen from it to build the grid.
TFormResumen::TFormResumen(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelFecha(new QLabel),
      LabelEdificio(new QLabel),
      LabelPeriodo(new QLabel),
      LabelCuenta(new QLabel),
      PanelVacio(new QLabel(q("No se han registrado movimientos en este período."))),
      StatusBar1(new QLabel),
      DBGrid1(new ui::DBGrid(DM1->DSResumen,
                             {{q("Codigo"), q("Cuenta"), 6},
                              {q("SubCuentaDesc"), q("Subcuenta"), 24},
                              {q("Detalle"), q("Detalle"), 28},
                              {q("Debe"), q("Debe"), 14, q("#,##0.00")},
                              {q("Haber"), q("Haber"), 14, q("#,##0.00")},
                              {q("Total"), q("Total"), 14, q("#,##0.00")}},
                             this)),
      BtnCerrarPeriodo(new QPushButton(q("Cerrar Período")))
{
    setWindowTitle(q("Contabilidad"));
    QLabel *titulo = PanelDeTitulo(this, q("Subtotales calculados"));
    resize(900, 560);
    DBGrid1->setReadOnly(true);
    DBGrid1->setCellStyle([this](int fila, int columna, int rol) { return estilo(fila, columna, rol); });
    // The lambda reads rubros_ each time it is called, so the delegate follows the rubros of the
    // latest Mostrar although it is installed only once, before any are known.
    DBGrid1->setItemDelegateForColumn(ColTotal, new LineaSobreTotales(
                                                    [this](int fila) {
                                                        return DBGrid1->fieldValue(fila, q("Subcuenta")).toInt()
                                                               == rubros_.totalCuenta;
                                                    },
                                                    DBGrid1));
    // The notice and the grid have the same stretch in the layout, and Mostrar shows exactly one
    // of them, which then fills the space.
    PanelVacio->setAlignment(Qt::AlignCenter);
    PanelVacio->hide();

    auto *datos = new QFormLayout;
    datos->addRow(q("Fecha de cálculo:"), LabelFecha);
    datos->addRow(q("Edificio:"), LabelEdificio);
    datos->addRow(q("Período:"), LabelPeriodo);
    datos->addRow(q("Nombre de la cuenta:"), LabelCuenta);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnCerrarPeriodo);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(datos);
    columna->addWidget(DBGrid1, 1);
    columna->addWidget(PanelVacio, 1);
    columna->addLayout(botones);
    columna->addWidget(StatusBar1);

    connect(BtnCerrarPeriodo, &QPushButton::clicked, this, &TFormResumen::BtnCerrarPeriodoClick);
    // Signals that carry a field are ignored; those without one re-read the account name. Nothing
    // happens while the window is hidden, which is why Mostrar calls mostrarFila itself before
    // exec.
    connect(DM1->DSResumen, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo && isVisible())
            mostrarFila();
    });
}

// The window is reused, so whatever an earlier showing left behind is overwritten here: rubros,
// period, texts, button and status bar. It must all be in place before exec, which returns only
// when the window closes.
void TFormResumen::Mostrar(const RubrosDelResumen &rubros, std::optional<PeriodoResumido> resumido)
{
    rubros_ = rubros;
    resumido_ = resumido;
    // Both texts are kept as copies, so the closing's questions and messages go on naming the
    // building and period shown here even if the datasets move later.
    nombre_ = Edificio("NOMBRE");
    descripcion_ = DescripcionDelPeriodoActual(*DM1);
    // An earlier closing may have left the button disabled.
    BtnCerrarPeriodo->setEnabled(true);
    // The date and the account name below are read from the current row, so the dataset has to
    // stand on the first one before the labels are filled.
    DM1->Resumen->first();
    const bool vacio = DM1->Resumen->isEmpty();
    PanelVacio->setVisible(vacio);
    DBGrid1->setVisible(!vacio);
    LabelFecha->setText(DM1->Resumen->fieldByName(q("Fecha"))->asString());
    LabelEdificio->setText(nombre_);
    LabelPeriodo->setText(descripcion_);
    StatusBar1->clear();
    mostrarFila();
    exec();
}

void TFormResumen::mostrarFila()
{
    LabelCuenta->setText(DM1->Resumen->fieldByName(q("CuentaDesc"))->asString());
}

// Rows are told apart by their Subcuenta code: one value in rubros_ marks an account's total,
// another the building's total, and the rest are plain rows. Each test answers a single role, and
// an invalid QVariant means that nothing special applies to the cell.
QVariant TFormResumen::estilo(int fila, int columna, int rol) const
{
    const int subcuenta = DBGrid1->fieldValue(fila, q("Subcuenta")).toInt();
    const bool totalDeCuenta = subcuenta == rubros_.totalCuenta, totalDelEdificio = subcuenta == rubros_.totalEdificio;
    // A zero debit or credit is shown blank, so a row with only a debit has an empty Haber cell.
    // The Total column is left out of the test, so a zero total is still written. The null QString
    // makes a valid QVariant, unlike the empty return at the end.
    if (rol == Qt::DisplayRole && (columna == ColDebe || columna == ColHaber)
        && Dinero::ADiezmilesimos(DBGrid1->fieldValue(fila, DBGrid1->gridModel()->columns().at(columna).field).toDouble()) == 0)
        return QString();
    if (rol == Qt::BackgroundRole && totalDelEdificio)
        return FondoDelEdificio;
    // An account's total is bold across the whole row, the building's total only in its last
    // column.
    if (rol == Qt::FontRole && (totalDeCuenta || (totalDelEdificio && columna == ColTotal))) {
        QFont negrita = DBGrid1->font();
        negrita.setBold(true);
        return negrita;
    }
    if (rol == Qt::ForegroundRole && totalDeCuenta)
        return ColorDeTotales;
    // A building total of -150.25 is red; 0 and above are black.
    if (rol == Qt::ForegroundRole && totalDelEdificio && columna == ColTotal)
        return QColor(DBGrid1->fieldValue(fila, q("Total")).toDouble() < 0 ? Qt::red : Qt::black);
    return {};
}

// The checks run from cheapest to last: a summary to close, the rubros, the confirmation, the new
// description. Leaving at any of them changes nothing, since only CerrarPeriodo does the closing.
void TFormResumen::BtnCerrarPeriodoClick()
{
    if (!resumido_) {
        MensajeError(q("No hay un resumen calculado para cerrar: calcule el resumen del período con \"Ver resumen\" "
                       "en \"Cerrar Períodos\". No se cerró ningún período."));
        return;
    }
    // Obtained before the question, so the user is not asked to confirm a closing that cannot go
    // on without them.
    const std::optional<RubrosDelCierre> rubros = RubrosImprescindibles(*DM1->Rubros);
    if (!rubros)
        return;
    if (MensajeConfirmacion(q("Esta operación cerrará el período ") + descripcion_ + q("\r") + q("del edificio ") + nombre_
                            + q(".") + q("\r\r") + q("Los totales serán incluídos en el Estado de Caja.") + q("\r\r")
                            + q(" ¿Desea proceder ahora?"))
        != int(ui::Answer::Yes))
        return;
    // From here on every way out has to turn the wait cursor off again, including the one where no
    // description is given.
    CursorEspera(true);
    StatusBar1->setText(q("Descripción del nuevo período..."));
    const std::optional<QString> nuevo = GlobalOPropia(FormNewDesc, dialogoPropio_, this).Pedir(nombre_, descripcion_);
    if (!nuevo) {
        StatusBar1->clear();
        CursorEspera(false);
        return;
    }
    // Building and period come from resumido_, not from the current rows of the datasets, so the
    // request is for the period that was summarised.
    const PedidoDeCierre pedido{resumido_->edificio, resumido_->periodo, descripcion_, *nuevo};
    db::Error error;
    // While the closing's scope is open the status bar is drawn, and nothing the user does
    // reaches the window: a second click would close again inside the same transaction.
    BtnCerrarPeriodo->setEnabled(false);
    // CerrarPeriodo blocks the event loop, so each status text it reports has to be drawn
    // explicitly to be seen before it returns.
    const ResultadoDelCierre resultado = CerrarPeriodo(*DM1, pedido, *rubros, error, [this](const QString &estado) {
        StatusBar1->setText(estado);
        ui::drawWhileWorking();
    });
    CursorEspera(false);
    // A period is closed once: the summary shown is of a closed period from now on. A summary
    // the movements outgrew is built again before anything is closed.
    const bool sigueCerrable = resultado == ResultadoDelCierre::SinPeriodo || resultado == ResultadoDelCierre::Fallo;
    // After SinPeriodo or Fallo the same window can try again. After the other results resumido_
    // is empty, and even a direct call to this method stops at its first check until Mostrar
    // stores another period.
    if (!sigueCerrable)
        resumido_.reset();
    BtnCerrarPeriodo->setEnabled(sigueCerrable);
    switch (resultado) {
    case ResultadoDelCierre::Cerrado:
        StatusBar1->setText(q("Listo.."));
        MensajeInformacion(q("Terminado."));
        break;
    case ResultadoDelCierre::SinPeriodo:
        StatusBar1->setText(q("Hubo un error."));
        MensajeInformacion(q("Error en el proceso. El periodo deberá\rcerrarse manualmente.\r(No se encontró el edificio y "
                             "el período en lalista de períodos existentres)"));
        break;
    case ResultadoDelCierre::NoEnCurso:
        StatusBar1->clear();
        MensajeError(q("El período ") + descripcion_ + q(" ya no es el período en curso del edificio ") + nombre_
                     + q(": ya fue cerrado o se asignó otro. No se cerró ningún período."));
        break;
    case ResultadoDelCierre::ResumenDesactualizado:
        StatusBar1->clear();
        MensajeError(q("Los movimientos del período ") + descripcion_ + q(" del edificio ") + nombre_
                     + q(" cambiaron desde que se calculó este resumen: otro usuario registró, modificó o borró alguno. "
                         "Vuelva a calcularlo con \"Ver resumen\" en \"Cerrar Períodos\" y revíselo antes de cerrar. "
                         "No se cerró ningún período."));
        break;
    // The only result whose message includes the text left in error.
    case ResultadoDelCierre::Fallo:
        StatusBar1->clear();
        MensajeError(QueSeSabeDeLaGrabacion(*DM1->Database1, q("el cierre del período"),
                                            q("No se pudo cerrar el período; no se guardó ningún cambio."))
                     + q("\r") + error.message);
        break;
    }
}
