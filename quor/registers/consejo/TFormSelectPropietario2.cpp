/*
 * Shows the owners as "UNIDAD - NOMBRE" and turns the chosen line back into a table row by its
 * position alone. The list is filled once, in the constructor, so the caller must filter the table
 * beforehand and leave filter and order alone until the choice is made.
 */
#include "quor/registers/consejo/TFormSelectPropietario2.h"

#include "platform/db/Table.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelectPropietario2::TFormSelectPropietario2(db::Table &propietarios, QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), ListaPropietarios(new QListWidget(this)), propietarios_(propietarios)
{
    setWindowTitle(QStringLiteral("Seleccionar propietario"));
    // Items are added in cursor order, which makes item i the record i + 1. Sorting the list or
    // skipping a row here would select the wrong owner.
    for (propietarios_.first(); !propietarios_.eof(); propietarios_.next())
        ListaPropietarios->addItem(propietarios_.fieldByName(QStringLiteral("UNIDAD"))->asString() + QStringLiteral(" - ")
                                   + propietarios_.fieldByName(QStringLiteral("NOMBRE"))->asString());
    auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto *botones = FilaDeBotones({}, {aceptar, cancelar});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(ListaPropietarios);
    columna->addLayout(botones);
    connect(ListaPropietarios, &QListWidget::itemDoubleClicked, this, &TFormSelectPropietario2::Elegir);
    connect(aceptar, &QPushButton::clicked, this, &TFormSelectPropietario2::Elegir);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSelectPropietario2::Elegir()
{
    // It is -1 when no line is selected. The third line has index 2 and moves the table to record
    // 3; if that move fails, the dialog stays open.
    const int fila = ListaPropietarios->currentRow();
    if (fila < 0 || !propietarios_.setRecNo(fila + 1))
        return;
    accept();
}
