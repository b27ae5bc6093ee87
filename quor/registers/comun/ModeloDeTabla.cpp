/*
 * Serves a grid from a table's cursor through a cache of one block of rows: data() asks valor(),
 * which reads a new block when the row lies outside the cached one. recargar() rebuilds what is
 * derived from the table (field positions, row count, cache) at construction and on the table's
 * signals. setData() goes the other way, moving the table's own cursor to the row before it edits
 * and posts. The model keeps only a reference, so the table must outlive it.
 */
#include "quor/registers/comun/ModeloDeTabla.h"

#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/db/Table.h"

#include <QBrush>

#include <algorithm>
#include <QColor>

namespace {

constexpr int Bloque = 200;

} // namespace

ModeloDeTabla::ModeloDeTabla(db::Table &tabla, QList<Columna> columnas, QObject *parent)
    : QAbstractTableModel(parent), tabla_(tabla), columnas_(std::move(columnas))
{
    // A signal that names a field does not reset the grid. While controls are disabled nothing
    // reloads either; the next connection makes up for it with a single reload when they are
    // enabled.
    connect(&tabla_, &db::Table::dataChanged, this, [this](db::Field *campo) {
        if (!campo && !tabla_.controlsDisabled())
            recargar();
    });
    connect(&tabla_, &db::Table::controlsEnabled, this, &ModeloDeTabla::recargar);
    recargar();
}

void ModeloDeTabla::setEditables(const QSet<QString> &campos)
{
    editables_ = campos;
}

// Zero or more decimals also align the column to the right, so the signal is sent without roles
// and views refresh both text and alignment.
void ModeloDeTabla::setDecimales(const QString &campo, int decimales)
{
    for (int c = 0; c < columnas_.size(); ++c)
        if (columnas_[c].campo == campo) {
            columnas_[c].decimales = decimales;
            emit dataChanged(index(0, c), index(std::max(0, filas_ - 1), c));
        }
}

void ModeloDeTabla::setTitulo(int columna, const QString &titulo)
{
    if (columna < 0 || columna >= columnas_.size())
        return;
    columnas_[columna].titulo = titulo;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloDeTabla::recargar()
{
    // All derived state changes between begin and end of the reset, because views drop their
    // indexes and ask for everything again afterwards.
    beginResetModel();
    indices_.clear();
    for (const Columna &columna : columnas_) {
        // Stays -1 for a column whose field the table lacks, and valor() then gives an empty cell.
        // Names match here in any case, while the lookups in editables_ are case-sensitive.
        int indice = -1;
        for (int i = 0; i < tabla_.fieldCount(); ++i)
            if (tabla_.field(i)->name().compare(columna.campo, Qt::CaseInsensitive) == 0)
                indice = i;
        indices_ << indice;
    }
    // A closed table shows no rows, and a negative count is taken as zero.
    filas_ = tabla_.isOpen() ? std::max(0, tabla_.recordCount()) : 0;
    bloqueDesde_ = -1;
    bloque_.clear();
    endResetModel();
}

int ModeloDeTabla::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : filas_;
}

int ModeloDeTabla::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columnas_.size());
}

QVariant ModeloDeTabla::valor(int fila, int columna) const
{
    // For row 437 the block starts at 437 - 37 = 400. rows() counts from 1, so 401 is asked for,
    // and the row is item 37 of the block.
    if (bloqueDesde_ < 0 || fila < bloqueDesde_ || fila >= bloqueDesde_ + bloque_.size()) {
        bloqueDesde_ = fila - fila % Bloque;
        bloque_ = tabla_.rows(bloqueDesde_ + 1, Bloque);
    }
    const int i = fila - bloqueDesde_;
    const int indice = indices_.value(columna, -1);
    // The block can hold fewer rows than filas_ promised, for instance when rows went away since
    // the last reload; such cells are empty.
    if (i >= bloque_.size() || indice < 0)
        return {};
    return bloque_.at(i).value(indice);
}

QVariant ModeloDeTabla::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The editor opens with the same text the cell shows. With two decimals 1234.5 gives
    // "1234.50"; with -1 up to 15 significant digits are kept and it gives "1234.5".
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const QVariant v = valor(index.row(), index.column());
        const int decimales = columnas_.at(index.column()).decimales;
        if (v.isNull())
            return QString();
        if (v.typeId() == QMetaType::Double)
            return decimales >= 0 ? QString::number(v.toDouble(), 'f', decimales) : QString::number(v.toDouble(), 'g', 15);
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString();
    }
    if (role == Qt::TextAlignmentRole && columnas_.at(index.column()).decimales >= 0)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Grey marks the columns that cannot be edited.
    if (role == Qt::BackgroundRole && !editables_.contains(columnas_.at(index.column()).campo))
        return QBrush(QColor(0xE5, 0xE5, 0xE5));
    return {};
}

QVariant ModeloDeTabla::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnas_.size())
        return columnas_.at(section).titulo;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModeloDeTabla::flags(const QModelIndex &index) const
{
    Qt::ItemFlags banderas = QAbstractTableModel::flags(index);
    if (index.isValid() && editables_.contains(columnas_.at(index.column()).campo))
        banderas |= Qt::ItemIsEditable;
    return banderas;
}

bool ModeloDeTabla::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !editables_.contains(columnas_.at(index.column()).campo))
        return false;
    // Grid rows count from 0 and record numbers from 1. The cursor must be on the row before
    // edit(), and it stays there afterwards.
    if (!tabla_.setRecNo(index.row() + 1) || !tabla_.edit())
        return false;
    db::Field *campo = tabla_.fieldByName(columnas_.at(index.column()).campo);
    const QString texto = value.toString().trimmed();
    // An empty text clears the field instead of storing "". The post is tried only when the field
    // took the value, so both kinds of refusal share the path below.
    if (!(texto.isEmpty() ? campo->clear() : campo->setValue(texto)) || !tabla_.post()) {
        const QString mensaje = tabla_.lastError().message;
        tabla_.cancel();
        MensajeError(mensaje.isEmpty() ? QStringLiteral("\"%1\" no es un valor válido.").arg(texto) : mensaje);
        return false;
    }
    // Drops the cached block so that the next read fetches the row as it was posted. This must
    // come before dataChanged, which makes views read the cell again.
    bloqueDesde_ = -1;
    emit dataChanged(index, index);
    emit filaGrabada();
    return true;
}
