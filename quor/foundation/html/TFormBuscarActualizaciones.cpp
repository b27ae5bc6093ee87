/*
 * Dialog that compares the running version with the published one and offers to open the clients'
 * page. Showing it resets the widgets and starts a search; the result comes back through a
 * callback that fills the labels, picks an icon and decides whether the update button is enabled.
 * The address for that button is kept in a hidden label.
 */
#include "TFormBuscarActualizaciones.h"

#include "BuscadorDeVersion.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Starts as null, so it needs a form assigned before use.
TFormBuscarActualizaciones *FormBuscarActualizaciones = nullptr;

// The server and the current version are read once here, and each later search reuses them.
TFormBuscarActualizaciones::TFormBuscarActualizaciones(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      Servidor(ServidorActualizaciones()),
      VersionActual(VersionPrograma()),
      LabelVerActual(new QLabel(this)),
      LabelNewVersion(new QLabel(this)),
      LabelFecha(new QLabel(this)),
      ImageOK(new QLabel(this)),
      ImageNo(new QLabel(this)),
      LabelMsg(new QLabel(this)),
      BtnActualizar(new QPushButton(QStringLiteral("Actualizar"), this)),
      LabelLink(new QLabel(this)),
      BtnCerrar(new QPushButton(QStringLiteral("Cerrar"), this)),
      buscador_(new BuscadorDeVersion(this))
{
    setWindowTitle(QStringLiteral("Buscar Actualizaciones"));
    ImageOK->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    ImageNo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    ImageOK->hide();
    ImageNo->hide();
    // Stays hidden, yet its text is the address that BtnActualizarClick opens.
    LabelLink->hide();
    BtnActualizar->setEnabled(false);

    auto *versiones = new QFormLayout;
    versiones->addRow(QStringLiteral("Versión actual:"), LabelVerActual);
    auto *nueva = new QHBoxLayout;
    nueva->addWidget(LabelNewVersion);
    nueva->addWidget(LabelFecha);
    nueva->addStretch();
    versiones->addRow(QStringLiteral("Ultima versión:"), nueva);
    auto *estado = new QHBoxLayout;
    estado->addWidget(ImageOK);
    estado->addWidget(ImageNo);
    estado->addWidget(LabelMsg, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnActualizar);
    botones->addWidget(BtnCerrar);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(versiones);
    columna->addLayout(estado);
    columna->addWidget(LabelLink);
    columna->addLayout(botones);
    setMinimumWidth(380);

    connect(BtnActualizar, &QPushButton::clicked, this, &TFormBuscarActualizaciones::BtnActualizarClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::reject);
}

// Clears the previous result first, so a reopened dialog does not show an old version or an
// enabled button while the new search runs. It also sets the link, which must happen before the
// update button is used.
void TFormBuscarActualizaciones::FormShow()
{
    LabelLink->setText(PaginaDeClientes(Servidor).toString());
    LabelVerActual->setText(VersionActual);
    LabelVerActual->setStyleSheet(QString());
    LabelNewVersion->clear();
    LabelFecha->clear();
    ImageOK->hide();
    ImageNo->hide();
    BtnActualizar->setEnabled(false);
    LabelMsg->setText(QStringLiteral("Buscando actualizaciones..."));
    buscador_->buscar(ArchivoDeVersion(Servidor), VersionActual, Espera,
                      [this](const ComprobacionVersion &c) { mostrar(c); });
}

void TFormBuscarActualizaciones::mostrar(const ComprobacionVersion &c)
{
    using R = ComprobacionVersion::Resultado;
    LabelMsg->setText(c.mensaje());
    // The error icon stands for no connection and the OK icon for an equal or newer program. With
    // other results both stay hidden and the message alone tells the outcome.
    ImageNo->setVisible(c.resultado == R::SinConexion);
    ImageOK->setVisible(c.resultado == R::Actualizado || c.resultado == R::MasReciente);
    // Without a connection there is no published version or date to show, so both labels are
    // emptied.
    LabelNewVersion->setText(c.resultado == R::SinConexion ? QString() : c.versionPublicada);
    LabelFecha->setText(c.resultado == R::SinConexion ? QString() : c.fecha);
    LabelVerActual->setStyleSheet(c.versionEnRojo() ? QStringLiteral("color: #FF0000") : QStringLiteral("color: #000000"));
    BtnActualizar->setEnabled(c.ofreceActualizar());
    // Emitted last, so listeners find the widgets already showing the result.
    emit comprobado();
}

void TFormBuscarActualizaciones::BtnActualizarClick()
{
    EjecutarArchivo(LabelLink->text());
}
