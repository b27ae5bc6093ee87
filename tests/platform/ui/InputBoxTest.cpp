#include "platform/ui/InputBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QTimer>

#include <gtest/gtest.h>

// An input box is as narrow as its prompt; its caption still shows whole in the title bar, beside
// the icon and the title bar's buttons ("Ingres… ueldo" was cut in the middle).
TEST(InputBox, TheCaptionShowsWhole)
{
    for (const char *caption : {"Ingrese el número de recibo de sueldo", "Nuevo recibo de sueldo", "Proveedor nuevo"}) {
        int shownWidth = 0;
        QString shownTitle;
        QTimer::singleShot(0, [&shownWidth, &shownTitle] {
            if (auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                shownWidth = box->width();
                shownTitle = box->windowTitle();
                box->reject();
            }
        });
        EXPECT_EQ(ui::InputBox::ask(QString::fromUtf8(caption), QStringLiteral("Nº:"), QStringLiteral("1")), std::nullopt);
        EXPECT_EQ(shownTitle, QString::fromUtf8(caption));
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // The title bar's icon and its three buttons take well over a hundred pixels.
        EXPECT_GE(shownWidth, QFontMetrics(titleFont).horizontalAdvance(QString::fromUtf8(caption)) + 120) << caption;
    }
}
