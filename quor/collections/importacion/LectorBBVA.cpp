#include "quor/collections/importacion/ComisionDeLaRed.h"
#include "quor/collections/importacion/LecturaDeCobranza.h"
#include "quor/collections/importacion/LectoresDeCobranza.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "platform/sys/Clock.h"

#include "common/Dinero.h"

// BBVA Netcash: the bank's collection report saved as tab-separated text. Its first two lines
// name the collection account; a payment line starts with its date. The bank keeps 1.21 % of
// each payment, at least 2.42, and the list ends with each day's net.

namespace {

// The fields of a line, split at every tab. An empty field keeps its place, so a payment without
// a branch still has its owner code in field 7. Blanks that start a field are skipped, and a field
// that starts with a quote runs to the closing quote, tabs included.
QStringList Campos(const QString &linea)
{
    QStringList campos;
    qsizetype i = 0;
    const qsizetype n = linea.size();
    while (true) {
        while (i < n && linea.at(i) == QLatin1Char(' '))
            ++i;
        QString campo;
        if (i < n && (linea.at(i) == QLatin1Char('"') || linea.at(i) == QLatin1Char('\''))) {
            const QChar comilla = linea.at(i++);
            for (; i < n && !(linea.at(i) == comilla && linea.mid(i + 1, 1) != comilla); ++i) {
                if (linea.at(i) == comilla)
                    ++i; // a doubled quote stands for one
                campo += linea.at(i);
            }
            ++i;
        }
        for (; i < n && linea.at(i) != QLatin1Char('\t'); ++i)
            campo += linea.at(i);
        campos << campo;
        if (i >= n)
            return campos;
        ++i;
    }
}

// dd/mm/20aa or dd-mm-20aa at the start.
bool EsPago(const LineaDeArchivo &linea)
{
    const QString separador = linea.campo(3, 1);
    return (separador == QLatin1String("/") || separador == QLatin1String("-")) &&
           linea.campo(6, 3) == separador + QLatin1String("20");
}

// The heading of the collection account: the first line's second field, then the third and
// fourth items of both lines' fields together. Empty fields name nothing here and are left out.
std::optional<QString> CuentaCobranza(const QStringList &primera, const QStringList &segunda)
{
    QStringList items = primera;
    items.removeAll(QString());
    if (items.size() < 2)
        return std::nullopt;
    items += segunda;
    items.removeAll(QString());
    QString cuenta = items.at(1) + QLatin1String(" | ");
    if (items.size() >= 4)
        cuenta += items.at(2) + ' ' + items.at(3);
    return cuenta;
}

double ImporteConComa(const QString &texto)
{
    try {
        return Dinero::DeDiezmilesimos(TextoComaAImporte(texto));
    } catch (const std::exception &) {
        return 0;
    }
}

} // namespace

void LeerBBVA(LecturaDeCobranza &l)
{
    PagoFacilReg &r = l.LineaCobro;
    QList<QStringList> encabezado;
    QStringList dias;
    QString dia;
    qint64 netoDelDia = 0, comisiones = 0;
    const auto guardarDia = [&] {
        if (!dia.isEmpty())
            dias << dia + QLatin1String(": ") + TextoDeImporte(Dinero::DeDiezmilesimos(netoDelDia));
    };
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        const QStringList campos = Campos(linea.campo(1, linea.largo()));
        if (linea.numero() <= 2)
            encabezado << campos;
        // A report's lines that do not start with a date are its titles, column headings and
        // totals; a dated line that cannot be read as a payment is told.
        if (!EsPago(linea)) {
            l.reconocer();
            return;
        }
        const std::optional<int> codigo = campos.size() >= 7 ? Entero(campos.at(6)) : std::nullopt;
        if (!codigo)
            return;
        r.FechaPago = campos.at(0);
        r.Hora = campos.at(1);
        r.Terminal = campos.at(2);
        r.Importe = campos.at(4);
        const double importe = ImporteConComa(r.Importe);
        const double comision = ComisionDeBBVA(importe);
        if (r.FechaPago != dia) {
            guardarDia();
            dia = r.FechaPago;
            netoDelDia = 0;
        }
        netoDelDia += Dinero::ADiezmilesimos(importe) - Dinero::ADiezmilesimos(comision);
        comisiones += Dinero::ADiezmilesimos(comision);
        l.agregarPago(r.FechaPago, *codigo, importe, {r.Terminal, r.Hora, ComisionListada(comision)});
    });
    const double total = Dinero::DeDiezmilesimos(l.totalDePagos());
    l.ponerRegistrosYTotal(l.pagos(), total);
    l.lista.fecha = FechaCorta(sys::Clock::today());
    l.lista.comision = TextoDeMoneda(Dinero::DeDiezmilesimos(comisiones));
    l.lista.neto = TextoDeMoneda(total - Dinero::DeDiezmilesimos(comisiones));
    l.lista.conComision = comisiones != 0;
    l.lista.cuentaCobranza = CuentaCobranza(encabezado.value(0), encabezado.value(1));
    guardarDia();
    for (const QString &resumen : QStringList{QString(), QStringLiteral("TOTALES")} + dias)
        l.lista.filas << FilaImportada{resumen, {}, 0, false};
}
