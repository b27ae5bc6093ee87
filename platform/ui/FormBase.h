#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>

#include <functional>

namespace ui {

// Where a window takes its colours from. The background is read once, when the window is
// created; the title colour each time the window is shown, so a change of theme reaches
// windows that already exist.
struct FormColors {
    std::function<QColor()> background;
    std::function<QColor()> title;
};

// The base of every window of the programs, modal (exec) or modeless (show).
//
// - At creation the window's background takes `colors.background`.
// - `setTitlePanel` names the panel across the top that is painted with `colors.title` each
//   time the window is shown.
// - The hooks FormShow, FormHide and FormClose run when the window is about to be shown, when
//   it has been hidden (not when minimised) and when it closes by any path: accept, reject, the
//   close button or close().
// - `centerOnScreen()` for windows placed in the middle of the screen rather than over their
//   parent (QDialog's own placement).
class FormBase : public QDialog
{
    Q_OBJECT
public:
    explicit FormBase(FormColors colors, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void setTitlePanel(QWidget *panel);
    void centerOnScreen();
    void done(int result) override;

protected:
    virtual void FormShow() {}
    virtual void FormHide() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    FormColors colors_;
    QPointer<QWidget> titlePanel_;
};

} // namespace ui
