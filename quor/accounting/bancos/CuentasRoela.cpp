/*
 * Turns text pasted from the bank into accounts and appends them as rows of Bancos. Reading works
 * on the text alone and touches no table. Importing opens its operation first, writes row by row
 * and confirms last, so a throw on the way leaves the confirm unreached.
 */
#include "quor/accounting/bancos/CuentasRoela.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/datos/UltimoNumero.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QStringList>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The value after `etiqueta` in `linea`, `salto` characters past its colon; false when the
// line does not hold the label.
bool Leer(const QString &linea, const QString &etiqueta, int salto, QString &valor)
{
    const qsizetype donde = linea.indexOf(etiqueta);
    if (donde < 0)
        return false;
    // A label with nothing after it yields an empty text, which replaces the value carried over.
    valor = linea.mid(donde + etiqueta.size() + salto).trimmed();
    return true;
}

} // namespace

QList<CuentaRoela> LeerCuentasRoela(const QString &texto)
{
    QList<CuentaRoela> cuentas;
    CuentaRoela actual;
    for (const QString &linea : texto.split(QLatin1Char('\n'))) {
        if (linea.trimmed().isEmpty())
            continue;
        Leer(linea, q("Consorcio:"), 1, actual.consorcio);
        Leer(linea, q("Cuenta:"), 1, actual.cuenta);
        Leer(linea, q("CBU:"), 0, actual.cbu);
        // Tested last, so that other labels on the same line are already in `actual`; whatever
        // follows the final "ID:" is never added.
        if (Leer(linea, q("ID:"), 0, actual.id))
            cuentas << actual;
    }
    return cuentas;
}

void ImportarCuentasRoela(TDM1 &dm, const QList<CuentaRoela> &cuentas)
{
    db::Table &bancos = *dm.Bancos;
    OperacionDePlanilla operacion(dm);
    // Read once and then counted up in memory: after a highest code of 12 the rows get 13, 14 and
    // 15.
    double codigo = UltimoNumero(bancos, q("CODIGO")).toDouble();
    for (const CuentaRoela &cuenta : cuentas) {
        if (!bancos.append())
            throw FallaDePlanilla{bancos.lastError().message};
        Poner(bancos, "CODIGO", ++codigo);
        Poner(bancos, "EDIFICIO", 0);
        Poner(bancos, "NOMBRE", q("Boleta ROELA ") + cuenta.consorcio);
        Poner(bancos, "NUMERO", cuenta.cuenta);
        Poner(bancos, "CBU", cuenta.cbu);
        Poner(bancos, "TITULAR", cuenta.id);
        Poner(bancos, "CONVENIO", 4470);
        Poner(bancos, "ARCHIVO", q("C:\\Quor\\Reportes\\BoletaRoelaESTANDAR_CPE.QR2"));
        Grabar(bancos);
    }
    operacion.confirmar();
}
