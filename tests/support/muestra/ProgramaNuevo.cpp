/*
 * Prepares a program folder and opens the data module on it. The environment variables,
 * DirAplicacion and the saved settings come before DataModuleCreate, so that they are in place
 * when the data is opened. DM1 points to the module until this object is destroyed.
 */
#include "tests/support/muestra/ProgramaNuevo.h"

#include "platform/sys/IniFile.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QDir>

ProgramaNuevo::ProgramaNuevo(const QString &carpeta)
{
    const QDir dir(carpeta);
    if (dir.exists() && !dir.isEmpty()) {
        error_ = QStringLiteral("La carpeta %1 no está vacía.").arg(carpeta);
        return;
    }
    if (!QDir().mkpath(dir.absolutePath())) {
        error_ = QStringLiteral("No se pudo crear la carpeta %1.").arg(carpeta);
        return;
    }
    const QString programa = dir.absolutePath() + QLatin1Char('/');
    qputenv("QUOR_HOME", programa.toUtf8());
    qputenv("QUOR_ENGINE_CONFIG", (programa + QStringLiteral("engine.cfg")).toUtf8());
    DirAplicacion = programa;
    sys::IniFile ini(programa + QStringLiteral("Quor.ini"));
    ini.writeString(QStringLiteral("Origen de datos"), QStringLiteral("DataPath"), programa + QStringLiteral("Tablas"));
    ini.save();

    dm_ = std::make_unique<TDM1>(ventana_);
    DM1 = dm_.get();
    dm_->DataModuleCreate();
    if (!DatosOK)
        error_ = QStringLiteral("La carpeta de datos de %1 no se pudo abrir.").arg(carpeta);
}

ProgramaNuevo::~ProgramaNuevo()
{
    // A refused or uncreated folder leaves no module, so there are no tables to close and DM1 was
    // not set.
    if (!dm_)
        return;
    dm_->CerrarTablas();
    DM1 = nullptr;
}
