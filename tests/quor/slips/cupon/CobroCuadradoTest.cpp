#include "quor/slips/cupon/TFormAgregarDetalleCupon.h"
#include "tests/quor/slips/cupon/CuponDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The coupon collected at the window, read back from every table it writes: whatever the coupon
// holds, the receipt, its lines, the ledger, the owner's current account and the fall of the
// balances all take the cash collected. The surcharge, charged and paid at once, is left out
// ("Recargo:" unticked), so that the balances fall by the whole cash.
class CobroCuadrado : public VentanaCupon
{
protected:
    CobroCuadrado()
    {
        conRubroReintegros();
        entrada(5001, 0, QDate(2026, 3, 5), QString(),
                {{q("GASTOS_DES"), q("Reparación de vidrio")}, {q("GASTOS_D"), 123.45}, {q("GASTOS_S"), 123.45}});
        saldo(5001, 0, {{q("SALDO_G"), 123.45}});
    }
    // The building rounds its expensas to whole pesos, up (0) or down (1).
    void redondea(int tipo) { edificio({{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), tipo}}); }
    // Ticks exactly the rows whose texts are given, unticks "Recargo:" and collects.
    void cobrar(const QStringList &marcados, const std::function<void(TFormGenerarCupon &)> &antes = {})
    {
        saldoAntes_ = saldos();
        abrir([&](TFormGenerarCupon &v) {
            v.CheckRecargo->click();
            for (int i = 0; i < v.ListView1->topLevelItemCount(); ++i) {
                QTreeWidgetItem *fila = v.ListView1->topLevelItem(i);
                fila->setCheckState(0, marcados.contains(fila->text(0)) ? Qt::Checked : Qt::Unchecked);
            }
            if (antes)
                antes(v);
            v.BitBtn2->click();
        });
    }
    double saldos()
    {
        return leerFilas("%.2f", q("SELECT COALESCE(SALDO_E, 0) + COALESCE(SALDO_I, 0) + COALESCE(SALDO_G, 0) FROM Saldos "
                              "WHERE PROPIETARI = 5001 AND CUENTA = 0"))
            .toDouble();
    }
    // Of the last receipt: "its total | its lines | ledger income | current-account payments |
    // fall of the balances".
    QString cuadre()
    {
        const QString escrito = leerFilas("%.2f | %.2f | %.2f | %.2f",
                                     q("SELECT r.TOTAL, (SELECT SUM(MONTO) FROM RecibosD d WHERE d.NUMERO = r.NUMERO), "
                                       "(SELECT SUM(COALESCE(m.Haber, 0) - COALESCE(m.Debe, 0)) FROM Movimientos m "
                                       "WHERE m.Moneda = r.NUMERO), "
                                       "(SELECT SUM(COALESCE(c.EXPENSA_H, 0) + COALESCE(c.INTERES_PA, 0) + "
                                       "COALESCE(c.GASTOS_H, 0)) FROM CtaCte c WHERE c.REF = r.NUMERO) FROM Recibos r ") + elUltimo_);
        return escrito + q(" | ") + QString::number(saldoAntes_ - saldos(), 'f', 2);
    }
    QString lineas() { return leerFilas("%s %.2f", q("SELECT CONCEPTO, MONTO FROM RecibosD r ") + elUltimo_ + q(" ORDER BY ID")); }
    bool terminado(const ui::ScriptedAnswers &respuestas)
    {
        return std::any_of(respuestas.messages().begin(), respuestas.messages().end(),
                           [](const ui::Message &m) { return m.text == q("Terminado"); });
    }

    // The receipt `r` is the last one written.
    const QString elUltimo_ = q("WHERE r.NUMERO = (SELECT MAX(NUMERO) FROM Recibos)");

    double saldoAntes_ = 0;
};

// The rounding is booked with the expensas whatever the coupon holds, with its sign.
TEST_F(CobroCuadrado, ElRedondeoLlegaAlLibroYALosSaldosAunqueElCuponNoTengaExpensas)
{
    struct Caso {
        const char *nombre;
        int tipo;
        QStringList marcados;
        const char *cobrado, *lineas, *movimientos, *saldos;
    };
    const QString gasto = q("Reparación de vidrio"), expensa = q("EXP. Ordinaria Marzo 2026");
    const Caso casos[] = {
        {"solo un gasto, hacia arriba", 0, {gasto}, "124.00", "Reparación de vidrio 123.45 ; Redondeo 0.55",
         "Expensas 0.55 ; REINTEGROS 123.45", "999.45|0.00"},
        {"solo un gasto, hacia abajo", 1, {gasto}, "123.00", "Reparación de vidrio 123.45 ; Redondeo -0.45",
         "Expensas -0.45 ; REINTEGROS 123.45", "1000.45|0.00"},
        {"expensas y gasto", 0, {expensa, gasto}, "1124.00",
         "EXP. Ordinaria Marzo 2026 1000.00 ; Reparación de vidrio 123.45 ; Redondeo 0.55",
         "Expensas 1000.55 ; REINTEGROS 123.45", "-0.55|0.00"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        saldo(5001, 0, {{q("SALDO_E"), 1000.0}, {q("SALDO_I"), 0.0}, {q("SALDO_G"), 123.45}});
        redondea(caso.tipo);
        ui::ScriptedAnswers respuestas;
        cobrar(caso.marcados);
        ASSERT_TRUE(terminado(respuestas));
        const QString cobrado = q(caso.cobrado);
        EXPECT_EQ(cuadre(), QStringList(5, cobrado).join(q(" | ")));
        EXPECT_EQ(lineas(), q(caso.lineas));
        EXPECT_EQ(leerFilas("%s %.2f", q("SELECT b.DESCRIPCION, m.Haber FROM Movimientos m JOIN Rubros b ON b.CODIGO = m.Subcuenta "
                                    "JOIN Recibos r ON r.NUMERO = m.Moneda ") + elUltimo_ + q(" ORDER BY m.NroOp")),
                  q(caso.movimientos));
        EXPECT_EQ(leerFilas("%.2f|%.2f", q("SELECT SALDO_E, SALDO_G FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")),
                  q(caso.saldos));
    }
}

// The coupon charges debts: an item of 0 or less would lower the cash below what the receipt,
// the ledger and the balances book. The dialog refuses it and keeps what was typed.
TEST_F(CobroCuadrado, UnConceptoDeCeroOMenosSeRechazaYElCobroCuadra)
{
    const QString mensaje = q("El monto de un concepto a cobrar debe ser mayor que cero.\r"
                              "La lista de conceptos no se cambió: corrija el monto o cancele.");
    ui::ScriptedAnswers respuestas;
    cobrar({q("EXP. Ordinaria Marzo 2026")}, [&](TFormGenerarCupon &v) {
        const QStringList antes = filas();
        for (QPushButton *boton : {v.SpeedButton1, v.SpeedButton2}) {
            v.ListView1->setCurrentItem(v.ListView1->topLevelItem(0));
            AlAbrirse<TFormAgregarDetalleCupon>([&](TFormAgregarDetalleCupon &d) {
                d.EditDetalle->setText(q("Bonificación"));
                for (double monto : {-100.0, 0.0}) {
                    d.EditMonto->setValue(monto);
                    d.BtnAceptar->click();
                    EXPECT_TRUE(d.isVisible()) << monto;
                    EXPECT_EQ(respuestas.last().text, mensaje) << monto;
                    EXPECT_EQ(d.EditDetalle->text(), q("Bonificación"));
                }
                d.BtnCancelar->click();
            });
            boton->click();
            EXPECT_EQ(filas(), antes) << boton->text().toStdString();
        }
        EXPECT_EQ(v.LabelTotal->text(), q("$ 1,000.00"));
    });
    EXPECT_TRUE(terminado(respuestas));
    EXPECT_EQ(cuadre(), q("1000.00 | 1000.00 | 1000.00 | 1000.00 | 1000.00"));
    EXPECT_EQ(lineas(), q("EXP. Ordinaria Marzo 2026 1000.00"));
}

} // namespace
