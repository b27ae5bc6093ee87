#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "quor/foundation/datos/TDM1.h"
#include "platform/db/Field.h"
#include "reclamos/TablasReclamos.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/NoticesTold.h"

#include <QDate>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// What the numbers of a set of columns may be, by the rules of the office that read them (typed
// from those rules, not from the tables' layouts): the values a rule gives a meaning to, which
// are read back as they are stored, whatever choices a window offers; and values no rule means
// anything by, which are read as empty and told.
struct Regla {
    QStringList columnas; // "Tabla.CAMPO"; a "*" at the end of either name stands for any ending
    QVariantList conSentido;
    QVariantList sinSentido;
};

const QList<Regla> &Reglas()
{
    static const QList<Regla> reglas{
        // Numbers that name a building, an owner, an account, a rubro, a supplier, a sheet, a
        // period, a receipt, a voucher, a movement or a row: whole, counted from 0 or 1.
        {{u"Edificio.COD"_s,        u"Edificio.BANCO"_s,          u"Edificio.BOLETA"_s,       u"Edificio.PERIODO"_s,
          u"Edificio.TIPO"_s,       u"Propieta.COD"_s,            u"Propieta.EDIFICIO"_s,     u"Propieta.LIQUIDACIO"_s,
          u"Propieta.LIQUID_EXT"_s, u"Propieta.RUBRO*"_s,         u"Proveedo.COD"_s,          u"Accounts.EDIFICIO"_s,
          u"Accounts.NUMERO"_s,     u"Bancos.CODIGO"_s,           u"Bancos.EDIFICIO"_s,       u"Bancos.CONVENIO"_s,
          u"Caja.EDIFICIO"_s,       u"Caja.CUENTA"_s,             u"Caja.PERIODO"_s,          u"Caja.REF"_s,
          u"Caja.COD"_s,            u"Caja.LIQUIDACIO"_s,         u"Caja.DIVISA"_s,           u"Caja.GASTO_COD"_s,
          u"Caja_ed.EDIFICIO"_s,    u"Caja_ed.PERIODO"_s,         u"CtaProveedores.EDIFICIO"_s,
          u"CtaProveedores.PROVEEDOR"_s, u"CtaProveedores.CONTABLE"_s, u"CtaProveedores.DIFERIDO"_s,
          u"CtaProveedores.OP"_s,   u"Cuentas.CODIGO"_s,          u"Cuentas.RUBRO"_s,         u"Diferidos.NroOp"_s,
          u"Diferidos.Edificio"_s,  u"Diferidos.Cuenta"_s,        u"Diferidos.OP"_s,          u"Divisas.CODIGO"_s,
          u"Movimientos.NroOp"_s,   u"Movimientos.Periodo"_s,     u"Movimientos.Edificio"_s,  u"Movimientos.Cuenta"_s,
          u"Movimientos.Moneda"_s,  u"Movimientos.Subcuenta"_s,   u"Movimientos.Columna"_s,   u"OPago.ID"_s,
          u"OPago.PROVEEDOR"_s,     u"OPagoD.OPAGO_ID"_s,         u"OPagoD.ID"_s,             u"OPagoD.FACTURA_ID"_s,
          u"OPagoD2.OPAGO_ID"_s,    u"OPagoD2.ID"_s,              u"OPagoD2.NUMERO"_s,        u"Periodos.Periodo"_s,
          u"Periodos.Edificio"_s,   u"Resumen.Edificio"_s,        u"Resumen.Periodo"_s,       u"Resumen.Cuenta"_s,
          u"Resumen.Subcuenta"_s,   u"Rubros.CODIGO"_s,           u"CobranzasAplicadas.Linea"_s,
          u"CobranzasAplicadas.Clase"_s, u"CtaCte.NROOP"_s,       u"CtaCte.PROPIETARI"_s,     u"CtaCte.CUENTA"_s,
          u"CtaCte.REF"_s,          u"CtaCte.RUBRO"_s,            u"EntradasDePagos.Red"_s,   u"EntradasDePagos.Propietario"_s,
          u"Intimaciones.Codigo"_s, u"PagosAplicados.Red"_s,      u"PagosAplicados.Clase"_s,  u"PagosAplicados.Propietario"_s,
          u"Recibos.NUMERO"_s,      u"Recibos.EDIFICIO"_s,        u"Recibos.PROPIETARIO"_s,   u"Recibos.CUENTA"_s,
          u"RecibosD.NUMERO"_s,     u"RecibosD.ID"_s,             u"Saldos.PROPIETARI"_s,     u"Saldos.CUENTA"_s,
          u"Saldos.EDIFICIO"_s,     u"Agenda.Codigo"_s,           u"Notitas.ID"_s,            u"seguridad.CS"_s,
          u"Temas.ID"_s,            u"CtaEdificio*.EDIFICIO"_s,   u"CtaEdificio*.PLANILLA"_s, u"CtaEdificio*.CUENTA"_s,
          u"CtaEdificio*.CUOTA"_s,  u"CtaEdificio*.BOLETANRO"_s,  u"CtaEdificio*.PERIODO_ID"_s, u"Gastos*.REF"_s,
          u"Gastos*.EDIFICIO"_s,    u"Gastos*.CUENTA"_s,          u"Gastos*.PROVEEDOR"_s,     u"Gastos*.NUMERO"_s,
          u"Gastos*.RUBRO"_s,       u"Gastos*.SUBCUENTA"_s,       u"Gastos*.OP"_s,            u"Liquidacion*.EDIFICIO"_s,
          u"Liquidacion*.NUMERO"_s, u"Liquidacion*.CUOTA"_s,      u"Liquidacion*.TIPOCUENTA"_s,
          u"Liquidacion*.PROPIETARI"_s, u"Liquidacion*.RECIBONRO"_s, u"Newplan.EDIFICIO"_s,   u"Newplan.TIPOCUENTA"_s,
          u"Newplan.CUENTA"_s,      u"Newplan.RUBRO"_s,           u"Planillas*.EDIFICIO"_s,   u"Planillas*.TIPOCUENTA"_s,
          u"Planillas*.NUMERO"_s,   u"Planillas*.RUBRO"_s,        u"Planillas*.CONTROL"_s,    u"Planillas*.REF"_s,
          u"Planillas*.CUENTA"_s,   u"Consejo.CODIGO"_s,          u"Consejo.CONSORCIO"_s,     u"Encargados.CODIGO"_s,
          u"Encargados.EDIFICIO"_s, u"Encargados.TAREA"_s,        u"Encargados.LEGAJO"_s,     u"Juicios.CODIGO"_s,
          u"Juicios.CONSORCIO"_s,   u"Juicios.UNIDAD"_s,          u"Ocupantes.ID"_s,          u"Ocupantes.TIPO_PERSONA"_s,
          u"Sueldos.ID"_s,          u"Sueldos.EDIFICIO"_s,        u"Sueldos.ENCARGADO"_s,     u"Sueldos.TAREA"_s,
          u"Sueldos.RECIBO_NRO"_s,  u"SueldosD.SUELDO_ID"_s,      u"SueldosD.CODIGO"_s,       u"Tareas.CODIGO"_s,
          u"RegistroDePagos.GASTO"_s, u"RegistroDePagos.PROVEEDOR"_s, u"RegistroDePagos.NROOP"_s,
          u"RegistroDePagos.MOVIMIENTO"_s,
          // The claims program's own tables
          u"Reclamos.NUMERO"_s,     u"Reclamos.EDIFICIO_COD"_s,   u"Reclamos.PROPIETARI"_s,   u"Reclamos.PROBLEMA"_s,
          u"Reclamos.SUBPROBLEMA"_s, u"Problemas.CODIGO"_s,       u"Problemas.PADRE"_s,       u"Referencia.EDIFICIO"_s,
          u"Antecedentes.PROPIETARI"_s, u"Comunes.CODIGO"_s},
         {0, 1, 7001},
         {-1, 2.5}},
        // An account number is one the ledger keeps in a short; so is a collection account's
        // building.
        {{u"Accounts.NUMERO"_s, u"Caja.CUENTA"_s, u"CtaCte.CUENTA"_s, u"Diferidos.Cuenta"_s, u"Saldos.CUENTA"_s,
          u"Recibos.CUENTA"_s, u"CtaEdificio*.CUENTA"_s, u"Gastos*.CUENTA"_s, u"Liquidacion*.TIPOCUENTA"_s,
          u"Newplan.TIPOCUENTA"_s, u"Planillas*.TIPOCUENTA"_s, u"Bancos.EDIFICIO"_s},
         {1000, 32767},
         {40000}},
        // -1 for none or several: the supplier account's opening balance, a cheque that pays
        // several invoices, a movement of no owner, a country or entity not chosen.
        {{u"CtaProveedores.NROOP"_s, u"CtaProveedores.COD"_s, u"Diferidos.Subcuenta"_s, u"Diferidos.Gasto"_s,
          u"Movimientos.Ref"_s, u"Ocupantes.PAIS_TRIBUTO"_s, u"Ocupantes.ENTIDAD"_s, u"Ocupantes.NACIONALIDAD"_s,
          u"Ocupantes.PAIS_NACIMIENTO"_s},
         {-1, 0, 7},
         {-2}},
        // A province: its place among the 24, -1 when none was chosen.
        {{u"Edificio.CODPCIA"_s, u"Ocupantes.PCIA*"_s}, {-1, 0, 15, 23}, {-2, 24}},
        // Choices that nothing gives a meaning beyond the listed ones.
        // What made a current-account entry: a charge, a desk receipt, a mass collection, a
        // network's booking, an opening, credit passed between accounts; and the network's mode
        // of a booking, one of the desk's import modes.
        {{u"CtaCte.CLASE"_s}, {1, 4, 6}, {0, 7, -1}},
        {{u"CtaCte.RED"_s}, {2, 18}, {1, 19}},
        {{u"Admin.SITFISCAL"_s}, {0, 1}, {-1, 2}},
        {{u"Agenda.Tipo"_s}, {0, 4, 8}, {-1, 9}},
        {{u"CtaEdificio*.TIPO"_s}, {0, 1, 2}, {-1, 3}},
        {{u"Ocupantes.OCUPANTE"_s}, {1, 6}, {-1, 7}},
        {{u"Ocupantes.TIPODOC"_s, u"Ocupantes.TIPODOC_PROP"_s}, {80, 86, 87, 94, 96, 99}, {-1, 100}},
        {{u"Ocupantes.MODO_PAGO"_s}, {1, 9}, {-1, 10}},
        {{u"Conceptos.ID"_s}, {1, 12, 9999}, {-1, 10000}},
        // Choices whose rules answer for any other value: the rounding leaves the amount as it is
        // (with the tens' threshold for any other step), a category other than 1 to 4 pays
        // nothing, a note's scheme outside 0 to 5 colours nothing, a pay concept of another type
        // describes nothing; a voucher's column 0 or past the prorated ones sends its amount to
        // none, and a point of sale is shown with at least four digits.
        {{u"Edificio.REDONDEOMINIMO"_s}, {0, 1, 2, -1}, {}},
        {{u"Edificio.REDONDEOTIPO"_s}, {0, 1, 2, 3, -1}, {}},
        {{u"Edificio.CATEGORIA"_s}, {-1, 0, 1, 4, 5}, {}},
        {{u"Notitas.COLOR"_s}, {0, 5, 6, 15}, {}},
        {{u"Conceptos.TIPO"_s}, {-1, 0, 3, 4}, {}},
        {{u"Gastos*.COLUMNA"_s}, {0, 10, 11}, {-1, 2.5}},
        {{u"Gastos*.PV"_s}, {3, 9999, 12345}, {-1}},
        // Rates in percent: interest on late payment (none below zero, which would credit the
        // payer), a network's commission (below zero: none above the minimum), VAT, a currency's
        // rate.
        {{u"Edificio.INTXEXP"_s}, {0, 3.5, 150}, {-3.2}},
        {{u"Bancos.COMISION"_s}, {-2.5, 0, 2, 150}, {}},
        {{u"Bancos.IVA"_s}, {0, 21, 150}, {-1}},
        {{u"Divisas.COEF"_s}, {0, 1, 1250.75}, {-1}},
        // A unit's proration coefficient or its fixed amount.
        {{u"Propieta.COEF*"_s, u"Liquidacion*.COEF*"_s}, {0, 0.153, 1250.5}, {-0.153}},
        // Counts of instalments and of label columns.
        {{u"Edificio.SEG_CUOTAS"_s, u"Edificio.SEG_ENDOSO_CUOTAS"_s, u"CtaEdificio*.CUOTAS_TOT"_s}, {0, 12}, {-1}},
        {{u"Etiquetas.Columns"_s}, {1, 3, 99}, {-1, 100}},
        // Amounts that are never below zero: insured values and premiums, a network's minimums, a
        // lawsuit's claim, a caretaker task's pay.
        {{u"Edificio.SEG_VAL*"_s, u"Edificio.SEG_IMP"_s, u"Edificio.SEG_IMPORTE_CUOTA"_s, u"Edificio.SEG_ENDOSO_VALOR"_s,
          u"Edificio.SEG_ENDOSO_IMPORTE"_s, u"Bancos.MONTO_MINIMO"_s, u"Bancos.COMISION_MINIMA"_s, u"Juicios.MONTO"_s,
          u"Tareas.CAT*"_s},
         {0, 1500.5},
         {-1}},
        // Surfaces and units of work.
        {{u"Edificio.SUPERFICIE"_s, u"Propieta.SUPERFICIE"_s, u"Propieta.SUPERFICIE_CUBIERTA"_s, u"Conceptos.UNIDADES"_s,
          u"SueldosD.UNIDADES"_s},
         {0, 11, 85.5},
         {-1}},
        // The label sheet, in millimetres of paper.
        {{u"Etiquetas.Paper*"_s, u"Etiquetas.Margin*"_s, u"Etiquetas.LabelHeight"_s, u"Etiquetas.ColumnSpace"_s},
         {0, 210, 297.5},
         {-1, 10000}},
        // A line's place within its rubro: the title at 0, lines every 5 or between two, the
        // subtotal at 99999.
        {{u"Planillas*.ITEM"_s, u"Newplan.ITEM"_s}, {0, 5, 7.5, 99999}, {-1}},
        // A note's place on the screen, which may be left of or above it.
        {{u"Notitas.X"_s, u"Notitas.Y"_s}, {-100, 0, 1024}, {}},
    };
    return reglas;
}

bool Nombra(const QString &patron, const QString &nombre)
{
    return patron.endsWith(u'*') ? nombre.startsWith(patron.chopped(1), Qt::CaseInsensitive)
                                 : nombre.compare(patron, Qt::CaseInsensitive) == 0;
}

bool Cubre(const Regla &regla, const QString &tabla, const QString &campo)
{
    for (const QString &columna : regla.columnas) {
        const QString patronTabla = columna.section(u'.', 0, 0);
        const QString patronCampo = columna.section(u'.', 1);
        if (Nombra(patronTabla, tabla) && Nombra(patronCampo, campo))
            return true;
    }
    return false;
}

// A domain narrower than what its column's kind keeps when it declares nothing.
bool MasEstrecho(const db::FieldDef &campo)
{
    const db::ColumnCheck declarado(campo);
    const db::ColumnCheck delTipo(db::FieldDef{campo.name, campo.type});
    return declarado.lowest() > delTipo.lowest() || declarado.highest() < delTipo.highest()
        || (declarado.decimals() >= 0 && delTipo.decimals() < 0);
}

bool Entero(db::FieldType tipo)
{
    return tipo == db::FieldType::SmallInt || tipo == db::FieldType::Integer || tipo == db::FieldType::AutoInc;
}

// A key no row of a new folder has.
QVariant ValorDeClave(db::FieldType tipo)
{
    switch (tipo) {
    case db::FieldType::String:
    case db::FieldType::Memo:
        return u"clave de prueba"_s;
    case db::FieldType::Date:
        return QDate(2026, 1, 1);
    default:
        return 31000;
    }
}

// A row of its own in each table, inserted past every rule, so that each value is stored as it is.
qint64 FilaDePrueba(db::Database &base, const db::TableLayout &tabla)
{
    QStringList columnas, marcas;
    QVariantList valores;
    for (const QString &clave : tabla.primaryKey) {
        columnas << db::Database::quoted(clave);
        marcas << u"?"_s;
        valores << ValorDeClave(tabla.field(clave)->type);
    }
    db::Error error;
    const QString sql = columnas.isEmpty()
        ? u"INSERT INTO %1 DEFAULT VALUES"_s.arg(db::Database::quoted(tabla.name))
        : u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(db::Database::quoted(tabla.name), columnas.join(u", "_s), marcas.join(u", "_s));
    EXPECT_TRUE(base.execute(sql, valores, &error)) << tabla.name.toStdString() << ": " << error.message.toStdString();
    const std::optional<QVariant> fila = base.scalar(u"SELECT MAX(rowid) FROM %1"_s.arg(db::Database::quoted(tabla.name)), {}, &error);
    return fila ? fila->toLongLong() : -1;
}

// What `campo` of the row `fila` reads as through `objeto`, a table object of the program's layout.
QVariant Leido(db::Table &objeto, qint64 fila, const QString &campo)
{
    if (!objeto.refresh())
        return u"no se lee: "_s + objeto.lastError().message;
    for (objeto.first(); !objeto.eof(); objeto.next())
        if (objeto.bookmark().rowId == fila)
            return objeto.fieldByName(campo)->value();
    return u"sin la fila"_s;
}

} // namespace

// Every column of Quor's and the claims program's tables whose declared domain is narrower than
// its kind answers to a rule of the office, and reading with the domain changes no value a rule
// gives a meaning to: each is read back as stored and nothing is told. A value no rule means
// anything by is read as empty and told.
TEST(DominiosDeLasTablas, LeerConElDominioNoCambiaNingunValorConSentido)
{
    CarpetaDePrueba carpeta;
    const std::shared_ptr<db::Database> base = carpeta.dm().Database1;
    db::Error error;
    ASSERT_TRUE(CrearTablasPropias(*base, &error)) << error.message.toStdString();
    QStringList dichos;
    const StoredValuesTold avisosDeValores(dichos);
    QStringList sinRegla;
    for (const db::TableLayout &tabla : TablasDeQuor() + TablasPropias()) {
        qint64 fila = FilaDePrueba(*base, tabla);
        db::Table objeto;
        objeto.setDatabase(base);
        objeto.setTableName(tabla.name);
        objeto.setLayout(tabla);
        ASSERT_TRUE(objeto.open()) << objeto.lastError().message.toStdString();
        for (const db::FieldDef &campo : tabla.fields) {
            if (!db::isNumeric(campo.type))
                continue;
            QList<const Regla *> suyas;
            for (const Regla &regla : Reglas())
                if (Cubre(regla, tabla.name, campo.name))
                    suyas << &regla;
            if (suyas.isEmpty() && MasEstrecho(campo))
                sinRegla << tabla.name + u'.' + campo.name;
            const bool clave = tabla.primaryKey.contains(campo.name);
            // SQLite keeps a single whole key as the row's own number.
            const bool numeroDeFila = !TestEngine::onServer() && clave && tabla.primaryKey.size() == 1 && Entero(campo.type)
                && campo.type != db::FieldType::SmallInt;
            const auto guardar = [&](const QVariant &valor) {
                db::Error error;
                const bool guardado = base->execute(
                    u"UPDATE %1 SET %2 = ? WHERE rowid = ?"_s.arg(db::Database::quoted(tabla.name), db::Database::quoted(campo.name)),
                    {valor, fila}, &error);
                EXPECT_TRUE(guardado) << error.message.toStdString();
                if (guardado && numeroDeFila)
                    fila = valor.toLongLong();
                return guardado;
            };
            for (const Regla *regla : std::as_const(suyas)) {
                const QString donde = tabla.name + u'.' + campo.name;
                for (const QVariant &valor : regla->conSentido) {
                    SCOPED_TRACE((donde + u" = "_s + valor.toString()).toStdString());
                    dichos.clear();
                    if (!guardar(valor))
                        continue;
                    const QVariant leido = Leido(objeto, fila, campo.name);
                    ASSERT_NE(leido.typeId(), QMetaType::QString) << leido.toString().toStdString();
                    EXPECT_FALSE(leido.isNull());
                    EXPECT_DOUBLE_EQ(leido.toDouble(), valor.toDouble());
                    EXPECT_EQ(dichos, QStringList());
                }
                for (const QVariant &valor : regla->sinSentido) {
                    // A whole column of the server cannot hold a fraction at all.
                    const bool fraccion = valor.toDouble() != std::trunc(valor.toDouble());
                    if (fraccion && Entero(campo.type))
                        continue;
                    SCOPED_TRACE((donde + u" = "_s + valor.toString()).toStdString());
                    dichos.clear();
                    if (!guardar(valor))
                        continue;
                    EXPECT_TRUE(Leido(objeto, fila, campo.name).isNull());
                    EXPECT_EQ(dichos.size(), 1);
                    if (!dichos.isEmpty())
                        EXPECT_TRUE(dichos.first().startsWith(u"La tabla %1 guarda en %2 "_s.arg(tabla.name, campo.name)))
                            << dichos.first().toStdString();
                }
                guardar(clave ? ValorDeClave(campo.type) : QVariant());
            }
        }
    }
    EXPECT_EQ(sinRegla, QStringList()) << "a domain narrower than its column's kind that no rule gives";
}
