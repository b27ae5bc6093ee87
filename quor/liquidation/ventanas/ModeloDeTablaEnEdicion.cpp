/*
 * Serves the rows of a db::Table to a Qt view and writes cell edits into the table's current row.
 * That row, and a row being inserted, are read from the live fields, so unposted changes show;
 * other rows come from a cached window that leida() fills. The row count, the window and the
 * column-to-field map are dropped together by recargar(), which the table's signals call. An edit
 * goes from setData() through irA(), which must place the table before a field is written.
 */
#include "quor/liquidation/ventanas/ModeloDeTablaEnEdicion.h"

#include "platform/db/FieldFormat.h"
#include "platform/db/Table.h"


namespace {

const int Ventana = 128; // rows read at once

} // namespace

ModeloDeTablaEnEdicion::ModeloDeTablaEnEdicion(db::Table &tabla, QList<Columna> columnas, QObject *parent)
    : QAbstractTableModel(parent), tabla_(tabla), columnas_(std::move(columnas))
{
    // A null field stands for a change beyond a single field and drops the caches; a change of one
    // field only repaints, keeping the count and the window.
    connect(&tabla_, &db::Table::dataChanged, this, [this](db::Field *campo) {
        if (!campo)
            recargar();
        else
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
    connect(&tabla_, &db::Table::stateChanged, this, &ModeloDeTablaEnEdicion::recargar);
    connect(&tabla_, &db::Table::controlsEnabled, this, &ModeloDeTablaEnEdicion::recargar);
    // Maps the columns before a view can ask; with a closed table each index is -1 until a later
    // reload.
    recargar();
}

void ModeloDeTablaEnEdicion::setSoloLectura(bool soloLectura)
{
    soloLectura_ = soloLectura;
}

void ModeloDeTablaEnEdicion::setTitulo(int columna, const QString &titulo)
{
    columnas_[columna].titulo = titulo;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloDeTablaEnEdicion::recargar()
{
    beginResetModel();
    indices_.clear();
    for (const Columna &c : std::as_const(columnas_)) {
        // Stays -1 when the table is closed or has no such field, and flags() then keeps the
        // column from being edited.
        int indice = -1;
        for (int i = 0; tabla_.isOpen() && i < tabla_.fieldCount(); ++i)
            if (tabla_.field(i)->name().compare(c.campo, Qt::CaseInsensitive) == 0)
                indice = i;
        indices_ << indice;
    }
    // Marks the count and the window as unread, so that rowCount() and leida() go back to the
    // table.
    cuenta_ = -1;
    desde_ = -1;
    filas_.clear();
    endResetModel();
}

bool ModeloDeTablaEnEdicion::irA(int fila)
{
    if (tabla_.state() == db::Table::State::Insert || fila == filaActual())
        return true;
    // Grid rows count from 0 and record numbers from 1, so grid row 4 is record 5.
    return tabla_.setRecNo(fila + 1);
}

int ModeloDeTablaEnEdicion::filaActual() const
{
    if (!tabla_.isOpen())
        return -1;
    const int recNo = tabla_.recNo();
    return recNo > 0 ? recNo - 1 : -1;
}

int ModeloDeTablaEnEdicion::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !tabla_.isOpen())
        return 0;
    // Counted once and kept until recargar(). The row being inserted is left out of it, so with 7
    // rows counted the new one is grid row 7, which is cuenta_ itself.
    if (cuenta_ < 0)
        cuenta_ = std::max(0, tabla_.recordCount());
    // A row being inserted shows below the others.
    return cuenta_ + (tabla_.state() == db::Table::State::Insert ? 1 : 0);
}

int ModeloDeTablaEnEdicion::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columnas_.size());
}

QVariant ModeloDeTablaEnEdicion::valor(int fila, int columna) const
{
    const bool propia = fila == filaActual() || (tabla_.state() == db::Table::State::Insert && fila == cuenta_);
    const int indice = indices_.value(columna, -1);
    const db::Field *campo = indice >= 0 ? tabla_.field(indice) : tabla_.findField(columnas_.at(columna).campo);
    if (!campo)
        return QVariant();
    const QString formato = columnas_.at(columna).formato.isEmpty() ? campo->displayFormat() : columnas_.at(columna).formato;
    return db::FieldFormat::display(campo->type(), propia || indice < 0 ? campo->value() : leida(fila).value(indice), formato);
}

QVariantList ModeloDeTablaEnEdicion::leida(int fila) const
{
    if (desde_ < 0 || fila < desde_ || fila >= desde_ + filas_.size()) {
        // Starts a quarter of a window above the row asked for, so that scrolling back a little
        // needs no new read: row 200 loads rows 168 to 295, row 10 starts at 0.
        desde_ = std::max(0, fila - Ventana / 4);
        filas_ = tabla_.rows(desde_ + 1, Ventana);
    }
    // A row past those read gives an empty list, and so an empty cell.
    return filas_.value(fila - desde_);
}

// Searches all the table's fields, not just the grid's columns, and returns the raw value where
// valor() returns it formatted. An unknown name or a closed table gives an invalid QVariant.
QVariant ModeloDeTablaEnEdicion::valorDeCampo(int fila, const QString &campo) const
{
    const bool propia = fila == filaActual() || (tabla_.state() == db::Table::State::Insert && fila == cuenta_);
    for (int i = 0; tabla_.isOpen() && i < tabla_.fieldCount(); ++i)
        if (tabla_.field(i)->name().compare(campo, Qt::CaseInsensitive) == 0)
            return propia ? tabla_.field(i)->value() : leida(fila).value(i);
    return QVariant();
}

QVariant ModeloDeTablaEnEdicion::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (estilo) {
        // The hook is asked first for every role, the shown text included; an invalid answer
        // leaves the cell to the model.
        const QVariant propio = estilo(index.row(), index.column(), role);
        if (propio.isValid())
            return propio;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return valor(index.row(), index.column());
}

QVariant ModeloDeTablaEnEdicion::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnas_.size())
        return columnas_.at(section).titulo;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModeloDeTablaEnEdicion::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!soloLectura_ && columnas_.value(index.column()).editable && indices_.value(index.column(), -1) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloDeTablaEnEdicion::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !irA(index.row()))
        return false;
    // Only a table in Browse has to enter edit mode; one already editing or inserting goes on with
    // its pending row.
    if (tabla_.state() == db::Table::State::Browse && !tabla_.edit())
        return false;
    db::Field *campo = tabla_.fieldByName(columnas_.at(index.column()).campo);
    QVariant nuevo = value;
    if (db::isNumeric(campo->type())) {
        // Commas are dropped as thousands separators: "1,234.50" is stored as 1234.5. Empty text
        // clears the field, and text such as "12a" is refused.
        QString texto = value.toString().trimmed();
        texto.remove(QLatin1Char(','));
        bool ok = false;
        const double numero = texto.toDouble(&ok);
        nuevo = texto.isEmpty() ? QVariant() : ok ? QVariant(numero) : QVariant();
        if (!texto.isEmpty() && !ok)
            return false;
    }
    if (!campo->setValue(nuevo))
        return false;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}
