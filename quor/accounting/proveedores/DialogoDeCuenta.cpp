/*
 * Gives the supplier-account dialogs one frame and one path through Aceptar, and fills their combo
 * boxes from tables. The accept gate first turns the amount box's text into importe_, then lets
 * Recordar keep the chosen items, and the action set by AlAceptar writes with both. The list
 * helpers refill a combo with its signals held back, then emit currentIndexChanged themselves when
 * the position moved, so dependent fields follow once instead of at every row.
 */
#include "quor/accounting/proveedores/DialogoDeCuenta.h"

#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/ErrorConversion.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/registers/comun/BotonesDeDialogo.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"
#include "platform/db/storage/ColumnRule.h"
#include "platform/sys/Clock.h"
#include "platform/ui/AmountEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

DialogoDeCuenta::DialogoDeCuenta(const char *nombre, const char *titulo, QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), grilla_(new QGridLayout)
{
    setObjectName(QString::fromLatin1(nombre));
    setWindowTitle(QString::fromUtf8(titulo));
    // Wide enough for a building's or an account's whole name.
    setMinimumWidth(460);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(grilla_);
    columna->addStretch();
    columna->addLayout(BotonesDeDialogo(*this, BtnAceptar, BtnCancelar));
    // The box is looked up when the check runs, because a derived dialog can call ImporteEn only
    // after this constructor; a dialog that names no box passes. This check stands before Recordar
    // so that choices are kept for an amount already accepted.
    acceptGate().addCheck([this] { return editImporte_ ? ui::Refusal{negativaDelImporte(), editImporte_} : ui::Refusal{}; });
    acceptGate().addCheck([this] {
        Recordar();
        return ui::Refusal{};
    });
}

QWidget *DialogoDeCuenta::Fila(const char *rotulo, QWidget *campo)
{
    // Taken before the label is added, since adding it raises rowCount and would push the field
    // one row lower. An empty QGridLayout already counts one row, so the first pair lands on row
    // 1.
    const int fila = grilla_->rowCount();
    grilla_->addWidget(new QLabel(QString::fromUtf8(rotulo), this), fila, 0, Qt::AlignRight);
    grilla_->addWidget(campo, fila, 1);
    return campo;
}

QDateEdit *DialogoDeCuenta::Fecha()
{
    QDateEdit *fecha = SelectorDelDia(sys::Clock::today());
    fecha->setParent(this);
    return fecha;
}

QString DialogoDeCuenta::negativaDelImporte()
{
    try {
        // An amount left out is no amount of 0: the operation would be booked for nothing.
        if (editImporte_->text().trimmed().isEmpty())
            return ui::AmountEdit::emptyRefusal();
        const double importe = TextoAImporte(editImporte_->text());
        if (mueve_)
            if (const QString rechazo = RechazoDeImporte(importe); !rechazo.isEmpty())
                return rechazo;
        // The absolute value bounds both signs, and an amount of exactly MoneyLimit passes.
        if (std::fabs(importe) > db::MoneyLimit)
            return db::ColumnRule::amountRangeMessage(editImporte_->text().trimmed(), -db::MoneyLimit, db::MoneyLimit);
        // Set only here, so a refused text leaves the previous amount in place.
        importe_ = importe;
        return QString();
    } catch (const ErrorConversion &error) {
        return error.mensaje();
    }
}

void DialogoDeCuenta::AlAceptar(std::function<bool()> escritura)
{
    acceptGate().setAction([escritura = std::move(escritura)] { return ui::Refusal::toldIf(!escritura()); });
}

void LlenarLista(QComboBox *combo, db::Table &tabla, const QString &filtro, const QString &texto, const QString &valor,
                 const QString &que)
{
    combo->clear();
    // The reading can run again later, so `tabla` is held by reference and must outlive that use,
    // while the filter and column names are copied.
    LlenarYVolverALeer(*combo, *tabla.database(), [combo, &tabla, filtro, texto, valor, que] {
        const int antes = combo->currentIndex();
        const QVariant elegido = combo->currentData();
        bool leidos = false;
        {
            // Read again later, the list keeps the row chosen meanwhile.
            const QSignalBlocker quieto(combo);
            combo->clear();
            CursorPropio propio(tabla.database(), tabla.tableName(), filtro);
            leidos = RecorrerFilasOAvisar(propio, que, [&](db::Table &t) {
                combo->addItem(t.fieldByName(texto)->asString(), t.fieldByName(valor)->value());
            });
            // The choice is found by its value, not its position: an item at 2 that now reads at 3
            // stays chosen. If its value is gone, the first row is taken, or -1 in an empty list.
            combo->setCurrentIndex(elegido.isValid() && combo->findData(elegido) >= 0 ? combo->findData(elegido)
                                                                                       : (combo->count() > 0 ? 0 : -1));
        }
        if (combo->currentIndex() != antes)
            Q_EMIT combo->currentIndexChanged(combo->currentIndex());
        return leidos;
    });
}

void LlenarEdificios(QComboBox *combo, db::Table &edificios)
{
    combo->clear();
    // The dialogs follow their building through the list's own signal, held while it was refilled.
    OfrecerEdificios(*combo, edificios, [combo](bool otro) {
        if (otro)
            Q_EMIT combo->currentIndexChanged(combo->currentIndex());
    });
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

int Elegido(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}
