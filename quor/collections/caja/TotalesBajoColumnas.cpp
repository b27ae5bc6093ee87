/*
 * Keeps a row of total labels lined up under the columns of a list. The constructor adopts the
 * labels and ties the header's and scroll bar's signals to colocar(), which event() also calls
 * when the row itself changes. The header is held by reference and must outlive the row's use of
 * it.
 */
#include "quor/collections/caja/TotalesBajoColumnas.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

// What a list leaves on each side of a cell's text.
constexpr int MargenDeCelda = 3;

} // namespace

TotalesBajoColumnas::TotalesBajoColumnas(QHeaderView &encabezado, const QList<std::pair<int, QLabel *>> &totales,
                                         QWidget *padre)
    : QWidget(padre), encabezado_(encabezado), totales_(totales)
{
    int alto = 0;
    for (const auto &[columna, total] : totales_) {
        total->setParent(this);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        alto = std::max(alto, total->sizeHint().height());
    }
    setMinimumHeight(alto);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&encabezado, &QHeaderView::sectionResized, this, &TotalesBajoColumnas::colocar);
    connect(&encabezado, &QHeaderView::sectionMoved, this, &TotalesBajoColumnas::colocar);
    connect(&encabezado, &QHeaderView::geometriesChanged, this, &TotalesBajoColumnas::colocar);
    // A header whose parent is not a scroll area still gets its totals, but they do not follow
    // horizontal scrolling.
    if (auto *lista = qobject_cast<QAbstractScrollArea *>(encabezado.parentWidget()))
        connect(lista->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TotalesBajoColumnas::colocar);
}

// A label whose text changed asks its parent for room: the row places its totals again, as it
// does when it is shown, moved or resized.
bool TotalesBajoColumnas::event(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: colocar(); break;
    default: break;
    }
    return QWidget::event(evento);
}

void TotalesBajoColumnas::colocar()
{
    // The distance between the header's left edge and this row's, measured through their common
    // window: 12 and 10 give 2.
    const int origen = encabezado_.viewport()->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    for (const auto &[columna, total] : totales_) {
        const int texto = total->sizeHint().width();
        // Resizing signals sectionResized and so re-enters colocar(). A text of 70 widens a column
        // of 60 to 76, and the nested call finds that enough and stops there.
        if (texto + 2 * MargenDeCelda > encabezado_.sectionSize(columna))
            encabezado_.resizeSection(columna, texto + 2 * MargenDeCelda);
        const int ancho = encabezado_.sectionSize(columna) - 2 * MargenDeCelda;
        total->setGeometry(origen + encabezado_.sectionViewportPosition(columna) + MargenDeCelda, 0, ancho, height());
    }
}
