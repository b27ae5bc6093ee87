// The window's menus and what follows the designer's selection.
#include "trazel/TReportEditor.h"

#include "trazel/ComponentNames.h"
#include "trazel/DataFieldList.h"
#include "trazel/DesignArea.h"
#include "trazel/DropDownComboBox.h"
#include "trazel/PropertyCommands.h"


#include <QComboBox>
#include <QDockWidget>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using trazel::Align;
using trazel::Spacing;

namespace {

// The object name is what findChild looks an action up by, so it has to be unique within the
// window. The menu owns the new action, and the returned pointer lets the caller hide it or keep
// it. With no keys given, the empty sequence means no shortcut.
QAction *item(QMenu *menu, const char *name, const QString &text, std::function<void()> command, QKeySequence keys = {})
{
    QAction *action = menu->addAction(text, std::move(command));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

// What the quick editors of the status line change: an element's text, its field, or the kind of
// system data or shape it shows.
enum class MainProperty { Text, Field, SystemData, Shape };

// Both directions rely on this one choice: QRepDesigner1SelectionChanged uses it to pick the
// editor to show, and AllComboBoxChange to decide where the choice is stored. A new element kind
// falls to Text until it gets a case here.
MainProperty mainPropertyOf(const report::Element &e)
{
    using K = report::ElementKind;
    switch (e.kind) {
    case K::DataField:
    case K::DataImage:
    case K::DataRichText: return MainProperty::Field;
    case K::SystemData: return MainProperty::SystemData;
    case K::Shape: return MainProperty::Shape;
    // A bar code can carry fixed text or a field, and a filled dataField wins: with "CODE" in it
    // the field list is offered, with an empty one the text is edited.
    case K::BarCode: return e.dataField.isEmpty() ? MainProperty::Text : MainProperty::Field;
    default: return MainProperty::Text;
    }
}

// Gives 12.5 as "12.50", with a point whatever the user's locale, since QString::number ignores
// it.
QString millimetres(double mm) { return QString::number(mm, 'f', 2); }

} // namespace

// The document, the bars, the element panel and the field dock must exist before this runs,
// because their pointers are used here. It must also run before buildHistoryMenu, which needs the
// file menu and its last separator.
void TReportEditor::buildMenus()
{
    // The lambdas below copy this pointer, so the edit actions stay tied to the document object
    // that exists now. Putting another object in m_document later would not reach them.
    trazel::ReportDocument *d = m_document;
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&Archivo"));
    m_fileMenu->setObjectName(QStringLiteral("FileMenu"));
    item(m_fileMenu, "NewMI", QStringLiteral("&Nuevo"), [this] { NewMIClick(); });
    item(m_fileMenu, "LoadMI", QStringLiteral("&Abrir"), [this] { LoadSpeedButtonClick(); });
    item(m_fileMenu, "SaveMI", QStringLiteral("&Guardar"), [this] { SaveSpeedButtonClick(); });
    m_saveAs = item(m_fileMenu, "SaveAsMI", QStringLiteral("Guardar &como..."), [this] { SaveAsMIClick(); });
    m_fileMenu->addSeparator();
    item(m_fileMenu, "PreviewMI", QStringLiteral("&Presentación preliminar"), [this] { PreviewSpeedButtonClick(); });
    m_fileMenu->addSeparator();
    item(m_fileMenu, "PrintMI", QStringLiteral("&Imprimir"), [this] { PrintSpeedButtonClick(); });
    item(m_fileMenu, "PrinterSetupMI", QStringLiteral("Confi&gurar impresora"), [this] { PrinterSetupMIClick(); });
    m_fileMenu->addSeparator();
    item(m_fileMenu, "ExitMI", QStringLiteral("&Salir"), [this] { close(); });
    // Stays the last fixed entry of the menu: buildHistoryMenu appends the recent files after it.
    m_historySeparator = m_fileMenu->addSeparator();

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edición"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    item(edit, "UndoMI", QStringLiteral("&Deshacer"), [d] { d->undo(); })->setVisible(false);
    edit->addSeparator();
    // Qt offers a key to the focused widget before it runs a shortcut, so a line edit with the
    // focus keeps Ctrl+X, Ctrl+C, Ctrl+V and Delete for its own text.
    item(edit, "CutMI", QStringLiteral("Cortar"), [d] { d->cut(); }, QKeySequence(Qt::CTRL | Qt::Key_X));
    item(edit, "CopyMI", QStringLiteral("Copiar"), [d] { d->copy(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
    item(edit, "PasteMI", QStringLiteral("Pegar"), [d] { d->paste(); }, QKeySequence(Qt::CTRL | Qt::Key_V));
    item(edit, "DeleteMI", QStringLiteral("Borrar"), [this] { DeleteClick(); }, QKeySequence(Qt::Key_Delete));
    edit->addSeparator();
    QMenu *align = edit->addMenu(QStringLiteral("&Alinear"));
    item(align, "AlignLeftMI", QStringLiteral("&Izquierda"), [d] { d->align(Align::Left); });
    item(align, "AlignRightMI", QStringLiteral("&Derecha"), [d] { d->align(Align::Right); });
    item(align, "AlignTopMI", QStringLiteral("&Arriba"), [d] { d->align(Align::Top); });
    item(align, "AlignBottomMI", QStringLiteral("&Abajo"), [d] { d->align(Align::Bottom); });
    QMenu *centre = edit->addMenu(QStringLiteral("&Centrar elementos"));
    item(centre, "CenterHorizontalMI", QStringLiteral("&Horizontal"), [d] { d->align(Align::CenterHorizontal); });
    item(centre, "CenterVerticalMI", QStringLiteral("&Vertical"), [d] { d->align(Align::CenterVertical); });
    QMenu *inBand = edit->addMenu(QStringLiteral("Centrar en la &banda"));
    item(inBand, "BandHorizontalMI", QStringLiteral("&Horizontal"), [d] { d->align(Align::BandHorizontal); });
    item(inBand, "BandVerticalMI", QStringLiteral("&Vertical"), [d] { d->align(Align::BandVertical); });
    QMenu *spacing = edit->addMenu(QStringLiteral("&Espacios iguales"));
    item(spacing, "SpaceHorizontalMI", QStringLiteral("&Horizontal"), [d] { d->space(Spacing::Horizontal); });
    item(spacing, "SpaceVerticalMI", QStringLiteral("&Vertical"), [d] { d->space(Spacing::Vertical); });
    edit->addSeparator();
    item(edit, "SendToBackMI", QStringLiteral("Enviar hacia atrás"), [d] { d->sendToBack(); });
    item(edit, "BringToFrontMI", QStringLiteral("Traer al frente"), [d] { d->bringToFront(); });

    QMenu *view = menuBar()->addMenu(QStringLiteral("&Ver"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    // The command is empty because the work hangs on toggled, which also fires when code calls
    // setChecked. Action and bar therefore move together whoever changes the action.
    const auto toggle = [&](const char *name, const QString &text, QWidget *bar) {
        QAction *action = item(view, name, text, [] {});
        action->setCheckable(true);
        // Set before the connection below, so that building the menu does not itself call
        // setVisible on the bar.
        action->setChecked(true);
        connect(action, &QAction::toggled, bar, &QWidget::setVisible);
        return action;
    };
    m_showAlignBar = toggle("Toolbar1", QStringLiteral("Barra de herramientas"), m_alignBar);
    m_showFontBar = toggle("Fonttoolbar1", QStringLiteral("Barra de fuentes"), m_fontBar);
    m_showElementBar = toggle("Elementtoolbar1", QStringLiteral("Barra de elementos"), m_elementPanel);
    m_showStatus = toggle("Statusline1", QStringLiteral("Linea de estado"), statusBar());
    m_showFields = toggle("DataFields1", QStringLiteral("Campos de datos"), m_fieldDock);
    // A dock can also be closed from its own title bar, which does not touch the action. The check
    // mark is brought up to date just before the menu opens.
    connect(view, &QMenu::aboutToShow, this, [this] { m_showFields->setChecked(m_fieldDock->isVisible()); });
    view->addSeparator();
    QMenu *zoom = view->addMenu(QStringLiteral("Ampliar"));
    item(zoom, "Normalgre1", QStringLiteral("Tamaño por defecto"), [this] { m_area->setZoom(100); });
    // The step is added, not multiplied: from 100 it asks for 125, and from 125 for 150.
    item(zoom, "ZoomInMI", QStringLiteral("Incrementar"), [this] { m_area->setZoom(m_area->zoom() + 25); });
    item(zoom, "ZoomOutMI", QStringLiteral("Decrementar"), [this] { m_area->setZoom(m_area->zoom() - 25); });
    view->addSeparator();
    // This entry and the next only switch their state on. "Reiniciar bandas" is the entry that
    // switches both off again.
    item(view, "RotateBandsMI", QStringLiteral("Rotar bandas"), [this] { m_area->setCaptionsRotated(true); });
    item(view, "HideBandsMI", QStringLiteral("Ocultar bandas"), [this] { m_area->setBandsCollapsed(true); });
    item(view, "ResetBandsMI", QStringLiteral("Reiniciar bandas"), [this] {
        m_area->setCaptionsRotated(false);
        m_area->setBandsCollapsed(false);
    });
    view->addSeparator();
    item(view, "OptionsSpeedButton", QStringLiteral("&Opciones"), [this] { OptionsSpeedButtonClick(); });

    QMenu *reportMenu = menuBar()->addMenu(QStringLiteral("&Informe"));
    reportMenu->setObjectName(QStringLiteral("ReportMenu"));
    item(reportMenu, "Options2", QStringLiteral("&Opciones"), [this] { Options2Click(); });
    reportMenu->addSeparator();
    item(reportMenu, "Databases1", QStringLiteral("&Bases de datos..."), [this] { Databases1Click(); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("Ay&uda"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    item(help, "Ayuda1", QStringLiteral("A&yuda"), [this] { Ayuda1Click(); }, QKeySequence(Qt::Key_F1));
    item(help, "Indice1", QStringLiteral("&Indice"), [this] { Indice1Click(); });
    help->addSeparator();
    item(help, "MenuItem19", QStringLiteral("Acerca de ..."), [this] { MenuItem19Click(); });
}

// Can be called again whenever the history changes: it drops its former entries and builds them
// anew from m_history.
void TReportEditor::buildHistoryMenu()
{
    // An entry may be the one being chosen right now: it goes once its signal is over.
    for (QAction *old : std::as_const(m_historyActions)) {
        m_fileMenu->removeAction(old);
        // Until the deferred deletion the old action is still a child of the menu, and with its
        // name kept findChild could return it instead of the new "History1".
        old->setObjectName(QString());
        old->deleteLater();
    }
    m_historyActions.clear();
    m_historySeparator->setVisible(!m_history.files().isEmpty());
    for (int i = 0; i < int(m_history.files().size()); ++i) {
        // The path is copied into the lambda. An index could point to another file once the
        // history has been reordered.
        const QString file = m_history.files()[i];
        QAction *action = m_fileMenu->addAction(m_history.menuText(i), this, [this, file] { OpenFileHistoryFileSelected(file); });
        // Names count from 1, so the most prominent entry, index 0, is "History1", the name the
        // screenshot run in main.cpp looks for.
        action->setObjectName(QStringLiteral("History%1").arg(i + 1));
        m_historyActions << action;
    }
}

// Carries the state of the document to the widgets; AllEditChange and AllComboBoxChange carry it
// back. With several elements selected, the first one supplies the type, name, position, size and
// font shown.
void TReportEditor::QRepDesigner1SelectionChanged()
{
    const auto &selection = m_document->selection();
    // Null when no element is selected. The selected band is then described instead, and a
    // negative band number means there is none either.
    const report::Element *e = selection.empty() ? nullptr : m_document->element(selection.front());
    const int band = m_document->selectedBand();
    m_typeLabel->setText(e ? trazel::elementCaption(e->kind)
                           : band >= 0 ? trazel::bandCaption(m_document->report().bands[band].kind) : QString());
    // Only the current name is put in the box here; ElementsComboBoxDropDown loads the full list
    // when it is opened.
    m_elements->clear();
    if (e || band >= 0)
        m_elements->addItem(e ? e->name : m_document->report().bands[band].name);

    const bool single = selection.size() == 1;
    const MainProperty main = e ? mainPropertyOf(*e) : MainProperty::Text;
    // Exactly one of the two editors is visible. A single shape shows the combo box; two shapes,
    // or nothing, show the line edit, empty and disabled.
    m_allEdit->setVisible(!single || main == MainProperty::Text);
    m_allCombo->setVisible(single && main != MainProperty::Text);
    m_allEdit->setEnabled(single);
    m_allEdit->setText(single && main == MainProperty::Text ? e->text : QString());
    if (single && main != MainProperty::Text) {
        QStringList choices;
        QString current;
        if (main == MainProperty::SystemData) {
            choices = trazel::systemDataCaptions();
            // The enum value serves as the index into the captions, so their order must follow the
            // enum. value() gives an empty string for an index outside the list.
            current = choices.value(int(e->systemData));
        } else if (main == MainProperty::Shape) {
            choices = trazel::shapeCaptions();
            current = choices.value(int(e->shape));
        } else {
            // An element without a data set of its own takes the one of its band.
            const QString table = e->dataSet.isEmpty() ? m_document->report().bands[selection.front().band].dataSet : e->dataSet;
            // Table names match without regard to case, and the fields are read by the table's
            // file, or by its name if no file is set. With no match or no data folder the list
            // stays empty.
            for (const report::TableDef &t : m_document->report().tables)
                if (t.name.compare(table, Qt::CaseInsensitive) == 0 && m_dataFolder)
                    choices = m_dataFolder->fields(t.file.isEmpty() ? t.name : t.file);
            current = e->dataField;
        }
        // The current text has to be set last, because adding items to an empty combo box makes
        // the first one current.
        m_allCombo->clear();
        m_allCombo->addItems(choices);
        m_allCombo->setCurrentText(current);
    }
    m_xPos->setText(e ? QStringLiteral("X: %1").arg(millimetres(e->left)) : QString());
    m_yPos->setText(e ? QStringLiteral("Y: %1").arg(millimetres(e->top)) : QString());
    m_size->setText(e ? QStringLiteral("%1 x %2 mm").arg(millimetres(e->width), millimetres(e->height)) : QString());
    if (e) {
        // Without the blockers, showing the element's font would emit the same change signals as a
        // user picking one. They last until the end of this block.
        const QSignalBlocker fontBlocker(m_font), sizeBlocker(m_fontSize);
        m_font->setCurrentFont(QFont(e->font.family));
        m_fontSize->setCurrentText(QString::number(e->font.size));
        // The three actions must exist under these names before an element is first selected.
        // setChecked emits toggled but not triggered.
        findChild<QAction *>(QStringLiteral("BoldSpeedButton"))->setChecked(e->font.bold);
        findChild<QAction *>(QStringLiteral("ItalicSpeedButton"))->setChecked(e->font.italic);
        findChild<QAction *>(QStringLiteral("UnderlineSpeedButton"))->setChecked(e->font.underline);
    }
}

void TReportEditor::AllEditChange()
{
    if (m_document->selection().size() != 1)
        return;
    const QString text = m_allEdit->text();
    // Text that already equals the element's makes no edit, so refilling the line edit with it
    // leaves the document alone.
    if (m_document->element(m_document->selection().front())->text != text)
        m_document->editSelection([&](report::Element &e) { e.text = text; });
}

// The reverse of the filling above: a caption's position in its list becomes the enum value again,
// so the third caption gives value 2.
void TReportEditor::AllComboBoxChange()
{
    if (m_document->selection().size() != 1)
        return;
    const QString choice = m_allCombo->currentText();
    m_document->editSelection([&](report::Element &e) {
        switch (mainPropertyOf(e)) {
        case MainProperty::SystemData:
            // A text that is not among the captions gives -1, and the element keeps its kind.
            if (const qsizetype kind = trazel::systemDataCaptions().indexOf(choice); kind >= 0)
                e.systemData = report::SystemDataKind(kind);
            break;
        case MainProperty::Shape:
            if (const qsizetype kind = trazel::shapeCaptions().indexOf(choice); kind >= 0)
                e.shape = report::ShapeKind(kind);
            break;
        // The field name is stored as it stands, without a look at the list. Clearing it on a bar
        // code makes mainPropertyOf answer Text from then on.
        default: e.dataField = choice; break;
        }
    });
}

void TReportEditor::ElementsComboBoxDropDown()
{
    QStringList names = m_document->elementNames();
    names.sort(Qt::CaseInsensitive);
    // Clearing and refilling change the current entry. Unblocked, those signals could pass for a
    // choice of the first name and move the selection.
    const QSignalBlocker blocker(m_elements);
    // Read before the clear, which would lose it, and put back after the sorted names are in.
    const QString current = m_elements->currentText();
    m_elements->clear();
    m_elements->addItems(names);
    m_elements->setCurrentText(current);
}

void TReportEditor::ElementsComboBoxChange()
{
    const trazel::ElementRef ref = m_document->find(m_elements->currentText());
    // A negative band means that no element has this name, and the selection stays as it was.
    // Otherwise the found element replaces the whole selection.
    if (ref.band >= 0)
        m_document->select({ref});
}

void TReportEditor::Panel2DblClick() { trazel::editSelectionProperties(*m_document, this); }
