/*
 * Runs one scenario over eight network layouts. Each parameter carries the lines of a payment, its
 * amount and a function that builds the trailer; the fixture writes the payment twice, adds
 * whatever closing lines the test asks for and has the reader parse the result. The test then goes
 * from no trailer to one that agrees, three that disagree and two that cannot be read, comparing
 * the figures shown and the exact warning each time. A new network needs only another parameter,
 * provided its amount and digit widths match its lines.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

#include <gtest/gtest.h>

#include <functional>

// Every network whose files close with a trailer: the count and total shown are the trailer's, or
// those of the payments listed when there is none, and the clerk is told when the trailer is
// missing, cannot be read or tells other figures than those listed.

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Cierre = std::function<QByteArray(const QByteArray &cantidad, const QByteArray &total)>;

// The amount has to be the one the reader lists for the payment lines, since every expected total
// is derived from it. The two widths must fit the columns where the trailer function puts the
// count and the total.
struct RedConCierre {
    const char *nombre;
    int modo;
    const char *archivo;
    QList<QByteArray> pago; // the lines of one payment of 12004
    qint64 centavos;        // its amount
    int digitosDeCantidad, digitosDeTotal;
    Cierre cierre;
    // False for RIPSA alone: a file of that network without a trailer is expected to give no
    // warning.
    bool siempre = true; // every file of the network closes with a trailer
    // True for CUCEI alone, which leaves the test before the unreadable trailers, because those
    // cases expect a list with a warning.
    bool ilegibleDetiene = false;
};

// Pads with zeros on the left, so 2 in seven digits gives "0000002". A number wider than the field
// comes back uncut, so the figures tested must fit the narrowest one: RIPSA's total has six
// digits, just enough for 250000.
QByteArray Cifra(qint64 valor, int digitos)
{
    return QByteArray::number(valor).rightJustified(digitos, '0');
}

const QString Falta = q("El archivo no trae el registro de cierre, que da la cantidad de pagos y su total: no puede "
                        "comprobarse que haya llegado completo. Registros y total son los de los pagos listados.");
const QString Ilegible = q("El registro de cierre del archivo no da una cantidad de pagos y un total que se puedan leer: "
                           "no puede comprobarse que haya llegado completo. Revise el archivo antes de aplicarlo.");

// Both arguments are whole phrases such as "2 pagos por $ 2,500.00", the trailer's first and the
// listed one second.
QString Discrepa(const QString &delCierre, const QString &listado)
{
    return q("El registro de cierre del archivo da %1, pero se listaron %2: puede faltar o sobrar algún pago. Revise el "
             "archivo antes de aplicarlo.")
        .arg(delCierre, listado);
}

class CierreDeCadaRed : public ::testing::TestWithParam<RedConCierre>
{
protected:
    // Two payments of the network, then `cola`.
    ListaDeCobranza leer(const QList<QByteArray> &cola)
    {
        ConsultasDePrueba datos = ConsultasConComision();
        return LeerArchivoDeCobranza(GetParam().modo, Archivo(GetParam().pago + GetParam().pago + cola),
                                     q(GetParam().archivo), datos);
    }
    // Takes plain numbers and pads each to the network's own width; the parameter's function
    // decides which of the two comes first in the line.
    QByteArray cierre(qint64 cantidad, qint64 centavos)
    {
        return GetParam().cierre(Cifra(cantidad, GetParam().digitosDeCantidad), Cifra(centavos, GetParam().digitosDeTotal));
    }
    // "$ 2,500.00".
    static QString moneda(qint64 centavos)
    {
        // For amounts that are not negative: the remainder that gives the cents would otherwise
        // bring a minus sign of its own.
        QString pesos = QString::number(centavos / 100);
        // Works from the right, so a comma already placed does not shift the next position. With
        // 250000 cents, "2500" gets its comma at 1 and the loop ends at -2; stopping above 0 keeps
        // "100" from becoming ",100".
        for (qsizetype i = pesos.size() - 3; i > 0; i -= 3)
            pesos.insert(i, QLatin1Char(','));
        return q("$ ") + pesos + QLatin1Char('.') + QString::number(centavos % 100).rightJustified(2, QLatin1Char('0'));
    }
};

TEST_P(CierreDeCadaRed, LasCifrasSonLasDelCierreOLasListadasYSeAvisaLoQueNoCoincide)
{
    const RedConCierre &red = GetParam();
    // Twice the amount, because the fixture writes the payment two times.
    const qint64 listado = 2 * red.centavos;
    {
        SCOPED_TRACE("sin cierre");
        const ListaDeCobranza lista = leer({});
        ASSERT_EQ(lista.filas.size(), 2);
        EXPECT_EQ((QStringList{lista.registros, lista.total}), (QStringList{"2", moneda(listado)}));
        EXPECT_EQ(lista.avisoDelCierre, red.siempre ? Falta : QString());
    }
    {
        SCOPED_TRACE("un cierre que coincide");
        const ListaDeCobranza lista = leer({cierre(2, listado)});
        EXPECT_EQ((QStringList{lista.registros, lista.total}), (QStringList{"2", moneda(listado)}));
        EXPECT_EQ(lista.avisoDelCierre, QString());
    }
    using Cifras = std::pair<qint64, qint64>;
    // Both figures wrong, then the total alone by one cent, then the count alone: either
    // difference is enough for the warning. The trailer's figures are shown even so, as 5 and "$
    // 999.99" in the first case. RIPSA, whose trailer is optional, is held to it too once there is
    // one.
    for (const auto &[cantidad, centavos] : {Cifras{5, 99999}, Cifras{2, listado + 1}, Cifras{3, listado}}) {
        SCOPED_TRACE(cantidad);
        const ListaDeCobranza lista = leer({cierre(cantidad, centavos)});
        EXPECT_EQ((QStringList{lista.registros, lista.total}), (QStringList{QString::number(cantidad), moneda(centavos)}));
        EXPECT_EQ(lista.avisoDelCierre,
                  Discrepa(QString::number(cantidad) + q(" pagos por ") + moneda(centavos), q("2 pagos por ") + moneda(listado)));
        // A disagreement only warns; the list can still be accepted.
        EXPECT_TRUE(lista.aceptable);
    }
    if (red.ilegibleDetiene)
        return;
    struct Ilegibles {
        QByteArray cantidad, total;
        QStringList mostrados;
    };
    // One unreadable figure at a time. It is shown as -1, or "$ -1.00" for the total, while the
    // other keeps its value: a count of "x" with a total of 1 shows "-1" and "$ 0.01".
    for (const Ilegibles &caso : {Ilegibles{"x", "1", {"-1", "$ 0.01"}}, Ilegibles{"2", "1x", {"2", "$ -1.00"}}}) {
        SCOPED_TRACE(caso.cantidad.constData());
        // Padding with zeros keeps the columns in place, so the letter is the only thing wrong
        // with the line.
        const ListaDeCobranza lista = leer({red.cierre(caso.cantidad.rightJustified(red.digitosDeCantidad, '0'),
                                                      caso.total.rightJustified(red.digitosDeTotal, '0'))});
        EXPECT_EQ((QStringList{lista.registros, lista.total}), caso.mostrados);
        EXPECT_EQ(lista.avisoDelCierre, Ilegible);
    }
}

// Each pair given to a line is a starting column, counted from 1, and its text. Count and total
// trade places between networks: NBSF and PlusPagos put the total at 16 and the count at 29, after
// its thirteen digits. PlataformaDePagos lists the 100000 at column 19, not the 99000 at 41. The
// last function names each case after its network, so names must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Redes, CierreDeCadaRed,
    ::testing::Values(
        RedConCierre{"PagoFacil", 2, "/c/PF0316.305",
                     {Linea(128, {{1, "5"}, {49, "0000125000"}, {65, "20120315"}}),
                      Linea(128, {{1, "6"}, {9, "0012"}, {13, "0004"}, {17, "00120000"}, {25, "12070"}, {30, "00125000"}, {38, "12080"}})},
                     125000, 7, 12,
                     [](const QByteArray &c, const QByteArray &t) { return Linea(40, {{1, "9"}, {2, "20120316"}, {16, c}, {23, t}}); }},
        RedConCierre{"RIPSA", 3, "/c/RI120315.txt",
                     {Linea(147, {{1, "1"}, {14, "0012"}, {18, "004"}, {67, "20120314"}, {75, "0125000"}})}, 125000, 7, 6,
                     [](const QByteArray &c, const QByteArray &t) { return Linea(40, {{1, "9"}, {2, "20120316"}, {10, c}, {23, t}}); },
                     false},
        RedConCierre{"CUCEI", 8, "/c/COBROS.171",
                     {Linea(70, {{1, "5"}, {9, "0012"}, {13, "0004"}, {17, "00100000"}, {25, "12070"}, {30, "00105000"},
                                 {38, "12080"}, {44, "20120321"}, {56, "00105000"}})},
                     105000, 6, 8, [](const QByteArray &c, const QByteArray &t) { return Linea(20, {{1, "9"}, {2, c}, {8, t}}); },
                     true, true},
        RedConCierre{"NBSF", 11, "/c/C.dat",
                     {Linea(240, {{1, "DATOS"}, {78, "00000110000"}, {176, "0012"}, {180, "0004"}, {190, "12070"},
                                  {195, "0100000"}, {202, "2075"}, {206, "010000"}, {225, "120321"}})},
                     110000, 8, 13,
                     [](const QByteArray &c, const QByteArray &t) { return Linea(40, {{1, "TRAILER"}, {16, t}, {29, c}}); }},
        RedConCierre{"PlusPagos", 18, "/c/COBROS",
                     {Linea(240, {{1, "DATOS"}, {59, "012"}, {62, "004"}, {78, "00000110000"}, {187, "120709"},
                                  {193, "0100000"}, {200, "120759"}, {206, "0010000"}, {225, "120321"}})},
                     110000, 8, 13,
                     [](const QByteArray &c, const QByteArray &t) { return Linea(40, {{1, "TRAILER"}, {16, t}, {29, c}}); }},
        RedConCierre{"PlataformaDePagos", 15, "/c/0012_RD0321.txt",
                     {Linea(70, {{1, "5"}, {2, "0012"}, {6, "02"}, {8, "004"}, {11, "20120321"}, {19, "00000100000"},
                                 {41, "00000099000"}, {52, "CAJERO"}})},
                     100000, 6, 11,
                     [](const QByteArray &c, const QByteArray &t) { return Linea(40, {{1, "9"}, {6, "20120322"}, {14, c}, {20, t}}); }},
        RedConCierre{"CamaraDeLaPlata", 16, "/c/CAMARA.txt",
                     {Linea(70, {{1, "20120321"}, {9, "000000000102500"}, {29, "0012"}, {33, "0004"}, {48, "00100000"},
                                 {56, "12070"}, {61, "002500"}, {67, "10"}})},
                     102500, 6, 10, [](const QByteArray &c, const QByteArray &t) { return Linea(40, {{1, "9"}, {11, c}, {25, t}}); }},
        RedConCierre{"BancoMacro", 17, "/c/MACRO.txt",
                     {Linea(70, {{1, "20120321"}, {9, "000000000102500"}, {29, "0012"}, {33, "0004"}, {48, "00100000"},
                                 {56, "12070"}, {61, "002500"}, {67, "10"}})},
                     102500, 6, 10, [](const QByteArray &c, const QByteArray &t) { return Linea(40, {{1, "9"}, {11, c}, {25, t}}); }}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
