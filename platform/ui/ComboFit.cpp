#include "platform/ui/ComboFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace ui {

namespace {

const char *const Fitted = "ui_comboFit";

// The box's minimum width from its items, measured as the box measures them for its own size
// (and the least it shows, when it was given one), with its frame and arrow as its style draws
// them. The box's own size policy is left alone: adjusting to its contents, a box makes its popup
// list at each change of its items, a window of its own.
void fit(QComboBox &combo)
{
    const QFontMetrics metrics = combo.fontMetrics();
    int widest = combo.minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X'));
    for (int item = 0; item < combo.count(); ++item) {
        int width = metrics.horizontalAdvance(combo.itemText(item));
        if (!combo.itemIcon(item).isNull())
            width += combo.iconSize().width() + 4;
        widest = std::max(widest, width);
    }
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    const QSize contents(widest, std::max(metrics.height(), combo.iconSize().height()) + 2);
    combo.setMinimumWidth(combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, &combo).width());
}

// False for a box sized by the characters it was told to show, and for a box that edits a list's
// cell, which the list places.
bool fitted(const QComboBox &combo)
{
    if (combo.sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon)
        return false;
    for (const QWidget *w = combo.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(w))
            return false;
    return true;
}

const char *const FitDue = "ui_comboFitDue";

// Measures the box again once the change that is under way is over: a box filled item by item
// (a list of every owner) is measured once, not once per item over all the items before it.
void fitOnceChanged(QComboBox &combo)
{
    if (combo.property(FitDue).toBool())
        return;
    combo.setProperty(FitDue, true);
    QMetaObject::invokeMethod(&combo, [box = &combo] {
        box->setProperty(FitDue, false);
        fit(*box);
    }, Qt::QueuedConnection);
}

void attach(QComboBox &combo)
{
    combo.setProperty(Fitted, true);
    if (!fitted(combo))
        return;
    const auto again = [box = &combo] { fitOnceChanged(*box); };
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
                else if (fitted(*combo))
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
