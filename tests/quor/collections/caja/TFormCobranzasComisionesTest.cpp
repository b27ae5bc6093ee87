#include "quor/collections/importacion/ListaDeCobranza.h"
#include "tests/quor/collections/caja/PanelDeImportacion.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/VentanaActiva.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QString Confirmacion = q("Esta operación ingresará las comisiones cobradas como gasto\r"
                               "particular en las cuentas corrientes de los propietarios.\r"
                               "seleccionados. ¿Desea proceder ahora?");

// The import panel with the rubro "GASTOS BANCARIOS" (50), found when the desk is shown.
class ComisionesComoGasto : public PanelDeImportacion
{
protected:
    ComisionesComoGasto()
    {
        Agregar(dm.Rubros, {{q("CODIGO"), 50}, {q("DESCRIPCION"), q("GASTOS BANCARIOS")}});
        v.hide();
        v.show();
        v.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&v));
    }

    // The list's context menu opened and its entry clicked; the messages shown, answering Yes.
    QStringList imputar()
    {
        const QPoint donde = v.LV1->visualItemRect(v.LV1->topLevelItem(0)).center();
        QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, v.LV1->viewport()->mapToGlobal(donde));
        QApplication::sendEvent(v.LV1->viewport(), &evento);
        EXPECT_TRUE(v.PopupMenu1->isVisible());
        EXPECT_TRUE(v.Imputarcomisiones1->isEnabled());
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        QTest::mouseClick(v.PopupMenu1, Qt::LeftButton, {}, v.PopupMenu1->actionGeometry(v.Imputarcomisiones1).center());
        QStringList textos;
        for (const ui::Message &m : respuestas.messages())
            textos << m.text;
        return textos;
    }
    QString cargos()
    {
        return leerFilas("%d %s %d %s %.2f %.2f %d", q("SELECT PROPIETARI, FECHA, CUENTA, GASTOS_DES, GASTOS_D, GASTOS_S, RUBRO "
                                                      "FROM CtaCte ORDER BY rowid"));
    }
    QString saldo(int propietario)
    {
        return leerFilas("%.2f|%.2f|%.2f %s %s", q("SELECT SALDO_E, SALDO_I, SALDO_G, FECHA, DESCRIPCIO FROM Saldos "
                                                   "WHERE PROPIETARI = ? AND CUENTA = 0"),
                         {propietario});
    }
};

TEST_F(ComisionesComoGasto, CadaComisionMarcadaSeCargaUnaVezComoGastoParticular)
{
    // Owner 5002 has no balance row: the charge makes its account-0 row.
    ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Saldos WHERE PROPIETARI = 5002"), {}));
    elegirModo(2);
    leer("PF0316.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000124000", "0005", "0002") + PagoFacil("0000050000")
                               + QList<QByteArray>{Linea(40, {{1, "9"}, {2, "20120316"}, {16, "0000003"}, {23, "000000299000"}})}));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 3);
    v.LV1->topLevelItem(2)->setCheckState(0, Qt::Unchecked);

    // A post that fails leaves nothing charged and nothing remembered.
    fallarEnPost(3);
    const QStringList fallida = imputar();
    ASSERT_EQ(fallida.size(), 2);
    EXPECT_EQ(fallida.at(0), Confirmacion);
    EXPECT_EQ(filas("CtaCte"), 0);
    EXPECT_EQ(saldo(5001), q("1000.00|80.00|0.00  Expensas comunes"));
    dm.Database1->setFailureHook({});

    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se han ingresado 2 comisiones.")}));
    EXPECT_EQ(cargos(), q("5001 2012-03-15 0 Com.PAGO FACIL 15/03/2012 25.00 25.00 50 ; "
                          "5002 2012-03-15 0 Com.PAGO FACIL 15/03/2012 24.80 24.80 50"));
    EXPECT_EQ(saldo(5001), q("1000.00|80.00|25.00 2012-03-15 Expensas comunes"));
    EXPECT_EQ(saldo(5002), q("0.00|0.00|24.80 2012-03-15 Expensas comunes"));

    // Charged once: again, and with the third row checked, only that row's commission.
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("No se han ingresado comisiones.")}));
    v.LV1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se ha ingresado una comisión.")}));
    EXPECT_EQ(saldo(5001), q("1000.00|80.00|40.00 2012-03-15 Expensas comunes"));
}

// The commission charged is the one the list shows, to the cent: 2 % of 1,000.01 is 20.0002, shown
// and charged as 20.00.
TEST_F(ComisionesComoGasto, SeCargaLaComisionQueLaListaMuestraAlCentavo)
{
    elegirModo(2);
    leer("PF0316.305", Archivo(PagoFacil("0000100001")
                               + QList<QByteArray>{Linea(40, {{1, "9"}, {2, "20120316"}, {16, "0000001"}, {23, "000000100001"}})}));
    ASSERT_EQ(fila(0).value(7), q("20.00"));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se ha ingresado una comisión.")}));
    EXPECT_EQ(leer(q("SELECT ROUND(GASTOS_D * 10000) FROM CtaCte WHERE PROPIETARI = 5001")).toLongLong(), 200000);
}

TEST_F(ComisionesComoGasto, LasFilasDeResumenDeBBVANoTienenComision)
{
    elegirModo(14);
    ListaDeCobranza lista;
    lista.modo = 14;
    lista.huella = q("c0ffee");
    lista.filas = {{q("15/03/2012"), {q("5001"), q("Propietario 1"), q("1"), q("100.00"), q("0101"), q("10:00"), q("1.20")}, 7},
                   {QString(), {}, 9}, {q("TOTALES"), {}, 10}, {q("15/03/2012"), {}, 11}};
    lista.filas[0].leido = PagoLeido{5001, QDate(2012, 3, 15), 100 * 10000, 12000};
    lista.aceptable = true;
    v.TipoArchivo = 14;
    v.MostrarListaImportada(lista);
    ASSERT_EQ(marcas(), (QList<bool>{true, true, true, true}));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se ha ingresado una comisión.")}));
    EXPECT_EQ(cargos(), q("5001 2012-03-15 0 Com.FRANCES 15/03/2012 1.20 1.20 50"));
}

// A payment's row that does not carry what its reader read (made otherwise) is not guessed from
// its texts: the command refuses, naming the row, and charges nothing.
TEST_F(ComisionesComoGasto, UnaFilaSinLoLeidoSeRechaza)
{
    elegirModo(14);
    ListaDeCobranza lista;
    lista.modo = 14;
    lista.huella = q("c0ffee");
    lista.filas = {{q("15/03/2012"), {q("5001"), q("Propietario 1"), q("1"), q("100.00"), q("0101"), q("10:00"), q("1.20")}, 7}};
    lista.aceptable = true;
    v.TipoArchivo = 14;
    v.MostrarListaImportada(lista);
    ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Ok});
    v.Imputarcomisiones1Click();
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages().last().text,
              q("No se ingresó ninguna comisión: en el renglón 1 de la lista no se sabe qué se leyó del archivo: léalo de nuevo."));
    EXPECT_EQ(filas("CtaCte"), 0);
}

// Lists with nothing to charge: a BAPRO file lists no commission, a Pago Fácil file of a slip type
// whose commission is 0 lists 0.00 for each payment. The command is not offered, and run all the
// same it charges nothing and leaves the balance row, its date too, as it was.
struct ListaSinComisiones {
    const char *nombre;
    int modo;
    const char *archivo;
    QByteArray contenido;
};

class SinComisiones : public ComisionesComoGasto, public ::testing::WithParamInterface<ListaSinComisiones>
{
};

TEST_P(SinComisiones, NoSeOfreceNiCargaNada)
{
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Bancos SET COMISION = 0 WHERE CODIGO = 7"), {}));
    elegirModo(GetParam().modo);
    leer(GetParam().archivo, GetParam().contenido);
    ASSERT_EQ(fila(0).mid(1, 1), QStringList{q("5001")});
    EXPECT_FALSE(v.CBComision->isVisible());
    const QString antes = saldo(5001);

    const QPoint donde = v.LV1->visualItemRect(v.LV1->topLevelItem(0)).center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, v.LV1->viewport()->mapToGlobal(donde));
    QApplication::sendEvent(v.LV1->viewport(), &evento);
    EXPECT_FALSE(v.Imputarcomisiones1->isEnabled());
    v.PopupMenu1->close();

    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.Imputarcomisiones1Click();
    EXPECT_EQ(respuestas.last().text, q("No se han ingresado comisiones."));
    EXPECT_EQ(filas("CtaCte"), 0);
    EXPECT_EQ(saldo(5001), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SinComisiones,
    ::testing::Values(ListaSinComisiones{"BAPRO", 6, "BAPRO20120315.txt",
                                         Archivo({Linea(82, {{1, "610"}, {15, "005"}, {18, "001"}, {24, "12070"}, {29, "100000"},
                                                             {35, "12080"}, {40, "105000"}, {67, "20120321"}, {75, "00105000"}})})},
                      ListaSinComisiones{"PagoFacilDeComisionCero", 2, "PF0316.305",
                                         Archivo(PagoFacil("0000125000") + PagoFacil("0000124000", "0005", "0002"))}),
    [](const ::testing::TestParamInfo<ListaSinComisiones> &info) { return std::string(info.param.nombre); });

// BBVA writes some dates with dashes: each commission is charged on its own payment's date.
TEST_F(ComisionesComoGasto, LasFechasDeBBVAConGuionesSeLeen)
{
    elegirModo(14);
    leer("cobros.xls", Archivo({"Cuenta\t0123-456789", "Titular\tCONSORCIO SOL", "21-03-2012\t10:15\t0042\tCobro\t100,00\tX\t5001",
                                "22-03-2012\t09:30\t0043\tCobro\t1.000,00\tX\t5002"}));
    ASSERT_EQ(v.LV1->topLevelItemCount(), 6);
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(v.CheckBox1, Qt::LeftButton); // the summary rows checked too
    ASSERT_EQ(marcas(), QList<bool>(6, true));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se han ingresado 2 comisiones.")}));
    EXPECT_EQ(cargos(), q("5001 2012-03-21 0 Com.FRANCES 21/03/2012 2.42 2.42 50 ; "
                          "5002 2012-03-22 0 Com.FRANCES 22/03/2012 12.10 12.10 50"));
    EXPECT_EQ(saldo(5001), q("1000.00|80.00|2.42 2012-03-21 Expensas comunes"));
}

// A BBVA list of owner 5002 paying 1,000.00, on which the bank keeps 12.10.
QByteArray PagoDeBBVA()
{
    return Archivo({"Cuenta\t0123-456789", "Titular\tCONSORCIO SOL", "22-03-2012\t09:30\t0043\tCobro\t1.000,00\tX\t5002"});
}

// The commission is borne once whichever way and order the clerk takes: charged by the command
// and then the list applied with "Descontar comisiones", or the other way round.
class ComisionSoportadaUnaVez : public ComisionesComoGasto, public ::testing::WithParamInterface<bool>
{
protected:
    void descontarYAceptar()
    {
        QTest::mouseClick(v.CBComision, Qt::LeftButton);
        ASSERT_TRUE(v.CBComision->isChecked());
        ASSERT_FALSE(v.CBImputarComision->isChecked());
        EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    }
};

TEST_P(ComisionSoportadaUnaVez, EnCualquierOrden)
{
    const bool primeroElComando = GetParam();
    v.CBImputarComision->setChecked(false);
    elegirModo(14);
    leer("cobros.xls", PagoDeBBVA());
    ASSERT_EQ(fila(0).mid(0, 2), (QStringList{q("22-03-2012"), q("5002")}));
    if (primeroElComando) {
        EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se ha ingresado una comisión.")}));
        descontarYAceptar();
    } else {
        descontarYAceptar();
        EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("No se han ingresado comisiones.")}));
    }
    EXPECT_EQ(leerFilas("%.2f|%.2f|%.2f", q("SELECT SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = 5002 AND CUENTA = 0")),
              q("-987.90|0.00|0.00"));
}

INSTANTIATE_TEST_SUITE_P(Ordenes, ComisionSoportadaUnaVez, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "PrimeroElComando" : "PrimeroLaAplicacion");
                         });

// As the application does, the command passes over and names the payments of owners or
// buildings that do not exist, and charges the others.
TEST_F(ComisionesComoGasto, LosPropietariosQueNoExistenSeNombranSinCargarlos)
{
    elegirModo(14);
    leer("cobros.xls", Archivo({"Cuenta\t0123-456789", "Titular\tCONSORCIO SOL", "21-03-2012\t10:15\t0042\tCobro\t100,00\tX\t5009",
                                "21-03-2012\t10:20\t0042\tCobro\t200,00\tX\t9001",
                                "22-03-2012\t09:30\t0043\tCobro\t1.000,00\tX\t5002"}));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se ha ingresado una comisión.\r\rNo se imputaron por no existir el "
                                                      "propietario o el edificio:\r5009: 100.00\r9001: 200.00")}));
    EXPECT_EQ(cargos(), q("5002 2012-03-22 0 Com.FRANCES 22/03/2012 12.10 12.10 50"));
    EXPECT_EQ(leer(q("SELECT COUNT(*) FROM Saldos WHERE PROPIETARI IN (5009, 9001)")).toInt(), 0);
}

// A payment whose commission was borne with its first file comes again in a later one, and the
// clerk confirms it as a new payment: the command charges the new payment's commission, and the
// application then neither takes it off nor charges it again.
TEST_F(ComisionesComoGasto, LaComisionDeUnPagoConfirmadoComoNuevoSeCarga)
{
    v.CBImputarComision->setChecked(false);
    elegirModo(2);
    leer("PF0315.305", Archivo(PagoFacil("0000125000")));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se ha ingresado una comisión.")}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});

    {
        ui::ScriptedAnswers avisos({ui::Answer::Ok});
        leer("PF0316.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000100000", "0005", "0002")));
    }
    ASSERT_EQ(marcas(), (QList<bool>{false, true}));
    v.LV1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    {
        ui::ScriptedAnswers nuevo({ui::Answer::Yes});
        v.LV1->topLevelItem(0)->setCheckState(0, Qt::Checked);
        ASSERT_EQ(nuevo.messages().size(), 1);
    }
    ASSERT_EQ(marcas(), (QList<bool>{true, false}));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se ha ingresado una comisión.")}));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("No se han ingresado comisiones.")}));
    QTest::mouseClick(v.CBComision, Qt::LeftButton);
    ASSERT_TRUE(v.CBComision->isChecked());
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos imputados ahora: 1 de 2.\r\rPagos sin marcar, que no se imputaron: 1.")});
    EXPECT_EQ(leerFilas("%.2f", q("SELECT SUM(GASTOS_D) FROM CtaCte WHERE PROPIETARI = 5001")), q("50.00"));
    EXPECT_EQ(leerFilas("%.2f", q("SELECT SUM(CASE WHEN EXPENSA_H > 0 THEN EXPENSA_H ELSE 0 END) + SUM(CASE WHEN INTERES_PA > 0 "
                                  "THEN INTERES_PA ELSE 0 END) + SUM(CASE WHEN GASTOS_H > 0 THEN GASTOS_H ELSE 0 END) FROM CtaCte "
                                  "WHERE PROPIETARI = 5001")),
              q("2500.00"));
}

// A Pago Fácil payment of owner 500`propietario` of `importe` (ten digits) on 16/03/2012, with
// its transaction number: the same slip paid again at a counter brings the same record.
QList<QByteArray> PagoDelDia16(const QByteArray &propietario, const QByteArray &importe, int transaccion)
{
    QList<QByteArray> pago = PagoFacil(importe, "0005", propietario);
    pago[0].replace(64, 8, "20120316");
    pago[0].replace(19, 8, QByteArray::number(transaccion).rightJustified(8, '0'));
    return pago;
}

// Where a repeat's commission is charged: by the command before the list is applied or after,
// or at the application ("Imputar comisiones como gasto particular").
enum class CargoDeLaRepeticion { ComandoAntes, ComandoDespues, AlAplicar };

class ComisionDeLaRepeticion : public ComisionesComoGasto, public ::testing::WithParamInterface<CargoDeLaRepeticion>
{
protected:
    // Row `i` checked, confirmed as a new payment when asked.
    void confirmar(int i)
    {
        ui::ScriptedAnswers nuevo({ui::Answer::Yes});
        v.LV1->topLevelItem(i)->setCheckState(0, Qt::Checked);
        ASSERT_EQ(nuevo.messages().size(), 1);
    }
    QStringList leerAvisado(const char *nombre, const QByteArray &contenido)
    {
        ui::ScriptedAnswers avisos({ui::Answer::Ok});
        return leer(nombre, contenido);
    }
};

// Owner 5002 paid one slip twice at a counter on 16/03 (the same record twice): both booked, their
// commissions charged. A later file brings the record twice again, of which the clerk confirms one
// as paid again; it is booked and its commission charged after. A third file brings the record
// once more, with two other payments: all three are booked, the repeat confirmed as new, and each
// bears its own commission, once, however it is charged.
TEST_P(ComisionDeLaRepeticion, CadaPagoImputadoLlevaSuComision)
{
    const CargoDeLaRepeticion cargo = GetParam();
    const QList<QByteArray> repetido = PagoDelDia16("0002", "0000100000", 41);
    elegirModo(2);
    leer("PF0316.305", Archivo(repetido + repetido));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se han ingresado 2 comisiones.")}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});

    leerAvisado("PF0318.305", Archivo(repetido + repetido + PagoDelDia16("0001", "0000025000", 42)));
    ASSERT_EQ(marcas(), (QList<bool>{false, false, true}));
    confirmar(1);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 1.")});
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se han ingresado 2 comisiones.")}));

    leerAvisado("PF0320.305", Archivo(PagoDelDia16("0001", "0000125000", 43) + repetido + PagoDelDia16("0003", "0000125000", 44)));
    ASSERT_EQ(marcas(), (QList<bool>{true, false, true}));
    confirmar(1);
    if (cargo == CargoDeLaRepeticion::ComandoAntes)
        EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("Se han ingresado 3 comisiones.")}));
    v.CBImputarComision->setChecked(cargo == CargoDeLaRepeticion::AlAplicar);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, cargo == CargoDeLaRepeticion::ComandoDespues
                                                        ? q("Se han ingresado 3 comisiones.")
                                                        : q("No se han ingresado comisiones.")}));
    EXPECT_EQ(imputar(), (QStringList{Confirmacion, q("No se han ingresado comisiones.")}));
    // 15.00 for each payment of 1,000.00 or less, 2 % of each of 1,250.00: four payments of 5002's slip.
    EXPECT_EQ(leerFilas("%d %d %.2f", q("SELECT PROPIETARI, COUNT(*), SUM(GASTOS_D) FROM CtaCte WHERE GASTOS_D > 0 "
                                        "GROUP BY PROPIETARI ORDER BY PROPIETARI")),
              q("5001 2 40.00 ; 5002 4 60.00 ; 5003 1 25.00"));
}

INSTANTIATE_TEST_SUITE_P(Cargos, ComisionDeLaRepeticion,
                         ::testing::Values(CargoDeLaRepeticion::ComandoAntes, CargoDeLaRepeticion::ComandoDespues,
                                           CargoDeLaRepeticion::AlAplicar),
                         [](const ::testing::TestParamInfo<CargoDeLaRepeticion> &info) {
                             switch (info.param) {
                             case CargoDeLaRepeticion::ComandoAntes:
                                 return std::string("ComandoAntesDeAplicar");
                             case CargoDeLaRepeticion::ComandoDespues:
                                 return std::string("ComandoDespuesDeAplicar");
                             case CargoDeLaRepeticion::AlAplicar:
                                 break;
                             }
                             return std::string("AlAplicar");
                         });

// A posting that fails, on "Aceptar" or on the command, says that nothing was booked, and
// nothing is: whether a post fails or a row would repeat a unique key.
struct FallaAlAsentar {
    const char *nombre;
    bool comando;      // the command, else "Aceptar"
    bool claveRepetida; // a key violation, else a post that fails
    const char *cierre;
};

class AsientoFallido : public ComisionesComoGasto, public ::testing::WithParamInterface<FallaAlAsentar>
{
};

TEST_P(AsientoFallido, DiceQueNoSeGuardoNada)
{
    const FallaAlAsentar &caso = GetParam();
    v.CBImputarComision->setChecked(false);
    elegirModo(14);
    leer("cobros.xls", PagoDeBBVA());
    if (caso.claveRepetida) {
        // Another row already holds the text the posting writes, in a field made unique.
        const char *campo = caso.comando ? "GASTOS_DES" : "CONCEPTO";
        ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO CtaCte (PROPIETARI, CUENTA, NROOP, %1) VALUES (5003, 0, 1, ?)").arg(q(campo)),
                                          {caso.comando ? q("Com.FRANCES 22/03/2012") : q("Pago a cta. (FRANCES)")}));
        ASSERT_TRUE(dm.Database1->execute(q("CREATE UNIQUE INDEX \"CtaCte$prueba\" ON \"CtaCte\" (\"%1\")").arg(q(campo)), {}));
    } else {
        fallarEnPost(1);
    }
    const int entradas = filas("CtaCte");
    const QStringList mensajes = caso.comando ? imputar() : aceptar();
    dm.Database1->setFailureHook({});
    ASSERT_FALSE(mensajes.isEmpty());
    EXPECT_TRUE(mensajes.last().endsWith(q(caso.cierre))) << mensajes.last().toStdString();
    EXPECT_EQ(filas("CtaCte"), entradas);
    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(filas("PagosAplicados"), 0);
    EXPECT_EQ(leerFilas("%.2f|%.2f|%.2f", q("SELECT SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = 5002 AND CUENTA = 0")),
              q("0.00|0.00|0.00"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AsientoFallido,
    ::testing::Values(FallaAlAsentar{"AceptarConUnaGrabacionFallida", false, false, "\rNo se aplicó ningún pago."},
                      FallaAlAsentar{"AceptarConUnaClaveRepetida", false, true, "\rNo se aplicó ningún pago."},
                      FallaAlAsentar{"ComandoConUnaGrabacionFallida", true, false,
                                     "\rNo se ingresó ninguna comisión: no se guardó ningún cambio."},
                      FallaAlAsentar{"ComandoConUnaClaveRepetida", true, true,
                                     "\rNo se ingresó ninguna comisión: no se guardó ningún cambio."}),
    [](const ::testing::TestParamInfo<FallaAlAsentar> &info) { return std::string(info.param.nombre); });

} // namespace
