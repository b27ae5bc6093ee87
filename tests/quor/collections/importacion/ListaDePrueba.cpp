/*
 * Reduces a list to something a test can check in one expression, its five labels or a verdict on
 * a stopped reading, whose failure text says which expectation did not hold.
 */
#include "tests/quor/collections/importacion/ListaDePrueba.h"

QStringList Etiquetas(const ListaDeCobranza &lista)
{
    return {lista.fecha, lista.registros, lista.total, lista.comision, lista.neto};
}

::testing::AssertionResult SeDetuvo(const ListaDeCobranza &lista, int linea, const QString &texto)
{
    // This check comes first because the optional is dereferenced right after it.
    if (!lista.detenida)
        return ::testing::AssertionFailure() << "la lectura no se detuvo";
    const LecturaDetenida &d = *lista.detenida;
    if (d.linea != linea || d.texto != texto || !d.mensaje.contains(QStringLiteral("línea %1").arg(linea)))
        return ::testing::AssertionFailure() << "se detuvo en la línea " << d.linea << ": " << d.mensaje.toStdString();
    if (lista.aceptable)
        return ::testing::AssertionFailure() << "la lista detenida se puede aplicar";
    return ::testing::AssertionSuccess();
}
