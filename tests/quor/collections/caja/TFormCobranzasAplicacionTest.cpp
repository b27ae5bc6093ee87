#include "tests/quor/collections/caja/PanelDeImportacion.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/quor/collections/AplicadasDeVersionAnterior.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Owners 5001 (owing 1,000.00 of expenses and 80.00 of interest), 5002 and 5003 paying by Pago
// Fácil: 5001 on the second due date (a surcharge of 50.00 for 10 days), the others other amounts.
QByteArray TresPagos()
{
    return Archivo(PagoFacil("0000125000") + PagoFacil("0000124000", "0005", "0002") + PagoFacil("0000100000", "0005", "0003")
                   + QList<QByteArray>{Linea(40, {{1, "9"}, {2, "20120316"}, {16, "0000003"}, {23, "000000349000"}})});
}

class AplicacionDeLaLista : public PanelDeImportacion
{
protected:
    AplicacionDeLaLista()
    {
        QFile::remove(log());
        v.CBImputarComision->setChecked(false);
    }

    static QString log() { return DirAplicacion + q("Cobranzas.log"); }
    static QStringList lineasDelLog()
    {
        QFile f(log());
        if (!f.open(QIODevice::ReadOnly))
            return {q("(sin log)")};
        return QString::fromLatin1(f.readAll()).split(q("\r\n"), Qt::SkipEmptyParts);
    }
    // The clerk unchecks row `i` with the keyboard.
    void desmarcar(int i)
    {
        v.LV1->setFocus();
        v.LV1->setCurrentItem(v.LV1->topLevelItem(i));
        QTest::keyClick(v.LV1, Qt::Key_Space);
    }
    // "owner/account E I G" of the owners' balance rows that are not all zero.
    QString saldos()
    {
        return leerFilas("%d/%d %.2f %.2f %.2f", q("SELECT PROPIETARI, CUENTA, SALDO_E, SALDO_I, SALDO_G FROM Saldos "
                                                  "WHERE SALDO_E <> 0 OR SALDO_I <> 0 OR SALDO_G <> 0 ORDER BY PROPIETARI, CUENTA"));
    }
    // "owner account rubro amount" of each ledger movement, in order.
    QString movimientos()
    {
        return leerFilas("%d %d %d %.2f", q("SELECT Ref, Cuenta, Subcuenta, Haber FROM Movimientos ORDER BY NroOp"));
    }
};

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

    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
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

    // The backup read again, every row checked: only the row left out before is booked.
    releer(carpeta_.filePath(q("PF0316.bak")));
    EXPECT_EQ(marcas(), (QList<bool>{true, true, true}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 2.")});
    EXPECT_EQ(saldos(), q("5001/0 -120.00 0.00 0.00 ; 5002/0 -1240.00 0.00 0.00 ; 5003/0 -1000.00 0.00 0.00"));
    EXPECT_EQ(filas("Movimientos"), 6);
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("PF0316.bak"))));

    // A third time there is nothing left to book.
    releer(carpeta_.filePath(q("PF0316.bak")));
    EXPECT_EQ(aceptar(), QStringList{q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados.")});
    EXPECT_EQ(filas("Movimientos"), 6);
    EXPECT_EQ(filas("CtaCte"), entradas + 7);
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
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rNo se imputaron por no existir el propietario o el edificio:\r9001: 1,250.00")});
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
    EXPECT_EQ(mensajes.last(), q("Terminado!"));
    EXPECT_EQ(saldos(), q("5001/0 1000.00 80.00 0.00 ; 5001/1 -1000.00 0.00 0.00"));
    EXPECT_TRUE(v.BitBtn1->isEnabled());
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("0005_RD0310.txt"))));
    EXPECT_FALSE(QFile::exists(log()));

    desmarcar(0);
    desmarcar(1);
    EXPECT_EQ(aceptar({ui::Answer::Yes}).last(), q("Terminado!"));
    EXPECT_EQ(saldos(), q("5001/0 1000.00 80.00 0.00 ; 5001/1 -1000.00 0.00 0.00 ; 5002/1 -1000.00 0.00 0.00"));
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("0005_RD0310.bak"))));
    EXPECT_FALSE(v.BitBtn1->isEnabled());
}

// A payment is booked once whatever file brings it: a copy of the file with other line ends, the
// file sent again with one more record, or a later file with the same records. A payment of
// another record equal in owner, date and amount to one booked is listed unchecked and booked
// only when the clerk checks it.
TEST_F(AplicacionDeLaLista, UnPagoSeImputaUnaVezVengaEnElArchivoQueVenga)
{
    elegirModo(2);
    leer("PF0316.305", TresPagos());
    ASSERT_EQ(aceptar(), QStringList{q("Terminado.")});
    const QString aplicados = saldos();
    ASSERT_EQ(filas("Movimientos"), 6);

    QByteArray copia = TresPagos();
    leer("PF0316-copia.305", copia.replace("\r", ""));
    EXPECT_EQ(marcas(), (QList<bool>{true, true, true}));
    EXPECT_EQ(aceptar(), QStringList{q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados.")});
    EXPECT_EQ(saldos(), aplicados);

    leer("PF0317.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000124000", "0005", "0002") + PagoFacil("0000100000", "0005", "0003")
                               + PagoFacil("0000030000", "0005", "0003")));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 3.")});
    EXPECT_EQ(saldos(), q("5001/0 -120.00 0.00 0.00 ; 5002/0 -1240.00 0.00 0.00 ; 5003/0 -1300.00 0.00 0.00"));
    EXPECT_EQ(filas("Movimientos"), 7);

    // Owner 5003's 1,000.00 of 15/03/2012 again, for another slip.
    QList<QByteArray> otro = PagoFacil("0000100000", "0005", "0003");
    otro[1].replace(16, 8, "00090000");
    const QStringList aviso{q("1 de los pagos del archivo son iguales en propietario, fecha e importe a pagos ya "
                              "imputados desde otro archivo: se listan sin marcar y solo se imputarán si los marca.")};
    const auto avisos = [&](const std::function<void()> &leerArchivo) {
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        leerArchivo();
        QStringList textos;
        for (const ui::Message &m : respuestas.messages())
            textos << m.text;
        return textos;
    };
    EXPECT_EQ(avisos([&] { leer("PF0318.305", Archivo(otro + PagoFacil("0000020000", "0005", "0001"))); }), aviso);
    EXPECT_EQ(marcas(), (QList<bool>{false, true}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(saldos(), q("5001/0 -320.00 0.00 0.00 ; 5002/0 -1240.00 0.00 0.00 ; 5003/0 -1300.00 0.00 0.00"));

    EXPECT_EQ(avisos([&] { releer(carpeta_.filePath(q("PF0318.bak"))); }), aviso);
    EXPECT_EQ(marcas(), (QList<bool>{false, true}));
    desmarcar(0);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 1.")});
    EXPECT_EQ(saldos(), q("5001/0 -320.00 0.00 0.00 ; 5002/0 -1240.00 0.00 0.00 ; 5003/0 -2300.00 0.00 0.00"));
}

// What an earlier version recorded of a file, by the file's bytes and line, stays booked.
TEST_F(AplicacionDeLaLista, LoQueRegistroUnaVersionAnteriorNoSeImputaDeNuevo)
{
    ASSERT_TRUE(RegistrarAplicadasDeVersionAnterior(*dm.Database1, HuellaDeArchivo(TresPagos()), ClaseAplicada::Pago, {2, 4},
                                   QDateTime(QDate(2026, 3, 1), QTime(9, 0))));
    elegirModo(2);
    leer("PF0316.305", TresPagos());
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 2.")});
    EXPECT_EQ(saldos(), q("5001/0 1000.00 80.00 0.00 ; 5003/0 -1000.00 0.00 0.00"));
}

} // namespace
