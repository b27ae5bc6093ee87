#include "platform/ui/ComboFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace ui {

namespace {

const char *const Fitted = "ui_comboFit";

// The box's minimum width from its items, as the box itself measures them with its frame and
// arrow (and the least it shows, when it was given one).
void fit(QComboBox &combo)
{
    combo.setMinimumWidth(combo.sizeHint().width());
}

bool editsACell(const QComboBox &combo)
{
    for (const QWidget *w = combo.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
    return false;
}

void attach(QComboBox &combo)
{
    combo.setProperty(Fitted, true);
    if (combo.sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon || editsACell(combo))
        return;
    combo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const auto again = [box = &combo] { fit(*box); };
    QAbstractItemModel *model = combo.model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &combo, again);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &combo, again);
    QObject::connect(model, &QAbstractItemModel::modelReset, &combo, again);
    QObject::connect(model, &QAbstractItemModel::dataChanged, &combo, again);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &combo, again);
    fit(combo);
}

// Sees each combo box as it is first shown (its polish), and again at every show, so a box whose
// model was replaced meanwhile is measured on what it holds.
class ComboWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
            if (auto *combo = qobject_cast<QComboBox *>(object)) {
                if (!combo->property(Fitted).toBool())
                    attach(*combo);
                else if (combo->sizeAdjustPolicy() == QComboBox::AdjustToContents && !editsACell(*combo))
                    fit(*combo);
            }
        return false;
    }
};

} // namespace

void fitComboBoxesToTheirItems()
{
    static ComboWatcher *watcher = nullptr;
    if (!watcher) {
        watcher = new ComboWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

} // namespace ui
