#include "quor/registers/juicios/TFormJuicios.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/BorrarRegistro.h"
#include "quor/registers/ComboEdificios.h"
#include "quor/registers/Controles.h"
#include "quor/registers/GrillaDeTabla.h"
#include "quor/registers/juicios/ReporteJuicios.h"
#include "quor/registers/juicios/TFormJuiciosABM.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

TFormJuicios *FormJuicios = nullptr;

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
}

TFormJuicios::TFormJuicios(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      CBEdificios(new QComboBox(this)),
      DBGrid1(new QTableWidget(this)),
      PanelSinRegistros(new QLabel(q("No hay registros para mostrar"), this)),
      LabelMonto(new QLabel(this)),
      LabelObjeto(new QLabel(this)),
      LabelEstado(new QLabel(this)),
      LabelJuzgado(new QLabel(this)),
      LabelExpediente(new QLabel(this)),
      LabelCaratula(new QLabel(this)),
      SpeedButton1(new QPushButton(q("Agregar"), this)),
      SpeedButton2(new QPushButton(q("Modificar"), this)),
      SpeedButton3(new QPushButton(q("Borrar"), this)),
      SpeedButton4(new QPushButton(q("Imprimir"), this))
{
    setObjectName(q("FormJuicios"));
    setWindowTitle(q("Juicios"));
    resize(900, 560);
    auto *titulo = new QLabel(q("Listado de juicios a favor o en contra del consorcio"), this);
    titulo->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(titulo);
    grilla_ = std::make_unique<GrillaDeTabla>(DBGrid1, [] { return DM1->Juicios; },
        QList<GrillaDeTabla::Columna>{{q("Código"), q("CODIGO"), GrillaDeTabla::Formato::Entero},
                                      {q("Carátula"), q("CARATULA")},
                                      {q("Expediente"), q("EXPEDIENTE")},
                                      {q("Juzgado y Secretaría"), q("JUZGADO")},
                                      {q("Objeto"), q("OBJETO")},
                                      {q("Estado"), q("ESTADO")},
                                      {q("Monto"), q("MONTO"), GrillaDeTabla::Formato::Importe}});
    edificios_ = std::make_unique<ComboEdificios>(CBEdificios, [] { return DM1->Juicios; }, q("CONSORCIO"));
    PanelSinRegistros->setAlignment(Qt::AlignCenter);

    auto *edificio = new QHBoxLayout;
    edificio->addWidget(new QLabel(q("Consorcio:"), this));
    edificio->addWidget(CBEdificios, 1);
    auto *pila = new QStackedLayout;
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->addWidget(PanelSinRegistros);
    pila->addWidget(DBGrid1);
    auto *detalle = new QFormLayout;
    detalle->addRow(q("Monto:"), LabelMonto);
    detalle->addRow(q("Objeto:"), LabelObjeto);
    detalle->addRow(q("Estado:"), LabelEstado);
    detalle->addRow(q("Juzgado/Secretaría:"), LabelJuzgado);
    detalle->addRow(q("Nº Expediente:"), LabelExpediente);
    detalle->addRow(q("Carátula:"), LabelCaratula);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(edificio);
    columna->addLayout(pila, 1);
    columna->addLayout(detalle);
    columna->addLayout(FilaDeBotones({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}));
    MenuDeGrilla(DBGrid1, {{q("&Agregar"), [this] { SpeedButton1Click(); }},
                           {q("&Modificar"), [this] { SpeedButton2Click(); }},
                           {q("&Borrar"), [this] { SpeedButton3Click(); }},
                           {q("&Imprimir"), [this] { SpeedButton4Click(); }}});
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { MostrarActual(); });
    connect(CBEdificios, &QComboBox::activated, this, [this] { CBEdificiosChange(); });
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormJuicios::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormJuicios::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormJuicios::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFormJuicios::SpeedButton4Click);
}

TFormJuicios::~TFormJuicios() = default;

void TFormJuicios::FormShow()
{
    edificios_->Llenar();
    CBEdificiosChange();
}

void TFormJuicios::FormHide()
{
    edificios_->Soltar();
}

void TFormJuicios::CBEdificiosChange()
{
    edificios_->Filtrar();
    grilla_->Refrescar();
    MostrarActual();
}

void TFormJuicios::MostrarActual()
{
    db::Table *t = DM1->Juicios;
    const bool vacio = t->isEmpty();
    PanelSinRegistros->setVisible(vacio);
    DBGrid1->setVisible(!vacio);
    const auto texto = [t](const char *campo) { return t->fieldByName(q(campo))->asString(); };
    LabelMonto->setText(vacio ? QString() : FormatearImporte(t->fieldByName(q("MONTO"))->asFloat()));
    LabelObjeto->setText(texto("OBJETO"));
    LabelEstado->setText(texto("ESTADO"));
    LabelJuzgado->setText(texto("JUZGADO"));
    LabelExpediente->setText(texto("EXPEDIENTE"));
    LabelCaratula->setText(texto("CARATULA"));
}

void TFormJuicios::Editar(bool nuevo)
{
    db::Table *t = DM1->Juicios;
    TFormJuiciosABM *d = FormJuiciosABM;
    const auto texto = [&](const char *campo) { return nuevo ? QString() : t->fieldByName(q(campo))->asString(); };
    d->LabelABM->setText(nuevo ? q("Agregar nuevo registro") : q("Modificar registro"));
    d->EditCaratula->setText(texto("CARATULA"));
    d->EditObjeto->setText(texto("OBJETO"));
    d->CBEstado->setEditText(texto("ESTADO"));
    d->EditExpediente->setText(texto("EXPEDIENTE"));
    d->EditJuzgado->setText(texto("JUZGADO"));
    d->EditMonto->setValue(nuevo ? 0 : t->fieldByName(q("MONTO"))->asFloat());
    if (d->exec() != QDialog::Accepted)
        return;
    const bool empezado = nuevo ? t->append() : t->edit();
    if (empezado) {
        if (nuevo)
            t->fieldByName(q("CONSORCIO"))->setValue(edificios_->Codigo());
        t->fieldByName(q("CARATULA"))->setValue(d->EditCaratula->text());
        t->fieldByName(q("OBJETO"))->setValue(d->EditObjeto->text());
        t->fieldByName(q("ESTADO"))->setValue(d->CBEstado->currentText());
        t->fieldByName(q("EXPEDIENTE"))->setValue(d->EditExpediente->text());
        t->fieldByName(q("JUZGADO"))->setValue(d->EditJuzgado->text());
        t->fieldByName(q("MONTO"))->setValue(d->EditMonto->value());
    }
    if (!empezado || !t->post()) {
        MensajeError(q("No se pudo grabar el juicio:\r") + t->lastError().message);
        t->cancel();
    }
    grilla_->Refrescar();
    MostrarActual();
}

void TFormJuicios::SpeedButton1Click()
{
    if (edificios_->HayEdificio())
        Editar(true);
}

void TFormJuicios::SpeedButton2Click()
{
    if (edificios_->HayEdificio() && !DM1->Juicios->isEmpty())
        Editar(false);
}

void TFormJuicios::SpeedButton3Click()
{
    if (!edificios_->HayEdificio())
        return;
    BorrarRegistroConfirmado(*DM1->Juicios, q("CARATULA"), q("el juicio"));
    grilla_->Refrescar();
    MostrarActual();
}

void TFormJuicios::SpeedButton4Click()
{
    if (edificios_->HayEdificio())
        ImprimirJuicios(*DM1->Juicios, this);
}
