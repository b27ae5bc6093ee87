#include "platform/ui/DeclaredCommand.h"

#include <QAbstractButton>
#include <QAction>
#include <QToolButton>
#include <QVariant>

namespace ui {

namespace {

// Kept on the button or the action itself, so that it lives and goes with it.
constexpr const char *Property = "ui_declaredCommand";

bool holds(const QObject *object, Command command)
{
    const QVariant declared = object ? object->property(Property) : QVariant();
    return declared.isValid() && declared.toInt() == static_cast<int>(command);
}

} // namespace

void declareCommand(QAbstractButton *button, Command command)
{
    button->setProperty(Property, static_cast<int>(command));
}

void declareCommand(QAction *action, Command command)
{
    action->setProperty(Property, static_cast<int>(command));
}

bool isDeclared(const QObject *object, Command command)
{
    if (holds(object, command))
        return true;
    // A tool bar makes its own button for each action it shows: the button does what the action does.
    const auto *button = qobject_cast<const QToolButton *>(object);
    return button && holds(button->defaultAction(), command);
}

} // namespace ui
