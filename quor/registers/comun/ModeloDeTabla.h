#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

namespace db { class Table; }

// A grid's view of a table object: one grid row per row of the object's view, read a block at a
// time through the cursor (never the whole table), the columns named by field. Cells of editable
// columns are written back to their row at once (moved to, edited, posted); a refused post is
// shown to the user and the row left as it was. The grid follows the object: whatever changes
// its rows shows afresh once its controls are enabled.
class ModeloDeTabla : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Columna {
        QString campo;
        QString titulo;
        int decimales = -1;  // numbers with this many decimals; -1 as the field holds them
    };

    ModeloDeTabla(db::Table &tabla, QList<Columna> columnas, QObject *parent = nullptr);

    void setEditables(const QSet<QString> &campos);
    void setDecimales(const QString &campo, int decimales);
    void setTitulo(int columna, const QString &titulo);
    // Reads the view again (row count and cells).
    void recargar();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // A cell was written and its row posted.
    void filaGrabada();

private:
    QVariant valor(int fila, int columna) const;

    db::Table &tabla_;
    QList<Columna> columnas_;
    QList<int> indices_;  // field position of each column in the rows the cursor gives
    QSet<QString> editables_;
    int filas_ = 0;
    mutable int bloqueDesde_ = -1;
    mutable QList<QVariantList> bloque_;
};
