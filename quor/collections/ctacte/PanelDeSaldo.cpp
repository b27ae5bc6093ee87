/*
 * Shows the balances of the current row of one data source and the date of the current row of
 * another. `seguir` stores both sources and ties each one's change signal to the method that
 * rewrites its labels. Those methods read the fields by name through Moneda and Texto, which cope
 * with a source not yet set, a closed table or an absent field, so the panel can be built before
 * the tables are available.
 */
#include "quor/collections/ctacte/PanelDeSaldo.h"

#include "quor/foundation/utiles/UtilesImportes.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The minimum width fits a large negative amount, so the column keeps its place as ordinary
// balances change.
QLabel *Importe(QWidget *padre)
{
    auto *etiqueta = new QLabel(padre);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiqueta->setMinimumWidth(etiqueta->fontMetrics().horizontalAdvance(q("$ -99,999,999.99")));
    return etiqueta;
}

// The field of the table's current row; nothing while the table is closed.
const db::Field *Campo(db::DataSource *origen, const char *nombre)
{
    const db::Table *tabla = origen ? origen->table() : nullptr;
    return tabla && tabla->isOpen() ? tabla->findField(q(nombre)) : nullptr;
}

QString Moneda(db::DataSource *origen, const char *nombre)
{
    const db::Field *campo = Campo(origen, nombre);
    // Without a field the amount is shown as zero, whereas Texto leaves its label blank.
    return ImporteMoneda(campo ? campo->asFloat() : 0, 15);
}

QString Texto(db::DataSource *origen, const char *nombre)
{
    const db::Field *campo = Campo(origen, nombre);
    return campo ? campo->displayText() : QString();
}

} // namespace

PanelDeSaldo::PanelDeSaldo(QWidget *parent)
    : QWidget(parent), LabelTotal(Importe(this)), LabelExpensas(Importe(this)), LabelIntereses(Importe(this)),
      LabelGastos(Importe(this)), LabelFecha(new QLabel(this)), LabelTextoLegal(new QLabel(this)),
      LabelCuenta(new QLabel(this)), LabelNombre(new QLabel(this))
{
    QFont grande = LabelTotal->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    LabelTotal->setFont(grande);
    // Importe measured the width with the ordinary font, so it is measured again for the bold one,
    // half as large again.
    LabelTotal->setMinimumWidth(QFontMetrics(grande).horizontalAdvance(q("$ -99,999,999.99")));
    QFont negrita = LabelTextoLegal->font();
    negrita.setBold(true);
    LabelTextoLegal->setFont(negrita);

    auto *capa = new QGridLayout(this);
    capa->addWidget(new QLabel(q("Detalle a la fecha"), this), 0, 0);
    capa->addWidget(LabelFecha, 0, 1);
    capa->addWidget(new QLabel(q("Cuenta Nro.#"), this), 1, 0);
    capa->addWidget(LabelCuenta, 1, 1);
    capa->addWidget(new QLabel(q("Nombre:"), this), 2, 0);
    capa->addWidget(LabelNombre, 2, 1);
    capa->addWidget(LabelTextoLegal, 3, 0, 1, 2);
    // The empty middle column takes the spare width, which keeps the texts at the left and the
    // amounts at the right edge.
    capa->setColumnStretch(2, 1);
    capa->addWidget(new QLabel(q("Total expensas:"), this), 0, 3);
    capa->addWidget(LabelExpensas, 0, 4);
    capa->addWidget(new QLabel(q("Total intereses:"), this), 1, 3);
    capa->addWidget(LabelIntereses, 1, 4);
    capa->addWidget(new QLabel(q("Total gastos:"), this), 2, 3);
    capa->addWidget(LabelGastos, 2, 4);
    capa->addWidget(LabelTotal, 3, 3, 1, 2);
}

// The sources are not owned and must outlive the panel's use of them. Connections of an earlier
// call are not dropped, so it is called once, under the guard in crearControles.
void PanelDeSaldo::seguir(db::DataSource *saldos, db::DataSource *entradas)
{
    saldos_ = saldos;
    entradas_ = entradas;
    connect(saldos, &db::DataSource::dataChanged, this, &PanelDeSaldo::mostrarSaldo);
    connect(entradas, &db::DataSource::dataChanged, this, &PanelDeSaldo::mostrarFecha);
    // The signals only tell of later changes; the rows already current have to be drawn here.
    mostrarSaldo();
    mostrarFecha();
}

// Rewrites every label of the balance row at each change, so that amounts, account and legal text
// come from the same row.
void PanelDeSaldo::mostrarSaldo()
{
    LabelTotal->setText(Moneda(saldos_, "Total"));
    LabelExpensas->setText(Moneda(saldos_, "SALDO_E"));
    LabelIntereses->setText(Moneda(saldos_, "SALDO_I"));
    LabelGastos->setText(Moneda(saldos_, "SALDO_G"));
    LabelTextoLegal->setText(Texto(saldos_, "TEXTO_LEGA"));
    LabelCuenta->setText(Texto(saldos_, "CUENTA"));
    LabelNombre->setText(Texto(saldos_, "DESCRIPCIO"));
}

// Kept apart from mostrarSaldo because moving among the entries changes the date only.
void PanelDeSaldo::mostrarFecha()
{
    LabelFecha->setText(Texto(entradas_, "FECHA"));
}
