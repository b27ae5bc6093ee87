/*
 * Drives a payment-import window the way a user would, through key presses and mouse clicks, and
 * hands back what it shows as plain lists that tests can compare. The constructor prepares the
 * database and activates the window. After that a test picks a mode, has a file written and chosen
 * through the dialog, then reads rows, labels, check marks and button states or accepts the
 * import. The free functions build the fixed-column records for such files and locate a row's
 * check box.
 */
#include "tests/quor/collections/caja/PanelDeImportacion.h"

#include "tests/quor/collections/LineasDeArchivo.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/ElegirArchivo.h"
#include "tests/support/VentanaActiva.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

PanelDeImportacion::PanelDeImportacion()
{
    // EXPECT rather than ASSERT, because a constructor cannot use the bare return that ASSERT
    // expands to.
    EXPECT_TRUE(dm.Database1->execute(
        q("INSERT INTO Bancos (CODIGO, NOMBRE, COMISION, MONTO_MINIMO, COMISION_MINIMA) VALUES (7, 'Pago Fácil', 2, 1000, 15)"), {}));
    EXPECT_TRUE(dm.Database1->execute(q("UPDATE Edificio SET BANCO = 7 WHERE COD = 5"), {}));
    v.show();
    v.activateWindow();
    EXPECT_TRUE(EsperarVentanaActiva(&v));
}

void PanelDeImportacion::elegirModo(int modo)
{
    v.CBTipo->setFocus();
    // Each key press moves one entry, so going from 0 to 3 takes three Downs. The limit of 25
    // makes an unreachable index end in a failed assertion instead of an endless loop.
    for (int paso = 0; paso < 25 && v.CBTipo->currentIndex() != modo; ++paso)
        QTest::keyClick(v.CBTipo, v.CBTipo->currentIndex() < modo ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(v.CBTipo->currentIndex(), modo);
}

QStringList PanelDeImportacion::leer(const char *nombre, const QByteArray &contenido)
{
    const QString archivo = carpeta_.filePath(q(nombre));
    QFile f(archivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    // Closing flushes the buffered bytes, so the window reads the complete file.
    f.close();
    return releer(archivo);
}

QStringList PanelDeImportacion::releer(const QString &archivo)
{
    QStringList visto;
    // Must be set up before the click that opens the dialog. Title and filter are noted before the
    // file is chosen.
    AlAbrirse<QFileDialog>([&](QFileDialog &d) {
        visto << d.windowTitle() << d.selectedNameFilter();
        ElegirArchivo(d, archivo);
    });
    QTest::mouseClick(v.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(v.EditFile->text().toStdString(), archivo.toStdString());
    return visto;
}

QStringList PanelDeImportacion::fila(int i) const
{
    // The index must name an existing row: topLevelItem gives null outside the range and it is
    // dereferenced here.
    QStringList textos;
    for (int c = 0; c < v.LV1->columnCount(); ++c)
        textos << v.LV1->topLevelItem(i)->text(c);
    return textos;
}

QStringList PanelDeImportacion::rotulos() const
{
    return {v.LabelFechaPF->text(), v.LabelCountPF->text(), v.LabelTotalPF->text(), v.LabelComision->text(),
            v.LabelNeto->text()};
}

QList<bool> PanelDeImportacion::marcas() const
{
    QList<bool> m;
    for (int i = 0; i < v.LV1->topLevelItemCount(); ++i)
        m << (v.LV1->topLevelItem(i)->checkState(0) == Qt::Checked);
    return m;
}

QList<bool> PanelDeImportacion::botones() const
{
    return {v.BitBtn1->isEnabled(), v.BtnImprimir->isEnabled(), v.BtnExportar->isEnabled()};
}

QStringList PanelDeImportacion::aceptar(const QList<ui::Answer> &guion)
{
    // The scripted answers must be in place before the click, and stay alive until their messages
    // have been copied.
    ui::ScriptedAnswers respuestas(guion);
    QTest::mouseClick(v.BitBtn1, Qt::LeftButton);
    QStringList textos;
    for (const auto &m : respuestas.messages())
        textos << m.text;
    return textos;
}

QRect MarcaDeLaFila(QTreeWidget *lista, int i)
{
    QStyleOptionViewItem opcion;
    opcion.initFrom(lista->viewport());
    opcion.rect = lista->visualItemRect(lista->topLevelItem(i));
    // Narrowed to the first column, which holds the check box. The resulting rectangle is in
    // viewport coordinates.
    opcion.rect.setWidth(lista->columnWidth(0));
    opcion.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opcion.text = lista->topLevelItem(i)->text(0);
    return lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, lista);
}

QList<QByteArray> PagoFacil(const QByteArray &importe, const QByteArray &edificio, const QByteArray &propietario)
{
    return {Linea(128, {{1, "5"}, {49, importe}, {65, "20120315"}}),
            Linea(128, {{1, "6"}, {9, edificio}, {13, propietario}, {17, "00120000"}, {25, "12070"}, {30, "00125000"}, {38, "12080"}})};
}

QList<QByteArray> PagoDe(const QByteArray &propietario, const QByteArray &importe, const QByteArray &dia, int transaccion)
{
    QList<QByteArray> pago = PagoFacil(importe, "0005", propietario);
    // Linea counts columns from 1 and replace from 0, so the date at column 65 starts at index 64.
    // The day needs exactly 8 characters or later columns shift.
    pago[0].replace(64, 8, dia);
    // Zero-padded to 8 digits: 42 becomes 00000042. A longer number is not cut and would lengthen
    // the record.
    pago[0].replace(19, 8, QByteArray::number(transaccion).rightJustified(8, '0'));
    return pago;
}
