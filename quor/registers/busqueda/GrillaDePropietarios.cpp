#include "quor/registers/busqueda/GrillaDePropietarios.h"

#include "quor/registers/comun/ModeloDeTabla.h"

#include "platform/db/Table.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableView>

QTableView *GrillaDePropietarios(db::Table &propietarios, QDialog &dialogo, ModeloDeTabla *&modelo)
{
    modelo = new ModeloDeTabla(propietarios, {{QStringLiteral("COD"), QStringLiteral("COD"), 0},
                                              {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")},
                                              {QStringLiteral("UNIDAD"), QStringLiteral("UNIDAD")}},
                               &dialogo);
    auto *grilla = new QTableView;
    grilla->setModel(modelo);
    grilla->verticalHeader()->hide();
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(grilla, &QTableView::clicked, &dialogo, [&propietarios](const QModelIndex &i) { propietarios.setRecNo(i.row() + 1); });
    QObject::connect(grilla, &QTableView::doubleClicked, &dialogo, [&propietarios, &dialogo](const QModelIndex &i) {
        propietarios.setRecNo(i.row() + 1);
        dialogo.accept();
    });
    return grilla;
}
