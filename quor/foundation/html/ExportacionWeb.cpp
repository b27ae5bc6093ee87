/*
 * Exports buildings and their owners as semicolon-separated text files in the QuorWeb folder.
 * ExportarQuorWeb drives the work: it writes one file listing the chosen buildings, then one file
 * of owners per building. The Lineas functions read the tables and return finished lines, header
 * first, and Guardar encodes them and writes them to disk. Field texts pass through
 * QuitarSeparadoresWeb so that they cannot break the columns.
 */
#include "ExportacionWeb.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Windows1252.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/slips/CodigosDePago.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

QString Texto(db::Table &t, const char *campo)
{
    return QuitarSeparadoresWeb(t.fieldByName(QLatin1String(campo))->asString());
}

QString Codigo(db::Table &t, const char *campo)
{
    return QString::number(t.fieldByName(QLatin1String(campo))->asInteger());
}

// The slip-type number of the building's first Banelco row, 0 when it has none.
qint64 NumeroBanelco(const std::shared_ptr<db::Database> &base, int edificio)
{
    CursorPropio bancos(base, QStringLiteral("Bancos.DB"), QStringLiteral("EDIFICIO = %1").arg(NumeroDeFiltro(edificio)));
    std::optional<qint64> numero;
    RecorrerFilas(bancos, QStringLiteral("las boletas del edificio %1").arg(edificio), [&numero](db::Table &t) {
        // The walk goes on after a match, so the test on numero is what keeps the first row's
        // number. A NUMERO that is not numeric gives 0, the same as having no such row.
        if (!numero && t.fieldByName(QStringLiteral("NOMBRE"))->asString().startsWith(QLatin1String("BANELCO")))
            numero = t.fieldByName(QStringLiteral("NUMERO"))->asString().trimmed().toLongLong();
    });
    return numero.value_or(0);
}

void Guardar(const QString &archivo, const QStringList &lineas)
{
    if (!QDir().mkpath(CarpetaQuorWeb()))
        throw ErrorArchivo(QStringLiteral("No se puede crear la carpeta %1").arg(CarpetaQuorWeb()));
    QByteArray bytes;
    // Every line ends in CR LF, the last one included, and an empty list produces an empty file.
    for (const QString &linea : lineas)
        bytes += sys::toWindows1252(linea) + "\r\n";
    QFile f(archivo);
    // Comparing the byte count and flushing bring out a write error here, while it can still be
    // thrown, instead of when the file closes.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw ErrorArchivo(QStringLiteral("No se puede crear el archivo %1").arg(archivo));
}

} // namespace

QString QuitarSeparadoresWeb(const QString &texto)
{
    QString s = texto;
    // The semicolon separates the fields and quotes could be taken as delimiters, so all three are
    // dropped, not escaped: O'Higgins; "B" becomes OHiggins B.
    s.remove(QLatin1Char('"')).remove(QLatin1Char('\'')).remove(QLatin1Char(';'));
    return s;
}

QString CarpetaQuorWeb()
{
    return DirAplicacion + QStringLiteral("QuorWeb/");
}

QList<EdificioWeb> EdificiosWeb(const std::shared_ptr<db::Database> &base)
{
    QList<EdificioWeb> edificios;
    CursorPropio cursor(base, QStringLiteral("Edificio.DB"), QString());
    RecorrerFilas(cursor, LaListaDeEdificios(), [&edificios](db::Table &t) {
        // Names that begin with "@" are left out of this list. LineasEdificiosWeb does not repeat
        // the test and goes by the codes it is given.
        const QString nombre = t.fieldByName(QStringLiteral("NOMBRE"))->asString();
        if (!nombre.startsWith(QLatin1Char('@')))
            edificios.append({int(t.fieldByName(QStringLiteral("COD"))->asInteger()), nombre});
    });
    return edificios;
}

QStringList LineasEdificiosWeb(const std::shared_ptr<db::Database> &base, const QList<int> &codigos)
{
    QStringList lineas{QStringLiteral("CODIGO;NOMBRE;DIRECCION;LOCALIDAD;CPOSTAL;PROVINCIA;CUIT;CLAVE_SUTERYH")};
    CursorPropio cursor(base, QStringLiteral("Edificio.DB"), QString());
    db::Table &t = cursor.tabla();
    // Checked before the first search, so that a table that did not open is reported as a failed
    // read and not as buildings that do not exist.
    if (!cursor.abierto())
        throw FallaDePlanilla{NoSePudoLeer(LaListaDeEdificios(), t.lastError().message)};
    for (int codigo : codigos) {
        // A code without a row adds no line, and the export goes on with the next one.
        if (!BuscarFilaOLanzar(t, QStringLiteral("COD"), {codigo}, ElEdificio(codigo)))
            continue;
        QStringList campos{Codigo(t, "COD")};
        // The order must match the header above, since a value is tied to its column by position
        // alone.
        for (const char *campo : {"NOMBRE", "DIRECCION", "LOCALIDAD", "CPOSTAL", "PROVINCIA", "CUIT", "CLAVE_SUTERYH"})
            campos << Texto(t, campo);
        lineas << campos.join(QLatin1Char(';'));
    }
    return lineas;
}

QStringList LineasPropietariosWeb(const std::shared_ptr<db::Database> &base, int edificio)
{
    const qint64 banelco = NumeroBanelco(base, edificio);
    // Without a positive number no payment code can be formed, so the list comes back without even
    // the header and the building's file is written empty.
    if (banelco <= 0)
        return {};
    QStringList lineas{QStringLiteral("CODIGO;NOMBRE;UNIDAD;CODIGO_CLIENTE;DIRECCION;LOCALIDAD;CPOSTAL;PROVINCIA;MAIL;TELEFONO;CELULAR")};
    CursorPropio cursor(base, QStringLiteral("Propieta.DB"), QStringLiteral("EDIFICIO = %1").arg(NumeroDeFiltro(edificio)));
    RecorrerFilas(cursor, LaListaDePropietarios(edificio), [&](db::Table &t) {
        const qint64 codigo = t.fieldByName(QStringLiteral("COD"))->asInteger();
        // The payment code takes the last three digits of COD: 12045 gives 45. Owners of one
        // building whose codes share those digits would pass the same value.
        QStringList campos{Codigo(t, "COD"), Texto(t, "NOMBRE"), Texto(t, "UNIDAD"),
                           CodigoPagoElectronico(banelco, t.fieldByName(QStringLiteral("EDIFICIO"))->asInteger(), codigo % 1000)};
        // TELEFONO2 fills the CELULAR column; the other names follow the header's order.
        for (const char *campo : {"DIRECCION", "LOCALIDAD", "CPOSTAL", "PROVINCIA", "MAIL", "TELEFONO", "TELEFONO2"})
            campos << Texto(t, campo);
        lineas << campos.join(QLatin1Char(';'));
    });
    return lineas;
}

QString ExportarQuorWeb(const std::shared_ptr<db::Database> &base, const QList<int> &codigos)
{
    QString ultimo = CarpetaQuorWeb() + QStringLiteral("Edificios.txt");
    // The building list goes first. An exception at any point stops the export and leaves the
    // files already written in place.
    Guardar(ultimo, LineasEdificiosWeb(base, codigos));
    for (int codigo : codigos) {
        ultimo = CarpetaQuorWeb() + QString::number(codigo) + QStringLiteral(".txt");
        // The lines are built before Guardar opens the file, so a failed read leaves that
        // building's earlier file untouched.
        Guardar(ultimo, LineasPropietariosWeb(base, codigo));
    }
    // For codes 3 and 7 this is the path of 7.txt; with no codes it is that of Edificios.txt.
    return ultimo;
}
