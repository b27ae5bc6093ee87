/*
 * Searches the cheques as the user types and lets rows be deleted from the result. Buscar is the
 * centre: it turns the text into a search, a full listing or the emptying of the table, reads all
 * the rows into memory and passes them to mostrarResultado. The grid and a covering panel share
 * one place, and cubrir picks which is seen. Both deletions run directly on the table files, so
 * they refresh the data module's open tables afterwards.
 */
#include "quor/accounting/cartera/TFormBuscarCheques.h"

#include "common/LecturaFallida.h"
#include "platform/db/sql/Query.h"
#include "quor/accounting/cartera/BusquedaDeCheques.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

TFormBuscarCheques *FormBuscarCheques = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A result value as the grid shows it.
QString Texto(const QVariant &valor, bool importe)
{
    if (valor.isNull())
        return {};
    // An amount always has two decimals: 1234.5 shows as "$ 1234.50".
    if (importe)
        return q("$ ") + QString::number(valor.toDouble(), 'f', 2);
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return FechaCorta(valor.toDate());
    case QMetaType::Bool:
        return valor.toBool() ? q("Sí") : q("No");
    case QMetaType::Double:
        // Whole numbers lose their decimals and others get two: 15.0 shows as "15", 15.5 as
        // "15.50".
        return QString::number(valor.toDouble(), 'f', valor.toDouble() == qint64(valor.toDouble()) ? 0 : 2);
    default:
        return valor.toString();
    }
}

} // namespace

TFormBuscarCheques::TFormBuscarCheques(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), EditBuscar(new QLineEdit(this)), RGTipoCheque(new QButtonGroup(this)),
      LabelResultado(new QLabel(this)), PanelResultados(new QLabel(this)), DBGrid1(new QTableWidget(this)), PopupMenu1(new QMenu(this)),
      resultados_(new QStackedLayout)
{
    setWindowTitle(q("Buscar Cheques"));
    setMinimumSize(601, 401);
    // Wide enough at the office's 1366 pixels for every column of a cheque in portfolio.
    resize(1120, 560);
    EditBuscar->setToolTip(q("Nombre, dirección, telefono, mail, etc."));
    EditBuscar->setPlaceholderText(q("Nombre, dirección, telefono, mail, etc."));
    auto *grupo = new QGroupBox(q("Buscar en "), this);
    auto *opciones = new QHBoxLayout(grupo);
    // The ids are the values of ChequesBuscados, as Donde() casts the checked one straight to it.
    for (auto [id, texto] : {std::pair{0, "En cartera"}, {1, "Diferidos"}}) {
        auto *opcion = new QRadioButton(q(texto), grupo);
        RGTipoCheque->addButton(opcion, id);
        opciones->addWidget(opcion);
    }
    RGTipoCheque->button(0)->setChecked(true);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    PanelResultados->setAutoFillBackground(true);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(q("Buscar:"), this));
    arriba->addWidget(EditBuscar, 1);
    arriba->addWidget(grupo);
    // The order counts: cubrir relies on the grid being at index 0 and the panel at index 1.
    resultados_->addWidget(DBGrid1);
    resultados_->addWidget(PanelResultados);
    auto *cerrar = new QPushButton(q("Cerrar"), this);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(arriba);
    columna->addWidget(LabelResultado);
    columna->addLayout(resultados_, 1);
    columna->addLayout(FilaDeBotones({}, {cerrar}));
    // Enter in the search box searches: "Cerrar" is no default button that Enter would press.
    cerrar->setAutoDefault(false);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    // Every change of the text searches; Enter only repeats the search with the same text.
    connect(EditBuscar, &QLineEdit::textChanged, this, &TFormBuscarCheques::Buscar);
    connect(EditBuscar, &QLineEdit::returnPressed, this, &TFormBuscarCheques::Buscar);
    // Changing the table repeats the search there, so the rows shown belong to the choice checked.
    connect(RGTipoCheque, &QButtonGroup::idClicked, this, &TFormBuscarCheques::Buscar);
    PopupMenu1->addAction(q("Borrar"), this, &TFormBuscarCheques::BorrarClick);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, so it is mapped from the viewport and
    // not from the grid, whose headings would shift the menu.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &donde) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(donde)); });
}

ChequesBuscados TFormBuscarCheques::Donde() const
{
    return ChequesBuscados(RGTipoCheque->checkedId());
}

void TFormBuscarCheques::FormShow()
{
    LabelResultado->clear();
    // Clearing the box would otherwise run Buscar through textChanged.
    const QSignalBlocker quieto(EditBuscar);
    EditBuscar->clear();
    cubrir(true);
    EditBuscar->setFocus();
}

void TFormBuscarCheques::FormHide()
{
    // Query1 belongs to the data module and outlives this window, so its result is not left open.
    DM1->Query1->close();
}

// The results' panel stands over the grid while there is nothing to show.
void TFormBuscarCheques::cubrir(bool cubierta)
{
    resultados_->setCurrentIndex(cubierta ? 1 : 0);
}

void TFormBuscarCheques::Buscar()
{
    const QString texto = EditBuscar->text().trimmed();
    if (texto.isEmpty()) {
        LabelResultado->clear();
        cubrir(true);
        return;
    }
    // Since typing also leads here, the confirmation appears as soon as the text is complete,
    // without waiting for Enter.
    if (LeerPedido(texto) == PedidoDeBusqueda::BorrarTodo) {
        borrarTodo();
        return;
    }
    db::Query &consulta = *DM1->Query1;
    // Painting is off only while reading, and it is turned on again before the result is examined,
    // so a failed search does not leave the window frozen.
    setUpdatesEnabled(false);
    // The rows are read whole before any shows: cheques that could not all be read are no result,
    // and the rows of the last search are not this text's.
    QList<QVariantList> filas;
    // The rows are walked only if the query opened, and an incomplete walk counts as a failure
    // too. Each row keeps its values in the order of fieldNames(), which later become the
    // headings.
    const bool hecha = BuscarCheques(consulta, DirDatos, Donde(), texto) && consulta.forEachRow([&] {
        QVariantList fila;
        for (int c = 0; c < consulta.fieldNames().size(); ++c)
            fila << consulta.value(c);
        filas << fila;
    });
    setUpdatesEnabled(true);
    if (!hecha) {
        DBGrid1->setRowCount(0);
        cubrir(true);
        // The label takes the message on one line, so its carriage returns become spaces.
        LabelResultado->setText(NoSePudoLeer(q("los cheques"), consulta.lastError().message).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        return;
    }
    mostrarResultado(consulta.fieldNames(), filas);
}

void TFormBuscarCheques::mostrarResultado(const QStringList &columnas, const QList<QVariantList> &filas)
{
    // The two tables have different columns, so headings and cells are rebuilt for each result.
    DBGrid1->clear();
    DBGrid1->setColumnCount(int(columnas.size()));
    DBGrid1->setRowCount(int(filas.size()));
    DBGrid1->setHorizontalHeaderLabels(columnas);
    const QColor verde(214, 233, 214);
    for (int fila = 0; fila < filas.size(); ++fila)
        for (int c = 0; c < columnas.size(); ++c) {
            const QVariant valor = filas.at(fila).value(c);
            const bool importe = columnas.at(c).compare(q("IMPORTE"), Qt::CaseInsensitive) == 0;
            auto *celda = new QTableWidgetItem(Texto(valor, importe));
            // The cell shows formatted text, while the raw value is kept beside it for BorrarClick
            // to read the row's number.
            celda->setData(Qt::UserRole, valor);
            if (importe) {
                celda->setBackground(verde);
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            DBGrid1->setItem(fila, c, celda);
        }
    // Hiding goes by position, and a position may hold another column in the next search, so every
    // column is set again, shown or hidden.
    for (int c = 0; c < columnas.size(); ++c)
        DBGrid1->setColumnHidden(c, columnas.at(c).compare(q("GASTO_COD"), Qt::CaseInsensitive) == 0);
    // Has to follow the hiding, because hidden columns take no width.
    ajustarColumnas();
    if (filas.isEmpty()) {
        cubrir(true);
        LabelResultado->setText(q("La búsqueda de ") + EditBuscar->text() + q(" no obtuvo ningún resultado."));
        return;
    }
    LabelResultado->setText(filas.size() == 1 ? q("Se encontró un registro.") : q("Se encontraron %1 registros.").arg(filas.size()));
    // A row is selected from the start, so that "Borrar" has a current row to act on.
    DBGrid1->selectRow(0);
    cubrir(false);
}

// CONCEPTO and BANCO take at least 110 pixels and every other column 70, each as much more as its
// heading and texts need to read whole; the width the grid has left goes to CONCEPTO, so a
// concept is not cut while the grid shows empty room.
void TFormBuscarCheques::ajustarColumnas()
{
    // The table view keeps its column hint protected; the item-view base offers the same one.
    const QAbstractItemView *vista = DBGrid1;
    int concepto = -1, usado = 0;
    for (int c = 0; c < DBGrid1->columnCount(); ++c) {
        if (DBGrid1->isColumnHidden(c))
            continue;
        const QString columna = DBGrid1->horizontalHeaderItem(c)->text().toUpper();
        if (columna == q("CONCEPTO"))
            concepto = c;
        const int minimo = columna == q("CONCEPTO") || columna == q("BANCO") ? 110 : 70;
        // The widest of the cells and the heading counts: a BANCO that needs 90 gets 110, one that
        // needs 150 gets 150, and another column that needs 40 gets 70.
        const int texto = std::max(vista->sizeHintForColumn(c), DBGrid1->horizontalHeader()->sectionSizeHint(c));
        DBGrid1->setColumnWidth(c, std::max(minimo, texto));
        usado += DBGrid1->columnWidth(c);
    }
    // With a viewport of 1000 and 880 used, a CONCEPTO of 200 grows to 320. When nothing is left
    // over, the columns keep their widths.
    const int sobra = DBGrid1->viewport()->width() - usado;
    if (concepto >= 0 && sobra > 0)
        DBGrid1->setColumnWidth(concepto, DBGrid1->columnWidth(concepto) + sobra);
}

void TFormBuscarCheques::resizeEvent(QResizeEvent *evento)
{
    ui::FormBase::resizeEvent(evento);
    // Before the first result there are no columns to fit.
    if (DBGrid1->columnCount() > 0)
        ajustarColumnas();
}

void TFormBuscarCheques::borrarTodo()
{
    // Any answer other than 6 leaves the table and the search as they were.
    if (MensajeConfirmacion(q("¿Está seguro que desea  borrar todos los registros?\r(Esta operación no podrá deshacerse)")) != 6)
        return;
    db::Error error;
    if (!BorrarTodosLosCheques(DM1->Database1, DirDatos, Donde(), error)) {
        MensajeError(error.message);
        return;
    }
    {
        // Keeps the clearing from running Buscar in the middle of the deletion.
        const QSignalBlocker quieto(EditBuscar);
        EditBuscar->clear();
    }
    LabelResultado->setText(q("Todos los registros fueron borrados"));
    cubrir(true);
    // The rows were deleted by a statement of its own, so the open tables are refreshed to stop
    // showing them.
    DM1->Caja->refresh();
    DM1->Diferidos->refresh();
}

void TFormBuscarCheques::BorrarClick()
{
    const int fila = DBGrid1->currentRow();
    // The number's column is found by its heading, REF or NROOP according to the table chosen;
    // without it nothing is deleted.
    int numeroEn = -1;
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        if (DBGrid1->horizontalHeaderItem(c)->text().compare(NumeroDeResultado(Donde()), Qt::CaseInsensitive) == 0)
            numeroEn = c;
    if (fila < 0 || numeroEn < 0 || MensajeConfirmacion(q("¿Está seguro que desea  borrar este registro?")) != 6)
        return;
    db::Error error;
    // The number comes from the raw value stored in the cell, not from its displayed text.
    if (!BorrarChequeEncontrado(DM1->Database1, DirDatos, Donde(), DBGrid1->item(fila, numeroEn)->data(Qt::UserRole).toLongLong(), error)) {
        MensajeError(error.message);
        return;
    }
    DM1->Caja->refresh();
    DM1->Diferidos->refresh();
    // The same text is searched again, so the grid and the count come from the table as it now
    // stands.
    Buscar();
    // Selection stays at the same place, or moves to the new last row: after deleting index 4 of 5
    // rows, 4 remain and index 3 is selected.
    if (DBGrid1->rowCount() > 0)
        DBGrid1->selectRow(std::min(fila, DBGrid1->rowCount() - 1));
}
