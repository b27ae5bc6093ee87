#include "quor/collections/importacion/AsientosDeAplicacion.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Amounts are worked out in ten-thousandths and written as pesos.
const auto Pesos = &Dinero::DeDiezmilesimos;
using Campos = FilaDeCobranza::Campos;
using Tabla = FilaDeCobranza::Tabla;
using Dinero::ADiezmilesimos;

// An empty rubro code (the rubro does not exist) leaves the field empty.
QVariant Rubro(const QString &codigo)
{
    return codigo.isEmpty() ? QVariant() : QVariant(codigo);
}

} // namespace

QList<SaldoEnCurso> &AsientosDeAplicacion::saldos(int propietario)
{
    const auto leidos = saldos_.find(propietario);
    if (leidos != saldos_.end())
        return leidos->second;
    QList<SaldoEnCurso> filas;
    for (const SaldoDeCuenta &s : consultas_.saldos(propietario)) {
        SaldoEnCurso leido;
        leido.propietario = propietario;
        leido.edificio = propietario / 1000;
        leido.leido = s;
        leido.e = ADiezmilesimos(s.saldoE);
        leido.i = ADiezmilesimos(s.saldoI);
        leido.g = ADiezmilesimos(s.saldoG);
        filas << leido;
    }
    orden_ << propietario;
    return saldos_.emplace(propietario, filas).first->second;
}

SaldoEnCurso *AsientosDeAplicacion::saldo(int propietario, int cuenta)
{
    for (SaldoEnCurso &s : saldos(propietario))
        if (s.cuenta() == cuenta)
            return &s;
    return nullptr;
}

SaldoEnCurso &AsientosDeAplicacion::agregarSaldo(const PagoImportado &p, int cuenta, const QString &descripcion)
{
    QList<SaldoEnCurso> &filas = saldos(p.propietario);
    SaldoEnCurso nuevo;
    nuevo.propietario = p.propietario;
    nuevo.edificio = p.edificio;
    nuevo.leido.cuenta = cuenta;
    nuevo.descripcion = descripcion;
    nuevo.nuevo = true;
    nuevo.fecha = p.fecha;
    qsizetype lugar = 0;
    while (lugar < filas.size() && filas.at(lugar).cuenta() < cuenta)
        ++lugar;
    filas.insert(lugar, nuevo);
    return filas[lugar];
}

void AsientosDeAplicacion::propietario(const PropietarioDeCobranza &propietario, const EdificioDeAplicacion &edificio)
{
    propietario_ = propietario;
    edificio_ = edificio;
}

QString AsientosDeAplicacion::nombreYUnidad() const
{
    return propietario_.nombre + q(" - ") + propietario_.unidad;
}

void AsientosDeAplicacion::registrar(const QString &linea)
{
    if (log_)
        plan_.log << linea;
}

void AsientosDeAplicacion::movimiento(const PagoImportado &p, const QVariant &cuenta, const QString &rubro,
                                      const QString &detalle, qint64 importe)
{
    plan_.asientos.agregar(Tabla::Movimientos,
                           {{q("Periodo"), edificio_.periodo}, {q("Edificio"), p.edificio}, {q("Fecha"), p.fecha},
                            {q("Cuenta"), cuenta}, {q("Subcuenta"), Rubro(rubro)}, {q("Detalle"), detalle},
                            {q("Haber"), Pesos(importe)}, {q("Ref"), p.propietario}, {q("Columna"), o_.columna}});
}

// A current-account entry with the balances of the account after it and their total.
void AsientosDeAplicacion::entrada(const PagoImportado &p, int cuenta, const Campos &campos, qint64 e, qint64 i, qint64 g)
{
    plan_.asientos.agregar(Tabla::CtaCte,
                           Campos{{q("PROPIETARI"), p.propietario}, {q("FECHA"), p.fecha}, {q("CUENTA"), cuenta}} + campos
                               + Campos{{q("EXPENSA_S"), Pesos(e)}, {q("INTERES_AC"), Pesos(i)}, {q("GASTOS_S"), Pesos(g)},
                                        {q("TOTAL"), Pesos(e + i + g)}});
}

void AsientosDeAplicacion::cambio(const PagoImportado &p, SaldoEnCurso &s)
{
    s.cambiado = true;
    s.fecha = p.fecha;
}

void AsientosDeAplicacion::deposito(const PagoImportado &p, int cuentaBancaria)
{
    movimiento(p, cuentaBancaria, o_.rubros.depositosRipsa,
               q("Cobranza RIPSA (") + o_.archivo + q(") ") + nombreYUnidad(), p.importe);
}

void AsientosDeAplicacion::recargo(PagoImportado &p, const SaldoEnCurso &s, int cuenta)
{
    const qint64 recargo = p.recargo;
    movimiento(p, cuenta, o_.rubros.punitorios,
               q("(2do.V. ") + QString::number(p.dias) + q(" días) ") + p.etiqueta + q(" ") + nombreYUnidad(), recargo);
    p.importe -= recargo;
    registrar(q("Imputación de 2do. vencimiento en cta. ") + QString::number(s.cuenta()));
    entrada(p, cuenta, {{q("CONCEPTO"), q("Punitorios 2do.V.") + p.etiqueta}, {q("INTERES_PA"), Pesos(-recargo)}}, s.e,
            s.i + recargo, s.g);
    registrar(q("Imputación del pago del 2do. vencimiento en cta. ") + QString::number(s.cuenta()));
    entrada(p, cuenta, {{q("CONCEPTO"), q("Pago punit. 2do.v.") + p.etiqueta}, {q("INTERES_PA"), Pesos(recargo)}}, s.e,
            s.i, s.g);
}

// Interest is paid whole or not at all.
void AsientosDeAplicacion::intereses(PagoImportado &p, SaldoEnCurso &s)
{
    const qint64 interes = s.i;
    if (interes < 100 || p.importe < interes)
        return;
    movimiento(p, s.cuenta(), o_.rubros.punitorios, q("(") + p.etiqueta + q(") ") + nombreYUnidad(), interes);
    p.importe -= interes;
    registrar(q("Imputación del pago de intereses en cta. ") + QString::number(s.cuenta()));
    s.i -= interes;
    entrada(p, s.cuenta(), {{q("CONCEPTO"), q("Pago de intereses ") + p.etiqueta}, {q("INTERES_PA"), Pesos(interes)}},
            s.e, s.i, s.g);
    cambio(p, s);
}

AsientosDeAplicacion::Pago AsientosDeAplicacion::saldar(PagoImportado &p, SaldoEnCurso &s, qint64 &deuda, bool entera,
                                                       const std::function<void(qint64)> &asentar)
{
    const qint64 pago = entera ? deuda : p.importe;
    p.importe -= pago;
    deuda -= pago;
    asentar(pago);
    cambio(p, s);
    if (entera)
        return Pago::Entero;
    p.importe = 0;
    return Pago::Parte;
}

// Expenses one cent short are paid whole; a smaller amount pays what it can.
AsientosDeAplicacion::Pago AsientosDeAplicacion::expensas(PagoImportado &p, SaldoEnCurso &s)
{
    const bool entera = s.e > 0 && p.importe >= s.e - 100;
    if (!entera && !(s.e > p.importe && p.importe > 100))
        return Pago::Nada;
    return saldar(p, s, s.e, entera, [&](qint64 pago) {
        movimiento(p, s.cuenta(), o_.rubros.expensas, q("(") + p.etiqueta + q(") ") + nombreYUnidad(), pago);
        registrar(q("Imputación del pago de expensas en cta. ") + QString::number(s.cuenta()));
        const QString concepto = entera ? q("Pago de expensas ") + p.etiqueta : q("Pago a cta. (") + p.etiqueta + q(")");
        entrada(p, s.cuenta(), {{q("CONCEPTO"), concepto}, {q("EXPENSA_H"), Pesos(pago)}}, s.e, s.i, s.g);
    });
}

AsientosDeAplicacion::Pago AsientosDeAplicacion::particulares(PagoImportado &p, SaldoEnCurso &s)
{
    const bool entero = s.g >= 100 && p.importe >= s.g;
    if (!entero && !(s.g > p.importe && p.importe > 100))
        return Pago::Nada;
    return saldar(p, s, s.g, entero, [&](qint64 pago) {
        movimiento(p, s.cuenta(), o_.rubros.reintegros, q("RGP ") + p.etiqueta + q(": ") + nombreYUnidad(), pago);
        registrar(q("Imputación del pago de gastos particulares en cta. ") + QString::number(s.cuenta()));
        const QString concepto = entero ? q("Pago ") + p.etiqueta : q("Pago a cuenta ") + p.etiqueta;
        entrada(p, s.cuenta(),
                {{q("CONCEPTO"), concepto}, {q("GASTOS_DES"), entero ? q("RGP. ") + p.etiqueta : concepto},
                 {q("GASTOS_H"), Pesos(pago)}},
                s.e, s.i, s.g);
    });
}

// Under one cent nothing is left to book.
void AsientosDeAplicacion::resto(PagoImportado &p, SaldoEnCurso &s, int cuenta)
{
    if (p.importe < 100)
        return;
    const qint64 resto = p.importe;
    movimiento(p, cuenta, o_.rubros.expensas, q("(") + p.etiqueta + q(") ") + nombreYUnidad(), resto);
    p.importe = 0;
    registrar(q("Imputación del saldo restante a cuenta de expensas en cta. 0"));
    s.e -= resto;
    entrada(p, cuenta, {{q("CONCEPTO"), q("Pago a cta. (") + p.etiqueta + q(")")}, {q("EXPENSA_H"), Pesos(resto)}}, s.e,
            s.i, s.g);
    cambio(p, s);
}

void AsientosDeAplicacion::comision(const PagoImportado &p, SaldoEnCurso &s, int cuenta)
{
    registrar(q("Imputación de comisión como gasto particular en cta. 0"));
    s.g += p.comision;
    entrada(p, cuenta,
            {{q("CONCEPTO"), QString()},
             {q("GASTOS_DES"), q("Com.") + p.etiqueta + q(" ") + FechaCorta(p.fecha)},
             {q("GASTOS_D"), Pesos(p.comision)}},
            s.e, s.i, s.g);
    cambio(p, s);
}

void AsientosDeAplicacion::terminar()
{
    for (int propietario : std::as_const(orden_)) {
        for (const SaldoEnCurso &s : std::as_const(saldos_.at(propietario))) {
            if (!s.nuevo && !s.cambiado)
                continue;
            FilaDeCobranza fila;
            fila.tabla = Tabla::Saldos;
            fila.campos = {{q("FECHA"), s.fecha}, {q("SALDO_E"), Pesos(s.e)}, {q("SALDO_I"), Pesos(s.i)},
                           {q("SALDO_G"), Pesos(s.g)}};
            if (s.nuevo) {
                fila.campos = Campos{{q("PROPIETARI"), s.propietario}, {q("CUENTA"), s.cuenta()},
                                     {q("EDIFICIO"), s.edificio}, {q("DESCRIPCIO"), s.descripcion},
                                     {q("LEGALES"), false}}
                              + fila.campos;
            } else {
                fila.clave = {s.propietario, s.cuenta()};
                fila.antesE = s.leido.saldoE;
                fila.antesI = s.leido.saldoI;
                fila.antesG = s.leido.saldoG;
            }
            plan_.asientos.filas << fila;
        }
    }
}
