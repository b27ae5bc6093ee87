/*
 * Edits the letterhead data held in DM2->Admin. The text fields are bound to the table, while the
 * logo is handled by hand: LOGO keeps the path of the picture file, and mostrarLogo() loads that
 * file for the preview. Choosing or removing a picture only changes the row being edited;
 * BtnAceptarClick() posts it and FormClose() cancels what is pending. FormShow() refreshes the
 * table first, so the preview starts from the stored path.
 */
#include "reclamos/TFormAdmin.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TFormAdmin *FormAdmin = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString SinImagen = QStringLiteral("Sin imagen");


// The field is looked up on each call. Its value is a file path, empty when there is no logo.
db::Field *Logo()
{
    return DM2->Admin->fieldByName(q("LOGO"));
}

} // namespace

TFormAdmin::TFormAdmin(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      PanelLogo(new QLabel(this)),
      LabelTamanio(new QLabel(this)),
      BtnSeleccionar(Boton("Seleccionar imagen", "BtnSeleccionar", this)),
      BtnQuitar(Boton("Quitar imagen", "BtnQuitar", this)),
      BtnAceptar(Boton("Aceptar", "BtnAceptar", this)),
      BtnCancelar(Boton("Cancelar", "BtnCancelar", this)),
      ElegirImagen([this](const QString &actual) {
          // The current path sets the starting folder and the preselected file. A cancelled dialog
          // gives a null string, which BtnSeleccionarClick() takes as "change nothing".
          return QFileDialog::getOpenFileName(this, QString(), actual, q("Imágenes (*.bmp *.jpg *.jpeg *.gif *.png)"));
      })
{
    setWindowTitle(q("Personalización"));
    PanelLogo->setObjectName(q("PanelLogo"));
    LabelTamanio->setObjectName(q("LabelTamanio"));
    PanelLogo->setAlignment(Qt::AlignCenter);
    PanelLogo->setFrameShape(QFrame::StyledPanel);
    PanelLogo->setMinimumSize(320, 90);

    auto *datos = new QGroupBox(q("Información que aparecerá en todos los membretes."), this);
    auto *filas = new QFormLayout(datos);
    // Each pair is a label and its column, and the column also names the control: "NOMBRE" gives
    // "EditNOMBRE".
    for (auto [etiqueta, campo] : {std::pair{"Nombre:", "NOMBRE"}, std::pair{"Dirección:", "DIRECCION"},
                                   std::pair{"Teléfono:", "TELEFONO"}, std::pair{"Comentario:", "COMENTARIO"},
                                   std::pair{"Localidad:", "LOCALIDAD"}}) {
        auto *edit = new ui::DBEdit(DM2->DSAdmin, q(campo), datos);
        edit->setObjectName(q("Edit") + q(campo));
        // Room for about 50 digits in the control's own font: 350 pixels if a digit takes 7.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 50);
        filas->addRow(q(etiqueta), edit);
    }
    auto *logo = new QGroupBox(q("Imagen opcional para el membrete. Se recomienda una altura máxima de 70 pixels."), this);
    auto *columnaLogo = new QVBoxLayout(logo);
    columnaLogo->addWidget(PanelLogo);
    auto *filaLogo = new QHBoxLayout;
    filaLogo->addWidget(LabelTamanio, 1);
    filaLogo->addWidget(BtnSeleccionar);
    filaLogo->addWidget(BtnQuitar);
    columnaLogo->addLayout(filaLogo);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDegradado(q("Datos de la administración"), this));
    columna->addWidget(datos);
    columna->addWidget(logo);
    columna->addLayout(botones);

    connect(BtnSeleccionar, &QPushButton::clicked, this, &TFormAdmin::BtnSeleccionarClick);
    connect(BtnQuitar, &QPushButton::clicked, this, &TFormAdmin::BtnQuitarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormAdmin::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormAdmin::mostrarLogo(const QString &archivo)
{
    // An empty path, a missing file and an unreadable picture all give a null pixmap, so one test
    // covers the three. In a QLabel the text and the picture replace each other, so nothing of the
    // previous logo stays behind.
    const QPixmap imagen(archivo);
    if (imagen.isNull())
        PanelLogo->setText(SinImagen);
    else
        PanelLogo->setPixmap(imagen);
    // The height goes first: a picture 200 wide and 70 high reads "70x200".
    LabelTamanio->setText(imagen.isNull() ? QString() : q("%1x%2").arg(imagen.height()).arg(imagen.width()));
    return !imagen.isNull();
}

void TFormAdmin::FormShow()
{
    DM2->Admin->refresh();
    mostrarLogo(Logo()->asString());
}

void TFormAdmin::BtnSeleccionarClick()
{
    QString archivo = ElegirImagen(Logo()->asString());
    if (archivo.isEmpty())
        return;
    // A file that cannot be shown as a picture is stored as an empty path, so LOGO ends as if the
    // logo had been removed.
    if (!mostrarLogo(archivo))
        archivo.clear();
    // The row has to be in edit state before the field can take the new path.
    if (!DM2->Admin->edit()) {
        MensajeErr(DM2->Admin->lastError().message);
        return;
    }
    Logo()->setValue(archivo);
}

void TFormAdmin::BtnQuitarClick()
{
    // With no logo there is nothing to remove, and returning before edit() avoids opening an edit
    // for no change.
    if (Logo()->asString().isEmpty() || !DM2->Admin->edit())
        return;
    Logo()->setValue(QString());
    mostrarLogo(QString());
}

void TFormAdmin::BtnAceptarClick()
{
    // If the post fails the dialog stays open with the typed data, so the user can correct it and
    // try again.
    if (!DM2->Admin->post()) {
        MensajeErr(DM2->Admin->lastError().message);
        return;
    }
    accept();
}

// Closing without "Aceptar" drops the changes.
void TFormAdmin::FormClose()
{
    DM2->Admin->cancel();
}
