#include "tests/quor/collections/caja/AplicacionDeLaLista.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/quor/collections/AplicadasDeVersionAnterior.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ScriptedAnswers.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// While it lives, what a person sees of `ventana` while an operation works (the hourglass up): each
// time the window is drawn, whether the operation's scope was open and how many ledger movements
// were written by then. Each time it is drawn, the window is uncovered again (as when a dialog
// over it closes, or another window is moved over it), so that it has something to draw whenever
// events run.
class DibujosDeLaVentana : public QObject
{
public:
    struct Dibujo {
        bool conLaOperacionAbierta = false;
        int movimientos = 0;
    };

    DibujosDeLaVentana(QWidget &ventana, std::function<int()> movimientos)
        : ventana_(ventana), movimientos_(std::move(movimientos))
    {
        qApp->installEventFilter(this);
    }

    QList<Dibujo> vistos;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::Paint || objeto != &ventana_ || !ui::BusyCursor::isBusy())
            return false;
        vistos << Dibujo{db::Transaction::anyOpen(), movimientos_()};
        ventana_.update();
        return false;
    }

private:
    QWidget &ventana_;
    std::function<int()> movimientos_;
};

// "Aceptar" reads the books for seconds on a large list before the rows are planned (and again
// inside the operation when a program wrote since, drawn alike: LibrosAlAsentar): the window,
// uncovered as "Aceptar" is pressed, is drawn while it reads, before anything is written. A list
// of payments all booked before is only read, and refused.
TEST_F(AplicacionDeLaLista, LaVentanaSeDibujaMientrasLeeLosLibros)
{
    elegirModo(2);
    const auto dibujos = [&](const QStringList &esperado) {
        DibujosDeLaVentana ventana(v, [&] { return filas("Movimientos"); });
        v.update();
        EXPECT_EQ(aceptar(), esperado);
        return ventana.vistos;
    };
    leer("PF0316.305", TresPagos());
    const QList<DibujosDeLaVentana::Dibujo> alImputar = dibujos({q("Terminado.")});
    EXPECT_TRUE(std::any_of(alImputar.cbegin(), alImputar.cend(), [](const DibujosDeLaVentana::Dibujo &d) {
        return d.movimientos == 0;
    })) << "not drawn while the books were read before writing";

    mensajesAlLeer([&] { releer(carpeta_.filePath(q("PF0316.bak"))); });
    EXPECT_FALSE(dibujos({q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados.")}).isEmpty())
        << "not drawn while the books were read";
}

// The main window stays behind the import window while a long list is booked: it is drawn again
// and again while the rows are written, not only before.
TEST_F(AplicacionDeLaLista, LaVentanaDeAtrasSeDibujaMientrasSeEscriben)
{
    QWidget principal;
    principal.setWindowTitle(q("Quor"));
    principal.resize(600, 400);
    principal.show();
    v.raise();
    v.activateWindow();
    QList<QByteArray> lineas;
    for (int k = 1; k <= 1500; ++k)
        lineas += PagoDe(QByteArray::number(1 + k % 3).rightJustified(4, '0'), "0000001000", "20120315", k);
    elegirModo(2);
    leer("PF0316.305", Archivo(lineas));
    // Every row the booking writes counts: the movements go first, then the entries, the balances
    // and the records, so the movements alone would tell only the drawings of their own part.
    const auto escritas = [&] {
        return filas("Movimientos") + filas("CtaCte") + filas("Saldos") + filas("PagosAplicados") + filas("EntradasDePagos");
    };
    const int antes = escritas();
    QList<DibujosDeLaVentana::Dibujo> dibujos;
    {
        DibujosDeLaVentana atras(principal, [&] { return escritas() - antes; });
        principal.update();
        ASSERT_EQ(aceptar().value(0), q("Terminado."));
        dibujos = atras.vistos;
    }
    QSet<int> escribiendo;
    for (const DibujosDeLaVentana::Dibujo &d : std::as_const(dibujos))
        if (d.conLaOperacionAbierta && d.movimientos > 0)
            escribiendo.insert(d.movimientos);
    EXPECT_GE(escribiendo.size(), 2) << "drawn while the rows were written only at: " << escribiendo.size() << " counts";
}

TEST_F(AplicacionDeLaLista, SeAplicaComoLoHariaUnaPersona)
{
    const int entradas = filas("CtaCte");
    const int ultimaEntrada = leer(q("SELECT COALESCE(MAX(NROOP), 0) FROM CtaCte WHERE PROPIETARI = 5001 AND CUENTA = 0")).toInt();
    elegirModo(2);
    leer("PF0316.305", TresPagos());
    ASSERT_EQ(v.LV1->topLevelItemCount(), 3);
    desmarcar(1);
    ASSERT_EQ(marcas(), (QList<bool>{true, false, true}));
    dm.FiltrarSaldos(q("5002"), q("5")); // the balances the desk showed last

    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos imputados ahora: 2 de 3.\r\rPagos sin marcar, que no se imputaron: 1.")});
    EXPECT_EQ(movimientos(), q("5001 0 20 50.00 ; 5001 0 20 80.00 ; 5001 0 3 1000.00 ; 5001 0 3 120.00 ; 5003 0 3 1000.00"));
    EXPECT_EQ(saldos(), q("5001/0 -120.00 0.00 0.00 ; 5003/0 -1000.00 0.00 0.00"));
    EXPECT_EQ(leerFilas("%s", q("SELECT CONCEPTO FROM CtaCte WHERE PROPIETARI = 5001 ORDER BY rowid")),
              q("Punitorios 2do.V.PF ; Pago punit. 2do.v.PF ; Pago de intereses PF ; Pago de expensas PF ; Pago a cta. (PF)"));
    EXPECT_EQ(leerFilas("%d", q("SELECT NroOp FROM Movimientos WHERE Columna = 2 AND Fecha = '2012-03-15' AND Moneda = 1 "
                                "AND Cerrada = 0 AND Hora IS NOT NULL ORDER BY NroOp"), {}, q(",")),
              q("1,2,3,4,5"));
    EXPECT_EQ(leerFilas("%d", q("SELECT NROOP - ? FROM CtaCte WHERE PROPIETARI = 5001 AND CUENTA = 0 AND NROOP > ? ORDER BY NROOP"),
                        {ultimaEntrada, ultimaEntrada}, q(",")),
              q("1,2,3,4,5"));
    EXPECT_EQ(lineasDelLog(), (QStringList{q("Imputación de 2do. vencimiento en cta. 0"),
                                           q("Imputación del pago del 2do. vencimiento en cta. 0"),
                                           q("Imputación del pago de intereses en cta. 0"),
                                           q("Imputación del pago de expensas en cta. 0"),
                                           q("Imputación del saldo restante a cuenta de expensas en cta. 0"),
                                           q("Imputación del saldo restante a cuenta de expensas en cta. 0")}));
    EXPECT_FALSE(QFile::exists(carpeta_.filePath(q("PF0316.305"))));
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("PF0316.bak"))));
    EXPECT_EQ(botones(), (QList<bool>{false, true, true}));

    // The backup read again: the rows booked are listed unchecked, and only the row left out
    // before is booked.
    EXPECT_EQ(mensajesAlLeer([&] { releer(carpeta_.filePath(q("PF0316.bak"))); }),
              QStringList{Aviso({q("imputado desde este mismo archivo el ") + Hoy() + q(": 2")})});
    EXPECT_EQ(marcas(), (QList<bool>{false, true, false}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 2.")});
    EXPECT_EQ(saldos(), q("5001/0 -120.00 0.00 0.00 ; 5002/0 -1240.00 0.00 0.00 ; 5003/0 -1000.00 0.00 0.00"));
    EXPECT_EQ(filas("Movimientos"), 6);
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("PF0316.bak"))));

    // A third time there is nothing left to book.
    mensajesAlLeer([&] { releer(carpeta_.filePath(q("PF0316.bak"))); });
    EXPECT_EQ(aceptar(), QStringList{q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados.")});
    EXPECT_EQ(filas("Movimientos"), 6);
    EXPECT_EQ(filas("CtaCte"), entradas + 7);
}

// The books take the commission the clerk sees, to the cent: 2 % of 1,000.01 is 20.0002, shown as
// "20.00"; taken off the payment, 980.01 is booked, never a fraction of a cent.
TEST_F(AplicacionDeLaLista, SeImputaLaComisionQueLaListaMuestraAlCentavo)
{
    elegirModo(2);
    leer("PF0316.305", Archivo(PagoFacil("0000100001")
                               + QList<QByteArray>{Linea(40, {{1, "9"}, {2, "20120316"}, {16, "0000001"}, {23, "000000100001"}})}));
    ASSERT_EQ(fila(0).mid(4, 4), (QStringList{q("1,000.01"), QString(), QString(), q("20.00")}));
    QTest::mouseClick(v.CBComision, Qt::LeftButton);
    ASSERT_TRUE(v.CBComision->isChecked());
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(leer(q("SELECT ROUND(SUM(Haber) * 10000) FROM Movimientos WHERE Ref = 5001 AND Cuenta = 0")).toLongLong(),
              9800100);
}

// A post that fails halfway leaves every table, the log and the file as they were; the next run
// books each payment once.
TEST_F(AplicacionDeLaLista, UnaFallaNoDejaNadaAMedias)
{
    elegirModo(2);
    leer("PF0316.305", TresPagos());
    const QString antes = saldos();
    const int entradas = filas("CtaCte");
    fallarEnPost(7);
    const QStringList mensajes = aceptar();
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_NE(mensajes.first(), q("Terminado."));
    EXPECT_EQ(saldos(), antes);
    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(filas("CtaCte"), entradas);
    EXPECT_EQ(filas("PagosAplicados"), 0);
    EXPECT_FALSE(QFile::exists(log()));
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("PF0316.305"))));
    EXPECT_TRUE(v.BitBtn1->isEnabled());

    dm.Database1->setFailureHook({});
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(filas("Movimientos"), 6);
    EXPECT_EQ(filas("PagosAplicados"), 3);
}

// Nothing checked: said, the file kept and "Aceptar" left on. Checked rows none of which can be
// applied: an empty log, the file renamed, and the rows named.
TEST_F(AplicacionDeLaLista, SinFilasQueAplicar)
{
    elegirModo(2);
    leer("PF0316.305", Archivo(PagoFacil("0000125000", "0009")));
    desmarcar(0);
    EXPECT_EQ(aceptar(), QStringList{q("No se ha ingresado ningún registro.")});
    EXPECT_TRUE(v.BitBtn1->isEnabled());
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("PF0316.305"))));

    desmarcar(0);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos imputados ahora: 0 de 1.\r\rNo se imputaron por no existir el propietario o el "
                                       "edificio:\r9001: 1,250.00")});
    EXPECT_EQ(lineasDelLog(), QStringList{});
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("PF0316.bak"))));
    EXPECT_FALSE(v.BitBtn1->isEnabled());
    EXPECT_EQ(filas("Movimientos"), 0);
}

// Plataforma de Pagos per account: a row left unchecked keeps the file and "Aceptar"; once every
// payment is booked the file is renamed.
TEST_F(AplicacionDeLaLista, PorCuentaRenombraCuandoTodoEstaImputado)
{
    elegirModo(15);
    const auto pago = [](const char *propietario) {
        return Linea(70, {{1, "5"}, {2, "0005"}, {6, "01"}, {8, propietario}, {11, "20120310"}, {19, "00000100000"},
                          {41, "00000100000"}, {52, "PagoLink"}});
    };
    leer("0005_RD0310.txt", Archivo({pago("001"), pago("002"), Linea(40, {{1, "9"}, {6, "20120310"}, {14, "000002"}, {20, "00000200000"}})}));
    ASSERT_TRUE(v.CBCuentasPorSeparado->isChecked());
    desmarcar(1);
    const QStringList mensajes = aceptar({ui::Answer::Yes});
    ASSERT_EQ(mensajes.size(), 2);
    EXPECT_TRUE(mensajes.first().startsWith(q("El monto pendiente de cobro es muy bajo.")));
    EXPECT_EQ(mensajes.last(), q("Terminado!\r\rPagos imputados ahora: 1 de 2.\r\rPagos sin marcar, que no se imputaron: 1."));
    EXPECT_EQ(saldos(), q("5001/0 1000.00 80.00 0.00 ; 5001/1 -1000.00 0.00 0.00"));
    EXPECT_TRUE(v.BitBtn1->isEnabled());
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("0005_RD0310.txt"))));
    EXPECT_FALSE(QFile::exists(log()));

    desmarcar(0);
    desmarcar(1);
    EXPECT_EQ(aceptar({ui::Answer::Yes}).last(), q("Terminado!\r\rPagos ya imputados antes, que no se imputaron de nuevo: 1."));
    EXPECT_EQ(saldos(), q("5001/0 1000.00 80.00 0.00 ; 5001/1 -1000.00 0.00 0.00 ; 5002/1 -1000.00 0.00 0.00"));
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("0005_RD0310.bak"))));
    EXPECT_FALSE(v.BitBtn1->isEnabled());
}

// A payment is booked once whatever file brings it: a copy of the file with other line ends, the
// file sent again with one more record, or a later file with the same records; each is listed
// unchecked, with where it was booked. A payment of another record equal in owner, date and
// amount to one booked is listed unchecked too and booked only when the clerk checks it.
TEST_F(AplicacionDeLaLista, UnPagoSeImputaUnaVezVengaEnElArchivoQueVenga)
{
    elegirModo(2);
    leer("PF0316.305", TresPagos());
    ASSERT_EQ(aceptar(), QStringList{q("Terminado.")});
    const QString aplicados = saldos();
    ASSERT_EQ(filas("Movimientos"), 6);

    QByteArray copia = TresPagos();
    EXPECT_EQ(mensajesAlLeer([&] { leer("PF0316-copia.305", copia.replace("\r", "")); }),
              QStringList{Aviso({q("imputado desde otro archivo el ") + Hoy() + q(": 3")})});
    EXPECT_EQ(marcas(), (QList<bool>{false, false, false}));
    EXPECT_EQ(aceptar(), QStringList{q("Todos los pagos de este archivo ya fueron imputados desde otro archivo; no se imputó nada.")});
    EXPECT_EQ(saldos(), aplicados);

    mensajesAlLeer([&] {
        leer("PF0317.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000124000", "0005", "0002")
                                   + PagoFacil("0000100000", "0005", "0003") + PagoFacil("0000030000", "0005", "0003")));
    });
    EXPECT_EQ(marcas(), (QList<bool>{false, false, false, true}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 3.")});
    EXPECT_EQ(saldos(), q("5001/0 -120.00 0.00 0.00 ; 5002/0 -1240.00 0.00 0.00 ; 5003/0 -1300.00 0.00 0.00"));
    EXPECT_EQ(filas("Movimientos"), 7);

    // Owner 5003's 1,000.00 of 15/03/2012 again, for another slip.
    QList<QByteArray> otro = PagoFacil("0000100000", "0005", "0003");
    otro[1].replace(16, 8, "00090000");
    EXPECT_EQ(mensajesAlLeer([&] { leer("PF0318.305", Archivo(otro + PagoFacil("0000020000", "0005", "0001"))); }),
              QStringList{Aviso({q("igual en propietario, fecha e importe a un pago imputado desde otro archivo el ") + Hoy()
                                 + q(": 1")})});
    EXPECT_EQ(marcas(), (QList<bool>{false, true}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos imputados ahora: 1 de 2.\r\rPagos sin marcar, que no se imputaron: 1.")});
    EXPECT_EQ(saldos(), q("5001/0 -320.00 0.00 0.00 ; 5002/0 -1240.00 0.00 0.00 ; 5003/0 -1300.00 0.00 0.00"));
}

// Two payments nothing tells apart (the same records in another file): the second is listed as
// booked, named in the notice, and booked once the clerk checks it and says it is new; neither
// "Seleccionar todos" nor a second reading of its file books it again.
TEST_F(AplicacionDeLaLista, UnSegundoPagoIgualSeImputaSiElCajeroLoConfirma)
{
    elegirModo(2);
    leer("PF0315.305", Archivo(PagoFacil("0000125000")));
    ASSERT_EQ(aceptar(), QStringList{q("Terminado.")});

    const QByteArray siguiente = Archivo(PagoFacil("0000125000") + PagoFacil("0000100000", "0005", "0002"));
    EXPECT_EQ(mensajesAlLeer([&] { leer("PF0316.305", siguiente); }),
              QStringList{Aviso({q("imputado desde otro archivo el ") + Hoy() + q(": 1")})});
    EXPECT_EQ(marcas(), (QList<bool>{false, true}));
    EXPECT_FALSE(v.LV1->topLevelItem(0)->toolTip(4).isEmpty());
    EXPECT_NE(FondoDeFila(0), FondoDeFila(1));
    EXPECT_EQ(v.CheckBox1->text(), q("Seleccionar todos (salvo los resaltados, que se marcan uno a uno)"));
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    EXPECT_EQ(marcas(), (QList<bool>{false, true}));

    ui::ScriptedAnswers nuevo({ui::Answer::Yes});
    desmarcar(0);
    ASSERT_EQ(nuevo.messages().size(), 1);
    EXPECT_EQ(nuevo.last().text, q("El pago de 5001 (Propietario 1) del 15/03/2012 por 1,250.00 puede estar ya en los libros: "
                                   "imputado desde otro archivo el ")
                                     + Hoy() + q(".\r¿Es un pago nuevo, que debe imputarse?"));
    EXPECT_EQ(marcas(), (QList<bool>{true, true}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(saldos(), q("5001/0 -1320.00 0.00 0.00 ; 5002/0 -1000.00 0.00 0.00"));
    EXPECT_EQ(filas("PagosAplicados"), 3);

    // Its file read again: both are this file's, and checking one is refused.
    mensajesAlLeer([&] { releer(carpeta_.filePath(q("PF0316.bak"))); });
    ui::ScriptedAnswers rechazo({ui::Answer::Ok});
    desmarcar(0);
    ASSERT_EQ(rechazo.messages().size(), 1);
    EXPECT_EQ(rechazo.last().text, q("El pago de 5001 (Propietario 1) del 15/03/2012 por 1,250.00 ya fue imputado desde este "
                                     "mismo archivo el ")
                                       + Hoy() + q(": no se imputará de nuevo."));
    EXPECT_EQ(marcas(), (QList<bool>{false, false}));
    EXPECT_EQ(aceptar(), QStringList{q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados.")});
    EXPECT_EQ(saldos(), q("5001/0 -1320.00 0.00 0.00 ; 5002/0 -1000.00 0.00 0.00"));
}

// A file whose bytes were applied in one network mode is refused in every other; a payment equal
// in owner, date and amount to one booked from another network's file is noticed.
TEST_F(AplicacionDeLaLista, UnArchivoAplicadoSeRechazaEnCualquierModo)
{
    // Rapipago's first layout, which Cámara de La Plata's reader reads the same.
    const auto pago = [](const QByteArray &importe, const QByteArray &propietario) {
        return Linea(73, {{1, "20120315"}, {9, importe}, {29, "0005"}, {33, propietario}, {48, "00120000"}, {56, "12070"},
                          {61, "005000"}, {67, "100"}});
    };
    const QByteArray rapipago = Archivo({pago("000000000100000", "0001"), pago("000000000050000", "0002")});
    elegirModo(4);
    leer("RP0315.txt", rapipago);
    ASSERT_EQ(aceptar(), QStringList{q("Terminado.")});
    const QString aplicados = saldos();
    const int movimientos = filas("Movimientos");

    elegirModo(16);
    EXPECT_EQ(mensajesAlLeer([&] { leer("RP0315-copia.txt", rapipago); }),
              QStringList{q("Este archivo ya fue aplicado como archivo de RAPIPAGO: sus pagos no se imputarán de nuevo en "
                            "otro modo.")});
    EXPECT_EQ(v.LV1->topLevelItemCount(), 0);
    EXPECT_EQ(botones(), (QList<bool>{false, false, false}));

    elegirModo(2);
    mensajesAlLeer([&] { leer("PF0316.305", Archivo(PagoFacil("0000050000", "0005", "0002"))); });
    EXPECT_EQ(marcas(), QList<bool>{false});
    EXPECT_EQ(v.LV1->topLevelItem(0)->toolTip(0),
              q("Igual en propietario, fecha e importe a un pago imputado desde otro archivo el ") + Hoy() + q("."));
    EXPECT_EQ(aceptar(), QStringList{q("No se ha ingresado ningún registro.")});
    EXPECT_EQ(saldos(), aplicados);
    EXPECT_EQ(filas("Movimientos"), movimientos);
}

// Payments an earlier version booked, and recorded only by their file's bytes: a copy of the file
// with other line ends is noticed by what the owners' current accounts collected those days.
TEST_F(AplicacionDeLaLista, LoQueImputoUnaVersionAnteriorSeAvisaEnOtraCopia)
{
    elegirModo(2);
    leer("PF0316.305", TresPagos());
    ASSERT_EQ(aceptar(), QStringList{q("Terminado.")});
    const QString aplicados = saldos();
    ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM PagosAplicados"), {}));
    ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM EntradasDePagos"), {}));
    ASSERT_TRUE(RegistrarAplicadasDeVersionAnterior(*dm.Database1, HuellaDeArchivo(TresPagos()), ClaseAplicada::Pago,
                                                    {2, 4, 6}, QDateTime(QDate(2026, 3, 1), QTime(9, 0))));
    QByteArray copia = TresPagos();
    EXPECT_EQ(mensajesAlLeer([&] { leer("PF0316-copia.305", copia.replace("\r", "")); }),
              QStringList{Aviso({q("igual en propietario, fecha e importe a lo cobrado en su cuenta corriente ese día: 3")})});
    EXPECT_EQ(marcas(), (QList<bool>{false, false, false}));
    EXPECT_EQ(aceptar(), QStringList{q("No se ha ingresado ningún registro.")});
    EXPECT_EQ(saldos(), aplicados);
}

// What an earlier version recorded of a file, by the file's bytes and line, stays booked.
TEST_F(AplicacionDeLaLista, LoQueRegistroUnaVersionAnteriorNoSeImputaDeNuevo)
{
    ASSERT_TRUE(RegistrarAplicadasDeVersionAnterior(*dm.Database1, HuellaDeArchivo(TresPagos()), ClaseAplicada::Pago, {2, 4},
                                   QDateTime(QDate(2026, 3, 1), QTime(9, 0))));
    elegirModo(2);
    EXPECT_EQ(mensajesAlLeer([&] { leer("PF0316.305", TresPagos()); }),
              QStringList{Aviso({q("imputado por una versión anterior del programa desde este mismo archivo: 2")})});
    EXPECT_EQ(marcas(), (QList<bool>{false, false, true}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 2.")});
    EXPECT_EQ(saldos(), q("5001/0 1000.00 80.00 0.00 ; 5003/0 -1000.00 0.00 0.00"));
}

// "Seleccionar todos" shows what the rows are: unticked when every row is highlighted and
// unchecked, and ticked again only when each row it selects is checked, however it was checked.
TEST_F(AplicacionDeLaLista, SeleccionarTodosMuestraComoEstanLasFilas)
{
    elegirModo(2);
    leer("PF0315.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000100000", "0005", "0002")));
    ASSERT_EQ(aceptar(), QStringList{q("Terminado.")});
    mensajesAlLeer([&] { releer(carpeta_.filePath(q("PF0315.bak"))); });
    ASSERT_EQ(marcas(), (QList<bool>{false, false}));
    EXPECT_EQ(v.CheckBox1->text(), q("Seleccionar todos (salvo los resaltados, que se marcan uno a uno)"));
    EXPECT_FALSE(v.CheckBox1->isChecked());
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(v.CheckBox1->isChecked());
    EXPECT_EQ(marcas(), (QList<bool>{false, false}));

    leer("PF0316.305", Archivo(PagoFacil("0000100000", "0005", "0003") + PagoFacil("0000090000", "0005", "0001")));
    ASSERT_EQ(marcas(), (QList<bool>{true, true}));
    EXPECT_TRUE(v.CheckBox1->isChecked());
    desmarcar(1);
    EXPECT_FALSE(v.CheckBox1->isChecked());
    desmarcar(1);
    EXPECT_EQ(marcas(), (QList<bool>{true, true}));
    EXPECT_TRUE(v.CheckBox1->isChecked());
}

} // namespace
