/*
 * Reads the tab-separated "Tareas.dat" into memory and then updates two tables from it inside one
 * transaction. LeerArchivo() decodes and splits the file, and Leer() gives each line a meaning by
 * its position: heading, a skipped line, tasks, then concepts. Parsing ends before Aplicar()
 * starts, so an unreadable line throws before the database is touched. Aplicar() changes rows that
 * already exist and inserts none.
 */
#include "quor/registers/encargados/EscalaDeTareas.h"

#include "common/Dinero.h"
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Windows1252.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/registers/reglas/ErrorRegistro.h"

#include <QFile>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QChar kTab = QLatin1Char('\t');
// A zero-based line index. Tasks occupy indexes 2 to 100, which gives codes 1 to 99; concepts
// follow from 101.
constexpr int kUltimaTarea = 100;

// Takes the zero-based index and adds 1, so the message counts lines from 1.
[[noreturn]] void LineaIlegible(int linea, const QString &motivo)
{
    throw ErrorRegistro(q("No se pudo leer la línea ") + QString::number(linea + 1) + q(" de \"Tareas.dat\": ") + motivo
                        + q("\rNo se actualizó ninguna tarea."));
}

// Adds the line and the cell to a conversion error, which ImporteCategoria and the other readers
// throw without knowing where the text came from.
double Numero(int linea, const QString &celda, const std::function<double(const QString &)> &leer)
{
    try {
        return leer(celda);
    } catch (const ErrorConversion &) {
        LineaIlegible(linea, q("\"") + celda + q("\" no es un número."));
    }
}

// The reason is copied before cancel(), which could replace the table's last error.
void Grabar(db::Table *t, int linea)
{
    if (t->post())
        return;
    const QString motivo = t->lastError().message;
    t->cancel();
    LineaIlegible(linea, motivo);
}

} // namespace

QString ArchivoTareas(const QString &dirDatos)
{
    return dirDatos + q("/Tareas.dat");
}

// With a comma, "1234,50" becomes "123450" and, divided by 100, 1234.5. Without one the figure
// counts in thousands, so "850" gives 850000.
double EscalaDeTareas::ImporteCategoria(const QString &celda)
{
    // The scale's own notation: a "," stands before the cents, whatever digits follow it.
    if (celda.contains(QLatin1Char(',')))
        return Dinero::RedondearDiezmilesimos(TextoAImporte(QString(celda).remove(QLatin1Char(','))) / 100);
    return Dinero::RedondearDiezmilesimos(TextoAImporte(celda) * 1000);
}

EscalaDeTareas EscalaDeTareas::Leer(const QStringList &lineas)
{
    EscalaDeTareas escala;
    for (int n = 0; n < lineas.size(); ++n) {
        const QString &linea = lineas[n];
        if (n == 0) {
            // The text before the first tab is the update; the rest, less its last three
            // characters, is the resolution, so "ABCDEFG" gives "ABCD". qMax matters for a shorter
            // rest, because left() with a negative count would return the whole text.
            const qsizetype tab = linea.indexOf(kTab);
            if (tab >= 0) {
                escala.tieneEncabezado = true;
                escala.actualizacion = linea.left(tab);
                const QString resto = linea.mid(tab + 1);
                escala.resolucion = resto.left(qMax<qsizetype>(0, resto.size() - 3));
            }
            continue;
        }
        // A blank line is skipped but still counted, so the codes of the tasks after it do not
        // shift.
        if (n == 1 || linea.trimmed().isEmpty())
            continue;
        const QStringList celdas = linea.split(kTab);
        if (n <= kUltimaTarea) {
            if (celdas.size() < 6)
                LineaIlegible(n, q("se esperaban seis columnas."));
            // The code comes from the position, not from the first cell, which is left unread: the
            // third line of the file (n = 2) is task 1. Cells 2 to 5 are the four categories.
            Tarea tarea{n - 1, celdas[1], {}};
            for (int c = 0; c < 4; ++c)
                tarea.categorias[c] = Numero(n, celdas[2 + c], ImporteCategoria);
            escala.tareas.append(tarea);
            continue;
        }
        if (celdas.size() < 3)
            LineaIlegible(n, q("se esperaban tres columnas."));
        bool esNumero = false;
        // Unlike a task, a concept carries its code in its first cell, so its order among the
        // concepts does not matter.
        Concepto concepto{celdas[0].trimmed().toInt(&esNumero), celdas[1], false, 0, 0};
        if (!esNumero)
            LineaIlegible(n, q("\"") + celdas[0] + q("\" no es un código de concepto."));
        const QString &valor = celdas[2];
        // A percentage is read from the first two characters, so "11%" gives 11 units and " 8%"
        // gives 8, and valor stays 0. Any other cell is an amount in hundredths: "12345" gives
        // 123.45.
        if (valor.contains(QLatin1Char('%'))) {
            concepto.porcentual = true;
            bool ok = false;
            concepto.unidades = valor.left(2).trimmed().toDouble(&ok);
            if (!ok)
                LineaIlegible(n, q("\"") + valor.left(2) + q("\" no es un número."));
        } else
            concepto.valor = Numero(n, valor, [](const QString &c) { return Dinero::RedondearDiezmilesimos(TextoAImporte(c) / 100); });
        escala.conceptos.append(concepto);
    }
    return escala;
}

EscalaDeTareas EscalaDeTareas::LeerArchivo(const QString &archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorRegistro(q("No se pudo abrir \"Tareas.dat\": ") + f.errorString());
    QString texto = sys::fromWindows1252(f.readAll());
    // A line end at the end of the file leaves an empty last item here, which Leer() skips as
    // blank.
    texto.replace(q("\r\n"), q("\n"));
    return Leer(texto.split(QLatin1Char('\n')));
}

void EscalaDeTareas::Aplicar(TDM1 &dm) const
{
    // Covers both tables. Every throw below leaves the function before commit(), so tasks and
    // concepts are confirmed together or not at all.
    db::Transaction alcance(*dm.Database1);
    if (!alcance.isActive())
        throw ErrorRegistro(alcance.error().message);
    db::Table *t = dm.Tareas;
    for (const Tarea &tarea : tareas) {
        // A code the table does not hold is passed over without an error.
        if (!t->locate(q("CODIGO"), {tarea.codigo}))
            continue;
        if (!t->edit())
            LineaIlegible(tarea.codigo + 1, t->lastError().message);
        t->fieldByName(q("DESCRIPCION"))->setValue(tarea.descripcion);
        // categorias[0] to categorias[3] go to CAT1 to CAT4.
        for (int c = 0; c < 4; ++c)
            t->fieldByName(q("CAT") + QString::number(c + 1))->setValue(tarea.categorias[c]);
        Grabar(t, tarea.codigo + 1);
    }
    db::Table *c = dm.SueldosConceptos;
    for (const Concepto &concepto : conceptos) {
        // When the concepts table is closed every concept is skipped, and the tasks are still
        // committed.
        if (!c->isOpen() || !c->locate(q("ID"), {concepto.codigo}))
            continue;
        if (!c->edit())
            throw ErrorRegistro(c->lastError().message);
        c->fieldByName(q("CONCEPTO"))->setValue(concepto.concepto);
        c->fieldByName(q("PORCENTUAL"))->setValue(concepto.porcentual);
        c->fieldByName(q("VALOR"))->setValue(concepto.valor);
        // VALOR is written for both kinds, as 0 for a percentage. UNIDADES is written only for a
        // percentage, so a fixed concept keeps the units it had.
        if (concepto.porcentual)
            c->fieldByName(q("UNIDADES"))->setValue(concepto.unidades);
        if (!c->post()) {
            const QString motivo = c->lastError().message;
            c->cancel();
            throw ErrorRegistro(motivo);
        }
    }
    // The commit itself can be refused, and only its success makes the update count as done.
    if (!alcance.commit())
        throw ErrorRegistro(alcance.error().message);
}
