/*
 * Builds and runs one frameless note window, whose bar, text panel and grip are placed by hand on
 * each resize. Editing commands come from the context menu or from shortcuts and merge just the
 * attributes they set into the editor's current format. Dragging the frame uses the window's own
 * mouse events, while the grip's events come through an event filter, and each gesture keeps its
 * own state. The note neither creates nor destroys notes: it emits nuevaNotaPedida and cerrada and
 * leaves the rest to whoever listens.
 */
#include "quor/foundation/principal/TFormNotas.h"

#include "quor/foundation/editor/Rtf.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QEnterEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include <array>

namespace {

constexpr int kAltoBarra = 30;
constexpr int kMargen = 10;
constexpr int kGrip = 12;
// Applied at creation and when the grip is released, not while it is being dragged.
constexpr QSize kMinimo(250, 200);

struct Esquema {
    const char *nombre;
    quint32 escritura; // the writing area, 0x00BBGGRR
    quint32 marco;
};
// The position in this table is the scheme number, so reordering it changes what an existing
// number shows. Bytes run blue, green, red: the writing area of "Azul", 0x00FBEFD7, has blue FB,
// green EF and red D7.
constexpr std::array<Esquema, 6> kEsquemas = {{{"Azul", 0x00FBEFD7, 0x00F8ECC9},
                                               {"Verde", 0x00CDF5D0, 0x00B4F5BA},
                                               {"Rosa", 0x00F3CBF3, 0x00F1C3F1},
                                               {"Lila", 0x00FED6DD, 0x00F3CDD4},
                                               {"Blanco", 0x00F6F6F6, 0x00EAEAEA},
                                               {"Amarillo", 0x00C7FBFC, 0x00B6F7F8}}};

// Ctrl+0 .. Ctrl+4.
const std::array<QColor, 5> kColoresTexto = {QColor(Qt::black), QColor(Qt::red), QColor(0, 128, 0),
                                             QColor(0, 0, 128), QColor(128, 128, 128)};

// Widgets fill from different palette roles, the editor from Base, the panels from Window and the
// buttons from Button, so all three are set. A plain child widget paints no background of its own
// unless auto-fill is on.
void Pintar(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QPushButton *BotonPlano(QWidget *padre, const QString &texto, const char *nombre)
{
    auto *boton = new QPushButton(texto, padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setFlat(true);
    boton->setFixedSize(24, 24);
    // Clicking a button must not take the caret out of the editor.
    boton->setFocusPolicy(Qt::NoFocus);
    return boton;
}

} // namespace

TFormNotas::TFormNotas(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormNotas"));
    PanelBarra = new QWidget(this);
    auto *barra = new QHBoxLayout(PanelBarra);
    barra->setContentsMargins(4, 3, 4, 3);
    BtnNueva = BotonPlano(PanelBarra, QStringLiteral("+"), "BtnNueva");
    BtnCerrar = BotonPlano(PanelBarra, QStringLiteral("x"), "BtnCerrar");
    barra->addWidget(BtnNueva);
    barra->addStretch();
    barra->addWidget(BtnCerrar);

    PanelTexto = new QWidget(this);
    auto *texto = new QHBoxLayout(PanelTexto);
    texto->setContentsMargins(kMargen, kMargen, kMargen, kMargen);
    RichEdit1 = new QTextEdit(PanelTexto);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFrameShape(QFrame::NoFrame);
    texto->addWidget(RichEdit1);

    Grip = new QWidget(this);
    Grip->setObjectName(QStringLiteral("Grip"));
    Grip->setFixedSize(kGrip, kGrip);
    Grip->setCursor(Qt::SizeFDiagCursor);
    // The grip is a plain QWidget without a class of its own, so its mouse handling lives in this
    // window's eventFilter.
    Grip->installEventFilter(this);

    // Comes after the editor is built, because CrearMenu changes the editor's context menu policy.
    CrearMenu();
    CrearAtajos();
    connect(BtnNueva, &QPushButton::clicked, this, &TFormNotas::nuevaNotaPedida);
    connect(BtnCerrar, &QPushButton::clicked, this, &TFormNotas::Cerrar);
    // Focus given to the note lands in the editor, so the user can type at once.
    setFocusProxy(RichEdit1);
    MostrarBotones(false);
    resize(kMinimo);
    setColor(0);
}

void TFormNotas::CrearMenu()
{
    PopupMenu1 = new QMenu(this);
    // For cut, copy, paste and undo the key shown is the one QTextEdit answers by itself while the
    // menu is closed.
    const auto entrada = [this](const QString &titulo, QKeySequence teclas, auto accion) {
        QAction *a = PopupMenu1->addAction(titulo, this, accion);
        a->setShortcut(teclas);
        return a;
    };
    entrada(QStringLiteral("Cor&tar"), QKeySequence::Cut, [this] { RichEdit1->cut(); });
    entrada(QStringLiteral("&Copiar"), QKeySequence::Copy, [this] { RichEdit1->copy(); });
    entrada(QStringLiteral("&Pegar"), QKeySequence::Paste, [this] { RichEdit1->paste(); });
    entrada(QStringLiteral("&Deshacer"), QKeySequence::Undo, [this] { RichEdit1->undo(); });
    QAction *fuente = entrada(QStringLiteral("Modificar &Fuente"), QKeySequence(Qt::CTRL | Qt::Key_F),
                              [this] { ModificarFuente(); });
    // Its key works with the menu closed too.
    fuente->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context covers the children of the widgets an action belongs to. The editor is
    // a child of the note and not of the menu, so the action has to belong to the note too.
    addAction(fuente);
    PopupMenu1->addSeparator();
    for (int i = 0; i < int(kEsquemas.size()); ++i) {
        QAction *a = PopupMenu1->addAction(QString::fromLatin1(kEsquemas[i].nombre));
        a->setData(10 + i); // the entry's tag; the scheme is the tag modulo 10
        // "Lila" is entry 3 and carries tag 13, and 13 % 10 gives 3 back. This holds for up to ten
        // schemes; an eleventh, tag 20, would come back as 0.
        connect(a, &QAction::triggered, this, [this, a] { setColor(a->data().toInt() % 10); });
    }
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("Cerrar"), this, [this] { Cerrar(); });
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(RichEdit1->mapToGlobal(p)); });
}

void TFormNotas::CrearAtajos()
{
    const auto atajo = [this](QKeySequence teclas, auto accion) {
        auto *s = new QShortcut(teclas, this);
        // The keys work while the focus is anywhere in this note, the editor included, and leave
        // other notes alone.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, accion);
    };
    atajo(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { AlternarNegrita(); });
    atajo(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { AlternarSubrayado(); });
    atajo(QKeySequence(Qt::CTRL | Qt::Key_K), [this] { AlternarItalica(); });
    atajo(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { emit nuevaNotaPedida(); });
    // For i = 2 the key is Key_0 + 2, so Ctrl+2 calls PonerColorTexto(2), the green. `i` is
    // captured by value because the loop is long over when the key is pressed.
    for (int i = 0; i < int(kColoresTexto.size()); ++i)
        atajo(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + i)), [this, i] { PonerColorTexto(i); });
}

void TFormNotas::AlternarNegrita()
{
    // Starts empty so that the merge touches the weight alone and keeps font, size and colour.
    QTextCharFormat f;
    // One format decides for the whole selection, so mixed text ends up uniform. Any weight above
    // Normal counts as bold and goes back to Normal.
    f.setFontWeight(RichEdit1->currentCharFormat().fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
    RichEdit1->mergeCurrentCharFormat(f);
}

void TFormNotas::AlternarSubrayado()
{
    QTextCharFormat f;
    f.setFontUnderline(!RichEdit1->currentCharFormat().fontUnderline());
    RichEdit1->mergeCurrentCharFormat(f);
}

void TFormNotas::AlternarItalica()
{
    QTextCharFormat f;
    f.setFontItalic(!RichEdit1->currentCharFormat().fontItalic());
    RichEdit1->mergeCurrentCharFormat(f);
}

void TFormNotas::PonerColorTexto(int tecla)
{
    if (tecla < 0 || tecla >= int(kColoresTexto.size()))
        return;
    QTextCharFormat f;
    f.setForeground(kColoresTexto[size_t(tecla)]);
    RichEdit1->mergeCurrentCharFormat(f);
}

void TFormNotas::ModificarFuente()
{
    bool elegida = false;
    const QFont fuente = QFontDialog::getFont(&elegida, RichEdit1->currentCharFormat().font(), this);
    if (!elegida)
        return;
    QTextCharFormat f;
    // Sets every font attribute, so the chosen font also replaces the selection's bold, underline
    // and italics; the text colour stays.
    f.setFont(fuente);
    RichEdit1->mergeCurrentCharFormat(f);
}

void TFormNotas::AgregarLinea(const QString &texto)
{
    // In an empty editor the text takes the first paragraph, so no blank line precedes it.
    RichEdit1->append(texto);
}

bool TFormNotas::TieneTexto() const
{
    // A lone empty paragraph counts as no text, while a single line break already counts as text.
    return !RichEdit1->document()->isEmpty();
}

QString TFormNotas::Texto() const
{
    return EscribirRtf(*RichEdit1->document());
}

// A stored text that is no RTF (or RTF the reader cannot follow) still shows, as it is.
void TFormNotas::setTexto(const QString &texto)
{
    // setText replaces the whole document, so nothing a failed LeerRtf may have put there remains.
    if (!LeerRtf(texto, *RichEdit1->document()))
        RichEdit1->setText(texto);
}

void TFormNotas::setColor(int esquema)
{
    color_ = esquema;
    if (esquema < 0 || esquema >= int(kEsquemas.size()))
        return;
    // Panel, editor and grip share one colour, so the editor's margin and the grip blend into the
    // writing area.
    const QColor escritura = ColorDesdeBGR(kEsquemas[size_t(esquema)].escritura);
    Pintar(this, ColorDesdeBGR(kEsquemas[size_t(esquema)].marco));
    Pintar(PanelBarra, ColorDesdeBGR(kEsquemas[size_t(esquema)].marco));
    Pintar(PanelTexto, escritura);
    Pintar(RichEdit1, escritura);
    Pintar(Grip, escritura);
}

// Only hides the window; destroying it is up to the receiver of cerrada, which finds the note
// already off the screen.
void TFormNotas::Cerrar()
{
    hide();
    emit cerrada();
}

void TFormNotas::MostrarBotones(bool mostrar)
{
    BtnNueva->setVisible(mostrar);
    BtnCerrar->setVisible(mostrar);
}

// At 250 x 200 the bar takes 250 x 30, the text 250 x 170 below it, and the grip goes to (238,
// 188). There it overlaps the text panel, so it has to be raised to stay on top.
void TFormNotas::ColocarPartes()
{
    PanelBarra->setGeometry(0, 0, width(), kAltoBarra);
    PanelTexto->setGeometry(0, kAltoBarra, width(), height() - kAltoBarra);
    Grip->move(width() - Grip->width(), height() - Grip->height());
    Grip->raise();
}

void TFormNotas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ColocarPartes();
}

void TFormNotas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    arrastrando_ = true;
    // Pressed at (500, 300) with the window at (480, 290), the offset is (20, 10); moving to (510,
    // 320) then puts the window at (490, 310).
    arrastre_ = event->globalPosition().toPoint() - pos();
}

void TFormNotas::mouseMoveEvent(QMouseEvent *event)
{
    if (arrastrando_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - arrastre_);
}

void TFormNotas::mouseReleaseEvent(QMouseEvent *event)
{
    arrastrando_ = false;
    QWidget::mouseReleaseEvent(event);
}

void TFormNotas::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    MostrarBotones(true);
}

// Passing onto the editor or a button is not leaving the window, so the buttons stay visible while
// the mouse reaches for them.
void TFormNotas::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    MostrarBotones(false);
}

bool TFormNotas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Grip)
        return QWidget::eventFilter(watched, event);
    // Paint, hover and other events reach the grip too: only a mouse event is read as one.
    const auto *raton = dynamic_cast<const QMouseEvent *>(event);
    if (!raton)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (raton->button() == Qt::LeftButton) {
            redimensionando_ = true;
            origenGrip_ = raton->globalPosition().toPoint();
            tamanioInicial_ = size();
        }
        // Consumed, or the press would pass up to the note and start a move as well.
        return true;
    case QEvent::MouseMove:
        if (redimensionando_) {
            // Measured from the press and not from the last move, so limits met on the way leave
            // no accumulated error.
            const QPoint delta = raton->globalPosition().toPoint() - origenGrip_;
            // From 250 x 200, a drag of (-100, -190) gives 150 x 31: the height stops one pixel
            // above the bar's.
            resize(qMax(1, tamanioInicial_.width() + delta.x()), qMax(kAltoBarra + 1, tamanioInicial_.height() + delta.y()));
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (redimensionando_) {
            redimensionando_ = false;
            // Grows only the side that falls short: 150 x 400 becomes 250 x 400.
            resize(size().expandedTo(kMinimo));
        }
        return true;
    default:
        return false;
    }
}
