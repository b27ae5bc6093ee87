#include "quor/collections/saldos/RecalculoDeSaldos.h"

#include "quor/collections/saldos/CamposDeCuenta.h"
#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/db/Table.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What is left above 0 and under a cent is rounding dust, not a debt.
double SinPolvo(double saldo)
{
    return saldo > 0 && saldo < 0.01 ? 0 : saldo;
}

// Liquidation debits ("EXP. ...", "Expensas ...") and monthly updates ("Actualización mensual").
bool DevengaInteres(const QString &concepto)
{
    const QString inicio = concepto.left(2).toUpper();
    return inicio == q("EX") || inicio == q("AC");
}

// The fields the recompute rewrites; the first entry, where the balances start, only gets its total.
const char *const Rehechos[] = {"EXPENSA_S", "INTERES_AC", "GASTOS_S"};

} // namespace

InteresDelEdificio InteresDe(const db::Table &edificio)
{
    const auto campo = [&edificio](const char *nombre) { return edificio.fieldByName(q(nombre)); };
    const int tipo = int(campo("REDONDEOTIPO")->asInteger());
    const bool conMinimo = campo("REDONDEO")->asBoolean() && (tipo == 1 || tipo == 2);
    return {float(campo("INTXEXP")->asFloat()), conMinimo ? (campo("REDONDEOMINIMO")->asInteger() == 1 ? 10.0 : 1.0) : 0.0};
}

CuentaRecalculada RecalcularCuenta(QList<EntradaRecalculada> entradas, bool legales, const InteresDelEdificio &interes)
{
    CuentaRecalculada cuenta;
    if (entradas.isEmpty())
        return cuenta;
    EntradaRecalculada &primera = entradas.first();
    primera.total = primera.expensaS + primera.interesAc + primera.gastosS;
    double e = primera.expensaS, i = primera.interesAc, g = primera.gastosS;
    // Compared in ten-thousandths, so a balance that arithmetic left a hair above the minimum
    // does not bear interest.
    const qint64 minimo = Dinero::ADiezmilesimos(interes.minimo);
    for (qsizetype n = 1; n < entradas.size(); ++n) {
        EntradaRecalculada &entrada = entradas[n];
        entrada.expensaS = SinPolvo(e + entrada.expensaD - entrada.expensaH);
        const bool devenga = !legales && Dinero::ADiezmilesimos(e) > minimo && DevengaInteres(entrada.concepto);
        const double interesAc = legales ? 0 : i + (devenga ? e * double(interes.tasa) / 100 : 0) - entrada.interesPa;
        entrada.interesAc = interesAc < 0.01 ? 0 : interesAc;
        entrada.gastosS = SinPolvo(g + entrada.gastosD - entrada.gastosH);
        entrada.total = entrada.expensaS + entrada.interesAc + entrada.gastosS;
        e = entrada.expensaS;
        i = entrada.interesAc;
        g = entrada.gastosS;
    }
    const EntradaRecalculada &ultima = entradas.last();
    cuenta.saldoE = SinPolvo(ultima.expensaS);
    cuenta.saldoI = SinPolvo(ultima.interesAc);
    cuenta.saldoG = SinPolvo(ultima.gastosS);
    cuenta.fecha = ultima.fecha;
    cuenta.entradas = std::move(entradas);
    return cuenta;
}

void RecalcularSaldos(TDM1 &dm, const InteresDelEdificio &interes)
{
    db::Table &cta = *dm.CtaCte;
    db::Table &saldos = *dm.Saldos;
    if (!cta.post())
        throw FallaDePlanilla{cta.lastError().message};
    if (cta.isEmpty())
        return;
    const ControlesQuietos quietos(cta);
    // Read inside the operation: no other program can change an entry between its reading and
    // its rewriting.
    OperacionDePlanilla operacion(dm);
    // The recompute starts from the entry before the current one: a step that fails would start
    // it, or end it, on another entry and write balances made of part of the account.
    const auto ilegible = [&cta] {
        return FallaDePlanilla{NoSePudoLeer(q("la cuenta corriente del propietario %1").arg(qint64(Importe(cta, "PROPIETARI"))),
                                            cta.lastError().message)};
    };
    if (!cta.prior())
        throw ilegible();
    QList<EntradaRecalculada> entradas;
    QList<db::Table::Bookmark> filas;
    do {
        entradas << LeerEntrada(cta);
        filas << cta.bookmark();
        if (!cta.next())
            throw ilegible();
    } while (!cta.eof());
    IrAlSaldo(dm, Importe(cta, "PROPIETARI"), int(cta.fieldByName(q("CUENTA"))->asInteger()));
    const CuentaRecalculada cuenta = RecalcularCuenta(entradas, saldos.fieldByName(q("LEGALES"))->asBoolean(), interes);
    for (qsizetype n = 0; n < filas.size(); ++n) {
        if (!cta.gotoBookmark(filas.at(n)) || !cta.edit())
            throw FallaDePlanilla{q("El registro fue modificado por otro usuario")};
        const EntradaRecalculada &entrada = cuenta.entradas.at(n);
        if (n > 0)
            for (const char *campo : Rehechos)
                Poner(cta, campo, ImporteDe(entrada, campo));
        Poner(cta, "TOTAL", entrada.total);
        Grabar(cta);
    }
    if (!saldos.edit())
        throw FallaDePlanilla{saldos.lastError().message};
    Poner(saldos, "SALDO_E", cuenta.saldoE);
    Poner(saldos, "SALDO_I", cuenta.saldoI);
    Poner(saldos, "SALDO_G", cuenta.saldoG);
    Poner(saldos, "FECHA", cuenta.fecha);
    Grabar(saldos);
    operacion.confirmar();
}
