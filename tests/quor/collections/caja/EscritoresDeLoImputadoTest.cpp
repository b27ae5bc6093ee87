// What each network payment booked stays true whoever changes, moves or deletes the entries it
// wrote: after every such writer a genuine later payment of the same owner and amount is listed
// checked and booked, and the books' records of booked payments name only entries the books hold,
// of the owner they are booked to.
#include "tests/quor/collections/caja/AplicacionDeLaLista.h"

#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"
#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/coeficientes/ImportacionDeDeudas.h"
#include "quor/registers/coeficientes/Padron.h"
#include "quor/registers/reglas/BajaDeEdificio.h"
#include "quor/registers/reglas/CambioDeCodigo.h"
#include "quor/registers/reglas/SaldosDePropietario.h"
#include "tests/quor/collections/LineasDeArchivo.h"
#include "tests/support/ClavesRespondidas.h"
#include "tests/support/GridTyping.h"
#include "tests/support/VentanaActiva.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A Pago Fácil payment of 400.00 of owner `propietario` of building `edificio` (four digits each)
// paid on `dia`, transaction `transaccion`: each transaction is a genuine payment of its own.
QList<QByteArray> Pago400(const QByteArray &edificio, const QByteArray &propietario, const QDate &dia, int transaccion)
{
    QList<QByteArray> pago = PagoFacil("0000040000", edificio, propietario);
    pago[0].replace(64, 8, dia.toString(q("yyyyMMdd")).toLatin1());
    pago[0].replace(19, 8, QByteArray::number(transaccion).rightJustified(8, '0'));
    return pago;
}

class EscritoresDeLoImputado : public AplicacionDeLaLista
{
public:
    using AplicacionDeLaLista::dm;
    using AplicacionDeLaLista::leer;
    using AplicacionDeLaLista::leerFilas;

    // Building 12 "Torre Norte", whose one owner 12001 owes nothing, collected by Pago Fácil too.
    void torreNorte()
    {
        carpeta.agregarEdificio(12, q("Torre Norte"), 1);
        ASSERT_TRUE(dm.Database1->execute(q("UPDATE Edificio SET BANCO = 7 WHERE COD = 12"), {}));
        dm.Edificios->refresh();
    }
    // A file of the one payment read and booked whole, on the date chosen in the "Fecha" box when
    // there is one; the rows listed checked.
    QList<bool> imputar(const char *nombre, const QList<QByteArray> &pago, const std::optional<QDate> &el = {})
    {
        elegirModo(2);
        mensajesAlLeer([&] { leer(nombre, Archivo(pago)); });
        const QList<bool> listadas = marcas();
        v.CBFecha->setChecked(el.has_value());
        if (el)
            v.DatePicker->setDate(*el);
        const QStringList dicho = aceptar();
        EXPECT_TRUE(!dicho.isEmpty() && dicho.first().startsWith(q("Terminado."))) << dicho.join(q(" / ")).toStdString();
        v.CBFecha->setChecked(false);
        return listadas;
    }
    int pagosImputados() { return leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0")).toInt(); }
    // What is false in the records of booked payments: each entry a record names is the books'
    // entry of the record's owner, account and number dated the record's date, and the payment
    // the record is of is booked to that same owner. Empty when all of it is true.
    QStringList loQueNoEsCierto()
    {
        QStringList falso;
        const QString registros = leerFilas("%d|%s|%d|%s|%s",
                                            q("SELECT e.Red, e.Pago, e.Propietario, e.Fecha, COALESCE(e.Entradas, '') "
                                              "FROM EntradasDePagos e ORDER BY e.Pago"),
                                            {}, q("\n"));
        for (const QString &registro : registros.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList r = registro.split(QLatin1Char('|'));
            const QString deQuien = leerFilas("%d", q("SELECT Propietario FROM PagosAplicados WHERE Red = ? AND Pago = ? AND Clase = 0"),
                                              {r.at(0).toInt(), r.at(1)});
            if (deQuien != r.at(2))
                falso << q("el pago %1 es de %2 y su registro de %3").arg(r.at(1).left(8), deQuien, r.at(2));
            static const QRegularExpression parte(q("(\\d+):(\\d+)-(\\d+)"));
            for (auto m = parte.globalMatch(r.at(4)); m.hasNext();) {
                const QRegularExpressionMatch tramo = m.next();
                for (qint64 n = tramo.captured(2).toLongLong(); n <= tramo.captured(3).toLongLong(); ++n)
                    if (leer(q("SELECT COUNT(*) FROM CtaCte WHERE PROPIETARI = ? AND CUENTA = ? AND NROOP = ? AND FECHA = ?"),
                             {r.at(2).toInt(), tramo.captured(1).toInt(), n, QDate::fromString(r.at(3), Qt::ISODate)})
                            .toInt()
                        != 1)
                        falso << q("el registro de %1 nombra la entrada %2:%3 del %4, que no está").arg(r.at(2), tramo.captured(1)).arg(n).arg(r.at(3));
            }
        }
        return falso;
    }

    // The owners' current-account window on owner `propietario`, allowed to change it.
    struct VentanaDeCuentas {
        explicit VentanaDeCuentas(int propietario)
        {
            PasswordEncriptado = HashDePassword(q("clave"));
            {
                ClavesRespondidas claves({q("clave")});
                v.show();
                v.activateWindow();
                EXPECT_TRUE(EsperarVentanaActiva(&v));
            }
            QTest::keyClicks(v.EditBuscar, QString::number(propietario));
        }
        ~VentanaDeCuentas()
        {
            v.close();
            PasswordEncriptado.clear();
        }
        // The row of the grid of the entry that paid 320.00 of expenses (400.00 less the interest).
        int filaDelPago()
        {
            for (int f = 0; f < v.DBGrid1->model()->rowCount(); ++f)
                if (v.DBGrid1->cellText(f, 3) == q("320.00"))
                    return f;
            ADD_FAILURE() << "sin la entrada del pago";
            return 0;
        }
        TFormCtaCtePropietarios v;
    };
};

// A writer of the entries of a booked payment, the owner and building it found them in, and
// whose genuine 400.00 is read after it.
struct Escritor {
    const char *nombre;
    QByteArray edificio, propietario;                   // of the payment booked first, on 05/10/2026
    std::optional<QDate> imputadoEl;                    // the "Fecha" box of that booking
    std::function<void(EscritoresDeLoImputado &)> escribe;
    QByteArray propietarioDespues;                      // of the payment read after the writer
    QDate pagadoEl;
};

void PrintTo(const Escritor &e, std::ostream *os)
{
    *os << e.nombre;
}

class CadaEscritorDeLoImputado : public EscritoresDeLoImputado, public ::testing::WithParamInterface<Escritor>
{
};

TEST_P(CadaEscritorDeLoImputado, DejaCiertoLoImputadoYElPagoSiguienteSeImputa)
{
    const Escritor &e = GetParam();
    if (e.edificio == "0012")
        torreNorte();
    EXPECT_EQ(imputar("PF1005.305", Pago400(e.edificio, e.propietario, QDate(2026, 10, 5), 1), e.imputadoEl), QList<bool>{true});
    ASSERT_EQ(pagosImputados(), 1);
    e.escribe(*this);
    for (db::Table *t : {dm.Edificios, dm.Propietarios, dm.Saldos, dm.CtaCte})
        t->refresh();
    EXPECT_EQ(loQueNoEsCierto(), QStringList());

    EXPECT_EQ(imputar("PF-siguiente.305", Pago400(e.edificio, e.propietarioDespues, e.pagadoEl, 2)), QList<bool>{true});
    EXPECT_EQ(pagosImputados(), 2);
    EXPECT_EQ(loQueNoEsCierto(), QStringList());
}

void CambiarCodigo(EscritoresDeLoImputado &t)
{
    db::Error error;
    ASSERT_TRUE(CambiarCodigoPropietario(t.dm.Database1, 5001, 5009, 5, error)) << error.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Escritores, CadaEscritorDeLoImputado,
    ::testing::Values(
        // The owners' register gives 5001 the code 5009: November's genuine payment is no repeat of
        // October's, booked on 20/11.
        Escritor{"CambioDeCodigo", "0005", "0001", QDate(2026, 11, 20), CambiarCodigo, "0009", QDate(2026, 11, 5)},
        // Booked on its own date: September's payment read late is no repeat of it either.
        Escritor{"CambioDeCodigoSinFechaElegida", "0005", "0001", std::nullopt, CambiarCodigo, "0009", QDate(2026, 9, 5)},
        // The current-account window deletes the entry that paid the expenses.
        Escritor{"BorradoEnLaCuentaCorriente", "0005", "0001", QDate(2026, 11, 20),
                 [](EscritoresDeLoImputado &t) {
                     EscritoresDeLoImputado::VentanaDeCuentas cuentas(5001);
                     grid_typing::clickCell(*cuentas.v.DBGrid1, cuentas.filaDelPago(), 1);
                     ui::ScriptedAnswers respuestas({ui::Answer::Yes});
                     cuentas.v.DBNavigator1->Delete->click();
                     ASSERT_EQ(respuestas.messages().size(), 1);
                     EXPECT_EQ(respuestas.last().text, q("¿Borrar el registro?"));
                     EXPECT_EQ(t.leer(q("SELECT COUNT(*) FROM CtaCte WHERE PROPIETARI = 5001 AND EXPENSA_H > 0")).toInt(), 0);
                 },
                 "0001", QDate(2026, 11, 5)},
        // The window cannot move an entry of a booked payment to another date: a year later it
        // would be no one's, and November 2027's genuine payment would be taken for it.
        Escritor{"FechaCambiadaEnLaCuentaCorriente", "0005", "0001", QDate(2026, 11, 20),
                 [](EscritoresDeLoImputado &t) {
                     EscritoresDeLoImputado::VentanaDeCuentas cuentas(5001);
                     ui::DBGrid &grilla = *cuentas.v.DBGrid1;
                     ui::ScriptedAnswers respuestas({ui::Answer::Ok, ui::Answer::No});
                     // Typed, and the row left for the one above, which posts it.
                     grid_typing::typeInto(grilla, cuentas.filaDelPago(), 0, q("20/11/2027"));
                     grid_typing::press(grilla, Qt::Key_Up);
                     ASSERT_EQ(respuestas.messages().size(), 1);
                     EXPECT_EQ(respuestas.last().text,
                               q("Esta entrada es parte de un pago de una red de cobranza imputado el 20/11/2026, que la "
                                 "registró con esa fecha junto con sus demás entradas: su fecha no se puede cambiar. Para "
                                 "imputar el pago en otra fecha, borre sus entradas e ingréselas de nuevo."));
                     // What was typed stays on screen until the clerk takes it back.
                     EXPECT_EQ(t.dm.CtaCte->state(), db::Table::State::Edit);
                     for (int tecla = 0; tecla < 3 && t.dm.CtaCte->state() != db::Table::State::Browse; ++tecla)
                         grid_typing::press(grilla, Qt::Key_Escape);
                     EXPECT_EQ(respuestas.last().text, q("¿Desea guardar los cambios?"));
                     EXPECT_EQ(t.dm.CtaCte->state(), db::Table::State::Browse);
                     EXPECT_EQ(t.leerFilas("%s", q("SELECT DISTINCT FECHA FROM CtaCte WHERE PROPIETARI = 5001 AND "
                                                   "COALESCE(EXPENSA_H, 0) + COALESCE(INTERES_PA, 0) > 0")),
                               q("2026-11-20"));
                 },
                 "0001", QDate(2027, 11, 5)},
        // The owner is deleted with his accounts and the unit given to a new one under the same
        // code, who pays the same amount on the same day.
        Escritor{"PropietarioBorrado", "0012", "0001", std::nullopt,
                 [](EscritoresDeLoImputado &t) {
                     db::Error error;
                     ASSERT_TRUE(BorrarPropietario(t.dm.Database1, 12001, true, error)) << error.message.toStdString();
                     ASSERT_TRUE(t.dm.Database1->execute(
                         q("INSERT INTO Propieta (COD, EDIFICIO, NOMBRE, UNIDAD) VALUES (12001, 12, 'Nuevo', '1')"), {}));
                     t.dm.Propietarios->refresh();
                     ASSERT_TRUE(AsegurarSaldosDePropietario(*t.dm.Saldos, 12001, 12, error)) << error.message.toStdString();
                 },
                 "0001", QDate(2026, 10, 5)},
        // The building is deleted and made again, with its owner under the same code.
        Escritor{"EdificioBorrado", "0012", "0001", std::nullopt,
                 [](EscritoresDeLoImputado &t) {
                     db::Error error;
                     ASSERT_TRUE(BorrarEdificio(t.dm.Database1, 12, error)) << error.message.toStdString();
                     for (db::Table *tabla : {t.dm.Edificios, t.dm.Propietarios, t.dm.Saldos, t.dm.Accounts, t.dm.Periodos})
                         tabla->refresh();
                     t.torreNorte();
                 },
                 "0001", QDate(2026, 10, 5)},
        // A roster of debts replaces the building's entries with its owners' opening ones.
        Escritor{"PadronDeDeudas", "0005", "0001", QDate(2026, 11, 20),
                 [](EscritoresDeLoImputado &t) {
                     ASSERT_TRUE(t.dm.Edificios->findKey({5}));
                     t.dm.Propietarios->refresh();
                     ASSERT_TRUE(ImportarDeudas(t.dm, LeerPadron({q("680"), q("0"), q("0")}, 3), 0, [] { return true; }));
                     EXPECT_EQ(t.leer(q("SELECT COUNT(*) FROM CtaCte WHERE PROPIETARI = 5001")).toInt(), 1);
                 },
                 "0001", QDate(2026, 11, 5)}),
    [](const ::testing::TestParamInfo<Escritor> &info) { return std::string(info.param.nombre); });

} // namespace
