#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QAbstractButton;
class QWidget;

namespace ui {

class DBGrid;

// The commands of a window that act on the current row of one of its grids are off while that
// grid has no row: an empty register offers nothing to edit, delete or print. This holds by
// default for every window of the base (FormBase): a button whose caption or name is one of the
// row verbs ("Editar", "Modificar", "Borrar", "Eliminar", "Imprimir", "Exportar", or named
// `BtnEditar`, `BtnModificar`, `BtnBorrar`, `BtnImprimir`, `BtnExportar`) acts on a grid of its
// window. A window names a command of another caption with `add`, and a row verb that acts on no
// row with `exclude`.
//
// The grid a command acts on is the one it shares the nearest container with; among grids equally
// near, the one the window shows (a tab's grid while its tab is current); with no single such
// grid, the window names it with `add`, or the command is left as the window sets it. The
// rule only takes away: a command stays as the window sets it (setEnabled) while its grid has a
// row, and is off while the grid has none, whatever the window sets meanwhile; it follows the rows
// as they come and go.
class RowCommands : public QObject
{
    Q_OBJECT
public:
    explicit RowCommands(QWidget *window);

    // Finds the window's row commands and grids again and applies the rule; the base does it each
    // time the window is shown, after the window's own FormShow.
    void attach();
    // `command` acts on the current row of `grid`, whatever its caption.
    void add(QAbstractButton *command, DBGrid *grid);
    // `command` acts on no row, whatever its caption.
    void exclude(QAbstractButton *command);

    // Whether `command` counts as a row command by its caption or name alone.
    static bool isRowVerb(const QAbstractButton &command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Command {
        QPointer<QAbstractButton> button;
        QPointer<DBGrid> grid; // named by the window; else found each time
    };
    void watch(QAbstractButton *button, DBGrid *grid);
    void watchGrid(DBGrid *grid);
    DBGrid *gridOf(const QAbstractButton &button) const;
    void apply();
    void apply(Command &command);

    QWidget *window_;
    QHash<QAbstractButton *, Command> commands_;
    QSet<QAbstractButton *> excluded_;
    QSet<DBGrid *> watchedGrids_;
    QSet<QObject *> watchedPages_; // the window's stacks of pages (a tab widget's among them)
    bool applying_ = false;
};

} // namespace ui
