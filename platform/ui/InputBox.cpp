/*
 * Asks the user for one line of text, through a modal dialog or, when an answerer is installed,
 * through that function. Both paths apply the caller's check the same way: a refused text is told
 * with showInvalidInput and asked for again, so ask returns an accepted text or nothing. The
 * answerer is one static slot shared by the program; ScriptedInput fills it while it lives.
 */
#include "platform/ui/InputBox.h"

#include "platform/ui/InvalidInput.h"
#include "platform/ui/ScopeCheck.h"
#include "platform/ui/TitleWidth.h"
#include "platform/ui/WindowInUse.h"

#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>

namespace ui {

namespace {

InputBox::Answerer &installedAnswerer()
{
    static InputBox::Answerer answerer;
    return answerer;
}

// The box that stays open while its check refuses the text typed.
class CheckedInputDialog : public QInputDialog
{
public:
    CheckedInputDialog(QWidget *parent, const InputBox::Check &check) : QInputDialog(parent), check_(check) {}

    // Accepting and cancelling both end here. Returning without the base call leaves exec()
    // running, which keeps the box open; a cancel skips the check.
    void done(int result) override
    {
        if (result == Accepted && check_) {
            if (const QString refusal = check_(textValue()); !refusal.isEmpty()) {
                showInvalidInput(refusal);
                if (auto *edit = findChild<QLineEdit *>()) {
                    edit->setFocus();
                    edit->selectAll();
                }
                return;
            }
        }
        QInputDialog::done(result);
    }

private:
    // A reference, not a copy: the caller's check must outlive the dialog, as it does in ask,
    // where exec() returns first.
    const InputBox::Check &check_;
};

// The answerer's answers, each refused one told and shown again as typed, as the real box does.
std::optional<QString> askAnswerer(const InputBox::Answerer &answerer, InputBox::Request request, const InputBox::Check &check)
{
    for (;;) {
        const std::optional<QString> answer = answerer(request);
        if (!answer || !check)
            return answer;
        request.refusal = check(*answer);
        if (request.refusal.isEmpty())
            return answer;
        showInvalidInput(request.refusal);
        request.value = *answer;
    }
}

} // namespace

std::optional<QString> InputBox::ask(const QString &caption, const QString &prompt, const QString &value, const Check &check)
{
    checkNoScopeOpen(caption);
    if (const Answerer &answerer = installedAnswerer())
        return askAnswerer(answerer, {caption, prompt, value, {}}, check);
    CheckedInputDialog box(windowInUse(), check);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(value);
    // The box sizes itself from its contents: its line edit is what is kept wide enough for the
    // caption, the box's margins aside.
    if (auto *edit = box.findChild<QLineEdit *>()) {
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        // A title needing 300 pixels with margins of 9 on each side gives the edit a minimum of
        // 282.
        edit->setMinimumWidth(widthForTitle(box, caption) - margins.left() - margins.right());
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

InputBox::Answerer InputBox::setAnswerer(Answerer answerer)
{
    Answerer previous = std::move(installedAnswerer());
    installedAnswerer() = std::move(answerer);
    return previous;
}

// previous_ is declared last, so script_ and requests_ already exist when the answerer capturing
// `this` is installed.
ScriptedInput::ScriptedInput(QList<std::optional<QString>> script)
    : script_(std::move(script)), previous_(InputBox::setAnswerer([this](const InputBox::Request &request) {
          requests_.append(request);
          if (!script_.isEmpty())
              return script_.takeFirst();
          // Cancelling on a refusal ends the loop in askAnswerer, which would otherwise offer the
          // same refused text forever.
          return request.refusal.isEmpty() ? std::optional<QString>(request.value) : std::nullopt;
      }))
{
}

ScriptedInput::~ScriptedInput()
{
    // Nested scripts must go in reverse order of creation, or an answerer whose object is gone
    // would be put back.
    InputBox::setAnswerer(std::move(previous_));
}

} // namespace ui
