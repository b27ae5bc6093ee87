/*
 * Binds four read-only edits to `DM1->DSMovimientos`, so it is the data source that refreshes them
 * when the current row changes. The constructor builds the form once, while FormShow sizes and
 * places it again when it is shown.
 */
#include "quor/accounting/consultas/TFormDetalleMovimiento.h"

#include "platform/ui/DBEdit.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QFormLayout>
#include <QScreen>

TFormDetalleMovimiento *FormDetalleMovimiento = nullptr;

namespace {

ui::DBEdit *Nombre(const char *campo)
{
    auto *edit = new ui::DBEdit(DM1->DSMovimientos, QString::fromLatin1(campo));
    edit->setReadOnly(true);
    edit->setMinimumWidth(260);
    return edit;
}

} // namespace

TFormDetalleMovimiento::TFormDetalleMovimiento(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent, Qt::WindowStaysOnTopHint),
      DBEdificio(Nombre("EdificioName")),
      DBCuenta(Nombre("CuentaName")),
      DBSubcuenta(Nombre("SubCuentaDesc")),
      DBPeriodo(Nombre("PeriodoDes"))
{
    setWindowTitle(QStringLiteral("Detalle de movimiento"));
    setModal(false);
    auto *campos = new QFormLayout(this);
    campos->addRow(QStringLiteral("Edificio:"), DBEdificio);
    campos->addRow(QStringLiteral("Cuenta:"), DBCuenta);
    campos->addRow(QStringLiteral("Subcuenta:"), DBSubcuenta);
    campos->addRow(QStringLiteral("Período:"), DBPeriodo);
}

void TFormDetalleMovimiento::FormShow()
{
    // The size must be settled first, because the position is worked out from the width.
    adjustSize();
    if (const QScreen *pantalla = screen()) {
        const QRect area = pantalla->geometry();
        // QRect::right() is one less than left plus width, hence the + 1. On a screen 1920 wide
        // starting at 0, a frame of 300 goes to 1919 - 300 - 20 + 1 = 1600 and leaves 20 pixels
        // free.
        move(area.right() - frameGeometry().width() - 20 + 1, area.top() + 20);
    }
}
