#include "TablasContabilidad.h"

#include "common/CamposNumerados.h"

using enum db::FieldType;

// A building's cash statement of one accounting period: incomes, expenses and balance (written
// by the period closing and typed by the user), the balances of its other accounts, and the
// situation (what is still to be collected and paid). Amounts are plain numbers.
db::TableLayout TablaCaja_ed()
{
    return {
        "Caja_ed",
        Campos{
            {"EDIFICIO", SmallInt},
            {"PERIODO", Float},
            // Incomes
            {"FECHA_SALD", Date},
            {"SALDO_IN", Float},
            {"EXPENSA_IN", Float},
            {"INTERES_IN", Float},
        }
            + CamposNumerados("INGRESOS%1", 1, 4, Float)
            + CamposNumerados("TEXTO_IN%1", 1, 4, String, 50)
            // Expenses; the first one's description is the longer
            + Campos{
                {"FECHA", Date},
                {"GASTOS_OUT", Float},
            }
            + CamposNumerados("GASTOS_%1", 1, 4, Float)
            + Campos{{"GAST_TEXT1", String, 100}}
            + CamposNumerados("GAST_TEXT%1", 2, 4, String, 50)
            // Cash balance and the balances of the building's other accounts
            + Campos{{"SALDO", Float}}
            + CamposNumerados("EXTRAORD%1", 1, 5, Float)
            + CamposNumerados("TEXTO_EX%1", 1, 5, String, 50)
            // Situation: receivable per sheet, cheques, reimbursements, invoices, other items
            + CamposNumerados("CTAACOBRARDESC%1", 1, 5, String, 50)
            + CamposNumerados("EXPENSAACOBRAR%1", 1, 5, Float)
            + CamposNumerados("PUNITORIOACOBRAR%1", 1, 5, Float)
            + Campos{
                {"CHEQUESACOBRAR", Float},
                {"REINTEGROSACOBRAR", Float},
                {"FACTURASAPAGAR", Float},
                {"CHEQUESAPAGAR", Float},
                {"OTROSACTIVOS", Float},
                {"OTROSACTIVOS_DESC", String, 50},
                {"OTROSPASIVOS", Float},
                {"OTROSPASIVOS_DESC", String, 50},
            },
        {"EDIFICIO", "PERIODO"},
        {},
    };
}
