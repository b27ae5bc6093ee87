#include "quor/collections/importacion/OcurrenciasDelRegistro.h"

#include "quor/collections/importacion/PagoImportado.h"

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

std::pair<QString, int> RegistroYVez(const QString &registro)
{
    const qsizetype marca = registro.lastIndexOf(QLatin1Char('\n'));
    bool numero = false;
    const int vez = marca < 0 ? 1 : registro.mid(marca + 1).toInt(&numero);
    return numero && vez > 1 ? std::pair{registro.left(marca), vez} : std::pair{registro, 1};
}

QString DiaDeAplicacion(const QDateTime &cuando)
{
    return cuando.date().toString(QStringLiteral("dd/MM/yyyy"));
}

OcurrenciasDelRegistro::OcurrenciasDelRegistro(const FilaImportada &primera) : base_(primera)
{
}

void OcurrenciasDelRegistro::agregar(int linea, int vez, const QString &identidad)
{
    filas_.append({linea, vez});
    propias_.insert(vez, identidad);
}

namespace {

// The occurrence under which `pago` is booked.
int vezDe(const QHash<int, const PagoAplicado *> &reservadas, const PagoAplicado *pago)
{
    for (auto r = reservadas.cbegin(); r != reservadas.cend(); ++r)
        if (*r == pago)
            return r.key();
    return 1;
}

} // namespace

QString OcurrenciasDelRegistro::identidad(int vez)
{
    if (const auto propia = propias_.constFind(vez); propia != propias_.cend())
        return *propia;
    FilaImportada otra = base_;
    otra.registro = RegistroDeLaVez(base_.registro, vez);
    return IdentidadDePago(otra);
}

void OcurrenciasDelRegistro::clasificar(const QString &huella, const QHash<QString, const PagoAplicado *> &pagados,
                                        const QSet<QString> &soportadas, int iguales, LineasYaAplicadas &aplicadas,
                                        QHash<int, const PagoAplicado *> &esDeLaFila)
{
    // The rows in the order of their occurrences, which is the file's: where the list shows them
    // never changes which of them is this file's booking.
    std::sort(filas_.begin(), filas_.end(), [](const Fila &a, const Fila &b) { return a.vez < b.vez; });
    // Occurrences are booked under no row's own only once a row's own was booked: a record none of
    // whose rows was booked has nothing more in the books.
    int ultima = 0;
    bool alguna = false;
    for (const Fila &f : std::as_const(filas_)) {
        ultima = std::max(ultima, f.vez);
        alguna = alguna || pagados.contains(propias_.value(f.vez));
    }
    if (!alguna)
        return;
    // Every occurrence booked: a free one is the first no one booked nor a row holds, so none lies
    // past the rows' last one by more than the payments booked like it, whatever was left between.
    QHash<int, const PagoAplicado *> reservadas;
    for (int vez = 1; vez <= ultima + iguales; ++vez)
        if (const PagoAplicado *antes = pagados.value(identidad(vez)))
            reservadas.insert(vez, antes);
    // This file's bookings under an occurrence no row holds as its own, first booked first.
    QList<const PagoAplicado *> sinFila;
    for (auto r = reservadas.cbegin(); r != reservadas.cend(); ++r)
        if ((*r)->archivo == huella && !propias_.contains(r.key()))
            sinFila.append(*r);
    std::sort(sinFila.begin(), sinFila.end(), [](const PagoAplicado *a, const PagoAplicado *b) {
        return std::pair{a->aplicado, a->pago} < std::pair{b->aplicado, b->pago};
    });
    QList<OcurrenciaLibre> libres;
    int libre = 1;
    for (const Fila &f : std::as_const(filas_)) {
        const PagoAplicado *propia = reservadas.value(f.vez);
        if (!propia)
            continue;
        aplicadas.pagos.insert(f.linea);
        const PagoAplicado *deEsteArchivo = propia->archivo == huella ? propia : nullptr;
        if (!deEsteArchivo && !sinFila.isEmpty()) {
            deEsteArchivo = sinFila.takeFirst();
            // The row is that booking: what is recorded of it (its commission) goes under it.
            aplicadas.registroReservado.insert(f.linea, RegistroDeLaVez(base_.registro, vezDe(reservadas, deEsteArchivo)));
            // Its commission is that of the occurrence it was booked under.
            if (soportadas.contains(deEsteArchivo->pago))
                aplicadas.comisiones.insert(f.linea);
            else
                aplicadas.comisiones.remove(f.linea);
        }
        if (deEsteArchivo) {
            esDeLaFila.insert(f.linea, deEsteArchivo);
            aplicadas.deEsteArchivo.insert(f.linea);
            aplicadas.origen.insert(f.linea, q("imputado desde este mismo archivo el ") + DiaDeAplicacion(deEsteArchivo->aplicado));
            continue;
        }
        esDeLaFila.insert(f.linea, propia);
        aplicadas.origen.insert(f.linea, q("imputado desde otro archivo el ") + DiaDeAplicacion(propia->aplicado));
        // One free occurrence for each such row, handed out only as the clerk confirms them.
        while (reservadas.contains(libre) || propias_.contains(libre) || pagados.contains(identidad(libre)))
            ++libre;
        libres.append({RegistroDeLaVez(base_.registro, libre), soportadas.contains(identidad(libre))});
        ++libre;
        aplicadas.libres.insert(f.linea, aplicadas.ocurrenciasLibres.size());
    }
    if (!libres.isEmpty())
        aplicadas.ocurrenciasLibres.append(libres);
}
