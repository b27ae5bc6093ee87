/*
 * Feeds hand-built lists to the import panel and checks what printing and exporting make of them,
 * without parsing a payment file. A test first shows a list, giving its mode, file name, rows and
 * up to five summary labels, then clicks a button on the panel. Printing is judged by the text of
 * the preview, exporting by what the save dialog offered and by the lines read back from the sheet
 * in the test's folder.
 */
#include "quor/collections/importacion/ListaDeCobranza.h"
#include "tests/quor/collections/caja/PanelDeImportacion.h"

#include "platform/sys/Windows1252.h"
#include "tests/support/AbridorDePaginas.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/ElegirArchivo.h"
#include "tests/support/TextoDeVistaPrevia.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A list read into the desk's import panel, as the reading of a file leaves it.
class InformeDeLaLista : public PanelDeImportacion
{
protected:
    void mostrar(int modo, const char *archivo, const QList<QStringList> &filas, const QStringList &rotulos)
    {
        elegirModo(modo);
        ListaDeCobranza lista;
        lista.modo = modo;
        // The first column is held apart from the rest, so a row needs at least one value; {""}
        // gives an empty first column and no further cells.
        for (const QStringList &fila : filas)
            lista.filas << FilaImportada{fila.constFirst(), fila.mid(1)};
        // value() yields an empty string past the end, so a list given three labels leaves
        // commission and net blank.
        lista.fecha = rotulos.value(0);
        lista.registros = rotulos.value(1);
        lista.total = rotulos.value(2);
        lista.comision = rotulos.value(3);
        lista.neto = rotulos.value(4);
        lista.aceptable = true;
        // Only the name is set, no file is created; the export derives its suggested name from it.
        v.EditFile->setText(carpeta_.filePath(q(archivo)));
        v.TipoArchivo = modo;
        v.MostrarListaImportada(lista);
    }
    // "Exportar" into `nombre` of the test's folder: what the save dialog showed and the lines
    // written.
    std::pair<QStringList, QStringList> exportar(const char *nombre)
    {
        QStringList visto;
        const QString destino = carpeta_.filePath(q(nombre));
        // Set up before the click, because the dialog opens and is answered while the click is
        // still running.
        AlAbrirse<QFileDialog>([&](QFileDialog &d) {
            auto *nombre = d.findChild<QLineEdit *>(q("fileNameEdit"));
            // Read before a file is chosen, so this is the name the panel suggested, not the
            // destination.
            visto << d.windowTitle() << d.nameFilters().join(q("|")) << nombre->text();
            ElegirArchivo(d, destino);
        });
        QTest::mouseClick(v.BtnExportar, Qt::LeftButton);
        QFile hoja(destino);
        EXPECT_TRUE(hoja.open(QIODevice::ReadOnly));
        // A sheet ending in a line break gives one last empty string here.
        return {visto, sys::fromWindows1252(hoja.readAll()).split(q("\r\n"))};
    }
};

TEST_F(InformeDeLaLista, ImprimirMuestraElInformeDeRIPSAConSusTotalesYUnaLineaPorFila)
{
    // The amounts agree with the labels: 1,250.00 + 100.00 = 1,350.00, and less 13.30 of
    // commission, 1,336.70. The long name and unit show the columns being cut: "Unidad 12B local"
    // prints as "Unidad 12".
    mostrar(3, "RI0315.txt",
            {{"15/03/2012", "5001", "Administración Consorcio Norte", "Unidad 12B local", "1,250.00", "0012", "10:30", "12.10"},
             {"15/03/2012", "5002", "Propietario 2", "2", "100.00", "0012", "10:45", "1.20"}},
            {"16/03/2012", "2", "$ 1,350.00", "$ 13.30", "$ 1,336.70"});
    // A disabled button would ignore the click and no preview would open.
    ASSERT_TRUE(v.BtnImprimir->isEnabled());

    const QString texto = TextoDeVistaPrevia([&] { QTest::mouseClick(v.BtnImprimir, Qt::LeftButton); });
    for (const char *visto :
         {"INFORME DE COBRANZAS DEL ARCHIVO DE PROCESOS DE RIPSA", "Archivo:", "RI0315.txt", "Fecha de proceso:", "16/03/2012",
          "RESUMEN:", "Cantidad de cobranzas:", "Importe total cobrado:", "$ 1,350.00", "Comisiones cobradas:", "$ 13.30",
          "Importe neto cobrado:", "$ 1,336.70", "DETALLE DE COBRANZA:", "TERM/HORA", "COMISION", "NETO",
          "15/03/2012 0012  10:30    5001  Administración Consorcio   Unidad 12    1250.00     12.10   1237.90",
          "15/03/2012 0012  10:45    5002  Propietario 2              2             100.00      1.20     98.80",
          "Quor Expensas - Gestión de archivos de cobranzas externas. Tipo de archivo: *.txt (RIPSA)"})
        EXPECT_TRUE(texto.contains(q(visto))) << visto << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(q("Pág\\. +1\\b"))));
}

TEST_F(InformeDeLaLista, ExportarEscribeLaHojaConSusTotalesYLaAbre)
{
    const QStringList fila{"15/03/2012", "5001", "Pérez", "3B", "1,234.56", "", "", "25.00"};
    mostrar(2, "PF0316.305", {fila, fila, fila}, {"16/03/2012", "3", "$ 3,703.68"});
    AbridorDePaginas abridor;
    const auto [visto, lineas] = exportar("marzo.xls");
    EXPECT_EQ(visto, (QStringList{q("Exportar XLS"), q("Archivo Excel (*.xls)|Archivo de texto (*.txt)|Todos los archivos (*.*)"),
                                  q("PF0316.xls")}));
    // Heading, three payments, a separating line, the totals and the empty string after the last
    // line break.
    ASSERT_EQ(lineas.size(), 7);
    EXPECT_EQ(lineas.at(0), q("Fecha\tCodigo\tNombre\tUnidad\tImporte\tComisión\tNeto"));
    // The heading is sheet row 1, so the third payment is row 4 and its net is E4-F4.
    EXPECT_EQ(lineas.at(3), q("15/03/2012\t5001\tPérez\t3B\t1234,56\t25,00\t=E4-F4"));
    EXPECT_EQ(lineas.at(5), q("\t\t\tTotal:\t=SUMA(E2:E4)\t=SUMA(F2:F4)\t=SUMA(G2:G4)"));
    EXPECT_EQ(lineas.at(6), QString());
    ASSERT_EQ(abridor.abiertas.size(), 1);
    EXPECT_EQ(abridor.abiertas.constFirst().toLocalFile(), carpeta_.filePath(q("marzo.xls")));
}

// The rows that end a BBVA list (a blank one, "TOTALES", each day's net) and a BAPRO payment,
// which lists no commission, are written with what they have: no empty cells, no formula.
TEST_F(InformeDeLaLista, ExportarEscribeLasFilasSinComisionConLoQueTienen)
{
    AbridorDePaginas abridor;
    mostrar(14, "cobros.xls",
            {{"21-03-2012", "5001", "Pérez", "3B", "100.00", "0042", "10:15", "2.42"}, {""}, {"TOTALES"}, {"21-03-2012: 97.58"}},
            {"23/03/2012", "1", "$ 100.00", "$ 2.42", "$ 97.58"});
    const QStringList bbva = exportar("bbva.xls").second;
    // mid(1, 4) skips the heading.
    EXPECT_EQ(bbva.mid(1, 4), (QStringList{q("21-03-2012\t5001\tPérez\t3B\t100,00\t2,42\t=E2-F2"), QString(), q("TOTALES"),
                                           q("21-03-2012: 97.58")}));

    // This row stops at seven values, one short of the commission's place; its 50.00 and 10 stay
    // out of the sheet.
    mostrar(6, "BAPRO20120315.txt", {{"21/03/2012", "5001", "Pérez", "3B", "1,050.00", "50.00", "10"}},
            {"15/03/2012", "1", "$ 1,050.00"});
    EXPECT_EQ(exportar("bapro.xls").second.value(1), q("21/03/2012\t5001\tPérez\t3B\t1050,00"));
}

} // namespace
