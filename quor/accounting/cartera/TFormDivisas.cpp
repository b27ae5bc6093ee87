/*
 * Lets the user edit the currency table in a grid and turns certain key presses there into new
 * rows. The grid and the delete button work on the same `Divisas` table of the data module, so
 * `DM1` must be in place before the dialog is built. The constructor installs the dialog as event
 * filter on the grid, so keys typed there reach eventFilter before the grid handles them.
 */
#include "quor/accounting/cartera/TFormDivisas.h"

#include "platform/ui/DBGrid.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TFormDivisas *FormDivisas = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormDivisas::TFormDivisas(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      DBGrid1(new ui::DBGrid(DM1->DSDivisas,
                             {{q("CODIGO"), q("Código"), 8}, {q("COEF"), q("Coeficiente"), 12, q("#0.00")},
                              {q("DESCRIPCIO"), q("Descripción"), 28}},
                             this)),
      BtnBorrar(new QPushButton(q("Borrar"), this)), BtnCerrar(new QPushButton(q("Cerrar"), this))
{
    setWindowTitle(q("Tipos de divisas"));
    resize(520, 400);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Lista de divisas")));
    columna->addWidget(DBGrid1, 1);
    columna->addLayout(FilaDeBotones({BtnBorrar}, {BtnCerrar}));
    guardEdits(DM1->DSDivisas, [this] { DBGrid1->post(); });
    DBGrid1->installEventFilter(this);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormDivisas::BtnBorrarClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

// A new row is added as in any editable list: Insert, or Down past the last row.
bool TFormDivisas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        db::Table &divisas = *DM1->Divisas;
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Down on an empty table counts as being past the end, so the first currency can be added
        // that way too. With three rows, Down on record 3 asks for a new one, while on record 2 it
        // goes on as an ordinary move.
        const bool alFinal = tecla == Qt::Key_Down && (divisas.isEmpty() || divisas.recNo() == divisas.recordCount());
        if (tecla != Qt::Key_Insert && !alFinal)
            return ui::FormBase::eventFilter(objeto, evento);
        // A new row left untouched stays the only new one.
        const bool nuevaSinTocar = divisas.state() == db::Table::State::Insert && !divisas.isModified();
        // The row in hand is posted before the append; if the post fails, no row is added.
        if (!nuevaSinTocar && DBGrid1->post()) {
            if (!divisas.append())
                MensajeError(divisas.lastError().message);
        }
        // The key is consumed even when no row was added, so the grid does not also act on it.
        return true;
    }
    return ui::FormBase::eventFilter(objeto, evento);
}

void TFormDivisas::BtnBorrarClick()
{
    BorrarConfirmado(*DM1->Divisas, q("¿Está seguro de querer borrar este registro?"));
}
