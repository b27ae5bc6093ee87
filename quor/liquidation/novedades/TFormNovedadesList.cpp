/*
 * Shows the vouchers of the shared data source in a grid and marks the cells that contain a
 * searched text. The window owns the text and the cell painter refers to that same string, so a
 * search only replaces the string and repaints; no row is filtered or moved. The grid depends on
 * the data module and is built when the window is first shown, so code that may run earlier has to
 * allow for a null grid.
 */
#include "quor/liquidation/novedades/TFormNovedadesList.h"

#include "platform/ui/DBGrid.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

TFormNovedadesList *FormNovedadesList = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Paints in bold green on yellow every cell whose text contains the highlighted text (case counts).
class Resaltador : public QStyledItemDelegate
{
public:
    Resaltador(const QString &texto, QObject *padre) : QStyledItemDelegate(padre), texto_(texto) {}

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const override
    {
        // The base class has to run first: it fills in the cell's displayed text, which the next
        // test reads, and the style that is then overridden.
        QStyledItemDelegate::initStyleOption(opcion, indice);
        // Every string contains the empty one, so without the first test an empty search would
        // mark all the cells.
        if (texto_.isEmpty() || !opcion->text.contains(texto_, Qt::CaseSensitive))
            return;
        // The highlight shows on the selected row too.
        opcion->state &= ~QStyle::State_Selected;
        opcion->font.setBold(true);
        opcion->backgroundBrush = QBrush(Qt::yellow);
        opcion->palette.setColor(QPalette::Text, Qt::darkGreen);
        opcion->palette.setColor(QPalette::HighlightedText, Qt::darkGreen);
    }

private:
    // A reference and not a copy: it names the window's own string, so a new search text counts
    // from the next repaint without a new delegate. The string given must outlive the painting.
    const QString &texto_;
};

} // namespace

TFormNovedadesList::TFormNovedadesList(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      EditResaltar(new QLineEdit(this)),
      BtnResaltar(new QPushButton(q("Buscar"), this)),
      BtnCerrar(new QPushButton(q("Cerrar"), this))
{
    setWindowTitle(q("Novedades"));
    resize(1100, 560);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Lista de comprobantes de gastos")));
    auto *resaltar = new QHBoxLayout;
    resaltar->addWidget(new QLabel(q("Resaltar:"), this));
    resaltar->addWidget(EditResaltar, 1);
    resaltar->addWidget(BtnResaltar);
    columna->addLayout(resaltar);
    columna->addLayout(FilaDeBotones({}, {BtnCerrar}));
    connect(BtnResaltar, &QPushButton::clicked, this, &TFormNovedadesList::BtnResaltarClick);
    // Enter in the search box does the same as the button.
    connect(EditResaltar, &QLineEdit::returnPressed, this, &TFormNovedadesList::BtnResaltarClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

QString TFormNovedadesList::Resaltado() const
{
    return resaltado_;
}

void TFormNovedadesList::FormShow()
{
    // Later showings keep the grid already made; without this test each one would insert another.
    if (DBGrid1)
        return;
    // The data module comes after the windows at start-up: the grid is made on first showing.
    DBGrid1 = new ui::DBGrid(DM1->DSGastos,
                             {{q("REF"), q("Ref.#"), 6, q("0")},
                              {q("EdificioName"), q("Edificio"), 20},
                              {q("CuentaName"), q("Cuenta"), 16},
                              {q("NombreProve"), q("Proveedor"), 20},
                              {q("RubroName"), q("Rubro"), 16},
                              {q("FECHA"), q("Fecha"), 10},
                              {q("COMPROBANT"), q("T"), 2},
                              {q("NUMERO"), q("Comprobante"), 12, q("0")},
                              {q("IMPORTE"), q("Importe"), 14, q("#,##0.00")},
                              {q("SALDO"), q("Saldo"), 14, q("#,##0.00")},
                              {q("COLUMNA"), q("Columna"), 7, q("0")},
                              {q("VENCIMIEN1"), q("1er.Vencimiento"), 14},
                              {q("DESC1"), q("Descripción"), 30}},
                             this);
    // It must be given the member itself and not a temporary, since the delegate keeps the
    // reference. The grid is its parent and deletes it.
    DBGrid1->setItemDelegate(new Resaltador(resaltado_, DBGrid1));
    // The title is at position 0 and the search row at 1, so the grid goes in at 2 and pushes the
    // button row to 3. A row added above in the constructor has to change this number. The stretch
    // of 1 gives the grid the spare height, and the cast relies on the constructor having set a
    // QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(2, DBGrid1, 1);
}

void TFormNovedadesList::BtnResaltarClick()
{
    // The string changes before the repaint that reads it. Without a grid the text is still kept
    // and is used once the grid exists.
    resaltado_ = EditResaltar->text();
    if (DBGrid1)
        DBGrid1->viewport()->update();
}
