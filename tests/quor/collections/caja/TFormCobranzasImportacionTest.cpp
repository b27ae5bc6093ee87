#include "tests/quor/collections/caja/PanelDeImportacion.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/AlAbrirse.h"

#include <cmath>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

TEST_F(PanelDeImportacion, SeLeeUnArchivoDePagoFacilComoLoHariaUnaPersona)
{
    ASSERT_FALSE(v.PanelPagoFacil->isVisible());
    elegirModo(2);
    EXPECT_EQ(v.CBTipo->currentText(), q("Importar archivo PAGO FACIL"));
    EXPECT_TRUE(v.PanelPagoFacil->isVisible());
    EXPECT_TRUE(v.findChild<QLabel *>(q("ImagePagoFacil"))->isVisible());
    EXPECT_FALSE(v.findChild<QLabel *>(q("ImageRipsa"))->isVisible());
    EXPECT_FALSE(v.CBCuentasPorSeparado->isVisible());
    EXPECT_TRUE(v.CBFecha->isEnabled());
    EXPECT_EQ(botones(), (QList<bool>{false, false, false}));

    const QStringList dialogo = leer("PF0316.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000124000")
                                                            + QList<QByteArray>{Linea(40, {{1, "9"}, {2, "20120316"}, {16, "0000002"}, {23, "000000249000"}})}));
    EXPECT_EQ(dialogo, (QStringList{q("Abrir archivo de PAGO FACIL"), q("Archivos PAGO FACIL (*.305)")}));
    EXPECT_EQ(v.TipoArchivo, 2);
    ASSERT_EQ(v.LV1->topLevelItemCount(), 2);
    EXPECT_EQ(fila(0), (QStringList{"15/03/2012", "5001", "Propietario 1", "1", "1,250.00", "50.00", "10", "25.00", "", "", "", ""}));
    EXPECT_EQ(fila(1).mid(4, 4), (QStringList{"1,240.00", "", "", "24.80"}));
    EXPECT_EQ(rotulos(), (QStringList{"16/03/2012", "2", "$ 2,490.00", "", ""}));
    EXPECT_EQ(marcas(), (QList<bool>{true, true}));
    EXPECT_EQ(botones(), (QList<bool>{true, true, true}));
    EXPECT_TRUE(v.CheckBox1->isChecked());
    EXPECT_TRUE(v.CBComision->isVisible());
    EXPECT_TRUE(v.CBImputarComision->isVisible());

    // What shows is whole: the columns of mode 2, with the commission the list carries, none of
    // them cutting its texts.
    const QTreeWidgetItem *titulos = v.LV1->headerItem();
    EXPECT_EQ((QStringList{titulos->text(4), titulos->text(5), titulos->text(6), titulos->text(7)}),
              (QStringList{"Cobrado", "Punitorios", "Dias", "Comisión"}));
    for (int c : {8, 9, 10})
        EXPECT_TRUE(v.LV1->isColumnHidden(c)) << c;
    const QFontMetrics medida(v.LV1->font());
    for (int c = 0; c < 8; ++c)
        EXPECT_GT(v.LV1->columnWidth(c), medida.horizontalAdvance(v.LV1->topLevelItem(0)->text(c))) << c;

    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    EXPECT_EQ(marcas(), (QList<bool>{false, false}));
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    EXPECT_EQ(marcas(), (QList<bool>{true, true}));

    // Charging the commission to the owner and discounting it exclude each other; the charge is
    // the program's setting.
    v.CBComision->setChecked(true);
    QTest::mouseClick(v.CBImputarComision, Qt::LeftButton);
    EXPECT_FALSE(v.CBComision->isChecked());
    EXPECT_TRUE(ImputarComisionesComoGastos);
    QTest::mouseClick(v.CBImputarComision, Qt::LeftButton);
    EXPECT_FALSE(ImputarComisionesComoGastos);
}

TEST_F(PanelDeImportacion, UnaLecturaQueSeDetieneNoSePuedeAplicar)
{
    elegirModo(2);
    leer("PF1.305", Archivo(PagoFacil("0000125000")));
    ui::ScriptedAnswers respuestas;
    QList<QByteArray> lineas = {Linea(40, {{1, "9"}, {2, "20120316"}, {16, "0000002"}, {23, "000000249000"}})};
    lineas += PagoFacil("0000125000");
    lineas += PagoFacil("0000124000", "5a"); // lines 4 and 5
    leer("PF2.305", Archivo(lineas));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.contains(q("línea 5"))) << respuestas.last().text.toStdString();
    EXPECT_TRUE(respuestas.last().text.contains(q("\"5a  \""))) << respuestas.last().text.toStdString();
    EXPECT_EQ(v.LV1->topLevelItemCount(), 1);
    EXPECT_EQ(rotulos(), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(botones(), (QList<bool>{false, false, false}));
    EXPECT_FALSE(v.CheckBox1->isChecked());
}

TEST_F(PanelDeImportacion, LaComisionYElNetoSonLosDelUltimoArchivoLeido)
{
    elegirModo(3);
    leer("RI120315.txt", Archivo({Linea(147, {{1, "1"}, {14, "0005"}, {18, "001"}, {67, "20120314"}, {75, "0125000"}})}));
    EXPECT_EQ(rotulos(), (QStringList{"15/03/2012", "1", "$ 1,250.00", "$ 25.00", "$ 1,225.00"}));
    EXPECT_TRUE(v.CBComision->isVisible());

    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Bancos SET COMISION = 0"), {}));
    elegirModo(2);
    leer("PF.305", Archivo(PagoFacil("0000125000")));
    EXPECT_EQ(rotulos(), (QStringList{"", "1", "$ 1,250.00", "", ""}));
    EXPECT_EQ(v.LV1->topLevelItem(0)->text(7), q("0.00"));
    EXPECT_FALSE(v.CBComision->isVisible());
    EXPECT_FALSE(v.CBImputarComision->isVisible());
}

// "Descontar comisiones" stands for the list read: a new file clears it, and a list whose
// commissions its mode does not show shows them, so what would be taken off is read.
TEST_F(PanelDeImportacion, DescontarComisionesSigueALaListaLeida)
{
    elegirModo(3);
    leer("RI120315.txt", Archivo({Linea(147, {{1, "1"}, {14, "0005"}, {18, "001"}, {67, "20120314"}, {75, "0125000"}})}));
    v.CBComision->setChecked(true);
    elegirModo(4);
    leer("RP0315.txt", Archivo({Linea(73, {{1, "20120315"}, {9, "000000000100000"}, {29, "0005"}, {33, "0001"},
                                           {48, "00120000"}, {56, "12070"}, {61, "005000"}, {67, "100"}})}));
    EXPECT_TRUE(v.CBComision->isVisible());
    EXPECT_FALSE(v.CBComision->isChecked());
    EXPECT_FALSE(v.LV1->isColumnHidden(7));
    EXPECT_EQ(v.LV1->headerItem()->text(7), q("Comisión"));
    EXPECT_EQ(v.LV1->topLevelItem(0)->text(7), q("15.00"));
}

// An empty file, one of other bytes or another network's file lists no payment, and says so,
// naming the lines it could not read.
TEST_F(PanelDeImportacion, UnArchivoSinPagosLoDice)
{
    elegirModo(2);
    const QString sinPagos = q("El archivo no tiene pagos que se puedan leer como PAGO FACIL; no se imputará nada.");
    const std::pair<QByteArray, QString> archivos[] = {
        {QByteArray(), sinPagos},
        {QByteArray("\x00\xff\x10\r\n\xfe", 6),
         sinPagos + q("\r\r2 líneas del archivo no son pagos, encabezados ni cierres de un archivo de PAGO FACIL: no se "
                     "listaron (líneas 1 y 2). Revise el archivo antes de aplicarlo.")},
        {Archivo({Linea(147, {{1, "1"}, {14, "0005"}, {18, "001"}, {67, "20120314"}, {75, "0125000"}})}),
         sinPagos + q("\r\rLa línea 1 del archivo no es un pago, un encabezado ni un cierre de un archivo de PAGO FACIL: no "
                     "se listó. Revise el archivo antes de aplicarlo.")}};
    for (const auto &[archivo, mensaje] : archivos) {
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        leer("PF0316.305", archivo);
        ASSERT_EQ(respuestas.messages().size(), 1) << archivo.toHex().toStdString();
        EXPECT_EQ(respuestas.last().text, mensaje);
        EXPECT_EQ(v.LV1->topLevelItemCount(), 0);
        EXPECT_EQ(botones(), (QList<bool>{false, false, false}));
    }
}

// A BBVA Netcash report of three payments on two days: owner 5001 twice, and an owner code that
// is nobody's. The bank keeps 1.21 % of each, at least 2.42; the list ends with each day's net.
TEST_F(PanelDeImportacion, SeLeeUnArchivoDeBBVAConElNetoDeCadaDia)
{
    const sys::Clock::Override hoy(QDate(2012, 3, 23));
    elegirModo(14);
    EXPECT_EQ(v.CBTipo->currentText(), q("Importar archivo BBVA FRANCES"));
    const QStringList dialogo =
        leer("cobros.xls", Archivo({"Cuenta\t0123-456789", "Titular\tCONSORCIO SOL",
                                    "21/03/2012\t10:15\t0042\tCobro\t100,00\tX\t5001",
                                    "21/03/2012\t11:00\t\tCobro\t1.000,00\tX\t5001",
                                    "22-03-2012\t09:30\t0043\tCobro\t100,00\tX\t5009"}));
    EXPECT_EQ(dialogo, (QStringList{q("Abrir archivo de FRANCES"), q("Archivos BBVA FRANCES (*.xls)")}));
    EXPECT_EQ(v.TipoArchivo, 14);
    ASSERT_EQ(v.LV1->topLevelItemCount(), 7);
    EXPECT_EQ(fila(0), (QStringList{"21/03/2012", "5001", "Propietario 1", "1", "100.00", "0042", "10:15", "2.42", "", "", "", ""}));
    EXPECT_EQ(fila(1).mid(4, 4), (QStringList{"1,000.00", "", "11:00", "12.10"}));
    EXPECT_EQ(fila(2).mid(0, 4), (QStringList{"22-03-2012", "5009", "", ""}));
    QStringList resumen;
    for (int i = 3; i < 7; ++i) {
        EXPECT_EQ(fila(i).mid(1), QStringList(11, QString())) << i;
        resumen << fila(i).first();
    }
    EXPECT_EQ(resumen, (QStringList{"", "TOTALES", "21/03/2012: 1,085.48", "22-03-2012: 97.58"}));
    EXPECT_EQ(rotulos(), (QStringList{"23/03/2012", "3", "$ 1,200.00", "$ 16.94", "$ 1,183.06"}));
    EXPECT_EQ(marcas(), (QList<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(botones(), (QList<bool>{true, true, true}));
    EXPECT_TRUE(v.CBComision->isVisible());
    EXPECT_TRUE(v.CBImputarComision->isVisible());

    const QTreeWidgetItem *titulos = v.LV1->headerItem();
    EXPECT_EQ((QStringList{titulos->text(5), titulos->text(6), titulos->text(7)}), (QStringList{"Sucursal", "Hora", "Comisión"}));
    const QFontMetrics medida(v.LV1->font());
    for (int i : {0, 5})
        for (int c = 0; c < 8; ++c)
            EXPECT_GT(v.LV1->columnWidth(c), medida.horizontalAdvance(v.LV1->topLevelItem(i)->text(c))) << i << ", " << c;

    // "Seleccionar todos" also checks the summary rows.
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    EXPECT_EQ(marcas(), QList<bool>(7, false));
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    EXPECT_EQ(marcas(), QList<bool>(7, true));
}

// In every import mode each shown heading is read whole, and the amount columns hold a payment of
// millions as the list writes it.
TEST_F(PanelDeImportacion, EnCadaModoLosTitulosYLosImportesSeLeenEnteros)
{
    const QFontMetrics titulos(v.LV1->header()->font());
    const QFontMetrics celdas(v.LV1->font());
    for (int modo = 2; modo <= 18; ++modo) {
        elegirModo(modo);
        for (int c = 0; c < v.LV1->columnCount(); ++c) {
            if (v.LV1->isColumnHidden(c))
                continue;
            const QString titulo = v.LV1->headerItem()->text(c);
            EXPECT_LE(titulos.horizontalAdvance(titulo) + 8, v.LV1->columnWidth(c)) << modo << ": " << titulo.toStdString();
            if (titulo == q("Cobrado") || titulo == q("Punitorios") || titulo == q("Comisión")) {
                EXPECT_LE(celdas.horizontalAdvance(q("1,234,567.89")) + 8, v.LV1->columnWidth(c)) << modo << ": " << titulo.toStdString();
            }
        }
    }
}

struct CasoDeModo {
    int modo;
    QString titulo, filtro;
    QStringList columnas; // captions of columns 5 to 11, "-" for a hidden one
};

class ModosDeImportacion : public PanelDeImportacion, public ::testing::WithParamInterface<CasoDeModo>
{
};

// Each mode's columns are its own whatever mode came before; cancelling the dialog changes
// nothing, whatever it offered.
TEST_P(ModosDeImportacion, CadaRedTieneSuDialogoYSusColumnas)
{
    const CasoDeModo &caso = GetParam();
    elegirModo(caso.modo);
    QStringList columnas;
    for (int c = 5; c <= 11; ++c)
        columnas << (v.LV1->isColumnHidden(c) ? q("-") : v.LV1->headerItem()->text(c));
    EXPECT_EQ(columnas, caso.columnas);
    EXPECT_EQ(v.CBCuentasPorSeparado->isVisible(), caso.modo == 15);
    QStringList visto;
    AlAbrirse<QFileDialog>([&](QFileDialog &d) {
        visto << d.windowTitle() << d.selectedNameFilter();
        d.reject();
    });
    const QString antes = v.EditFile->text();
    QTest::mouseClick(v.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(visto, (QStringList{caso.titulo, caso.filtro}));
    EXPECT_EQ(v.EditFile->text(), antes);
    EXPECT_EQ(v.TipoArchivo, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modos, ModosDeImportacion,
    ::testing::Values(
        CasoDeModo{3, "Abrir archivo de RIPSA", "Archivos RIPSA (*.txt)", {"Terminal", "Hora", "Comisión", "-", "-", "-", "  "}},
        CasoDeModo{5, "Abrir archivo de LINK-PAGOS", "Archivos LINKPAGOS (*.txt)", {"-", "-", "-", "-", "-", "-", "  "}},
        CasoDeModo{7, "Abrir archivo de PAGO MIS CUENTAS", "Archivos BANELCO (COB*.*)",
                   {"Días", "Punitorios", "Comisión", "Cuenta", "Tipo", "Acreditación", "Canal"}},
        CasoDeModo{11, "Abrir archivo de NBSF", "Archivos NBSF (*.dat *.txt)", {"Punitorios", "Dias", "-", "Comisión", "-", "-", "  "}},
        CasoDeModo{15, "Abrir archivo de PLATAFORMA DE PAGOS", "Archivos PLATAF. DE PAGOS (????_RD*.txt)",
                   {"Cta", "-", "Comisión", "-", "Canal", "-", "  "}},
        CasoDeModo{17, "Abrir archivo de BANCO MACRO", "Archivos CAMARA DE LA PLATA (*.txt)",
                   {"Punitorios", "Dias", "Comisión", "-", "-", "-", "  "}},
        CasoDeModo{18, "Abrir archivo de PLUS PAGOS", "Todos los archivos (*.*)", {"Punitorios", "Dias", "-", "Comisión", "-", "-", "  "}}),
    [](const auto &info) { return std::to_string(info.param.modo); });

// The relative luminance of a colour, and the contrast of two, as readability is measured.
double Luminancia(const QColor &color)
{
    const auto canal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(color.redF()) + 0.7152 * canal(color.greenF()) + 0.0722 * canal(color.blueF());
}

double Contraste(const QColor &a, const QColor &b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast within `zona` of `imagen`: of the colour of most of its pixels (the background)
// with the one furthest from it.
double ContrasteEn(const QImage &imagen, const QRect &zona)
{
    QHash<QRgb, int> cuantos;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            ++cuantos[imagen.pixel(x, y)];
    QRgb fondo = 0;
    for (auto it = cuantos.keyValueBegin(); it != cuantos.keyValueEnd(); ++it)
        if (it->second > cuantos.value(fondo))
            fondo = it->first;
    double mayor = 1;
    for (auto it = cuantos.keyValueBegin(); it != cuantos.keyValueEnd(); ++it)
        mayor = std::max(mayor, Contraste(QColor(fondo), QColor(it->first)));
    return mayor;
}

// The contrast of the letters of row `i` of `lista` with the row's background.
double ContrasteDeFila(QTreeWidget *lista, int i)
{
    const QImage imagen = lista->viewport()->grab().toImage();
    const QRect fila = lista->visualItemRect(lista->topLevelItem(i)).intersected(QRect(QPoint(), imagen.size()));
    return ContrasteEn(imagen, QRect(QPoint(lista->columnViewportPosition(1) + 2, fila.top() + 2),
                                     QPoint(lista->columnViewportPosition(2) - 3, fila.bottom() - 2)));
}

// The contrast of the check mark of row `i` of `lista` with its box.
double ContrasteDeLaMarca(QTreeWidget *lista, int i)
{
    return ContrasteEn(lista->viewport()->grab().toImage(), MarcaDeLaFila(lista, i).adjusted(3, 3, -3, -3));
}

// The selected row reads as the selected row of a plain list in the same window, its check mark
// too.
TEST_F(PanelDeImportacion, LaFilaElegidaSeLeeComoEnCualquierLista)
{
    elegirModo(2);
    leer("PF0316.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000124000")));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 2);
    QTreeWidget muestra(v.PanelPagoFacil);
    muestra.setHeaderLabels({q("Fecha"), q("Propietario"), q("Nombre")});
    muestra.setRootIsDecorated(false);
    for (int i = 0; i < 2; ++i)
        (new QTreeWidgetItem(&muestra, fila(i).mid(0, 3)))->setCheckState(0, Qt::Checked);
    muestra.setGeometry(v.LV1->geometry());
    muestra.setColumnWidth(0, v.LV1->columnWidth(0));
    muestra.setColumnWidth(1, v.LV1->columnWidth(1));
    muestra.show();
    muestra.setCurrentItem(muestra.topLevelItem(0));

    v.LV1->setFocus();
    QTest::mouseClick(v.LV1->viewport(), Qt::LeftButton, {}, v.LV1->visualItemRect(v.LV1->topLevelItem(0)).center());
    ASSERT_TRUE(v.LV1->topLevelItem(0)->isSelected());
    ASSERT_TRUE(muestra.topLevelItem(0)->isSelected());
    EXPECT_GT(ContrasteDeFila(v.LV1, 0), 0.9 * ContrasteDeFila(&muestra, 0));
    // A check mark reads as text does (4.5:1), as the plain list's does.
    EXPECT_GT(ContrasteDeLaMarca(&muestra, 0), 4.5);
    EXPECT_GT(ContrasteDeLaMarca(v.LV1, 0), 4.5);
}

// A person types the file's name in the dialog, the dialog's completion list showing it, and
// presses Enter: nothing of the dialog stays over the list, and the first click after it, another
// mode picked in the combo with the mouse, acts.
TEST_F(PanelDeImportacion, ElPrimerClicTrasElDialogoActua)
{
    elegirModo(2);
    const QString archivo = carpeta_.filePath(q("PF0316.305"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Archivo(PagoFacil("0000125000")));
    f.close();
    bool seVioElNombre = false;
    AlAbrirse<QFileDialog>([&](QFileDialog &d) {
        d.setDirectory(carpeta_.path()); // the person goes to the folder
        for (auto *vista : d.findChildren<QAbstractItemView *>())
            if (vista->selectionModel())
                vista->selectionModel()->clearSelection();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *nombre = d.findChild<QLineEdit *>(q("fileNameEdit"));
        nombre->setFocus();
        QTest::keyClicks(nombre, q("PF0316.305"));
        seVioElNombre = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
        QTest::keyClick(nombre, Qt::Key_Return);
        if (d.isVisible())
            d.reject();
    });
    QTest::mouseClick(v.SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(seVioElNombre);
    ASSERT_EQ(v.LV1->topLevelItemCount(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Clicks through the window, as the mouse gives them: the combo opens, and mode 6 is picked.
    QTest::mouseClick(v.windowHandle(), Qt::LeftButton, {}, v.CBTipo->mapTo(&v, v.CBTipo->rect().center()));
    QAbstractItemView *modos = v.CBTipo->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return modos->isVisible(); }));
    const QModelIndex bapro = modos->model()->index(6, 0);
    modos->scrollTo(bapro);
    QTest::mouseClick(modos->window()->windowHandle(), Qt::LeftButton, {},
                      modos->viewport()->mapTo(modos->window(), modos->visualRect(bapro).center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.CBTipo->currentIndex() == 6; }));
    EXPECT_TRUE(v.findChild<QLabel *>(q("ImageBapro"))->isVisible());
    EXPECT_FALSE(v.findChild<QLabel *>(q("ImagePagoFacil"))->isVisible());
}

// A line the network's layout does not know is told after reading, by its number, as a warning:
// a payment in it would not be listed.
TEST_F(PanelDeImportacion, UnaLineaQueNoEsDelFormatoSeAvisa)
{
    elegirModo(2);
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    leer("PF0317.305", Archivo(PagoFacil("0000125000") + QList<QByteArray>{"PAGO 5001 1250.00", ""}));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Warning);
    EXPECT_EQ(respuestas.last().text, q("La línea 3 del archivo no es un pago, un encabezado ni un cierre de un archivo de "
                                        "PAGO FACIL: no se listó. Revise el archivo antes de aplicarlo."));
    EXPECT_EQ(v.LV1->topLevelItemCount(), 1);
    EXPECT_EQ(botones(), (QList<bool>{true, true, true}));
}

} // namespace
