#include "tests/quor/collections/caja/AplicacionDeLaLista.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include <QFile>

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

} // namespace
