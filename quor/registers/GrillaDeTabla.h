#pragma once

#include <QList>
#include <QString>

#include <functional>

class QTableWidget;
namespace db { class Table; }

// A read-only grid that shows the view of a table object (its filter, index and link) one row per
// record, and the record the user picks becomes the table's current one.
class GrillaDeTabla
{
public:
    enum class Formato { Texto, Importe, Entero, Fecha };
    struct Columna {
        QString titulo;
        QString campo;
        Formato formato = Formato::Texto;
    };

    // `tabla` names the table object when the grid is used: windows are made before the data module.
    GrillaDeTabla(QTableWidget *grilla, std::function<db::Table *()> tabla, QList<Columna> columnas);

    // Reads the view again and selects the table's current row.
    void Refrescar();
    // Makes the record of grid row `fila` (from 0) the table's current one.
    void IrA(int fila);

private:
    QTableWidget *grilla_;
    std::function<db::Table *()> tabla_;
    QList<Columna> columnas_;
};
