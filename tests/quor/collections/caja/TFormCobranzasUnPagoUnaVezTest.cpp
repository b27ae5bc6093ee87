// Each payment a list brings is booked once: a payment the books hold is found one to one, by
// owner, amount and the payment's own date, whatever else the owner paid that day and whatever
// booking date was chosen; identical genuine payments each take their own occurrence; a payment
// the clerk answered "No" to is not taken as booked.
#include "tests/quor/collections/caja/AplicacionDeLaLista.h"

#include "quor/collections/caja/ColumnasDeImportacion.h"
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "tests/quor/collections/AplicadasDeVersionAnterior.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A Pago Fácil payment of another slip than PagoFacil's (its first-due amount differs).
QList<QByteArray> OtraBoleta(const QByteArray &importe, const QByteArray &propietario, const QByteArray &primerImporte)
{
    QList<QByteArray> pago = PagoFacil(importe, "0005", propietario);
    pago[1].replace(16, 8, primerImporte);
    return pago;
}

// Owner 5002 pays two slips of 250.00, owner 5003 one of 1,240.00 and one of 300.00.
QList<QByteArray> CuatroPagos()
{
    return OtraBoleta("0000025000", "0002", "00020000") + OtraBoleta("0000025000", "0002", "00021000")
           + OtraBoleta("0000124000", "0003", "00120000") + OtraBoleta("0000030000", "0003", "00030000");
}

// Owner 5002's Pago Fácil payment of 1,240.00 on `dia` (yyyymmdd).
QList<QByteArray> PagoDel(const QByteArray &dia, const QByteArray &propietario = "0002")
{
    QList<QByteArray> pago = PagoFacil("0000124000", "0005", propietario);
    pago[0].replace(64, 8, dia);
    return pago;
}

QByteArray SinRetornos(QByteArray bytes)
{
    return bytes.replace("\r", "");
}

class UnPagoUnaVez : public AplicacionDeLaLista
{
public:
    // What the books hold of the list's payments, as an earlier version recorded it: only the
    // file's bytes and the lines booked.
    void comoVersionAnterior(const QByteArray &archivo, const QList<int> &lineas)
    {
        sinEntradasRegistradas();
        ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM PagosAplicados"), {}));
        ASSERT_TRUE(RegistrarAplicadasDeVersionAnterior(*dm.Database1, HuellaDeArchivo(archivo), ClaseAplicada::Pago, lineas,
                                                        QDateTime(QDate(2026, 3, 1), QTime(9, 0))));
    }
    // The identities booked from the list shown as the previous version knew Pago Fácil's
    // payments: by the bar-code record alone.
    void conIdentidadAnterior()
    {
        sinEntradasRegistradas();
        for (int i = 0; i < v.LV1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = v.LV1->topLevelItem(i);
            FilaImportada fila;
            fila.fecha = item->text(0);
            for (int c = 1; c < v.LV1->columnCount(); ++c)
                fila.celdas << item->text(c);
            fila.registro = item->data(0, RolDelRegistro).toString().section(QLatin1Char('\r'), 1);
            ASSERT_TRUE(dm.Database1->execute(q("UPDATE PagosAplicados SET Pago = ? WHERE Pago = ?"),
                                              {IdentidadDePago(fila), item->data(0, RolIdentidad).toString()}));
        }
    }
    // Earlier versions kept no record of the entries each payment wrote.
    void sinEntradasRegistradas() { ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM EntradasDePagos"), {})); }
    // A payment taken at the desk on `dia`, as its current-account entry shows it.
    void cobroEnCaja(int propietario, const QDate &dia, double importe)
    {
        ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO CtaCte (NROOP, PROPIETARI, CUENTA, FECHA, CONCEPTO, EXPENSA_H, REF) "
                                            "VALUES (900, ?, 0, ?, 'Pago de expensas', ?, 77)"),
                                          {propietario, dia, importe}));
    }
    // The "Fecha" box checked with `dia`: the date every payment is booked on.
    void imputarEl(const QDate &dia)
    {
        v.CBFecha->setChecked(true);
        v.DatePicker->setDate(dia);
    }
    int pagosAplicados() { return leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0")).toInt(); }
    // A file of `pagos` read and applied whole, on the date chosen in the "Fecha" box when there is one.
    void aplicar(const char *nombre, const QList<QByteArray> &pagos, const std::optional<QDate> &el = {})
    {
        elegirModo(2);
        leer(nombre, Archivo(pagos));
        if (el)
            imputarEl(*el);
        EXPECT_EQ(aceptar().value(0), q("Terminado."));
        v.CBFecha->setChecked(false);
    }
};

// One case of a payment the books hold, booked once before in some way and read again.
struct PagoEnLosLibros {
    const char *nombre;
    QByteArray original;
    std::function<void(UnPagoUnaVez &)> antes; // before the first application (the "Fecha" box)
    // After it: how the books came to hold it (an earlier version, a desk payment).
    std::function<void(UnPagoUnaVez &)> despues;
    QByteArray leido;          // the bytes read again
    QString aviso;             // what the notice counts; %1, the day it was booked
    QList<bool> marcas;        // the rows checked
    QString alAceptar;
};

void PrintTo(const PagoEnLosLibros &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class PagosEnLosLibros : public UnPagoUnaVez, public ::testing::WithParamInterface<PagoEnLosLibros>
{
};

TEST_P(PagosEnLosLibros, SeHallanUnoAUno)
{
    const PagoEnLosLibros &caso = GetParam();
    elegirModo(2);
    if (caso.antes)
        caso.antes(*this);
    leer("PF0316.305", caso.original);
    ASSERT_EQ(aceptar().value(0), q("Terminado."));
    caso.despues(*this);
    const QString aplicados = saldos();
    const int movimientos = filas("Movimientos");
    v.CBFecha->setChecked(false);

    const QString aviso = caso.aviso.contains(q("%1")) ? caso.aviso.arg(Hoy()) : caso.aviso;
    EXPECT_EQ(mensajesAlLeer([&] { leer("PF0316-copia.305", caso.leido); }), QStringList{Aviso({aviso})});
    EXPECT_EQ(marcas(), caso.marcas);
    EXPECT_EQ(aceptar(), QStringList{caso.alAceptar});
    if (!caso.marcas.contains(true)) {
        EXPECT_EQ(saldos(), aplicados);
        EXPECT_EQ(filas("Movimientos"), movimientos);
    } else {
        EXPECT_NE(saldos(), aplicados);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagosEnLosLibros,
    ::testing::Values(
        // The owner also paid 10.00 at the desk that day.
        PagoEnLosLibros{"ConOtroCobroEnCaja", TresPagos(), {},
                        [](UnPagoUnaVez &t) {
                            t.comoVersionAnterior(TresPagos(), {2, 4, 6});
                            t.cobroEnCaja(5001, QDate(2012, 3, 15), 10);
                        },
                        SinRetornos(TresPagos()),
                        q("igual en propietario, fecha e importe a lo cobrado en su cuenta corriente ese día: 3"),
                        {false, false, false}, q("No se ha ingresado ningún registro.")},
        // Two slips of 250.00 of one owner against two booked: both found, a third is new.
        PagoEnLosLibros{"DosPagosIgualesDeUnDia", Archivo(CuatroPagos()), {},
                        [](UnPagoUnaVez &t) { t.comoVersionAnterior(Archivo(CuatroPagos()), {2, 4, 6, 8}); },
                        Archivo(CuatroPagos() + OtraBoleta("0000025000", "0002", "00022000"), "\n"),
                        q("igual en propietario, fecha e importe a lo cobrado en su cuenta corriente ese día: 4"),
                        {false, false, false, false, true},
                        q("Terminado.\r\rPagos imputados ahora: 1 de 5.\r\rPagos sin marcar, que no se imputaron: 4.")},
        // The first application booked on the date chosen in the "Fecha" box.
        PagoEnLosLibros{"ConOtraFechaDeImputacion", TresPagos(),
                        [](UnPagoUnaVez &t) { t.imputarEl(QDate(2012, 3, 20)); },
                        [](UnPagoUnaVez &t) { t.comoVersionAnterior(TresPagos(), {2, 4, 6}); },
                        SinRetornos(TresPagos()),
                        q("igual en propietario e importe a lo cobrado en su cuenta corriente el 20/03/2012: 3"),
                        {false, false, false}, q("No se ha ingresado ningún registro.")},
        // The very same bytes, booked by the previous version under the identity it then gave,
        // and 10.00 taken at the desk that day.
        PagoEnLosLibros{"ConLaIdentidadAnterior", TresPagos(), {},
                        [](UnPagoUnaVez &t) {
                            t.conIdentidadAnterior();
                            t.cobroEnCaja(5001, QDate(2012, 3, 15), 10);
                        },
                        TresPagos(),
                        q("igual en propietario, fecha e importe a un pago imputado desde este mismo archivo el %1: 3"),
                        {false, false, false}, q("No se ha ingresado ningún registro.")}),
    [](const ::testing::TestParamInfo<PagoEnLosLibros> &info) { return std::string(info.param.nombre); });

// A list whose payments the books may hold, read in its order and in the other: each row is found
// like what the books hold by what it is, never by where it stands.
struct ListaEnDosOrdenes {
    const char *nombre;
    std::function<void(UnPagoUnaVez &)> libros; // how the books came to hold what they hold
    QList<QList<QByteArray>> pagos;             // the list's payments, in its order
    QString aviso;                              // what the notice counts; empty: no notice
    QList<bool> marcas;                         // the rows checked, in the list's order
};

void PrintTo(const ListaEnDosOrdenes &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class SemejanzaSinOrden : public UnPagoUnaVez, public ::testing::WithParamInterface<ListaEnDosOrdenes>
{
};

TEST_P(SemejanzaSinOrden, CadaFilaSeHallaPorLoQueEs)
{
    const ListaEnDosOrdenes &caso = GetParam();
    caso.libros(*this);
    for (const bool invertida : {false, true}) {
        QList<QByteArray> lineas;
        QList<bool> marcadas = caso.marcas;
        for (qsizetype i = 0; i < caso.pagos.size(); ++i)
            lineas += caso.pagos.at(invertida ? caso.pagos.size() - 1 - i : i);
        if (invertida)
            std::reverse(marcadas.begin(), marcadas.end());
        elegirModo(2);
        const QStringList avisos = mensajesAlLeer([&] { leer(invertida ? "PF0402.305" : "PF0401.305", Archivo(lineas)); });
        const QString aviso = caso.aviso.contains(q("%1")) ? caso.aviso.arg(Hoy()) : caso.aviso;
        EXPECT_EQ(avisos, aviso.isEmpty() ? QStringList{} : QStringList{Aviso({aviso})}) << "invertida: " << invertida;
        EXPECT_EQ(marcas(), marcadas) << "invertida: " << invertida;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SemejanzaSinOrden,
    ::testing::Values(
        // An earlier version recorded the 15/03 payment by its file's lines: the list's own 15/03
        // is it, the 10/03 before it is new.
        ListaEnDosOrdenes{"LoDeSuPropioDiaAntesQueLaVentana",
                          [](UnPagoUnaVez &t) {
                              t.aplicar("PF0315.305", PagoDel("20120315"));
                              t.comoVersionAnterior(Archivo(PagoDel("20120315")), {2});
                          },
                          {PagoDel("20120310"), PagoDel("20120315")},
                          q("igual en propietario, fecha e importe a lo cobrado en su cuenta corriente ese día: 1"),
                          {true, false}},
        // A desk receipt is the payment of its own day only.
        ListaEnDosOrdenes{"UnReciboDeCajaSoloEnSuDia",
                          [](UnPagoUnaVez &t) { t.cobroEnCaja(5002, QDate(2012, 3, 15), 1240); },
                          {PagoDel("20120220"), PagoDel("20120315")},
                          q("igual en propietario, fecha e importe a lo cobrado en su cuenta corriente ese día: 1"),
                          {true, false}},
        // March's payment booked on 14/04: what the account collected that day is March's, and
        // April's genuine payment of that day is new.
        ListaEnDosOrdenes{"ElMesAnteriorImputadoEnOtraFecha",
                          [](UnPagoUnaVez &t) { t.aplicar("PF0315.305", PagoDel("20120315"), QDate(2012, 4, 14)); },
                          {PagoDel("20120414"), PagoDel("20120414", "0003")}, {}, {true, true}},
        // April's file applied before March's: what the account collected in April is April's.
        ListaEnDosOrdenes{"LosMesesFueraDeOrden", [](UnPagoUnaVez &t) { t.aplicar("PF0414.305", PagoDel("20120414")); },
                          {PagoDel("20120315"), PagoDel("20120315", "0003")}, {}, {true, true}},
        // Two rows alike in owner, date and amount, one with a surcharge: the one like the payment
        // booked is told by its values, whichever comes first.
        ListaEnDosOrdenes{"FilasParecidasSeDistinguenPorSusValores",
                          [](UnPagoUnaVez &t) { t.aplicar("PF0315.305", OtraBoleta("0000025000", "0001", "00024000")); },
                          {OtraBoleta("0000025000", "0001", "00020000"), OtraBoleta("0000025000", "0001", "00025000")},
                          q("igual en propietario, fecha e importe a un pago imputado desde otro archivo el %1: 1"),
                          {false, true}}),
    [](const ::testing::TestParamInfo<ListaEnDosOrdenes> &info) { return std::string(info.param.nombre); });

// A file with two identical genuine payments, booked; a later file brings both again and one of
// another owner.
class DosRegistrosIdenticos : public UnPagoUnaVez
{
protected:
    DosRegistrosIdenticos()
    {
        elegirModo(2);
        leer("PF0315.305", Archivo(PagoFacil("0000125000") + PagoFacil("0000125000")));
        EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
        EXPECT_EQ(mensajesAlLeer([&] { leer("PF0316.305", siguiente()); }),
                  QStringList{Aviso({q("imputado desde otro archivo el ") + Hoy() + q(": 2")})});
        EXPECT_EQ(marcas(), (QList<bool>{false, false, true}));
    }
    static QByteArray siguiente()
    {
        return Archivo(PagoFacil("0000125000") + PagoFacil("0000125000") + PagoFacil("0000100000", "0005", "0002"));
    }
    // Row `i` checked and confirmed as a new payment.
    void confirmar(int i)
    {
        ui::ScriptedAnswers nuevo({ui::Answer::Yes});
        desmarcar(i);
        ASSERT_EQ(nuevo.messages().size(), 1);
        EXPECT_TRUE(nuevo.last().text.endsWith(q("¿Es un pago nuevo, que debe imputarse?"))) << nuevo.last().text.toStdString();
    }
    int deEsteArchivo()
    {
        return leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0 AND Archivo = ?"), {HuellaDeArchivo(siguiente())}).toInt();
    }
};

TEST_F(DosRegistrosIdenticos, AmbosConfirmadosSeImputanCadaUnoUnaVez)
{
    confirmar(0);
    confirmar(1);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(deEsteArchivo(), 3);
    EXPECT_EQ(pagosAplicados(), 5);
}

// Either row confirmed first: the occurrence goes to the row confirmed, and the file read again
// finds every row booked from it, whichever occurrence was left unbooked.
class UnaFilaConfirmada : public DosRegistrosIdenticos, public ::testing::WithParamInterface<int>
{
};

TEST_P(UnaFilaConfirmada, CadaFilaEsDeEsteArchivoSoloSiLoFueSuPropiaOcurrencia)
{
    confirmar(GetParam());
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 1.")});
    EXPECT_EQ(deEsteArchivo(), 2);

    // The other 1,250.00 was never booked: it is still another file's, and may be confirmed.
    EXPECT_EQ(mensajesAlLeer([&] { releer(carpeta_.filePath(q("PF0316.bak"))); }),
              QStringList{Aviso({q("imputado desde este mismo archivo el ") + Hoy() + q(": 2"),
                                 q("imputado desde otro archivo el ") + Hoy() + q(": 1")})});
    EXPECT_EQ(marcas(), (QList<bool>{false, false, false}));
    confirmar(1);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 2.")});
    EXPECT_EQ(deEsteArchivo(), 3);

    EXPECT_EQ(mensajesAlLeer([&] { releer(carpeta_.filePath(q("PF0316.bak"))); }),
              QStringList{Aviso({q("imputado desde este mismo archivo el ") + Hoy() + q(": 3")})});
    EXPECT_EQ(aceptar(), QStringList{q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados.")});
    EXPECT_EQ(pagosAplicados(), 5);
}

INSTANTIATE_TEST_SUITE_P(Filas, UnaFilaConfirmada, ::testing::Values(0, 1));

// The same, with the list in another order when it is booked the second time: which of the two
// identical rows is the one booked from this file does not depend on where the list shows them.
TEST_F(DosRegistrosIdenticos, ElOrdenDeLaListaNoCambiaCualEsDeEsteArchivo)
{
    confirmar(1);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 1.")});
    mensajesAlLeer([&] { releer(carpeta_.filePath(q("PF0316.bak"))); });
    confirmar(1);
    QList<QTreeWidgetItem *> filas;
    while (v.LV1->topLevelItemCount() > 0)
        filas.prepend(v.LV1->takeTopLevelItem(0));
    v.LV1->addTopLevelItems(filas);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos ya imputados antes, que no se imputaron de nuevo: 2.")});
    EXPECT_EQ(deEsteArchivo(), 3);
    EXPECT_EQ(pagosAplicados(), 5);
}

// A record twice in a file, only the second booked; another file brings both again: the first is
// a new payment under its own occurrence, the second a repeat. Confirmed, the repeat takes an
// occurrence that neither row holds, and both are booked.
TEST_F(UnPagoUnaVez, UnaRepeticionNoTomaLaOcurrenciaDeOtraFila)
{
    const QList<QByteArray> dosVeces = PagoFacil("0000125000") + PagoFacil("0000125000");
    elegirModo(2);
    leer("PF0315.305", Archivo(dosVeces));
    desmarcar(0);
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.\r\rPagos imputados ahora: 1 de 2.\r\rPagos sin marcar, que no se imputaron: 1.")});
    EXPECT_EQ(mensajesAlLeer([&] { leer("PF0316.305", Archivo(dosVeces, "\n")); }),
              QStringList{Aviso({q("imputado desde otro archivo el ") + Hoy() + q(": 1")})});
    ASSERT_EQ(marcas(), (QList<bool>{true, false}));
    {
        ui::ScriptedAnswers nuevo({ui::Answer::Yes});
        desmarcar(1);
    }
    ASSERT_EQ(marcas(), (QList<bool>{true, true}));
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(pagosAplicados(), 3);
}

// Plataforma de Pagos per account: a payment on an account that owes nothing, answered "No" at the
// low-debt question, is collected by no one, said so, and listed as new when read again.
TEST_F(UnPagoUnaVez, UnPagoRespondidoNoQuedaSinImputar)
{
    elegirModo(15);
    const QByteArray archivo = Archivo({Linea(70, {{1, "5"}, {2, "0005"}, {6, "01"}, {8, "002"}, {11, "20120310"},
                                                   {19, "00000015000"}, {41, "00000015000"}, {52, "PagoLink"}}),
                                        Linea(40, {{1, "9"}, {6, "20120310"}, {14, "000001"}, {20, "00000015000"}})});
    leer("0005_RD0310.txt", archivo);
    const QStringList no = aceptar({ui::Answer::No});
    ASSERT_EQ(no.size(), 2);
    EXPECT_TRUE(no.first().startsWith(q("El monto pendiente de cobro es muy bajo.")));
    EXPECT_EQ(no.last(), q("Terminado!\r\rPagos imputados ahora: 0 de 1.\r\rPagos no cobrados por responder \"No\": 1."));
    EXPECT_EQ(pagosAplicados(), 0);
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("0005_RD0310.txt"))));
    EXPECT_TRUE(v.BitBtn1->isEnabled());

    EXPECT_EQ(mensajesAlLeer([&] { releer(carpeta_.filePath(q("0005_RD0310.txt"))); }), QStringList{});
    EXPECT_EQ(marcas(), QList<bool>{true});
    EXPECT_EQ(aceptar({ui::Answer::Yes}).value(1), q("Terminado!"));
    EXPECT_EQ(pagosAplicados(), 1);
    EXPECT_EQ(saldos(), q("5001/0 1000.00 80.00 0.00 ; 5002/1 -150.00 0.00 0.00"));
    EXPECT_TRUE(QFile::exists(carpeta_.filePath(q("0005_RD0310.bak"))));
}

// A list booked before, on the date chosen in the "Fecha" box (before its payments' dates, or long
// after them) or net of its commission: the entries it wrote are its own, and a later list's
// genuine payments of the same owner and amount are new. What earlier versions booked, with no
// record of its entries, is matched as a whole: every booked payment and row explained that can
// be, then on the nearest days.
struct ListaImputadaAntes {
    const char *nombre;
    QList<QList<QByteArray>> listas; // applied one after the other
    QList<std::optional<QDate>> fechas; // chosen for each
    bool descontarComision = false;
    std::function<void(UnPagoUnaVez &)> despues; // how the books came to hold it
    QList<QByteArray> leido;
    QList<bool> marcas;
};

void PrintTo(const ListaImputadaAntes &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class LoQueCadaPagoImputo : public UnPagoUnaVez, public ::testing::WithParamInterface<ListaImputadaAntes>
{
};

TEST_P(LoQueCadaPagoImputo, EsSuyo)
{
    const ListaImputadaAntes &caso = GetParam();
    for (qsizetype k = 0; k < caso.listas.size(); ++k) {
        elegirModo(2);
        leer(QByteArray("PF" + QByteArray::number(k) + ".305").constData(), Archivo(caso.listas.at(k)));
        if (caso.fechas.at(k))
            imputarEl(*caso.fechas.at(k));
        if (caso.descontarComision) {
            QTest::mouseClick(v.CBComision, Qt::LeftButton);
            ASSERT_TRUE(v.CBComision->isChecked());
        }
        ASSERT_EQ(aceptar().value(0), q("Terminado."));
        v.CBFecha->setChecked(false);
        if (v.CBComision->isChecked())
            QTest::mouseClick(v.CBComision, Qt::LeftButton);
    }
    if (caso.despues)
        caso.despues(*this);
    const int antes = pagosAplicados();
    const QStringList avisos = mensajesAlLeer([&] { leer("PFLEIDO.305", Archivo(caso.leido)); });
    EXPECT_EQ(marcas(), caso.marcas);
    if (!caso.marcas.contains(false)) {
        EXPECT_EQ(avisos, QStringList{});
        EXPECT_EQ(aceptar().value(0), q("Terminado."));
        EXPECT_EQ(pagosAplicados(), antes + caso.marcas.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LoQueCadaPagoImputo,
    ::testing::Values(
        ListaImputadaAntes{"EnUnaFechaAnteriorASuDia", {PagoDe("0001", "0000020000", "20261005")}, {QDate(2026, 10, 1)},
                           false, {}, PagoDe("0001", "0000020000", "20260905"), {true}},
        ListaImputadaAntes{"TreintaYDosDiasDespues", {PagoDe("0001", "0000020000", "20261001")}, {QDate(2026, 11, 2)},
                           false, {}, PagoDe("0001", "0000020000", "20261031"), {true}},
        ListaImputadaAntes{"DosPagosEnOtraFecha",
                           {PagoDe("0001", "0000040000", "20120301") + PagoDe("0001", "0000012000", "20120330")},
                           {QDate(2012, 4, 5)}, false, {}, PagoDe("0001", "0000040000", "20120403"), {true}},
        ListaImputadaAntes{"ConSuComisionDescontada", {PagoDe("0001", "0000050000", "20261210")}, {std::nullopt}, true, {},
                           PagoDe("0001", "0000050000", "20261110") + PagoDe("0002", "0000050000", "20261111"),
                           {true, true}},
        // Two payments recorded by an earlier version with no record of their entries, booked on
        // 06/03 and on 02/04: each is explained, and a third payment is new.
        ListaImputadaAntes{"DosPagosSinSusEntradasRegistradas",
                           {PagoDe("0001", "0000040000", "20120301"), PagoDe("0001", "0000040000", "20120305")},
                           {QDate(2012, 3, 6), QDate(2012, 4, 2)}, false,
                           [](UnPagoUnaVez &t) { t.sinEntradasRegistradas(); }, PagoDe("0001", "0000040000", "20120310"),
                           {true}},
        // 15/02's payment booked on 10/05 and 05/05's on 10/06, with no record of their entries:
        // each is read over its own days, and 01/06's genuine payment is new whatever else the
        // list holds.
        ListaImputadaAntes{"SinRegistrosCadaUnoEnSusDias",
                           {PagoDe("0001", "0000040000", "20260215"), PagoDe("0001", "0000040000", "20260505")},
                           {QDate(2026, 5, 10), QDate(2026, 6, 10)}, false,
                           [](UnPagoUnaVez &t) { t.sinEntradasRegistradas(); }, PagoDe("0001", "0000040000", "20260601"),
                           {true}},
        ListaImputadaAntes{"SinRegistrosConOtroPropietarioDeOtroMes",
                           {PagoDe("0001", "0000040000", "20260215"), PagoDe("0001", "0000040000", "20260505")},
                           {QDate(2026, 5, 10), QDate(2026, 6, 10)}, false,
                           [](UnPagoUnaVez &t) { t.sinEntradasRegistradas(); },
                           PagoDe("0001", "0000040000", "20260601") + PagoDe("0002", "0000040000", "20260220"),
                           {true, true}},
        // The same, recorded by lines only: both payments of the list are found, each on its day.
        ListaImputadaAntes{"DosPagosSinNingunRegistro",
                           {PagoDe("0001", "0000040000", "20120301"), PagoDe("0001", "0000040000", "20120305")},
                           {QDate(2012, 3, 6), QDate(2012, 4, 2)}, false,
                           [](UnPagoUnaVez &t) { t.comoVersionAnterior(Archivo(PagoDe("0001", "0000040000", "20120301")), {2}); },
                           PagoDe("0001", "0000040000", "20120301", 7) + PagoDe("0001", "0000040000", "20120305", 8),
                           {false, false}}),
    [](const ::testing::TestParamInfo<ListaImputadaAntes> &info) { return std::string(info.param.nombre); });

// Owner 5001's payment of 1,100.00 on `dia` (its slip due 15/03/2026 for that amount) in a file of
// network mode `modo`: Banco Macro, NBSF or Plus Pagos.
QByteArray ArchivoDe5001(int modo, const QDate &dia)
{
    const QByteArray aaaammdd = dia.toString(q("yyyyMMdd")).toLatin1(), aammdd = aaaammdd.mid(2);
    if (modo == 17)
        return Archivo({Linea(70, {{1, aaaammdd}, {9, "000000000110000"}, {29, "0005"}, {33, "0001"}, {48, "00110000"},
                                   {56, "26074"}, {61, "000000"}, {67, "00"}}),
                        Linea(40, {{1, "9"}, {11, "000001"}, {25, "0000110000"}})});
    const QByteArray datos = modo == 11
                                 ? Linea(240, {{1, "DATOS"}, {78, "00000110000"}, {176, "0005"}, {180, "0001"}, {190, "26074"},
                                               {195, "0110000"}, {202, "6085"}, {206, "000000"}, {225, aammdd}})
                                 : Linea(240, {{1, "DATOS"}, {59, "005"}, {62, "001"}, {78, "00000110000"}, {187, "260740"},
                                               {193, "0110000"}, {200, "260850"}, {206, "0000000"}, {225, aammdd}});
    return Archivo({Linea(20, {{1, "HEADER"}, {10, aaaammdd}}), datos,
                    Linea(40, {{1, "TRAILER"}, {16, "0000000110000"}, {29, "00000001"}})});
}

// A payment an earlier version booked with "Descontar comisiones" on a date chosen in the "Fecha"
// box, `dias` after its own, with no record of its entries, read by `modo`; next month's genuine
// payment of the same owner and amount, dated on that chosen day, read by `siguiente`.
struct ImputadoSinSuComision {
    const char *nombre;
    int modo, siguiente, dias;
};

void PrintTo(const ImputadoSinSuComision &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class LoImputadoSinSuComision : public UnPagoUnaVez, public ::testing::WithParamInterface<ImputadoSinSuComision>
{
};

// Its entries add up to its amount less the commission its network charges (2 % of 1,100.00):
// they are its own, and the next payment is new.
TEST_P(LoImputadoSinSuComision, EsSuyoYElPagoSiguienteEsNuevo)
{
    const ImputadoSinSuComision &caso = GetParam();
    const QDate dia(2026, 3, 15), elegido = dia.addDays(caso.dias);
    elegirModo(caso.modo);
    leer("ANTERIOR.txt", ArchivoDe5001(caso.modo, dia));
    imputarEl(elegido);
    QTest::mouseClick(v.CBComision, Qt::LeftButton);
    ASSERT_TRUE(v.CBComision->isChecked());
    ASSERT_EQ(aceptar().value(0), q("Terminado."));
    ASSERT_EQ(leer(q("SELECT SUM(COALESCE(EXPENSA_H, 0) + COALESCE(INTERES_PA, 0)) FROM CtaCte WHERE PROPIETARI = 5001 "
                     "AND FECHA = ?"),
                   {elegido})
                  .toDouble(),
              1078.0);
    v.CBFecha->setChecked(false);
    QTest::mouseClick(v.CBComision, Qt::LeftButton);
    sinEntradasRegistradas();

    elegirModo(caso.siguiente);
    EXPECT_EQ(mensajesAlLeer([&] { leer("SIGUIENTE.txt", ArchivoDe5001(caso.siguiente, elegido)); }), QStringList{});
    EXPECT_EQ(marcas(), QList<bool>{true});
    EXPECT_EQ(aceptar().value(0), q("Terminado."));
    EXPECT_EQ(pagosAplicados(), 2);
}

INSTANTIATE_TEST_SUITE_P(Casos, LoImputadoSinSuComision,
                         ::testing::Values(ImputadoSinSuComision{"BancoMacroTreintaYUnDiasDespues", 17, 17, 31},
                                           ImputadoSinSuComision{"NBSFYLuegoPlusPagosCuarentaYCincoDiasDespues", 11, 18, 45}),
                         [](const ::testing::TestParamInfo<ImputadoSinSuComision> &info) {
                             return std::string(info.param.nombre);
                         });

// Owner 5001's 400.00 of 15/02 booked on 10/05, and its 400.00 of 05/05 booked on 10/06, by an
// earlier version (no record of their entries): each took its own entries, so its genuine 400.00
// of 01/06 is new, read alone or with another owner's payment of any day.
TEST_F(UnPagoUnaVez, LoImputadoSinRegistroSeLeeEnSusPropiosDias)
{
    aplicar("PF0215.305", PagoDe("0001", "0000040000", "20260215", 1), QDate(2026, 5, 10));
    aplicar("PF0505.305", PagoDe("0001", "0000040000", "20260505", 2), QDate(2026, 6, 10));
    sinEntradasRegistradas();
    const QList<QByteArray> genuino = PagoDe("0001", "0000040000", "20260601", 3);
    const struct {
        const char *nombre;
        QList<QByteArray> lineas;
        QList<bool> marcas;
    } listas[] = {
        {"SOLO.305", genuino, {true}},
        {"CONOTRO.305", genuino + PagoDe("0002", "0000040000", "20260220", 4), {true, true}},
    };
    elegirModo(2);
    for (const auto &lista : listas) {
        SCOPED_TRACE(lista.nombre);
        EXPECT_EQ(mensajesAlLeer([&] { leer(lista.nombre, Archivo(lista.lineas)); }), QStringList{});
        EXPECT_EQ(marcas(), lista.marcas);
    }
}

// A payment booked from one file comes again in another, after a payment alike in owner, date and
// amount: the repeat confirmed as new, both are booked in either order of the rows, and the check
// inside the booking asks what the reading asked.
class UnaRepeticionConfirmada : public UnPagoUnaVez, public ::testing::WithParamInterface<bool>
{
};

TEST_P(UnaRepeticionConfirmada, SeImputaEnCualquierOrden)
{
    aplicar("PF0414.305", PagoDe("0001", "0000100000", "20120414", 6));
    QList<QList<QByteArray>> pagos{PagoDe("0001", "0000100000", "20120414", 28), PagoDe("0001", "0000100000", "20120414", 6)};
    if (GetParam())
        std::reverse(pagos.begin(), pagos.end());
    elegirModo(2);
    EXPECT_EQ(mensajesAlLeer([&] { leer("PF0415.305", Archivo(pagos.at(0) + pagos.at(1))); }),
              QStringList{Aviso({q("imputado desde otro archivo el ") + Hoy() + q(": 1")})});
    const int repetida = GetParam() ? 0 : 1;
    EXPECT_EQ(marcas(), (QList<bool>{repetida == 1, repetida == 0}));
    {
        ui::ScriptedAnswers nuevo({ui::Answer::Yes});
        desmarcar(repetida);
    }
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(pagosAplicados(), 3);
}

INSTANTIATE_TEST_SUITE_P(Ordenes, UnaRepeticionConfirmada, ::testing::Bool());

// The check inside the booking refuses only what changed since the list was read, and names it:
// a payment like the listed one booked meanwhile from another file.
TEST_F(UnPagoUnaVez, LoQueCambioMientrasTantoSeNombra)
{
    const QByteArray archivo = Archivo(PagoDe("0001", "0000100000", "20120414", 28));
    ConsultasDeTablas consultas(dm);
    const ListaDeCobranza lista = LeerArchivoDeCobranza(2, archivo, carpeta_.filePath(q("PF0414.305")), consultas);
    OpcionesDeAplicacion opciones;
    opciones.modo = opciones.columna = 2;
    const PlanDeAplicacion plan =
        PlanificarAplicacion(lista.filas, opciones, LeerLineasAplicadas(dm, lista), consultas, DialogoDeAplicacion{});
    aplicar("PF0415.305", PagoDe("0001", "0000100000", "20120414", 6));
    const int antes = pagosAplicados();
    try {
        AsentarAplicacion(dm, plan, lista);
        ADD_FAILURE() << "se imputó";
    } catch (const FallaDePlanilla &falla) {
        EXPECT_EQ(falla.mensaje, q("Mientras tanto se imputó un pago igual al del propietario 5001 por 1,000.00 del 14/04/2012 "
                                   "(renglón 1) (igual en propietario, fecha e importe a un pago imputado desde otro archivo "
                                   "el %1); no se imputó nada. Lea el archivo de nuevo para verlo.")
                                     .arg(Hoy()));
    }
    EXPECT_EQ(pagosAplicados(), antes);
}

// Two payments that would be recorded under one identity refuse the whole booking, found once
// their entries are written: nothing of them stays.
TEST_F(UnPagoUnaVez, DosPagosConUnaIdentidadNoImputanNada)
{
    ConsultasDeTablas consultas(dm);
    ListaDeCobranza lista = LeerArchivoDeCobranza(
        2, Archivo(PagoDe("0001", "0000100000", "20120414", 6) + PagoDe("0002", "0000050000", "20120414", 7)),
        carpeta_.filePath(q("PF0414.305")), consultas);
    ASSERT_EQ(lista.filas.size(), 2);
    lista.filas[1].identidad = lista.filas.at(0).identidad;
    OpcionesDeAplicacion opciones;
    opciones.modo = opciones.columna = 2;
    const PlanDeAplicacion plan =
        PlanificarAplicacion(lista.filas, opciones, LeerLineasAplicadas(dm, lista), consultas, DialogoDeAplicacion{});
    const QString libros = saldos();
    const int movimientos = filas("Movimientos"), entradas = filas("CtaCte");
    try {
        AsentarAplicacion(dm, plan, lista);
        ADD_FAILURE() << "se imputó";
    } catch (const FallaDePlanilla &falla) {
        EXPECT_EQ(falla.mensaje, q("Dos pagos de la lista se registrarían con la misma identidad.\rNo se aplicó ningún pago."));
    }
    EXPECT_EQ(pagosAplicados(), 0);
    EXPECT_EQ(filas("EntradasDePagos"), 0);
    EXPECT_EQ(filas("Movimientos"), movimientos);
    EXPECT_EQ(filas("CtaCte"), entradas);
    EXPECT_EQ(saldos(), libros);
}

} // namespace
