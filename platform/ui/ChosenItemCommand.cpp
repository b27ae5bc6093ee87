#include "platform/ui/ChosenItemCommand.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace ui {

// The handlers touch only the command (their context): the list and its model may be going away
// when they tell their last change.
void followChosenItem(QAbstractButton *command, QAbstractItemView *list)
{
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, command,
                     [command](const QModelIndex &current) { command->setEnabled(current.isValid()); });
    // Emptying the list (clear) drops its current item without a word from the selection.
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, command, [command] { command->setEnabled(false); });
    command->setEnabled(list->currentIndex().isValid());
}

} // namespace ui
