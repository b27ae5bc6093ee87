/*
 * Lets the user pick a receipt model and keeps the choice in the global ModeloRecibo, where an
 * empty text stands for the default. FormShow fills the combo from the models found at that
 * moment, and Elegir runs the dialog and stores the result once it is accepted. Both rely on the
 * default entry being row 0.
 */
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"

#include "quor/collections/recibos/ArchivosDeRecibo.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormSeleccionaRecibos *FormSeleccionaRecibos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormSeleccionaRecibos::TFormSeleccionaRecibos(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setWindowTitle(q("Recibos"));
    CBRecibos = new QComboBox(this);
    CBRecibos->setMinimumContentsLength(30);
    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnAceptar->setDefault(true);
    BtnCancelar = new QPushButton(q("Cancelar"), this);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(new QLabel(q("Seleccionar modelo de recibo:"), this));
    capa->addWidget(CBRecibos);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    capa->addLayout(botones);

    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFormSeleccionaRecibos::~TFormSeleccionaRecibos() = default;

void TFormSeleccionaRecibos::FormShow()
{
    // Without this, showing the same dialog again would list the models twice.
    CBRecibos->clear();
    CBRecibos->addItem(q("Usar modelo por defecto"));
    CBRecibos->addItems(ModelosDeRecibo());
    // A model whose file is gone is chosen by nothing.
    CBRecibos->setCurrentIndex(ModeloRecibo.isEmpty() ? 0 : CBRecibos->findText(ModeloRecibo));
}

bool TFormSeleccionaRecibos::Elegir()
{
    if (exec() != QDialog::Accepted)
        return false;
    // Row 0 (the default) and -1 (nothing chosen) both give an empty text; row 2, for instance,
    // gives the second model's name.
    ModeloRecibo = CBRecibos->currentIndex() > 0 ? CBRecibos->currentText() : QString();
    return true;
}
