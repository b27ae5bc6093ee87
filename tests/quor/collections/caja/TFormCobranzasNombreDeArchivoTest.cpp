#include "tests/quor/collections/caja/PanelDeImportacion.h"
#include "tests/quor/collections/LineasDeArchivo.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/ElegirArchivo.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The names the dialog shows in the folder it is in.
QStringList NombresALaVista(const QFileDialog &dialogo)
{
    const auto *vista = dialogo.findChild<QListView *>(q("listView"));
    QStringList nombres;
    for (int r = 0; r < vista->model()->rowCount(vista->rootIndex()); ++r)
        nombres << vista->model()->index(r, 0, vista->rootIndex()).data().toString();
    return nombres;
}

// A network's file named in the Windows code page ("PF0317é.305" with a byte 0xE9) shows in the
// dialog, under that name, and is read.
TEST_F(PanelDeImportacion, UnArchivoNombradoEnWindows1252SeVeEnElDialogoYSeLee)
{
    elegirModo(2);
    leer("PF0316.305", Archivo(PagoFacil("0000125000"))); // the dialog opens where it stands
    const QByteArray contenido = Archivo(PagoFacil("0000124000"));
    {
        std::FILE *f = std::fopen(QFile::encodeName(carpeta_.path() + q("/PF0317")).append("\xE9.305").constData(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(contenido.constData(), 1, contenido.size(), f), size_t(contenido.size()));
        std::fclose(f);
    }
    const QString nombre = q("PF0317é.305");
    bool visto = false;
    AlAbrirse<QFileDialog>([&](QFileDialog &d) {
        visto = QTest::qWaitFor([&] { return NombresALaVista(d).contains(nombre); });
        if (visto)
            ElegirArchivo(d, carpeta_.filePath(nombre));
        else
            d.reject();
    });
    QTest::mouseClick(v.SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(visto);
    EXPECT_EQ(v.EditFile->text(), carpeta_.filePath(nombre));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 1);
    EXPECT_EQ(fila(0).at(4), q("1,240.00"));
    QFile leido(carpeta_.filePath(nombre));
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), contenido);
}

} // namespace
