/*
 * Exercises file opening, file copying, the program folder, JPEG reading and the shared colour and
 * collection lists. The file tests work in temporary folders that are removed when each test ends.
 * URL handlers and the QUOR_HOME variable belong to the whole process, so the tests that change
 * them undo it themselves. The moc include at the end is needed because a Q_OBJECT class is
 * defined in this source.
 */
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop: Qt calls abrir by name for each address, so it must stay a slot with
// this exact name.
class Receptor : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> abiertas;
public slots:
    void abrir(const QUrl &url) { abiertas << url; }
};

// The file closes when the function returns, so the data is on disk before the caller copies it.
// It returns void because ASSERT_TRUE needs that.
void escribir(const QString &ruta, const QByteArray &datos)
{
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(datos);
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray leer(const QString &ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

} // namespace

TEST(UtilesSistema, EjecutarArchivoOpensFilesAndAddressesAsUrls)
{
    Receptor receptor;
    QDesktopServices::setUrlHandler("file", &receptor, "abrir");
    QDesktopServices::setUrlHandler("https", &receptor, "abrir");
    EjecutarArchivo("/tmp/Export/Edificio 7; rm -rf ~.html");
    EjecutarArchivo("https://example.com/ayuda");
    // The handlers are removed before the assertions, since a failed ASSERT leaves the test and Qt
    // would keep a pointer to a destroyed receiver.
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("https");

    ASSERT_EQ(receptor.abiertas.size(), 2);
    // Blanks, the semicolon and the tilde must arrive as part of a single path.
    EXPECT_EQ(receptor.abiertas[0].toLocalFile(), "/tmp/Export/Edificio 7; rm -rf ~.html");
    EXPECT_EQ(receptor.abiertas[1], QUrl("https://example.com/ayuda"));
    // "C:" must be taken as a drive and not as a URL scheme.
    EXPECT_TRUE(UrlDeArchivo("C:/TMP.PDF").isLocalFile());
}

TEST(UtilesSistema, CopiarArchivoIntoAFileOrAFolder)
{
    QTemporaryDir dir;
    const QByteArray datos(20000, 'x');  // more than two blocks
    const QString origen = dir.filePath("Edificio.db");
    escribir(origen, datos);

    CopiarArchivo(origen, dir.filePath("Copia.db"));
    EXPECT_EQ(leer(dir.filePath("Copia.db")), datos);

    QDir(dir.path()).mkdir("Backup");
    escribir(dir.filePath("Backup/Edificio.db"), "viejo y mas largo que nada");
    // Given a folder, the copy keeps the source's name and replaces the file already there.
    CopiarArchivo(origen, dir.filePath("Backup"));
    EXPECT_EQ(leer(dir.filePath("Backup/Edificio.db")), datos);

    escribir(dir.filePath("Vacio.db"), "");
    // An empty source must still empty the target, so the earlier 20000 bytes may not remain.
    CopiarArchivo(dir.filePath("Vacio.db"), dir.filePath("Copia.db"));
    EXPECT_EQ(leer(dir.filePath("Copia.db")), QByteArray());
}

TEST(UtilesSistema, CopiarArchivoFailures)
{
    QTemporaryDir dir;
    const QString origen = dir.filePath("a.db");
    escribir(origen, "datos");
    try {
        CopiarArchivo(dir.filePath("falta.db"), dir.filePath("b.db"));
        FAIL();
    } catch (const ErrorArchivo &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Cannot open file " + dir.filePath("falta.db"));
    }
    EXPECT_THROW(CopiarArchivo(origen, dir.filePath("no/existe/b.db")), ErrorArchivo);
    // Copying a file onto itself must not empty it.
    EXPECT_THROW(CopiarArchivo(origen, origen), ErrorArchivo);
    EXPECT_EQ(leer(origen), "datos");
}

TEST(UtilesSistema, NamesAndProgramFolder)
{
    EXPECT_FALSE(NombreUsuario().isEmpty());
    // The old value is kept so that it can be put back at the end. Without the variable, the
    // folder is that of the executable; both forms end in a slash.
    const QByteArray anterior = qgetenv("QUOR_HOME");
    QTemporaryDir dir;
    qputenv("QUOR_HOME", dir.path().toUtf8());
    EXPECT_EQ(CarpetaPrograma(), dir.path() + "/");
    qunsetenv("QUOR_HOME");
    EXPECT_EQ(CarpetaPrograma(), QCoreApplication::applicationDirPath() + "/");
    if (!anterior.isEmpty())
        qputenv("QUOR_HOME", anterior);
}

TEST(UtilesSistema, LeerImagenJPEG)
{
    QImage original(8, 6, QImage::Format_RGB32);
    original.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(original.save(&buffer, "JPEG"));
    // Only the size is compared, because JPEG is lossy and the pixels may differ.
    EXPECT_EQ(LeerImagenJPEG(jpeg).size(), QSize(8, 6));
    EXPECT_TRUE(LeerImagenJPEG("no es una imagen").isNull());
}

TEST(UtilesGlobales, ColoursAsTheSettingsKeepThem)
{
    EXPECT_EQ(ColorTitulo, QColor(0x4A, 0xA3, 0xFB));
    EXPECT_EQ(ColorFormulario, QColor(Qt::white));
    // The number must survive both conversions unchanged, with its top byte still zero.
    EXPECT_EQ(ColorABGR(ColorDesdeBGR(0x00FBA34A)), 0x00FBA34Au);
    EXPECT_EQ(ColoresNotas.size(), 12);
    EXPECT_EQ(RedesCobranza.size(), 17);
    // A position is checked besides the count, so a reordered list of the same length is noticed
    // here.
    EXPECT_EQ(RedesCobranza[12], "FRANCES");
}

#include "UtilesSistemaTest.moc"
