/*
 * Builds a rich text editor window in code around one QTextEdit and moves its document to and from
 * RTF. Commands are QActions made in CrearAcciones and shared by menus and tool bar. Character
 * changes pass through AplicarCaracter, which ends in SincronizarControles; that reads the format
 * at the cursor back into buttons, combo boxes and ruler markers while sincronizando_ stops their
 * handlers from applying it again. Files go through Abrir and GuardarEn, whereas Editar takes a
 * caller's text, runs the dialog and returns RTF. RichEdit1 must exist before the actions, and the
 * actions before the menus and the tool bar.
 */
#include "quor/foundation/editor/TFormMemoRTF.h"

#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/editor/ReglasEditor.h"
#include "quor/foundation/editor/TAboutBoxNotas.h"
#include "quor/foundation/editor/Rtf.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

TFormMemoRTF *FormMemoRTF = nullptr;

namespace {

// Also the mark for a document without a file: Guardar compares nombre_ with it. Abrir and
// GuardarComo store absolute paths, so a real file called Sin_titulo is not mistaken for it.
const QString kSinTitulo = QStringLiteral("Sin_titulo");
const QString kFiltros = QStringLiteral("Rich Text Files (*.RTF);;Text Files (*.TXT)");

// A ruler marker is a bare label placed with move(), in no layout; eventFilter gives it its
// dragging. Its width of 9 gives a half width of 4 there.
QLabel *Marcador(QWidget *regla, const QString &consejo)
{
    auto *m = new QLabel(regla);
    m->setToolTip(consejo);
    m->setFixedSize(9, 10);
    m->setAutoFillBackground(true);
    QPalette p = m->palette();
    p.setColor(QPalette::Window, Qt::darkGray);
    m->setPalette(p);
    m->setCursor(Qt::SizeHorCursor);
    return m;
}

// Translates Qt's pair of left margin and text indent into the ruler's terms, where izquierda is
// counted from primera. A margin of 36 with an indent of -18 gives primera 18 and izquierda 18.
// Fractions are cut off by the casts.
Sangrias SangriasDe(const QTextBlockFormat &f)
{
    return {int(f.leftMargin() + f.textIndent()), int(-f.textIndent()), int(f.rightMargin())};
}

// The inverse of SangriasDe: primera 18 and izquierda 18 go back to a margin of 36 and an indent
// of -18. The two must change together.
void PonerSangrias(QTextBlockFormat &f, const Sangrias &s)
{
    f.setLeftMargin(s.primera + s.izquierda);
    f.setTextIndent(-s.izquierda);
    f.setRightMargin(s.derecha);
}

} // namespace

QString LocalidadAdministrador()
{
    // Each test protects the next: no data module, a closed table or an empty one gives an empty
    // string instead of a field read.
    if (!DM1 || !DM1->Admin->isOpen() || DM1->Admin->isEmpty())
        return {};
    return DM1->Admin->fieldByName(QStringLiteral("LOCALIDAD"))->asString();
}

TFormMemoRTF::TFormMemoRTF(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), nombre_(kSinTitulo)
{
    setObjectName(QStringLiteral("FormMemoRTF"));
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setTabChangesFocus(false);
    // Pairs with setAcceptDrops(true) on the form: a file dropped on the text then reaches
    // dropEvent instead of being inserted by the editor.
    RichEdit1->setAcceptDrops(false);
    QFont defecto(QStringLiteral("MS Sans Serif"));
    defecto.setPointSizeF(QApplication::font().pointSizeF());
    RichEdit1->document()->setDefaultFont(defecto);
    RichEdit1->document()->setDocumentMargin(6);
    CrearAcciones();
    auto *menus = new QMenuBar;
    CrearMenus(menus);
    layout->setMenuBar(menus);
    CrearBarra();
    layout->addWidget(ToolBar);
    Ruler = new QWidget;
    Ruler->setObjectName(QStringLiteral("Ruler"));
    Ruler->setFixedHeight(26);
    FirstInd = Marcador(Ruler, QStringLiteral("Sangría"));
    LeftInd = Marcador(Ruler, QStringLiteral("Margen izquierdo"));
    RightInd = Marcador(Ruler, QStringLiteral("Margen derecho"));
    // Only the heights last: SincronizarControles moves the markers sideways to fit the paragraph
    // and puts RightInd at height 8.
    FirstInd->move(2, 2);
    LeftInd->move(2, 14);
    for (QLabel *m : {FirstInd, LeftInd, RightInd})
        m->installEventFilter(this);
    layout->addWidget(Ruler);
    // The page: the editor in white between two side panels that share what the window has
    // beyond 748 pixels.
    auto *pagina = new QHBoxLayout;
    pagina->setSpacing(0);
    PanelIzquierdo = new QWidget;
    PanelDerecho = new QWidget;
    pagina->addWidget(PanelIzquierdo);
    pagina->addWidget(RichEdit1, 1);
    pagina->addWidget(PanelDerecho);
    layout->addLayout(pagina, 1);
    PonerFondo(Qt::white);
    auto *barra = new QStatusBar;
    StatusLinea = new QLabel;
    StatusModificado = new QLabel;
    barra->addWidget(StatusLinea);
    barra->addWidget(StatusModificado, 1);
    layout->addWidget(barra);

    // The three choosers are replaceable function members; from each an empty string means
    // cancelled, and the code that calls them tests for it.
    ElegirArchivoAbrir = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), CarpetaPrograma(), kFiltros);
    };
    ElegirArchivoGuardar = [this] {
        QFileDialog dialogo(this, QStringLiteral("Guardar como"), CarpetaPrograma(), kFiltros);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        // Completes a bare name, carta to carta.RTF, before GuardarComo looks whether the file
        // exists.
        dialogo.setDefaultSuffix(QStringLiteral("RTF"));
        dialogo.setOption(QFileDialog::DontConfirmOverwrite); // the question is ours
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    };
    PedirTextoBuscar = [] { return ui::InputBox::ask(QStringLiteral("Buscar"), QStringLiteral("Buscar:")).value_or(QString()); };

    // Both signals are needed: the cursor can move within one format, and the format can change
    // without the cursor moving.
    connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, &TFormMemoRTF::SincronizarControles);
    connect(RichEdit1, &QTextEdit::currentCharFormatChanged, this, &TFormMemoRTF::SincronizarControles);
    connect(RichEdit1->document(), &QTextDocument::modificationChanged, this, &TFormMemoRTF::ActualizarEstado);
    connect(RichEdit1, &QTextEdit::undoAvailable, EditUndo, &QAction::setEnabled);
    connect(RichEdit1, &QTextEdit::redoAvailable, EditRedo, &QAction::setEnabled);
    // Available means that there is a selection, so font and colour can be chosen from the menu
    // only for selected text.
    connect(RichEdit1, &QTextEdit::copyAvailable, this, [this](bool hay) {
        for (QAction *a : {EditCut, EditCopy, FormatFont, FormatColor})
            a->setEnabled(hay);
    });
    for (QAction *a : {EditUndo, EditRedo, EditCut, EditCopy, FormatFont, FormatColor})
        a->setEnabled(false);
    resize(860, 600);
    ActualizarTitulo();
    SincronizarControles();
}

void TFormMemoRTF::CrearAcciones()
{
    // Makes one command. addAction() attaches it to the form, and the context lets its shortcut
    // work while the focus is in the form or in a child of it. An empty key sequence means no
    // shortcut.
    const auto accion = [this](const QString &titulo, QKeySequence teclas = {}) {
        auto *a = new QAction(titulo, this);
        a->setShortcut(teclas);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    FileNew = accion(QStringLiteral("&Nuevo"), QKeySequence(Qt::CTRL | Qt::Key_N));
    FileOpen = accion(QStringLiteral("&Abrir..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    FileSave = accion(QStringLiteral("&Guardar"), QKeySequence(Qt::CTRL | Qt::Key_S));
    FileSaveAs = accion(QStringLiteral("Guardar &como..."));
    FilePrint = accion(QStringLiteral("&Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_P));
    FileExit = accion(QStringLiteral("&Cerrar"), QKeySequence(Qt::ALT | Qt::Key_X));
    EditUndo = accion(QStringLiteral("&Deshacer"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedo = accion(QStringLiteral("Rehacer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EditCut = accion(QStringLiteral("Cor&tar"), QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy = accion(QStringLiteral("&Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste = accion(QStringLiteral("&Pegar"), QKeySequence(Qt::CTRL | Qt::Key_V));
    EditDelete = accion(QStringLiteral("&Borrar"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EditSelectAll = accion(QStringLiteral("&Seleccionar todo"), QKeySequence(Qt::CTRL | Qt::Key_E));
    EditFind = accion(QStringLiteral("B&uscar"));
    InsertDate = accion(QStringLiteral("&Fecha"));
    InsertLugarFecha = accion(QStringLiteral("&Lugar y Fecha"));
    InsertImage = accion(QStringLiteral("Imágen"));
    FormatFont = accion(QStringLiteral("&Fuente..."));
    FormatColor = accion(QStringLiteral("Color de Fuente"));
    FormatBackground = accion(QStringLiteral("Color de fondo"));
    FormatHighlight = accion(QStringLiteral("Resaltador"));
    FormatUnderline = accion(QStringLiteral("Subrayado"));
    FormatSpacing = accion(QStringLiteral("Interlineado"));
    FormatBullets = accion(QStringLiteral("&Viñetas"));
    FormatBullets->setCheckable(true);
    FormatBullets->setToolTip(QStringLiteral("Viñetas|Establece modo de viñetas"));
    FormatNumbering = accion(QStringLiteral("Numeración"));
    PrintSelection = accion(QStringLiteral("Imprimir la selección"));
    HelpAbout = accion(QStringLiteral("&Acerca de ..."));
    // A tool bar button. Those that show a state are checkable and SincronizarControles ticks
    // them; the indent and size steps pass false, having no state to show.
    const auto boton = [&](const QString &texto, const QString &consejo, bool marcable = true) {
        QAction *a = accion(texto);
        a->setToolTip(consejo);
        a->setCheckable(marcable);
        return a;
    };
    BoldButton = boton(QStringLiteral("N"), QStringLiteral("Negrita"));
    ItalicButton = boton(QStringLiteral("K"), QStringLiteral("Itálica"));
    UnderlineButton = boton(QStringLiteral("S"), QStringLiteral("Subrayado"));
    SuperButton = boton(QStringLiteral("x²"), QStringLiteral("Supraíndice"));
    SubButton = boton(QStringLiteral("x₂"), QStringLiteral("Subíndice"));
    LeftAlign = boton(QStringLiteral("Izq"), QStringLiteral("Alineación a la izquierda"));
    CenterAlign = boton(QStringLiteral("Cen"), QStringLiteral("Centrado"));
    RightAlign = boton(QStringLiteral("Der"), QStringLiteral("Alineación a la derecha"));
    JustifyAlign = boton(QStringLiteral("Just"), QStringLiteral("Justificado"));
    IndentLess = boton(QStringLiteral("<<"), QStringLiteral("Disminuir sangría"), false);
    IndentMore = boton(QStringLiteral(">>"), QStringLiteral("Aumentar sangría"), false);
    GrowFont = boton(QStringLiteral("A+"), QStringLiteral("Agrandar fuente"), false);
    ShrinkFont = boton(QStringLiteral("A-"), QStringLiteral("Achicar fuente"), false);

    connect(FileNew, &QAction::triggered, this, &TFormMemoRTF::Nuevo);
    connect(FileOpen, &QAction::triggered, this, [this] {
        const QString archivo = ElegirArchivoAbrir();
        if (!archivo.isEmpty() && Abrir(archivo))
            RichEdit1->setFocus();
    });
    connect(FileSave, &QAction::triggered, this, &TFormMemoRTF::Guardar);
    connect(FileSaveAs, &QAction::triggered, this, &TFormMemoRTF::GuardarComo);
    connect(FilePrint, &QAction::triggered, this, &TFormMemoRTF::Imprimir);
    connect(FileExit, &QAction::triggered, this, &QDialog::accept);
    connect(EditUndo, &QAction::triggered, RichEdit1, &QTextEdit::undo);
    connect(EditRedo, &QAction::triggered, RichEdit1, &QTextEdit::redo);
    connect(EditCut, &QAction::triggered, RichEdit1, &QTextEdit::cut);
    connect(EditCopy, &QAction::triggered, RichEdit1, &QTextEdit::copy);
    connect(EditPaste, &QAction::triggered, RichEdit1, &QTextEdit::paste);
    connect(EditDelete, &QAction::triggered, this, [this] { RichEdit1->textCursor().removeSelectedText(); });
    connect(EditSelectAll, &QAction::triggered, this, [this] {
        RichEdit1->setFocus();
        RichEdit1->selectAll();
    });
    connect(EditFind, &QAction::triggered, this, [this] {
        const QString buscado = PedirTextoBuscar();
        if (!buscado.isEmpty())
            Buscar(buscado);
    });
    connect(InsertDate, &QAction::triggered, this,
            [this] { RichEdit1->insertPlainText(FechaCorta(sys::Clock::today())); });
    connect(InsertLugarFecha, &QAction::triggered, this, &TFormMemoRTF::InsertarLugarYFecha);
    connect(InsertImage, &QAction::triggered, this, [this] {
        const QString archivo = QFileDialog::getOpenFileName(this, QStringLiteral("Imágen"), CarpetaPrograma(),
                                                             QStringLiteral("Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)"));
        const QImage imagen(archivo);
        // An empty name is a cancelled dialog and leaves without a word; it must be tested before
        // isNull(), which is true for it as well.
        if (archivo.isEmpty())
            return;
        if (imagen.isNull()) {
            MensajeError(QStringLiteral("No se puede leer la imagen ") + archivo);
            return;
        }
        // The document looks pictures up by name, so the pixels are stored under the same path
        // that insertImage() then refers to.
        RichEdit1->document()->addResource(QTextDocument::ImageResource, QUrl(archivo), imagen);
        RichEdit1->textCursor().insertImage(archivo);
    });
    connect(FormatFont, &QAction::triggered, this, [this] {
        bool elegida = false;
        const QFont fuente = QFontDialog::getFont(&elegida, RichEdit1->currentCharFormat().font(), this);
        if (elegida)
            AplicarCaracter([&](QTextCharFormat &f) { f.setFont(fuente); });
    });
    connect(FormatColor, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(RichEdit1->currentCharFormat().foreground().color(), this);
        if (c.isValid())
            AplicarCaracter([&](QTextCharFormat &f) { f.setForeground(c); });
    });
    connect(FormatBackground, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(RichEdit1->palette().color(QPalette::Base), this);
        // Changes the widget's palette, not the document, so the colour is not part of what
        // EscribirRtf receives.
        if (c.isValid())
            PonerFondo(c);
    });
    connect(FormatHighlight, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(Qt::yellow, this);
        if (c.isValid())
            AplicarCaracter([&](QTextCharFormat &f) { f.setBackground(c); });
    });
    // Not a toggle: a second use leaves the wave in place. It shares one property with
    // UnderlineButton, so each replaces what the other set.
    connect(FormatUnderline, &QAction::triggered, this,
            [this] { AplicarCaracter([](QTextCharFormat &f) { f.setUnderlineStyle(QTextCharFormat::WaveUnderline); }); });
    connect(FormatSpacing, &QAction::triggered, this, [this] {
        // Holds nothing but the line height, so the merge leaves alignment and margins alone. 150
        // is what \sl360 gives when read back.
        QTextBlockFormat f;
        f.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        RichEdit1->textCursor().mergeBlockFormat(f);
    });
    connect(FormatBullets, &QAction::triggered, this, [this](bool vinietas) {
        if (sincronizando_)
            return;
        QTextCursor cursor = RichEdit1->textCursor();
        if (vinietas) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList *lista = cursor.currentList()) {
            lista->remove(cursor.block());
            // Must be read after remove(): the earlier format still names the list, and setting it
            // would put the block back. remove() adds the list's indent to the block, hence the 0.
            QTextBlockFormat f = cursor.blockFormat();
            f.setIndent(0);
            cursor.setBlockFormat(f);
        }
    });
    connect(FormatNumbering, &QAction::triggered, this, [this] {
        // Each use starts a new list, numbered from 1. Style and suffix match what the reader in
        // RtfLector.cpp builds for \pndec.
        QTextListFormat f;
        f.setStyle(QTextListFormat::ListDecimal);
        f.setNumberSuffix(QStringLiteral("."));
        f.setIndent(1);
        RichEdit1->textCursor().createList(f);
    });
    connect(PrintSelection, &QAction::triggered, this, &TFormMemoRTF::ImprimirSeleccion);
    connect(HelpAbout, &QAction::triggered, this, [this] {
        if (AboutBoxNotas)
            AboutBoxNotas->exec();
        else
            TAboutBoxNotas(this).exec();
    });
    const auto caracter = [this](QAction *a, std::function<void(QTextCharFormat &, bool)> cambio) {
        connect(a, &QAction::triggered, this, [this, cambio](bool marcado) {
            if (!sincronizando_)
                AplicarCaracter([&](QTextCharFormat &f) { cambio(f, marcado); });
        });
    };
    caracter(BoldButton, [](QTextCharFormat &f, bool m) { f.setFontWeight(m ? QFont::Bold : QFont::Normal); });
    caracter(ItalicButton, [](QTextCharFormat &f, bool m) { f.setFontItalic(m); });
    caracter(UnderlineButton, [](QTextCharFormat &f, bool m) { f.setFontUnderline(m); });
    // Super and subscript share one property, so switching one on replaces the other, and the
    // resynchronising unticks its button.
    caracter(SuperButton, [](QTextCharFormat &f, bool m) {
        f.setVerticalAlignment(m ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
    });
    caracter(SubButton, [](QTextCharFormat &f, bool m) {
        f.setVerticalAlignment(m ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    });
    // Four checkable actions behave as one choice only because SincronizarControles runs
    // afterwards: a click on the active one unticks it, and the call ticks it again. The init
    // capture is there since C++17 does not let a lambda capture a structured binding directly.
    for (const auto &[a, alineacion] : {std::pair{LeftAlign, Qt::AlignLeft}, std::pair{CenterAlign, Qt::AlignHCenter},
                                        std::pair{RightAlign, Qt::AlignRight}, std::pair{JustifyAlign, Qt::AlignJustify}})
        connect(a, &QAction::triggered, this, [this, alineacion = alineacion] {
            RichEdit1->setAlignment(alineacion);
            SincronizarControles();
        });
    connect(IndentLess, &QAction::triggered, this, [this] { AjustarSangria(false); });
    connect(IndentMore, &QAction::triggered, this, [this] { AjustarSangria(true); });
    // The size is cut to a whole number before the next step is sought: 10.5 counts as 10.
    connect(GrowFont, &QAction::triggered, this,
            [this] { PonerTamanio(TamanioMayor(int(RichEdit1->currentCharFormat().font().pointSizeF()))); });
    connect(ShrinkFont, &QAction::triggered, this,
            [this] { PonerTamanio(TamanioMenor(int(RichEdit1->currentCharFormat().font().pointSizeF()))); });
}

void TFormMemoRTF::CrearMenus(QWidget *barraMenu)
{
    auto *barra = static_cast<QMenuBar *>(barraMenu);
    const auto menu = [barra](const QString &titulo, const QList<QAction *> &acciones) {
        QMenu *m = barra->addMenu(titulo);
        m->addActions(acciones);
    };
    menu(QStringLiteral("&Archivo"), {FileNew, FileOpen, FileSave, FileSaveAs, FilePrint, PrintSelection, FileExit});
    menu(QStringLiteral("&Edición"), {EditUndo, EditRedo, EditCut, EditCopy, EditPaste, EditDelete, EditSelectAll, EditFind});
    menu(QStringLiteral("&Insertar"), {InsertDate, InsertLugarFecha, InsertImage});
    menu(QStringLiteral("&Formato"), {FormatFont, FormatColor, FormatBackground, FormatHighlight, FormatUnderline,
                                      FormatSpacing, FormatBullets, FormatNumbering});
    menu(QStringLiteral("A&yuda"), {HelpAbout});
    // This policy builds the popup from the editor's own actions, so the four added next make up
    // the context menu. They are the same objects as in the menu bar and follow the same enabled
    // state.
    RichEdit1->setContextMenuPolicy(Qt::ActionsContextMenu);
    RichEdit1->addActions({EditCut, EditCopy, EditPaste, EditSelectAll});
}

void TFormMemoRTF::CrearBarra()
{
    ToolBar = new QToolBar;
    FontName = new QFontComboBox;
    FontName->setObjectName(QStringLiteral("FontName"));
    FontSize = new QComboBox;
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setEditable(true);
    FontSize->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    ToolBar->addWidget(FontName);
    ToolBar->addWidget(FontSize);
    ToolBar->addActions({GrowFont, ShrinkFont, BoldButton, ItalicButton, UnderlineButton, SuperButton, SubButton,
                         LeftAlign, CenterAlign, RightAlign, JustifyAlign, FormatBullets, FormatNumbering,
                         IndentLess, IndentMore});
    // setCurrentFont() in SincronizarControles also raises this signal. Without the test, moving
    // the cursor would write the combo's family into the text.
    connect(FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &fuente) {
        if (!sincronizando_)
            AplicarCaracter([&](QTextCharFormat &f) { f.setFontFamilies({fuente.family()}); });
    });
    // Raised by the user's choice or Enter, not by setCurrentText(); a text that yields no size
    // changes nothing.
    connect(FontSize, &QComboBox::textActivated, this, [this](const QString &texto) {
        if (const std::optional<int> tamanio = TamanioElegido(texto); tamanio && !sincronizando_)
            PonerTamanio(*tamanio);
    });
}

void TFormMemoRTF::PonerFondo(const QColor &color)
{
    QPalette p = RichEdit1->palette();
    p.setColor(QPalette::Base, color);
    RichEdit1->setPalette(p);
    // The side panels take the page's colour so that the three look like one sheet; they paint it
    // only with autoFillBackground on.
    for (QWidget *lado : {PanelIzquierdo, PanelDerecho}) {
        QPalette l = lado->palette();
        l.setColor(QPalette::Window, color);
        lado->setPalette(l);
        lado->setAutoFillBackground(true);
    }
}

void TFormMemoRTF::resizeEvent(QResizeEvent *event)
{
    ui::FormBase::resizeEvent(event);
    // Keeps the text column at 748 pixels while there is room: a width of 860 leaves 56 on each
    // side, and below 748 the panels shrink to 0.
    const int lado = qMax(0, (width() - 748) / 2);
    PanelIzquierdo->setFixedWidth(lado);
    PanelDerecho->setFixedWidth(lado);
    SincronizarControles();
}

void TFormMemoRTF::AplicarCaracter(const std::function<void(QTextCharFormat &)> &cambio)
{
    // An empty format carries only what cambio sets, so a merge over mixed text changes that
    // property and keeps the others. Without a selection it applies to what is typed next.
    QTextCharFormat f;
    cambio(f);
    RichEdit1->mergeCurrentCharFormat(f);
    SincronizarControles();
}

void TFormMemoRTF::PonerTamanio(int puntos)
{
    AplicarCaracter([puntos](QTextCharFormat &f) { f.setFontPointSize(puntos); });
}

void TFormMemoRTF::SincronizarControles()
{
    // Raised for the whole method, since filling the controls raises signals of theirs. Call this
    // method after a change that touches neither the cursor nor the current character format, as
    // AjustarSangria does, because then no signal brings it here.
    sincronizando_ = true;
    const QTextCharFormat c = RichEdit1->currentCharFormat();
    const QTextCursor cursor = RichEdit1->textCursor();
    const Marcadores m = MarcadoresDeSangrias(SangriasDe(cursor.blockFormat()), Ruler ? Ruler->width() : 0);
    if (Ruler) {
        FirstInd->move(m.primera, FirstInd->y());
        LeftInd->move(m.izquierda, LeftInd->y());
        RightInd->move(m.derecha, 8);
    }
    BoldButton->setChecked(c.fontWeight() > QFont::Normal);
    ItalicButton->setChecked(c.fontItalic());
    UnderlineButton->setChecked(c.fontUnderline());
    SuperButton->setChecked(c.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    SubButton->setChecked(c.verticalAlignment() == QTextCharFormat::AlignSubScript);
    // Ticks for discs only: in a decimal list the bullet button stays up.
    FormatBullets->setChecked(cursor.currentList() && cursor.currentList()->format().style() == QTextListFormat::ListDisc);
    // Cut to whole points for display; the text keeps its size, as setCurrentText() does not raise
    // textActivated.
    FontSize->setCurrentText(QString::number(int(c.font().pointSizeF())));
    FontName->setCurrentFont(c.font());
    const Qt::Alignment a = RichEdit1->alignment() & Qt::AlignHorizontal_Mask;
    LeftAlign->setChecked(a & (Qt::AlignLeft | Qt::AlignLeading));
    CenterAlign->setChecked(a & Qt::AlignHCenter);
    RightAlign->setChecked(a & (Qt::AlignRight | Qt::AlignTrailing));
    JustifyAlign->setChecked(a & Qt::AlignJustify);
    // Qt counts from 0, the status text from 1. A block is a paragraph, so wrapped lines do not
    // add to the number.
    StatusLinea->setText(TextoPosicion(cursor.blockNumber() + 1, cursor.positionInBlock() + 1));
    sincronizando_ = false;
}

void TFormMemoRTF::AjustarSangria(bool aumentar)
{
    QTextCursor cursor = RichEdit1->textCursor();
    QTextBlockFormat f = cursor.blockFormat();
    Sangrias s = SangriasDe(f);
    s.izquierda = aumentar ? SangriaMayor(s.izquierda) : SangriaMenor(s.izquierda);
    s.primera = aumentar ? SangriaMayor(s.primera) : SangriaMenor(s.primera);
    PonerSangrias(f, s);
    cursor.setBlockFormat(f);
    SincronizarControles();
}

void TFormMemoRTF::SoltarMarcador(QLabel *marcador)
{
    QTextCursor cursor = RichEdit1->textCursor();
    QTextBlockFormat f = cursor.blockFormat();
    Sangrias s = SangriasDe(f);
    if (marcador == FirstInd) {
        // izquierda is relative to primera, so it is worked out again from LeftInd, which has not
        // moved; otherwise dragging the first marker would pull the left margin along.
        s.primera = PrimeraDesdeMarcador(FirstInd->x(), medioMarcador_);
        s.izquierda = IzquierdaDesdeMarcador(LeftInd->x(), medioMarcador_, s.primera);
    } else if (marcador == LeftInd) {
        s.izquierda = IzquierdaDesdeMarcador(LeftInd->x(), medioMarcador_, s.primera);
    } else {
        // Keeps the marker inside the ruler: at a width of 860 it goes no further right than 853.
        RightInd->move(qMin(RightInd->x(), Ruler->width() - 7), RightInd->y());
        s.derecha = DerechaDesdeMarcador(RightInd->x(), medioMarcador_, Ruler->width());
    }
    PonerSangrias(f, s);
    cursor.setBlockFormat(f);
    SincronizarControles();
}

bool TFormMemoRTF::eventFilter(QObject *watched, QEvent *event)
{
    auto *marcador = qobject_cast<QLabel *>(watched);
    if (!marcador || (marcador != FirstInd && marcador != LeftInd && marcador != RightInd))
        return ui::FormBase::eventFilter(watched, event);
    // Measured on the ruler, not in the marker's own coordinates, which shift as it moves under
    // the pointer.
    const auto x = [this, event] {
        return int(Ruler->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition()).x());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // 9 / 2 gives 4, which centres the marker on the pointer. SoltarMarcador needs the same
        // value, so the press must come before the release.
        medioMarcador_ = marcador->width() / 2;
        marcador->move(x() - medioMarcador_, marcador->y());
        return true;
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)
            marcador->move(x() - medioMarcador_, marcador->y());
        return true;
    case QEvent::MouseButtonRelease:
        SoltarMarcador(marcador);
        return true;
    default:
        return false;
    }
}

void TFormMemoRTF::ActualizarTitulo()
{
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(nombre_).fileName(), QStringLiteral("Quor")));
}

void TFormMemoRTF::ActualizarEstado()
{
    StatusModificado->setText(RichEdit1->document()->isModified() ? QStringLiteral("Modificado") : QString());
}

void TFormMemoRTF::Nuevo()
{
    RichEdit1->clear();
    nombre_ = kSinTitulo;
    RichEdit1->document()->setModified(false);
    ActualizarTitulo();
}

bool TFormMemoRTF::Abrir(const QString &archivo)
{
    QFile f(archivo);
    // Fails before anything is touched: the current document and its name stay.
    if (!f.open(QIODevice::ReadOnly)) {
        MensajeError(QStringLiteral("No se puede abrir ") + archivo);
        return false;
    }
    // RTF keeps to 7 bits; a text file is read as Windows writes it.
    const QString texto = QString::fromLatin1(f.readAll());
    // Text that is not RTF is shown as it is; RTF that LeerRtf refuses is shown with its control
    // words, and still counts as opened.
    if (!EsRtf(texto)) {
        RichEdit1->setPlainText(texto);
    } else if (!LeerRtf(texto, *RichEdit1->document())) {
        RichEdit1->setPlainText(texto);
        MensajeAdvertencia(QStringLiteral("El formato del archivo no pudo leerse; se muestra como texto."));
    }
    // Absolute, so that a later change of working folder does not redirect Guardar.
    nombre_ = QFileInfo(archivo).absoluteFilePath();
    // Filling the document can count as an edit, so the mark is cleared afterwards.
    RichEdit1->document()->setModified(false);
    ActualizarTitulo();
    return true;
}

bool TFormMemoRTF::GuardarEn(const QString &archivo)
{
    QFile f(archivo);
    const QByteArray rtf = EscribirRtf(*RichEdit1->document()).toLatin1();
    // A short write counts as failure, and flush() brings out errors that buffering would hide
    // until the file closes. The modified mark goes only when all three steps succeed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(rtf) != rtf.size() || !f.flush()) {
        MensajeError(QStringLiteral("No se puede guardar ") + archivo);
        return false;
    }
    RichEdit1->document()->setModified(false);
    return true;
}

bool TFormMemoRTF::Guardar()
{
    if (nombre_ == kSinTitulo)
        return GuardarComo();
    return GuardarEn(nombre_);
}

bool TFormMemoRTF::GuardarComo()
{
    const QString archivo = ElegirArchivoGuardar();
    if (archivo.isEmpty())
        return false;
    if (QFileInfo::exists(archivo)
        && ui::MessageBox::ask({ui::MessageKind::Confirmation, QStringLiteral("Confirmar"),
                                QStringLiteral("Acepta reemplazar %1").arg(archivo),
                                {{ui::Answer::Yes, QStringLiteral("&Si")}, {ui::Answer::No, QStringLiteral("&No")},
                                 {ui::Answer::Cancel, QStringLiteral("Cancelar")}},
                                ui::Answer::Yes, ui::Answer::Cancel})
               != ui::Answer::Yes)
        return false;
    // The new name is taken only after a successful write, so a failure leaves Guardar on the old
    // file.
    if (!GuardarEn(archivo))
        return false;
    nombre_ = QFileInfo(archivo).absoluteFilePath();
    ActualizarTitulo();
    return true;
}

bool TFormMemoRTF::Buscar(const QString &buscado)
{
    // Starts at the cursor. A hit leaves the cursor at its end, so searching again goes on from
    // there: casa found at 10 is selected with anchor 10 and position 14, and the next search
    // starts at 14.
    const int hallado = PosicionBuscada(*RichEdit1->document(), buscado, RichEdit1->textCursor().position());
    if (hallado < 0) {
        MensajeInformacion(QStringLiteral("No se encuentró ") + buscado);
        return false;
    }
    RichEdit1->setFocus();
    QTextCursor cursor = RichEdit1->textCursor();
    cursor.setPosition(hallado);
    cursor.setPosition(hallado + int(buscado.size()), QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(cursor);
    RichEdit1->ensureCursorVisible();
    return true;
}

void TFormMemoRTF::InsertarLugarYFecha()
{
    RichEdit1->insertPlainText(LocalidadAdministrador() + QStringLiteral(", ") + FechaTexto(1, sys::Clock::today()));
}

void TFormMemoRTF::Imprimir()
{
    QPrinter impresora;
    impresora.setDocName(nombre_);
    QPrintDialog dialogo(&impresora, this);
    if (dialogo.exec() == QDialog::Accepted)
        RichEdit1->document()->print(&impresora);
}

// The selection without its trailing blanks and control characters, with margins of one inch
// left and right and one and a half at top and bottom; pages follow as the text needs them.
void TFormMemoRTF::ImprimirSeleccion()
{
    QTextCursor cursor = RichEdit1->textCursor();
    if (!cursor.hasSelection())
        return;
    // One character per document position, a paragraph break included, so each one dropped below
    // moves fin back by one: a selection from 5 to 11 that ends in two blanks gives 9.
    const QString texto = cursor.selectedText();
    int fin = cursor.selectionEnd();
    for (qsizetype i = texto.size() - 1; i >= 0 && texto[i].unicode() < 33; --i)
        --fin;
    cursor.setPosition(cursor.selectionStart());
    cursor.setPosition(fin, QTextCursor::KeepAnchor);
    QPrinter impresora;
    impresora.setDocName(nombre_);
    QPrintDialog dialogo(&impresora, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // Set after the dialog, so these margins win over those chosen in it. The order is left, top,
    // right, bottom.
    impresora.setPageMargins(QMarginsF(1, 1.5, 1, 1.5), QPageLayout::Inch);
    // print() puts out a whole document, so the selection is copied into a temporary one, with its
    // formatting.
    QTextDocument seleccion;
    QTextCursor(&seleccion).insertFragment(cursor.selection());
    seleccion.print(&impresora);
}

QString TFormMemoRTF::Editar(const QString &texto)
{
    // Must be set before exec(): FormShow tests it and would otherwise load DocumentoInicial over
    // the caller's text.
    textoDelLlamador_ = true;
    // Plain text is accepted too, but what comes back is RTF in either case.
    if (!LeerRtf(texto, *RichEdit1->document()))
        RichEdit1->setPlainText(texto);
    RichEdit1->document()->setModified(false);
    // The result is not looked at: however the dialog closes, the document as it stands is
    // returned.
    exec();
    textoDelLlamador_ = false;
    return EscribirRtf(*RichEdit1->document());
}

void TFormMemoRTF::FormShow()
{
    ActualizarEstado();
    RichEdit1->setFocus();
    // A caller's text comes first: the command line's document would replace what it handed over.
    if (!textoDelLlamador_ && !DocumentoInicial.isEmpty() && QFileInfo::exists(DocumentoInicial))
        Abrir(DocumentoInicial);
    RichEdit1->document()->setModified(false);
    SincronizarControles();
}

void TFormMemoRTF::dragEnterEvent(QDragEnterEvent *event)
{
    // Anything without URLs, such as dragged text, is not accepted, and dropEvent then does not
    // come.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFormMemoRTF::dropEvent(QDropEvent *event)
{
    // Only the first file is opened, and only a local one; a web link is ignored.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile())
        Abrir(urls.first().toLocalFile());
}
