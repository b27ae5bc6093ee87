/*
 * Carries out maintenance on the data module's tables, filters the salaries by caretaker and finds
 * the codes of the two special entries. Reindexing, packing and copying a structure return false
 * when there is no database. Failures travel in different ways: through db::Error for reindexing
 * and packing, as an exception for the export, and as a message on screen for the check of the
 * entries.
 */
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/datos/ExportacionXLS.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/Maintenance.h"

#include <QDir>
#include <QSaveFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

bool TDM1::ReindexarTabla(const QString &archivo, db::Error *error)
{
    return Database1 && db::Maintenance::reindex(*Database1, archivo, error);
}

bool TDM1::CompactarTabla(const QString &archivo, db::Error *error)
{
    if (!Database1)
        return false;
    // The pack runs with the module's tables closed, and they are opened again once it has
    // succeeded.
    CerrarTablas();
    if (!db::Maintenance::pack(*Database1, archivo, error))
        return false;
    AbrirTablas();
    return true;
}

bool TDM1::CopiarEstructuraTabla(const QString &origen, const QString &destino)
{
    if (!Database1 || !Database1->tableExists(origen))
        return false;
    return db::Maintenance::copyStructure(*Database1, origen, *Database1, destino);
}

void TDM1::ExportarXLS(db::Table *tabla, const QString &archivo)
{
    // The error text becomes a std::runtime_error, so callers have to catch it to show it.
    db::Error error;
    if (!::ExportarXLS(tabla, archivo, error))
        throw std::runtime_error(error.message.toStdString());
}

void TDM1::FiltrarSueldos(int encargado)
{
    if (!Sueldos->isOpen())
        return;
    Sueldos->setFilter(q("Encargado = %1").arg(NumeroDeFiltro(encargado)));
    Sueldos->setFiltered(true);
    Sueldos->last();
    if (Ventanas.sueldosFiltrados)
        Ventanas.sueldosFiltrados(!Sueldos->isEmpty());
}

void TDM1::VerificarRubrosEspeciales()
{
    RubroExtracciones.clear();
    RubroDepositos.clear();
    // A failed read clears both codes, so a code found before the failure is not kept beside one
    // that was never looked for.
    const auto fallida = [this] {
        RubroExtracciones.clear();
        RubroDepositos.clear();
        MensajeError(NoSePudoLeer(q("la tabla de rubros"), Rubros->lastError().message));
    };
    if (!Rubros->first())
        return fallida();
    while (!Rubros->isEmpty() && !Rubros->eof()) {
        // Upper case makes "Extracciones" match too; if two rows share the description, the later
        // one wins.
        const QString descripcion = Rubros->fieldByName(q("DESCRIPCION"))->asString().toUpper();
        if (descripcion == q("EXTRACCIONES"))
            RubroExtracciones = Rubros->fieldByName(q("CODIGO"))->asString();
        else if (descripcion == q("DEPOSITOS"))
            RubroDepositos = Rubros->fieldByName(q("CODIGO"))->asString();
        if (!Rubros->next())
            return fallida();
    }
    // Both gaps are gathered first, so the user gets a single message.
    QString mensaje;
    if (RubroExtracciones.isEmpty())
        mensaje += q("Falta la definición de la cuenta \"EXTRACCIONES\".\r");
    if (RubroDepositos.isEmpty())
        mensaje += q("Falta la definición de la cuenta \"DEPOSITOS\".") + q("\r");
    if (!mensaje.isEmpty())
        MensajeError(mensaje);
}
