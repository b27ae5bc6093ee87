/*
 * Supplies the fields, the editable list and the two hooks that turn the general VentanaDeFichero
 * into the window for common areas. The "Fichero" page and the "Listado" grid both work on
 * DM2->DSComunes, so they show the same rows.
 */
#include "reclamos/TFormABMSector.h"

#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"

#include <QGridLayout>
#include <QTabWidget>

TFormABMSector *FormABMSector = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormABMSector::TFormABMSector(QWidget *parent)
    : VentanaDeFichero(q("Sectores Comunes"), q("Fichero de sectores comunes"), DM2->DSComunes, q("SECTOR"), parent)
{
    QGridLayout *filas;
    pagina(q("Fichero"), &filas);
    fila(filas, q("Código:"), q("CODIGO"), 6)->setReadOnly(true);
    EditSector = fila(filas, q("Nombre:"), q("SECTOR"), 30);
    // The row after the last one takes the spare height and keeps the fields at the top.
    filas->setRowStretch(filas->rowCount(), 1);
    GridListado = new ui::DBGrid(DM2->DSComunes, {{q("CODIGO"), q("Código"), 6}, {q("SECTOR"), q("Sector"), 30}}, PageControl1);
    GridListado->setObjectName(q("GridListado"));
    GridListado->setReadOnly(false);
    // Column 0 is the code, which stays read-only here as it is on the other page.
    GridListado->setColumnReadOnly(0, true);
    PageControl1->addTab(GridListado, q("Listado"));
}

void TFormABMSector::alAgregar()
{
    if (PageControl1->currentIndex() == 0)
        EditSector->setFocus();
}

bool TFormABMSector::confirmarBorrado()
{
    return MensajeSiNo(q("¿Está seguro de querer borrar este registro?")) == ui::Answer::Yes;
}
