#include "tests/quor/collections/caja/PanelDeImportacion.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "platform/sys/Windows1252.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A Cámara de La Plata payment of `centavos` by owner 5001 on 15/03/2026 of a slip of the same
// amount.
QByteArray PagoDeCamara(const QByteArray &centavos)
{
    return Linea(70, {{1, "20260315"}, {9, centavos.rightJustified(15, '0')}, {29, "0005"}, {33, "0001"},
                      {48, centavos.rightJustified(8, '0')}, {56, "26074"}, {61, "000000"}, {67, "00"}});
}

QByteArray CierreDeCamara(const QByteArray &cantidad, const QByteArray &centavos)
{
    return Linea(40, {{1, "9"}, {11, cantidad}, {25, centavos}});
}

// The trailer is what tells that a file came whole: without one the panel shows what was listed,
// with one its own figures, and under them it says when the trailer is missing or tells other
// figures than those listed.
TEST_F(PanelDeImportacion, ElCierreQueFaltaODiscrepaSeDiceBajoLasCifras)
{
    elegirModo(16);
    leer("CAMARA1.txt", Archivo({PagoDeCamara("12000"), PagoDeCamara("4000")}));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 2);
    EXPECT_EQ(rotulos(), (QStringList{"", "2", "$ 160.00", "$ 30.00", "$ 130.00"}));
    const QLabel *cierre = v.findChild<QLabel *>(q("LabelCierre"));
    ASSERT_NE(cierre, nullptr);
    EXPECT_TRUE(cierre->isVisible());
    EXPECT_EQ(cierre->text(), q("El archivo no trae el registro de cierre, que da la cantidad de pagos y su total: no "
                                "puede comprobarse que haya llegado completo. Registros y total son los de los pagos "
                                "listados."));

    leer("CAMARA2.txt", Archivo({PagoDeCamara("8000"), PagoDeCamara("8000"), PagoDeCamara("8000"),
                                 CierreDeCamara("000005", "0000099999")}));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 3);
    EXPECT_EQ(rotulos(), (QStringList{"", "5", "$ 999.99", "$ 45.00", "$ 954.99"}));
    EXPECT_TRUE(cierre->isVisible());
    EXPECT_EQ(cierre->text(), q("El registro de cierre del archivo da 5 pagos por $ 999.99, pero se listaron 3 pagos por "
                                "$ 240.00: puede faltar o sobrar algún pago. Revise el archivo antes de aplicarlo."));

    leer("CAMARA3.txt", Archivo({PagoDeCamara("8000"), CierreDeCamara("000001", "0000008000")}));
    EXPECT_EQ(rotulos(), (QStringList{"", "1", "$ 80.00", "$ 15.00", "$ 65.00"}));
    EXPECT_FALSE(cierre->isVisible());
}

// A Plataforma de Pagos payment of 1,000.00 by owner 5001 through `canal`, and its trailer.
QByteArray ArchivoDePlataforma(const QByteArray &canal)
{
    return Archivo({Linea(70, {{1, "5"}, {2, "0005"}, {6, "00"}, {8, "001"}, {11, "20260315"}, {19, "00000100000"},
                               {41, "00000099000"}, {52, canal}}),
                    Linea(40, {{1, "9"}, {6, "20260316"}, {14, "000001"}, {20, "00000100000"}})});
}

// A network's text reads as the network wrote it, in UTF-8 or in the Windows code page.
TEST_F(PanelDeImportacion, ElCanalSeLeeEnLaCodificacionDelArchivo)
{
    elegirModo(15);
    const QString canal = q("Tarj. Crédito");
    leer("0005_RD0315.txt", ArchivoDePlataforma(canal.toUtf8()));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 1);
    EXPECT_EQ(fila(0).at(9), canal);
    leer("0005_RD0316.txt", ArchivoDePlataforma(sys::toWindows1252(canal)));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 1);
    EXPECT_EQ(fila(0).at(9), canal);
}

} // namespace
