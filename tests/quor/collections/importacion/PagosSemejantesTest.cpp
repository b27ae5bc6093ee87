#include "quor/collections/importacion/PagosSemejantes.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

// The likeness of a list's payments to what the books hold, as one matching of the whole list:
// what each row is like depends on the rows and the books, never on the order the list holds them
// in; a desk receipt counts on the payment's own date only, a network's entries also on one day of
// the window after it; as many payments as can be are explained, then on the nearest days.
namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QDate D(int dia, int mes, int anio = 2026)
{
    return QDate(anio, mes, dia);
}

constexpr qint64 Pesos = 10000;

// Entries of owner 1009 unless said: a network's (no receipt) or a desk receipt's.
CobroEnLaCuenta Red(const QDate &dia, qint64 importe)
{
    return {dia, importe, 0};
}
CobroEnLaCuenta Recibo(const QDate &dia, qint64 importe, qint64 recibo = 77)
{
    return {dia, importe, recibo};
}

PagoAplicado Registrado(const QDate &fecha, qint64 importe, const char *pago, int propietario = 1009)
{
    PagoAplicado p;
    p.pago = q(pago);
    p.propietario = propietario;
    p.fecha = fecha;
    p.importe = importe;
    p.archivo = q("otro");
    p.aplicado = QDateTime(D(1, 1), QTime(9, 0));
    return p;
}

PagoListado Fila(const QDate &fecha, qint64 importe, int propietario = 1009)
{
    return {.propietario = propietario, .fecha = fecha, .importe = importe};
}

CobrosDelDia Ordenados(CobrosDelDia cobros)
{
    for (QList<CobroEnLaCuenta> &c : cobros)
        std::stable_sort(c.begin(), c.end(), [](const CobroEnLaCuenta &a, const CobroEnLaCuenta &b) { return a.dia < b.dia; });
    return cobros;
}

// What a row was found like, as a text: "-" nothing, "R<pago>" a recorded payment, "C<dd/MM>" the
// entries of that day.
QString Texto(const std::optional<PagoSemejante> &s)
{
    if (!s)
        return q("-");
    if (s->aplicado)
        return q("R") + s->aplicado->pago;
    return q("C") + s->dia.toString(q("dd/MM"));
}

QStringList Textos(const QList<std::optional<PagoSemejante>> &semejantes)
{
    QStringList textos;
    for (const auto &s : semejantes)
        textos << Texto(s);
    return textos;
}

struct Caso {
    const char *nombre;
    QList<PagoAplicado> aplicados;
    QList<CobroEnLaCuenta> cobros; // of owner 1009
    QList<PagoListado> filas;
    QStringList esperado;
};

TEST(PagosSemejantes, CadaFilaHallaLoQueLosLibrosTienen)
{
    const Caso casos[] = {
        {"un pago registrado, igual en propietario, fecha e importe", {Registrado(D(20, 11), 321 * Pesos, "a")}, {},
         {Fila(D(20, 11), 321 * Pesos), Fila(D(20, 11), 321 * Pesos)}, {q("Ra"), q("-")}},
        {"lo cobrado en el día propio antes que en la ventana de otra fila", {}, {Red(D(20, 11), 321 * Pesos)},
         {Fila(D(15, 11), 321 * Pesos), Fila(D(20, 11), 321 * Pesos)}, {q("-"), q("C20/11")}},
        {"un recibo de caja solo en su propio día", {}, {Recibo(D(5, 2), 988 * Pesos)},
         {Fila(D(8, 1), 988 * Pesos), Fila(D(5, 2), 988 * Pesos)}, {q("-"), q("C05/02")}},
        {"un recibo de caja de otro día no es el pago", {}, {Recibo(D(10, 2), 988 * Pesos)}, {Fila(D(8, 2), 988 * Pesos)},
         {q("-")}},
        {"lo imputado por una red en una fecha elegida, dentro de la ventana", {}, {Red(D(10, 2), 988 * Pesos)},
         {Fila(D(8, 2), 988 * Pesos)}, {q("C10/02")}},
        {"fuera de la ventana no", {}, {Red(D(15, 5), 988 * Pesos)}, {Fila(D(8, 2), 988 * Pesos)}, {q("-")}},
        {"el día más cercano primero", {}, {Red(D(6, 3), 400 * Pesos)},
         {Fila(D(1, 3), 400 * Pesos), Fila(D(5, 3), 400 * Pesos)}, {q("-"), q("C06/03")}},
        {"cada fila halla lo suyo antes que una halle lo más cercano", {},
         {Red(D(6, 3), 400 * Pesos), Red(D(4, 4), 400 * Pesos)},
         {Fila(D(1, 3), 400 * Pesos), Fila(D(5, 3), 400 * Pesos)}, {q("C06/03"), q("C04/04")}},
        {"los pagos imputados sin sus entradas registradas toman las suyas antes que una fila",
         {Registrado(D(1, 3), 400 * Pesos, "a"), Registrado(D(5, 3), 400 * Pesos, "b")},
         {Red(D(6, 3), 400 * Pesos), Red(D(4, 4), 400 * Pesos)}, {Fila(D(10, 3), 400 * Pesos)}, {q("-")}},
        {"un pago imputado no toma lo de otros cuando lo suyo está en los libros",
         {Registrado(D(10, 4), 1250 * Pesos, "a")},
         {Red(D(10, 4), 1000 * Pesos), Red(D(10, 4), 250 * Pesos), Red(D(20, 4), 1250 * Pesos)},
         {Fila(D(10, 4), 1000 * Pesos)}, {q("C10/04")}},
        {"lo de un pago registrado en una fecha elegida es suyo", {Registrado(D(17, 11), 400 * Pesos, "a")},
         {Red(D(17, 12), 300 * Pesos), Red(D(17, 12), 100 * Pesos)},
         {Fila(D(15, 12), 400 * Pesos), Fila(D(17, 12), 400 * Pesos)}, {q("-"), q("-")}},
        {"un pago registrado después no toma lo de su propio día de otra fila",
         {Registrado(D(10, 4), 1250 * Pesos, "a")}, {Red(D(10, 4), 1250 * Pesos)}, {Fila(D(10, 3), 1250 * Pesos)}, {q("-")}},
        {"las entradas de un pago suman su importe, o su importe menos la comisión", {},
         {Red(D(3, 3), 1000 * Pesos), Red(D(3, 3), 240 * Pesos), Red(D(4, 3), 90 * Pesos)},
         {Fila(D(3, 3), 1240 * Pesos), PagoListado{.propietario = 1009, .fecha = D(4, 3), .importe = 100 * Pesos, .comision = 10 * Pesos}},
         {q("C03/03"), q("C04/03")}},
        {"un recibo de caja entre las entradas de una cuenta no junta las de dos pagos", {},
         {Red(D(3, 3), 80 * Pesos), Red(D(3, 3), 920 * Pesos), Recibo(D(3, 3), 10 * Pesos), Red(D(3, 3), 30 * Pesos),
          Red(D(3, 3), 220 * Pesos)},
         {Fila(D(3, 3), 1250 * Pesos)}, {q("-")}},
        {"lo cobrado a otro propietario no cuenta", {}, {Red(D(3, 3), 1240 * Pesos)}, {Fila(D(3, 3), 1240 * Pesos, 1010)},
         {q("-")}},
    };
    for (const Caso &caso : casos) {
        const QList<std::optional<PagoSemejante>> semejantes =
            BuscarSemejantes(caso.aplicados, Ordenados({{1009, caso.cobros}}), caso.filas);
        EXPECT_EQ(Textos(semejantes), caso.esperado) << caso.nombre;
    }
}

// A row that is a recorded payment by its identity takes it, and one an earlier version recorded
// of this file its entries: no other row is found like either.
TEST(PagosSemejantes, LoQueUnaFilaEsPorSuIdentidadNoEsDeOtra)
{
    const QList<PagoAplicado> aplicados{Registrado(D(20, 11), 321 * Pesos, "a")};
    PagoListado propia = Fila(D(20, 11), 321 * Pesos);
    propia.aplicado = &aplicados.first();
    PagoListado anterior = Fila(D(21, 11), 500 * Pesos);
    anterior.registradoAntes = true;
    const QList<PagoListado> filas{Fila(D(20, 11), 321 * Pesos), propia, Fila(D(21, 11), 500 * Pesos), anterior};
    EXPECT_EQ(Textos(BuscarSemejantes(aplicados, {{1009, {Red(D(21, 11), 500 * Pesos)}}}, filas)),
              (QStringList{q("-"), q("-"), q("-"), q("-")}));
}

// Over generated books and lists, every order of a list finds the same: each row, known by every
// value it carries (rows alike in owner, date and amount differ in their surcharge), is like the
// same booked payment or day.
TEST(PagosSemejantes, ElOrdenDeLasFilasNoCambiaNada)
{
    QRandomGenerator azar(2026);
    for (int caso = 0; caso < 300; ++caso) {
        const auto dia = [&] { return D(1, 3).addDays(azar.bounded(40)); };
        const auto importe = [&] { return qint64(1 + azar.bounded(3)) * 100 * Pesos; };
        const auto propietario = [&] { return 1001 + azar.bounded(2); };
        QList<PagoAplicado> aplicados;
        for (int k = azar.bounded(4); k > 0; --k) {
            aplicados << Registrado(dia(), importe(), QByteArray::number(k).constData(), propietario());
            aplicados.last().aplicado = aplicados.last().aplicado.addSecs(azar.bounded(3));
        }
        CobrosDelDia cobros;
        for (int k = azar.bounded(8); k > 0; --k)
            cobros[propietario()] << (azar.bounded(2) ? Red(dia(), importe()) : Recibo(dia(), importe(), 1 + azar.bounded(3)));
        QList<PagoListado> filas;
        for (int k = 1 + azar.bounded(7); k > 0; --k) {
            filas << Fila(dia(), importe(), propietario());
            filas.last().recargo = azar.bounded(2) * 50 * Pesos;
        }
        cobros = Ordenados(cobros);

        // Each row's answer, by the row.
        const auto respuestas = [&](const QList<PagoListado> &lista) {
            const QList<std::optional<PagoSemejante>> semejantes = BuscarSemejantes(aplicados, cobros, lista);
            std::vector<std::tuple<int, qint64, qint64, qint64, QString>> r;
            for (qsizetype i = 0; i < lista.size(); ++i) {
                const PagoListado &p = lista.at(i);
                r.emplace_back(p.propietario, p.fecha.toJulianDay(), p.importe, p.recargo, Texto(semejantes.at(i)));
            }
            std::sort(r.begin(), r.end());
            return r;
        };
        const auto primera = respuestas(filas);
        for (int orden = 0; orden < 3; ++orden) {
            QList<PagoListado> otra = filas;
            std::shuffle(otra.begin(), otra.end(), azar);
            EXPECT_EQ(respuestas(otra), primera) << "caso " << caso;
        }
    }
}

} // namespace
