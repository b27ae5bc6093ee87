/*
 * Lets the user tick which owners of a building have ETIQUETA set, and stores the ticks.
 * SeleccionarEtiquetas fills the list from the filtered Propietarios table and from Saldos, shows
 * it and, on acceptance, writes the differences back in one transaction. The filter sits on a
 * table object shared through TDM1, so the filling step takes it off again before the dialog
 * opens. An ErrorRegistros from either step ends in a message.
 */
#include "quor/registers/busqueda/SeleccionDeEtiquetas.h"

#include "quor/registers/busqueda/TFormPropEtiquetasList.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/comun/GrabarFila.h"
#include "quor/registers/comun/RecorridoDeRegistros.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/storage/Transaction.h"

#include <QCheckBox>
#include <QTreeWidget>

namespace {

QString Texto(db::Table &t, const char *campo)
{
    return t.fieldByName(QString::fromLatin1(campo))->asString();
}

} // namespace

void LlenarSeleccionDeEtiquetas(TDM1 &dm, int edificio, TFormPropEtiquetasList &lista)
{
    lista.CBSeleccionarTodos->setChecked(false);
    lista.ListView1->clear();
    db::Table &propietarios = *dm.Propietarios;
    propietarios.setFilter(QStringLiteral("Edificio = %1").arg(NumeroDeFiltro(edificio)));
    propietarios.setFiltered(true);
    // Used on success and when an ErrorRegistros passes through, so the shared table does not stay
    // limited to one building.
    const auto sinFiltro = [&propietarios] {
        propietarios.setFiltered(false);
        propietarios.setFilter(QString());
    };
    try {
        RecorrerRegistros(propietarios, LaListaDePropietarios(edificio), [&](db::Table &fila) {
            QStringList textos{Texto(fila, "COD"), Texto(fila, "NOMBRE"), Texto(fila, "DIRECCION"), Texto(fila, "UNIDAD")};
            db::Query legales(dm.Database1);
            legales.setSql(QStringLiteral("SELECT LEGALES, TEXTO_LEGA, NOTA_LEGAL FROM Saldos WHERE PROPIETARI = ? AND CUENTA = 0"));
            legales.addBindValue(fila.fieldByName(QStringLiteral("COD"))->value());
            if (!legales.open())
                throw ErrorRegistros(NoSePudoLeer(LosSaldos(Texto(fila, "COD")), legales.lastError().message));
            // Only the first matching row counts. With LEGALES true it adds X and a text such as
            // Juicio: 2 cuotas; with false it adds two blanks. Without a row, textos keeps its
            // four entries.
            if (!legales.eof()) {
                if (legales.value(0).toBool())
                    textos << QStringLiteral("X") << legales.value(1).toString() + QStringLiteral(": ") + legales.value(2).toString();
                else
                    textos << QString() << QString();
            }
            lista.Agregar(fila.fieldByName(QStringLiteral("ETIQUETA"))->asBoolean(), textos);
        });
    } catch (const ErrorRegistros &) {
        sinFiltro();
        throw;
    }
    sinFiltro();
    lista.CBSeleccionarTodos->setChecked(false);
}

void AplicarSeleccionDeEtiquetas(TDM1 &dm, const TFormPropEtiquetasList &lista)
{
    db::Table &propietarios = *dm.Propietarios;
    // One transaction covers all the rows, and an exception inside the loop leaves before commit
    // is reached.
    db::Transaction operacion(*dm.Database1);
    if (!operacion.isActive())
        throw ErrorRegistros(operacion.error().message);
    for (int i = 0; i < lista.ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *fila = lista.ListView1->topLevelItem(i);
        const bool marcado = fila->checkState(0) == Qt::Checked;
        // Column 0 is read back as the COD and turned into a number for locate. Owners that are
        // not found, and those whose ETIQUETA already equals the tick, are passed over, so only
        // changed rows are written.
        if (!propietarios.locate(QStringLiteral("COD"), {fila->text(0).toDouble()})
            || propietarios.fieldByName(QStringLiteral("ETIQUETA"))->asBoolean() == marcado)
            continue;
        propietarios.edit();
        propietarios.fieldByName(QStringLiteral("ETIQUETA"))->setValue(marcado);
        GrabarFila(propietarios);
    }
    if (!operacion.commit())
        throw ErrorRegistros(operacion.error().message);
}

void SeleccionarEtiquetas(TDM1 &dm, int edificio, TFormPropEtiquetasList &lista)
{
    try {
        LlenarSeleccionDeEtiquetas(dm, edificio, lista);
        // Cancelling writes nothing, and an ErrorRegistros while filling skips the dialog
        // altogether.
        if (lista.exec() != QDialog::Accepted)
            return;
        AplicarSeleccionDeEtiquetas(dm, lista);
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
    }
}
