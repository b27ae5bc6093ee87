#include "tests/quor/FilaDeLaVista.h"

#include "platform/db/DataSource.h"
#include "platform/db/sql/FilterParser.h"
#include "tests/support/ValorDeSuTipo.h"

namespace {

using Nodo = db::FilterExpression::Node;

// A value that meets `comparacion` (a field against a constant, either side), written into the
// field it names.
void Cumplir(db::Table &tabla, const Nodo &comparacion)
{
    const bool campoALaIzquierda = comparacion.lhs.kind == db::FilterOperand::Kind::Field;
    const db::FilterOperand &campo = campoALaIzquierda ? comparacion.lhs : comparacion.rhs;
    const db::FilterOperand &constante = campoALaIzquierda ? comparacion.rhs : comparacion.lhs;
    db::Field *f = tabla.findField(campo.text);
    if (!f || campo.kind != db::FilterOperand::Kind::Field || constante.kind == db::FilterOperand::Kind::Field)
        return;
    using C = db::FilterCompare;
    C op = comparacion.op;
    // A text, date or logical is given the value itself where the filter takes it; the value of
    // its kind the field holds already is another one.
    if (constante.kind != db::FilterOperand::Kind::Number) {
        if (op == C::Equal || op == C::LessOrEqual || op == C::GreaterOrEqual)
            f->setValue(constante.kind == db::FilterOperand::Kind::Boolean ? QVariant(constante.text == QLatin1String("1"))
                                                                           : QVariant(constante.text));
        return;
    }
    // A number, read with the field first ("5 < X" is "X > 5"): above a lower bound, below an
    // upper one, away from a value it must not hold.
    if (!campoALaIzquierda)
        op = op == C::Less ? C::Greater : op == C::Greater ? C::Less : op == C::LessOrEqual ? C::GreaterOrEqual
           : op == C::GreaterOrEqual ? C::LessOrEqual : op;
    const int paso = op == C::Greater || op == C::NotEqual ? 1 : op == C::Less ? -1 : 0;
    f->setValue(DentroDelDominio(*f, constante.text.toDouble() + paso));
}

// Writes into the row what the filter (or, `negado`, its negation) asks of each field.
void CumplirFiltro(db::Table &tabla, const Nodo &nodo, bool negado = false)
{
    switch (nodo.kind) {
    // An "and" holds with both sides held, an "or" with its first; negated, each fails with its
    // first side failed, and "or" with both.
    case Nodo::Kind::And:
    case Nodo::Kind::Or:
        CumplirFiltro(tabla, *nodo.left, negado);
        if ((nodo.kind == Nodo::Kind::And) == negado)
            break;
        CumplirFiltro(tabla, *nodo.right, negado);
        break;
    case Nodo::Kind::Not:
        CumplirFiltro(tabla, *nodo.left, !negado);
        break;
    case Nodo::Kind::BareField:
        if (db::Field *f = tabla.findField(nodo.lhs.text))
            f->setValue(!negado);
        break;
    case Nodo::Kind::Compare:
        if (!negado)
            Cumplir(tabla, nodo);
        break;
    }
}

// Deletes the row of `marca` through a cursor of its own over the whole of `tabla`'s table, then
// has `tabla` read its view again; why not, or empty.
QString BorrarFueraDeLaVista(db::Table &tabla, const db::Table::Bookmark &marca)
{
    db::Table propia;
    propia.setDatabase(tabla.database());
    propia.setTableName(tabla.tableName());
    if (!propia.open() || !propia.gotoBookmark(marca) || !propia.deleteRecord())
        return propia.lastError().message;
    return tabla.refresh() ? QString() : tabla.lastError().message;
}

} // namespace

QString AgregarFilaALaVista(db::Table &tabla, FilasAgregadas &agregadas)
{
    if (db::DataSource *maestro = tabla.masterSource(); maestro && maestro->table() && maestro->table()->isEmpty()) {
        const QString motivo = AgregarFilaALaVista(*maestro->table(), agregadas);
        if (!motivo.isEmpty())
            return motivo;
    }
    const QString nombre = tabla.tableName() + QStringLiteral(": ");
    if (!tabla.append())
        return nombre + tabla.lastError().message;
    for (int i = 0; i < tabla.fieldCount(); ++i) {
        db::Field *campo = tabla.field(i);
        if (campo->kind() == db::Field::Kind::Data && campo->isNull())
            campo->setValue(ValorDeSuTipo(*campo));
    }
    if (tabla.isFiltered() && !tabla.filter().isEmpty()) {
        db::Error error;
        if (const auto arbol = db::FilterParser(tabla.filter()).parse(&error))
            CumplirFiltro(tabla, *arbol);
    }
    if (!tabla.post()) {
        const QString motivo = nombre + tabla.lastError().message;
        tabla.cancel();
        return motivo;
    }
    agregadas.filas << FilasAgregadas::Fila{&tabla, tabla.bookmark()};
    if (tabla.isEmpty())
        return nombre + QStringLiteral("the row is not in the view (") + tabla.filter() + QLatin1Char(')');
    return {};
}


QStringList FilasAgregadas::borrar()
{
    QStringList rechazos;
    while (!filas.isEmpty()) {
        const Fila fila = filas.takeLast();
        if (!fila.tabla)
            continue;
        // Through the window's own table while its view still shows the row; the window may have
        // moved its view since (another filter for the row added to another of its tables).
        const QString motivo = fila.tabla->gotoBookmark(fila.marca)
                                   ? (fila.tabla->deleteRecord() ? QString() : fila.tabla->lastError().message)
                                   : BorrarFueraDeLaVista(*fila.tabla, fila.marca);
        if (!motivo.isEmpty())
            rechazos << fila.tabla->tableName() + QStringLiteral(": ") + motivo;
    }
    return rechazos;
}
