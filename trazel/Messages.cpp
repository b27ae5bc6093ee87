/*
 * Each function here chooses a message kind, its buttons and the answer that stands for escape,
 * and show() hands them to the message box together with the program's title. The first button's
 * answer is passed on separately, so the order of the buttons matters.
 */
#include "trazel/Messages.h"

namespace trazel {

namespace {

const ui::MessageButton kOk{ui::Answer::Ok, QStringLiteral("Aceptar")};
const ui::MessageButton kYes{ui::Answer::Yes, QStringLiteral("&Sí")};
const ui::MessageButton kNo{ui::Answer::No, QStringLiteral("&No")};
const ui::MessageButton kCancel{ui::Answer::Cancel, QStringLiteral("Cancelar")};

ui::Answer show(ui::MessageKind kind, const QString &text, QList<ui::MessageButton> buttons, ui::Answer escape)
{
    // Read before the list is moved away below; `buttons` must hold at least one entry.
    const ui::Answer first = buttons.front().answer;
    return ui::MessageBox::ask({kind, QStringLiteral("Quor Trazel"), text, std::move(buttons), first, escape});
}

} // namespace

void showError(const QString &text) { show(ui::MessageKind::Error, text, {kOk}, ui::Answer::Ok); }
void showInformation(const QString &text) { show(ui::MessageKind::Information, text, {kOk}, ui::Answer::Ok); }

ui::Answer askYesNo(const QString &text)
{
    return show(ui::MessageKind::Confirmation, text, {kYes, kNo}, ui::Answer::No);
}

ui::Answer askYesNoCancel(const QString &text)
{
    // Escape gives Cancel here, so callers can tell it from a deliberate No.
    return show(ui::MessageKind::Confirmation, text, {kYes, kNo, kCancel}, ui::Answer::Cancel);
}

} // namespace trazel
