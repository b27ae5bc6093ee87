/*
 * Checks the rules that tie a row to the rest of the data: how numbers are given out and within
 * what scope, what a closed period refuses, what is deleted along with a row, and how calculated
 * fields and filters follow other tables. Tests write through the data module's tables and read
 * back either the current row or, with SQL, what is stored. A second connection to the same folder
 * plays another program, to take a number first, to close a period, or to see what has reached the
 * disk. Some rules ask the windows through hooks in dm.Ventanas, which tests set to plain
 * functions.
 */
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/datos/RegistroDePagos.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/NoticesTold.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// An empty column comes back as a null variant, which toInt and toBool turn into 0 and false;
// tests that care about the difference ask isNull.
QVariant Valor(db::Table *t, const char *campo)
{
    return t->fieldByName(QString::fromLatin1(campo))->value();
}

// The ASSERT leaves only this helper, so a field that refuses its value marks the test as failed
// without stopping it.
void Poner(db::Table *t, const char *campo, const QVariant &valor)
{
    ASSERT_TRUE(t->fieldByName(QString::fromLatin1(campo))->setValue(valor));
}

// A ledger movement of `edificio` in `periodo`, numbered by the table's rule.
qint64 Movimiento(TDM1 &dm, int edificio, int periodo = 1)
{
    // EXPECT is used because the function returns a value, and ASSERT compiles only in functions
    // returning void.
    EXPECT_TRUE(dm.Movimientos->append());
    Poner(dm.Movimientos, "Edificio", edificio);
    Poner(dm.Movimientos, "Periodo", periodo);
    EXPECT_TRUE(dm.Movimientos->post()) << dm.Movimientos->lastError().message.toStdString();
    // Read after the post, not after the append, because the post may replace the number first
    // offered.
    return Valor(dm.Movimientos, "NroOp").toLongLong();
}

// Another program on the same data folder: a connection of its own, as it reaches the folder by
// another path (a link).
class OtroPrograma
{
public:
    // If the link cannot be made, base_ stays empty and the methods below report failure instead
    // of using it.
    explicit OtroPrograma(const CarpetaDePrueba &carpeta)
    {
        const QString enlace = QDir(otraCarpeta_.path()).filePath(QStringLiteral("Datos"));
        if (QFile::link(carpeta.carpetaDatos(), enlace))
            base_ = db::Database::open(enlace);
    }
    bool ejecutar(const char *sql) { return base_ && base_->execute(QString::fromUtf8(sql)); }
    // Returns -1 when there is no connection or the query fails, so that a failure is not mistaken
    // for a count of 0.
    int contar(const char *sql)
    {
        const std::optional<QVariant> n = base_ ? base_->scalar(QString::fromUtf8(sql)) : std::nullopt;
        return n ? n->toInt() : -1;
    }

private:
    // Declared before base_ so that it is destroyed after it: the connection is let go before the
    // folder holding the link is removed.
    QTemporaryDir otraCarpeta_;
    std::shared_ptr<db::Database> base_;
};

class ReglasDeTablas : public ::testing::Test
{
protected:
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    // Refers into carpeta, so it has to be declared after it.
    TDM1 &dm = carpeta.dm();
};

} // namespace

TEST_F(ReglasDeTablas, ElPrimerProveedorEsEl101)
{
    // The starting folder already has one supplier, numbered 101; the next one follows from it.
    EXPECT_EQ(carpeta.dm().Proveedores->fieldByName(QStringLiteral("COD"))->asInteger(), 101);
    EXPECT_EQ(carpeta.agregarProveedor(QStringLiteral("Limpieza Sur")), 102);
}

TEST_F(ReglasDeTablas, UnMovimientoFiltradoTomaElMayorDeTodosLosEdificios)
{
    carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), 1);
    // These take numbers 1, 2 and 3, and only the first belongs to building 5. A number worked out
    // from the filtered rows would be 2, already in use; the right one is 4.
    Movimiento(dm, 5);
    Movimiento(dm, 7);
    Movimiento(dm, 7);
    const QString filtro = QStringLiteral("Edificio = 5");
    ASSERT_TRUE(dm.Movimientos->setFilter(filtro));
    ASSERT_TRUE(dm.Movimientos->setFiltered(true));
    // Fixed before the append, because it is the append that fills in the date and the time.
    const sys::Clock::Override hoy(QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
    ASSERT_TRUE(dm.Movimientos->append());
    EXPECT_EQ(Valor(dm.Movimientos, "NroOp").toInt(), 4);
    EXPECT_EQ(Valor(dm.Movimientos, "Moneda").toInt(), 1);
    EXPECT_EQ(Valor(dm.Movimientos, "Fecha").toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(Valor(dm.Movimientos, "Hora").toTime(), QTime(10, 30));
    EXPECT_FALSE(Valor(dm.Movimientos, "Cerrada").toBool());
    Poner(dm.Movimientos, "Edificio", 5);
    ASSERT_TRUE(dm.Movimientos->post());
    // Looking beyond the filter for the highest number must leave the user's filter in place. The
    // two rows counted are movements 1 and 4, both of building 5.
    EXPECT_EQ(dm.Movimientos->filter(), filtro);
    EXPECT_TRUE(dm.Movimientos->isFiltered());
    EXPECT_EQ(dm.Movimientos->recordCount(), 2);
}

TEST_F(ReglasDeTablas, UnNumeroQueOtroProgramaTomoSeReemplazaAlGrabar)
{
    Movimiento(dm, 5);
    ASSERT_TRUE(dm.Movimientos->append());
    // The append has offered 2, but nothing is stored yet, so another program can still take it.
    ASSERT_EQ(Valor(dm.Movimientos, "NroOp").toInt(), 2);
    ASSERT_TRUE(OtroPrograma(carpeta).ejecutar("INSERT INTO Movimientos (NroOp, Edificio) VALUES (2, 5)"));
    Poner(dm.Movimientos, "Edificio", 5);
    // The post does not fail on the duplicate: it takes the next free number, 3, and the current
    // row shows it.
    ASSERT_TRUE(dm.Movimientos->post());
    EXPECT_EQ(Valor(dm.Movimientos, "NroOp").toInt(), 3);

    // Inside a writing transaction the number is read under the write lock.
    db::Transaction escritura(*dm.Database1);
    ASSERT_TRUE(dm.Caja->append());
    ASSERT_TRUE(dm.Caja->post());
    // Without the commit, leaving the scope would undo the row just posted.
    ASSERT_TRUE(escritura.commit());
    EXPECT_EQ(Valor(dm.Caja, "REF").toInt(), 1);
}

// A movement of a closed period is changed or deleted by no writer, however the writer read it
// (here open, before another program closed its period): the ledger's rule refuses it inside the
// write, naming the period and what to do instead. The ledger query, while its user has switched
// its editing on, alone reaches it.
TEST_F(ReglasDeTablas, UnMovimientoDeUnPeriodoCerradoSoloLoCambiaLaConsulta)
{
    // Appended while the period is open, so this table has read the row as open when the other
    // connection closes it.
    const qint64 nroOp = Movimiento(dm, 5);
    ASSERT_TRUE(dm.Movimientos->findKey({nroOp}));
    OtroPrograma otro(carpeta);
    ASSERT_TRUE(otro.ejecutar("UPDATE Movimientos SET Cerrada = 1"));
    ASSERT_TRUE(otro.ejecutar("UPDATE Periodos SET Cierre = '2026-02-01' WHERE Edificio = 5 AND Periodo = 1"));
    // Each arg call fills the lowest marker still left, so the first call must give the number and
    // the second the verb.
    const QString cerrado = QStringLiteral("El movimiento %1 es del período \"Enero 2026\" del edificio \"Consorcio de prueba\", que "
                                           "ya fue cerrado: no se lo puede %2. Un período cerrado queda como lo sumó su cierre; "
                                           "registre la corrección con un movimiento nuevo en el período en curso.");
    // Gives false whether the edit or the post is refused. The cancel drops a refused change so
    // that the next attempt starts from the stored row; lastError is read after it by the checks
    // below.
    const auto cambiar = [this] {
        if (!dm.Movimientos->edit())
            return false;
        Poner(dm.Movimientos, "Debe", 35);
        const bool grabado = dm.Movimientos->post();
        dm.Movimientos->cancel();
        return grabado;
    };
    EXPECT_FALSE(cambiar());
    EXPECT_EQ(dm.Movimientos->lastError().kind, db::ErrorKind::Aborted);
    EXPECT_EQ(dm.Movimientos->lastError().message, cerrado.arg(nroOp).arg(QStringLiteral("modificar")));
    EXPECT_FALSE(dm.Movimientos->deleteRecord());
    EXPECT_EQ(dm.Movimientos->lastError().message, cerrado.arg(nroOp).arg(QStringLiteral("borrar")));
    // Asked through the other connection: the row is still there and its amount is still null, so
    // neither the refused change nor the refused deletion wrote anything.
    EXPECT_EQ(otro.contar("SELECT COUNT(*) FROM Movimientos WHERE Debe IS NULL AND Cerrada = 1"), 1);

    bool consultaModificando = false;
    // Captures the flag by reference, so changing the variable changes the answer. With the hook
    // set but answering false, the change is still refused.
    dm.Ventanas.consultaModificaCerrados = [&consultaModificando] { return consultaModificando; };
    EXPECT_FALSE(cambiar());
    consultaModificando = true;
    EXPECT_TRUE(cambiar()) << dm.Movimientos->lastError().message.toStdString();
    EXPECT_TRUE(dm.Movimientos->deleteRecord()) << dm.Movimientos->lastError().message.toStdString();
    EXPECT_EQ(otro.contar("SELECT COUNT(*) FROM Movimientos"), 0);
    // The data module belongs to the fixture and outlives this function, so a hook that refers to
    // a local variable must be removed before returning.
    dm.Ventanas.consultaModificaCerrados = nullptr;
}

// No edit moves a movement into a closed period, whichever writer moves it (a paid voucher taken
// to another building, a payment's row of the supplier's account, the ledger entry window): moved
// to a building or period whose period is closed, it goes to that building's current period; an
// edit that leaves it where it stands keeps its period.
TEST_F(ReglasDeTablas, UnMovimientoMovidoNoEntraEnUnPeriodoCerrado)
{
    // Leaves building 5 with period 1 closed and 2 current, and building 6 with period 2 closed
    // and 4 current.
    for (const char *sql : {"UPDATE Periodos SET Cierre = '2026-02-01' WHERE Edificio = 5 AND Periodo = 1",
                            "INSERT INTO Periodos (Edificio, Periodo, Descripcion) VALUES (5, 2, 'Febrero 2026')",
                            "UPDATE Edificio SET PERIODO = 2 WHERE COD = 5",
                            "INSERT INTO Edificio (COD, NOMBRE, PERIODO) VALUES (6, 'Otro', 4)",
                            "INSERT INTO Periodos (Edificio, Periodo, Descripcion, Cierre) VALUES (6, 2, 'Febrero 2026', '2026-03-01')",
                            "INSERT INTO Periodos (Edificio, Periodo, Descripcion) VALUES (6, 4, 'Abril 2026')"})
        ASSERT_TRUE(dm.Database1->execute(QString::fromUtf8(sql))) << sql;
    // Every case starts in building 5, period 2. Changing only the building to 6 would keep period
    // 2, which is closed there, so the movement goes to period 4. Asking for period 1 in building
    // 5 leads back to 2, its current one.
    const struct {
        const char *cambio;
        std::vector<std::pair<const char *, int>> campos;
        int edificio, periodo;
    } casos[] = {
        {"su importe", {{"Debe", 35}}, 5, 2},
        {"a un período cerrado", {{"Periodo", 1}}, 5, 2},
        {"a otro edificio, donde su período está cerrado", {{"Edificio", 6}}, 6, 4},
        {"a otro edificio y a su período en curso", {{"Edificio", 6}, {"Periodo", 4}}, 6, 4},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cambio);
        // A new movement for each case, so that none starts where an earlier one was moved to.
        const qint64 nroOp = Movimiento(dm, 5, 2);
        ASSERT_TRUE(dm.Movimientos->findKey({nroOp}) && dm.Movimientos->edit());
        for (const auto &[campo, valor] : c.campos)
            Poner(dm.Movimientos, campo, valor);
        ASSERT_TRUE(dm.Movimientos->post()) << dm.Movimientos->lastError().message.toStdString();
        // Building and period are read from the stored row as one number: 604 is building 6,
        // period 4. The two cannot be confused while periods stay below 100.
        const std::optional<QVariant> donde =
            dm.Database1->scalar(QStringLiteral("SELECT Edificio * 100 + Periodo FROM Movimientos WHERE NroOp = ?"), {nroOp});
        ASSERT_TRUE(donde.has_value());
        EXPECT_EQ(donde->toInt(), c.edificio * 100 + c.periodo);
    }
}

// The record of what vouchers' payments booked never names a row that is gone: a movement or a
// supplier-account row deleted, by whatever window, takes its notes with it in the same write,
// as the next movement may take its number.
TEST_F(ReglasDeTablas, LoQueSeBorraSaleDelRegistroDePagos)
{
    const qint64 nroOp = Movimiento(dm, 5);
    ASSERT_TRUE(dm.CtaProveedores->append());
    Poner(dm.CtaProveedores, "PROVEEDOR", 101);
    Poner(dm.CtaProveedores, "HABER", 10);
    ASSERT_TRUE(dm.CtaProveedores->post());
    // A supplier-account row is identified by its supplier and its number together, so the number
    // is read back from the posted row.
    const FilaDePago fila{101, Valor(dm.CtaProveedores, "NROOP").toDouble()};
    db::Database &base = *dm.Database1;
    // Voucher 7 gets one note with the movement and one with movement 0, both on the same supplier
    // row. Voucher 8 names the same movement with another supplier row, which shows that deleting
    // a movement clears its mention under every voucher.
    AnotarAsientoDePago(base, {7, fila, nroOp});
    AnotarAsientoDePago(base, {7, fila, 0});
    AnotarAsientoDePago(base, {8, {101, 99}, nroOp});

    ASSERT_TRUE(dm.Movimientos->findKey({nroOp}));
    ASSERT_TRUE(dm.Movimientos->deleteRecord());
    // An ASSERT, because first() on the next line must not be called on an empty list.
    ASSERT_EQ(RegistroDelGasto(base, 7).size(), 1);
    EXPECT_EQ(RegistroDelGasto(base, 7).first().movimiento, 0);
    EXPECT_TRUE(RegistroDelGasto(base, 8).isEmpty());
    // The table still stands on the row posted above, so this deletes the row that fila names.
    ASSERT_TRUE(dm.CtaProveedores->deleteRecord());
    EXPECT_TRUE(RegistroDelGasto(base, 7).isEmpty());
}

TEST_F(ReglasDeTablas, UnNumeroEscritoPorQuienInsertaSeRespeta)
{
    ASSERT_TRUE(dm.Edificios->append());
    EXPECT_EQ(Valor(dm.Edificios, "COD").toInt(), 6);
    EXPECT_FALSE(Valor(dm.Edificios, "COL10_FIJO").toBool());
    // 3 is lower than the offered 6 and free, so the post must keep it: the number from the append
    // is only a proposal.
    Poner(dm.Edificios, "COD", 3);
    Poner(dm.Edificios, "NOMBRE", QStringLiteral("Tercero"));
    ASSERT_TRUE(dm.Edificios->post());
    EXPECT_EQ(Valor(dm.Edificios, "COD").toInt(), 3);
}

TEST_F(ReglasDeTablas, LosNumerosCorrenDentroDeSuAlcance)
{
    // Owners within their building, from the building code times 1000.
    carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), 2);
    EXPECT_TRUE(dm.Propietarios->findKey({7002}));
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    ASSERT_TRUE(dm.Propietarios->append());
    // Building 5 already has owners up to 5003. The highest code in the whole table is 7002, so
    // numbering across buildings would give 7003.
    EXPECT_EQ(Valor(dm.Propietarios, "COD").toInt(), 5004);
    EXPECT_EQ(Valor(dm.Propietarios, "EDIFICIO").toInt(), 5);
    dm.Propietarios->cancel();

    // Expense sheets within the building and account the caller names.
    for (const auto &[edificio, cuenta, planilla] : {std::tuple{5, 0, 8}, std::tuple{5, 1, 3}, std::tuple{7, 0, 20}}) {
        ASSERT_TRUE(dm.CtaEdificio->append());
        Poner(dm.CtaEdificio, "EDIFICIO", edificio);
        Poner(dm.CtaEdificio, "CUENTA", cuenta);
        Poner(dm.CtaEdificio, "PLANILLA", planilla);
        ASSERT_TRUE(dm.CtaEdificio->post());
    }
    // The scope is read on append, so it is set before it. Building 5 with account 1 holds sheet 3
    // and the new one is 4; ignoring the account would give 9, and ignoring the building too would
    // give 21.
    dm.NumeracionEdificio = QStringLiteral("5");
    dm.NumeracionCuenta = QStringLiteral("1");
    ASSERT_TRUE(dm.CtaEdificio->append());
    EXPECT_EQ(Valor(dm.CtaEdificio, "PLANILLA").toInt(), 4);
    dm.CtaEdificio->cancel();

    // Current-account entries within the owner and the account.
    const auto entrada = [&](double propietario, int cuenta) {
        ASSERT_TRUE(dm.Propietarios->findKey({propietario}));
        ASSERT_TRUE(dm.CtaCte->setFilter(QStringLiteral("PROPIETARI = %1 and CUENTA = %2").arg(propietario).arg(cuenta)));
        ASSERT_TRUE(dm.CtaCte->setFiltered(true));
        ASSERT_TRUE(dm.CtaCte->append());
        ASSERT_TRUE(dm.CtaCte->post());
    };
    dm.Ventanas.cuentaCtaCte = [] { return std::optional<int>(1); };
    // The entry of 5002 comes first so that the two of 5001 end at 2; counting over all owners
    // would end at 3.
    entrada(5002, 1);
    entrada(5001, 1);
    entrada(5001, 1);
    EXPECT_EQ(Valor(dm.CtaCte, "NROOP").toInt(), 2);
    EXPECT_EQ(Valor(dm.CtaCte, "CUENTA").toInt(), 1);
    EXPECT_EQ(Valor(dm.CtaCte, "PROPIETARI").toInt(), 5001);

    // A writer that names the owner and account itself, whatever owner the table stands on, gets
    // the number of that account: the first entry of an empty account is 1.
    ASSERT_TRUE(dm.Propietarios->findKey({5002}));
    ASSERT_TRUE(dm.CtaCte->setFiltered(false));
    // Propietarios stands on 5002 throughout, so the right number can only come from the owner set
    // after the append. Account 1 of 5001 already holds entries 1 and 2, hence 3; 5003 has none,
    // hence 1.
    for (const auto &[propietario, numero] : {std::pair{5001, 3}, {5003, 1}}) {
        ASSERT_TRUE(dm.CtaCte->append());
        Poner(dm.CtaCte, "PROPIETARI", propietario);
        Poner(dm.CtaCte, "CUENTA", 1);
        ASSERT_TRUE(dm.CtaCte->post());
        EXPECT_EQ(Valor(dm.CtaCte, "NROOP").toInt(), numero) << propietario;
    }
}

TEST_F(ReglasDeTablas, LaVentanaDeCuentasSabeSiLaEntradaTieneRecibo)
{
    for (const double ref : {0.0, 17.0}) {
        ASSERT_TRUE(dm.CtaCte->append());
        Poner(dm.CtaCte, "REF", ref);
        ASSERT_TRUE(dm.CtaCte->post());
    }
    // A number below zero, which the column no longer takes, as an older file may hold it.
    db::Error error;
    ASSERT_TRUE(dm.Database1->execute(QStringLiteral("INSERT INTO \"CtaCte\" (\"NROOP\", \"REF\") VALUES (?, ?)"),
                                      {3, -1.0}, &error))
        << error.message.toStdString();
    // The row written with SQL went past the table, which has to read again before it can move to
    // it.
    ASSERT_TRUE(dm.CtaCte->refresh());
    QList<bool> avisos;
    // Set only now, so that the list holds the notices of the three moves below and none from the
    // posts above.
    dm.Ventanas.reciboCtaCte = [&](bool conRecibo) { avisos << conRecibo; };
    ASSERT_TRUE(dm.CtaCte->first());
    ASSERT_TRUE(dm.CtaCte->next());
    ASSERT_TRUE(dm.CtaCte->next());
    // One notice per row reached, for references 0, 17 and -1: only a number above zero counts as
    // a receipt.
    EXPECT_EQ(avisos, (QList<bool>{false, true, false}));
    // The hook refers to the local list, which is gone when the test returns while the data module
    // is not.
    dm.Ventanas.reciboCtaCte = {};
}

TEST_F(ReglasDeTablas, LasDivisasSeNumeranDesdeLaMayor)
{
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(dm.Divisas->append());
        ASSERT_TRUE(dm.Divisas->post());
    }
    EXPECT_EQ(Valor(dm.Divisas, "CODIGO").toInt(), 3);
    // Standing on currency 1, a number taken from the current row would be 2; the highest code is
    // 3, so the new one is 4.
    ASSERT_TRUE(dm.Divisas->first());
    ASSERT_TRUE(dm.Divisas->append());
    EXPECT_EQ(Valor(dm.Divisas, "CODIGO").toInt(), 4);
}

TEST_F(ReglasDeTablas, LosSaldosSeGrabanEnCentavosPares)
{
    ASSERT_TRUE(dm.Saldos->findKey({5001, 0}));
    ASSERT_TRUE(dm.Saldos->edit());
    Poner(dm.Saldos, "SALDO_E", 10.125);
    Poner(dm.Saldos, "SALDO_I", 10.375);
    // Half a cent lies between 0 and 1 and goes to the even 0, where rounding up would store 0.01.
    Poner(dm.Saldos, "SALDO_G", 0.005);
    ASSERT_TRUE(dm.Saldos->post());
    EXPECT_DOUBLE_EQ(Valor(dm.Saldos, "SALDO_E").toDouble(), 10.12);
    EXPECT_DOUBLE_EQ(Valor(dm.Saldos, "SALDO_I").toDouble(), 10.38);
    EXPECT_DOUBLE_EQ(Valor(dm.Saldos, "SALDO_G").toDouble(), 0.0);
    // The total adds the amounts as rounded, 10.12 + 10.38 + 0.00 = 20.50; the amounts as typed
    // would add up to 20.505.
    EXPECT_DOUBLE_EQ(Valor(dm.Saldos, "Total").toDouble(), 20.5);
}

TEST_F(ReglasDeTablas, SoloUnChequePagaElImpuesto)
{
    for (const bool cheque : {true, false}) {
        ASSERT_TRUE(dm.Caja->append());
        Poner(dm.Caja, "CHEQUE", cheque);
        Poner(dm.Caja, "MONTO_IN", 1000.0);
        ASSERT_TRUE(dm.Caja->post());
        if (cheque) {
            // The tax is 0.6 percent of the amount: 6.00 on 1000.00, which leaves 994.00.
            EXPECT_EQ(dm.Caja->fieldByName(QStringLiteral("Impuesto"))->displayText(), QStringLiteral("6.00"));
            EXPECT_EQ(dm.Caja->fieldByName(QStringLiteral("TotalCheque"))->displayText(), QStringLiteral("994.00"));
        } else {
            // Without a cheque both fields are empty, not zero, so nothing is shown for them.
            EXPECT_TRUE(Valor(dm.Caja, "Impuesto").isNull());
            EXPECT_TRUE(Valor(dm.Caja, "TotalCheque").isNull());
        }
    }
}

TEST_F(ReglasDeTablas, CamposCalculadosDeLaCajaYLosComprobantes)
{
    ASSERT_TRUE(dm.Caja_Ed->append());
    Poner(dm.Caja_Ed, "EDIFICIO", 5);
    Poner(dm.Caja_Ed, "PERIODO", 1);
    Poner(dm.Caja_Ed, "SALDO_IN", 100.0);
    Poner(dm.Caja_Ed, "INGRESOS4", 5.5);
    Poner(dm.Caja_Ed, "GASTOS_2", 30.0);
    Poner(dm.Caja_Ed, "PUNITORIOACOBRAR5", 2.0);
    Poner(dm.Caja_Ed, "REINTEGROSACOBRAR", 1.0);
    Poner(dm.Caja_Ed, "FACTURASAPAGAR", 7.0);
    ASSERT_TRUE(dm.Caja_Ed->post());
    // 100.0 + 5.5. Most columns of the row were never set, and they add nothing instead of leaving
    // the totals empty. Each amount enters one total only.
    EXPECT_DOUBLE_EQ(Valor(dm.Caja_Ed, "TotalIngresos").toDouble(), 105.5);
    EXPECT_DOUBLE_EQ(Valor(dm.Caja_Ed, "TotalEgresos").toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(Valor(dm.Caja_Ed, "TotalACobrar").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(Valor(dm.Caja_Ed, "TotalAPagar").toDouble(), 7.0);

    ASSERT_TRUE(dm.Gastos->append());
    Poner(dm.Gastos, "LETRA", QStringLiteral("b"));
    Poner(dm.Gastos, "PV", 3);
    Poner(dm.Gastos, "NUMERO", 1234.0);
    Poner(dm.Gastos, "DESC1", QStringLiteral("Reparación"));
    ASSERT_TRUE(dm.Gastos->post());
    // The letter is put in capitals, the 3 is padded to four digits and the 1234 to eight.
    EXPECT_EQ(Valor(dm.Gastos, "ComprobanteST").toString(), QStringLiteral("B 0003-00001234"));
    EXPECT_EQ(Valor(dm.Gastos, "REF").toInt(), 1);
    ASSERT_TRUE(dm.OPagoD->append());
    // 1 is the REF of the voucher just posted. Its number and description appear as soon as the
    // field is set, before the row is posted.
    Poner(dm.OPagoD, "FACTURA_ID", 1.0);
    EXPECT_EQ(Valor(dm.OPagoD, "FacturaNro").toString(), QStringLiteral("B 0003-00001234"));
    EXPECT_EQ(Valor(dm.OPagoD, "FacturaDesc").toString(), QStringLiteral("Reparación"));
}

TEST_F(ReglasDeTablas, LaDescripcionDelPeriodoEsLaDeSuEdificio)
{
    carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), 1);
    // Both buildings get a period 3, and building 7 is written first, so a lookup by period number
    // alone could find the wrong text.
    for (const auto &[edificio, texto] : {std::pair{7, "Marzo 2026 norte"}, std::pair{5, "Marzo 2026 sur"}}) {
        ASSERT_TRUE(dm.Periodos->append());
        Poner(dm.Periodos, "Edificio", edificio);
        Poner(dm.Periodos, "Periodo", 3);
        Poner(dm.Periodos, "Descripcion", QString::fromUtf8(texto));
        ASSERT_TRUE(dm.Periodos->post());
    }
    Movimiento(dm, 5, 3);
    EXPECT_EQ(Valor(dm.Movimientos, "PeriodoDes").toString(), QStringLiteral("Marzo 2026 sur"));
    EXPECT_EQ(Valor(dm.Movimientos, "EdificioName").toString(), QStringLiteral("Consorcio de prueba"));
}

TEST_F(ReglasDeTablas, LosSaldosSiguenAlPropietarioActual)
{
    // Set before the move, because it is the move to another owner that applies the filter.
    dm.FiltroSaldosPropietario = true;
    ASSERT_TRUE(dm.Propietarios->findKey({5002}));
    EXPECT_EQ(dm.Saldos->filter(), QStringLiteral("Propietari = 5002 and Edificio = 5"));
    EXPECT_EQ(dm.Saldos->recordCount(), 2);

    dm.FiltroSaldosPropietario = false;
    dm.FiltroSaldosCuenta = true;
    ASSERT_TRUE(dm.CtaEdificio->append());
    Poner(dm.CtaEdificio, "EDIFICIO", 5);
    Poner(dm.CtaEdificio, "CUENTA", 1);
    ASSERT_TRUE(dm.CtaEdificio->post());
    // The posted row for account 1 is still current in CtaEdificio, so with the account switch on,
    // the owner's two balances narrow to the one of that account.
    ASSERT_TRUE(dm.Propietarios->findKey({5003}));
    EXPECT_EQ(dm.Saldos->recordCount(), 1);
    EXPECT_EQ(Valor(dm.Saldos, "DESCRIPCIO").toString(), QStringLiteral("Expensas extraordinarias"));

    // Takes the filter off although a building is given. The six rows fit three owners with two
    // accounts each.
    dm.FiltrarSaldos(QString(), QStringLiteral("5"));
    EXPECT_FALSE(dm.Saldos->isFiltered());
    EXPECT_EQ(dm.Saldos->recordCount(), 6);
}

TEST_F(ReglasDeTablas, UnPostFallidoDeBancosSeInformaYLaFilaQuedaEnEdicion)
{
    ASSERT_TRUE(dm.Bancos->append());
    Poner(dm.Bancos, "CODIGO", 1.0);
    ASSERT_TRUE(dm.Bancos->post());
    ASSERT_TRUE(dm.Bancos->append());
    // The same code again. Unlike a movement's number, a repeated bank code is not replaced: the
    // post fails and the row stays in insert, with what was typed.
    Poner(dm.Bancos, "CODIGO", 1.0);
    EXPECT_FALSE(dm.Bancos->post());
    EXPECT_EQ(dm.Bancos->lastError().kind, db::ErrorKind::KeyViolation);
    EXPECT_FALSE(dm.Bancos->lastError().message.isEmpty());
    EXPECT_EQ(dm.Bancos->state(), db::Table::State::Insert);
}

TEST_F(ReglasDeTablas, UnPostSueltoLlegaAlDiscoEnseguida)
{
    Movimiento(dm, 5);
    EXPECT_EQ(OtroPrograma(carpeta).contar("SELECT COUNT(*) FROM Movimientos"), 1);
    {
        // A post inside an operation that is not committed never reaches the disk.
        db::Transaction operacion(*dm.Database1);
        Movimiento(dm, 5);
    }
    // The transaction went out of scope without a commit, so the second movement is undone and the
    // other connection still counts one.
    EXPECT_EQ(OtroPrograma(carpeta).contar("SELECT COUNT(*) FROM Movimientos"), 1);
}

// A calculated figure is a sum of amounts each within range whose total may lie beyond what the
// field shows: it shows empty and is told as worked out on its row (named by its key, the
// statement's building and period among them), never as a number some table stores.
TEST_F(ReglasDeTablas, UnCalculadoFueraDeRangoSeDiceCalculadoYNoGuardado)
{
    struct Caso {
        // Points at a table of the data module, which keeps ownership; the cases must not outlive
        // it.
        db::Table *tabla;
        std::vector<std::pair<const char *, QVariant>> valores;
        const char *calculado;
        QString dicho;
    };
    // The four texts go into one arg call, which fills all the markers in a single pass, so a text
    // containing a percent sign would not be taken for a marker.
    const auto dicho = [](const char *tabla, const char *calculado, const char *numero, const char *fila) {
        return QString::fromUtf8("La tabla %1 calcula en %2 un número fuera de rango (%3), en la fila de %4: se muestra vacío.")
            .arg(QString::fromUtf8(tabla), QString::fromUtf8(calculado), QString::fromUtf8(numero), QString::fromUtf8(fila));
    };
    // The statement of building 5's period 2 with amounts `a` and `b`, whose `calculado` gives `numero`.
    const auto caja = [this, &dicho](const char *a, double x, const char *b, double y, const char *calculado, const char *numero) {
        return Caso{dm.Caja_Ed, {{"EDIFICIO", 5}, {"PERIODO", 2}, {a, x}, {b, y}}, calculado,
                    dicho("Caja_ed", calculado, numero, "EDIFICIO 5, PERIODO 2")};
    };
    // Every amount fits by itself. 999999999.99 + 0.01 is the smallest excess, one cent past the
    // limit, while Subtotal passes it by subtracting a negative: 700000000 - (-300000000) =
    // 1000000000.
    const Caso casos[] = {
        caja("GASTOS_OUT", 2837868.38, "GASTOS_1", 999999999.0, "TotalEgresos", "1002837867.38"),
        caja("SALDO_IN", 600000000.0, "INGRESOS4", 400000000.5, "TotalIngresos", "1000000000.5"),
        caja("EXPENSAACOBRAR1", 999999999.99, "REINTEGROSACOBRAR", 0.01, "TotalACobrar", "1000000000"),
        caja("CHEQUESAPAGAR", 500000000.0, "FACTURASAPAGAR", 500000000.0, "TotalAPagar", "1000000000"),
        {dm.Saldos, {{"PROPIETARI", 5001}, {"CUENTA", 7}, {"SALDO_E", 999999999.99}, {"SALDO_G", 1.0}}, "Total",
         dicho("Saldos", "Total", "1000000000.99", "PROPIETARI 5001, CUENTA 7")},
        {dm.Movimientos, {{"NroOp", 77}, {"Haber", 700000000.0}, {"Debe", -300000000.0}}, "Subtotal",
         dicho("Movimientos", "Subtotal", "1000000000", "NroOp 77")},
    };
    QStringList dichos;
    // Collects notices into dichos while it lives, so it is declared after the list and destroyed
    // before it.
    const StoredValuesTold avisosDeValores(dichos);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.calculado);
        // Emptied for each case, so that the comparison below demands exactly one notice and none
        // left from the case before.
        dichos.clear();
        ASSERT_TRUE(caso.tabla->append());
        // The lists put the key fields before the amounts, so the row can already be named when
        // its total goes out of range.
        for (const auto &[campo, valor] : caso.valores)
            Poner(caso.tabla, campo, valor);
        EXPECT_TRUE(Valor(caso.tabla, caso.calculado).isNull());
        EXPECT_EQ(dichos, QStringList{caso.dicho});
        // The row is dropped, not posted, which leaves the table free for the next case; four of
        // them use the same one.
        caso.tabla->cancel();
    }
}

// Whoever writes a cash statement, nothing of one whose total no amount can show is stored: the
// refusal names the total, the building and period, the sum and what to do.
TEST_F(ReglasDeTablas, UnEstadoDeCajaConUnTotalFueraDeRangoNoSeGraba)
{
    ASSERT_TRUE(dm.Caja_Ed->append());
    for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"EDIFICIO", 5}, {"PERIODO", 2}, {"GASTOS_OUT", 2837868.38}, {"GASTOS_1", 999999999.0}})
        Poner(dm.Caja_Ed, campo, valor);
    // The amounts of the first case above. There the field only showed empty; a post with such a
    // total has to fail.
    EXPECT_FALSE(dm.Caja_Ed->post());
    // Here the sum is written with thousands separators, unlike the notice told for the calculated
    // field.
    EXPECT_EQ(dm.Caja_Ed->lastError().message,
              QString::fromUtf8("El total de egresos del estado de caja del edificio 5, período 2, sumaría 1,002,837,867.38, más "
                                "de lo que un importe puede mostrar (de -999,999,999.99 a 999,999,999.99). Baje los importes que "
                                "lo forman; no se guardó nada."));
    dm.Caja_Ed->cancel();
    // Counted with SQL after the cancel, so it reflects stored rows and not the one being edited.
    EXPECT_EQ(dm.Database1->scalar(QStringLiteral("SELECT COUNT(*) FROM Caja_ed WHERE EDIFICIO = 5 AND PERIODO = 2"))->toInt(), 0);
}
