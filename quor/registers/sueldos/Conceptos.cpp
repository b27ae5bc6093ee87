/*
 * Keeps the catalogue of pay concepts and works out the amount a slip line proposes. Adding and
 * changing both check the number first, then open the row and hand it to Escribir, which fills and
 * posts it. Failures leave as ErrorRegistro with a text for the user.
 */
#include "quor/registers/sueldos/Conceptos.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

db::Field *F(db::Table *t, const char *campo) { return t->fieldByName(q(campo)); }

// The row must already be in insert or edit; it ends posted, or cancelled with the table's reason
// thrown. CODIGO is derived from the same number as ID, so the two cannot drift apart.
void Escribir(db::Table *t, const DatosConcepto &datos)
{
    F(t, "ID")->setValue(datos.numero);
    F(t, "CODIGO")->setValue(CodigoConcepto(datos.numero));
    F(t, "CONCEPTO")->setValue(datos.concepto);
    F(t, "UNIDADES")->setValue(datos.unidades);
    F(t, "VALOR")->setValue(Dinero::RedondearDiezmilesimos(datos.valor));
    F(t, "TIPO")->setValue(datos.tipo);
    F(t, "FIJO")->setValue(datos.fijo);
    F(t, "PORCENTUAL")->setValue(datos.porcentual);
    if (!t->post()) {
        const QString motivo = t->lastError().message;
        t->cancel();
        throw ErrorRegistro(motivo);
    }
}

// ModificarConcepto counts on this lookup leaving the current row where it is, since it then edits
// that row.
bool Existe(TDM1 &dm, int numero)
{
    return !dm.SueldosConceptos->lookup(q("ID"), {numero}, q("ID")).isNull();
}

} // namespace

void AgregarConcepto(TDM1 &dm, const DatosConcepto &datos)
{
    if (Existe(dm, datos.numero))
        throw ErrorRegistro(q("Ya existe un concepto con ese código"));
    if (!dm.SueldosConceptos->append())
        throw ErrorRegistro(dm.SueldosConceptos->lastError().message);
    Escribir(dm.SueldosConceptos, datos);
}

void ModificarConcepto(TDM1 &dm, const DatosConcepto &datos)
{
    db::Table *c = dm.SueldosConceptos;
    const int anterior = int(F(c, "ID")->asInteger());
    if (datos.numero != anterior) {
        if (Existe(dm, datos.numero))
            throw ErrorRegistro(q("Ya existe un concepto con ese código"));
        if (!dm.Database1)
            throw ErrorRegistro(q("No hay datos abiertos."));
        // A query of its own counts the lines of every slip without moving dm.SueldosD.
        db::Query uso(dm.Database1);
        uso.setSql(q("SELECT COUNT(*) AS N FROM SueldosD WHERE CODIGO = :N"));
        uso.bindValue(q("N"), anterior);
        if (!uso.open())
            throw ErrorRegistro(uso.lastError().message);
        if (uso.value(q("N")).toInt() > 0)
            throw ErrorRegistro(q("No se puede cambiar el número del concepto ") + CodigoConcepto(anterior)
                                + q(": hay recibos de sueldo que lo usan."));
    }
    if (!c->edit())
        throw ErrorRegistro(c->lastError().message);
    Escribir(c, datos);
}

DatosConcepto ConceptoActual(TDM1 &dm)
{
    db::Table *c = dm.SueldosConceptos;
    return {int(F(c, "ID")->asInteger()), F(c, "CONCEPTO")->asString(), F(c, "UNIDADES")->asFloat(),
            F(c, "VALOR")->asFloat(), int(F(c, "TIPO")->asInteger()), F(c, "FIJO")->asBoolean(),
            F(c, "PORCENTUAL")->asBoolean()};
}

bool EsSueldoBasico(const QString &concepto)
{
    return concepto.toUpper() == q("SUELDO BASICO");
}

double ImportePorUnidades(const DatosConcepto &concepto, double unidades, double bruto)
{
    // The basic pay is tested first, so its own value and fixed mark do not count: 15 units of a
    // gross of 300000 give 150000, and no units give 300000. The percentage mark plays no part
    // here; RecalcularRecibo applies it.
    if (EsSueldoBasico(concepto.concepto))
        return unidades > 0 ? Dinero::RedondearDiezmilesimos(unidades * bruto / 30) : bruto;
    if (concepto.fijo)
        return concepto.valor;
    return Dinero::RedondearDiezmilesimos(unidades * concepto.valor);
}
