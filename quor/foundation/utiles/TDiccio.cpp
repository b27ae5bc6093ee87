/*
 * Collects named texts and looks them up again, with the current date and time as a fallback.
 * AgregarTabla turns a row's fields into texts and passes them to Agregar, which keeps the two
 * parallel lists in step. Valor searches those lists first, so an added name hides a built-in one.
 */
#include "quor/foundation/utiles/TDiccio.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesTextos.h"

namespace {

// Amounts keep eight significant digits and take ten characters, so the columns of a letter line up.
const int kDigitos = 8;
const int kAncho = 10;

QString TextoDelCampo(const db::Field &campo)
{
    switch (campo.type()) {
    case db::FieldType::Currency:
        return CompletarBlancos(ImporteMoneda(campo.asFloat(), kDigitos), kAncho);
    case db::FieldType::Float:
        // The trip through text rounds to eight significant digits before formatting: 1234.56789
        // becomes 1234.5679.
        return CompletarBlancos(FormatearImporte(QString::number(campo.asFloat(), 'g', kDigitos).toDouble()), kAncho);
    default:
        return campo.asString();
    }
}

} // namespace

void TDiccio::Limpiar()
{
    Claves.clear();
    Valores.clear();
}

void TDiccio::Agregar(const QString &nombre, const QString &valor)
{
    // Both lists grow together, because Valor pairs them by index.
    Claves << nombre;
    Valores << valor;
}

void TDiccio::AgregarTabla(const db::Table &tabla)
{
    const QString prefijo = tabla.objectName() + QLatin1Char('.');
    for (int i = 0; i < tabla.fieldCount(); ++i) {
        const db::Field *campo = tabla.field(i);
        if (campo->type() == db::FieldType::Memo || campo->type() == db::FieldType::FormattedMemo)
            continue;
        Agregar((prefijo + campo->name()).toUpper(), TextoDelCampo(*campo));
    }
}

QString TDiccio::Valor(const QString &nombre) const
{
    for (int i = 0; i < Claves.size(); ++i)
        if (Claves.at(i).compare(nombre, Qt::CaseInsensitive) == 0)
            return Valores.value(i);
    // The clock is read once, so the date and the time in "AHORA" belong to the same instant.
    const QDateTime ahora = sys::Clock::now();
    const QDate hoy = ahora.date();
    const QString hora = ahora.time().toString(QStringLiteral("HH:mm:ss"));
    if (nombre == QLatin1String("FECHA"))
        return FechaCorta(hoy);
    if (nombre == QLatin1String("FECHA_COMPLETA"))
        return FechaTexto(1, hoy);
    if (nombre == QLatin1String("HORA"))
        return hora;
    if (nombre == QLatin1String("AHORA"))
        return FechaCorta(hoy) + QLatin1Char(' ') + hora;
    if (nombre == QLatin1String("MES"))
        return NombreMes(hoy);
    // Ñ is outside ASCII, so a Latin-1 view of the source bytes would not match it.
    if (nombre == QStringLiteral("AÑO"))
        return AnioTexto(hoy);
    if (nombre == QLatin1String("DIA"))
        return DiaTexto(hoy);
    if (nombre == QLatin1String("DIA_SEMANA"))
        return NombreDia(hoy);
    return {};
}

QString TextoEntre(const QString &texto, const QString &apertura, const QString &cierre)
{
    const qsizetype desde = texto.indexOf(apertura);
    const qsizetype hasta = texto.indexOf(cierre);
    if (desde < 0 || hasta < 0 || hasta < desde)
        return {};
    // The opening mark counts as one character: in "x{AB}y" the marks are at 1 and 4, so two
    // characters are taken from 2.
    return texto.mid(desde + 1, hasta - desde - 1);
}
