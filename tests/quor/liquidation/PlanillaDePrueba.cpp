/*
 * Prepares building 5 with its columns, rubros and sub-accounts, and gives tests short ways to
 * append sheets and lines with the values they choose. Every new row passes through one helper
 * that appends, sets the fields in list order and posts. Building a sheet leaves it current, and
 * adding a line suspends item numbering for that one row.
 */
#include "tests/quor/liquidation/PlanillaDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

PlanillaDePrueba::PlanillaDePrueba()
{
    // EXPECT is used here since the ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(dm.Edificios->findKey({5}));
    EXPECT_TRUE(dm.Edificios->edit());
    dm.Edificios->fieldByName(q("COL1"))->setValue(q("A"));
    dm.Edificios->fieldByName(q("COL2"))->setValue(q("B"));
    dm.Edificios->fieldByName(q("COL3"))->setValue(q("Cochera"));
    dm.Edificios->fieldByName(q("COL3_FIJO"))->setValue(true);
    EXPECT_TRUE(dm.Edificios->post());
    for (const auto &[rubro, descripcion, cuenta] : {std::tuple{1, "ADMINISTRACION", "Honorarios"}, {2, "MANTENIMIENTO", "Luz"}}) {
        Agregar(dm.Rubros, {{q("CODIGO"), rubro}, {q("DESCRIPCION"), q(descripcion)}});
        Agregar(dm.Cuentas, {{q("RUBRO"), rubro}, {q("DESCRIPCION"), q(cuenta)}});
    }
    // Rubro 3 gets no sub-account, unlike the two above.
    Agregar(dm.Rubros, {{q("CODIGO"), 3}, {q("DESCRIPCION"), q("EXPENSAS")}});
    dm.NumerarItems = true;
}

void PlanillaDePrueba::Agregar(db::Table *t, const Valores &valores)
{
    ASSERT_TRUE(t->append());
    for (const auto &[campo, v] : valores)
        ASSERT_TRUE(t->fieldByName(campo)->setValue(v)) << campo.toStdString();
    ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
}

// The values of `mas` are set after the key fields, so a field named in both ends with the value
// from `mas`.
void PlanillaDePrueba::hoja(int planilla, int cuenta, const Valores &mas)
{
    Agregar(dm.CtaEdificio, Valores{{q("EDIFICIO"), 5}, {q("PLANILLA"), planilla}, {q("CUENTA"), cuenta}} + mas);
    ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {5, cuenta, planilla}));
}

// The item number is the caller's, so numbering is off while the row is written. A failed ASSERT
// inside the append helper returns only from there, so the setting is still put back.
void PlanillaDePrueba::linea(int planilla, int rubro, double item, double col1, const Valores &mas)
{
    const bool numerar = dm.NumerarItems;
    dm.NumerarItems = false;
    Agregar(dm.Planillas, Valores{{q("EDIFICIO"), 5}, {q("NUMERO"), planilla}, {q("TIPOCUENTA"), 0}, {q("RUBRO"), rubro},
                                  {q("ITEM"), item}, {q("COL1"), col1}} + mas);
    dm.NumerarItems = numerar;
}

QVariant PlanillaDePrueba::valor(db::Table *t, const char *campo) const
{
    return t->fieldByName(q(campo))->value();
}

bool PlanillaDePrueba::irALinea(int rubro, double item)
{
    return dm.Planillas->locate(q("RUBRO;ITEM"), {rubro, item});
}
