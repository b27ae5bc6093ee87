/*
 * Shows and changes where the program's data is kept. FormShow loads the history, the configured
 * folders and the server of the alias, and remembers folders and server in alAbrir_ and
 * servidorAlAbrir_ for later comparison. BitBtn1Click collects the fields through mostradas and
 * servidorMostrado; when they differ from those, or DatosOK is false, it tests the server, stores
 * it and then calls AplicarOrigenDeDatos. The server is stored before the folders are checked, so
 * a missing folder makes it put the old server back. A failure leaves the dialog open for another
 * try.
 */
#include "quor/foundation/origen/TFormParametros.h"

#include "platform/ui/BusyCursor.h"
#include "quor/foundation/origen/HistorialOrigen.h"
#include "quor/foundation/datos/ServidorDeDatos.h"
#include "quor/foundation/origen/TFormHistorialDDD.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormParametros *FormParametros = nullptr;

namespace {

QPushButton *Examinar(const char *nombre)
{
    auto *boton = new QPushButton(QStringLiteral("..."));
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setToolTip(QStringLiteral("Examinar"));
    return boton;
}

} // namespace

TFormParametros::TFormParametros(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), PanelTitulo(new QLabel(QStringLiteral("Ubicación de archivos de datos"))),
      Edit1(new QLineEdit), Edit2(new QLineEdit), CBDirectoriodeDatos(new QComboBox), CBMotor(new QComboBox),
      EditServidor(new QLineEdit), EditPuerto(new QLineEdit), EditBase(new QLineEdit), EditUsuario(new QLineEdit),
      SpeedButton1(Examinar("SpeedButton1")), SpeedButton2(Examinar("SpeedButton2")), SpeedButton3(Examinar("SpeedButton3")),
      Button1(new QPushButton(QStringLiteral("Ver registro"))),
      Label5(new QPushButton(QStringLiteral("Ver historial"))), BitBtn1(new QPushButton(QStringLiteral("Aceptar"))),
      BitBtn2(new QPushButton(QStringLiteral("Cancelar"))), Historial(new TFormHistorialDDD(this))
{
    setObjectName(QStringLiteral("FormParametros"));
    // The global points at this form's child dialog, which dies with the form; the handler below
    // then clears it so that it does not dangle.
    FormHistorialDDD = Historial;
    connect(Historial, &QObject::destroyed, [] { FormHistorialDDD = nullptr; });
    setWindowTitle(QStringLiteral("Parámetros"));
    PanelTitulo->setAutoFillBackground(true);
    setTitlePanel(PanelTitulo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    CBDirectoriodeDatos->setObjectName(QStringLiteral("CBDirectoriodeDatos"));
    CBDirectoriodeDatos->setEditable(true);
    // Pressing Enter on a typed folder does not add it to the list, so historial() returns only
    // what was loaded or edited as history.
    CBDirectoriodeDatos->setInsertPolicy(QComboBox::NoInsert);
    CBMotor->setObjectName(QStringLiteral("CBMotor"));
    // The order matters: index 1 means the server in mostrarServidor, mostrarMotor and
    // servidorMostrado.
    CBMotor->addItems({QStringLiteral("La carpeta de datos (un solo equipo)"), QStringLiteral("Un servidor PostgreSQL (varios equipos)")});
    for (auto [edit, nombre] : {std::pair{EditServidor, "EditServidor"}, std::pair{EditPuerto, "EditPuerto"},
                                std::pair{EditBase, "EditBase"}, std::pair{EditUsuario, "EditUsuario"}})
        edit->setObjectName(QString::fromLatin1(nombre));
    EditPuerto->setValidator(new QIntValidator(1, 65535, EditPuerto));
    Label5->setFlat(true);
    Label5->setCursor(Qt::PointingHandCursor);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PanelTitulo);
    auto *form = new QFormLayout;
    const auto fila = [&](const char *etiqueta, QWidget *campo, QPushButton *boton) {
        auto *h = new QHBoxLayout;
        h->addWidget(campo, 1);
        h->addWidget(boton);
        form->addRow(QString::fromUtf8(etiqueta), h);
    };
    fila("Directorio privado:", Edit1, SpeedButton1);
    fila("Directorio de red:", Edit2, SpeedButton2);
    fila("Directorio de datos:", CBDirectoriodeDatos, SpeedButton3);
    form->addRow(QStringLiteral("Tablas en:"), CBMotor);
    form->addRow(QStringLiteral("Servidor:"), EditServidor);
    form->addRow(QStringLiteral("Puerto:"), EditPuerto);
    form->addRow(QStringLiteral("Base de datos:"), EditBase);
    form->addRow(QStringLiteral("Usuario:"), EditUsuario);
    auto *clave = new QLabel(QStringLiteral("La contraseña del servidor no se guarda aquí: se toma del archivo .pgpass del usuario."));
    clave->setWordWrap(true);
    form->addRow(clave);
    layout->addLayout(form);
    auto *botones = new QHBoxLayout;
    botones->addWidget(Button1);
    botones->addWidget(Label5);
    botones->addStretch();
    botones->addWidget(BitBtn1);
    botones->addWidget(BitBtn2);
    layout->addLayout(botones);
    resize(560, sizeHint().height());

    // The browse buttons reach this function through examinar at each click, so a replacement
    // assigned later takes effect without new connections.
    ElegirCarpeta = [this](const QString &inicial) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Seleccionar directorio"), inicial);
    };
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { examinar(Edit1); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { examinar(Edit2); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { examinar(CBDirectoriodeDatos->lineEdit()); });
    connect(Button1, &QPushButton::clicked, this, &TFormParametros::Button1Click);
    connect(Label5, &QPushButton::clicked, this, &TFormParametros::Label5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormParametros::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(CBMotor, &QComboBox::currentIndexChanged, this, &TFormParametros::mostrarMotor);
}

void TFormParametros::FormShow()
{
    // The order counts: clear() empties the edit text and filling an empty combo box selects its
    // first item, so the configured folder is set as text only after the list is in place.
    CBDirectoriodeDatos->clear();
    CBDirectoriodeDatos->addItems(LeerHistorial());
    // Taken from the settings and not from the fields, this is what BitBtn1Click compares with to
    // tell whether the user changed a folder.
    alAbrir_ = CarpetasConfiguradas();
    Edit1->setText(alAbrir_.privada);
    Edit2->setText(alAbrir_.red);
    CBDirectoriodeDatos->setEditText(alAbrir_.datos);
    const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start();
    // Without an engine configuration the form shows the tables as kept in the data folder, the
    // same as for an alias with no server.
    servidorAlAbrir_ = motor ? motor->aliasServer(QStringLiteral("Quor")) : std::nullopt;
    mostrarServidor(servidorAlAbrir_);
}

void TFormParametros::mostrarServidor(const std::optional<sys::ServerAddress> &servidor)
{
    // With no server the fields show the default values of ServerAddress, ready for a user who
    // switches to one.
    const sys::ServerAddress mostrado = servidor.value_or(sys::ServerAddress{});
    EditServidor->setText(mostrado.host);
    EditPuerto->setText(QString::number(mostrado.port));
    EditBase->setText(mostrado.database);
    EditUsuario->setText(mostrado.user);
    CBMotor->setCurrentIndex(servidor ? 1 : 0);
    // Called directly as well, because setCurrentIndex sends no signal when the index stays the
    // same, and the fields would then keep their old enabled state.
    mostrarMotor(CBMotor->currentIndex());
}

void TFormParametros::mostrarMotor(int motor)
{
    // Disabling leaves the texts alone, so switching to the folder and back loses nothing that was
    // typed.
    for (QLineEdit *edit : {EditServidor, EditPuerto, EditBase, EditUsuario})
        edit->setEnabled(motor == 1);
}

std::optional<sys::ServerAddress> TFormParametros::servidorMostrado() const
{
    // The server fields may still hold text here; it is ignored while the folder is chosen.
    // Otherwise host, database and user are trimmed, so a stray blank at either end does not count
    // as a change.
    if (CBMotor->currentIndex() != 1)
        return std::nullopt;
    return sys::ServerAddress{EditServidor->text().trimmed(), EditPuerto->text().toInt(), EditBase->text().trimmed(),
                            EditUsuario->text().trimmed()};
}

void TFormParametros::examinar(QLineEdit *edit)
{
    // An empty field starts the dialog on DirDatos. An empty result means the dialog was
    // cancelled, and the field keeps its text.
    const QString carpeta = ElegirCarpeta(edit->text().isEmpty() ? DirDatos : edit->text());
    if (!carpeta.isEmpty())
        edit->setText(carpeta);
}

CarpetasDeDatos TFormParametros::mostradas() const
{
    return {Edit1->text(), Edit2->text(), CBDirectoriodeDatos->currentText()};
}

// Gives the items of the list only; a folder typed in the edit field is not among them until it is
// added.
QStringList TFormParametros::historial() const
{
    QStringList carpetas;
    for (int i = 0; i < CBDirectoriodeDatos->count(); ++i)
        carpetas << CBDirectoriodeDatos->itemText(i);
    return carpetas;
}

void TFormParametros::Button1Click()
{
    // Read again from the settings, so the message shows the saved folders and not unsaved edits
    // in the fields.
    const CarpetasDeDatos c = CarpetasConfiguradas();
    MensajeInformacion(QStringLiteral("Los datos guardados en el archivo de configuración son: \r\rDirectorio privado: ")
                       + c.privada + QStringLiteral("\r") + QStringLiteral("Directorio de red: ") + c.red
                       + QStringLiteral("\r") + QStringLiteral("\r")
                       + QStringLiteral("El origen de datos asignado en el motor de base de datos es: ")
                       + QStringLiteral("\r") + QStringLiteral("\r") + QStringLiteral("Directorio de datos: ") + c.datos);
}

void TFormParametros::Label5Click()
{
    // Saved first because refilling the combo box overwrites the text, which may be a folder that
    // is not in the history.
    const QString texto = CBDirectoriodeDatos->currentText();
    Historial->PonerLista(historial());
    // The result of exec() is not looked at: edits to the history are kept however the dialog is
    // closed. They stay in the combo box until BitBtn1Click passes them on.
    Historial->exec();
    CBDirectoriodeDatos->clear();
    CBDirectoriodeDatos->addItems(Historial->Lista());
    CBDirectoriodeDatos->setEditText(texto);
}

void TFormParametros::BitBtn1Click()
{
    const ui::BusyCursor espera;
    const CarpetasDeDatos nuevas = mostradas();
    const std::optional<sys::ServerAddress> servidor = servidorMostrado();
    // Unchanged values are enough to stop only when DatosOK is true; otherwise accepting the same
    // values goes on and tries to open the tables again.
    if (DatosOK && nuevas == alAbrir_ && servidor == servidorAlAbrir_) {
        MensajeInformacion(QStringLiteral("No se hicieron cambios."));
        accept();
        return;
    }
    // A server that does not answer changes nothing: the tables stay where they are.
    if (servidor) {
        if (servidor->database.isEmpty()) {
            MensajeError(QStringLiteral("Falta el nombre de la base de datos del servidor."));
            return;
        }
        const QString falla = ProbarServidor(*servidor);
        if (!falla.isEmpty()) {
            MensajeError(QStringLiteral("No se pudo conectar con el servidor de datos.\r\r") + falla);
            return;
        }
    }
    QString error;
    // The server is stored only when it differs, and before AplicarOrigenDeDatos, which reopens
    // the tables. If storing fails, the folders have not been touched yet.
    if (servidor != servidorAlAbrir_ && !GuardarServidorDeQuor(nuevas.datos, servidor, &error)) {
        MensajeError(error);
        return;
    }
    QStringList lista = historial();
    const CambioDeOrigen resultado = AplicarOrigenDeDatos(nuevas, lista);
    // A missing folder means that nothing was changed, so the old server is stored again with the
    // old data folder. After the other results the new server stands, and remembering it makes the
    // next "Aceptar" compare with what is really stored.
    if (resultado == CambioDeOrigen::CarpetaInexistente && servidor != servidorAlAbrir_)
        GuardarServidorDeQuor(alAbrir_.datos, servidorAlAbrir_, nullptr);
    else
        servidorAlAbrir_ = servidor;
    // AplicarOrigenDeDatos may have added the new data folder to its copy of the list. The combo
    // box is refilled only then, and its text set again, since refilling replaces it.
    if (lista != historial()) {
        CBDirectoriodeDatos->clear();
        CBDirectoriodeDatos->addItems(lista);
        CBDirectoriodeDatos->setEditText(nuevas.datos);
    }
    if (resultado != CambioDeOrigen::Aplicado)
        return;
    // Emitted only once the tables are open again, and before accept() closes the dialog.
    emit tablasReabiertas();
    accept();
}
