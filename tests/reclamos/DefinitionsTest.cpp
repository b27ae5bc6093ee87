/*
 * Checks the helpers that describe attached files and dates, and the dialog that confirms a
 * deletion. The file tests write small files into a temporary folder and ask for their size, kind
 * or picture dimensions, so the expected values follow from bytes the test made itself. The dialog
 * test answers a modal window from a timer, because the call under test does not return until the
 * window closes.
 */
#include "reclamos/Definitions.h"
#include "reclamos/TFormBorrarMensaje.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Opening for writing empties an existing file, so a name can be used again with other content.
// The file is closed when f goes out of scope, before the caller gets to read it.
QString Archivo(const QTemporaryDir &dir, const char *nombre, const QByteArray &bytes)
{
    const QString camino = dir.filePath(q(nombre));
    QFile f(camino);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return camino;
}

// The format is given to the writer explicitly, so the extension of the name does not decide it. A
// progressive JPEG has a different frame header from a baseline one, which is what the callers
// tell apart.
QString Jpeg(const QTemporaryDir &dir, const char *nombre, bool progresivo)
{
    const QString camino = dir.filePath(q(nombre));
    QImage imagen(640, 480, QImage::Format_RGB32);
    imagen.fill(Qt::darkCyan);
    QImageWriter escritor(camino, "jpeg");
    escritor.setProgressiveScanWrite(progresivo);
    EXPECT_TRUE(escritor.write(imagen));
    return camino;
}

} // namespace

TEST(Definitions, SizesReadAsTheEditorShowsThem)
{
    QTemporaryDir dir;
    // Below 1,024 the size is in bytes, from there in KB and from 1,048,576 in MB with two
    // decimals: 1,536,000 / 1,048,576 = 1.4648, shown as 1.46. An empty file reads "0" with no
    // unit, the same as a missing one below.
    for (auto [bytes, texto] : {std::pair{1023, "1023 Bytes"}, std::pair{1024, "1 KB"}, std::pair{1048576, "1.00 MB"},
                                std::pair{1536000, "1.46 MB"}, std::pair{0, "0"}})
        EXPECT_EQ(TamanioArchivoTexto(Archivo(dir, "f.bin", QByteArray(bytes, 'x'))), q(texto)) << bytes;
    EXPECT_EQ(TamanioArchivoTexto(dir.filePath(q("falta.jpg"))), q("0"));
    EXPECT_EQ(DimensionesImagen(dir.filePath(q("falta.jpg"))), (Dimensiones{0, 0}));
}

TEST(Definitions, PictureKindsAndSizesComeFromTheirHeaders)
{
    QTemporaryDir dir;
    EXPECT_EQ(DimensionesImagen(Jpeg(dir, "base.jpeg", false)), (Dimensiones{640, 480}));
    EXPECT_EQ(TipoImagenTexto(dir.filePath(q("base.jpeg"))), q("Imagen JPEG"));
    // A progressive JPEG is a valid picture but is reported as 0 by 0, like a file that cannot be
    // measured.
    EXPECT_EQ(DimensionesImagen(Jpeg(dir, "prog.jpg", true)), (Dimensiones{0, 0}));
    // No file of this name is created: the kind comes from the extension, in capitals or not.
    EXPECT_EQ(TipoImagenTexto(q("x.JPG")), q("Imagen JPG"));
    EXPECT_EQ(TipoImagenTexto(q("x.bmp")), q("Imagen de mapa de bits"));
    EXPECT_EQ(TipoImagenTexto(q("x.txt")), QString());

    // Unequal sides, so that a swap of width and height would show.
    QImage imagen(33, 17, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    imagen.save(dir.filePath(q("a.png")));
    imagen.save(dir.filePath(q("a.bmp")));
    EXPECT_EQ(DimensionesImagen(dir.filePath(q("a.png"))), (Dimensiones{33, 17}));
    EXPECT_EQ(DimensionesImagen(dir.filePath(q("a.bmp"))), (Dimensiones{33, 17}));
    // A PNG or JPEG in disguise is not measured.
    QFile::copy(dir.filePath(q("a.png")), dir.filePath(q("falso.jpg")));
    EXPECT_EQ(DimensionesImagen(dir.filePath(q("falso.jpg"))), (Dimensiones{0, 0}));

    // A GIF without a global colour table: the image descriptor right after the header.
    QByteArray sinTabla("GIF89a\x0A\x00\x0A\x00\x00\x00\x00", 13);
    sinTabla += QByteArray(",\x00\x00\x00\x00\x2C\x01\xC8\x00\x00\x02", 11);
    // The expected size is that of the image descriptor, not the 10 by 10 screen size in the
    // header.
    EXPECT_EQ(DimensionesImagen(Archivo(dir, "sin.gif", sinTabla)), (Dimensiones{300, 200}));
    // With a table of 2 colours (6 bytes), one of which is a ",".
    QByteArray conTabla("GIF89a\x0A\x00\x0A\x00\x80\x00\x00", 13);
    // The table is filled with the byte that also introduces an image descriptor. A reader that
    // looked for the first "," would land inside the table; it has to skip the 6 bytes to reach 5
    // by 7.
    conTabla += QByteArray(",,,,,,", 6) + QByteArray(",\x00\x00\x00\x00\x05\x00\x07\x00\x00\x02", 11);
    EXPECT_EQ(DimensionesImagen(Archivo(dir, "con.gif", conTabla)), (Dimensiones{5, 7}));
    // 20 bytes are the 13 of the header and 7 of the descriptor, which ends before the height. A
    // size that is cut short gives 0 by 0, not half a result.
    EXPECT_EQ(DimensionesImagen(Archivo(dir, "corto.gif", sinTabla.left(20))), (Dimensiones{0, 0}));
}

TEST(Definitions, LongDates)
{
    EXPECT_EQ(FechaLarga(1, QDate(2006, 1, 1)), q("Domingo, 1 de Enero de 2006"));
    EXPECT_EQ(FechaLarga(1, QDate(2026, 12, 16)), q("Miércoles, 16 de Diciembre de 2026"));
    // Format 0 pads day and month to two digits, while format 1 writes the day without a leading
    // zero. A format other than these, such as 2, gives an empty text.
    EXPECT_EQ(FechaLarga(0, QDate(2026, 3, 7)), q("Sábado, 07/03/2026"));
    EXPECT_EQ(FechaLarga(2, QDate(2026, 3, 7)), QString());
}

TEST(TFormBorrarMensaje, ShowsTheTitleCutTheKindsIconAndAnswers)
{
    // 44 characters is the longest title shown whole; the second case adds one more and expects
    // the first 44 followed by "...".
    const QString cuarentaYCuatro(44, u'T');
    struct Caso {
        QString titulo, visto;
        int tipo;
        const char *boton;
        ui::Answer respuesta;
    };
    for (const Caso &c : {Caso{cuarentaYCuatro, cuarentaYCuatro, 0, "BtnSi", ui::Answer::Yes},
                          Caso{cuarentaYCuatro + u'X', cuarentaYCuatro + q("..."), 3, "BtnNo", ui::Answer::No}}) {
        QString mensaje, titulo, descripcion;
        QStringList visibles;
        // Queued before the dialog exists and run by the dialog's own event loop. The captures by
        // reference stay valid because ConfirmarBorrado blocks until the click.
        QTimer::singleShot(0, [&] {
            auto *dialogo = qobject_cast<TFormBorrarMensaje *>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            mensaje = dialogo->LabelMsg->text();
            titulo = dialogo->LabelTitle->text();
            descripcion = dialogo->LabelDescription->text();
            for (QLabel *icono : {dialogo->ImageDoc, dialogo->ImageProp, dialogo->ImageProv, dialogo->ImageEdificio})
                if (icono->isVisible())
                    visibles << icono->objectName();
            QTest::mouseClick(dialogo->findChild<QPushButton *>(q(c.boton)), Qt::LeftButton);
        });
        EXPECT_EQ(ConfirmarBorrado(QString(), c.titulo, q("Alvear 1234\rCapital"), c.tipo), c.respuesta);
        EXPECT_EQ(mensaje, q("¿Está seguro de que desea eliminar este registro?"));
        EXPECT_EQ(titulo, c.visto);
        // The carriage return in the description is shown as a line feed.
        EXPECT_EQ(descripcion, q("Alvear 1234\nCapital"));
        EXPECT_EQ(visibles, QStringList{c.tipo == 0 ? q("ImageDoc") : q("ImageEdificio")});
    }
}
