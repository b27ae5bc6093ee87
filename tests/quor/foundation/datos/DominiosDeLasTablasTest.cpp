#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

// What the office typed and the tables kept, though no column holds it: an account number with
// decimals or a sign, counts and codes below zero, an owner code with a fraction, a number past
// what its column names. Each is refused where it is written, in words that name the column and
// the value, and the row it was written into is not stored.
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
        {dm.Accounts, "NUMERO", 1.5, "NUMERO: '1.5' no es un número entero."},
        {dm.Accounts, "NUMERO", "1.500", "NUMERO: '1.5' no es un número entero."},
        {dm.Accounts, "NUMERO", -5, "NUMERO: '-5': el valor no puede ser negativo."},
        {dm.Accounts, "NUMERO", 1e15, "NUMERO: '1000000000000000' es demasiado grande: el máximo es 32767."},
        {dm.Edificios, "SEG_CUOTAS", -5, "SEG_CUOTAS: '-5': el valor no puede ser negativo."},
        {dm.Edificios, "SEG_ENDOSO_CUOTAS", -3, "SEG_ENDOSO_CUOTAS: '-3': el valor no puede ser negativo."},
        {dm.Edificios, "CATEGORIA", 5, "CATEGORIA: '5' es demasiado grande: el máximo es 4."},
        {dm.Tareas, "CAT4", -5, "CAT4: '-5': el valor no puede ser negativo."},
        {dm.Encargados, "LEGAJO", -5, "LEGAJO: '-5': el valor no puede ser negativo."},
        {dm.Sueldos, "RECIBO_NRO", -5, "RECIBO_NRO: '-5': el valor no puede ser negativo."},
        {dm.CtaCte, "PROPIETARI", 5001.5, "PROPIETARI: '5001.5' no es un número entero."},
        {dm.CtaCte, "PROPIETARI", -5001, "PROPIETARI: '-5001': el valor no puede ser negativo."},
        {dm.CtaCte, "CUENTA", -1, "CUENTA: '-1': el valor no puede ser negativo."},
        {dm.CtaCte, "RUBRO", -5, "RUBRO: '-5': el valor no puede ser negativo."},
        {dm.Saldos, "PROPIETARI", 5001.5, "PROPIETARI: '5001.5' no es un número entero."},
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
