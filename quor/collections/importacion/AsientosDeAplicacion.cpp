#include "quor/collections/importacion/AsientosDeAplicacion.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include "common/Dinero.h"

namespace {

// A list of thousands of payments names these fields and texts millions of times: as literals
// (u"..."_s) they cost no allocation.
using namespace Qt::Literals::StringLiterals;

// Amounts are worked out in ten-thousandths and written as pesos.
const auto Pesos = &Dinero::DeDiezmilesimos;
using Nombres = FilaDeCobranza::Nombres;
using Tabla = FilaDeCobranza::Tabla;
using Dinero::ADiezmilesimos;

Nombres Lista(QStringList nombres)
{
    return std::make_shared<const QStringList>(std::move(nombres));
}

// The fields of each kind of row a list books, named once for all its rows.
const Nombres CamposDeMovimiento = Lista({u"Periodo"_s, u"Edificio"_s, u"Fecha"_s, u"Cuenta"_s, u"Subcuenta"_s,
                                          u"Detalle"_s, u"Haber"_s, u"Ref"_s, u"Columna"_s});
// A current-account entry: the owner, date and account, the fields of its kind, then the balances
// of the account after it and their total.
Nombres CamposDeEntrada(const QStringList &propios)
{
    return Lista(QStringList{u"PROPIETARI"_s, u"FECHA"_s, u"CUENTA"_s} + propios
                 + QStringList{u"EXPENSA_S"_s, u"INTERES_AC"_s, u"GASTOS_S"_s, u"TOTAL"_s});
}
const Nombres PagoDeIntereses = CamposDeEntrada({u"CONCEPTO"_s, u"INTERES_PA"_s});
const Nombres PagoDeExpensas = CamposDeEntrada({u"CONCEPTO"_s, u"EXPENSA_H"_s});
const Nombres PagoDeGastos = CamposDeEntrada({u"CONCEPTO"_s, u"GASTOS_DES"_s, u"GASTOS_H"_s});
const Nombres CargoDeGastos = CamposDeEntrada({u"CONCEPTO"_s, u"GASTOS_DES"_s, u"GASTOS_D"_s});
const Nombres SaldoCambiado = Lista({u"FECHA"_s, u"SALDO_E"_s, u"SALDO_I"_s, u"SALDO_G"_s});
const Nombres SaldoNuevo = Lista({u"PROPIETARI"_s, u"CUENTA"_s, u"EDIFICIO"_s, u"DESCRIPCIO"_s, u"LEGALES"_s,
                                  u"FECHA"_s, u"SALDO_E"_s, u"SALDO_I"_s, u"SALDO_G"_s});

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
    nombreYUnidad_ = propietario.nombre + u" - "_s + propietario.unidad;
    edificio_ = edificio;
}

void AsientosDeAplicacion::registrar(const QString &linea)
{
    if (log_)
        plan_.log << compartido(linea);
}

QString AsientosDeAplicacion::compartido(const QString &texto)
{
    auto guardado = textos_.constFind(texto);
    if (guardado == textos_.cend())
        guardado = textos_.insert(texto);
    return *guardado;
}

void AsientosDeAplicacion::movimiento(const PagoImportado &p, const QVariant &cuenta, const QString &rubro,
                                      const QString &detalle, qint64 importe)
{
    plan_.asientos.agregar(Tabla::Movimientos, CamposDeMovimiento,
                           {edificio_.periodo, p.edificio, p.fecha, cuenta, Rubro(rubro), compartido(detalle),
                            Pesos(importe), p.propietario, o_.columna});
}

// A current-account entry of the fields `nombres`, `propios` being the values of its kind, with
// the balances of the account after it and their total.
void AsientosDeAplicacion::entrada(const PagoImportado &p, int cuenta, const Nombres &nombres,
                                   std::initializer_list<QVariant> propios, qint64 e, qint64 i, qint64 g)
{
    QVariantList valores;
    valores.reserve(nombres->size());
    valores << p.propietario << p.fecha << cuenta;
    for (const QVariant &valor : propios)
        valores << (valor.typeId() == QMetaType::QString ? QVariant(compartido(valor.toString())) : valor);
    valores << Pesos(e) << Pesos(i) << Pesos(g) << Pesos(e + i + g);
    plan_.asientos.agregar(Tabla::CtaCte, nombres, std::move(valores));
}

void AsientosDeAplicacion::cambio(const PagoImportado &p, SaldoEnCurso &s)
{
    s.cambiado = true;
    s.fecha = p.fecha;
}

void AsientosDeAplicacion::deposito(const PagoImportado &p, int cuentaBancaria)
{
    movimiento(p, cuentaBancaria, o_.rubros.depositosRipsa,
               u"Cobranza RIPSA ("_s + o_.archivo + u") "_s + nombreYUnidad_, p.importe);
}

void AsientosDeAplicacion::recargo(PagoImportado &p, const SaldoEnCurso &s, int cuenta)
{
    const qint64 recargo = p.recargo;
    movimiento(p, cuenta, o_.rubros.punitorios,
               u"(2do.V. "_s + QString::number(p.dias) + u" días) "_s + p.etiqueta + u" "_s + nombreYUnidad_, recargo);
    p.importe -= recargo;
    registrar(u"Imputación de 2do. vencimiento en cta. "_s + QString::number(s.cuenta()));
    entrada(p, cuenta, PagoDeIntereses, {u"Punitorios 2do.V."_s + p.etiqueta, Pesos(-recargo)}, s.e, s.i + recargo, s.g);
    registrar(u"Imputación del pago del 2do. vencimiento en cta. "_s + QString::number(s.cuenta()));
    entrada(p, cuenta, PagoDeIntereses, {u"Pago punit. 2do.v."_s + p.etiqueta, Pesos(recargo)}, s.e, s.i, s.g);
}

// Interest is paid whole or not at all.
void AsientosDeAplicacion::intereses(PagoImportado &p, SaldoEnCurso &s)
{
    const qint64 interes = s.i;
    if (interes < 100 || p.importe < interes)
        return;
    movimiento(p, s.cuenta(), o_.rubros.punitorios, u"("_s + p.etiqueta + u") "_s + nombreYUnidad_, interes);
    p.importe -= interes;
    registrar(u"Imputación del pago de intereses en cta. "_s + QString::number(s.cuenta()));
    s.i -= interes;
    entrada(p, s.cuenta(), PagoDeIntereses, {u"Pago de intereses "_s + p.etiqueta, Pesos(interes)}, s.e, s.i, s.g);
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
        movimiento(p, s.cuenta(), o_.rubros.expensas, u"("_s + p.etiqueta + u") "_s + nombreYUnidad_, pago);
        registrar(u"Imputación del pago de expensas en cta. "_s + QString::number(s.cuenta()));
        const QString concepto = entera ? u"Pago de expensas "_s + p.etiqueta : u"Pago a cta. ("_s + p.etiqueta + u")"_s;
        entrada(p, s.cuenta(), PagoDeExpensas, {concepto, Pesos(pago)}, s.e, s.i, s.g);
    });
}

AsientosDeAplicacion::Pago AsientosDeAplicacion::particulares(PagoImportado &p, SaldoEnCurso &s)
{
    const bool entero = s.g >= 100 && p.importe >= s.g;
    if (!entero && !(s.g > p.importe && p.importe > 100))
        return Pago::Nada;
    return saldar(p, s, s.g, entero, [&](qint64 pago) {
        movimiento(p, s.cuenta(), o_.rubros.reintegros, u"RGP "_s + p.etiqueta + u": "_s + nombreYUnidad_, pago);
        registrar(u"Imputación del pago de gastos particulares en cta. "_s + QString::number(s.cuenta()));
        const QString concepto = entero ? u"Pago "_s + p.etiqueta : u"Pago a cuenta "_s + p.etiqueta;
        entrada(p, s.cuenta(), PagoDeGastos, {concepto, entero ? u"RGP. "_s + p.etiqueta : concepto, Pesos(pago)}, s.e,
                s.i, s.g);
    });
}

// Under one cent nothing is left to book.
void AsientosDeAplicacion::resto(PagoImportado &p, SaldoEnCurso &s, int cuenta)
{
    if (p.importe < 100)
        return;
    const qint64 resto = p.importe;
    movimiento(p, cuenta, o_.rubros.expensas, u"("_s + p.etiqueta + u") "_s + nombreYUnidad_, resto);
    p.importe = 0;
    registrar(u"Imputación del saldo restante a cuenta de expensas en cta. 0"_s);
    s.e -= resto;
    entrada(p, cuenta, PagoDeExpensas, {u"Pago a cta. ("_s + p.etiqueta + u")"_s, Pesos(resto)}, s.e, s.i, s.g);
    cambio(p, s);
}

void AsientosDeAplicacion::comision(const PagoImportado &p, SaldoEnCurso &s, int cuenta)
{
    registrar(u"Imputación de comisión como gasto particular en cta. 0"_s);
    s.g += p.comision;
    entrada(p, cuenta, CargoDeGastos, {QString(), u"Com."_s + p.etiqueta + u" "_s + FechaCorta(p.fecha), Pesos(p.comision)},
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
            fila.nombres = s.nuevo ? SaldoNuevo : SaldoCambiado;
            fila.valores.reserve(fila.nombres->size());
            if (s.nuevo)
                fila.valores << s.propietario << s.cuenta() << s.edificio << s.descripcion << false;
            fila.valores << s.fecha << Pesos(s.e) << Pesos(s.i) << Pesos(s.g);
            if (!s.nuevo) {
                fila.clave = {s.propietario, s.cuenta()};
                fila.antesE = s.leido.saldoE;
                fila.antesI = s.leido.saldoI;
                fila.antesG = s.leido.saldoG;
            }
            plan_.asientos.filas << std::move(fila);
        }
    }
}
