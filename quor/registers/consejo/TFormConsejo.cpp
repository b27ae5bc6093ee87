#include "quor/registers/consejo/TFormConsejo.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesValidaciones.h"
#include "quor/registers/BorrarRegistro.h"
#include "quor/registers/ComboEdificios.h"
#include "quor/registers/Controles.h"
#include "quor/registers/EnlaceMail.h"
#include "quor/registers/GrillaDeTabla.h"
#include "quor/registers/consejo/ReporteConsejo.h"
#include "quor/registers/consejo/TFormConsejoABM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

TFormConsejo *FormConsejo = nullptr;

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const char *const kCampos[] = {"NOMBRE", "PISODTO", "CELULAR", "TELEFONO", "MAIL"};
} // namespace

TFormConsejo::TFormConsejo(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      AbrirEnlace([](const QString &enlace) { EjecutarArchivo(enlace); }),
      CBEdificios(new QComboBox(this)),
      DBGrid1(new QTableWidget(this)),
      PanelSinRegistros(new QLabel(q("No hay registros para mostrar"), this)),
      SpeedButton1(new QPushButton(q("Agregar"), this)),
      SpeedButton2(new QPushButton(q("Modificar"), this)),
      SpeedButton3(new QPushButton(q("Borrar"), this)),
      SpeedButton4(new QPushButton(q("Imprimir"), this)),
      BtnEnviar(new QPushButton(q("Enviar"), this)),
      CBTodos(new QCheckBox(q("a todos"), this))
{
    setObjectName(q("FormConsejo"));
    setWindowTitle(q("Consejo de Administración"));
    resize(900, 520);
    auto *titulo = new QLabel(q("Listado de propietarios que conforman el consejo de administración"), this);
    titulo->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(titulo);
    grilla_ = std::make_unique<GrillaDeTabla>(DBGrid1, [] { return DM1->Consejo; },
        QList<GrillaDeTabla::Columna>{{q("Código"), q("CODIGO"), GrillaDeTabla::Formato::Entero},
                                      {q("Nombre y Apellido"), q("NOMBRE")},
                                      {q("Piso y Dto."), q("PISODTO")},
                                      {q("Celular"), q("CELULAR")},
                                      {q("Teléfono"), q("TELEFONO")},
                                      {q("Mail"), q("MAIL")}});
    edificios_ = std::make_unique<ComboEdificios>(CBEdificios, [] { return DM1->Consejo; }, q("CONSORCIO"));
    PanelSinRegistros->setAlignment(Qt::AlignCenter);
    auto *edificio = new QHBoxLayout;
    edificio->addWidget(new QLabel(q("Consorcio:"), this));
    edificio->addWidget(CBEdificios, 1);
    auto *pila = new QStackedLayout;
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->addWidget(PanelSinRegistros);
    pila->addWidget(DBGrid1);
    auto *mail = new QGroupBox(q("Mail"), this);
    auto *filaMail = new QHBoxLayout(mail);
    filaMail->addWidget(BtnEnviar);
    filaMail->addWidget(CBTodos);
    auto *botones = FilaDeBotones({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4});
    botones->addWidget(mail);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(edificio);
    columna->addLayout(pila, 1);
    columna->addLayout(botones);

    MenuDeGrilla(DBGrid1, {{q("&Agregar"), [this] { SpeedButton1Click(); }},
                           {q("&Modificar"), [this] { SpeedButton2Click(); }},
                           {q("&Borrar"), [this] { SpeedButton3Click(); }},
                           {q("&Imprimir"), [this] { SpeedButton4Click(); }}});
    connect(CBEdificios, &QComboBox::activated, this, [this] { CBEdificiosChange(); });
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormConsejo::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormConsejo::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormConsejo::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFormConsejo::SpeedButton4Click);
    connect(BtnEnviar, &QPushButton::clicked, this, &TFormConsejo::BtnEnviarClick);
}

TFormConsejo::~TFormConsejo() = default;

void TFormConsejo::FormShow()
{
    edificios_->Llenar();
    CBEdificiosChange();
}

void TFormConsejo::FormHide()
{
    edificios_->Soltar();
}

void TFormConsejo::CBEdificiosChange()
{
    edificios_->Filtrar();
    Actualizar();
}

void TFormConsejo::Actualizar()
{
    grilla_->Refrescar();
    const bool vacio = DM1->Consejo->isEmpty();
    PanelSinRegistros->setVisible(vacio);
    DBGrid1->setVisible(!vacio);
}

void TFormConsejo::Editar(bool nuevo)
{
    db::Table *t = DM1->Consejo;
    TFormConsejoABM *d = FormConsejoABM;
    QLineEdit *editores[] = {d->EditNombre, d->EditPisoDto, d->EditCelular, d->EditTelefono, d->EditMail};
    d->LabelABM->setText(nuevo ? q("Agregar nuevo registro") : q("Modificar registro"));
    d->Edificio = edificios_->Codigo();
    for (int i = 0; i < 5; ++i)
        editores[i]->setText(nuevo ? QString() : t->fieldByName(q(kCampos[i]))->asString());
    if (d->exec() != QDialog::Accepted)
        return;
    const bool empezado = nuevo ? t->append() : t->edit();
    if (empezado) {
        if (nuevo)
            t->fieldByName(q("CONSORCIO"))->setValue(edificios_->Codigo());
        for (int i = 0; i < 5; ++i)
            t->fieldByName(q(kCampos[i]))->setValue(editores[i]->text());
    }
    if (!empezado || !t->post()) {
        MensajeError(q("No se pudo grabar el miembro del consejo:\r") + t->lastError().message);
        t->cancel();
    }
    Actualizar();
}

void TFormConsejo::SpeedButton1Click()
{
    if (edificios_->HayEdificio())
        Editar(true);
}

void TFormConsejo::SpeedButton2Click()
{
    if (edificios_->HayEdificio() && !DM1->Consejo->isEmpty())
        Editar(false);
}

void TFormConsejo::SpeedButton3Click()
{
    if (!edificios_->HayEdificio())
        return;
    BorrarRegistroConfirmado(*DM1->Consejo, q("NOMBRE"), q("el miembro del consejo"));
    Actualizar();
}

void TFormConsejo::SpeedButton4Click()
{
    if (edificios_->HayEdificio())
        ImprimirConsejo(*DM1->Consejo, this);
}

void TFormConsejo::BtnEnviarClick()
{
    db::Table *t = DM1->Consejo;
    if (!edificios_->HayEdificio() || t->isEmpty())
        return;
    QStringList direcciones;
    if (CBTodos->isChecked()) {
        t->disableControls();
        for (t->first(); !t->eof(); t->next())
            direcciones << t->fieldByName(q("MAIL"))->asString();
        t->enableControls();
        grilla_->Refrescar();
    } else {
        const QString mail = t->fieldByName(q("MAIL"))->asString().trimmed();
        if (mail.isEmpty())
            return;
        if (!ValidarEmail(mail)) {
            MensajeError(q("El mail no es válido."));
            return;
        }
        direcciones << mail;
    }
    const QString enlace = EnlaceMail(direcciones);
    if (!enlace.isEmpty())
        AbrirEnlace(enlace);
}
