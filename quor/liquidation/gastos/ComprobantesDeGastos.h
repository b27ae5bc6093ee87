#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class TDM1;
namespace db { class Table; }

// What the voucher window hands over when a voucher is accepted: every field the user fills.
// Empty optional numbers (point of sale, number, due dates) are null variants.
struct DatosDeComprobante {
    QVariant proveedor;       // supplier code
    int edificio = 0;
    double cuenta = 0;        // account number within the building
    int rubro = 0;
    int columna = 0;          // 1-based among the building's prorated columns
    QDate fecha;
    QString comprobante;      // "F", "R" or "T"
    QString letra;
    QVariant pv, numero;
    double importe = 0;
    QVariant vencimiento1, vencimiento2;
    bool recordar1 = false, recordar2 = false;
    QStringList descripcion;  // up to four lines
};

// Accepts the voucher `dm.Gastos` is inserting or editing, as one operation (all or nothing,
// FallaDePlanilla with the reason). The row takes `datos`; the supplier and the amount only when
// `importeEditable` (a voucher with a payment keeps both), and then the balance still to pay is
// the amount. A new voucher is debited to the supplier's account (its balance falls by the
// amount); an edited one rewrites its debit there, and when it is paid the expenses its payments
// booked take its building, account and rubro, the first of them its date too (a closed one
// refuses it all, by the ledger's rule). A supplier-account row moved to another
// supplier takes that supplier's next entry number. On success the voucher is current and posted;
// on failure nothing is written and `dm.Gastos` is left in browse, or in edit or insert with the
// buffer as it was when its own post failed (so too when the amount written is no debt: 0 or less,
// past the books' range). `referencia`, when given, takes the voucher's
// number (REF) once it is posted, and keeps it when the operation then fails: a commit whose
// outcome is not known is named by it.
void GrabarComprobante(TDM1 &dm, const DatosDeComprobante &datos, bool importeEditable, qint64 *referencia = nullptr);

// The concept of the voucher's debit in the supplier's account: kind, number and, in brackets,
// building and account names ("F1234 (Torre: Expensas comunes)").
QString ConceptoDeComprobante(const db::Table &gastos);

// The text that describes another voucher of supplier `proveedor` with number `numero` (the voucher
// `ref` itself does not count), for the duplicate-number warning: number, date, description and
// amount on four lines separated by "\r". Empty when there is none or the search fails (the check
// only warns).
QString ComprobanteRepetido(TDM1 &dm, const QVariant &proveedor, const QVariant &numero, const QVariant &ref);

// A new supplier named `nombre`, numbered by the suppliers' rule, in an operation of its own; the
// suppliers stay in name order. Returns its code; FallaDePlanilla when it cannot be posted. `codigo`, when given, gets the code
// as soon as the post took it, so that a caller whose commit lost its answer knows which supplier
// may be stored.
double AgregarProveedor(TDM1 &dm, const QString &nombre, double *codigo = nullptr);

// Where the voucher search moves `dm.Gastos`: the nearest voucher by reference (primary order),
// by voucher number ("ByNumero") or by date ("ByFecha"). The table stays in that order.
enum class BuscarPor { Referencia, Numero, Fecha };
void BuscarComprobante(TDM1 &dm, BuscarPor criterio, const QVariant &valor);
