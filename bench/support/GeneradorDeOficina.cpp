/*
 * Fills an open data folder with the history of an invented office by driving the program's own
 * table rules and operations. GenerarOficina runs comun() once for what the buildings share, then
 * edificio() for each building, which creates it and works its months in date order. A month
 * starts from the balances and open period the previous one left in the tables, so neither months
 * nor the steps inside them can be swapped. Random choices come from one sequence in the
 * Generador, so adding, dropping or moving a draw changes everything drawn later. Operations take
 * their date from a clock held for each step, and a failure travels as FallaDePlanilla.
 */
#include "bench/support/GeneradorDeOficina.h"

#include "bench/support/Azar.h"
#include "bench/support/FilaNueva.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/periodos/CierreDelPeriodo.h"
#include "quor/accounting/periodos/EstadoDeCajaDelPeriodo.h"
#include "quor/accounting/ventanasperiodos/RubrosParaCerrar.h"
#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/RubrosDeLaCaja.h"
#include "quor/collections/importacion/AplicacionDeCobranza.h"
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/liquidation/cargos/EnvioDeGastos.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/cargos/MarcadoDeGastos.h"
#include "quor/liquidation/planilla/NuevaPlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/planilla/TotalesDePlanilla.h"
#include "tests/support/muestra/CarpetaDeMuestra.h"

#include <QList>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// The source texts hold accented letters in UTF-8, so they pass through here to become QString.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const std::array Calles{"Av. Rivadavia", "Corrientes", "Santa Fe", "Córdoba", "Belgrano", "San Martín", "Mitre",
                        "Sarmiento", "Moreno", "Lavalle", "Tucumán", "Viamonte"};
const std::array Nombres{"María", "José", "Ana", "Carlos", "Laura", "Jorge", "Silvia", "Roberto", "Marta", "Luis",
                         "Graciela", "Ricardo", "Patricia", "Héctor", "Susana", "Daniel"};
const std::array Apellidos{"González", "Rodríguez", "Gómez", "Fernández", "López", "Díaz", "Martínez", "Pérez",
                           "García", "Sánchez", "Romero", "Sosa", "Álvarez", "Torres", "Ruiz", "Ramírez"};

// The rubros a building's month is spent on, with what a unit pays for each, in pesos of 2016.
struct RubroDeGasto {
    const char *descripcion;
    int porUnidad;
};
// The position in this list has meaning in cargarComprobantes: entries 0 to 3 are spent every
// month, 4 to 6 in about half of them, and entry 2 is charged to the lift column. Reordering the
// list changes who pays what.
const std::array<RubroDeGasto, 7> RubrosDeGasto{{{"SUELDOS Y CARGAS SOCIALES", 900}, {"SERVICIOS PUBLICOS", 250},
                               {"ABONO ASCENSORES", 120}, {"LIMPIEZA", 150}, {"SEGUROS", 60},
                               {"HONORARIOS ADMINISTRACION", 200}, {"MANTENIMIENTO", 180}}};
const std::array Proveedores{"Ascensores del Plata S.A.", "Edesur S.A.", "Aysa", "Limpieza Integral SRL",
                             "La Segunda Seguros", "Estudio Contable Ruiz", "Plomería Central",
                             "Electricidad Norte", "Fumigaciones Sur", "Pinturería Mitre", "Vidriería Once",
                             "Cerrajería Lavalle"};

// How an owner pays his expenses: every month, some months, or seldom.
enum class Conducta { Puntual, Irregular, Moroso };

// Kept in memory while the owner's building is worked, so that cobrar needs only the balances from
// the tables.
struct Propietario {
    double cod = 0;
    QString nombre, unidad;
    Conducta conducta = Conducta::Puntual;
    bool porRed = false; // pays through a payment network, not at the desk
};

// The most a long RIPSA line holds, in cents: larger debts are paid at the desk.
constexpr qint64 MaximoDeLaRed = 9999999;

void Desfiltrar(db::Table &tabla)
{
    tabla.setFiltered(false);
    tabla.setFilter(QString());
}

// Prices rise through the years: 3 % a month, as the office's ten years saw.
double Inflacion(int mes)
{
    // Month 0 keeps the base price; month 12 gives 1.03 to the twelfth, about 1.43 times it.
    double factor = 1;
    for (int m = 0; m < mes; ++m)
        factor *= 1.03;
    return factor;
}

// Holds what the months of every building need: the codes found by comun(), the random sequence
// and the owners of the building in hand. comun() must run before edificio(), which indexes the
// supplier and rubro lists it fills.
class Generador
{
public:
    Generador(TDM1 &dm, const TamanoDeOficina &tamano) : dm_(dm), tamano_(tamano), azar_(20160101) {}

    // Everything is done inside one operation, confirmed only at the end; an exception on the way
    // leaves confirmar() uncalled.
    void comun()
    {
        OperacionDePlanilla operacion(dm_);
        const sys::Clock::Override dia(primerMes());
        AgregarRubrosDeMuestra(dm_);
        // The network's collections are deposited in each building's bank account.
        Fila(*dm_.Rubros, {{"DESCRIPCION", q("DEPOSITOS RIPSA")}});
        for (const RubroDeGasto &rubro : RubrosDeGasto) {
            Fila(*dm_.Rubros, {{"DESCRIPCION", q(rubro.descripcion)}});
            // The code is read back from the row just posted, so this must come before the next
            // append. The list stays parallel to RubrosDeGasto, index by index.
            rubrosDeGasto_ << int(dm_.Rubros->fieldByName(q("CODIGO"))->asInteger());
        }
        for (const char *nombre : Proveedores)
            proveedores_ << AgregarProveedor(dm_, q(nombre));
        // Read after all the rubros are in the table, since this and the search for the closing
        // rubros below work on its rows.
        caja_ = LeerRubrosDeLaCaja(*dm_.Rubros);
        // Filled by position, so the order must match the fields of RubrosDeCobranza.
        rubrosDeCobranza_ = {caja_.expensas.toInt(), caja_.adeudadas.toInt(), caja_.punitorios.toInt(),
                             caja_.reintegros.toInt(), caja_.depositos.toInt()};
        rubrosDelCierre_ = BuscarRubrosParaCerrar(*dm_.Rubros).codigos;
        operacion.confirmar();
    }

    // The building and all its months form one operation, so confirmar() is reached only when
    // every month has worked.
    void edificio(int cod, int unidades)
    {
        OperacionDePlanilla operacion(dm_);
        alta(cod, unidades);
        for (int mes = 0; mes < tamano_.meses; ++mes)
            trabajarMes(cod, mes);
        operacion.confirmar();
    }

private:
    // Brings the start to day 1, since every date of a month is counted as an offset from it: a
    // start of 15 May works from 1 May.
    QDate primerMes() const { return QDate(tamano_.inicio.year(), tamano_.inicio.month(), 1); }

    QString nombreDeEdificio(int cod) const
    {
        // Building 1 becomes "Consorcio Corrientes 137": street 1 of the list and 100 + 37. The
        // numbers stay between 100 and 4899.
        return q("Consorcio %1 %2").arg(q(Calles[cod % Calles.size()])).arg(100 + cod * 37 % 4800);
    }

    // The building, its first period, accounts and owners with their coefficients and balance rows.
    void alta(int cod, int unidades)
    {
        const sys::Clock::Override dia(primerMes());
        // The building's bank account, where the network deposits: bank accounts are numbered from
        // 1000, each its own number with that number as its code, so building 1 has 1000.
        const int banco = CuentaBancariaDelEdificio(cod);
        // CODIGO is the building's own code, which the building row below repeats in BANCO to
        // point here.
        Fila(*dm_.Bancos, {{"CODIGO", cod}, {"EDIFICIO", cod}, {"NOMBRE", q("Banco Nación")}, {"CBU", QString::number(banco)},
                           {"COMISION", 0.0}});
        Fila(*dm_.Accounts, {{"EDIFICIO", cod}, {"NUMERO", banco}, {"CODIGO", QString::number(banco)}, {"NOMBRE", q("Banco Nación")},
                             {"CTACTE", true}});
        // mid(10) drops "Consorcio " from the name and leaves the street and number. PERIODO 1
        // matches the period row added next, and columns 1 and 2 are those that COEF1 and COEF2
        // share out.
        Fila(*dm_.Edificios, {{"COD", cod}, {"NOMBRE", nombreDeEdificio(cod)}, {"DIRECCION", nombreDeEdificio(cod).mid(10)},
                              {"LOCALIDAD", q("Buenos Aires")}, {"PERIODO", 1}, {"INTXEXP", 3.0}, {"BOLETA", 0}, {"BANCO", cod},
                              {"COL1", q("A")}, {"COL_DESC1", q("Gastos generales")}, {"COL2", q("B")},
                              {"COL_DESC2", q("Ascensores")}});
        Fila(*dm_.Periodos, {{"Edificio", cod}, {"Periodo", 1}, {"Descripcion", MesAnioTexto(primerMes())}});
        const std::array cuentas{q("Expensas comunes"), q("Expensas extraordinarias")};
        for (int cuenta = 0; cuenta < int(cuentas.size()); ++cuenta)
            Fila(*dm_.Accounts, {{"EDIFICIO", cod}, {"NUMERO", cuenta}, {"NOMBRE", cuentas[cuenta]}, {"CTACTE", false}});

        // A unit's share grows with its size; the shops have no lift.
        QList<int> metros;
        // All sizes are drawn before any owner is made, because each coefficient divides by the
        // total.
        for (int u = 0; u < unidades; ++u)
            metros << azar_.entre(35, 140);
        const double total = std::accumulate(metros.begin(), metros.end(), 0.0);
        // Two shops on the ground floor, then four flats a floor, "1A" to "1D" and up.
        const int locales = unidades > 2 ? 2 : 0;
        const double conAscensor = std::accumulate(metros.begin() + locales, metros.end(), 0.0);
        // The owner rows below name no building themselves, so the cursor is placed on this one
        // before they are appended.
        dm_.Edificios->findKey({cod});
        propietarios_.clear();
        for (int u = 1; u <= unidades; ++u) {
            Propietario p;
            // Counts flats from zero, not floors: with two shops, unit 3 gives 0 and is "1A", unit
            // 7 gives 4 and is "2A". For a shop it is negative and goes unused.
            const int piso = u - locales - 1;
            p.unidad = u <= locales ? q("L%1").arg(u) : q("%1%2").arg(piso / 4 + 1).arg(QChar('A' + piso % 4));
            p.nombre = q("%1, %2").arg(q(Apellidos[azar_.entre(0, Apellidos.size() - 1)]),
                                       q(Nombres[azar_.entre(0, Nombres.size() - 1)]));
            const int conducta = azar_.entre(1, 100);
            // One draw from 1 to 100 splits the owners 80, 15 and 5 in a hundred; 83, for example,
            // is Irregular.
            p.conducta = conducta <= 80 ? Conducta::Puntual : conducta <= 95 ? Conducta::Irregular : Conducta::Moroso;
            p.porRed = azar_.cada(60);
            const bool local = u <= locales;
            // A flat of 70 square metres in a building of 7,000 has COEF1 0.01. Shops are left out
            // of both sides of COEF2, so the flats alone add up to 1.
            Fila(*dm_.Propietarios, {{"NOMBRE", p.nombre}, {"UNIDAD", p.unidad}, {"SUPERFICIE", metros[u - 1]},
                                     {"COEF1", metros[u - 1] / total}, {"COEF2", local ? 0.0 : metros[u - 1] / conAscensor}});
            // The owner's code is not set here but read from the posted row; balances and network
            // lines are keyed by it.
            p.cod = dm_.Propietarios->fieldByName(q("COD"))->asFloat();
            // Both accounts start with a zero balance row, because cobrar stops with an error when
            // the row of account 0 is not found.
            for (int cuenta = 0; cuenta < int(cuentas.size()); ++cuenta)
                Fila(*dm_.Saldos, {{"PROPIETARI", p.cod}, {"CUENTA", cuenta}, {"EDIFICIO", cod}, {"DESCRIPCIO", cuentas[cuenta]},
                                   {"SALDO_E", 0.0}, {"SALDO_I", 0.0}, {"SALDO_G", 0.0}});
            propietarios_ << p;
        }
    }

    // Collecting comes first, so owners pay what earlier sheets left owing and nobody owes
    // anything in the first month. Vouchers must exist before the sheet takes them, and they are
    // paid on the 28th, a day after the sheet's date. Closing comes last, once the month's
    // movements are in.
    void trabajarMes(int cod, int mes)
    {
        const QDate inicio = primerMes().addMonths(mes);
        cobrar(cod, inicio);
        const QList<double> comprobantes = cargarComprobantes(cod, mes, inicio);
        liquidar(cod, inicio);
        pagarComprobantes(comprobantes, inicio.addDays(27));
        cerrarPeriodo(cod, inicio);
    }

    // The month's vouchers of the building's suppliers, marked to go to the sheet; their REF.
    QList<double> cargarComprobantes(int cod, int mes, const QDate &inicio)
    {
        const sys::Clock::Override dia(inicio);
        QList<double> refs;
        for (int r = 0; r < int(RubrosDeGasto.size()); ++r) {
            // The draw is made only for entries 4 and up, as the test on r comes first.
            if (r >= 4 && !azar_.cada(50))
                continue;
            DatosDeComprobante d;
            // Shifts by building, so the same rubro goes to different suppliers: building 1 starts
            // at supplier 1, building 2 at supplier 2. Seven rubros over twelve suppliers never
            // repeat one within a month.
            d.proveedor = proveedores_[(r + cod) % proveedores_.size()];
            d.edificio = cod;
            d.rubro = rubrosDeGasto_[r];
            d.columna = r == 2 ? 2 : 1;
            d.fecha = inicio.addDays(azar_.entre(0, 4));
            d.comprobante = q("F");
            d.letra = q("C");
            d.pv = 1;
            // Building 3, month 14, rubro 2 gives 300142. The last digit holds the rubro, so the
            // numbers stay distinct while there are at most ten rubros and fewer than 10,000
            // months.
            d.numero = cod * 100000 + mes * 10 + r;
            const double porUnidad = RubrosDeGasto[r].porUnidad * Inflacion(mes) * azar_.entre(90, 110) / 100.0;
            // Rounded to whole cents. At 900 a unit, month 0 and a draw of 105, a unit pays 945
            // and 50 units make 47,250.
            d.importe = std::round(porUnidad * propietarios_.size() * 100) / 100;
            d.descripcion = QStringList{q("%1 %2").arg(q(RubrosDeGasto[r].descripcion).toLower(), MesAnioTexto(inicio))};
            if (!dm_.Gastos->append())
                throw FallaDePlanilla{dm_.Gastos->lastError().message};
            GrabarComprobante(dm_, d, true);
            AlternarMarca(dm_);
            // Taken while the new voucher is still the current row; pagarComprobantes finds it
            // again by this number.
            refs << dm_.Gastos->fieldByName(q("REF"))->asFloat();
        }
        return refs;
    }

    // The month's ordinary sheet with the vouchers on it, liquidated and accepted.
    void liquidar(int cod, const QDate &inicio)
    {
        const DatosDePlanilla datos = PlanillaOrdinaria(inicio);
        const sys::Clock::Override dia(datos.fecha);
        // Some of the calls below receive no building code, so the building must be the current
        // row.
        require(dm_.Edificios->findKey({cod}), "el edificio");
        NuevaPlanilla(dm_, cod, datos);
        // Narrows the table to this building's pending vouchers of account 0 while they are sent.
        // The filter comes off afterwards, since a voucher would drop out of it once liquidated.
        Filtrar(*dm_.Gastos, q("(Edificio = %1) and (Cuenta = 0) and not Liquidado").arg(cod));
        EnviarGastos(dm_, {}, [](const QString &) {});
        Desfiltrar(*dm_.Gastos);
        Liquidar(dm_, ColumnasDelEdificio(dm_));
        AceptarLiquidacion(dm_, {false, datos.descripcion});
    }

    bool paga(Conducta conducta)
    {
        // One draw per owner and month. A Moroso pays in about 12 months of a hundred, and then
        // settles everything he owes at once.
        switch (conducta) {
        case Conducta::Puntual:
            return azar_.cada(97);
        case Conducta::Irregular:
            return azar_.cada(60);
        case Conducta::Moroso:
            return azar_.cada(12);
        }
        return false;
    }

    // Each owner who pays this month pays all he owes on account 0, before the month's sheet: at
    // the desk, with a receipt, or through the payment network, whose list of the month is
    // imported and applied on the 20th.
    void cobrar(int cod, const QDate &inicio)
    {
        const int periodo = int(dm_.Edificios->lookup(q("COD"), {cod}, q("PERIODO")).toInt());
        QByteArray red;
        for (const Propietario &p : propietarios_) {
            if (!paga(p.conducta))
                continue;
            require(dm_.Saldos->findKey({p.cod, 0}), "el saldo del propietario");
            const double e = Importe(*dm_.Saldos, "SALDO_E"), i = Importe(*dm_.Saldos, "SALDO_I"),
                         g = Importe(*dm_.Saldos, "SALDO_G");
            // Skips owners with nothing to pay, including those whose balance is in their favour.
            if (e + i + g < 0.01)
                continue;
            const QDate fecha = inicio.addDays(azar_.entre(0, 19));
            // Desk hours, from 9:00 to 17:59. The clock is held for this owner only and released
            // when the turn of the loop ends.
            const sys::Clock::Override dia(QDateTime(fecha, QTime(9 + azar_.entre(0, 8), azar_.entre(0, 59))));
            const qint64 centavos = qRound64((e + i + g) * 100);
            // The line has seven digits for the amount, so 99,999.99 still fits; one cent more
            // needs eight and is collected at the desk instead.
            if (p.porRed && centavos <= MaximoDeLaRed) {
                red += LineaDeLaRed(int(p.cod), fecha, centavos);
                continue;
            }
            CobranzaManual cobranza;
            cobranza.propietario = p.cod;
            cobranza.nombre = p.nombre;
            cobranza.unidad = p.unidad;
            cobranza.edificio = cod;
            cobranza.periodo = periodo;
            cobranza.fecha = fecha;
            cobranza.hora = sys::Clock::now().time();
            cobranza.rubros = rubrosDeCobranza_;
            cobranza.cuenta = 0;
            cobranza.saldoE = e;
            cobranza.saldoI = i;
            cobranza.saldoG = g;
            cobranza.descripcion = Valor(*dm_.Saldos, "DESCRIPCIO").toString();
            // The amounts paid equal the three balances given above, so the receipt settles each
            // part in full.
            cobranza.E = e;
            cobranza.I = i;
            cobranza.G = g;
            AsentarCobranza(dm_, PlanificarCobranza(cobranza));
        }
        // Payments fall between the 1st and the 20th, so the list is applied on the 21st, after
        // the last of them. A month without network payers has no list.
        if (!red.isEmpty())
            aplicarRed(red, inicio.addDays(20));
    }

    // The network's list of payments, read and applied as the collections window applies it.
    void aplicarRed(const QByteArray &archivo, const QDate &dia)
    {
        const sys::Clock::Override hora(QDateTime(dia, QTime(18, 0)));
        // A list applied on 21 March 2016 is named RI160321.txt.
        const QString nombre = q("RI%1.txt").arg(dia.toString(q("yyMMdd")));
        ConsultasDeTablas consultas(dm_);
        const ListaDeCobranza lista = LeerArchivoDeCobranza(3, archivo, nombre, consultas);
        require(lista.aceptable, "la lista de la red");
        OpcionesDeAplicacion opciones;
        opciones.modo = opciones.columna = 3;
        opciones.archivo = nombre;
        opciones.rubros = caja_;
        AsentarAplicacion(dm_, PlanificarAplicacion(lista.filas, opciones, LeerLineasAplicadas(dm_, lista), consultas, {}),
                          lista);
    }

    void pagarComprobantes(const QList<double> &refs, const QDate &fecha)
    {
        const sys::Clock::Override dia(fecha);
        for (const double ref : refs) {
            // PagarComprobante gets no reference, so the cursor must be on the voucher, whose
            // whole SALDO is then paid.
            require(dm_.Gastos->findKey({ref}), "el comprobante");
            PagarComprobante(dm_, Importe(*dm_.Gastos, "SALDO"), fecha, fecha);
        }
    }

    // The month's summary, then its closing into the next month's period.
    void cerrarPeriodo(int cod, const QDate &inicio)
    {
        // The last day of the month whatever its length: 29 February in 2016.
        const sys::Clock::Override dia(inicio.addMonths(1).addDays(-1));
        require(dm_.Edificios->findKey({cod}), "el edificio");
        const int periodo = int(dm_.Edificios->fieldByName(q("PERIODO"))->asInteger());
        const QString descripcion = MesAnioTexto(inicio);
        db::Error error;
        // The steps run in this order and stop at the first that fails, whose error gives the
        // message thrown. Any result of the summary but Fallo lets the closing go on, while the
        // closing itself must return Cerrado.
        if (ConstruirResumen(dm_, cod, periodo, nombreDeEdificio(cod), rubrosDelCierre_.resumen, error) == ResultadoDelResumen::Fallo
            || !UbicarEstadoDeCaja(dm_, cod, periodo, descripcion, error)
            || CerrarPeriodo(dm_, {cod, periodo, descripcion, MesAnioTexto(inicio.addMonths(1))}, rubrosDelCierre_, error)
                   != ResultadoDelCierre::Cerrado)
            throw FallaDePlanilla{error.message};
    }

    // Throws instead of ending the program, so the pending operation is left unconfirmed. `que`
    // completes the sentence, article included, as in "No se encontró el edificio".
    static void require(bool hecho, const char *que)
    {
        if (!hecho)
            throw FallaDePlanilla{q("No se encontró %1").arg(q(que))};
    }

    TDM1 &dm_;
    TamanoDeOficina tamano_;
    Azar azar_;
    QList<int> rubrosDeGasto_;
    QList<double> proveedores_;
    RubrosDeCobranza rubrosDeCobranza_;
    RubrosDelCierre rubrosDelCierre_;
    // Kept whole because the network's application takes it as it is, while the desk uses the
    // numbers in rubrosDeCobranza_.
    RubrosDeLaCaja caja_;
    // Only the owners of the building being worked; alta empties and refills it.
    QList<Propietario> propietarios_;
};

int Contar(TDM1 &dm, const QString &sql)
{
    // A query that yields no value counts as 0.
    return BaseDePlanillas(dm).scalar(sql).value_or(QVariant(0)).toInt();
}

} // namespace

DatosDePlanilla PlanillaOrdinaria(const QDate &mes)
{
    DatosDePlanilla datos;
    datos.nombre = q("Expensas Ordinarias");
    datos.descripcion = MesAnioTexto(mes);
    // The offsets count from day 1, so `mes` must be the first of its month; day 27 exists in
    // February too.
    datos.fecha = mes.addDays(26);
    datos.vence = mes.addMonths(1).addDays(9);
    datos.vence2 = mes.addMonths(1).addDays(19);
    return datos;
}

QByteArray LineaDeLaRed(int propietario, const QDate &fecha, qint64 centavos)
{
    // Fixed columns, counted from 0, over a line of blanks. Owner 7012 is written as "0007" and
    // "012", and 123456 cents as "0123456". Each replacement is as long as its field; a longer
    // value would push the later columns along, so the amount must not pass seven digits.
    QByteArray linea(147, ' ');
    linea[0] = '1';
    linea.replace(13, 4, QByteArray::number(propietario / 1000).rightJustified(4, '0'));
    linea.replace(17, 3, QByteArray::number(propietario % 1000).rightJustified(3, '0'));
    linea.replace(66, 8, fecha.toString(QStringLiteral("yyyyMMdd")).toLatin1());
    linea.replace(74, 7, QByteArray::number(centavos).rightJustified(7, '0'));
    return linea + "\r\n";
}

QList<int> UnidadesPorEdificio(const TamanoDeOficina &tamano)
{
    // Weights 2 to 6 in turn, building 1 the heaviest; what the rounding leaves goes to building 1.
    QList<int> pesos;
    for (int e = 0; e < tamano.edificios; ++e)
        pesos << 6 - (e % 5);
    const int total = std::accumulate(pesos.begin(), pesos.end(), 0);
    QList<int> unidades;
    // The default 2,500 units in 50 buildings have weights adding up to 200, giving 75, 62, 50, 37
    // and 25 in turn. That makes 2,490, and the 10 left over bring building 1 to 85.
    for (const int peso : pesos)
        unidades << std::max(1, tamano.unidades * peso / total);
    // Needs at least one building, as the first entry is written without a check.
    unidades[0] += tamano.unidades - std::accumulate(unidades.begin(), unidades.end(), 0);
    return unidades;
}

ResumenDeOficina GenerarOficina(TDM1 &dm, const TamanoDeOficina &tamano, const std::function<void(const QString &)> &avance)
{
    Generador generador(dm, tamano);
    generador.comun();
    const QList<int> unidades = UnidadesPorEdificio(tamano);
    for (int e = 0; e < unidades.size(); ++e) {
        generador.edificio(e + 1, unidades[e]);
        // The listener is optional, and calling an empty std::function would throw.
        if (avance)
            avance(q("Edificio %1 de %2: %3 unidades").arg(e + 1).arg(unidades.size()).arg(unidades[e]));
    }
    return ContarOficina(dm);
}

ResumenDeOficina ContarOficina(TDM1 &dm)
{
    // The default condition is true for every row, so the same text also serves to count a whole
    // table.
    const auto contar = [&dm](const char *tabla, const char *condicion = "1 = 1") {
        return Contar(dm, q("SELECT COUNT(*) FROM %1 WHERE %2").arg(q(tabla), q(condicion)));
    };
    // Filled by position, in the order ResumenDeOficina declares its fields. Periods count only
    // once they have a closing date, which leaves out the one still open in each building.
    return {contar("Edificio"),   contar("Propieta"), contar("Proveedo"),   contar("CtaEdificio"), contar("Liquidacion"),
            contar("Gastos"),     contar("CtaCte"),   contar("Recibos"),    contar("Movimientos"),
            contar("Periodos", "Cierre IS NOT NULL")};
}
