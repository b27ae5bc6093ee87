/*
 * Collects the folders and print margins for the run into the global Ajustes. They come from two
 * places, "Reclamos.ini" and the settings file that stands for the registry key, and each is
 * written with defaults when it is missing. Both LeerReclamosIni and LeerRegistro set DataPath1
 * and DataPath2, so the one called last decides them. CarpetaDelAlias is separate: it asks the
 * engine configuration and leaves Ajustes alone.
 */
#include "reclamos/UbicacionDeDatos.h"

#include "reclamos/Definitions.h"

#include "platform/sys/EngineConfig.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

Ubicacion Ajustes;

namespace {

const QString Ini = QStringLiteral("Reclamos.ini");
const QString Clave = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvix\\Reclamos");

QString Tablas()
{
    // The name is appended without a separator, so programFolder() has to end in one; the same
    // holds for "Net" and "Private".
    return sys::programFolder() + QStringLiteral("Tablas");
}

} // namespace

void PrepararCarpetas()
{
    for (const char *nombre : {"Net", "Private"}) {
        const QString carpeta = sys::programFolder() + QString::fromLatin1(nombre);
        // mkdir makes a single level, so the program folder itself must exist. A plain file
        // bearing the folder's name fails isDir and then mkdir, and ends in the message.
        if (!QFileInfo(carpeta).isDir() && !QDir().mkdir(carpeta))
            MensajeErr(QStringLiteral("No se puede crear el directorio ") + QDir::toNativeSeparators(carpeta));
    }
}

// Keys match without regard to case and with surrounding blanks removed, while values are kept
// exactly as written. Unknown keys are ignored, and a repeated key takes its last value.
LineasIni LeerLineasIni()
{
    LineasIni lineas;
    QFile archivo(Ini);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return lineas;
    lineas.existe = true;
    QTextStream texto(&archivo);
    while (!texto.atEnd()) {
        const QString linea = texto.readLine();
        const QString clave = linea.section(u'=', 0, 0).trimmed();
        // Takes everything after the first '=', so "NetDir=C:\a=b" gives "C:\a=b". A line without
        // '=' gives an empty value.
        const QString valor = linea.section(u'=', 1);
        for (auto [nombre, destino] : {std::pair{"DataPath1", &lineas.DataPath1}, std::pair{"DataPath2", &lineas.DataPath2},
                                       std::pair{"NetDir", &lineas.NetDir}, std::pair{"PrivateDir", &lineas.PrivateDir}})
            if (clave.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0)
                *destino = valor;
    }
    return lineas;
}

void LeerReclamosIni()
{
    const LineasIni lineas = LeerLineasIni();
    if (lineas.existe) {
        // All four are assigned, so a key absent from the file clears what the setting held
        // before.
        Ajustes.DataPath1 = lineas.DataPath1;
        Ajustes.DataPath2 = lineas.DataPath2;
        Ajustes.NetDir = lineas.NetDir;
        Ajustes.PrivateDir = lineas.PrivateDir;
        return;
    }
    EscribirIniPorOmision();
}

void EscribirIniPorOmision()
{
    Ajustes.DataPath1 = Ajustes.DataPath2 = Tablas();
    Ajustes.NetDir = sys::programFolder() + QStringLiteral("Net");
    Ajustes.PrivateDir = sys::programFolder() + QStringLiteral("Private");
    EscribirReclamosIni();
}

bool EscribirReclamosIni()
{
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
    // write leaves the earlier "Reclamos.ini" intact.
    QSaveFile archivo(Ini);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream texto(&archivo);
    texto << "DataPath1=" << Ajustes.DataPath1 << '\n'
          << "DataPath2=" << Ajustes.DataPath2 << '\n'
          << "NetDir=" << Ajustes.NetDir << '\n'
          << "PrivateDir=" << Ajustes.PrivateDir << '\n';
    // The stream buffers its text; without the flush, commit could run before all of it reached
    // the file.
    texto.flush();
    return archivo.commit();
}

// `error` must not be null: it is written directly when the alias does not exist.
QString CarpetaDelAlias(QString *error)
{
    const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start(sys::EngineConfig::defaultFilePath(), error);
    if (!motor)
        return QString();
    if (!motor->aliasExists(QStringLiteral("Quor"))) {
        *error = QStringLiteral("No existe el alias \"Quor\".");
        return QString();
    }
    return motor->aliasPath(QStringLiteral("Quor"));
}

QString ArchivoDelRegistro()
{
    return QFileInfo(sys::EngineConfig::defaultFilePath()).dir().filePath(QStringLiteral("Reclamos-registro.ini"));
}

void LeerRegistro()
{
    sys::IniFile registro(ArchivoDelRegistro());
    // The defaults are first set in `registro`, then saved. If the folder or the file cannot be
    // made, the return comes before any assignment to Ajustes.
    if (!registro.sectionExists(Clave)) {
        registro.writeString(Clave, QStringLiteral("Version"), QStringLiteral("1.0"));
        for (const char *margen : {"TopMargin", "LeftMargin", "BottomMargin", "RightMargin"})
            registro.writeString(Clave, QString::fromLatin1(margen), QStringLiteral("5"));
        registro.writeString(Clave, QStringLiteral("DataModulo1"), Tablas());
        registro.writeString(Clave, QStringLiteral("DataModulo2"), Tablas());
        if (!QDir().mkpath(QFileInfo(registro.fileName()).absolutePath()) || !registro.save())
            return;
    }
    Ajustes.TopMargin = registro.readString(Clave, QStringLiteral("TopMargin"));
    Ajustes.LeftMargin = registro.readString(Clave, QStringLiteral("LeftMargin"));
    Ajustes.BottomMargin = registro.readString(Clave, QStringLiteral("BottomMargin"));
    Ajustes.RightMargin = registro.readString(Clave, QStringLiteral("RightMargin"));
    bool completado = false;
    for (auto [valor, destino] : {std::pair{"DataModulo1", &Ajustes.DataPath1}, std::pair{"DataModulo2", &Ajustes.DataPath2}}) {
        *destino = registro.readString(Clave, QString::fromLatin1(valor));
        // Only the two data paths are completed when empty; an empty margin is passed on as it is.
        // The file is saved again only if a path was filled in.
        if (destino->isEmpty()) {
            *destino = Tablas();
            registro.writeString(Clave, QString::fromLatin1(valor), *destino);
            completado = true;
        }
    }
    if (completado)
        registro.save();
}
