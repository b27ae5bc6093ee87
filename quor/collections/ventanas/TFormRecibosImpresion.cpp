/*
 * Switches the cancellation mark of the current receipt and prints receipts through template
 * files. A print passes through three steps: BtnImprimirClick settles which rows the table holds,
 * imprimirPlantillas picks the files from the check boxes and ModeloRecibo, and imprimir loads one
 * file and previews it. The templates bind to the list as it stands, so the filter on DM1->Recibos
 * is what limits a print to one receipt.
 */
#include "quor/collections/ventanas/TFormRecibos.h"

#include "quor/collections/recibos/ArchivosDeRecibo.h"
#include "quor/collections/recibos/PlantillaDeRecibos.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

bool Cancelado(const db::Table &recibos)
{
    return recibos.fieldByName(q("CANCELADO"))->asBoolean();
}

} // namespace

// A post another workstation got in first is said; the receipt is shown as it now stands.
void TFormRecibos::BtnCancelarClick()
{
    db::Table &recibos = *DM1->Recibos;
    if (recibos.isEmpty())
        return;
    const bool cancelado = Cancelado(recibos);
    // The chain stops at the first step that fails, so one branch handles a refused edit, value or
    // post.
    if (!recibos.edit() || !recibos.fieldByName(q("CANCELADO"))->setValue(!cancelado) || !recibos.post()) {
        MensajeError(recibos.lastError().message);
        recibos.cancel();
        recibos.refresh();
    }
    // Called directly on both outcomes, because switching the mark does not move to another row
    // and the window must still show the new state.
    DM1->RecibosAfterScroll();
}

void TFormRecibos::BtnImprimirClick()
{
    db::Table &recibos = *DM1->Recibos;
    if (PanelSinRegistros->isVisible() || recibos.isEmpty())
        return;
    // Tested before "Lote" is looked at, so a cancelled current receipt stops a batch print too.
    if (Cancelado(recibos)) {
        MensajeAdvertencia(q("No se puede imprimir un recibo cancelado."));
        return;
    }
    if (CBLote->isChecked()) {
        imprimirPlantillas();
        return;
    }
    // One receipt: the list, frozen, is narrowed to it while the templates bind; afterwards it
    // shows every receipt again, standing on this one.
    const db::Table::Bookmark actual = recibos.bookmark();
    recibos.disableControls();
    recibos.setFilter(q("Numero = ") + NumeroDeFiltro(recibos.fieldByName(q("NUMERO"))->asFloat()));
    recibos.setFiltered(true);
    imprimirPlantillas();
    // The filter is lifted before going to the bookmark, so that the full list is back when the
    // row is looked up; the controls wake up last and show just the final position.
    recibos.setFiltered(false);
    recibos.setFilter(QString());
    recibos.gotoBookmark(actual);
    recibos.enableControls();
    // A search filter set earlier was replaced by the one-receipt filter and is not restored, so
    // its panel goes and the count is redone.
    PanelFiltros->hide();
    mostrarEstadoDeLista();
}

// With a model and "Lote", the model alone, once.
void TFormRecibos::imprimirPlantillas()
{
    if (!ModeloRecibo.isEmpty() && CBLote->isChecked()) {
        imprimir(PlantillaOriginal(ModeloRecibo), CBImprimirRecibo);
        return;
    }
    // With both boxes checked the original is handled first, then the copy; with neither, nothing
    // is printed.
    if (CBImprimirRecibo->isChecked())
        imprimir(PlantillaOriginal(ModeloRecibo), CBImprimirRecibo);
    if (CBImprimirCopia->isChecked())
        imprimir(PlantillaCopia(ModeloRecibo), CBImprimirCopia);
}

void TFormRecibos::imprimir(const QString &archivo, QCheckBox *casilla)
{
    if (!QFileInfo::exists(archivo)) {
        MensajeAdvertencia(q("No se puede encontrar el archivo ") + archivo);
        casilla->setChecked(false);
        return;
    }
    PlantillaDeRecibos plantilla(*DM1);
    // A template that fails to load or bind ends here without a preview.
    if (plantilla.cargar(archivo) && plantilla.enlazarLista())
        plantilla.previsualizar(this);
}
