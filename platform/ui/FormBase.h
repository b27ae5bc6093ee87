#pragma once

#include "platform/ui/AcceptGate.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QPushButton;

namespace db { class DataSource; }

namespace ui {

class PlacementAfterFraming;
class RowCommands;
class WindowOpening;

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
//   close button or close(). The boxes that only tell (what the window could not read as it
//   opens) raised by FormShow, by the window's first paint (its grids read their rows) and by its
//   activation are shown as one box once it has opened (WindowOpening).
// - `centerOnScreen()` for windows placed in the middle of the screen rather than over their
//   parent (QDialog's own placement). While the window manager frames a window, the window stands
//   where the program placed it, whatever passing place the platform reports meanwhile, and keeps
//   that place when it grows meanwhile (PlacementAfterFraming).
// - The commands that act on the current row of a grid of the window are off while it has no row
//   (RowCommands): by default for the row verbs, `rowCommands()` for the others.
// - When the control that has the focus is turned off (a saved row's "Aceptar"), the focus goes
//   where the next entry starts (NextEntryFocus), never on to "Borrar".
// - `guardEdits` for windows that edit rows: closing by any path while such a row is pending
//   asks first, so an edit is never dropped nor posted behind the user's back.
// - In a window that adds rows (one with a command declared to, ui::declareCommand), Enter typed
//   into a box presses only a default button the window declared (setDefault before it is first
//   shown). Qt would make one of its own: the first
//   button of the focus chain, or the last one that had the focus ("Agregar" once "Aceptar"
//   handed it on), so a second Enter in the new row's first box would post it blank and start
//   another, or print it. Enter on a button presses that button.
// - "Aceptar" passes `acceptGate()` before the window closes (done(Accepted) by any path): a
//   refusal keeps the window, with what was typed and the focus on the box refused.
class FormBase : public QDialog
{
    Q_OBJECT
public:
    explicit FormBase(FormColors colors, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~FormBase() override;

    void setTitlePanel(QWidget *panel);
    void centerOnScreen();
    // Names a table the window edits and the window's own "Aceptar" for it. Closing the window
    // (Esc, the title bar, close(), any done()) while a named table is in edit or insert asks
    // "¿Desea guardar los cambios?": Sí runs the "Aceptar" of every pending table and closes
    // once none is pending (a refused "Aceptar" keeps the window), No cancels them and closes,
    // Cancelar keeps the window as it was. Naming a table again replaces its "Aceptar".
    void guardEdits(db::DataSource *source, std::function<void()> accept);
    // True while a table named by guardEdits is in edit or insert.
    bool hasPendingEdits() const;
    // Runs the "Aceptar" named for `source` by guardEdits, as closing the window does; false, with
    // nothing run, when none was named.
    bool acceptGuardedEdit(db::DataSource *source);
    // Closing the window by any path while a box holds a text it cannot take (it tells so and
    // keeps the focus) leaves the window open, the refusal on screen.
    void done(int result) override;
    // The window's commands that act on a grid's current row; the base finds those of the row
    // verbs each time the window is shown.
    RowCommands &rowCommands() const { return *rowCommands_; }
    // A modal window's loop: the boxes that the window that opened it kept (MessageBox::Gathering)
    // are shown first, and this one's show as they come.
    int exec() override;
    // True from the window's show until it has been drawn and activated (WindowOpening).
    bool isOpening() const;
    // Runs `step` as a part of the window's opening (what it cannot read goes into the opening's
    // one box); false, with nothing run, when the window is not opening.
    bool runAsPartOfOpening(const std::function<void()> &step);
    // The checks and the caller's action that "Aceptar" passes before the window closes.
    AcceptGate &acceptGate() { return acceptGate_; }

signals:
    // The window has opened (isOpening() turned false): what it could not read has been told.
    void opened();

protected:
    virtual void FormShow() {}
    virtual void FormHide() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct GuardedEdit {
        QPointer<db::DataSource> source;
        std::function<void()> accept;
    };
    QList<GuardedEdit> pendingEdits() const;
    bool mayClose();

    FormColors colors_;
    QPointer<QWidget> titlePanel_;
    QList<GuardedEdit> guardedEdits_;
    QList<QPointer<QPushButton>> declaredDefaults_; // read as the window is first shown
    bool defaultsRead_ = false;
    RowCommands *rowCommands_;
    PlacementAfterFraming *placement_;
    std::unique_ptr<WindowOpening> opening_;
    AcceptGate acceptGate_;
};

} // namespace ui
