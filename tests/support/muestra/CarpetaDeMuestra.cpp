/*
 * Fills the data module's tables one row at a time: append a record, set its fields through Poner,
 * store it through Grabar, which throws when the post is refused. Building, period, accounts,
 * owners and balances go in that order, because later rows carry the codes of earlier ones. Owner
 * and supplier codes are not set here; they are read back after the post. AgregarValoresDeMuestra
 * names building 5 and its owners by number, so it goes with the building that
 * LlenarCarpetaDeMuestra makes.
 */
#include "tests/support/muestra/CarpetaDeMuestra.h"

#include "platform/sys/Clock.h"
#include "quor/foundation/datos/TDM1.h"

#include <stdexcept>
#include <tuple>

namespace {

// A fixture that cannot build its data stops the test with the table's own message.
void Grabar(db::Table *tabla)
{
    if (!tabla->post())
        throw std::runtime_error(tabla->lastError().message.toStdString());
}

// Changes just the record being inserted, so it goes between append and Grabar; nothing is stored
// before the post.
void Poner(db::Table *tabla, const QString &campo, const QVariant &valor)
{
    tabla->fieldByName(campo)->setValue(valor);
}

} // namespace

void AgregarEdificioDeMuestra(TDM1 &dm, int codigo, const QString &nombre, int propietarios)
{
    dm.Edificios->append();
    Poner(dm.Edificios, QStringLiteral("COD"), codigo);
    Poner(dm.Edificios, QStringLiteral("NOMBRE"), nombre);
    Poner(dm.Edificios, QStringLiteral("PERIODO"), 1);
    Grabar(dm.Edificios);

    dm.Periodos->append();
    Poner(dm.Periodos, QStringLiteral("Edificio"), codigo);
    Poner(dm.Periodos, QStringLiteral("Periodo"), 1);
    Poner(dm.Periodos, QStringLiteral("Descripcion"), QStringLiteral("Enero 2026"));
    Grabar(dm.Periodos);

    const QStringList cuentas{QStringLiteral("Expensas comunes"), QStringLiteral("Expensas extraordinarias")};
    // The list position serves as account number here and again in the balance rows, so reordering
    // the names renumbers the accounts.
    for (int cuenta = 0; cuenta < cuentas.size(); ++cuenta) {
        dm.Accounts->append();
        Poner(dm.Accounts, QStringLiteral("EDIFICIO"), codigo);
        Poner(dm.Accounts, QStringLiteral("NUMERO"), cuenta);
        Poner(dm.Accounts, QStringLiteral("NOMBRE"), cuentas.at(cuenta));
        Poner(dm.Accounts, QStringLiteral("CTACTE"), false);
        Grabar(dm.Accounts);
    }

    // The owner rows below set no building field, so Edificios must stand on this building while
    // they are added.
    dm.Edificios->findKey({codigo});
    for (int unidad = 1; unidad <= propietarios; ++unidad) {
        dm.Propietarios->append();
        Poner(dm.Propietarios, QStringLiteral("NOMBRE"), QStringLiteral("Propietario %1").arg(unidad));
        Poner(dm.Propietarios, QStringLiteral("UNIDAD"), QString::number(unidad));
        Grabar(dm.Propietarios);
        // The table gives the owner its code, so it is read back here, while the cursor is still
        // on the posted row, to link the balance rows.
        const double propietario = dm.Propietarios->fieldByName(QStringLiteral("COD"))->asFloat();
        for (int cuenta = 0; cuenta < cuentas.size(); ++cuenta) {
            dm.Saldos->append();
            Poner(dm.Saldos, QStringLiteral("PROPIETARI"), propietario);
            Poner(dm.Saldos, QStringLiteral("CUENTA"), cuenta);
            Poner(dm.Saldos, QStringLiteral("EDIFICIO"), codigo);
            Poner(dm.Saldos, QStringLiteral("DESCRIPCIO"), cuentas.at(cuenta));
            for (const char *saldo : {"SALDO_E", "SALDO_I", "SALDO_G"})
                Poner(dm.Saldos, QString::fromLatin1(saldo), 0.0);
            Grabar(dm.Saldos);
        }
    }
}

double AgregarProveedorDeMuestra(TDM1 &dm, const QString &nombre)
{
    dm.Proveedores->append();
    Poner(dm.Proveedores, QStringLiteral("NOMBRE"), nombre);
    Grabar(dm.Proveedores);
    return dm.Proveedores->fieldByName(QStringLiteral("COD"))->asFloat();
}

void LlenarCarpetaDeMuestra(TDM1 &dm)
{
    AgregarEdificioDeMuestra(dm, 5, QStringLiteral("Consorcio de prueba"), 3);
    AgregarProveedorDeMuestra(dm, QStringLiteral("Proveedor de prueba"));
}

void AgregarRubrosDeMuestra(TDM1 &dm)
{
    for (const char *rubro : {"TRANSPORTE", "SALDO INICIAL", "TOTAL CUENTA", "TOTAL EDIFICIO", "EXPENSAS",
                              "EXPENSAS ADEUDADAS", "PUNITORIOS", "REINTEGROS", "OTROS INGRESOS", "OTROS EGRESOS",
                              "DEPOSITOS", "EXTRACCIONES", "DIFERENCIA DE CAMBIO", "OPERACIONES FINANCIERAS"}) {
        // The code is left to the table, and existing rubros are not looked up, so a second call
        // would try to add each name again.
        dm.Rubros->append();
        Poner(dm.Rubros, QStringLiteral("DESCRIPCION"), QString::fromLatin1(rubro));
        Grabar(dm.Rubros);
    }
}

void AgregarValoresDeMuestra(TDM1 &dm)
{
    const auto fila = [](db::Table *tabla, std::initializer_list<std::pair<const char *, QVariant>> campos) {
        tabla->append();
        for (const auto &[campo, valor] : campos)
            Poner(tabla, QString::fromLatin1(campo), valor);
        Grabar(tabla);
    };
    // Bank accounts never share a number or a code: the generated buildings take 999 + their code.
    fila(dm.Accounts, {{"EDIFICIO", 5}, {"NUMERO", 1500}, {"CODIGO", QStringLiteral("1500")}, {"NOMBRE", QStringLiteral("Banco Nación")},
                       {"CTACTE", true}});
    fila(dm.Divisas, {{"CODIGO", 1}, {"COEF", 1}, {"DESCRIPCIO", QStringLiteral("PESO")}});
    fila(dm.Divisas, {{"CODIGO", 2}, {"COEF", 350}, {"DESCRIPCIO", QStringLiteral("DOLAR")}});
    const QDate hoy = sys::Clock::today();
    // The first element spells out std::tuple so that the list's type can be deduced. With today
    // at 2 March 2026 both cheques are entered on 20 February; the first is dated 2 March, the
    // second 22 March. For unit 2 the owner code is 5002 and the cheque number 00045122.
    for (const auto &[unidad, monto, cobro] : {std::tuple{1, 125000.0, hoy}, {2, 98750.5, hoy.addDays(20)}})
        fila(dm.Caja, {{"EDIFICIO", 5}, {"CUENTA", 0}, {"FECHA", hoy.addDays(-10)}, {"COD", 5000 + unidad},
                       {"NOMBRE", QStringLiteral("Propietario %1").arg(unidad)},
                       {"CONCEPTO", QStringLiteral("Recibo %1 - Propietario %1").arg(unidad)}, {"MONTO_IN", monto}, {"CHEQUE", true},
                       {"NUMERO", QStringLiteral("0004512%1").arg(unidad)}, {"BANCO", QStringLiteral("Banco Galicia")},
                       {"FECHA_CH", cobro}, {"COBRADO", false}, {"GASTO_COD", unidad}, {"EXPENSA", monto}});
    // MONTO_IN is in the row's own currency: 100 dollars at a COEF of 350 make the 35000 pesos
    // written in the concept.
    fila(dm.Caja, {{"EDIFICIO", 5}, {"CUENTA", 0}, {"FECHA", hoy.addDays(-3)}, {"COD", 5003}, {"NOMBRE", QStringLiteral("Propietario 3")},
                   {"CONCEPTO", QStringLiteral("DOLAR100=$35000 (DOLAR1 = $ 350.00)")}, {"MONTO_IN", 100}, {"CHEQUE", false},
                   {"DIVISA", 2}, {"COBRADO", false}});
}
