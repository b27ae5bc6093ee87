#include "platform/ui/DeclaredCommand.h"

#include <QAbstractButton>
#include <QVariant>

namespace ui {

namespace {

// Kept on the button itself, so that it lives and goes with it.
constexpr const char *Property = "ui_declaredCommand";

} // namespace

void declareCommand(QAbstractButton *button, Command command)
{
    button->setProperty(Property, static_cast<int>(command));
}

bool isDeclared(const QObject *object, Command command)
{
    const QVariant declared = object ? object->property(Property) : QVariant();
    return declared.isValid() && declared.toInt() == static_cast<int>(command);
}

} // namespace ui
