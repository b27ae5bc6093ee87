#include "quor/collections/importacion/OcurrenciasDelRegistro.h"

#include "quor/collections/importacion/PagoImportado.h"
#include "quor/collections/importacion/PagosSemejantes.h"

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
                                        const QSet<QString> &soportadas, PagosSemejantes &libros,
                                        LineasYaAplicadas &aplicadas)
{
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
    // Every occurrence booked, to the last one the rows hold and on while they are booked.
    QHash<int, const PagoAplicado *> reservadas;
    for (int vez = 1;; ++vez) {
        const PagoAplicado *antes = pagados.value(identidad(vez));
        if (!antes && vez > ultima)
            break;
        if (antes)
            reservadas.insert(vez, antes);
    }
    // This file's bookings under an occurrence no row holds as its own, first booked first.
    QList<const PagoAplicado *> sinFila;
    for (auto r = reservadas.cbegin(); r != reservadas.cend(); ++r)
        if ((*r)->archivo == huella && !propias_.contains(r.key()))
            sinFila.append(*r);
    std::sort(sinFila.begin(), sinFila.end(), [](const PagoAplicado *a, const PagoAplicado *b) {
        return std::pair{a->aplicado, a->pago} < std::pair{b->aplicado, b->pago};
    });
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
            aplicadas.registroLibre.insert(f.linea, RegistroDeLaVez(base_.registro, vezDe(reservadas, deEsteArchivo)));
            // Its commission is that of the occurrence it was booked under.
            if (soportadas.contains(deEsteArchivo->pago))
                aplicadas.comisiones.insert(f.linea);
            else
                aplicadas.comisiones.remove(f.linea);
        }
        if (deEsteArchivo) {
            libros.tomar(deEsteArchivo);
            aplicadas.deEsteArchivo.insert(f.linea);
            aplicadas.origen.insert(f.linea, q("imputado desde este mismo archivo el ") + DiaDeAplicacion(deEsteArchivo->aplicado));
            continue;
        }
        libros.tomar(propia);
        aplicadas.origen.insert(f.linea, q("imputado desde otro archivo el ") + DiaDeAplicacion(propia->aplicado));
        while (reservadas.contains(libre) || propias_.contains(libre) || pagados.contains(identidad(libre)))
            ++libre;
        aplicadas.registroLibre.insert(f.linea, RegistroDeLaVez(base_.registro, libre));
        if (soportadas.contains(identidad(libre)))
            aplicadas.comisionesLibres.insert(f.linea);
        ++libre;
    }
}
