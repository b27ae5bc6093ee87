#include "quor/collections/recibos/LlenadoDeRecibo.h"

#include "quor/collections/recibos/DetalleDeRecibo.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "platform/report/TemplateLoader.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/TLetras.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"

#include <QRegularExpression>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

constexpr const char *kLlenados[] = {
    "ReciboNro",     "ReciboNro2",    "ReciboNro3",    "LabelLugar1",   "LabelLugar2",   "MemoDetalleME",
    "MemoMontosME",  "MemoDetalleME2", "MemoMontosME2", "ReportSaldo1", "ReportSaldo2", "ReportSaldo3",
    "ReportSaldo4",  "ReportSaldo5",  "ReportSaldo6",  "ReportSaldo7",  "ReportSaldo8",  "ReportVence2",
    "ReportVence3",  "ReportVence4",  "LetrasLabel"};

QVariant Valor(const db::Table *tabla, const char *campo)
{
    const db::Field *f = tabla ? tabla->findField(q(campo)) : nullptr;
    return f ? f->value() : QVariant();
}

double Numero(const db::Table *tabla, const char *campo)
{
    return Valor(tabla, campo).toDouble();
}

qint64 Diez(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

// The text of a read the receipt needed that failed: the run stops with it.
[[noreturn]] void NoSeLeyo(const QString &que, const db::Table &tabla)
{
    throw FallaDePlanilla{NoSePudoLeer(que, tabla.lastError().message)};
}

QString Moneda(qint64 diezmilesimos)
{
    return ImporteMoneda(Dinero::DeDiezmilesimos(diezmilesimos), 15);
}

// The amount in words: no currency word, upper case; empty unless above 0.
QString TotalEnLetras(double total)
{
    if (Diez(total) <= 0)
        return QString();
    TLetras letras;
    letras.Numero = Dinero::RedondearDiezmilesimos(total);
    return MayusculasAcentos(letras.Texto().trimmed());
}

} // namespace

struct LlenadoDeRecibo::Recibo {
    double cuenta = 0, edificio = 0, propietario = 0, total = 0;
    qint64 numero = 0;
    QDate fecha;
};

struct LlenadoDeRecibo::Hoja {
    double planilla = 0;
    QDate vence1, vence2;
};

LlenadoDeRecibo::LlenadoDeRecibo(report::TemplateLoader &loader, QString localidad)
    : loader_(loader), elementos_(loader), localidad_(std::move(localidad)), recibos_(loader.tableObject(q("Recibos"))),
      recibosD_(loader.tableObject(q("RecibosD"))), edificio_(loader.tableObject(q("Edificio"))),
      liquidacion_(loader.tableObject(q("Liquidacion"))), ctaEdificio_(loader.tableObject(q("CtaEdificio")))
{
    for (const char *nombre : kLlenados)
        if (report::Element *e = elementos_.buscar(nombre))
            disenados_.insert(e, e->text);
}

bool LlenadoDeRecibo::posible() const
{
    return recibos_ && edificio_ && liquidacion_ && ctaEdificio_;
}

// A read the receipt needs that fails stops the print with the reason: a receipt printed as if its
// building had no sheet, or without its lines, would be a wrong receipt handed to an owner.
void LlenadoDeRecibo::llenar()
{
    for (auto it = disenados_.cbegin(); it != disenados_.cend(); ++it)
        it.key()->text = it.value();
    try {
        llenarRecibo();
    } catch (const FallaDePlanilla &falla) {
        loader_.stopRun(falla.mensaje);
    }
}

void LlenadoDeRecibo::llenarRecibo()
{
    if (!recibos_ || recibos_->isEmpty())
        return;
    // Read through the run, not the table: a page or group footer prints its own receipt while
    // the table has already moved on to the next one.
    const auto campo = [this](const char *nombre) { return loader_.evaluate(q("Recibos.") + q(nombre)); };
    Recibo r;
    r.cuenta = campo("CUENTA").toDouble();
    r.edificio = campo("EDIFICIO").toDouble();
    r.propietario = campo("PROPIETARIO").toDouble();
    r.total = campo("TOTAL").toDouble();
    r.numero = campo("NUMERO").toLongLong();
    r.fecha = campo("FECHA").toDate();
    elementos_.poner("LetrasLabel", TotalEnLetras(r.total));
    if (!posible())
        return;
    Hoja hoja;
    if (!buscarHoja(r, hoja) || !buscarLiquidacion(r, hoja))
        return;
    llenarNumeroYLugar(r);
    qint64 total2 = 0;
    const qint64 total1 = llenarDetalle(r, hoja, total2);
    PonerEnTodos(elementos_, {"ReportSaldo1", "ReportSaldo3", "ReportSaldo5", "ReportSaldo7"}, Moneda(total1));
    const bool dosFechas = hoja.vence1 != hoja.vence2;
    const QString asteriscos = q(kCincoAsteriscos);
    PonerEnTodos(elementos_, {"ReportSaldo2", "ReportSaldo4", "ReportSaldo6", "ReportSaldo8"},
                 dosFechas ? Moneda(total2) : asteriscos);
    PonerEnTodos(elementos_, {"ReportVence2", "ReportVence3", "ReportVence4"},
                 dosFechas ? FechaCorta(hoja.vence2) : asteriscos);
    agregarLineasDelRecibo(r);
}

// The sheet of the receipt's building and account dated on or before the receipt, else their
// last liquidated sheet.
bool LlenadoDeRecibo::buscarHoja(const Recibo &r, Hoja &hoja)
{
    const QString alcance = q("(CUENTA = %1) and (EDIFICIO = %2)").arg(NumeroDeFiltro(r.cuenta), NumeroDeFiltro(r.edificio));
    const auto ultima = [&](const QString &filtro) { return filtrar(q("CtaEdificio"), *ctaEdificio_, filtro, true, r); };
    if (!ultima(alcance + q(" and (FECHA <= %1)").arg(FechaDeFiltro(r.fecha)))
        && !ultima(alcance + q(" And (LIQUIDADA = True)")))
        return false;
    hoja.planilla = Numero(ctaEdificio_, "PLANILLA");
    hoja.vence1 = Valor(ctaEdificio_, "VENCE").toDate();
    const QDate segundo = Valor(ctaEdificio_, "VENCE2").toDate();
    hoja.vence2 = segundo.isValid() ? segundo : hoja.vence1;
    return true;
}

bool LlenadoDeRecibo::buscarLiquidacion(const Recibo &r, const Hoja &hoja)
{
    const QString filtro = q("(EDIFICIO = %1) and (TIPOCUENTA = %2) and (NUMERO = %3) and (PROPIETARI = %4)")
                               .arg(NumeroDeFiltro(r.edificio), NumeroDeFiltro(r.cuenta), NumeroDeFiltro(hoja.planilla), NumeroDeFiltro(r.propietario));
    return filtrar(q("Liquidacion"), *liquidacion_, filtro, false, r);
}

// Whether `filtro` selects a row of the template's `tabla`, standing on the last one or the first.
bool LlenadoDeRecibo::filtrar(const QString &nombre, db::Table &tabla, const QString &filtro, bool ultima, const Recibo &r)
{
    if (!loader_.setTableFilter(nombre, filtro) || (!(ultima ? tabla.last() : tabla.first()) && tabla.lastError().isError()))
        NoSeLeyo(q("la liquidación del recibo %1").arg(r.numero), tabla);
    return !tabla.isEmpty();
}

void LlenadoDeRecibo::llenarNumeroYLugar(const Recibo &r)
{
    if (elementos_.poner("ReciboNro", q("Nº: ") + CompletarCeros(QString::number(r.numero), 8)))
        for (const char *copia : {"ReciboNro2", "ReciboNro3"})
            elementos_.copiarLineas("ReciboNro", copia);
    if (elementos_.poner("LabelLugar1", localidad_ + q(", ") + FechaCorta(r.fecha)))
        elementos_.copiarLineas("LabelLugar1", "LabelLugar2");
}

// The detail memos, when the template has both, and the totals they are worked out with (zero
// without them).
qint64 LlenadoDeRecibo::llenarDetalle(const Recibo &r, const Hoja &hoja, qint64 &total2)
{
    total2 = 0;
    if (!elementos_.existe("MemoDetalleME") || !elementos_.existe("MemoMontosME"))
        return 0;
    LiquidacionDeRecibo l;
    l.saldoAnte = Numero(liquidacion_, "SALDO_ANTE");
    l.totalExpe = Numero(liquidacion_, "TOTAL_EXPE");
    l.intereses = Numero(liquidacion_, "INTERESES");
    l.gastosExt = Numero(liquidacion_, "GASTOS_EXT");
    l.dias = int(hoja.vence1.daysTo(hoja.vence2));
    const bool conEdificio = edificio_->locate(q("COD"), {r.edificio});
    if (!conEdificio && edificio_->lastError().isError())
        NoSeLeyo(ElEdificio(r.edificio), *edificio_);
    for (int n = 1; n <= 10; ++n) {
        l.titulos << (conEdificio ? Valor(edificio_, qPrintable(q("COL%1").arg(n))).toString() : QString());
        l.columnas << Numero(liquidacion_, qPrintable(q("TOTAL_COL%1").arg(n)));
    }
    if (conEdificio) {
        l.tasa = Numero(edificio_, "INTXEXP");
        l.redondeo.redondear = Valor(edificio_, "REDONDEO").toBool();
        l.redondeo.minimo = Valor(edificio_, "REDONDEOMINIMO").toInt();
        l.redondeo.tipo = Valor(edificio_, "REDONDEOTIPO").toInt();
    }
    const DetalleDeRecibo detalle = CalcularDetalleDeRecibo(l);
    elementos_.lineas("MemoDetalleME", detalle.textos);
    elementos_.lineas("MemoMontosME", detalle.montos);
    if (elementos_.existe("MemoDetalleME2") && elementos_.existe("MemoMontosME2")) {
        elementos_.copiarLineas("MemoDetalleME", "MemoDetalleME2");
        elementos_.copiarLineas("MemoMontosME", "MemoMontosME2");
    }
    total2 = detalle.total2;
    return detalle.total1;
}

// A receipt below what the liquidation asked lists the lines it paid, under an empty line. Only
// this receipt's lines: the template's `RecibosD` may show others.
void LlenadoDeRecibo::agregarLineasDelRecibo(const Recibo &r)
{
    if (!recibosD_ || !elementos_.existe("MemoDetalleME") || !elementos_.existe("MemoMontosME")
        || Diez(r.total) >= Diez(Numero(liquidacion_, "SUBTOTAL")))
        return;
    QStringList textos = elementos_.lineasDe("MemoDetalleME");
    QStringList montos = elementos_.lineasDe("MemoMontosME");
    textos << QString();
    montos << QString();
    CursorPropio lineas(recibosD_->database(), recibosD_->tableName(), q("NUMERO = %1").arg(NumeroDeFiltro(r.numero)));
    static const QRegularExpression saltos(q("\r\n|\r|\n"));
    RecorrerFilas(lineas, q("las líneas del recibo %1").arg(r.numero), [&](db::Table &linea) {
        // A concept of several lines keeps its amount beside its first line.
        const QStringList partes = Valor(&linea, "CONCEPTO").toString().split(saltos);
        textos << partes;
        const QVariant monto = Valor(&linea, "MONTO");
        montos << (monto.isNull() ? QString() : NumeroDePlantilla(monto.toDouble()));
        for (qsizetype i = 1; i < partes.size(); ++i)
            montos << QString();
    });
    elementos_.lineas("MemoDetalleME", textos);
    elementos_.lineas("MemoMontosME", montos);
}
