// The import list's report and its spreadsheet export: both read only what the list and its
// labels show, in the mode the list was read in.
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/caja/ExportacionDeImportacion.h"
#include "quor/collections/caja/InformeDeImportacion.h"
#include "quor/collections/caja/LineasDelInforme.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/registers/Impresion.h"

#include "platform/sys/Windows1252.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Each row's texts, caption first, as many as the row has.
QList<QStringList> Filas(const QTreeWidget *lista)
{
    QList<QStringList> filas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lista->topLevelItem(i);
        QStringList textos;
        for (int c = 0; c < item->columnCount(); ++c)
            textos << item->text(c);
        filas << textos;
    }
    return filas;
}

// Where the clerk exports the list read from `archivo`, or nothing. The dialog is gone before the
// file is written: kept, the completion list of its name field would stay over the window and take
// the next click (a question's answer) only to close.
QString ElegirDestino(QWidget *ventana, const QString &archivo)
{
    QFileDialog SaveDialogEx1(ventana, q("Exportar XLS"), QFileInfo(archivo).absolutePath());
    SaveDialogEx1.setObjectName(q("SaveDialogEx1"));
    SaveDialogEx1.setOption(QFileDialog::DontUseNativeDialog);
    SaveDialogEx1.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialogEx1.setNameFilters({q("Archivo Excel (*.xls)"), q("Archivo de texto (*.txt)"), q("Todos los archivos (*.*)")});
    SaveDialogEx1.setDefaultSuffix(q("xls"));
    SaveDialogEx1.selectFile(NombreDeExportacion(archivo));
    return SaveDialogEx1.exec() == QDialog::Accepted ? SaveDialogEx1.selectedFiles().value(0) : QString();
}

} // namespace

void TFormCobranzas::crearInforme()
{
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormCobranzas::BtnImprimirClick);
    connect(BtnExportar, &QPushButton::clicked, this, &TFormCobranzas::BtnExportarClick);
}

void TFormCobranzas::BtnImprimirClick()
{
    if (ModoImportado < 2)
        return;
    ListaLeida lista;
    lista.modo = ModoImportado;
    lista.archivo = EditFile->text();
    lista.fecha = LabelFechaPF->text();
    lista.registros = LabelCountPF->text();
    lista.total = LabelTotalPF->text();
    lista.comision = LabelComision->text();
    lista.neto = LabelNeto->text();
    if (LV1->topLevelItemCount() > 0)
        lista.fechaDeCredito = LV1->topLevelItem(0)->text(10);
    lista.cuentaCobranza = CuentaCobranza;
    EjecutarOperacion([&] {
        std::vector<report::Page> paginas = PaginasDelInforme(lista, LineasDelInforme(lista.modo, Filas(LV1)));
        if (!paginas.empty())
            VistaPrevia(std::move(paginas), q("Informe de cobranzas"), this);
    });
}

void TFormCobranzas::BtnExportarClick()
{
    if (ModoImportado < 2)
        return;
    ListaParaExportar lista;
    lista.modo = ModoImportado;
    for (int c = 0; c < LV1->columnCount(); ++c) {
        lista.titulos << LV1->headerItem()->text(c);
        lista.anchos << (LV1->isColumnHidden(c) ? 0 : LV1->columnWidth(c));
    }
    lista.filas = Filas(LV1);
    const QStringList lineas = LineasDeExportacion(lista);

    const QString archivo = EditFile->text();
    const QString destino = ElegirDestino(this, archivo);
    if (destino.isEmpty())
        return;
    // The collection file may be needed again: it is never written over.
    if (QFileInfo(destino).absoluteFilePath().compare(QFileInfo(archivo).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        MensajeError(q("No se puede exportar sobre el archivo de cobranza ") + archivo);
        return;
    }
    QFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || salida.write(sys::toWindows1252(lineas.join(q("\r\n")) + q("\r\n"))) < 0 || !salida.flush()) {
        MensajeError(q("No se puede crear el archivo ") + destino);
        return;
    }
    salida.close();
    EjecutarArchivo(destino);
}
