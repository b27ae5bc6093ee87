/*
 * Creates, edits, recalculates and deletes caretakers' pay slips, each a row of Sueldos with its
 * lines in SueldosD. The functions work on the current rows of the shared TDM1 tables, so the slip
 * must be the current one, and SueldosD must show just its lines, before they are called. Adding,
 * changing or deleting a line is followed by RecalcularRecibo, which brings the percentage
 * deductions, the rounding, the totals and the caretaker's pay up to date. Exigir turns a failed
 * table operation into an ErrorRegistro, and Escritura commits only when terminar is reached.
 */
#include "quor/registers/sueldos/ReciboDeSueldo.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/Field.h"
#include "platform/db/storage/Transaction.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesPeriodos.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/reglas/Membrete.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString kRedondeo = QStringLiteral("REDONDEO");
// The order carries meaning: a concept's TIPO less one is the index here, and EscribirLinea lists
// its amounts in the same order.
const char *const kColumnas[] = {"REM_CON_RET", "REM_EXENTAS", "DESCUENTOS"};

db::Field *F(db::Table *t, const char *campo) { return t->fieldByName(q(campo)); }

// Throws the table's own reason when an operation of it failed.
void Exigir(bool hecho, db::Table *t)
{
    if (hecho)
        return;
    // A row left open by the failed step is cancelled, so no half-written row stays pending in the
    // shared table.
    if (t->state() == db::Table::State::Edit || t->state() == db::Table::State::Insert)
        t->cancel();
    throw ErrorRegistro(t->lastError().message.isEmpty() ? q("No se pudo grabar el recibo.") : t->lastError().message);
}

// One write of the slips as a whole: begun, or refused with the folder's reason.
class Escritura
{
public:
    explicit Escritura(TDM1 &dm) : alcance_(*dm.Database1)
    {
        if (!alcance_.isActive())
            throw ErrorRegistro(alcance_.error().message);
    }
    void terminar()
    {
        if (!alcance_.commit())
            throw ErrorRegistro(alcance_.error().message);
    }

private:
    db::Transaction alcance_;
};

// Sums are kept as whole ten-thousandths, so adding many lines gathers no binary fraction error;
// 12.34 becomes 123400.
qint64 D(const db::Field *campo) { return Dinero::ADiezmilesimos(campo->asFloat()); }

// The column of a concept's kind (1, 2 or 3); null for a title.
const char *ColumnaDeTipo(qint64 tipo) { return tipo >= 1 && tipo <= 3 ? kColumnas[tipo - 1] : nullptr; }

// Appends a copied line to the current slip with the amounts it brings, without looking at the
// catalogue. Zero units and amounts are left unset in the row.
void EscribirLinea(TDM1 &dm, const TTipoSueldosD &linea)
{
    db::Table *d = dm.SueldosD;
    Exigir(d->append(), d);
    F(d, "SUELDO_ID")->setValue(F(dm.Sueldos, "ID")->value());
    F(d, "CODIGO")->setValue(linea.Codigo);
    F(d, "CONCEPTO")->setValue(linea.Concepto);
    if (linea.Unidades != 0)
        F(d, "UNIDADES")->setValue(double(linea.Unidades));
    const double importes[] = {linea.RemConRet, linea.RemExentas, linea.Descuentos};
    for (int i = 0; i < 3; ++i)
        if (importes[i] != 0)
            F(d, kColumnas[i])->setValue(importes[i]);
    Exigir(d->post(), d);
}

// Stands `SueldosConceptos` on the concept numbered `numero`.
void IrAConcepto(TDM1 &dm, int numero)
{
    if (!dm.SueldosConceptos->locate(q("ID"), {numero}))
        throw ErrorRegistro(q("No existe el concepto ") + CodigoConcepto(numero) + q("."));
}

// Needs IrAConcepto first, because the name and the kind of the line come from the current
// concept. A title has no column, so its amount is not written.
void EscribirLineaElegida(TDM1 &dm, const LineaElegida &linea, bool existe)
{
    db::Table *d = dm.SueldosD;
    db::Table *c = dm.SueldosConceptos;
    if (existe)
        Exigir(d->locate(q("CODIGO"), {linea.concepto}) && d->edit(), d);
    else {
        Exigir(d->append(), d);
        F(d, "SUELDO_ID")->setValue(F(dm.Sueldos, "ID")->value());
    }
    F(d, "CODIGO")->setValue(linea.concepto);
    F(d, "CONCEPTO")->setValue(F(c, "CONCEPTO")->value());
    if (linea.unidades > 0)
        F(d, "UNIDADES")->setValue(linea.unidades);
    else
        F(d, "UNIDADES")->clear();
    if (const char *columna = ColumnaDeTipo(F(c, "TIPO")->asInteger()))
        F(d, columna)->setValue(Dinero::RedondearDiezmilesimos(linea.importe));
    Exigir(d->post(), d);
}

} // namespace

QString CodigoConcepto(int numero)
{
    // 7 gives "0007"; a number with more than four digits keeps them all.
    return QString::number(numero).rightJustified(4, QLatin1Char('0'));
}

QString TextoCantidadConceptos(int lineas)
{
    if (lineas <= 0)
        return QString();
    if (lineas == 1)
        return q("Total: 1 concepto.");
    return q("Total: ") + QString::number(lineas) + q(" conceptos.");
}

void FiltrarSueldos(TDM1 &dm, int encargado)
{
    if (!dm.Sueldos->isOpen())
        return;
    dm.Sueldos->setFilter(q("Encargado = ") + NumeroDeFiltro(encargado));
    dm.Sueldos->setFiltered(true);
    // Ending on the last row matters: CrearRecibo and NumeroReciboSiguiente take the current slip
    // as the previous one.
    dm.Sueldos->last();
}

// An empty result means the number is accepted. Text that is no whole number, or does not fit an
// int, gets the second message; after that the field's own limits decide.
QString RechazoDeNumeroDeRecibo(TDM1 &dm, const QString &texto)
{
    const QString numero = texto.trimmed();
    if (numero.isEmpty())
        return q("Debe ingresarse un número de recibo.");
    bool esNumero = false;
    const int valor = numero.toInt(&esNumero);
    if (!esNumero)
        return q("Debe ingresarse un número de recibo válido.");
    const db::Field *campo = dm.Sueldos->findField(q("RECIBO_NRO"));
    return campo ? campo->numberRefusal(valor, numero) : QString();
}

// Counts on from the current slip, so 41 proposes 42; there is no proposal without a slip or when
// its number is empty.
std::optional<int> NumeroReciboSiguiente(TDM1 &dm)
{
    if (dm.Sueldos->isEmpty() || F(dm.Sueldos, "RECIBO_NRO")->isNull())
        return std::nullopt;
    return int(F(dm.Sueldos, "RECIBO_NRO")->asInteger()) + 1;
}

QString PeriodoPropuesto(const QDate &hoy)
{
    return MesAnioTexto(hoy);
}

void CrearRecibo(TDM1 &dm, int numero, const QString &periodo, const QDate &hoy)
{
    db::Table *s = dm.Sueldos;
    db::Table *e = dm.Encargados;
    // Everything taken from the previous slip is read before the append, which makes the new row
    // the current one. With no previous slip the values are null and there are no lines to copy.
    const bool hayAnterior = !s->isEmpty();
    const auto anterior = [&](const char *campo) { return hayAnterior ? F(s, campo)->value() : QVariant(); };
    const QString periodoAnterior = anterior("PERIODO").toString();
    QDate deposito = anterior("LEY_17250_FECHA").toDate();
    if (!deposito.isValid())
        deposito = hoy;
    // Without a previous period the place and date of payment take the current month's last day.
    const QDate pago = periodoAnterior.isEmpty() ? UltimoDiaMes(hoy) : FinPeriodo(periodoAnterior);
    const ListaSueldosD lineas = hayAnterior ? LineasDelRecibo(dm) : ListaSueldosD();
    const QVariant totales[] = {anterior("TOTAL_CON_RET"), anterior("TOTAL_EXENTAS"), anterior("TOTAL_DESCUENTOS"),
                                anterior("TOTAL_NETO")};
    const QVariant copiados[] = {anterior("FORMA_PAGO"), anterior("BANCO_PAGO"), anterior("CUENTA"),
                                 anterior("LEY_17250_BANCO")};
    const QString direccion = LeerMembrete(*dm.Admin).direccion;

    Escritura escritura(dm);
    Exigir(s->append(), s);
    F(s, "RECIBO_NRO")->setValue(numero);
    F(s, "EDIFICIO")->setValue(F(e, "EDIFICIO")->value());
    F(s, "ENCARGADO")->setValue(F(e, "CODIGO")->value());
    F(s, "TAREA")->setValue(F(e, "TAREA")->value());
    F(s, "PERIODO")->setValue(periodo);
    const char *camposTotales[] = {"TOTAL_CON_RET", "TOTAL_EXENTAS", "TOTAL_DESCUENTOS", "TOTAL_NETO"};
    for (int i = 0; i < 4; ++i)
        F(s, camposTotales[i])->setValue(totales[i].isNull() ? QVariant(0.0) : totales[i]);
    F(s, "LUGAR_FECHA_PAGO")->setValue(direccion + q(", ") + FechaCorta(pago));
    const char *camposCopiados[] = {"FORMA_PAGO", "BANCO_PAGO", "CUENTA", "LEY_17250_BANCO"};
    for (int i = 0; i < 4; ++i)
        F(s, camposCopiados[i])->setValue(copiados[i]);
    F(s, "LEY_17250_MES")->setValue(periodoAnterior);
    // Thirty days after the previous slip's date, or after today when it has none: 10 March gives
    // 9 April.
    F(s, "LEY_17250_FECHA")->setValue(deposito.addDays(30));
    Exigir(s->post(), s);
    // EscribirLinea takes SUELDO_ID from the current slip, so the new slip is posted and made
    // current before its lines are written.
    Exigir(s->last(), s);
    for (const TTipoSueldosD &linea : lineas)
        EscribirLinea(dm, linea);
    escritura.terminar();
    FiltrarSueldos(dm, int(F(e, "CODIGO")->asInteger()));
}

// Passes over the lines three times: the first adds up the remuneration subject to withholdings,
// the second rewrites the percentage deductions from that sum, and the third takes the totals. The
// rounding line is settled after them, and then the slip and its caretaker are written.
TotalesRecibo RecalcularRecibo(TDM1 &dm)
{
    db::Table *d = dm.SueldosD;
    db::Table *c = dm.SueldosConceptos;
    const db::Table::Bookmark lugar = d->bookmark();
    const QString indice = c->indexName();
    d->disableControls();
    c->setIndexName(QString());
    // Gives back the index, the place in the lines and the controls on every way out, exceptions
    // included. Being declared before the write, it is destroyed after it.
    struct Restaurar {
        db::Table *d, *c;
        db::Table::Bookmark lugar;
        QString indice;
        ~Restaurar()
        {
            c->setIndexName(indice);
            d->gotoBookmark(lugar);
            d->enableControls();
        }
    } restaurar{d, c, lugar, indice};

    Escritura escritura(dm);
    qint64 r = 0;
    // A failed step throws, so a read error is not taken for the end of the lines and cannot yield
    // short totals.
    for (Exigir(d->first(), d); !d->eof(); Exigir(d->next(), d))
        r += D(F(d, "REM_CON_RET"));
    for (Exigir(d->first(), d); !d->eof(); Exigir(d->next(), d)) {
        const QVariant clave{F(d, "CODIGO")->value()};
        const bool porcentual = c->lookup(q("ID"), {clave}, q("PORCENTUAL")).toBool();
        if (c->lookup(q("ID"), {clave}, q("TIPO")).toInt() != 3 || !porcentual)
            continue;
        // The units are the percentage: 11 units on a base of 1000.00 deduct 110.00.
        const double descuento = Dinero::RedondearDiezmilesimos(F(d, "UNIDADES")->asFloat() * Dinero::DeDiezmilesimos(r) / 100);
        Exigir(d->edit(), d);
        F(d, "REM_CON_RET")->clear();
        F(d, "REM_EXENTAS")->clear();
        F(d, "DESCUENTOS")->setValue(descuento);
        Exigir(d->post(), d);
    }
    qint64 ret = 0, desc = 0, ex = 0;
    int n = 0;
    for (Exigir(d->first(), d); !d->eof(); Exigir(d->next(), d)) {
        ret += D(F(d, "REM_CON_RET"));
        desc += D(F(d, "DESCUENTOS"));
        // The rounding line's old amount is left out, or each recalculation would build on the
        // previous rounding.
        if (F(d, "CONCEPTO")->asString() != kRedondeo)
            ex += D(F(d, "REM_EXENTAS"));
        ++n;
    }
    const qint64 neto = ret + ex - desc;
    const qint64 fraccion = neto % 10000 < 0 ? -(neto % 10000) : neto % 10000;
    // Brings a positive net up to the next whole unit: 1000.00 plus 234.56 exempt less 110.00 is
    // 1124.56, so the rounding is 0.44, the exempt total 235.00 and the net 1125.00.
    qint64 redondeo = fraccion == 0 ? 0 : 10000 - fraccion;
    if (d->locate(q("CONCEPTO"), {kRedondeo})) {
        Exigir(d->edit(), d);
        F(d, "REM_EXENTAS")->setValue(Dinero::DeDiezmilesimos(redondeo));
        Exigir(d->post(), d);
    } else
        redondeo = 0;

    TotalesRecibo totales{Dinero::DeDiezmilesimos(ret), Dinero::DeDiezmilesimos(ex + redondeo),
                          Dinero::DeDiezmilesimos(desc), Dinero::DeDiezmilesimos(neto + redondeo), n};
    db::Table *s = dm.Sueldos;
    Exigir(s->edit(), s);
    F(s, "TOTAL_CON_RET")->setValue(totales.conRetenciones);
    F(s, "TOTAL_EXENTAS")->setValue(totales.exentas);
    F(s, "TOTAL_DESCUENTOS")->setValue(totales.descuentos);
    F(s, "TOTAL_NETO")->setValue(totales.neto);
    Exigir(s->post(), s);
    db::Table *e = dm.Encargados;
    Exigir(e->locate(q("CODIGO"), {F(s, "ENCARGADO")->value()}), e);
    const double bruto = F(e, "SueldoBruto")->asFloat();
    Exigir(e->edit(), e);
    F(e, "BRUTO")->setValue(bruto);
    F(e, "NETO")->setValue(totales.neto);
    Exigir(e->post(), e);
    escritura.terminar();
    return totales;
}

void AgregarLineaRecibo(TDM1 &dm, const LineaElegida &linea)
{
    IrAConcepto(dm, linea.concepto);
    if (!dm.SueldosD->lookup(q("CODIGO"), {linea.concepto}, q("CODIGO")).isNull())
        throw ErrorRegistro(q("Ya existe el código ") + F(dm.SueldosConceptos, "CODIGO")->asString());
    Escritura escritura(dm);
    EscribirLineaElegida(dm, linea, false);
    RecalcularRecibo(dm);
    escritura.terminar();
}

void ModificarLineaRecibo(TDM1 &dm, const LineaElegida &linea)
{
    IrAConcepto(dm, linea.concepto);
    // A concept the slip does not hold yet is added, so changing a line can also create it.
    const bool existe = !dm.SueldosD->lookup(q("CODIGO"), {linea.concepto}, q("CODIGO")).isNull();
    Escritura escritura(dm);
    EscribirLineaElegida(dm, linea, existe);
    RecalcularRecibo(dm);
    escritura.terminar();
}

void BorrarLineaRecibo(TDM1 &dm)
{
    if (dm.SueldosD->isEmpty())
        return;
    Escritura escritura(dm);
    Exigir(dm.SueldosD->deleteRecord(), dm.SueldosD);
    RecalcularRecibo(dm);
    escritura.terminar();
}

ListaSueldosD LineasDelRecibo(TDM1 &dm)
{
    ListaSueldosD lineas;
    db::Table *d = dm.SueldosD;
    for (Exigir(d->first(), d); !d->eof(); Exigir(d->next(), d))
        lineas.append({qint32(F(d, "CODIGO")->asInteger()), F(d, "CONCEPTO")->asString(), float(F(d, "UNIDADES")->asFloat()),
                       F(d, "REM_CON_RET")->asFloat(), F(d, "REM_EXENTAS")->asFloat(), F(d, "DESCUENTOS")->asFloat()});
    return lineas;
}

int PegarLineas(TDM1 &dm, const ListaSueldosD &lineas)
{
    Escritura escritura(dm);
    int agregadas = 0;
    for (const TTipoSueldosD &linea : lineas) {
        // Lines just pasted are seen too, so a code repeated in the list enters once, with its
        // first occurrence. The slip's totals are not recomputed here.
        if (!dm.SueldosD->lookup(q("CODIGO"), {linea.Codigo}, q("CODIGO")).isNull())
            continue;
        EscribirLinea(dm, linea);
        ++agregadas;
    }
    escritura.terminar();
    return agregadas;
}

void BorrarRecibo(TDM1 &dm)
{
    if (dm.Sueldos->isEmpty())
        return;
    // Read now, because the filter at the end needs the caretaker after the slip's row is gone.
    const int encargado = int(F(dm.Sueldos, "ENCARGADO")->asInteger());
    Escritura escritura(dm);
    // The lines go first, while their slip is still the current one.
    Exigir(BorrarTodas(*dm.SueldosD), dm.SueldosD);
    Exigir(dm.Sueldos->deleteRecord(), dm.Sueldos);
    escritura.terminar();
    FiltrarSueldos(dm, encargado);
}
