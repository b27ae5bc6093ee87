// The window's parts: bars, menus, status line and the design area, and how they follow the
// selection.
#include "trazel/TReportEditor.h"

#include "trazel/ComponentNames.h"
#include "trazel/DataFieldList.h"
#include "trazel/DesignArea.h"
#include "trazel/DropDownComboBox.h"
#include "trazel/ElementBarPlace.h"
#include "trazel/Messages.h"
#include "trazel/PropertyEditing.h"
#include "trazel/RulerPanel.h"
#include "trazel/TFormAbout.h"

#include "platform/report/TemplateLoader.h"
#include "platform/report/TemplateProperties.h"
#include "platform/report/model/TemplateEnums.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/IniFile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using trazel::Align;
using trazel::Spacing;

namespace {

// Joined straight onto the program folder, as are the help path and a relative language file, so
// that folder has to end in a separator.
const QString kSettingsFile = QStringLiteral("Trazel.ini");

// The name is what applyLanguageFile() finds an action by. Returning the action lets its creation
// be wrapped in one expression.
QAction *named(QAction *action, const char *name)
{
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A bar button: its object name, hint and command; `text` is what it shows.
QAction *barButton(QToolBar *bar, const char *name, const QString &text, const QString &hint, std::function<void()> command)
{
    // The action and the button the bar makes for it get the same name; a search by name can thus
    // reach either, by the type asked for.
    QAction *action = bar->addAction(text, std::move(command));
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    if (QWidget *button = bar->widgetForAction(action))
        button->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// The document takes a pointer to m_settings before the settings file is read. It looks values up
// when it needs them, so what is read further down reaches it with no further call.
TReportEditor::TReportEditor(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder), m_document(new trazel::ReportDocument(&m_settings, this))
{
    setObjectName(QStringLiteral("ReportEditor"));
    setWindowTitle(QStringLiteral("Quor Trazel"));
    // The whole screen even where no window manager maximises it.
    resize(screen()->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
    // The dialogs are held as functions that can be replaced. The filter is put together at the
    // call, so it uses the extension from the settings file: with `.inf` it reads `Informes
    // (*.inf)`. An empty answer means the user cancelled.
    chooseOpenFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir un informe"), QString(),
                                            QStringLiteral("Informes (*%1)").arg(m_settings.reportFileExtension));
    };
    chooseSaveFile = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Guardar informe"), m_document->fileName(),
                                            QStringLiteral("Informes (*%1)").arg(m_settings.reportFileExtension));
    };
    choosePrinter = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    // The check runs as the window first shows, which may be before the event loop runs.
    endProgram = [this] {
        hide();
        // QCoreApplication::exit() has no effect while no event loop runs. The zero timer holds
        // the call until one does, and its context is the application, so it still comes if the
        // window is gone by then.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    };
    screenHeight = [this] { return screen()->geometry().height(); };

    m_ruler = new trazel::RulerPanel;
    m_area = new trazel::DesignArea(*m_document, m_settings);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("Scrollbox1"));
    m_scroll->setWidget(m_area);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The ruler has a scroll area of its own with the bars switched off. Nothing here scrolls it:
    // the ruler repaints at an offset taken from the design area's scroll bar.
    auto *rulerBox = new QScrollArea;
    rulerBox->setObjectName(QStringLiteral("ScrollBox2"));
    rulerBox->setWidget(m_ruler);
    rulerBox->setFixedHeight(m_ruler->height() + 2);
    rulerBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rulerBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(rulerBox);
    layout->addWidget(m_scroll, 1);
    setCentralWidget(central);
    // The window may get lower than its bars need: the element bar then moves to the top.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The ruler's scale and origin come from the design area and its offset from the scroll bar.
    // Both sources announce changes, and the call below the connections sets the starting values.
    const auto followScroll = [this] {
        m_ruler->setScale(m_area->pixelsPerMm(), m_area->pageLeft());
        m_ruler->setScroll(m_scroll->horizontalScrollBar()->value());
    };
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, followScroll);
    connect(m_area, &trazel::DesignArea::layoutChanged, this, followScroll);
    followScroll();

    m_fieldList = new trazel::DataFieldList;
    m_fieldDock = new QDockWidget(QStringLiteral("Campos de datos"), this);
    m_fieldDock->setObjectName(QStringLiteral("DataFieldDock"));
    m_fieldDock->setWidget(m_fieldList);
    addDockWidget(Qt::RightDockWidgetArea, m_fieldDock);

    buildFileBar();
    buildAlignmentBar();
    // Puts the font bar on a row of its own, under the file and alignment bars.
    addToolBarBreak();
    buildFontBar();
    buildElementBar();
    buildStatusLine();
    buildMenus();
    auto *undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    undo->setObjectName(QStringLiteral("UndoShortcut"));
    connect(undo, &QShortcut::activated, m_document, &trazel::ReportDocument::undo);

    // Connected once the bars, the status line and the menus exist. The document's own first
    // signals went out in its constructor, before this, so the selection handler is called by hand
    // at the end.
    connect(m_document, &trazel::ReportDocument::selectionChanged, this, &TReportEditor::QRepDesigner1SelectionChanged);
    // An edit can alter the values on show for the selected element, so the selection handler runs
    // here as well. While there is no data folder, the list is filled from one without a path.
    connect(m_document, &trazel::ReportDocument::changed, this, [this] {
        m_fieldList->fill(m_document->report(), m_dataFolder ? *m_dataFolder : trazel::DataFolder(QString()));
        QRepDesigner1SelectionChanged();
    });
    // Button 0 is the selection tool. setChecked() does not emit clicked(), so this moves the
    // pressed look without setting the area's tool again.
    connect(m_area, &trazel::DesignArea::toolUsed, this, [this] { m_elementGroup->button(0)->setChecked(true); });
    connect(m_area, &trazel::DesignArea::propertiesRequested, this, &TReportEditor::Panel2DblClick);

    // The settings and the recent files.
    const sys::IniFile ini(m_programFolder + kSettingsFile);
    // The order counts from here on: the history menu needs the history, the language file's name
    // comes from the settings, and the texts it replaces belong to bars and menus that have to
    // exist by then.
    m_settings.read(ini);
    m_history.read(ini);
    buildHistoryMenu();
    if (!m_settings.dataFieldList.isEmpty())
        m_fieldDock->resize(m_settings.dataFieldList.size());
    applyLanguageFile();
    m_typeLabel->clear();
    placeElementBar();
    m_helpPath = m_programFolder + QStringLiteral("Ayuda/Trazel.chm");
    m_about = new TFormAbout(this);
    QRepDesigner1SelectionChanged();
}

TReportEditor::~TReportEditor() = default;

void TReportEditor::buildFileBar()
{
    m_fileBar = addToolBar(QStringLiteral("Archivo"));
    m_fileBar->setObjectName(QStringLiteral("ToolBar2"));
    // Icons are set on the first three buttons; the others have none, and a tool button without an
    // icon shows its text.
    const auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
    barButton(m_fileBar, "NewSpeedButton", QStringLiteral("Nuevo"), QStringLiteral("Crear un nuevo informe"), [this] { NewMIClick(); })
        ->setIcon(icon(QStyle::SP_FileIcon));
    barButton(m_fileBar, "LoadSpeedButton", QStringLiteral("Abrir"), QStringLiteral("Abrir un informe"), [this] { LoadSpeedButtonClick(); })
        ->setIcon(icon(QStyle::SP_DialogOpenButton));
    barButton(m_fileBar, "SaveSpeedButton", QStringLiteral("Guardar"), QStringLiteral("Guardar informe actual"), [this] { SaveSpeedButtonClick(); })
        ->setIcon(icon(QStyle::SP_DialogSaveButton));
    barButton(m_fileBar, "PrintSpeedButton", QStringLiteral("Imprimir"), QStringLiteral("Imprimir informe"), [this] { PrintSpeedButtonClick(); });
    barButton(m_fileBar, "PreviewSpeedButton", QStringLiteral("Vista previa"), QStringLiteral("Presentación preeliminar"),
              [this] { PreviewSpeedButtonClick(); });
    m_fileBar->addSeparator();
    // The document checks for an empty selection or clipboard itself, so these need no test here.
    barButton(m_fileBar, "CutSpeedButton", QStringLiteral("Cortar"), QStringLiteral("Cortar al portapapeles"), [this] { m_document->cut(); });
    barButton(m_fileBar, "CopySpeedButton", QStringLiteral("Copiar"), QStringLiteral("Copiar al portapapeles"), [this] { m_document->copy(); });
    barButton(m_fileBar, "PasteSpeedButton", QStringLiteral("Pegar"), QStringLiteral("Pegar desde el portapapeles"), [this] { m_document->paste(); });
    barButton(m_fileBar, "DeleteSpeedButton", QStringLiteral("Borrar"), QString(), [this] { DeleteClick(); });
    m_fileBar->addSeparator();
    barButton(m_fileBar, "ToolButton1", QStringLiteral("Tablas"), QStringLiteral("Base de datos"), [this] { Databases1Click(); });
    barButton(m_fileBar, "ToolButton12", QStringLiteral("Salir"), QStringLiteral("Salir de Quor Trazel"), [this] { close(); });
}

void TReportEditor::buildAlignmentBar()
{
    m_alignBar = addToolBar(QStringLiteral("Alineación"));
    m_alignBar->setObjectName(QStringLiteral("ToolbarPanel"));
    trazel::ReportDocument *d = m_document;
    barButton(m_alignBar, "SendToBackButton", QStringLiteral("Atrás"), QStringLiteral("Enviar elemento hacia atrás"), [d] { d->sendToBack(); });
    barButton(m_alignBar, "BringToFrontButton", QStringLiteral("Frente"), QStringLiteral("Traer elemento al frente"), [d] { d->bringToFront(); });
    m_alignBar->addSeparator();
    const struct {
        const char *name;
        const char *text;
        const char *hint;
        std::function<void()> command;
    } buttons[] = {
        {"LeftButton", "|<", "Alinear bordes izquierdos", [d] { d->align(Align::Left); }},
        {"CenterHorizontalButton", "|=|", "Alinear horizontalmente al centro", [d] { d->align(Align::CenterHorizontal); }},
        {"ParentCenterHorizontalButton", "[|]", "Centrar en la banda horizontalmente", [d] { d->align(Align::BandHorizontal); }},
        {"HorizontalEqualButton", "|-|-|", "Espacios iguales horizontalmente", [d] { d->space(Spacing::Horizontal); }},
        {"RightButton", ">|", "Alinear bordes derechos", [d] { d->align(Align::Right); }},
        {"TopButton", "T", "Alinear bordes superiores", [d] { d->align(Align::Top); }},
        {"CenterVerticalButton", "=", "Alinear verticalmente al centro", [d] { d->align(Align::CenterVertical); }},
        {"ParentCenterVerticalButton", "[=]", "Centrar en la banda verticalmente", [d] { d->align(Align::BandVertical); }},
        {"VerticalEqualButton", "≡", "Espacios iguales verticalmente", [d] { d->space(Spacing::Vertical); }},
        {"BottomButton", "⊥", "Alinear bordes inferiores", [d] { d->align(Align::Bottom); }},
    };
    for (const auto &b : buttons)
        barButton(m_alignBar, b.name, QString::fromUtf8(b.text), QString::fromUtf8(b.hint), b.command);
}

void TReportEditor::buildFontBar()
{
    m_fontBar = addToolBar(QStringLiteral("Fuentes"));
    m_fontBar->setObjectName(QStringLiteral("PropertyPanel"));
    m_font = new QFontComboBox;
    m_font->setObjectName(QStringLiteral("FontComboBox"));
    m_font->setToolTip(QStringLiteral("Fuente"));
    m_fontBar->addWidget(m_font);
    m_fontSize = new QComboBox;
    m_fontSize->setObjectName(QStringLiteral("FontSizeComboBox"));
    m_fontSize->setToolTip(QStringLiteral("Tamaño de la fuente"));
    m_fontSize->setEditable(true);
    for (int size : {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_fontSize->addItem(QString::number(size));
    m_fontSize->setCurrentText(QStringLiteral("10"));
    m_fontBar->addWidget(m_fontSize);
    // activated() comes from the user's choice and not from code that sets the box, so showing an
    // element's font there does not write it back. With nothing selected editSelection() makes no
    // undo step.
    connect(m_font, &QFontComboBox::activated, this, [this] {
        const QString family = m_font->currentFont().family();
        m_document->editSelection([&](report::Element &e) { e.font.family = family; });
    });
    // The size typed is read as the template reads it: one no element can have is told, naming
    // the box and what it admits; the box keeps the text as typed, selected, to be mended, and the
    // elements keep their size.
    connect(m_fontSize, &QComboBox::textActivated, this, [this](const QString &text) {
        if (text.trimmed().isEmpty())
            return;
        // A scratch element takes the typed text through the template's own property table; no
        // selected element is touched until the text has passed. Its font size is then copied to
        // the selection.
        report::Element typed;
        if (const std::optional<QString> fault = trazel::applyProperties<report::Element>(
                typed, report::elementProperties(), {{QStringLiteral("fontSize"), text}}, [](const auto &, auto &) {})) {
            trazel::showError(*fault);
            // Enter added what was typed to the list of sizes: a size refused is none to offer.
            if (const int ofrecido = m_fontSize->findText(text); ofrecido >= 0)
                m_fontSize->removeItem(ofrecido);
            // After the removal, because taking out the current item changes the text in the box.
            m_fontSize->setEditText(text);
            m_fontSize->setFocus();
            m_fontSize->lineEdit()->selectAll();
            return;
        }
        m_document->editSelection([&](report::Element &e) { e.font.size = typed.font.size; });
    });
    // The flag is a pointer to a member, so one function serves bold, italic and underline.
    // barButton() gets an empty command because a command there has no argument, and the new state
    // is needed: triggered(bool) delivers it.
    const auto fontStyle = [this](const char *name, const char *text, const char *hint, bool report::Font::*flag) {
        QAction *action = barButton(m_fontBar, name, QString::fromUtf8(text), QString::fromUtf8(hint), [] {});
        action->setCheckable(true);
        // The selection takes the button's state as a whole: with one bold element and one plain,
        // switching it on makes both bold, it does not flip each. setChecked() from code does not
        // emit triggered().
        connect(action, &QAction::triggered, this, [this, flag](bool on) {
            m_document->editSelection([&](report::Element &e) { e.font.*flag = on; });
        });
    };
    fontStyle("BoldSpeedButton", "N", "Negrita", &report::Font::bold);
    fontStyle("ItalicSpeedButton", "K", "Italica", &report::Font::italic);
    fontStyle("UnderlineSpeedButton", "S", "Subrayado", &report::Font::underline);
    barButton(m_fontBar, "FontColorSpeedbutton", QStringLiteral("Color"), QStringLiteral("Color de fuente"), [this] {
        // The dialog opens on the first selected element's colour, or black with none selected. A
        // cancelled dialog returns an invalid colour, and the elements keep theirs.
        const report::Element *first = m_document->selection().empty() ? nullptr : m_document->element(m_document->selection().front());
        const QColor color = QColorDialog::getColor(first ? first->font.color : QColor(Qt::black), this);
        if (color.isValid())
            m_document->editSelection([&](report::Element &e) { e.font.color = color; });
    });
    const auto alignment = [this](const char *name, const char *text, const char *hint, report::Alignment how) {
        barButton(m_fontBar, name, QString::fromUtf8(text), QString::fromUtf8(hint),
                  [this, how] { m_document->editSelection([how](report::Element &e) { e.alignment = how; }); });
    };
    alignment("TextLeftAlignButton", "≡<", "Alinear a la izquierda", report::Alignment::Left);
    alignment("TextCenterAlignButton", "≡", "Centrar", report::Alignment::Center);
    alignment("TextRightAlignButton", ">≡", "Alinear a la derecha", report::Alignment::Right);
    barButton(m_fontBar, "ToolButton37", QStringLiteral("Marco"), QStringLiteral("Dibujar marco"), [this] { m_document->frameSelection(); });

    // Both places in this menu move the file, alignment and font bars together. The two marks are
    // not in an exclusive group; moveUpperBars() sets them.
    auto *popup = new QMenu(m_fontBar);
    popup->setObjectName(QStringLiteral("PropertyPanelPopupMenu"));
    m_fontTop = named(popup->addAction(QStringLiteral("Arriba"), this, [this] { moveUpperBars(Qt::TopToolBarArea); }), "PropMenuTop");
    m_fontBottom = named(popup->addAction(QStringLiteral("Abajo"), this, [this] { moveUpperBars(Qt::BottomToolBarArea); }), "PropMenuBottom");
    m_fontTop->setCheckable(true);
    m_fontBottom->setCheckable(true);
    m_fontTop->setChecked(true);
    popup->addSeparator();
    named(popup->addAction(QStringLiteral("Visible"), this, [this] {
              m_fontBar->hide();
              m_showFontBar->setChecked(false);
          }),
          "Visible1");
    // Replaces the main window's own menu for showing and hiding bars. The position arrives in the
    // bar's coordinates and a popup wants screen ones, hence mapToGlobal().
    m_fontBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_fontBar, &QWidget::customContextMenuRequested, this, [this, popup](QPoint at) { popup->popup(m_fontBar->mapToGlobal(at)); });
}

void TReportEditor::buildElementBar()
{
    m_elementPanel = new QToolBar(QStringLiteral("Elementos"), this);
    m_elementPanel->setObjectName(QStringLiteral("ElementPanel"));
    addToolBar(Qt::LeftToolBarArea, m_elementPanel);
    // The element toolbar: one row across the top, two columns on the left, so that every button
    // shows on a low screen too.
    m_elementButtons = new QWidget(m_elementPanel);
    m_elementButtons->setObjectName(QStringLiteral("ToolBarComponent"));
    auto *grid = new QGridLayout(m_elementButtons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    // The buttons sit in one widget, a single item to the tool bar, because a tool bar alone lays
    // its items in one line and two columns are needed on the left.
    m_elementPanel->addWidget(m_elementButtons);
    // Moving the bar between top and left turns its orientation, and the buttons are laid out anew
    // from this signal.
    connect(m_elementPanel, &QToolBar::orientationChanged, this, &TReportEditor::layOutElementButtons);
    m_elementGroup = new QButtonGroup(this);
    m_elementGroup->setExclusive(true);

    using K = report::ElementKind;
    const struct {
        const char *name;
        const char *text;
        const char *hint;
        int kind; // an element kind, or -1 for the selection tool, -2... for the band commands
        bool visible;
    } buttons[] = {
        {"NormalSpeedButton", "↖", "", -1, true},
        {"BandSpeedButton", "Banda", "Añade nueva banda", -2, true},
        {"ChildSpeedbutton", "Hija", "Banda hija", -3, true},
        {"SubdetailSpeedButton", "Subdet.", "Banda de subdetalle", -4, true},
        {"GroupSpeedButton", "Grupo", "Banda de grupo", -5, true},
        {"LabelSpeedButton", "A", "Etiqueta", int(K::Label), true},
        {"MemoSpeedButton", "Memo", "Memo", int(K::Memo), true},
        {"ImageSpeedButton", "Img", "Imagen", int(K::Image), true},
        {"ShapeSpeedButton", "□", "Formas", int(K::Shape), true},
        {"SysdataSpeedButton", "Sis", "Campo de sistema", int(K::SystemData), true},
        {"DBTextSpeedButton", "[A]", "Campo de datos", int(K::DataField), true},
        {"DBImageSpeedButton", "[Img]", "Imagen en campo de datos", int(K::DataImage), true},
        {"ExpressionSpeedButton", "f(x)", "Fórmula", int(K::Expression), true},
        {"RichtextSpeedButton", "RTF", "Texto enriquecido", int(K::RichText), true},
        {"DBRichtextSpeedButton", "[RTF]", "Texto enriquecido en campo de datos", int(K::DataRichText), true},
        {"TeechartSpeedButton", "Gráf.", "Gráfico", -9, false},
        {"DBBarcodeSpeedButton", "[|||]", "Código de barras em campo de datos", int(K::BarCode), true},
        {"BarcodeSpeedButton", "|||", "Código de barras", int(K::BarCode), true},
        {"CheckboxSpeedButton", "☑", "", -9, false},
        {"GridSpeedButton", "▦", "", -9, false},
    };
    for (const auto &b : buttons) {
        auto *button = new QToolButton;
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(QString::fromUtf8(b.text));
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setProperty("kind", b.kind);
        button->setParent(m_elementButtons);
        button->setAutoRaise(true);
        // Comes after setParent(): a widget shown without a parent would open as a window of its
        // own.
        button->setVisible(b.visible);
        m_elementButtonList << button;
        // Three cases by kind: from -1 up a tool that stays pressed, from -2 to -5 a band command
        // that acts at once, and -9 a button with nothing connected, hidden by the table.
        if (b.kind >= -1) {
            button->setCheckable(true);
            // The id is the kind plus one, so the selection tool, -1, gets 0. Passing -1 itself
            // would make the group assign an id of its own choice, and button(0) would not find
            // the tool.
            m_elementGroup->addButton(button, b.kind + 1);
            connect(button, &QToolButton::clicked, this, [this, button] { chooseElementTool(button); });
        } else if (b.kind > -9) {
            // `b` is captured by value, since the table is gone when the button is clicked.
            connect(button, &QToolButton::clicked, this, [this, b] { addBandOf(b.kind); });
        }
    }
    m_elementGroup->button(0)->setChecked(true);
    // The bar was put on the left before orientationChanged was connected, so the first layout is
    // asked for here.
    layOutElementButtons(Qt::Vertical);

    auto *popup = new QMenu(m_elementPanel);
    popup->setObjectName(QStringLiteral("ElementPanelPopupMenu"));
    m_elementTop = named(popup->addAction(QStringLiteral("Arriba"), this, [this] { moveElementBar(Qt::TopToolBarArea); }),
                         "TopElementPanelMI");
    m_elementLeft = named(popup->addAction(QStringLiteral("Izquierda"), this, [this] { moveElementBar(Qt::LeftToolBarArea); }),
                          "LeftElementPanelMI");
    m_elementTop->setCheckable(true);
    m_elementLeft->setCheckable(true);
    m_elementLeft->setChecked(true);
    popup->addSeparator();
    QAction *visible = named(popup->addAction(QStringLiteral("Visible")), "ElementVisibleMI");
    // The action is looked up at the click, so it does not have to exist yet: the menus are built
    // after this bar.
    connect(visible, &QAction::triggered, this, [this] { m_showElementBar->trigger(); });
    m_elementPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_elementPanel, &QWidget::customContextMenuRequested, this,
            [this, popup](QPoint at) { popup->popup(m_elementPanel->mapToGlobal(at)); });
}

void TReportEditor::layOutElementButtons(Qt::Orientation orientation)
{
    auto *grid = static_cast<QGridLayout *>(m_elementButtons->layout());
    int place = 0;
    // Buttons are taken out and put back in table order, closing the gaps. Hidden ones take no
    // place: on the left the 17 shown fill places 0 to 16, so place 15 is row 7, column 1, and the
    // last one stands alone in row 8.
    for (QToolButton *button : std::as_const(m_elementButtonList)) {
        grid->removeWidget(button);
        // isHidden() tells what was hidden on purpose; isVisible() would be false for every button
        // until the window shows.
        if (button->isHidden())
            continue;
        if (orientation == Qt::Horizontal)
            grid->addWidget(button, 0, place);
        else
            grid->addWidget(button, place / 2, place % 2);
        ++place;
    }
}

void TReportEditor::chooseElementTool(QToolButton *button)
{
    const int kind = button->property("kind").toInt();
    // Shift is read at the moment of the click and passed on as `keep`. The selection button, kind
    // -1, becomes no tool at all.
    const bool keep = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    m_area->setTool(kind < 0 ? std::nullopt : std::optional(report::ElementKind(kind)), keep);
}

void TReportEditor::addBandOf(int command)
{
    using B = report::BandKind;
    switch (command) {
    case -3: m_document->addBand(B::Child); return;
    case -4: m_document->addBand(B::SubDetail); return;
    case -5: m_document->addBand(B::GroupHeader); return;
    default: break;
    }
    // A new band of any kind: the kind is chosen from its caption.
    QMenu kinds(this);
    kinds.setObjectName(QStringLiteral("BandKindMenu"));
    // Steps through the enumeration by number, so the kinds offered are those from Title to
    // PageFooter in its order. `kind` is captured by value because it changes with the loop.
    // Closing the menu without a choice adds no band.
    for (int kind = int(B::Title); kind <= int(B::PageFooter); ++kind)
        kinds.addAction(trazel::bandCaption(B(kind)), this, [this, kind] { m_document->addBand(B(kind)); });
    kinds.exec(QCursor::pos());
}

void TReportEditor::placeElementBar()
{
    int controls = 0;
    for (QAction *action : m_elementPanel->actions())
        controls += action->isVisible() ? 1 : 0;
    const bool maximized = windowState() & Qt::WindowMaximized;
    // elementBarSide() decides from the count, the window's state and height and the screen's
    // height, asked through screenHeight so it can be replaced. Where the bar is already on that
    // side, moveElementBar() returns at once.
    const trazel::BarSide side = trazel::elementBarSide(controls, maximized, height(), screenHeight());
    moveElementBar(side == trazel::BarSide::Top ? Qt::TopToolBarArea : Qt::LeftToolBarArea);
}

void TReportEditor::moveElementBar(Qt::ToolBarArea area)
{
    if (toolBarArea(m_elementPanel) == area)
        return;
    // addToolBar() on a bar the window already has just moves it. show() brings back a bar that
    // was hidden, unlike moveUpperBars(), which keeps each bar as it was.
    addToolBar(area, m_elementPanel);
    m_elementPanel->show();
    m_elementTop->setChecked(area == Qt::TopToolBarArea);
    m_elementLeft->setChecked(area == Qt::LeftToolBarArea);
}

void TReportEditor::moveUpperBars(Qt::ToolBarArea area)
{
    for (QToolBar *bar : {m_fileBar, m_alignBar, m_fontBar}) {
        // isVisibleTo() tells whether the bar would show with the window, so it is right before
        // the window is on screen too, when isVisible() is false.
        const bool visible = bar->isVisibleTo(this);
        addToolBar(area, bar);
        bar->setVisible(visible);
    }
    // The click has already toggled the entry chosen; setting both here keeps exactly one of them
    // ticked.
    m_fontTop->setChecked(area == Qt::TopToolBarArea);
    m_fontBottom->setChecked(area == Qt::BottomToolBarArea);
}

void TReportEditor::buildStatusLine()
{
    QStatusBar *status = statusBar();
    status->setObjectName(QStringLiteral("StatusPanel"));
    m_typeLabel = new QLabel;
    m_typeLabel->setObjectName(QStringLiteral("TypeLabel"));
    m_typeLabel->setMinimumWidth(120);
    m_allCombo = new QComboBox;
    m_allCombo->setObjectName(QStringLiteral("AllComboBox"));
    m_allCombo->setEditable(true);
    m_allCombo->setMinimumWidth(200);
    m_allEdit = new QLineEdit;
    m_allEdit->setObjectName(QStringLiteral("AllEdit"));
    m_allEdit->setMinimumWidth(300);
    m_panel2 = new QFrame;
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setFrameShape(QFrame::StyledPanel);
    m_panel2->installEventFilter(this);
    auto *panel2Layout = new QHBoxLayout(m_panel2);
    panel2Layout->setContentsMargins(2, 0, 2, 0);
    m_elements = new trazel::DropDownComboBox;
    m_elements->setObjectName(QStringLiteral("ElementsComboBox"));
    m_elements->setMinimumWidth(180);
    m_elements->onDropDown = [this] { ElementsComboBoxDropDown(); };
    panel2Layout->addWidget(m_elements);
    auto *panel3 = new QFrame;
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->setFrameShape(QFrame::StyledPanel);
    auto *panel3Layout = new QHBoxLayout(panel3);
    panel3Layout->setContentsMargins(4, 0, 4, 0);
    m_xPos = new QLabel;
    m_xPos->setObjectName(QStringLiteral("XPosLabel"));
    m_yPos = new QLabel;
    m_yPos->setObjectName(QStringLiteral("YPosLabel"));
    m_size = new QLabel;
    m_size->setObjectName(QStringLiteral("Label1"));
    for (QLabel *label : {m_xPos, m_yPos, m_size})
        panel3Layout->addWidget(label);
    // Widgets added with addWidget() sit on the left and give way to temporary messages; the
    // permanent ones stay on the right. The edit box alone has a stretch and takes the spare
    // width.
    status->addWidget(m_typeLabel);
    status->addWidget(m_allCombo);
    status->addWidget(m_allEdit, 1);
    status->addPermanentWidget(m_panel2);
    status->addPermanentWidget(panel3);
    // Comes on Enter or when the box loses focus, not at every key, so a half-typed value is not
    // applied.
    connect(m_allEdit, &QLineEdit::editingFinished, this, &TReportEditor::AllEditChange);
    connect(m_allCombo, &QComboBox::textActivated, this, &TReportEditor::AllComboBoxChange);
    connect(m_elements, &QComboBox::textActivated, this, &TReportEditor::ElementsComboBoxChange);
}

bool TReportEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel2 && event->type() == QEvent::MouseButtonDblClick) {
        Panel2DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TReportEditor::applyLanguageFile()
{
    if (m_settings.languageFile.isEmpty())
        return;
    QString path = m_settings.languageFile;
    // A relative name counts from the program folder, not from the current directory.
    if (QFileInfo(path).isRelative())
        path = m_programFolder + path;
    const sys::IniFile language(path);
    const QString section = QStringLiteral("RepFormDB");
    // The keys are object names; a name found on nothing is passed over. Actions are tried first,
    // which settles the bar buttons that share a name with their action: `BoldSpeedButton` changes
    // the caption, while `LabelSpeedButton`, a plain tool button, gets its hint replaced.
    for (const QString &name : language.keys(section)) {
        const QString text = language.readString(section, name);
        if (auto *action = findChild<QAction *>(name))
            action->setText(text);
        else if (auto *button = findChild<QToolButton *>(name))
            button->setToolTip(text);
        else if (auto *menu = findChild<QMenu *>(name))
            menu->setTitle(text);
    }
}
