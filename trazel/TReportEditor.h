#pragma once

#include "trazel/DataFolder.h"
#include "trazel/DesignerSettings.h"
#include "trazel/OpenFileHistory.h"
#include "trazel/ReportDocument.h"

#include "platform/report/preview/PreviewWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QComboBox;
class QDockWidget;
class QFontComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace report {
class TemplateLoader;
} // namespace report

namespace trazel {
class DataFieldList;
class DesignArea;
class DropDownComboBox;
class RulerPanel;
} // namespace trazel

class TFormAbout;

// The designer's main window: the design area of one template with its rulers, the file, alignment,
// font and element bars, the status line with the element editors, the data-field list and the
// menus. It reads its settings and recent files from "Trazel.ini" in the program folder and
// writes them back when it closes.
class TReportEditor : public QMainWindow
{
    Q_OBJECT
public:
    // `programFolder` ends with "/".
    explicit TReportEditor(const QString &programFolder, QWidget *parent = nullptr);
    ~TReportEditor() override;

    trazel::ReportDocument &document() { return *m_document; }
    const trazel::OpenFileHistory &history() const { return m_history; }
    const trazel::DesignerSettings &settings() const { return m_settings; }
    trazel::DesignArea *designArea() const { return m_area; }
    QString dataFolder() const { return m_dataFolder ? m_dataFolder->path() : QString(); }
    QString helpFilePath() const { return m_helpPath; }
    report::PreviewWindow *preview() const { return m_preview; }

    // Where dialogs ask the user; tests answer instead.
    std::function<QString()> chooseOpenFile;
    std::function<QString()> chooseSaveFile;
    std::function<bool(QPrinter &)> choosePrinter;
    std::function<void()> endProgram;
    std::function<int()> screenHeight;

    // Puts the element bar at the top or on the left by the height available.
    void placeElementBar();

    // Commands, named after the menu items and buttons that run them.
    void FormShow();
    void NewMIClick();
    void LoadSpeedButtonClick();
    void OpenFileHistoryFileSelected(const QString &file);
    void SaveSpeedButtonClick();
    void SaveAsMIClick();
    void PreviewSpeedButtonClick();
    void PrintSpeedButtonClick();
    void PrinterSetupMIClick();
    void Databases1Click();
    void Options2Click();
    void OptionsSpeedButtonClick();
    void DeleteClick();
    void Panel2DblClick();
    void Ayuda1Click();
    void Indice1Click();
    void MenuItem19Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFileBar();
    void buildAlignmentBar();
    void buildFontBar();
    void buildElementBar();
    void buildStatusLine();
    void buildMenus();
    void buildHistoryMenu();
    void applyLanguageFile();
    void moveElementBar(Qt::ToolBarArea area);
    void layOutElementButtons(Qt::Orientation orientation);
    void moveUpperBars(Qt::ToolBarArea area);

    // Asks `question` about a modified report, with its file's name: Yes saves and goes on when the
    // save took, No goes on unsaved, Cancel stops. An unmodified report goes on at once.
    bool saveIfWanted(const QString &question);
    bool mayDropReport();
    bool openFile(const QString &file);
    bool saveTo(const QString &file);
    bool loadIntoLoader();
    void setCaption();
    void FormClose();
    bool FormCloseQuery();
    void QRepDesigner1SelectionChanged();
    void AllEditChange();
    void AllComboBoxChange();
    void ElementsComboBoxDropDown();
    void ElementsComboBoxChange();
    void chooseElementTool(QToolButton *button);
    void addBandOf(int kind);

    QString m_programFolder;
    QString m_helpPath;
    trazel::DesignerSettings m_settings;
    trazel::OpenFileHistory m_history;
    std::unique_ptr<trazel::DataFolder> m_dataFolder;
    trazel::ReportDocument *m_document;
    std::unique_ptr<report::TemplateLoader> m_loader;
    QPointer<report::PreviewWindow> m_preview;
    bool m_shown = false;

    trazel::DesignArea *m_area = nullptr;
    trazel::RulerPanel *m_ruler = nullptr;
    QScrollArea *m_scroll = nullptr;
    trazel::DataFieldList *m_fieldList = nullptr;
    QDockWidget *m_fieldDock = nullptr;
    QToolBar *m_fileBar = nullptr;
    QToolBar *m_alignBar = nullptr;
    QToolBar *m_fontBar = nullptr;
    QToolBar *m_elementPanel = nullptr;
    QWidget *m_elementButtons = nullptr;
    QList<QToolButton *> m_elementButtonList;
    QButtonGroup *m_elementGroup = nullptr;
    QFontComboBox *m_font = nullptr;
    QComboBox *m_fontSize = nullptr;
    QLabel *m_typeLabel = nullptr;
    QComboBox *m_allCombo = nullptr;
    QLineEdit *m_allEdit = nullptr;
    QFrame *m_panel2 = nullptr;
    trazel::DropDownComboBox *m_elements = nullptr;
    QLabel *m_xPos = nullptr;
    QLabel *m_yPos = nullptr;
    QLabel *m_size = nullptr;
    QMenu *m_fileMenu = nullptr;
    QList<QAction *> m_historyActions;
    QAction *m_historySeparator = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_elementTop = nullptr;
    QAction *m_elementLeft = nullptr;
    QAction *m_fontTop = nullptr;
    QAction *m_fontBottom = nullptr;
    QAction *m_showAlignBar = nullptr;
    QAction *m_showFontBar = nullptr;
    QAction *m_showElementBar = nullptr;
    QAction *m_showStatus = nullptr;
    QAction *m_showFields = nullptr;
    TFormAbout *m_about = nullptr;
};
