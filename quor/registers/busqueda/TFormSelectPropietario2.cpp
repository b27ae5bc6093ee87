/*
 * Builds the whole picker in its constructor: a grid over the owners table and two buttons. It
 * overrides neither FormShow nor FormHide, so it has no step that sets or clears a filter on
 * opening or closing.
 */
#include "quor/registers/busqueda/TFormSelectPropietario2.h"

#include "quor/registers/busqueda/GrillaDePropietarios.h"
#include "quor/registers/comun/BotonesDeDialogo.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include "platform/ui/DBGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelectPropietario2::TFormSelectPropietario2(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("FormSelectPropietario2"));
    setWindowTitle(QStringLiteral("Seleccionar propietario"));
    // Only the table is taken from dm; unlike TFormSelectPropietario, the form keeps no reference
    // to dm.
    DBGrid1 = GrillaDePropietarios(*dm.Propietarios, *this);
    QHBoxLayout *botones = BotonesDeDialogo(*this, BtnAceptar, BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Propietarios:")));
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botones);
    resize(440, 380);
}

TFormSelectPropietario2::~TFormSelectPropietario2() = default;
