/*
 * Copies the records of a table's current view into a QTableWidget as text and keeps the two
 * positions in step. Refrescar carries data and position from the table to the grid, while
 * currentCellChanged goes through IrA from the grid to the table. Grid rows count from 0 and
 * record numbers from 1, so each direction shifts by one. The table is asked for through tabla_ at
 * each use, not in the constructor.
 */
#include "quor/registers/GrillaDeTabla.h"

#include "platform/db/Table.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

QString Texto(const QVariant &valor, GrillaDeTabla::Formato formato)
{
    // Nulls leave before any conversion, which would otherwise show a null amount as zero.
    if (valor.isNull())
        return QString();
    switch (formato) {
    case GrillaDeTabla::Formato::Importe:
        return FormatearImporte(valor.toDouble());
    case GrillaDeTabla::Formato::Entero:
        return QString::number(valor.toLongLong());
    case GrillaDeTabla::Formato::Fecha:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case GrillaDeTabla::Formato::Texto:
        break;
    }
    return valor.toString();
}

} // namespace

GrillaDeTabla::GrillaDeTabla(QTableWidget *grilla, std::function<db::Table *()> tabla, QList<Columna> columnas)
    : grilla_(grilla), tabla_(std::move(tabla)), columnas_(std::move(columnas))
{
    grilla_->setColumnCount(int(columnas_.size()));
    QStringList titulos;
    for (const Columna &columna : columnas_)
        titulos << columna.titulo;
    grilla_->setHorizontalHeaderLabels(titulos);
    grilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    grilla_->verticalHeader()->hide();
    // Moving between columns of one row leaves the table alone, and fila is -1 when the grid has
    // no current cell.
    QObject::connect(grilla_, &QTableWidget::currentCellChanged, grilla_,
                     [this](int fila, int, int anterior, int) {
                         if (fila >= 0 && fila != anterior)
                             IrA(fila);
                     });
}

void GrillaDeTabla::Refrescar()
{
    // Without the blocker, changing the rows or the current cell here could emit
    // currentCellChanged, and IrA would move the table's record during the refresh.
    const QSignalBlocker bloqueo(grilla_);
    grilla_->clearContents();
    db::Table *tabla = tabla_();
    if (!tabla->isOpen()) {
        grilla_->setRowCount(0);
        return;
    }
    const int cantidad = qMax(0, tabla->recordCount());
    const QList<QVariantList> filas = tabla->rows(1, cantidad);
    QList<int> indices;
    for (const Columna &columna : columnas_) {
        // An index of -1 remains for a campo the table lacks, and its column then shows blank
        // cells.
        int indice = -1;
        for (int i = 0; i < tabla->fieldCount(); ++i)
            if (tabla->field(i)->name().compare(columna.campo, Qt::CaseInsensitive) == 0)
                indice = i;
        indices << indice;
    }
    grilla_->setRowCount(int(filas.size()));
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < columnas_.size(); ++c) {
            const QVariant valor = indices[c] >= 0 && indices[c] < filas[f].size() ? filas[f][indices[c]] : QVariant();
            auto *celda = new QTableWidgetItem(Texto(valor, columnas_[c].formato));
            if (columnas_[c].formato == Formato::Importe || columnas_[c].formato == Formato::Entero)
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grilla_->setItem(f, c, celda);
        }
    grilla_->resizeColumnsToContents();
    const int actual = tabla->recNo();
    // A recNo of 3 selects grid row 2; below 1 there is no record to select.
    if (actual >= 1)
        grilla_->setCurrentCell(actual - 1, 0);
}

void GrillaDeTabla::IrA(int fila)
{
    db::Table *tabla = tabla_();
    if (tabla->isOpen() && fila >= 0)
        tabla->setRecNo(fila + 1);
}
