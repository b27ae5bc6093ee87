/*
 * Shows the folders the tables and the engine work with, and puts changes to them into effect.
 * Showing the dialog fills the edits and keeps in carpetaDelAlias_ the folder the shared alias
 * names. Accepting compares the edits with that folder and with Ajustes to decide whether to ask
 * the user and whether to rewrite the engine configuration. The tables are closed first, the
 * configuration is saved next, and the INI file is written only once the tables are open again; a
 * failure before that leaves the dialog open.
 */
#include "reclamos/TFormParametros.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"
#include "reclamos/UbicacionDeDatos.h"

#include "platform/db/EngineAlias.h"
#include "platform/sys/EngineConfig.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormParametros *FormParametros = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };


QLineEdit *Edit(const char *nombre, QWidget *padre)
{
    auto *edit = new QLineEdit(padre);
    edit->setObjectName(QString::fromLatin1(nombre));
    // Fifty times the width of an "x" in the edit's own font, so the minimum follows the font: 7
    // pixels per "x" gives 350.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    return edit;
}

} // namespace

TFormParametros::TFormParametros(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      Edit1(Edit("Edit1", this)),
      Edit3(Edit("Edit3", this)),
      Edit4(Edit("Edit4", this)),
      BtnBuscar1(Boton("...", "BtnBuscar1", this)),
      BtnBuscar3(Boton("...", "BtnBuscar3", this)),
      BtnBuscar4(Boton("...", "BtnBuscar4", this)),
      BtnAceptar(Boton("Aceptar", "BtnAceptar", this)),
      BtnCancelar(Boton("Cancelar", "BtnCancelar", this)),
      ElegirCarpeta([this](const QString &titulo, const QString &inicio) {
          return QFileDialog::getExistingDirectory(this, titulo, inicio);
      })
{
    setWindowTitle(q("Parámetros"));
    auto *g = new QGridLayout;
    int fila = 0;
    // Both helpers share fila and move it down one row per call; linea does so only with its
    // second widget, which keeps the edit and its button side by side. Two notes take rows 0 and
    // 1, the first edit row 2, three more notes rows 3 to 5 and the second edit row 6.
    const auto nota = [&](const QString &texto) { g->addWidget(new QLabel(texto, this), fila++, 0, 1, 2); };
    const auto linea = [&](QLineEdit *edit, QPushButton *buscar) {
        g->addWidget(edit, fila, 0);
        g->addWidget(buscar, fila++, 1);
    };
    nota(q("Edificios, Propietarios, y Proveedores,"));
    nota(q("Reclamos, Antecedentes, Reglamentos y espacios comunes:"));
    linea(Edit1, BtnBuscar1);
    nota(q("Alias: Quor"));
    nota(q("Directorio de red:"));
    nota(q("Debe ser único para toda la red:"));
    linea(Edit3, BtnBuscar3);
    nota(q("Directorio privado:"));
    nota(q("Debe ser un directorio en el disco local:"));
    linea(Edit4, BtnBuscar4);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto *columna = new QVBoxLayout(this);
    auto *titulo = new QHBoxLayout;
    titulo->addWidget(PanelDegradado(q("Ubicación de los archivos de datos:"), this), 1);
    titulo->addWidget(EnlaceCerrar(this));
    columna->addLayout(titulo);
    columna->addLayout(g);
    columna->addLayout(botones);

    connect(BtnBuscar1, &QPushButton::clicked, this,
            [this] { BrowseClick(Edit1, q("Seleccionar directorio de Quor"), Ajustes.DataPath1); });
    connect(BtnBuscar3, &QPushButton::clicked, this, [this] { BrowseClick(Edit3, q("Seleccionar directorio"), Ajustes.NetDir); });
    connect(BtnBuscar4, &QPushButton::clicked, this,
            [this] { BrowseClick(Edit4, q("Seleccionar directorio"), Ajustes.PrivateDir); });
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormParametros::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormParametros::FormShow()
{
    // lineas holds what was read before the default file is written, so without a file the edits
    // take the values in Ajustes.
    const LineasIni lineas = LeerLineasIni();
    if (!lineas.existe)
        EscribirIniPorOmision();
    Edit1->setText(lineas.existe ? lineas.DataPath1 : Ajustes.DataPath1);
    Edit3->setText(lineas.existe ? lineas.NetDir : Ajustes.NetDir);
    Edit4->setText(lineas.existe ? lineas.PrivateDir : Ajustes.PrivateDir);
    // The data are where the alias points, which Quor moves with its data.
    QString error;
    // This comes after the INI values because a folder found here replaces the one in Edit1; an
    // empty result leaves that one standing.
    carpetaDelAlias_ = CarpetaDelAlias(&error);
    if (!carpetaDelAlias_.isEmpty())
        Edit1->setText(carpetaDelAlias_);
}

void TFormParametros::BrowseClick(QLineEdit *edit, const QString &titulo, const QString &actual)
{
    // Text that is not an existing folder, empty text included, makes the browser start at actual.
    const QString inicio = QFileInfo(edit->text()).isDir() ? edit->text() : actual;
    const QString elegida = ElegirCarpeta(titulo, inicio);
    if (!elegida.isEmpty())
        edit->setText(elegida);
}

void TFormParametros::BtnAceptarClick()
{
    const QString datos = Edit1->text();
    // The comparison is of exact text, so the same folder typed with a trailing separator counts
    // as another and is asked about. Without an alias folder there is none to replace, and no
    // question.
    if (!carpetaDelAlias_.isEmpty() && datos != carpetaDelAlias_ && !confirmarOtraCarpeta(datos))
        return;
    bool cambio = datos != carpetaDelAlias_;
    Ajustes.DataPath1 = datos;
    // Ajustes is updated before the engine is touched because repuntarMotor reads the network and
    // private folders from it.
    for (auto [edit, ajuste] : {std::pair{Edit3, &Ajustes.NetDir}, std::pair{Edit4, &Ajustes.PrivateDir}})
        if (edit->text() != *ajuste) {
            *ajuste = edit->text();
            cambio = true;
        }
    // Unchanged, the tables are opened again all the same: the way back after the data could not
    // be reached.
    DM2->CerrarTablas();
    if ((cambio && !repuntarMotor()) || !DM2->AbrirTablas())
        return;
    carpetaDelAlias_ = datos;
    EscribirReclamosIni();
    accept();
}

bool TFormParametros::confirmarOtraCarpeta(const QString &datos)
{
    // Tables kept on a server stay there: the alias names the server with the folder, and only
    // the folder changes.
    const std::optional<db::ServerAddress> servidor = db::serverOfAlias(q("Quor"), carpetaDelAlias_);
    // The last two values share one arg call, which fills both markers in a single pass: a "%4"
    // inside the database name is not taken for the folder's marker.
    const QString donde =
        servidor ? q("Los datos de Quor y de Reclamos están en el servidor de datos (servidor \"%1\", puerto %2, base de "
                     "datos \"%3\"), que nombra el alias Quor, compartido por ambos programas, junto con la carpeta\r%4.")
                       .arg(servidor->host.isEmpty() ? q("este equipo") : servidor->host)
                       .arg(servidor->port)
                       .arg(servidor->database, carpetaDelAlias_)
                 : q("Los datos de Quor y de Reclamos están en la carpeta\r") + carpetaDelAlias_
                       + q("\rque nombra el alias Quor, compartido por ambos programas.");
    return MensajeSiNo(donde + q("\r\r¿Quiere que el alias pase a nombrar la carpeta\r") + datos + q("?\r")
                       + (servidor ? q("Las tablas seguirán en ese servidor. ") : QString())
                       + q("Quor lo notará en su próximo inicio y preguntará qué carpeta conservar."))
        == ui::Answer::Yes;
}

bool TFormParametros::repuntarMotor()
{
    QString error;
    std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start(sys::EngineConfig::defaultFilePath(), &error);
    // A null motor stops the chain before it is used, and save is reached only after the alias has
    // taken the new path. The three calls share error, so the message below is about the step that
    // failed.
    bool hecho = motor && motor->setAliasPath(q("Quor"), Edit1->text(), &error);
    if (hecho) {
        motor->setNetworkDir(Ajustes.NetDir);
        motor->setPrivateDir(Ajustes.PrivateDir);
        hecho = motor->save(&error);
    }
    if (!hecho)
        MensajeErr(error);
    return hecho;
}
