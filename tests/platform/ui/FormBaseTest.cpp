#include "platform/ui/FormBase.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

QColor titleColor = Qt::blue;

class RecordingForm : public ui::FormBase
{
public:
    RecordingForm() : ui::FormBase({[] { return QColor(Qt::white); }, [] { return titleColor; }})
    {
        panel = new QWidget(this);
        setTitlePanel(panel);
    }

    QWidget *panel;
    QStringList hooks;

protected:
    void FormShow() override { hooks << "show"; }
    void FormHide() override { hooks << "hide"; }
    void FormClose() override { hooks << "close"; }
};

} // namespace

TEST(FormBase, PaintsItsBackgroundAtCreationAndTheTitlePanelWhenShown)
{
    RecordingForm form;
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
    titleColor = Qt::red;
    form.show();
    EXPECT_EQ(form.panel->palette().color(QPalette::Window), QColor(Qt::red));
    form.hide();
    // A theme changed while the window was hidden shows at the next show.
    titleColor = Qt::green;
    form.show();
    EXPECT_EQ(form.panel->palette().color(QPalette::Window), QColor(Qt::green));
}

TEST(FormBase, HooksRunOnShowHideAndEveryWayOfClosing)
{
    RecordingForm form;
    form.show();
    form.accept();
    EXPECT_EQ(form.hooks, (QStringList{"show", "close", "hide"}));

    form.hooks.clear();
    form.show();
    form.close();
    EXPECT_EQ(form.hooks, (QStringList{"show", "close", "hide"}));

    form.hooks.clear();
    form.show();
    form.hide();
    EXPECT_EQ(form.hooks, (QStringList{"show", "hide"}));
}

