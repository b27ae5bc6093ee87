#include "platform/ui/RowCommands.h"

#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QStackedWidget>

namespace ui {

namespace {

// How far `widget` lies below `ancestor` (0 for itself).
int depthBelow(const QWidget *widget, const QWidget *ancestor)
{
    int depth = 0;
    for (const QWidget *w = widget; w && w != ancestor; w = w->parentWidget())
        ++depth;
    return depth;
}

// The nearest container `a` and `b` share.
const QWidget *commonAncestor(const QWidget *a, const QWidget *b)
{
    for (const QWidget *w = a; w; w = w->parentWidget())
        if (w == b || w->isAncestorOf(b))
            return w;
    return nullptr;
}

bool hasRows(const DBGrid *grid)
{
    const db::Table *table = grid ? grid->table() : nullptr;
    return table && !table->isEmpty();
}

} // namespace

RowCommands::RowCommands(QWidget *window) : QObject(window), window_(window) {}

bool RowCommands::isRowVerb(const QAbstractButton &command)
{
    static const QSet<QString> names{QStringLiteral("BtnEditar"), QStringLiteral("BtnModificar"), QStringLiteral("BtnBorrar"),
                                     QStringLiteral("BtnImprimir"), QStringLiteral("BtnExportar")};
    static const QSet<QString> captions{QStringLiteral("Editar"),   QStringLiteral("Modificar"), QStringLiteral("Borrar"),
                                        QStringLiteral("Eliminar"), QStringLiteral("Imprimir"),  QStringLiteral("Exportar")};
    QString caption = command.text();
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QStringLiteral("...")))
        caption.chop(3);
    return names.contains(command.objectName()) || captions.contains(caption.trimmed());
}

void RowCommands::attach()
{
    for (DBGrid *grid : window_->findChildren<DBGrid *>())
        watchGrid(grid);
    // A tab changed shows another grid, which commands beside the tabs then act on.
    for (QStackedWidget *pages : window_->findChildren<QStackedWidget *>())
        if (!watchedPages_.contains(pages)) {
            watchedPages_.insert(pages);
            connect(pages, &QStackedWidget::currentChanged, this, [this] { apply(); });
        }
    for (QAbstractButton *button : window_->findChildren<QAbstractButton *>())
        if (!commands_.contains(button) && !excluded_.contains(button) && isRowVerb(*button))
            watch(button, nullptr);
    apply();
}

void RowCommands::add(QAbstractButton *command, DBGrid *grid)
{
    excluded_.remove(command);
    watchGrid(grid);
    watch(command, grid);
    apply(commands_[command]);
}

void RowCommands::exclude(QAbstractButton *command)
{
    excluded_.insert(command);
    const auto found = commands_.find(command);
    if (found == commands_.end())
        return;
    commands_.erase(found);
    command->removeEventFilter(this);
    command->setEnabled(!command->testAttribute(Qt::WA_ForceDisabled));
}

void RowCommands::watch(QAbstractButton *button, DBGrid *grid)
{
    const auto found = commands_.find(button);
    if (found != commands_.end()) {
        found->grid = grid;
        return;
    }
    button->installEventFilter(this);
    connect(button, &QObject::destroyed, this, [this, button] { commands_.remove(button); });
    commands_.insert(button, Command{button, grid});
}

void RowCommands::watchGrid(DBGrid *grid)
{
    if (!grid || watchedGrids_.contains(grid))
        return;
    watchedGrids_.insert(grid);
    connect(grid, &QObject::destroyed, this, [this, grid] { watchedGrids_.remove(grid); });
    const auto follow = [this] { apply(); };
    DBGridModel *model = grid->gridModel();
    connect(model, &QAbstractItemModel::modelReset, this, follow);
    connect(model, &QAbstractItemModel::layoutChanged, this, follow);
    connect(model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(model, &DBGridModel::tableFollowed, this, follow);
}

// None when two grids are equally near and equally shown: which one the command acts on is the
// window's to say, and a rule that guessed could take away a command that has its row.
DBGrid *RowCommands::gridOf(const QAbstractButton &button) const
{
    DBGrid *chosen = nullptr;
    int chosenDepth = -1;
    bool chosenShown = false, tied = false;
    for (DBGrid *grid : window_->findChildren<DBGrid *>()) {
        const int depth = depthBelow(commonAncestor(&button, grid), window_);
        const bool shown = grid->isVisibleTo(window_);
        if (depth > chosenDepth || (depth == chosenDepth && shown && !chosenShown)) {
            chosen = grid;
            chosenDepth = depth;
            chosenShown = shown;
            tied = false;
        } else if (depth == chosenDepth && shown == chosenShown) {
            tied = true;
        }
    }
    return tied ? nullptr : chosen;
}

void RowCommands::apply()
{
    for (Command &command : commands_)
        apply(command);
}

// What the window last set is kept in the attribute setEnabled() sets (WA_ForceDisabled), also
// when the rule has the command off: the rule turns it off without changing that attribute.
void RowCommands::apply(Command &command)
{
    QAbstractButton *button = command.button;
    if (!button)
        return;
    const DBGrid *grid = command.grid ? command.grid.data() : gridOf(*button);
    const bool wanted = !button->testAttribute(Qt::WA_ForceDisabled);
    // A command with no grid in its window acts on no row this rule knows.
    const bool enabled = wanted && (!grid || hasRows(grid));
    if (button->testAttribute(Qt::WA_Disabled) == !enabled)
        return;
    applying_ = true;
    button->setEnabled(enabled);
    button->setAttribute(Qt::WA_ForceDisabled, !wanted);
    applying_ = false;
}

// The window set the command: the rule then takes away what has no row.
bool RowCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !applying_) {
        const auto found = commands_.find(static_cast<QAbstractButton *>(watched));
        if (found != commands_.end())
            apply(*found);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
