#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

#include "platform/sys/Windows1252.h"

#include <gtest/gtest.h>

#include <functional>

// The texts a network writes (a channel, a branch, an account's heading, a field that stops the
// reading) read as it wrote them: in UTF-8 when the file's bytes are UTF-8, else in the Windows
// code page.

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

struct TextoDeUnaRed {
    const char *nombre;
    int modo;
    const char *archivo;
    std::function<QByteArray(const QByteArray &texto)> contenido; // a file that holds `texto`
    std::function<QString(const ListaDeCobranza &)> leido;       // where the list shows it
    QString texto;
};

class TextosDeCadaRed : public ::testing::TestWithParam<TextoDeUnaRed>
{
};

TEST_P(TextosDeCadaRed, SeLeenEnUtf8OEnWindows1252)
{
    const TextoDeUnaRed &caso = GetParam();
    for (const auto &[codificacion, bytes] : {std::pair{"UTF-8", caso.texto.toUtf8()},
                                              std::pair{"Windows-1252", sys::toWindows1252(caso.texto)}}) {
        SCOPED_TRACE(codificacion);
        ConsultasDePrueba datos = ConsultasConComision();
        const ListaDeCobranza lista = LeerArchivoDeCobranza(caso.modo, caso.contenido(bytes), q(caso.archivo), datos);
        EXPECT_EQ(caso.leido(lista), caso.texto);
    }
}

QByteArray PagoDePlataforma(const QByteArray &canal)
{
    return Linea(70, {{1, "5"}, {2, "0012"}, {6, "02"}, {8, "004"}, {11, "20120321"}, {19, "00000100000"},
                      {41, "00000099000"}, {52, canal}});
}

QString Celda(const ListaDeCobranza &lista, int celda)
{
    return lista.filas.value(0).celdas.value(celda);
}

INSTANTIATE_TEST_SUITE_P(
    Redes, TextosDeCadaRed,
    ::testing::Values(
        TextoDeUnaRed{"CanalDePlataformaDePagos", 15, "/c/0012_RD0321.txt",
                      [](const QByteArray &t) { return Archivo({PagoDePlataforma(t)}); },
                      [](const ListaDeCobranza &l) { return Celda(l, 8); }, q("Tarj. Crédito")},
        TextoDeUnaRed{"SucursalDeBBVA", 14, "/c/cobros.xls",
                      [](const QByteArray &t) { return Archivo({"21-03-2012\t10:15\t" + t + "\tCobro\t100,00\tX\t12004"}); },
                      [](const ListaDeCobranza &l) { return Celda(l, 4); }, q("Peñón €")},
        TextoDeUnaRed{"CuentaDeBBVA", 14, "/c/cobros.xls",
                      [](const QByteArray &t) { return Archivo({"Cuenta\t" + t, "Titular\tX\tY"}); },
                      [](const ListaDeCobranza &l) { return l.cuentaCobranza.value_or(QString()).section(q(" | "), 0, 0); },
                      q("Año 2012")},
        TextoDeUnaRed{"EdificioQueDetieneLaLectura", 2, "/c/PF.305",
                      [](const QByteArray &t) {
                          return Archivo({Linea(128, {{1, "5"}, {49, "0000125000"}, {65, "20120315"}}),
                                          Linea(128, {{1, "6"}, {9, t}, {13, "0004"}})});
                      },
                      [](const ListaDeCobranza &l) { return l.detenida ? l.detenida->texto.trimmed() : QString(); }, q("5ñ")}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A Windows-1252 file is read in it, also where some of its bytes would read as UTF-8.
TEST(TextoDelArchivo, UnArchivoQueNoEsUtf8SeLeeEnWindows1252)
{
    ConsultasDePrueba datos = ConsultasConComision();
    const QByteArray canal = q("Crédito").toUtf8();
    const QByteArray cierre = Linea(40, {{1, "9"}, {6, "20120322"}, {14, "000001"}, {20, "00000100000"}, {40, "\xE9"}});
    const ListaDeCobranza lista =
        LeerArchivoDeCobranza(15, Archivo({PagoDePlataforma(canal), cierre}), q("/c/0012_RD0321.txt"), datos);
    EXPECT_EQ(Celda(lista, 8), q("CrÃ©dito"));
}

// Positions and lengths count bytes in a UTF-8 file too, and a field that cuts a character reads
// its bytes in the code page.
TEST(TextoDelArchivo, LosCamposDeUnArchivoUtf8SeCortanPorBytes)
{
    ConsultasDePrueba datos = ConsultasConComision();
    for (const auto &[canal, leido] : {std::pair{"Crédito en cuotas", "Crédito en cuo"}, std::pair{"Pago a cuenta Ñ", "Pago a cuenta \u00C3"}}) {
        const ListaDeCobranza lista =
            LeerArchivoDeCobranza(15, Archivo({PagoDePlataforma(q(canal).toUtf8())}), q("/c/0012_RD0321.txt"), datos);
        ASSERT_EQ(lista.filas.size(), 1);
        EXPECT_EQ(Celda(lista, 3), q("1,000.00"));
        EXPECT_EQ(Celda(lista, 8), q(leido));
    }
}

} // namespace
