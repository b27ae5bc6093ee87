#include "quor/collections/importacion/AplicacionDeCobranza.h"
#include "quor/collections/importacion/ConsultasDeAplicacion.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const auto Pesos = &Dinero::DeDiezmilesimos;

// Building 5 (period 3, collection bank account "1001") with its accounts 0 and 1, owner 5001
// "Perez" of unit "1A" and owner 5002 "Gomez" of unit "2B"; balances as each test puts them.
class ConsultasDePrueba : public ConsultasDeAplicacion
{
public:
    std::map<int, PropietarioDeCobranza> propietarios{{5001, {q("Perez"), q("1A")}}, {5002, {q("Gomez"), q("2B")}}};
    std::map<int, EdificioDeAplicacion> edificios{{5, {3, q("1001")}}};
    std::map<std::pair<int, int>, HojaDeCobranza> hojas;
    std::map<int, QList<SaldoDeCuenta>> saldosDe;
    std::map<std::pair<int, int>, QString> cuentas{{{5, 0}, q("Expensas comunes")}, {{5, 1}, q("Extraordinarias")}};

    std::optional<PropietarioDeCobranza> propietario(int codigo) override { return buscar(propietarios, codigo); }
    std::optional<EdificioDeAplicacion> edificioDeAplicacion(int codigo) override { return buscar(edificios, codigo); }
    std::optional<HojaDeCobranza> ultimaHojaLiquidada(int edificio, int cuenta) override
    {
        return buscar(hojas, std::pair(edificio, cuenta));
    }
    QList<SaldoDeCuenta> saldos(int propietario) override { return buscar(saldosDe, propietario).value_or(QList<SaldoDeCuenta>{}); }
    std::optional<QString> cuenta(int edificio, int numero) override { return buscar(cuentas, std::pair(edificio, numero)); }

private:
    template <typename M, typename K>
    static std::optional<typename M::mapped_type> buscar(const M &m, const K &k)
    {
        const auto i = m.find(k);
        return i == m.end() ? std::nullopt : std::optional(i->second);
    }
};

// An amount as the tests write it ("1,234.56"), in ten-thousandths.
qint64 Diezmilesimos(const QString &texto)
{
    return qRound64(QString(texto).remove(QLatin1Char(',')).toDouble() * 10000);
}

// A row of Pago Fácil's list as its reader lists it: date, owner, amount, then the surcharge, its
// days and the commission, each cell showing what the row carries.
FilaImportada Fila(const char *fecha, const char *propietario, const char *importe, const QStringList &resto = {},
                   int linea = 1)
{
    FilaImportada fila{q(fecha), QStringList{q(propietario), q("Perez"), q("1A"), q(importe)} + resto, linea, true};
    fila.leido = PagoLeido{q(propietario).toInt(), QDate::fromString(q(fecha), q("dd/MM/yyyy")), Diezmilesimos(q(importe))};
    fila.leido->recargo = Diezmilesimos(resto.value(0));
    fila.leido->dias = resto.value(1).toInt();
    fila.leido->comision = Diezmilesimos(resto.value(2));
    return fila;
}

class Aplicacion : public ::testing::Test
{
protected:
    Aplicacion()
    {
        o.modo = o.columna = 2;
        o.archivo = q("PF0315.305");
        o.rubros.expensas = q("3");
        o.rubros.punitorios = q("20");
        o.rubros.reintegros = q("30");
    }

    PlanDeAplicacion aplicar(const QList<FilaImportada> &filas)
    {
        DialogoDeAplicacion dialogo;
        dialogo.confirmar = [this](const QString &texto) {
            preguntas << texto;
            return respuesta;
        };
        return PlanificarAplicacion(filas, o, aplicadas, consultas, dialogo);
    }

    // "account rubro amount detail" of each ledger movement, in order.
    static QStringList movimientos(const PlanDeAplicacion &plan)
    {
        QStringList m;
        for (const MovimientoDeAplicacion &f : plan.asientos.movimientos)
            m << q("%1 %2 %3 %4").arg(QString::number(f.cuenta), f.rubro, QString::number(Pesos(f.haber), 'f', 2), f.detalle);
        return m;
    }
    // "account concept paid | E I G" of each current-account entry, the amount paid or charged
    // being whichever column the entry fills.
    static QStringList entradas(const PlanDeAplicacion &plan)
    {
        using Clase = EntradaDeAplicacion::Clase;
        const std::map<Clase, QString> campos{{Clase::PagoDeIntereses, q("INTERES_PA")}, {Clase::PagoDeExpensas, q("EXPENSA_H")},
                                              {Clase::PagoDeGastos, q("GASTOS_H")}, {Clase::CargoDeGastos, q("GASTOS_D")}};
        QStringList e;
        for (const EntradaDeAplicacion &f : plan.asientos.entradas)
            e << q("%1 %2 %3=%4 | %5 %6 %7")
                     .arg(QString::number(f.cuenta), f.concepto, campos.at(f.clase))
                     .arg(Pesos(f.importe), 0, 'f', 2)
                     .arg(Pesos(f.e), 0, 'f', 2)
                     .arg(Pesos(f.i), 0, 'f', 2)
                     .arg(Pesos(f.g), 0, 'f', 2);
        return e;
    }
    // "owner/account E I G" of each balance row written.
    static QStringList saldos(const PlanDeAplicacion &plan)
    {
        QStringList s;
        for (const SaldoEnCurso &f : plan.asientos.saldos)
            s << q("%1/%2 %3 %4 %5")
                     .arg(f.propietario)
                     .arg(f.cuenta())
                     .arg(Pesos(f.e), 0, 'f', 2)
                     .arg(Pesos(f.i), 0, 'f', 2)
                     .arg(Pesos(f.g), 0, 'f', 2);
        return s;
    }

    // The message of the refusal of `filas`, empty when they are planned.
    QString rechazo(const QList<FilaImportada> &filas)
    {
        try {
            aplicar(filas);
        } catch (const FallaDePlanilla &falla) {
            return falla.mensaje;
        }
        return {};
    }

    OpcionesDeAplicacion o;
    LineasYaAplicadas aplicadas;
    ConsultasDePrueba consultas;
    QStringList preguntas;
    bool respuesta = true;
};

// Interest whole or not at all, expenses whole within a cent or in part, particular expenses,
// then what remains as a credit; the deposit of the whole payment when its rubro exists.
TEST_F(Aplicacion, ImputaInteresesExpensasYGastosDeUnaCuenta)
{
    struct Caso {
        const char *nombre, *importe;
        QStringList movimientos, entradas, saldo;
    };
    const Caso casos[] = {
        {"exacto", "180.00",
         {q("0 20 30.00 (PF) Perez - 1A"), q("0 3 100.00 (PF) Perez - 1A"), q("0 30 50.00 RGP PF: Perez - 1A")},
         {q("0 Pago de intereses PF INTERES_PA=30.00 | 100.00 0.00 50.00"),
          q("0 Pago de expensas PF EXPENSA_H=100.00 | 0.00 0.00 50.00"),
          q("0 Pago PF GASTOS_H=50.00 | 0.00 0.00 0.00")},
         {q("5001/0 0.00 0.00 0.00")}},
        {"un centavo menos paga la expensa entera", "129.99",
         {q("0 20 30.00 (PF) Perez - 1A"), q("0 3 100.00 (PF) Perez - 1A")},
         {q("0 Pago de intereses PF INTERES_PA=30.00 | 100.00 0.00 50.00"),
          q("0 Pago de expensas PF EXPENSA_H=100.00 | 0.00 0.00 50.00")},
         {q("5001/0 0.00 0.00 50.00")}},
        {"menos que el interés paga expensas", "25.00",
         {q("0 3 25.00 (PF) Perez - 1A")},
         {q("0 Pago a cta. (PF) EXPENSA_H=25.00 | 75.00 30.00 50.00")},
         {q("5001/0 75.00 30.00 50.00")}},
        {"el resto queda a cuenta", "200.50",
         {q("0 20 30.00 (PF) Perez - 1A"), q("0 3 100.00 (PF) Perez - 1A"), q("0 30 50.00 RGP PF: Perez - 1A"),
          q("0 3 20.50 (PF) Perez - 1A")},
         {q("0 Pago de intereses PF INTERES_PA=30.00 | 100.00 0.00 50.00"),
          q("0 Pago de expensas PF EXPENSA_H=100.00 | 0.00 0.00 50.00"),
          q("0 Pago PF GASTOS_H=50.00 | 0.00 0.00 0.00"), q("0 Pago a cta. (PF) EXPENSA_H=20.50 | -20.50 0.00 0.00")},
         {q("5001/0 -20.50 0.00 0.00")}},
        {"gastos en parte", "160.00",
         {q("0 20 30.00 (PF) Perez - 1A"), q("0 3 100.00 (PF) Perez - 1A"), q("0 30 30.00 RGP PF: Perez - 1A")},
         {q("0 Pago de intereses PF INTERES_PA=30.00 | 100.00 0.00 50.00"),
          q("0 Pago de expensas PF EXPENSA_H=100.00 | 0.00 0.00 50.00"),
          q("0 Pago a cuenta PF GASTOS_H=30.00 | 0.00 0.00 20.00")},
         {q("5001/0 0.00 0.00 20.00")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 30, 50}};
        const PlanDeAplicacion plan = aplicar({Fila("15/03/2026", "5001", c.importe)});
        EXPECT_EQ(movimientos(plan), c.movimientos);
        EXPECT_EQ(entradas(plan), c.entradas);
        EXPECT_EQ(saldos(plan), c.saldo);
        EXPECT_EQ(plan.pagos, QList<int>{1});
    }
}

// The fields every movement and entry carry, and the deposit, which comes first and names the file.
TEST_F(Aplicacion, ElDepositoYLosCamposDeCadaAsiento)
{
    o.rubros.depositosRipsa = q("45");
    o.columna = 3; // the file was opened in another mode than the one it is read by
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    const PlanDeAplicacion plan = aplicar({Fila("15/03/2026", "5001", "1,100.00")});
    EXPECT_EQ(movimientos(plan), (QStringList{q("1001 45 1100.00 Cobranza RIPSA (PF0315.305) Perez - 1A"),
                                              q("0 3 100.00 (PF) Perez - 1A"), q("0 3 1000.00 (PF) Perez - 1A")}));
    const MovimientoDeAplicacion deposito = plan.asientos.movimientos.first();
    EXPECT_EQ(deposito.periodo, 3);
    EXPECT_EQ(deposito.edificio, 5);
    EXPECT_EQ(deposito.fecha, QDate(2026, 3, 15));
    EXPECT_EQ(deposito.propietario, 5001);
    EXPECT_EQ(deposito.columna, 3);
    const EntradaDeAplicacion entrada = plan.asientos.entradas.first();
    EXPECT_EQ(entrada.propietario, 5001);
    EXPECT_EQ(entrada.fecha, QDate(2026, 3, 15));
    EXPECT_EQ(entrada.e + entrada.i + entrada.g, 0);
    const SaldoEnCurso saldo = plan.asientos.saldos.first();
    EXPECT_EQ(saldo.fecha, QDate(2026, 3, 15));
    EXPECT_EQ(saldo.leidoE, 100 * 10000);
}

// With "ordinary first" off the passes run from the last account back, and every account's
// interest is paid before any expenses.
// The bank side of a payment names the network of the mode its file was opened in, whichever it
// is: a file of BANELCO is not booked as RIPSA's.
TEST_F(Aplicacion, ElDepositoNombraLaRedDeSuArchivo)
{
    o.rubros.depositosRipsa = q("45");
    const char *const redes[] = {"PAGO FACIL", "RIPSA", "RAPIPAGO", "LINK-PAGOS", "BAPRO", "PAGO MIS CUENTAS",
                                 "CUCEI", "BICA", "ROELA", "NBSF", "SUPERVIELLE", "PAGO MI EXPENSA", "FRANCES",
                                 "PLATAFORMA DE PAGOS", "CAMARA DE LA PLATA", "BANCO MACRO", "PLUS PAGOS"};
    for (int modo = 2; modo <= 18; ++modo) {
        SCOPED_TRACE(modo);
        o.columna = modo;
        consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
        const PlanDeAplicacion plan = aplicar({Fila("15/03/2026", "5001", "100.00")});
        ASSERT_FALSE(movimientos(plan).isEmpty());
        EXPECT_EQ(movimientos(plan).first(), q("1001 45 100.00 Cobranza %1 (PF0315.305) Perez - 1A").arg(q(redes[modo - 2])));
    }
}

TEST_F(Aplicacion, LasPasadasRecorrenLasCuentasEnOrden)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 10, 0}, SaldoDeCuenta{1, 200, 20, 0}};
    const QStringList atras{q("1 Pago de intereses PF INTERES_PA=20.00 | 200.00 0.00 0.00"),
                            q("0 Pago de intereses PF INTERES_PA=10.00 | 100.00 0.00 0.00"),
                            q("1 Pago de expensas PF EXPENSA_H=200.00 | 0.00 0.00 0.00"),
                            q("0 Pago a cta. (PF) EXPENSA_H=70.00 | 30.00 0.00 0.00")};
    EXPECT_EQ(entradas(aplicar({Fila("15/03/2026", "5001", "300.00")})), atras);
    o.ordinariasPrimero = true;
    const QStringList adelante{q("0 Pago de intereses PF INTERES_PA=10.00 | 100.00 0.00 0.00"),
                               q("1 Pago de intereses PF INTERES_PA=20.00 | 200.00 0.00 0.00"),
                               q("0 Pago de expensas PF EXPENSA_H=100.00 | 0.00 0.00 0.00"),
                               q("1 Pago a cta. (PF) EXPENSA_H=170.00 | 30.00 0.00 0.00")};
    EXPECT_EQ(entradas(aplicar({Fila("15/03/2026", "5001", "300.00")})), adelante);
}

// Each row is planned on the balances the rows before it leave, and each balance row is written
// once, with the balances it was read with.
TEST_F(Aplicacion, CadaFilaPartedeLoQueDejaronLasAnteriores)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    const PlanDeAplicacion plan = aplicar({Fila("15/03/2026", "5001", "60.00", {}, 1), Fila("16/03/2026", "5001", "60.00", {}, 2)});
    EXPECT_EQ(entradas(plan), (QStringList{q("0 Pago a cta. (PF) EXPENSA_H=60.00 | 40.00 0.00 0.00"),
                                           q("0 Pago de expensas PF EXPENSA_H=40.00 | 0.00 0.00 0.00"),
                                           q("0 Pago a cta. (PF) EXPENSA_H=20.00 | -20.00 0.00 0.00")}));
    EXPECT_EQ(saldos(plan), QStringList{q("5001/0 -20.00 0.00 0.00")});
    const SaldoEnCurso saldo = plan.asientos.saldos.first();
    EXPECT_EQ(saldo.leidoE, 100 * 10000);
    EXPECT_EQ(saldo.fecha, QDate(2026, 3, 16));
}

// The surcharge listed (here Pago Fácil's cells 4 and 5) is charged and paid at once on the first
// balance row; the commission is charged to it as a particular expense, after the payment.
TEST_F(Aplicacion, RecargoYComisionEnLaPrimeraCuenta)
{
    o.imputarComision = true;
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    const PlanDeAplicacion plan = aplicar({Fila("15/03/2026", "5001", "1,112.34", {q("12.34"), q("9"), q("1.50")})});
    EXPECT_EQ(movimientos(plan), (QStringList{q("0 20 12.34 (2do.V. 9 días) PF Perez - 1A"), q("0 3 100.00 (PF) Perez - 1A"),
                                              q("0 3 1000.00 (PF) Perez - 1A")}));
    EXPECT_EQ(entradas(plan), (QStringList{q("0 Punitorios 2do.V.PF INTERES_PA=-12.34 | 100.00 12.34 0.00"),
                                           q("0 Pago punit. 2do.v.PF INTERES_PA=12.34 | 100.00 0.00 0.00"),
                                           q("0 Pago de expensas PF EXPENSA_H=100.00 | 0.00 0.00 0.00"),
                                           q("0 Pago a cta. (PF) EXPENSA_H=1000.00 | -1000.00 0.00 0.00"),
                                           q("0  GASTOS_D=1.50 | -1000.00 0.00 1.50")}));
    EXPECT_EQ(plan.asientos.entradas.last().gastos, q("Com.PF 15/03/2026"));
    EXPECT_EQ(plan.log, (QStringList{q("Imputación de 2do. vencimiento en cta. 0"),
                                     q("Imputación del pago del 2do. vencimiento en cta. 0"),
                                     q("Imputación del pago de expensas en cta. 0"),
                                     q("Imputación del saldo restante a cuenta de expensas en cta. 0"),
                                     q("Imputación de comisión como gasto particular en cta. 0")}));
    EXPECT_EQ(plan.comisiones, QList<int>{1});
}

// Mode 13 books the payment above the whole debt as a second-due surcharge, with the days between
// the sheet's due dates when paid late; modes 5 and 17 write no word and split no surcharge.
TEST_F(Aplicacion, ExcedenteDePagoMiExpensaYModosSinEtiqueta)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    consultas.hojas[{5, 0}] = HojaDeCobranza{QDate(2026, 3, 10), QDate(2026, 3, 20)};
    o.modo = 13;
    EXPECT_EQ(movimientos(aplicar({Fila("11/03/2026", "5001", "150.00")})),
              (QStringList{q("0 20 50.00 (2do.V. 10 días) PAGO MI EXPENSA Perez - 1A"),
                           q("0 3 100.00 (PAGO MI EXPENSA) Perez - 1A")}));
    EXPECT_EQ(movimientos(aplicar({Fila("10/03/2026", "5001", "150.00")})).first(),
              q("0 20 50.00 (2do.V. 0 días) PAGO MI EXPENSA Perez - 1A"));
    for (int modo : {5, 17}) {
        o.modo = modo;
        EXPECT_EQ(entradas(aplicar({Fila("15/03/2026", "5001", "100.00", {q("40.00"), q("9")})})),
                  QStringList{q("0 Pago de expensas  EXPENSA_H=100.00 | 0.00 0.00 0.00")});
    }
}

// An owner or building that is missing skips the row and lists it; an owner without balances
// gets account 0's row; a bank account no ledger account can hold writes no deposit.
TEST_F(Aplicacion, FilasQueNoSePuedenAplicar)
{
    o.rubros.depositosRipsa = q("45");
    consultas.edificios[5].cuentaBancaria = q("CBU 0170");
    QList<FilaImportada> filas{Fila("15/03/2026", "5009", "10.00", {}, 1), Fila("15/03/2026", "7001", "20.00", {}, 2),
                               Fila("15/03/2026", "5002", "1,234.56", {}, 3), Fila("BBVA 15/03", "", "", {}, 0)};
    filas[3].celdas = QStringList{};
    const PlanDeAplicacion plan = aplicar(filas);
    EXPECT_EQ(plan.omitidas, (QStringList{q("5009: 10.00"), q("7001: 20.00")}));
    EXPECT_EQ(plan.sinDeposito, QStringList{q("edificio 5, cuenta \"CBU 0170\"")});
    EXPECT_EQ(movimientos(plan), QStringList{q("0 3 1234.56 (PF) Gomez - 2B")});
    const SaldoEnCurso nuevo = plan.asientos.saldos.first();
    EXPECT_TRUE(nuevo.nuevo);
    EXPECT_EQ(nuevo.descripcion, q("Expensas comunes"));
    EXPECT_EQ(saldos(plan), QStringList{q("5002/0 -1234.56 0.00 0.00")});
    EXPECT_EQ(plan.marcadas, 4);
    EXPECT_EQ(plan.pagos, QList<int>{3});
}

// Payments booked by an earlier run are not booked again and are counted; a commission not yet
// charged still is; a file whose every payment was booked is refused.
TEST_F(Aplicacion, LoYaImputadoNoSeImputaDeNuevo)
{
    o.imputarComision = true;
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    const QList<FilaImportada> filas{Fila("15/03/2026", "5001", "10.00", {q(""), q(""), q("1.00")}, 1),
                                     Fila("15/03/2026", "5001", "20.00", {q(""), q(""), q("2.00")}, 2)};
    aplicadas.pagos = {1};
    aplicadas.comisiones = {};
    PlanDeAplicacion plan = aplicar(filas);
    EXPECT_EQ(plan.yaAplicadas, 1);
    EXPECT_EQ(plan.pagos, QList<int>{2});
    EXPECT_EQ(plan.comisiones, (QList<int>{1, 2}));
    EXPECT_EQ(movimientos(plan), QStringList{q("0 3 20.00 (PF) Perez - 1A")});
    aplicadas.pagos = {1, 2};
    EXPECT_EQ(rechazo(filas), q("Todos los pagos de este archivo ya fueron imputados desde otro archivo; no se imputó nada."));
    aplicadas.archivoAplicado = true;
    EXPECT_EQ(rechazo(filas), q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados."));
}

// A file whose bytes were applied in one network mode is refused in every other; Banco Macro's
// files are Cámara de La Plata's.
TEST_F(Aplicacion, UnArchivoAplicadoEnOtroModoSeRechaza)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    const QList<FilaImportada> filas{Fila("15/03/2026", "5001", "10.00")};
    aplicadas.archivoAplicado = true;
    aplicadas.redesDelArchivo = {4};
    EXPECT_EQ(rechazo(filas), q("Este archivo ya fue aplicado como archivo de RAPIPAGO: sus pagos no se imputarán de nuevo "
                                "en otro modo."));
    aplicadas.redesDelArchivo = {16};
    o.modo = o.columna = 17;
    EXPECT_EQ(rechazo(filas), QString());
}

// A checked row found equal to a payment booked since the list was read is passed over and
// counted, unless the clerk said it is a new payment; the counts tell what was not booked.
TEST_F(Aplicacion, LoIgualAUnPagoImputadoSeCuentaYNoSeImputa)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    QList<FilaImportada> filas{Fila("15/03/2026", "5001", "10.00", {}, 1), Fila("15/03/2026", "5001", "20.00", {}, 2),
                               Fila("15/03/2026", "5001", "30.00", {}, 3)};
    filas[2].marcada = false;
    aplicadas.iguales = {2};
    const PlanDeAplicacion plan = aplicar(filas);
    EXPECT_EQ(plan.pagos, QList<int>{1});
    EXPECT_EQ(movimientos(plan), QStringList{q("0 3 10.00 (PF) Perez - 1A")});
    EXPECT_EQ((QList<int>{plan.pagosListados, plan.imputados, plan.igualesOmitidas, plan.sinMarcar, plan.yaAplicadas}),
              (QList<int>{3, 1, 1, 1, 0}));
}

// A row whose own date was not read, or that carries no reading at all (made otherwise than by a
// network's reader), stops the plan before anything is written, naming the row.
TEST_F(Aplicacion, LoQueNoSeLeyoDetieneTodoYNombraElRenglon)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    const auto falla = [this](const FilaImportada &fila) {
        try {
            aplicar({Fila("15/03/2026", "5001", "10.00"), fila});
        } catch (const FallaDePlanilla &f) {
            return f.mensaje;
        }
        return QString();
    };
    EXPECT_EQ(falla(Fila("31/02/2026", "5001", "10.00")),
              q("No se aplicó ningún pago: en el renglón 2 de la lista la fecha \"31/02/2026\" no es válida."));
    FilaImportada sinLeer = Fila("15/03/2026", "5001", "10.00");
    sinLeer.leido.reset();
    EXPECT_EQ(falla(sinLeer),
              q("No se aplicó ningún pago: en el renglón 2 de la lista no se sabe qué se leyó del archivo: léalo de nuevo."));
    o.fecha = QDate(2026, 4, 1); // the date chosen replaces the row's own, which is then not needed
    EXPECT_EQ(falla(Fila("--", "5001", "10.00")), QString());
}

// In every network mode the payment is booked as its reader read it: the amount, commission and
// surcharge to the ten-thousandth though the list shows them to the cent, the date read whatever
// the caption shows, the surcharge and days only in the modes that book the listed ones (Pago Mi
// Expensa and Plataforma de Pagos work out their own), the commission of the networks that list
// one, and Plataforma de Pagos' channel as the word of the texts.
TEST_F(Aplicacion, CadaModoImputaLoQueLeyoSuLector)
{
    o.imputarComision = true;
    const QList<int> conRecargoListado{2, 4, 6, 7, 8, 9, 10, 11, 12, 16, 18};
    const QList<int> sinComision{6, 8, 12, 13};
    for (int modo = 2; modo <= 18; ++modo) {
        SCOPED_TRACE(modo);
        o.modo = o.columna = modo;
        consultas.saldosDe[5001] = {SaldoDeCuenta{0, 5000, 0, 0}};
        const bool conComision = !sinComision.contains(modo);
        // The cells as the list shows them, each where the mode's network lists it.
        QStringList resto(5);
        resto[modo == 7 ? 1 : 0] = q("12.35");
        resto[modo == 7 ? 0 : 1] = q("9");
        resto[modo == 11 || modo == 18 ? 3 : 2] = conComision ? q("20.00") : q("x");
        resto[4] = q("PagoLink");
        FilaImportada fila = Fila("15.03.26", "5001", "1,000.00", resto);
        fila.leido = PagoLeido{5001, QDate(2026, 3, 15), 10000049, conComision ? 200002 : 0, 123456, 9, 0, q("PagoLink")};
        const PlanDeAplicacion plan = aplicar({fila});

        const bool recargo = conRecargoListado.contains(modo);
        QStringList detalles;
        qint64 haber = 0;
        for (const MovimientoDeAplicacion &m : plan.asientos.movimientos) {
            EXPECT_EQ(m.fecha, QDate(2026, 3, 15));
            haber += m.haber;
            detalles << m.detalle;
        }
        EXPECT_EQ(haber, 10000049);
        if (recargo) {
            ASSERT_EQ(plan.asientos.movimientos.size(), 2);
            EXPECT_EQ(plan.asientos.movimientos.first().haber, 123456);
            EXPECT_TRUE(detalles.first().startsWith(q("(2do.V. 9 días) "))) << detalles.first().toStdString();
        } else {
            EXPECT_EQ(plan.asientos.movimientos.size(), 1);
        }
        if (modo == 15)
            EXPECT_EQ(detalles.last(), q("(PagoLink) Perez - 1A"));
        qint64 cargada = 0;
        for (const EntradaDeAplicacion &e : plan.asientos.entradas)
            if (e.clase == EntradaDeAplicacion::Clase::CargoDeGastos)
                cargada += e.importe;
        EXPECT_EQ(cargada, conComision ? 200002 : 0);
        EXPECT_EQ(plan.comisiones, conComision ? QList<int>{1} : QList<int>{});
    }
}

class PorCuenta : public Aplicacion
{
protected:
    PorCuenta()
    {
        o.modo = o.columna = 15;
        o.porCuenta = true;
        o.imputarComision = true;
        consultas.hojas[{5, 1}] = HojaDeCobranza{QDate(2026, 3, 10), QDate(2026, 3, 20)};
    }
    // A Plataforma de Pagos payment to account 1 of owner 5001 through "PagoLink".
    static FilaImportada Pago(const char *importe, const char *comision = "")
    {
        FilaImportada fila = Fila("15/03/2026", "5001", importe, {q("1"), q(""), q(comision), q(""), q("PagoLink")});
        fila.leido->recargo = fila.leido->dias = 0;
        fila.leido->cuenta = 1;
        fila.leido->canal = q("PagoLink");
        return fila;
    }
};

TEST_F(PorCuenta, ExcedenteComoRecargoConDiasDesdeElVencimiento)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 500, 0, 0}, SaldoDeCuenta{1, 900, 0, 0}};
    const PlanDeAplicacion plan = aplicar({Pago("1,000.00")});
    EXPECT_EQ(movimientos(plan), (QStringList{q("1 20 100.00 (2do.V. 5 días) PagoLink Perez - 1A"),
                                              q("1 3 900.00 (PagoLink) Perez - 1A")}));
    EXPECT_EQ(saldos(plan), QStringList{q("5001/1 0.00 0.00 0.00")});
    EXPECT_TRUE(plan.log.isEmpty());
    EXPECT_TRUE(preguntas.isEmpty());
}

// The commission is charged first, so the surcharge is what the payment exceeds the debt by
// before it; the particular expense it adds stays owed when the payment ends on the expenses.
TEST_F(PorCuenta, LaComisionSeCargaAntesDelPago)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{1, 100, 0, 0}};
    const PlanDeAplicacion plan = aplicar({Pago("105.00", "5.00")});
    EXPECT_EQ(entradas(plan), (QStringList{q("1  GASTOS_D=5.00 | 100.00 0.00 5.00"),
                                           q("1 Punitorios 2do.V.PagoLink INTERES_PA=-5.00 | 100.00 5.00 5.00"),
                                           q("1 Pago punit. 2do.v.PagoLink INTERES_PA=5.00 | 100.00 0.00 5.00"),
                                           q("1 Pago de expensas PagoLink EXPENSA_H=100.00 | 0.00 0.00 5.00")}));
    EXPECT_EQ(saldos(plan), QStringList{q("5001/1 0.00 0.00 5.00")});
}

// A debt of one peso or less asks first: Yes books the payment, the rest as a credit; No books
// only the commission.
TEST_F(PorCuenta, DeudaMuyBajaPregunta)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{1, 0.80, 0, 0}};
    respuesta = false;
    PlanDeAplicacion plan = aplicar({Pago("50.00", "1.00")});
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_EQ(preguntas.first(),
              q("El monto pendiente de cobro es muy bajo. Es posible que ya se haya cobrado:\rPropietario: 5001\rCuenta: 1\r"
                "Monto cobrado a imputar: $ 50.00\rDeuda en cta cte: $ 0.80\r\r¿Desea imputar esta cobranza como anticipo de "
                "expensas? (indicanco \"No\", no se cobrará nada)"));
    EXPECT_TRUE(movimientos(plan).isEmpty());
    EXPECT_EQ(saldos(plan), QStringList{q("5001/1 0.80 0.00 1.00")});
    respuesta = true;
    plan = aplicar({Pago("50.00", "1.00")});
    EXPECT_EQ(movimientos(plan), (QStringList{q("1 3 0.80 (PagoLink) Perez - 1A"), q("1 30 1.00 RGP PagoLink: Perez - 1A"),
                                              q("1 3 48.20 (PagoLink) Perez - 1A")}));
    EXPECT_EQ(saldos(plan), QStringList{q("5001/1 -48.20 0.00 0.00")});
}

// A commission taken off a payment the clerk chose not to collect was taken off nothing: the owner
// has not borne it, and the commission command may still charge it.
TEST_F(PorCuenta, LaComisionDeUnPagoNoCobradoNoQuedaSoportada)
{
    o.imputarComision = false;
    o.descontarComision = true;
    consultas.saldosDe[5001] = {SaldoDeCuenta{1, 0.80, 0, 0}};
    respuesta = false;
    PlanDeAplicacion plan = aplicar({Pago("50.00", "10.00")});
    EXPECT_TRUE(movimientos(plan).isEmpty());
    EXPECT_TRUE(plan.comisiones.isEmpty());
    respuesta = true;
    plan = aplicar({Pago("50.00", "10.00")});
    EXPECT_EQ(movimientos(plan), (QStringList{q("1 3 0.80 (PagoLink) Perez - 1A"), q("1 3 39.20 (PagoLink) Perez - 1A")}));
    EXPECT_EQ(plan.comisiones, QList<int>{1});
}

// An account the owner has no balance row of gets one when the building has that account, else
// the row is skipped and listed. Rename needs every row checked or booked before.
TEST_F(PorCuenta, CuentaSinSaldoYFilasSinMarcar)
{
    consultas.saldosDe[5001] = {SaldoDeCuenta{0, 100, 0, 0}};
    QList<FilaImportada> filas{Pago("10.00"), Pago("20.00")};
    filas[1].linea = 2;
    filas[1].celdas[4] = q("7");
    filas[1].leido->cuenta = 7;
    filas[1].marcada = false;
    PlanDeAplicacion plan = aplicar(filas);
    EXPECT_EQ(saldos(plan), QStringList{q("5001/1 -10.00 0.00 0.00")});
    EXPECT_FALSE(plan.completa);
    aplicadas.pagos = {1};
    filas[0].marcada = false;
    filas[1].marcada = true;
    plan = aplicar(filas);
    EXPECT_EQ(plan.omitidas, QStringList{q("5001: 20.00")});
    EXPECT_TRUE(plan.completa);
}

} // namespace
