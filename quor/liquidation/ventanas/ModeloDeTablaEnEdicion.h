#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>

namespace db { class Table; }

// A grid's view of a table object: one row per row of the table's view, read from the table a
// window of rows at a time, and the columns the grid names. Editing a cell moves the table to that
// row and puts it into edit mode; the change stays pending until the table posts (on Enter or on
// moving to another row). The model shows the table afresh whenever the table says it changed.
class ModeloDeTablaEnEdicion : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Columna {
        QString campo;  // the field shown
        QString titulo; // its column title
        bool editable = true;
        QString formato; // numeric display format ("#0.00"); empty: the field's own
    };

    ModeloDeTablaEnEdicion(db::Table &tabla, QList<Columna> columnas, QObject *parent = nullptr);

    void setSoloLectura(bool soloLectura);
    void setTitulo(int columna, const QString &titulo);
    const QList<Columna> &columnas() const { return columnas_; }
    db::Table &tabla() const { return tabla_; }
    // The table moved to row `fila` of the grid (false when it could not).
    bool irA(int fila);
    // The grid row the table stands on, -1 without one.
    int filaActual() const;
    // The value of any field of the table at grid row `fila`.
    QVariant valorDeCampo(int fila, const QString &campo) const;
    // Colours and fonts of a cell, for the window's own drawing rules (may be empty).
    std::function<QVariant(int fila, int columna, int rol)> estilo;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

public slots:
    void recargar();

private:
    QVariant valor(int fila, int columna) const;
    QVariantList leida(int fila) const;

    db::Table &tabla_;
    QList<Columna> columnas_;
    QList<int> indices_; // field index of each column
    bool soloLectura_ = false;
    mutable int cuenta_ = -1;
    mutable int desde_ = -1;
    mutable QList<QVariantList> filas_;
};
