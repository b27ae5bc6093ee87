/*
 * Turns the owners into tab-separated lines, names the backup file after the building and the
 * moment, and writes it. The steps are separate: LineasDeRespaldo reads the table,
 * ArchivoDeRespaldo only composes a path, and EscribirRespaldo alone touches the disk. A read that
 * throws therefore leaves no file behind.
 */
#include "quor/registers/coeficientes/RespaldoDeCoeficientes.h"

#include "quor/registers/comun/ArchivoDeTexto.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/registers/comun/PosicionGuardada.h"
#include "quor/registers/comun/RecorridoDeRegistros.h"
#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "platform/db/Table.h"

#include <QDir>
#include <QFileInfo>

QString LineaDeRespaldo(const db::Table &propietarios)
{
    // The order here is the order of the file's columns: nine named fields, then the ten
    // coefficients, so 19 texts and 18 tabs a line.
    static const QStringList campos = QStringList{QStringLiteral("NOMBRE"), QStringLiteral("UNIDAD"),
                                                  QStringLiteral("DIRECCION"), QStringLiteral("CPOSTAL"),
                                                  QStringLiteral("LOCALIDAD"), QStringLiteral("PROVINCIA"),
                                                  QStringLiteral("TELEFONO"), QStringLiteral("MAIL"),
                                                  QStringLiteral("SUPERFICIE")}
                                      + NombresNumerados("COEF", 1, 10);
    QStringList textos;
    for (const QString &campo : campos)
        textos << propietarios.fieldByName(campo)->asString();
    return textos.join(QLatin1Char('\t'));
}

QStringList LineasDeRespaldo(db::Table &propietarios)
{
    QStringList lineas;
    const PosicionGuardada posicion(propietarios);
    RecorrerRegistros(propietarios, QStringLiteral("los propietarios a respaldar"),
                      [&lineas](db::Table &fila) { lineas << LineaDeRespaldo(fila); });
    return lineas;
}

QString ArchivoDeRespaldo(const QString &carpetaPrograma, const QString &edificio, const QDateTime &momento)
{
    // `carpetaPrograma` must end in a separator, since "Backup/" is joined to it directly. Only
    // the building's name is cleaned, because a slash in it would otherwise point to another
    // folder.
    return carpetaPrograma + QStringLiteral("Backup/") + QuitarCaracteresRuta(edificio) + QStringLiteral("_Coeficientes_")
           + FechaAAAAMMDD(momento.date()) + HoraTexto(momento) + QStringLiteral(".txt");
}

void EscribirRespaldo(const QString &archivo, const QStringList &lineas)
{
    const QString carpeta = QFileInfo(archivo).absolutePath();
    // mkpath also succeeds when the folder already exists, so later backups pass through here too.
    if (!QDir().mkpath(carpeta))
        throw ErrorRegistros(QStringLiteral("No se puede crear ") + carpeta + QLatin1Char('/'));
    EscribirLineas(archivo, lineas);
}
