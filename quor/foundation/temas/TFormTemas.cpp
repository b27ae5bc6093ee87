/*
 * Lets the user try title bar colours and browse desktop pictures before accepting them. The mouse
 * reaches the chips through eventFilter, which passes the chip's tag to the Shape1 handlers; these
 * move the frames and repaint the main window's strip through PonerColorBarra. Widget palettes are
 * the store of colours: the chips and the strip are read back from them, and only the opening
 * colour is kept apart, for done to restore. The picture side follows the current row of the
 * themes table in DM1, so Navegar moves that table and MostrarImagenTema reloads from it.
 */
#include "quor/foundation/temas/TFormTemas.h"

#include "platform/db/Table.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QColorDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormTemas *FormTemas = nullptr;

namespace {

// Red is in the low byte: 255 is pure red and 16711680 (0xFF0000) pure blue. 16491338 splits into
// blue 251, green 163 and red 74.
struct Chip {
    quint32 color; // 0x00BBGGRR
    const char *nombre;
};
// Tag 14, the custom chip, takes the current colour when the dialog is shown.
constexpr std::array<Chip, 14> kChips = {{{16491338, "Celeste"},
                                          {0, "Negro"},
                                          {8421504, "Gris"},
                                          {12489328, "Petroleo"},
                                          {255, "Rojo"},
                                          {2729472, "Verde"},
                                          {16711680, "Azul"},
                                          {16744576, "Lila"},
                                          {10766755, "Violeta"},
                                          {196, "Bordó"},
                                          {33023, "Anarajado"},
                                          {16711935, "Fucsia"},
                                          {47615, "Amarillo"},
                                          {12294656, "Turquesa"}}};
// Both the tag of the custom chip and the length of kChips, so a tag below it is a valid index
// there. Adding a colour means changing this number, the size of Chips and the grid, whose three
// rows of five are full.
constexpr int kPersonalizado = 14;
constexpr int kLado = 24;    // a chip's side
constexpr int kPaso = 36;    // from one chip to the next
constexpr int kMarco = 6;    // the frames sit this far above and left of a chip

// A plain child widget does not paint its Window colour unless autoFillBackground is on. Other
// methods read the colour back from this same palette role, so it must stay the one that is set.
void Rellenar(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// An outline 36 pixels wide (24 + 2 * 6), the same as kPaso, so frames on neighbouring chips touch
// without overlapping. The frame lies on top of a chip, hence the transparency for the mouse:
// without it the chip underneath would stop getting moves and clicks.
QFrame *Marco(QWidget *padre, const char *nombre, const QColor &color)
{
    auto *marco = new QFrame(padre);
    marco->setObjectName(QString::fromLatin1(nombre));
    marco->setFrameShape(QFrame::Box);
    marco->setLineWidth(2);
    QPalette p = marco->palette();
    p.setColor(QPalette::WindowText, color);
    marco->setPalette(p);
    marco->setAttribute(Qt::WA_TransparentForMouseEvents);
    marco->resize(kLado + 2 * kMarco, kLado + 2 * kMarco);
    marco->hide();
    return marco;
}

} // namespace

// Matches the whole number, so the top byte must be zero; a colour that differs by one unit in any
// channel is already "Personalizado".
QString TFormTemas::GetColorName(quint32 color)
{
    switch (color) {
    case 0: return QStringLiteral("Negro");
    case 196: return QStringLiteral("Bordo");
    case 255: return QStringLiteral("Rojo");
    case 33023: return QStringLiteral("Anaranjado");
    case 2729472: return QStringLiteral("Verde");
    case 10766755: return QStringLiteral("Violeta");
    case 12489328: return QStringLiteral("Petroleo");
    case 16491338: return QStringLiteral("Celeste");
    case 16711680: return QStringLiteral("Azul");
    case 16711935: return QStringLiteral("Fucsia");
    case 16744576: return QStringLiteral("Lila");
    default: return QStringLiteral("Personalizado");
    }
}

bool TFormTemas::IsColorLight(quint32 color)
{
    const double r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    return 1 - (0.299 * r + 0.587 * g + 0.114 * b) / 255 < 0.11;
}

TFormTemas::TFormTemas(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("FormTemas"));
    setWindowTitle(QStringLiteral("Temas de Quor"));
    auto *layout = new QVBoxLayout(this);
    PanelTitulo = PanelDeTitulo(this, QStringLiteral("Temas de Quor"));
    layout->addWidget(PanelTitulo);

    auto *paleta = new QWidget;
    paleta->setFixedSize(5 * kPaso + kMarco, 3 * kPaso + kMarco);
    for (int tag = 0; tag < int(Chips.size()); ++tag) {
        auto *chip = new QFrame(paleta);
        chip->setObjectName(QStringLiteral("Shape%1").arg(tag + 1));
        chip->setProperty("tag", tag);
        // Tags fill the grid row by row: tag 7 is column 2, row 1, at x = 6 + 72 = 78 and y = 6 +
        // 36 = 42. The initial margin of kMarco leaves room for the frame around the first row and
        // column.
        chip->setGeometry(kMarco + (tag % 5) * kPaso, kMarco + (tag / 5) * kPaso, kLado, kLado);
        chip->setFrameShape(QFrame::Box);
        chip->installEventFilter(this);
        // Without tracking, move events would arrive only while a button is held down.
        chip->setMouseTracking(true);
        if (tag < kPersonalizado)
            Rellenar(chip, ColorDesdeBGR(kChips[size_t(tag)].color));
        Chips[size_t(tag)] = chip;
    }
    ShapeOver = Marco(paleta, "ShapeOver", Qt::gray);
    ShapeSelect = Marco(paleta, "ShapeSelect", Qt::black);
    ShapeOverSelect = Marco(paleta, "ShapeOverSelect", Qt::darkBlue);
    // -1 means that no chip is selected; it can never equal a chip's tag, which runs from 0 to 14.
    ShapeSelect->setProperty("tag", -1);
    layout->addWidget(paleta, 0, Qt::AlignHCenter);

    auto *color = new QHBoxLayout;
    color->addWidget(new QLabel(QStringLiteral("Color actual:")));
    LabelColor = new QLabel;
    LabelColor->setObjectName(QStringLiteral("LabelColor"));
    color->addWidget(LabelColor, 1);
    SpeedButton2 = new QPushButton(QStringLiteral("Personalizar"));
    color->addWidget(SpeedButton2);
    layout->addLayout(color);

    layout->addWidget(new QLabel(QStringLiteral("Imagen actual:")));
    ImageTheme = new QLabel;
    ImageTheme->setObjectName(QStringLiteral("ImageTheme"));
    ImageTheme->setFixedSize(240, 160);
    // The picture is stretched to the fixed 240x160 whatever its proportions; imagen_ keeps it as
    // it was read.
    ImageTheme->setScaledContents(true);
    ImageTheme->setFrameShape(QFrame::Box);
    layout->addWidget(ImageTheme, 0, Qt::AlignHCenter);
    LabelTema = new QLabel;
    LabelTema->setAlignment(Qt::AlignCenter);
    layout->addWidget(LabelTema);
    auto *navegador = new QHBoxLayout;
    BtnAnterior = new QPushButton(QStringLiteral("<"));
    BtnAnterior->setToolTip(QStringLiteral("Anterior"));
    BtnSiguiente = new QPushButton(QStringLiteral(">"));
    BtnSiguiente->setToolTip(QStringLiteral("Siguiente"));
    navegador->addStretch();
    navegador->addWidget(BtnAnterior);
    navegador->addWidget(BtnSiguiente);
    navegador->addStretch();
    layout->addLayout(navegador);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"));
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    layout->addLayout(botones);

    // Held as a function so that the dialog can be replaced; a replacement must return an invalid
    // colour to mean cancelled.
    ElegirColor = [this](const QColor &inicial) { return QColorDialog::getColor(inicial, this); };
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormTemas::SpeedButton2Click);
    connect(BtnAnterior, &QPushButton::clicked, this, [this] { Navegar(false); });
    connect(BtnSiguiente, &QPushButton::clicked, this, [this] { Navegar(true); });
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// With no strip assigned, the program-wide title colour stands in, and previews then have nothing
// to change.
QColor TFormTemas::ColorBarra() const
{
    return BarraTitulo ? BarraTitulo->palette().color(QPalette::Window) : ColorTitulo;
}

void TFormTemas::PonerColorBarra(const QColor &color)
{
    if (BarraTitulo)
        Rellenar(BarraTitulo, color);
}

// The opening colour must be taken before any preview repaints the strip, since done gives it
// back. It also goes into the custom chip, so clicking that chip returns to it until
// "Personalizar" puts another colour there. No chip starts selected, even when one has the current
// colour.
void TFormTemas::FormShow()
{
    colorAnterior_ = ColorBarra();
    Rellenar(Chips[kPersonalizado], colorAnterior_);
    LabelColor->setText(GetColorName(ColorABGR(colorAnterior_)));
    ShapeSelect->hide();
    ShapeSelect->setProperty("tag", -1);
    MostrarImagenTema();
}

// Accept and reject both end here, so one test covers them. The strip is restored before the base
// class closes the dialog; after an acceptance it keeps the preview, which ColorBarra then
// returns.
void TFormTemas::done(int resultado)
{
    if (resultado != QDialog::Accepted)
        PonerColorBarra(colorAnterior_);
    ui::FormBase::done(resultado);
}

// Positions are relative to the palette widget, parent of both chips and frames: the chip at
// (78,42) gets its frame at (72,36). The frame raised last is drawn on top.
void TFormTemas::Enmarcar(QFrame *marco, int tag)
{
    marco->move(Chips[size_t(tag)]->pos() - QPoint(kMarco, kMarco));
    marco->show();
    marco->raise();
}

// Over the selected chip the dark blue frame is placed after the grey one and so covers it.
void TFormTemas::Shape1MouseMove(int tag)
{
    Enmarcar(ShapeOver, tag);
    if (tag == ShapeSelect->property("tag").toInt())
        Enmarcar(ShapeOverSelect, tag);
    else
        ShapeOverSelect->hide();
}

// The colour comes from the chip's palette and not from kChips, because the custom chip has no
// entry there; its name is fixed for the same reason.
void TFormTemas::Shape1MouseDown(int tag)
{
    Enmarcar(ShapeSelect, tag);
    ShapeSelect->setProperty("tag", tag);
    const QColor color = Chips[size_t(tag)]->palette().color(QPalette::Window);
    LabelColor->setText(tag == kPersonalizado ? QStringLiteral("Personalizado")
                                              : QString::fromUtf8(kChips[size_t(tag)].nombre));
    PonerColorBarra(color);
}

// A cancelled dialog changes nothing. The notice about a light colour comes after the colour is
// applied and does not undo it: the title texts are white, and the choice stays with the user.
void TFormTemas::SpeedButton2Click()
{
    const QColor elegido = ElegirColor(Chips[kPersonalizado]->palette().color(QPalette::Window));
    if (!elegido.isValid())
        return;
    Rellenar(Chips[kPersonalizado], elegido);
    PonerColorBarra(elegido);
    const quint32 bgr = ColorABGR(elegido);
    LabelColor->setText(GetColorName(bgr));
    if (IsColorLight(bgr))
        MensajeInformacion(QStringLiteral("El color elegido es muy claro para que se vena los textos de color blanco.\r"
                                          "Debería considerar elegir otro color más oscuro."));
}

void TFormTemas::Navegar(bool siguiente)
{
    if (!DM1 || !DatosOK || !DM1->TableTemas->isOpen())
        return;
    // At either end of the table the move fails and the picture shown stays.
    if (siguiente ? DM1->TableTemas->next() : DM1->TableTemas->prior())
        MostrarImagenTema();
}

// Clears the previous picture and name first, so a closed or empty table shows neither. A row
// whose picture comes out null still shows its name over an empty frame.
void TFormTemas::MostrarImagenTema()
{
    imagen_ = QImage();
    LabelTema->clear();
    if (DM1 && DatosOK && DM1->TableTemas->isOpen() && !DM1->TableTemas->isEmpty()) {
        imagen_ = LeerImagenJPEG(DM1->TableTemas->fieldByName(QStringLiteral("IMAGEN"))->asBytes());
        LabelTema->setText(DM1->TableTemas->fieldByName(QStringLiteral("NOMBRE"))->asString());
    }
    if (imagen_.isNull())
        ImageTheme->clear();
    else
        ImageTheme->setPixmap(QPixmap::fromImage(imagen_));
}

bool TFormTemas::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant tag = watched->property("tag");
    // Only objects with a "tag" property are handled as chips. The selection frame has one too,
    // but there it records the selected chip, so it is left out.
    if (tag.isValid() && watched != ShapeSelect) {
        if (event->type() == QEvent::MouseButtonPress)
            Shape1MouseDown(tag.toInt());
        else if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            Shape1MouseMove(tag.toInt());
    }
    return ui::FormBase::eventFilter(watched, event);
}
