/*
 * Makes small pieces for windows: editors, a button row and a grid's context menu. Editors belong
 * to the parent given and the menu to its grid, while the row has no owner until the caller adds
 * it to a layout.
 */
#include "quor/registers/Controles.h"

#include "platform/ui/AmountEdit.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QAbstractItemView>

QLineEdit *CampoDeTexto(QWidget *padre, int largo)
{
    auto *e = new QLineEdit(padre);
    e->setMaxLength(largo);
    return e;
}

QDoubleSpinBox *EditorDeCifra(QWidget *padre)
{
    return new ui::AmountEdit(padre);
}

QHBoxLayout *FilaDeBotones(std::initializer_list<QPushButton *> izquierda, std::initializer_list<QPushButton *> derecha)
{
    auto *fila = new QHBoxLayout;
    for (QPushButton *b : izquierda)
        fila->addWidget(b);
    // The stretch takes the spare width, pushing the second group to the right edge.
    fila->addStretch();
    for (QPushButton *b : derecha)
        fila->addWidget(b);
    return fila;
}

void MenuDeGrilla(QAbstractItemView *grilla, const QList<std::pair<QString, std::function<void()>>> &entradas)
{
    auto *menu = new QMenu(grilla);
    for (const auto &[texto, accion] : entradas)
        menu->addAction(texto, grilla, accion);
    // Without this policy the grid would not emit the signal connected below.
    grilla->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grilla, &QWidget::customContextMenuRequested, grilla,
                     [grilla, menu](const QPoint &p) { menu->popup(grilla->viewport()->mapToGlobal(p)); });
}
