#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "tests/quor/collections/importacion/ConsultasDePrueba.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The identities of the payments a reading of `archivo` in `modo` lists, in order.
QStringList Identidades(int modo, const QByteArray &archivo, const char *nombre = "/cobranzas/PAGOS21032012.txt")
{
    ConsultasDePrueba datos;
    QStringList identidades;
    for (const FilaImportada &fila : LeerArchivoDeCobranza(modo, archivo, q(nombre), datos).filas)
        identidades << IdentidadDePago(fila);
    return identidades;
}

// A Pago Fácil payment of owner 12004 on 15/03/2012 at `terminal`: its transaction record, then
// the slip's bar-code record.
QList<QByteArray> PagoFacil(const QByteArray &terminal)
{
    return {Linea(128, {{1, "5"}, {20, terminal}, {49, "0000125000"}, {65, "20120315"}}),
            Linea(128, {{1, "6"}, {9, "0012"}, {13, "0004"}, {17, "00120000"}, {25, "12070"}, {30, "00125000"}, {38, "12080"}})};
}

// A Roela payment of owner 12004 on 21/03/2012.
QByteArray Roela(const QByteArray &importe)
{
    return Linea(80, {{1, "20120321"}, {25, importe}, {46, "0012"}, {50, "0004"}, {54, "120310"}, {60, "0010000"}, {67, "10"},
                      {69, "0010500"}});
}

// Two payments of one slip at two counters share the bar-code record: the transaction record
// tells them apart. The same payment keeps its identity whatever the file brings around it.
TEST(IdentidadDePago, DosPagosDeUnaBoletaEnDosCajasSonDosPagos)
{
    const QStringList primero = Identidades(2, Archivo(PagoFacil("0101")), "/cobranzas/PF0315.305");
    const QStringList segundo = Identidades(2, Archivo(PagoFacil("0202")), "/cobranzas/PF0316.305");
    ASSERT_EQ(primero.size(), 1);
    ASSERT_EQ(segundo.size(), 1);
    EXPECT_NE(primero.first(), segundo.first());
    EXPECT_EQ(Identidades(2, Archivo(PagoFacil("0202") + PagoFacil("0101"), "\n"), "/cobranzas/PF0317.305"),
              (QStringList{segundo.first(), primero.first()}));
}

// The identity is made of what the reader read: a byte-order mark that starts the file, line
// ends and the blanks that end a line are none of it.
TEST(IdentidadDePago, NiLaMarcaDeOrdenNiLosFinesDeLineaCuentan)
{
    const QStringList sinMarca = Identidades(10, Archivo({Roela("0010000"), Roela("0010500")}));
    ASSERT_EQ(sinMarca.size(), 2);
    EXPECT_EQ(Identidades(10, "\xEF\xBB\xBF" + Archivo({Roela("0010000"), Roela("0010500")})), sinMarca);
    EXPECT_EQ(Identidades(10, Archivo({Roela("0010000") + "   ", Roela("0010500")}, "\n")), sinMarca);
    EXPECT_EQ(Identidades(10, Archivo({Roela("0010500"), Roela("0010000")})), (QStringList{sinMarca.at(1), sinMarca.at(0)}));
}

// The books keep identities: what a payment hashes to never changes from one version to the
// next. The SHA-256 of the UTF-8 of date, owner, amount and record, a line feed between each.
TEST(IdentidadDePago, LaIdentidadGuardadaNoCambiaDeUnaVersionAOtra)
{
    FilaImportada fila;
    fila.fecha = q("15/03/2012");
    fila.celdas = QStringList{q("12004"), q("x"), q("y"), q("1,250.00")};
    fila.registro = q("6 0012 ÑANDÚ");
    EXPECT_EQ(IdentidadDePago(fila), q("76c355eb084e6db47cf1c84bcdeb2aae614af11396b5a99ffedca3d709bcbf0c"));
}

} // namespace
