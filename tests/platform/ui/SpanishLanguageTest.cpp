/*
 * Checks the Spanish through live Qt widgets: a SpanishLanguage is built on the running
 * QApplication, dialogs and boxes are created after it, and their labels, buttons and model data
 * are compared with literal texts. Each test keeps that object local and declares its widgets
 * later, so they are destroyed before it. The first test also checks that the default locale is
 * back once the object is gone.
 */
#include "platform/ui/SpanishLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The texts keep the & that marks a shortcut key, so a caller has to look for "&Guardar", not
// "Guardar".
QStringList buttonTexts(const QDialogButtonBox *box)
{
    QStringList texts;
    for (const QAbstractButton *button : box->buttons())
        texts << button->text();
    return texts;
}

} // namespace

// What a program shows once it speaks Spanish: Qt's file dialog and calendars in Spanish, and
// numbers still written "1234.50".
TEST(SpanishLanguage, FileDialogsAndCalendarsSpeakSpanishAndNumbersKeepTheirNotation)
{
    const QLocale before;
    {
        ui::SpanishLanguage spanish(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        ASSERT_TRUE(spanish.translated());

        QFileDialog save(nullptr, QString(), QDir::tempPath());
        // A native dialog has no Qt child widgets, so the findChild calls below would return null.
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        save.show();
        EXPECT_EQ(save.findChild<QLabel *>("lookInLabel")->text(), QString::fromUtf8("Ver en:"));
        EXPECT_EQ(save.findChild<QLabel *>("fileNameLabel")->text(), QString::fromUtf8("&Nombre de fichero:"));
        const QStringList buttons = buttonTexts(save.findChild<QDialogButtonBox *>("buttonBox"));
        EXPECT_TRUE(buttons.contains("&Guardar")) << buttons.join('|').toStdString();
        EXPECT_TRUE(buttons.contains("Cancelar")) << buttons.join('|').toStdString();

        QCalendarWidget calendar;
        calendar.setSelectedDate(QDate(2026, 12, 14));
        calendar.show();
        EXPECT_EQ(calendar.findChild<QToolButton *>("qt_calendar_monthbutton")->text(), "diciembre");
        const QAbstractItemModel *days = calendar.findChild<QTableView *>("qt_calendar_calendarview")->model();
        QStringList header;
        // Row 0 holds the day names and column 0 the week numbers, so the names start at column 1;
        // their order also shows that the week begins on Monday.
        for (int column = 1; column < days->columnCount(); ++column)
            header << days->data(days->index(0, column)).toString();
        EXPECT_EQ(header, QString::fromUtf8("lun|mar|mié|jue|vie|sáb|dom").split('|'));

        QDoubleSpinBox amount;
        amount.setDecimals(2);
        // The default maximum, 99.99, would clamp 1234.5.
        amount.setMaximum(1e9);
        amount.setValue(1234.5);
        amount.show();
        EXPECT_EQ(amount.text(), "1234.50");
    }
    // The block has ended and `spanish` with it; a new QLocale() reads the default locale afresh.
    EXPECT_EQ(QLocale(), before);
}

// The file dialog's list names the kind of a folder in Spanish, a text Qt's own Spanish
// translations leave out.
TEST(SpanishLanguage, TheFileDialogCallsAFolderCarpeta)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("Reportes")));
    ui::SpanishLanguage spanish(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    QFileDialog dialogo(nullptr, QString(), carpeta.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.show();
    auto *modelo = dialogo.findChild<QFileSystemModel *>();
    ASSERT_NE(modelo, nullptr);
    // Column 2 of QFileSystemModel is the kind of the entry.
    const QModelIndex reportes = modelo->index(QDir(carpeta.path()).filePath(QStringLiteral("Reportes")), 2);
    EXPECT_EQ(modelo->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tipo"));
    // The model reads file details on another thread, so the text may arrive late.
    EXPECT_TRUE(QTest::qWaitFor([&] { return modelo->data(reportes).toString() == QStringLiteral("Carpeta"); }, 60000))
        << modelo->data(reportes).toString().toStdString();
}
