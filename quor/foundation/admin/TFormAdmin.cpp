/*
 * Edits the one row of `Admin` without data-aware widgets: enlazar() records which field each edit
 * belongs to, FormShow() fills the widgets from the row, and every change the user types goes
 * straight into the field. The pending edit of the table therefore holds the changes until
 * BtnAceparClick() posts them or FormClose() cancels them. The tax status is the exception,
 * compared with the row and written only on accepting. The logo is kept as a file path in LOGO,
 * and the picture is read from that file whenever it is shown.
 */
#include "quor/foundation/admin/TFormAdmin.h"

#include "quor/foundation/admin/TFormCambiarPassword.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormAdmin *FormAdmin = nullptr;

namespace {

const QString kSinImagen = QStringLiteral("Sin imagen");

// Gives the table only while the data module exists and the table is open, otherwise null.
// Handlers ask again on each call instead of keeping the pointer, so the window can also be shown
// without data, with its fields disabled.
db::Table *Admin()
{
    return DM1 && DM1->Admin->isOpen() ? DM1->Admin : nullptr;
}

// Returns the same pointer with its own type, so a widget can be created, named and assigned to
// its member in one expression.
template <typename T> T *Nombrado(T *widget, const char *nombre)
{
    widget->setObjectName(QString::fromLatin1(nombre));
    return widget;
}

} // namespace

// The tabs appear in the order of the three crear calls. CargarSeguridad() has to come after them,
// because it ticks a checkbox that crearSeguridad() creates.
TFormAdmin::TFormAdmin(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), PageControl1(new QTabWidget), PanelTitulo(new QLabel),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"))), BtnCancelar(new QPushButton(QStringLiteral("Cancelar")))
{
    setObjectName(QStringLiteral("FormAdmin"));
    setWindowTitle(QStringLiteral("Personalizar"));
    auto *layout = new QVBoxLayout(this);
    // The member is declared as a plain QWidget; the cast holds because the initializer list
    // creates it as a QLabel.
    auto *titulo = static_cast<QLabel *>(PanelTitulo);
    titulo->setText(QStringLiteral("Datos de la administración"));
    titulo->setAutoFillBackground(true);
    setTitlePanel(PanelTitulo);
    layout->addWidget(PanelTitulo);
    layout->addWidget(PageControl1, 1);
    crearDatos();
    crearOtros();
    crearSeguridad();
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    layout->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormAdmin::BtnAceparClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormAdmin::BtnCancelarClick);
    // A member rather than a direct call, so it can be replaced. The dialog gives an empty string
    // when cancelled, which SpeedButton1Click() takes as "no choice".
    ElegirImagen = [this](const QString &inicial) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Seleccionar imagen"), inicial,
                                            QStringLiteral("Imágenes (*.jpg *.jpeg *.bmp *.png)"));
    };
    CargarSeguridad();
}

void TFormAdmin::crearDatos()
{
    auto *pagina = new QWidget;
    auto *form = new QFormLayout(pagina);
    // Takes the member by reference, since it creates the widget as well as placing and binding
    // it. The "&" in the label gives the row its shortcut: addRow() makes the edit the buddy of
    // its label.
    const auto fila = [&](const char *etiqueta, QLineEdit *&edit, const char *nombre, const char *campo) {
        edit = Nombrado(new QLineEdit, nombre);
        form->addRow(QString::fromUtf8(etiqueta), edit);
        enlazar(edit, campo);
    };
    const auto memo = [&](const char *etiqueta, QPlainTextEdit *&edit, const char *nombre, const char *campo) {
        edit = Nombrado(new QPlainTextEdit, nombre);
        // Fixed at three lines of text in the current font plus 12 pixels, so the memos do not
        // stretch with the window.
        edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
        form->addRow(QString::fromUtf8(etiqueta), edit);
        enlazar(edit, campo);
    };
    fila("&Nombre:", EditNombre, "EditNombre", "NOMBRE");
    fila("Dir&ección:", EditDireccion, "EditDireccion", "DIRECCION");
    fila("&Teléfono:", EditTelefono, "EditTelefono", "TELEFONO");
    fila("&Comentario:", EditComentario, "EditComentario", "COMENTARIO");
    memo("Nota&1:", MemoNota1, "MemoNota1", "NOTA1");
    memo("Nota&2:", MemoNota2, "MemoNota2", "NOTA2");
    fila("&Matrícula/RPA:", EditMatricula, "EditMatricula", "MATRICULA");
    fila("&Localidad:", EditLocalidad, "EditLocalidad", "LOCALIDAD");
    fila("&Horario:", EditHorario, "EditHorario", "HORARIO");
    fila("C&UIT:", EditCuit, "EditCuit", "CUIT");
    CBSitFiscal = Nombrado(new QComboBox, "CBSitFiscal");
    // The position in this list is the value stored in SITFISCAL: 0 for "Monotributista", 1 for
    // "Responsable Inscripto en IVA". Reordering the items would change the meaning of rows
    // already saved.
    CBSitFiscal->addItems({QStringLiteral("Monotributista"), QStringLiteral("Responsable Inscripto en IVA")});
    form->addRow(QStringLiteral("Situación fiscal:"), CBSitFiscal);
    PageControl1->addTab(pagina, QStringLiteral("&Datos de la administración"));
}

void TFormAdmin::crearOtros()
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    auto *form = new QFormLayout;
    MemoNota3 = Nombrado(new QPlainTextEdit, "MemoNota3");
    MemoNota3->setFixedHeight(MemoNota3->fontMetrics().lineSpacing() * 3 + 12);
    form->addRow(QStringLiteral("Nota&3:"), MemoNota3);
    enlazar(MemoNota3, "NOTA3");
    layout->addLayout(form);
    Image1 = Nombrado(new QLabel(kSinImagen), "Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    Image1->setMinimumSize(240, 160);
    layout->addWidget(Image1, 1);
    LabelTamanio = Nombrado(new QLabel, "LabelTamanio");
    SpeedButton1 = Nombrado(new QPushButton(QStringLiteral("Seleccionar imagen")), "SpeedButton1");
    SpeedButton6 = Nombrado(new QPushButton(QStringLiteral("Quitar imagen")), "SpeedButton6");
    auto *fila = new QHBoxLayout;
    fila->addWidget(LabelTamanio, 1);
    fila->addWidget(SpeedButton1);
    fila->addWidget(SpeedButton6);
    layout->addLayout(fila);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormAdmin::SpeedButton1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TFormAdmin::SpeedButton6Click);
    PageControl1->addTab(pagina, QStringLiteral("&Otros parámetros"));
}

// Listens to textEdited, which QLineEdit emits for the user's typing but not for setText(), so
// filling the edit in FormShow() does not start an edit of the row. The handler keeps the bare
// `campo` pointer, so callers must pass a string that outlives the window, such as a literal.
void TFormAdmin::enlazar(QLineEdit *edit, const char *campo)
{
    edits_.append({edit, QString::fromLatin1(campo)});
    connect(edit, &QLineEdit::textEdited, this, [this, campo](const QString &texto) {
        ponerEnEdicion();
        // The state is asked again because ponerEnEdicion() can fail; if the table is still in
        // Browse the field is not touched.
        if (db::Table *admin = Admin(); admin && admin->state() != db::Table::State::Browse)
            admin->fieldByName(QString::fromLatin1(campo))->setValue(texto);
    });
}

// QPlainTextEdit has no signal for user typing alone: textChanged also fires for setPlainText().
// The `cargando_` flag tells the two apart; without it, showing the window would already put the
// row in edit.
void TFormAdmin::enlazar(QPlainTextEdit *memo, const char *campo)
{
    memos_.append({memo, QString::fromLatin1(campo)});
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, campo] {
        if (cargando_)
            return;
        ponerEnEdicion();
        if (db::Table *admin = Admin(); admin && admin->state() != db::Table::State::Browse)
            admin->fieldByName(QString::fromLatin1(campo))->setValue(memo->toPlainText());
    });
}

// Starts the edit on the first change only; with the table already being edited, or not open, it
// does nothing. A refusal is shown to the user but not returned, so a caller that needs to know
// must look at the state.
void TFormAdmin::ponerEnEdicion()
{
    if (db::Table *admin = Admin(); admin && admin->state() == db::Table::State::Browse) {
        if (!admin->edit())
            MensajeError(admin->lastError().message);
    }
}

void TFormAdmin::FormShow()
{
    db::Table *admin = Admin();
    // Covers the memos' setPlainText() calls below, whose textChanged would otherwise write the
    // loaded text back to the row.
    cargando_ = true;
    for (const auto &[edit, campo] : std::as_const(edits_)) {
        edit->setEnabled(admin);
        // The field's size limits what can be typed; 32767 is QLineEdit's own default. The limit
        // goes before the text because setText() cuts to the limit in force, which may be left
        // from an earlier showing.
        edit->setMaxLength(admin ? admin->fieldByName(campo)->size() : 32767);
        edit->setText(admin ? admin->fieldByName(campo)->asString() : QString());
    }
    for (const auto &[memo, campo] : std::as_const(memos_)) {
        memo->setEnabled(admin);
        memo->setPlainText(admin ? admin->fieldByName(campo)->asString() : QString());
    }
    cargando_ = false;
    for (QWidget *w : std::initializer_list<QWidget *>{CBSitFiscal, SpeedButton1, SpeedButton6})
        w->setEnabled(admin);
    // Reset before loading, because mostrarLogo() changes nothing when the file cannot be read and
    // the picture of an earlier showing would remain. The caption follows the pixmap since a
    // QLabel holds one or the other, and the last one set wins.
    Image1->setPixmap(QPixmap());
    Image1->setText(kSinImagen);
    LabelTamanio->clear();
    if (!admin)
        return;
    const QString logo = admin->fieldByName(QStringLiteral("LOGO"))->asString();
    if (!logo.isEmpty())
        mostrarLogo(logo);
    CBSitFiscal->setCurrentIndex(int(admin->fieldByName(QStringLiteral("SITFISCAL"))->asInteger()));
}

// Shows the picture of `archivo` with its size; a file that cannot be read leaves the panel as it is.
void TFormAdmin::mostrarLogo(const QString &archivo)
{
    QImage imagen;
    if (!imagen.load(archivo))
        return;
    Image1->setText(QString());
    // Fits the picture inside the label's present size, keeping its proportions, while the size
    // text below uses the file's own measures. A picture 600 wide and 300 high in a label of 240
    // by 160 is drawn at 240 by 120 and described as "300x600".
    Image1->setPixmap(QPixmap::fromImage(imagen).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    LabelTamanio->setText(QString::number(imagen.height()) + QLatin1Char('x') + QString::number(imagen.width()));
}

void TFormAdmin::SpeedButton1Click()
{
    db::Table *admin = Admin();
    if (!admin)
        return;
    const QString elegido = ElegirImagen(admin->fieldByName(QStringLiteral("LOGO"))->asString());
    // Cancelling the dialog leaves the row, the picture and the table's state as they were.
    if (elegido.isEmpty())
        return;
    // A file that QImage cannot read counts as no logo: LOGO is emptied and the panel returns to
    // its caption, so the previous logo goes too.
    const QString archivo = QImage(elegido).isNull() ? QString() : elegido;
    ponerEnEdicion();
    admin->fieldByName(QStringLiteral("LOGO"))->setValue(archivo);
    Image1->setPixmap(QPixmap());
    Image1->setText(kSinImagen);
    LabelTamanio->clear();
    if (!archivo.isEmpty())
        mostrarLogo(archivo);
}

void TFormAdmin::SpeedButton6Click()
{
    db::Table *admin = Admin();
    // With no logo there is nothing to remove, and returning here avoids opening an edit for no
    // change.
    if (!admin || admin->fieldByName(QStringLiteral("LOGO"))->asString().isEmpty())
        return;
    Image1->setPixmap(QPixmap());
    Image1->setText(kSinImagen);
    LabelTamanio->clear();
    ponerEnEdicion();
    // Only the path in the row is cleared; the picture file stays where it is.
    admin->fieldByName(QStringLiteral("LOGO"))->clear();
}

void TFormAdmin::BtnAceparClick()
{
    if (db::Table *admin = Admin()) {
        // An edit is opened only for a real difference, so accepting an untouched window leaves
        // the table in Browse and posts nothing. With SITFISCAL at 0 and the second item chosen,
        // the index 1 differs and is written before the post below.
        if (CBSitFiscal->currentIndex() != admin->fieldByName(QStringLiteral("SITFISCAL"))->asInteger()) {
            ponerEnEdicion();
            admin->fieldByName(QStringLiteral("SITFISCAL"))->setValue(CBSitFiscal->currentIndex());
        }
        // A failed post keeps the window open with what the user typed.
        if (admin->state() != db::Table::State::Browse && !admin->post()) {
            MensajeError(QStringLiteral("No se pudieron guardar los datos de la administración.\r\r")
                         + admin->lastError().message);
            return;
        }
    }
    accept();
}

void TFormAdmin::BtnCancelarClick()
{
    reject();
}

// Closing by any path but "Aceptar" drops the changes not posted.
void TFormAdmin::FormClose()
{
    if (db::Table *admin = Admin())
        admin->cancel();
}
