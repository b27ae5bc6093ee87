/*
 * Builds and runs the photo tab of the claim editor. The claim stores the path of a single
 * picture, and the tab lets the user browse the whole folder that picture is in. fotos_ and
 * posicion_ hold the browsing state: ListarFotos fills the list, and MostrarNavegacion redraws
 * buttons, counter and details from both. The picture itself is drawn separately by cargarImagen,
 * so code that changes the position must call the two. BtnOKClick writes the picture at posicion_
 * into the claim, so browsing also chooses what is saved.
 */
#include "reclamos/TFormABM.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"
#include "reclamos/TFormFoto.h"

#include "platform/db/Table.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/BusyCursor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
// Compared with the lower-cased suffix, so "FRENTE.JPG" is listed while a png file is not.
const QStringList Extensiones{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif")};

QLabel *Dato(const char *nombre, QWidget *padre)
{
    auto *dato = new QLabel(padre);
    dato->setObjectName(q(nombre));
    return dato;
}

} // namespace

QWidget *TFormABM::paginaFotos()
{
    auto *pagina = new QWidget(this);
    Image1 = Dato("Image1", pagina);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(320, 240);
    Image1->setFrameShape(QFrame::StyledPanel);
    const auto boton = [pagina](const char *texto, const char *nombre) { return Boton(texto, nombre, pagina); };
    BtnPrimera = boton("<<", "BtnPrimera");
    BtnAnterior = boton("<", "BtnAnterior");
    BtnSiguiente = boton(">", "BtnSiguiente");
    BtnUltima = boton(">>", "BtnUltima");
    BtnCarpeta = boton("Carpeta de imágenes", "BtnCarpeta");
    BtnQuitar = boton("Quitar referencia a esta carpeta", "BtnQuitar");
    BtnMaximizar = boton("Maximizar imagen", "BtnMaximizar");
    LabelTotal = Dato("LabelTotal", pagina);
    LabelActual = Dato("LabelActual", pagina);
    PanelDetalles = new QWidget(pagina);
    LabelNombre = Dato("LabelNombre", PanelDetalles);
    LabelTipo = Dato("LabelTipo", PanelDetalles);
    LabelDimensiones = Dato("LabelDimensiones", PanelDetalles);
    LabelTamanio = Dato("LabelTamanio", PanelDetalles);
    LabelFecha = Dato("LabelFecha", PanelDetalles);
    LabelUbicacion = Dato("LabelUbicacion", pagina);
    auto *detalles = new QGridLayout(PanelDetalles);
    detalles->addWidget(LabelNombre, 0, 0, 1, 2);
    detalles->addWidget(LabelTipo, 1, 0, 1, 2);
    // Rows 0 and 1 hold the name and the type, so the pairs start at 2. The increment sits in the
    // second addWidget, which keeps a caption and its value on one row: dimensions on 2, size on
    // 3, date on 4.
    int fila = 2;
    for (auto [texto, dato] : {std::pair{"Dimensiones:", LabelDimensiones}, std::pair{"Tamaño:", LabelTamanio},
                               std::pair{"Fecha de modificación:", LabelFecha}}) {
        detalles->addWidget(new QLabel(q(texto), PanelDetalles), fila, 0);
        detalles->addWidget(dato, fila++, 1);
    }
    auto *navegacion = new QHBoxLayout;
    for (QPushButton *b : {BtnPrimera, BtnAnterior, BtnSiguiente, BtnUltima})
        navegacion->addWidget(b);
    navegacion->addWidget(LabelActual);
    navegacion->addStretch();
    auto *costado = new QVBoxLayout;
    auto *total = new QHBoxLayout;
    total->addWidget(new QLabel(q("Total de imágenes:"), pagina));
    total->addWidget(LabelTotal, 1);
    costado->addLayout(total);
    costado->addWidget(PanelDetalles);
    auto *ubicacion = new QHBoxLayout;
    ubicacion->addWidget(new QLabel(q("Ubicación:"), pagina));
    ubicacion->addWidget(LabelUbicacion, 1);
    costado->addLayout(ubicacion);
    costado->addStretch();
    for (QPushButton *b : {BtnCarpeta, BtnQuitar, BtnMaximizar})
        costado->addWidget(b);
    auto *g = new QGridLayout(pagina);
    g->addWidget(Image1, 0, 0);
    g->addLayout(costado, 0, 1, 2, 1);
    g->addLayout(navegacion, 1, 0);
    g->setColumnStretch(0, 1);

    // Kept in a replaceable member so the file can be supplied without opening a dialog. An empty
    // result means nothing was chosen.
    ElegirFoto = [this](const QString &carpeta) {
        return QFileDialog::getOpenFileName(this, QString(), carpeta,
                                            q("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;BMP Windows Bitmap (*.bmp);;"
                                              "GIF Compuserve Image Format (*.gif)"));
    };
    // The four buttons pass a position without checking it, since IrAFoto ignores those outside
    // the list. With no pictures, ">>" asks for -1 and nothing happens.
    connect(BtnPrimera, &QPushButton::clicked, this, [this] { IrAFoto(0); });
    connect(BtnAnterior, &QPushButton::clicked, this, [this] { IrAFoto(posicion_ - 1); });
    connect(BtnSiguiente, &QPushButton::clicked, this, [this] { IrAFoto(posicion_ + 1); });
    connect(BtnUltima, &QPushButton::clicked, this, [this] { IrAFoto(int(fotos_.size()) - 1); });
    connect(BtnCarpeta, &QPushButton::clicked, this, &TFormABM::CarpetaClick);
    connect(BtnQuitar, &QPushButton::clicked, this, &TFormABM::QuitarReferenciaClick);
    connect(BtnMaximizar, &QPushButton::clicked, this, &TFormABM::MaximizarClick);
    return pagina;
}

// Draws the picture scaled to the label's size at this moment, keeping its proportions: 1600 x 900
// in a 320 x 240 label becomes 320 x 180. An empty path or unreadable file gives a null pixmap,
// and the label shows its text instead. The list and the position are not touched.
bool TFormABM::cargarImagen(const QString &archivo)
{
    const QPixmap imagen(archivo);
    Image1->setPixmap(imagen.isNull() ? QPixmap() : imagen.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (imagen.isNull())
        Image1->setText(q("Sin imágenes."));
    return !imagen.isNull();
}

// The pictures of the claim's photo folder, in the order the folder lists them.
void TFormABM::ListarFotos()
{
    const ui::BusyCursor espera;
    const QString foto = DM2->Reclamos->fieldByName(q("FOTOS"))->asString();
    const QString carpeta = foto.isEmpty() ? QString() : QFileInfo(foto).absolutePath();
    LabelUbicacion->setText(carpeta);
    if (!carpeta.isEmpty()) {
        fotos_.clear();
        // Unsorted keeps the order the file system gives, so neighbouring pictures need not follow
        // each other by name.
        const QFileInfoList entradas = QDir(carpeta).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &entrada : entradas)
            if (Extensiones.contains(entrada.suffix().toLower()))
                fotos_ << entrada.absoluteFilePath();
    }
    // The position goes back to the first picture, and Image1 is not redrawn. Callers that want
    // the claim's own picture set posicion_ afterwards and call MostrarNavegacion again.
    posicion_ = 0;
    MostrarNavegacion();
}

// Works from the list size and the position alone. With five pictures at position 0, only ">" and
// ">>" are enabled and the counter reads "1/5". With none, 0 < -1 is false, so all four are
// disabled, the counter reads "0/0" and the details are hidden.
void TFormABM::MostrarNavegacion()
{
    const int total = int(fotos_.size());
    BtnPrimera->setEnabled(posicion_ > 0);
    BtnAnterior->setEnabled(posicion_ > 0);
    BtnSiguiente->setEnabled(posicion_ < total - 1);
    BtnUltima->setEnabled(posicion_ < total - 1);
    LabelTotal->setText(QString::number(total));
    PanelDetalles->setVisible(total > 0);
    LabelActual->setText(total == 0 ? q("0/0") : q("%1/%2").arg(posicion_ + 1).arg(total));
    if (total > 0)
        MostrarDetalles(fotos_.value(posicion_));
}

void TFormABM::MostrarDetalles(const QString &archivo)
{
    const QFileInfo info(archivo);
    LabelNombre->setText(info.fileName());
    LabelNombre->setToolTip(info.fileName());
    LabelTipo->setText(TipoImagenTexto(archivo));
    // Measured from the file, because Image1 holds only the scaled copy.
    const Dimensiones d = DimensionesImagen(archivo);
    LabelDimensiones->setText(q("%1 x %2").arg(d.ancho).arg(d.alto));
    LabelTamanio->setText(TamanioArchivoTexto(archivo));
    LabelFecha->setText(info.lastModified().toString(q("dd/MM/yyyy HH:mm:ss")));
}

void TFormABM::IrAFoto(int posicion)
{
    // Keeps posicion_ a valid index while there are pictures: with five, only 0 to 4 are accepted.
    if (posicion < 0 || posicion >= fotos_.size())
        return;
    const ui::BusyCursor espera;
    posicion_ = posicion;
    cargarImagen(fotos_.at(posicion_));
    MostrarNavegacion();
}

// The chosen picture becomes the claim's photo; a claim already saved keeps it at once, a new one
// when it is accepted.
void TFormABM::CarpetaClick()
{
    const QString actual = DM2->Reclamos->fieldByName(q("FOTOS"))->asString();
    // The dialog starts in the folder of the current photo, or in "Fotos" for a claim without one.
    // That name is appended directly, so programFolder() has to end in a separator.
    const QString archivo = ElegirFoto(actual.isEmpty() ? sys::programFolder() + q("Fotos") : QFileInfo(actual).absolutePath());
    if (archivo.isEmpty())
        return;
    cargarImagen(archivo);
    db::Table &reclamos = *DM2->Reclamos;
    if (reclamos.state() == db::Table::State::Browse && !reclamos.edit()) {
        MensajeErr(reclamos.lastError().message);
        return;
    }
    reclamos.fieldByName(q("FOTOS"))->setValue(QFileInfo(archivo).absoluteFilePath());
    // Only a claim in Edit is posted here; one in Insert keeps the path pending until "OK". The
    // post writes the whole record, so other changes pending in its fields are saved with the
    // photo.
    if (reclamos.state() == db::Table::State::Edit && !reclamos.post()) {
        MensajeErr(reclamos.lastError().message);
        return;
    }
    ListarFotos();
    // ListarFotos has just reset the position, so the chosen file is looked up again. If its
    // extension is not one of those listed, indexOf gives -1 and the first picture is taken.
    posicion_ = std::max(0, int(fotos_.indexOf(QFileInfo(archivo).absoluteFilePath())));
    MostrarNavegacion();
}

// Nothing is written to the claim yet: the flag makes BtnOKClick clear the field, and cancelling
// keeps the photo. The flag is needed because an empty list can also mean a photo that was not
// found. Choosing another picture afterwards wins, since BtnOKClick clears only when the list is
// empty.
void TFormABM::QuitarReferenciaClick()
{
    if (MensajeSiNo(q("Está seguro de borrar la referencia a esta imagen?")) != ui::Answer::Yes)
        return;
    posicion_ = 0;
    fotos_.clear();
    fotosQuitadas_ = true;
    cargarImagen(QString());
    MostrarNavegacion();
}

void TFormABM::MaximizarClick()
{
    if (fotos_.isEmpty())
        return;
    // Read again from disk at full size rather than taken from the reduced copy in Image1.
    FormFoto->Mostrar(QPixmap(fotos_.at(posicion_)));
}
