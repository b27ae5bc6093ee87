#include "TablasContabilidad.h"

#include "common/CamposNumerados.h"
#include "common/NumerosQueNombran.h"

using enum db::FieldType;

// A building's cash statement of one accounting period: incomes, expenses and balance (written
// by the period closing and typed by the user), the balances of its other accounts, and the
// situation (what is still to be collected and paid). Amounts are plain numbers.
db::TableLayout TablaCaja_ed()
{
    return {
        "Caja_ed",
        Campos{
            db::holding({"EDIFICIO", SmallInt}, NumerosQueNombran::Edificio),
            db::holding({"PERIODO", Float}, db::code()),
            // Incomes
            {"FECHA_SALD", Date},
            db::holding({"SALDO_IN", Float}, db::money()),
            db::holding({"EXPENSA_IN", Float}, db::money()),
            db::holding({"INTERES_IN", Float}, db::money()),
        }
            + CamposNumerados("INGRESOS%1", 1, 4, Float, db::money())
            + CamposNumerados("TEXTO_IN%1", 1, 4, String, 50)
            // Expenses; the first one's description is the longer
            + Campos{
                {"FECHA", Date},
                db::holding({"GASTOS_OUT", Float}, db::money()),
            }
            + CamposNumerados("GASTOS_%1", 1, 4, Float, db::money())
            + Campos{{"GAST_TEXT1", String, 100}}
            + CamposNumerados("GAST_TEXT%1", 2, 4, String, 50)
            // Cash balance and the balances of the building's other accounts
            + Campos{db::holding({"SALDO", Float}, db::money())}
            + CamposNumerados("EXTRAORD%1", 1, 5, Float, db::money())
            + CamposNumerados("TEXTO_EX%1", 1, 5, String, 50)
            // Situation: receivable per sheet, cheques, reimbursements, invoices, other items
            + CamposNumerados("CTAACOBRARDESC%1", 1, 5, String, 50)
            + CamposNumerados("EXPENSAACOBRAR%1", 1, 5, Float, db::money())
            + CamposNumerados("PUNITORIOACOBRAR%1", 1, 5, Float, db::money())
            + Campos{
                db::holding({"CHEQUESACOBRAR", Float}, db::money()),
                db::holding({"REINTEGROSACOBRAR", Float}, db::money()),
                db::holding({"FACTURASAPAGAR", Float}, db::money()),
                db::holding({"CHEQUESAPAGAR", Float}, db::money()),
                db::holding({"OTROSACTIVOS", Float}, db::money()),
                {"OTROSACTIVOS_DESC", String, 50},
                db::holding({"OTROSPASIVOS", Float}, db::money()),
                {"OTROSPASIVOS_DESC", String, 50},
            },
        {"EDIFICIO", "PERIODO"},
        {},
    };
}
