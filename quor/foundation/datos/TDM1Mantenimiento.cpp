#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/db/Maintenance.h"

#include <QDir>
#include <QSaveFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A field's text as the export writes it: numbers with "," as the decimal separator and no
// thousands separator, the rest as the field reads.
QString TextoExportado(const db::Field *campo)
{
    QString texto = campo->asString();
    if (campo->type() == db::FieldType::Float || campo->type() == db::FieldType::Currency)
        texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto;
}

bool Exportable(const db::Field *campo)
{
    return campo->kind() != db::Field::Kind::Calculated && campo->type() != db::FieldType::Memo
        && campo->type() != db::FieldType::FormattedMemo;
}

} // namespace

bool TDM1::ReindexarTabla(const QString &archivo, db::Error *error)
{
    return Database1 && db::Maintenance::reindex(*Database1, archivo, error);
}

bool TDM1::CompactarTabla(const QString &archivo, db::Error *error)
{
    if (!Database1)
        return false;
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
    if (!tabla)
        return;
    const QFileInfo info(archivo);
    const QString carpeta = info.absolutePath();
    if (!QDir().mkpath(carpeta))
        throw std::runtime_error((q("No se puede crear ") + carpeta).toStdString());
    const QString destino = info.path() + QLatin1Char('/') + info.completeBaseName() + q(".XLS");

    QList<const db::Field *> campos;
    QString texto;
    for (int i = 0; i < tabla->fieldCount(); ++i) {
        const db::Field *campo = tabla->field(i);
        if (!Exportable(campo))
            continue;
        campos << campo;
        texto += (campo->name().compare(q("COD"), Qt::CaseInsensitive) == 0 ? q("CODIGO") : campo->name()) + QLatin1Char('\t');
    }
    texto += q("\r\n");
    for (bool hay = tabla->first() && !tabla->isEmpty(); hay && !tabla->eof(); tabla->next()) {
        for (const db::Field *campo : campos)
            texto += TextoExportado(campo) + QLatin1Char('\t');
        texto += q("\r\n");
    }

    // Spanish texts fit Latin-1, which Windows-1252 agrees with for every letter they use.
    QSaveFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(texto.toLatin1()) < 0 || !salida.commit())
        throw std::runtime_error((q("No se pudo escribir ") + destino).toStdString());
}

void TDM1::FiltrarSueldos(int encargado)
{
    if (!Sueldos->isOpen())
        return;
    Sueldos->setFilter(q("Encargado = %1").arg(encargado));
    Sueldos->setFiltered(true);
    Sueldos->last();
    if (Ventanas.sueldosFiltrados)
        Ventanas.sueldosFiltrados(!Sueldos->isEmpty());
}

void TDM1::VerificarRubrosEspeciales()
{
    RubroExtracciones.clear();
    RubroDepositos.clear();
    for (bool hay = Rubros->first() && !Rubros->isEmpty(); hay && !Rubros->eof(); Rubros->next()) {
        const QString descripcion = Rubros->fieldByName(q("DESCRIPCION"))->asString().toUpper();
        if (descripcion == q("EXTRACCIONES"))
            RubroExtracciones = Rubros->fieldByName(q("CODIGO"))->asString();
        else if (descripcion == q("DEPOSITOS"))
            RubroDepositos = Rubros->fieldByName(q("CODIGO"))->asString();
    }
    QString mensaje;
    if (RubroExtracciones.isEmpty())
        mensaje += q("Falta la definición de la cuenta \"EXTRACCIONES\".\r");
    if (RubroDepositos.isEmpty())
        mensaje += q("Falta la definición de la cuenta \"DEPOSITOS\".") + q("\r");
    if (!mensaje.isEmpty())
        MensajeError(mensaje);
}
