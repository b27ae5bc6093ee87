#pragma once

#include "bench/support/Medicion.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/VentanaRegistrada.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>

// Runs one SQL text on the folder's database; the benchmark stops when it fails.
inline void EjecutarSql(sqlite3 *base, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(base, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, error);
        std::exit(1);
    }
}

// A new data folder of the benchmark's own with every table, filled by `llenar` straight into its
// database (so that the figures measure only what follows), then opened by the data module DM1,
// its messages answered by themselves. Make the application object first.
class CarpetaDeMedicion
{
public:
    explicit CarpetaDeMedicion(const std::function<void(sqlite3 *)> &llenar) : dm_(ventana_)
    {
        require(carpeta_.isValid(), "temporary folder");
        DirDatos = carpeta_.path() + QStringLiteral("/Tablas");
        require(CrearCarpetaDeDatos(DirDatos), "create the data folder");
        {
            const std::shared_ptr<db::Database> base = db::Database::open(DirDatos);
            require(base != nullptr, "open the database");
            llenar(base->handle());
        }
        DM1 = &dm_;
        dm_.AbrirTablas();
        require(DatosOK, "open the filled folder");
    }
    ~CarpetaDeMedicion()
    {
        dm_.CerrarTablas();
        DM1 = nullptr;
    }
    CarpetaDeMedicion(const CarpetaDeMedicion &) = delete;
    CarpetaDeMedicion &operator=(const CarpetaDeMedicion &) = delete;

    TDM1 &dm() { return dm_; }

private:
    const ui::ScriptedAnswers respuestas_;
    QTemporaryDir carpeta_;
    VentanaRegistrada ventana_;
    TDM1 dm_;
};
