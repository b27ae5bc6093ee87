/*
 * Decides whether a window may close by running its stored checks and then its one-shot action,
 * stopping at the first refusal. pass() hands that refusal to tellRefusal(), which shows the
 * message before moving the focus. Checks stay in the list for later attempts, while a successful
 * action is cleared and a refused one is kept for the retry.
 */
#include "platform/ui/AcceptGate.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace ui {

namespace {

QString titleOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStringLiteral("Atención");
    case MessageKind::Information: return QStringLiteral("Información");
    default: return QStringLiteral("Error");
    }
}

void selectText(QWidget &box)
{
    if (auto *line = qobject_cast<QLineEdit *>(&box))
        line->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(&box))
        spin->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(&box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

} // namespace

void AcceptGate::addCheck(std::function<Refusal()> check)
{
    checks_.append(std::move(check));
}

void AcceptGate::setAction(std::function<Refusal()> action)
{
    action_ = std::move(action);
}

void AcceptGate::dropAction()
{
    action_ = nullptr;
}

bool AcceptGate::pass()
{
    for (const std::function<Refusal()> &check : std::as_const(checks_))
        if (const Refusal refusal = check(); refusal.refuses()) {
            tellRefusal(refusal);
            return false;
        }
    // Without an action, passing the checks is enough; calling an empty std::function would throw.
    if (!action_)
        return true;
    const Refusal refusal = action_();
    if (!refusal.refuses()) {
        // Done once: an acceptance that is then held up (a question answered Cancelar) must not
        // do it again.
        action_ = nullptr;
        return true;
    }
    tellRefusal(refusal);
    return false;
}

void tellRefusal(const Refusal &refusal)
{
    if (!refusal.message.isEmpty())
        MessageBox::ask({refusal.kind, titleOf(refusal.kind), refusal.message, {{Answer::Ok, QStringLiteral("Aceptar")}}});
    // The QPointer is null when no box was given or when the box has been destroyed since.
    if (!refusal.box)
        return;
    refusal.box->setFocus();
    selectText(*refusal.box);
}

} // namespace ui
