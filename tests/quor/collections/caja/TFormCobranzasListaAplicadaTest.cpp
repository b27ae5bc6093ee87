#include "tests/quor/collections/caja/AplicacionDeLaLista.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QByteArray Contenido(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
}

// A corrected file sent again under the name of one applied before: applied, it is kept beside
// the first one's backup, which stays as it was.
TEST_F(AplicacionDeLaLista, UnArchivoCorregidoConElNombreDeUnoAplicadoSeGuardaJuntoAlPrimero)
{
    elegirModo(2);
    const QByteArray primero = Archivo(PagoFacil("0000125000"));
    leer("PF0316.305", primero);
    ASSERT_EQ(aceptar(), QStringList{q("Terminado.")});
    const QByteArray corregido = Archivo(PagoFacil("0000100000", "0005", "0002"));
    leer("PF0316.305", corregido);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    const QByteArray otraVez = Archivo(PagoFacil("0000090000", "0005", "0003"));
    leer("PF0316.305", otraVez);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});

    EXPECT_FALSE(QFile::exists(carpeta_.filePath(q("PF0316.305"))));
    EXPECT_EQ(Contenido(carpeta_.filePath(q("PF0316.bak"))), primero);
    EXPECT_EQ(Contenido(carpeta_.filePath(q("PF0316 (2).bak"))), corregido);
    EXPECT_EQ(Contenido(carpeta_.filePath(q("PF0316 (3).bak"))), otraVez);
    EXPECT_EQ(saldos(), q("5001/0 -120.00 0.00 0.00 ; 5002/0 -1000.00 0.00 0.00 ; 5003/0 -900.00 0.00 0.00"));
}

// Once a list is applied nothing more can be booked from it: its check marks stay as they were
// booked, and checking a row that may be in the books asks nothing.
TEST_F(AplicacionDeLaLista, TrasAplicarLaListaSusMarcasNoCambian)
{
    elegirModo(2);
    leer("PF0315.305", Archivo(PagoFacil("0000125000")));
    ASSERT_EQ(aceptar(), QStringList{q("Terminado.")});
    mensajesAlLeer([&] { leer("PF0316.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000100000", "0005", "0002"))); });
    ASSERT_EQ(marcas(), (QList<bool>{false, true}));
    ASSERT_EQ(aceptar().value(0).left(10), q("Terminado."));

    ui::ScriptedAnswers preguntas({ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes});
    for (int i : {0, 1}) {
        desmarcar(i);
        QTest::mouseClick(v.LV1->viewport(), Qt::LeftButton, {}, MarcaDeLaFila(v.LV1, i).center());
    }
    QTest::mouseClick(v.LV1->viewport(), Qt::LeftButton, {}, MarcaDeLaFila(v.LV1, 0).center());
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(preguntas.messages().isEmpty()) << preguntas.messages().value(0).text.toStdString();
    EXPECT_EQ(marcas(), (QList<bool>{false, true}));
    EXPECT_FALSE(v.CheckBox1->isEnabled());
    EXPECT_EQ(saldos(), q("5001/0 -120.00 0.00 0.00 ; 5002/0 -1000.00 0.00 0.00"));

    // The next file read is a list of its own.
    leer("PF0317.305", Archivo(PagoFacil("0000090000", "0005", "0003")));
    desmarcar(0);
    EXPECT_EQ(marcas(), QList<bool>{false});
    EXPECT_TRUE(v.CheckBox1->isEnabled());
}

} // namespace
