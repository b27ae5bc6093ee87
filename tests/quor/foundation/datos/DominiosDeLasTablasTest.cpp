#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

// What the office typed and the tables kept, though no column holds it: an account number with
// decimals or a sign, counts and codes below zero, an owner code with a fraction, a number past
// what its column names. Each is refused where it is written, in words that name the value and
// what the column admits in the words of what it holds, the column by the name the office knows
// where it has one, and the row it was written into is not stored.
TEST(DominiosDeLasTablas, CadaColumnaRechazaLoQueNoGuarda)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    const struct {
        db::Table *tabla;
        const char *campo;
        QVariant valor;
        const char *rechazo;
    } casos[] = {
        {dm.Accounts, "NUMERO", 1.5, "'1.5': el número de cuenta debe ser un número entero."},
        {dm.Accounts, "NUMERO", "1.500", "'1.5': el número de cuenta debe ser un número entero."},
        {dm.Accounts, "NUMERO", -5, "'-5': el número de cuenta no admite valores negativos."},
        {dm.Accounts, "NUMERO", 1e15, "'1000000000000000': el número de cuenta va de 0 a 32767."},
        {dm.Edificios, "SEG_CUOTAS", -5, "SEG_CUOTAS: '-5': el valor no puede ser negativo."},
        {dm.Edificios, "SEG_ENDOSO_CUOTAS", -3, "SEG_ENDOSO_CUOTAS: '-3': el valor no puede ser negativo."},
        {dm.Edificios, "INTXEXP", -3.2, "'-3.2': la tasa de interés no admite valores negativos."},
        {dm.Edificios, "INTXEXP", 1e15, "'1000000000000000': la tasa de interés va de 0 a 999,999,999.99."},
        {dm.Propietarios, "COEF1", 1e15, "'1000000000000000': el coeficiente va de 0 a 999,999,999.99."},
        {dm.Tareas, "CAT4", -5, "CAT4: '-5': el valor no puede ser negativo."},
        {dm.Encargados, "LEGAJO", -5, "LEGAJO: '-5': el valor no puede ser negativo."},
        {dm.Sueldos, "RECIBO_NRO", -5, "RECIBO_NRO: '-5': el valor no puede ser negativo."},
        {dm.CtaCte, "PROPIETARI", 5001.5, "'5001.5': el código del propietario debe ser un número entero."},
        {dm.CtaCte, "PROPIETARI", -5001, "'-5001': el código del propietario no admite valores negativos."},
        {dm.CtaCte, "CUENTA", -1, "'-1': el número de cuenta no admite valores negativos."},
        {dm.CtaCte, "RUBRO", -5, "'-5': el código del rubro no admite valores negativos."},
        {dm.Saldos, "PROPIETARI", 5001.5, "'5001.5': el código del propietario debe ser un número entero."},
        {dm.OPagoD2, "NUMERO", 1e15, "'1000000000000000': el número de cheque va de 0 a 2147483647."},
        {dm.Bancos, "CODIGO", -5, "CODIGO: '-5': el valor no puede ser negativo."},
        {dm.CtaCte, "EXPENSA_H", 5e9, "EXPENSA_H: '5000000000': un importe va de -999,999,999.99 a 999,999,999.99."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        db::Table &tabla = *c.tabla;
        const int filas = tabla.recordCount();
        ASSERT_TRUE(tabla.append());
        EXPECT_FALSE(tabla.fieldByName(QString::fromLatin1(c.campo))->setValue(c.valor));
        EXPECT_EQ(tabla.lastError().message.toStdString(), c.rechazo);
        // Whoever goes on past the refusal stores nothing.
        EXPECT_FALSE(tabla.post());
        EXPECT_EQ(tabla.lastError().message.toStdString(), c.rechazo);
        tabla.cancel();
        EXPECT_EQ(tabla.recordCount(), filas);
    }
}
