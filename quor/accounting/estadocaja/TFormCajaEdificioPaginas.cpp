// The four tabs of the cash statement window, laid out.
#include "quor/accounting/estadocaja/TFormCajaEdificio.h"

#include "platform/ui/AmountWidth.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Local to this source file; it decodes captions such as "Situación" as UTF-8.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Made without a parent: the widget whose layout receives the label adopts and later deletes it.
QLabel *Texto(const QString &texto)
{
    return new QLabel(texto);
}

} // namespace

// Makes an edit bound to one field of the statement's row, named after that field. The name must
// exist in Caja_Ed, since the field is used without a check. `importe` is true by default, so
// texts and dates have to pass false.
ui::DBEdit *TFormCajaEdificio::campo(const char *nombre, bool importe)
{
    auto *edit = new ui::DBEdit(DM1->DSCaja_ed, q(nombre));
    edit->setObjectName(q(nombre));
    // Only fields stored in the table can be typed in; a field of another kind, such as a
    // calculated one, is shown read-only.
    edit->setReadOnly(DM1->Caja_Ed->fieldByName(q(nombre))->kind() != db::Field::Kind::Data);
    // Amounts and dates get a fixed width measured in the edit's own font, so their columns line
    // up; texts get only a minimum of 18 letters M and may grow with the window.
    if (importe) {
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(ui::amountWidth(edit));
    } else if (DM1->Caja_Ed->fieldByName(q(nombre))->type() == db::FieldType::Date) {
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(q("00/00/0000")) + 16);
    } else {
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
    }
    return edit;
}

// Must be called after the constructor has set the display formats, because the edits show the row
// they find as soon as they are made.
QWidget *TFormCajaEdificio::paginaResumen()
{
    auto *pagina = new QWidget;
    auto *ingresos = new QGroupBox(q("Ingresos"));
    auto *i = new QGridLayout(ingresos);
    i->addWidget(Texto(q("Saldo inicial al")), 0, 0);
    i->addWidget(campo("FECHA_SALD", false), 0, 1);
    i->addWidget(campo("SALDO_IN"), 0, 2);
    i->addWidget(Texto(q("Por cobro de expensas")), 1, 0, 1, 2);
    i->addWidget(campo("EXPENSA_IN"), 1, 2);
    i->addWidget(Texto(q("Por cobro de punitorios")), 2, 0, 1, 2);
    i->addWidget(campo("INTERES_IN"), 2, 2);
    // Rows 0 to 2 are taken above, so n = 1 lands on row 3 and n = 4 on row 6, just before the
    // total on row 7. A fifth line would need the total moved down.
    for (int n = 1; n <= 4; ++n) {
        i->addWidget(Texto(q("Otros ingresos %1").arg(n)), 2 + n, 0);
        // The text qPrintable gives lasts until the end of the full expression, which is enough
        // because campo turns it into a QString at once.
        i->addWidget(campo(qPrintable(q("TEXTO_IN%1").arg(n)), false), 2 + n, 1);
        i->addWidget(campo(qPrintable(q("INGRESOS%1").arg(n))), 2 + n, 2);
    }
    i->addWidget(Texto(q("Total de ingresos")), 7, 0, 1, 2);
    i->addWidget(campo("TotalIngresos"), 7, 2);

    auto *egresos = new QGroupBox(q("Egresos"));
    auto *e = new QGridLayout(egresos);
    e->addWidget(Texto(q("Gastos pagados al")), 0, 0);
    e->addWidget(campo("FECHA", false), 0, 1);
    e->addWidget(campo("GASTOS_OUT"), 0, 2);
    // Only row 0 is taken above, so here the row is n itself: 1 to 4, with the total on 5 and the
    // balance on 6.
    for (int n = 1; n <= 4; ++n) {
        e->addWidget(Texto(q("Otros egresos %1").arg(n)), n, 0);
        e->addWidget(campo(qPrintable(q("GAST_TEXT%1").arg(n)), false), n, 1);
        e->addWidget(campo(qPrintable(q("GASTOS_%1").arg(n))), n, 2);
    }
    e->addWidget(Texto(q("Total de egresos")), 5, 0, 1, 2);
    e->addWidget(campo("TotalEgresos"), 5, 2);
    e->addWidget(Texto(q("Saldo en caja")), 6, 0, 1, 2);
    // A layout of its own lets the balance and its "=" button share one cell of the grid.
    auto *saldo = new QHBoxLayout;
    saldo->addWidget(campo("SALDO"));
    saldo->addWidget(BtnSaldo);
    e->addLayout(saldo, 6, 2);

    auto *otros = new QGroupBox(q("Otros Saldos"));
    auto *o = new QGridLayout(otros);
    for (int n = 1; n <= 5; ++n) {
        o->addWidget(Texto(q("Saldo recaudación")), n, 0);
        o->addWidget(campo(qPrintable(q("TEXTO_EX%1").arg(n)), false), n, 1);
        o->addWidget(campo(qPrintable(q("EXTRAORD%1").arg(n))), n, 2);
    }

    auto *columnas = new QHBoxLayout;
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(ingresos);
    izquierda->addWidget(egresos);
    columnas->addLayout(izquierda);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(otros);
    // Takes up the spare height, so the group stays at the top beside the two taller ones.
    derecha->addStretch();
    columnas->addLayout(derecha);
    auto *todo = new QVBoxLayout(pagina);
    todo->addLayout(columnas);
    todo->addLayout(FilaDeBotones({}, {BtnGuardar1, BtnCancelar1}));
    return pagina;
}

QWidget *TFormCajaEdificio::paginaMovimientos()
{
    auto *pagina = new QWidget;
    auto *cuenta = new QHBoxLayout;
    cuenta->addWidget(Texto(q("Detalle de movimientos de caja")));
    cuenta->addStretch();
    cuenta->addWidget(Texto(q("Cuenta:")));
    cuenta->addWidget(CBCuenta);
    auto *totales = new QHBoxLayout;
    totales->addStretch();
    totales->addWidget(Texto(q("Totales:")));
    for (QLabel *total : {LabelTotalDebe, LabelTotalHaber, LabelTotalSaldo})
        totales->addWidget(total);
    auto *todo = new QVBoxLayout(pagina);
    todo->addLayout(cuenta);
    // The grid and the panel hold the same place with the same stretch: GrillaOPanel shows one and
    // hides the other, and the visible one takes the whole height.
    todo->addWidget(GridMovimientos, 1);
    todo->addWidget(PanelSinMovimientos, 1);
    todo->addLayout(totales);
    return pagina;
}

QWidget *TFormCajaEdificio::paginaSaldos()
{
    auto *pagina = new QWidget;
    auto *opciones = new QHBoxLayout;
    opciones->addWidget(Texto(q("Totales por rubro:")));
    opciones->addStretch();
    opciones->addWidget(CheckSoloTotales);
    opciones->addWidget(BtnRecalcular);
    auto *totales = new QGridLayout;
    // The amounts are labels made in the constructor; the order here is the order on screen, and
    // sumarSaldos fills them whatever their row.
    const std::pair<const char *, QLabel *> filas[] = {{"Total Edificio:", LabelTotalEdificio},
                                                       {"Total Bancos:", LabelTotalBancos},
                                                       {"Total cheques en cartera:", LabelTotalCheques},
                                                       {"Total:", LabelTotal}};
    int fila = 0;
    for (const auto &[texto, total] : filas) {
        totales->addWidget(Texto(q(texto)), fila, 0, Qt::AlignRight);
        // The row moves on only here, after the caption was placed, so both cells of a pair share
        // it.
        totales->addWidget(total, fila++, 1);
    }
    // The caption column takes the spare width, which pushes the amounts against the right edge.
    totales->setColumnStretch(0, 1);
    auto *cheques = new QGroupBox(q("Cheques en cartera"));
    auto *c = new QVBoxLayout(cheques);
    c->addWidget(GridCheques);
    c->addWidget(PanelSinCheques);
    auto *todo = new QVBoxLayout(pagina);
    todo->addLayout(opciones);
    // The summary and the cheques share the height two to one.
    todo->addWidget(GridResumen, 2);
    todo->addLayout(totales);
    todo->addWidget(cheques, 1);
    return pagina;
}

QWidget *TFormCajaEdificio::paginaSituacion()
{
    auto *pagina = new QWidget;
    auto *cobrar = new QGridLayout;
    cobrar->addWidget(Texto(q("Cuentas")), 0, 0);
    cobrar->addWidget(Texto(q("Expensas a cobrar")), 0, 1);
    cobrar->addWidget(Texto(q("Punitorios a cobrar")), 0, 2);
    for (int n = 1; n <= 5; ++n) {
        cobrar->addWidget(campo(qPrintable(q("CTAACOBRARDESC%1").arg(n)), false), n, 0);
        cobrar->addWidget(campo(qPrintable(q("EXPENSAACOBRAR%1").arg(n))), n, 1);
        cobrar->addWidget(campo(qPrintable(q("PUNITORIOACOBRAR%1").arg(n))), n, 2);
    }
    const std::pair<const char *, const char *> sueltos[] = {{"Cheques en cartera a cobrar:", "CHEQUESACOBRAR"},
                                                             {"Reintegros pendientes de cobro:", "REINTEGROSACOBRAR"},
                                                             {"Total a cobrar:", "TotalACobrar"},
                                                             {"Facturas a pagar:", "FACTURASAPAGAR"},
                                                             {"Cheques diferidos a pagar:", "CHEQUESAPAGAR"},
                                                             {"Total a pagar:", "TotalAPagar"}};
    // Follows the five account rows, 1 to 5. The six single amounts take rows 6 to 11 and the two
    // of `otros` rows 12 and 13, so a longer list above needs this start changed.
    int fila = 6;
    for (const auto &[texto, nombre] : sueltos) {
        // The caption spans the first two columns, so that the amount falls in the third, under
        // the punitorios.
        cobrar->addWidget(Texto(q(texto)), fila, 0, 1, 2, Qt::AlignRight);
        cobrar->addWidget(campo(nombre), fila++, 2);
    }
    const std::pair<const char *, const char *> otros[] = {{"OTROS ACTIVOS", "OTROSACTIVOS"}, {"OTROS PASIVOS:", "OTROSPASIVOS"}};
    for (const auto &[texto, nombre] : otros) {
        cobrar->addWidget(Texto(q(texto)), fila, 0);
        // The description's field is the amount's name with "_DESC" added: OTROSACTIVOS_DESC holds
        // the text beside the amount in OTROSACTIVOS.
        cobrar->addWidget(campo(qPrintable(q(nombre) + q("_DESC")), false), fila, 1);
        cobrar->addWidget(campo(nombre), fila++, 2);
    }
    auto *todo = new QVBoxLayout(pagina);
    todo->addLayout(cobrar);
    todo->addStretch();
    // Save and Cancel have a second pair of buttons here because a widget can sit in only one
    // layout; both pairs act on the same row.
    todo->addLayout(FilaDeBotones({BtnCalcular, BtnImprimir}, {BtnGuardar2, BtnCancelar2}));
    return pagina;
}
