// "Aceptar" of the import panel: the checked rows of the import list are booked as one operation,
// the log written, and the file renamed so that it is not applied again.
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/caja/ColumnasDeImportacion.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/sys/Windows1252.h"
#include "platform/ui/ScopeCheck.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Pago mis cuentas files carry a date as their extension, which the backup keeps. A file sent
// again under the name of one applied before (a corrected file) finds that one's backup there:
// both are kept, the later as "name (2).bak", "name (3).bak" and so on.
QString NombreDeRespaldo(const QString &archivo, int modo, int vez)
{
    const QFileInfo info(archivo);
    const QString base = modo == 7 ? archivo : QDir(info.path()).filePath(info.completeBaseName());
    return base + (vez == 1 ? QString() : q(" (%1)").arg(vez)) + q(".bak");
}

// A backup applied again keeps its name. A name another file takes meanwhile is passed over.
void Renombrar(const QString &archivo, int modo)
{
    if (NombreDeRespaldo(archivo, modo, 1) == archivo)
        return;
    constexpr int Veces = 1000;
    QString nuevo;
    for (int vez = 1; vez <= Veces; ++vez) {
        nuevo = NombreDeRespaldo(archivo, modo, vez);
        if (!QFileInfo::exists(nuevo) && QFile::rename(archivo, nuevo))
            return;
        if (!QFileInfo::exists(nuevo))
            break;
    }
    MensajeError(q("No se puedo renombrar el archivo a ") + nuevo);
}

void EscribirLog(const QStringList &lineas)
{
    QFile log(DirAplicacion + q("Cobranzas.log"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        for (const QString &linea : lineas)
            log.write(sys::toWindows1252(linea) + "\r\n");
}

// What the closing message adds to "Terminado.": how many of the list's payments were booked now
// when not all of them are booked, and why each of the others was not (left unchecked, answered "No" at the low-debt
// question, booked before, found equal to one booked since the list was read, without owner or building), and the
// buildings whose deposit
// could not be written.
QString Resumen(const PlanDeAplicacion &plan)
{
    QString resumen;
    if (plan.imputados + plan.yaAplicadas < plan.pagosListados)
        resumen += q("\r\rPagos imputados ahora: %1 de %2.").arg(plan.imputados).arg(plan.pagosListados);
    if (plan.sinMarcar > 0)
        resumen += q("\r\rPagos sin marcar, que no se imputaron: %1.").arg(plan.sinMarcar);
    if (plan.noCobrados > 0)
        resumen += q("\r\rPagos no cobrados por responder \"No\": %1.").arg(plan.noCobrados);
    resumen += Omitidas(plan.omitidas);
    if (plan.yaAplicadas > 0)
        resumen += q("\r\rPagos ya imputados antes, que no se imputaron de nuevo: %1.").arg(plan.yaAplicadas);
    if (plan.igualesOmitidas > 0)
        resumen += q("\r\rPagos iguales a otros imputados mientras tanto, que no se imputaron: %1.").arg(plan.igualesOmitidas);
    if (!plan.sinDeposito.isEmpty())
        resumen += q("\r\rNo se registró el depósito de las cobranzas (la cuenta bancaria debe ser un número de 1000 a "
                     "32767): ")
                   + plan.sinDeposito.join(q("; ")) + q(".");
    return resumen;
}

// A repeat the clerk confirmed is booked under a free occurrence of its record: its row keeps that
// record and identity from then on, so that what the list is asked afterwards (the commission
// command) finds the row as the payment it booked, never as the earlier one it repeats.
void GuardarComoSeImputaron(QTreeWidget *filas, const ListaDeCobranza &lista, const QList<int> &imputadas)
{
    if (lista.registrosListados.isEmpty())
        return;
    const QSet<int> lineas(imputadas.cbegin(), imputadas.cend());
    for (qsizetype i = 0; i < lista.filas.size() && i < filas->topLevelItemCount(); ++i) {
        const FilaImportada &fila = lista.filas.at(i);
        if (!lista.registrosListados.contains(fila.linea) || !lineas.contains(fila.linea))
            continue;
        QTreeWidgetItem *item = filas->topLevelItem(int(i));
        item->setData(0, RolDelRegistro, fila.registro);
        item->setData(0, RolIdentidad, fila.identidad);
    }
}

} // namespace

ListaDeCobranza TFormCobranzas::listaImportada() const
{
    ListaDeCobranza lista;
    lista.modo = ModoImportado;
    lista.huella = HuellaImportada;
    lista.filas.reserve(LV1->topLevelItemCount());
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = LV1->topLevelItem(i);
        FilaImportada fila{item->text(0),
                           {},
                           item->data(0, Qt::UserRole).toInt(),
                           item->checkState(0) == Qt::Checked,
                           item->data(0, RolDelRegistro).toString(),
                           item->data(0, RolIdentidad).toString(),
                           YaEnLosLibros(item->data(0, RolEnLosLibros).toInt()),
                           item->data(0, RolOrigen).toString(),
                           item->data(0, RolConfirmada).toBool()};
        // Made to its size at once: grown cell by cell, each row's list kept room for more.
        fila.celdas.reserve(LV1->columnCount() - 1);
        for (int c = 1; c < LV1->columnCount(); ++c)
            fila.celdas << item->text(c);
        fila.leido = PagoLeidoDe(item);
        lista.filas << fila;
    }
    return lista;
}

OpcionesDeAplicacion TFormCobranzas::opcionesDeAplicacion() const
{
    OpcionesDeAplicacion o;
    o.modo = ModoImportado;
    o.columna = TipoArchivo;
    if (CBFecha->isChecked() && CBFecha->isEnabled())
        o.fecha = DatePicker->date();
    o.descontarComision = !CBComision->isHidden() && CBComision->isChecked();
    o.imputarComision = CBImputarComision->isChecked();
    o.ordinariasPrimero = !CBOrdinariasPrimero->isHidden() && CBOrdinariasPrimero->isChecked();
    o.porCuenta = ModoImportado == 15 && !CBCuentasPorSeparado->isHidden() && CBCuentasPorSeparado->isChecked();
    o.archivo = QFileInfo(EditFile->text()).fileName();
    o.rubros = Rubros;
    return o;
}

void TFormCobranzas::BitBtn1Click()
{
    const OpcionesDeAplicacion o = opcionesDeAplicacion();
    const QList<QWidget *> comandos{SpeedButton1, CheckBox1, BitBtn1, BtnImprimir, BtnExportar};
    for (QWidget *comando : comandos)
        comando->setEnabled(false);
    DialogoDeAplicacion dialogo;
    dialogo.confirmar = [](const QString &texto) {
        CursorEspera(false);
        const bool si = MensajeConfirmacion(texto) == 6;
        CursorEspera(true);
        return si;
    };
    // The window is drawn while the books are read and the rows planned; what the user does
    // meanwhile waits for the end. Between rows it is drawn a few times a second: drawn after
    // every row, a list of fifty thousand spent more on asking for events than on some steps of
    // its planning.
    constexpr qint64 EntreDibujosMs = 100;
    QElapsedTimer dibujada;
    dibujada.start();
    dialogo.despuesDeCadaFila = [&dibujada] {
        if (dibujada.elapsed() < EntreDibujosMs)
            return;
        ui::drawWhileWorking();
        dibujada.restart();
    };
    PlanDeAplicacion plan;
    ListaDeCobranza lista;
    const bool aplicada = EjecutarOperacion(
        [&] {
            ConsultasDeTablas consultas(*dm_);
            // What the books hold is read again: another workstation may have booked since the
            // list was read.
            lista = listaImportada();
            LineasYaAplicadas aplicadas = LeerLineasAplicadas(*dm_, lista, ui::drawWhileWorking);
            TomarConfirmadas(lista, aplicadas);
            plan = PlanificarAplicacion(lista.filas, o, aplicadas, consultas, dialogo);
            AsentarAplicacion(*dm_, plan, lista, ui::drawWhileWorking);
        },
        q("No se aplicó ningún pago."), true);
    for (QWidget *comando : comandos)
        comando->setEnabled(true);
    if (!aplicada)
        return;
    GuardarComoSeImputaron(LV1, lista, plan.pagos);
    if (o.porCuenta) {
        if (plan.completa) {
            Renombrar(EditFile->text(), ModoImportado);
            cerrarListaAplicada();
        }
        MensajeInformacion(q("Terminado!") + Resumen(plan));
        return;
    }
    EscribirLog(plan.log);
    if (plan.marcadas == 0) {
        MensajeInformacion(q("No se ha ingresado ningún registro."));
        return;
    }
    Renombrar(EditFile->text(), ModoImportado);
    cerrarListaAplicada();
    MensajeInformacion(q("Terminado.") + Resumen(plan));
}

void TFormCobranzas::cerrarListaAplicada()
{
    BitBtn1->setEnabled(false);
    CheckBox1->setEnabled(false);
    {
        // The view reads a row's flags when it draws the row or the clerk clicks it, and keeps
        // nothing of them: the rows change unheard, and the list is drawn once, rather than told
        // of each row of a list of fifty thousand.
        const QSignalBlocker sinAvisos(LV1->model());
        for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = LV1->topLevelItem(i);
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    LV1->viewport()->update();
}
