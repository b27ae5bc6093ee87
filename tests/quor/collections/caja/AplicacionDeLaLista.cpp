/*
 * Drives the import panel as a clerk would and reads back what the application of a list leaves:
 * messages, log, balances and ledger movements. A test loads a file while its messages are
 * answered, may toggle rows by keyboard, accepts the list and then compares these texts. Each
 * fixture starts without a log, so the lines read belong to its own test.
 */
#include "tests/quor/collections/caja/AplicacionDeLaLista.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

QByteArray TresPagos()
{
    // The closing line must agree with the payments: 3 of them, and 125000 + 124000 + 100000 =
    // 349000.
    return Archivo(PagoFacil("0000125000") + PagoFacil("0000124000", "0005", "0002") + PagoFacil("0000100000", "0005", "0003")
                   + QList<QByteArray>{Linea(40, {{1, "9"}, {2, "20120316"}, {16, "0000003"}, {23, "000000349000"}})});
}

AplicacionDeLaLista::AplicacionDeLaLista()
{
    QFile::remove(log());
    // Commissions start switched off; a test that wants them charged has to check the box itself.
    v.CBImputarComision->setChecked(false);
}

QString AplicacionDeLaLista::log()
{
    return DirAplicacion + q("Cobranzas.log");
}

QStringList AplicacionDeLaLista::lineasDelLog()
{
    QFile f(log());
    // The marker text tells a log that can't be opened from one that is empty.
    if (!f.open(QIODevice::ReadOnly))
        return {q("(sin log)")};
    return QString::fromLatin1(f.readAll()).split(q("\r\n"), Qt::SkipEmptyParts);
}

void AplicacionDeLaLista::desmarcar(int i)
{
    v.LV1->setFocus();
    v.LV1->setCurrentItem(v.LV1->topLevelItem(i));
    // Space acts on the current row of the focused list, so both are set first.
    QTest::keyClick(v.LV1, Qt::Key_Space);
}

QStringList AplicacionDeLaLista::mensajesAlLeer(const std::function<void()> &leerArchivo)
{
    ui::ScriptedAnswers respuestas({ui::Answer::Ok, ui::Answer::Ok});
    leerArchivo();
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    return textos;
}

QString AplicacionDeLaLista::Aviso(const QStringList &lineas)
{
    return q("Pagos del archivo que ya pueden estar imputados:\r- ") + lineas.join(q("\r- "))
           + q("\rSe listan sin marcar y resaltados. Si alguno es un pago nuevo, márquelo: se le preguntará antes de "
               "imputarlo.");
}

QRgb AplicacionDeLaLista::FondoDeFila(int i)
{
    // The viewport is grabbed, not the whole widget, because visualItemRect and the column
    // positions are in viewport coordinates.
    const QImage imagen = v.LV1->viewport()->grab().toImage();
    const QRect celda = v.LV1->visualItemRect(v.LV1->topLevelItem(i));
    QHash<QRgb, int> cuantos;
    for (int y = celda.top() + 2; y < celda.bottom() - 1; ++y)
        for (int x = v.LV1->columnViewportPosition(3) + 2; x < v.LV1->columnViewportPosition(4) - 2; ++x)
            ++cuantos[imagen.pixel(x, y)];
    // Colour 0 counts as zero pixels when absent, so the first colour met replaces it and later
    // ones must beat the best so far. The text's pixels are outnumbered by the background's.
    QRgb fondo = 0;
    for (auto it = cuantos.keyValueBegin(); it != cuantos.keyValueEnd(); ++it)
        if (it->second > cuantos.value(fondo))
            fondo = it->first;
    return fondo;
}

QString AplicacionDeLaLista::Hoy()
{
    return sys::Clock::now().date().toString(q("dd/MM/yyyy"));
}

QString AplicacionDeLaLista::saldos()
{
    return leerFilas("%d/%d %.2f %.2f %.2f", q("SELECT PROPIETARI, CUENTA, SALDO_E, SALDO_I, SALDO_G FROM Saldos "
                                              "WHERE SALDO_E <> 0 OR SALDO_I <> 0 OR SALDO_G <> 0 ORDER BY PROPIETARI, CUENTA"));
}

QString AplicacionDeLaLista::movimientos()
{
    return leerFilas("%d %d %d %.2f", q("SELECT Ref, Cuenta, Subcuenta, Haber FROM Movimientos ORDER BY NroOp"));
}
