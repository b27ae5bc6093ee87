/*
 * Takes the data of one concept of the catalogue, new or existing, without storing anything
 * itself. The caller fills the controls with Cargar, runs the dialog and gets the typed values
 * back from Datos, which it can call from the accept gate's action to write them before the dialog
 * closes. The type travels as the number of its radio button.
 */
#include "quor/registers/sueldos/TFormNewConcepto.h"

#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/WholeNumberEdit.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
}

TFormNewConcepto::TFormNewConcepto(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelTitulo(new QLabel(this)),
      LabelPorcentaje(new QLabel(q("%"), this)),
      EditNumero(new ui::WholeNumberEdit(this)),
      EditNombre(new QLineEdit(this)),
      EditImporte(EditorDeCifra(this)),
      EditUnidades(EditorDeCifra(this)),
      RGTipo(new QButtonGroup(this)),
      CBFijo(new QCheckBox(q("Valor fijo (no depende de las unidades)"), this)),
      CBPorcentual(new QCheckBox(q("Unidades expresadas en %"), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setWindowTitle(q("Conceptos"));
    LabelTitulo->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(LabelTitulo);
    // Keeps the number within the four digits of a concept's code: 10 becomes "0010" and 9999
    // still fits.
    EditNumero->setRange(0, 9999);
    EditNumero->setButtonSymbols(QAbstractSpinBox::NoButtons);
    EditNombre->setMaxLength(100);
    auto *tipos = new QGroupBox(q("Tipo"), this);
    auto *columnaTipos = new QVBoxLayout(tipos);
    const char *nombres[] = {"Título", "Remuneración con retenciones", "Remuneraciones exentas", "Descuentos"};
    // The position in the list is the button's id and also the `tipo` that Cargar and Datos
    // exchange, from 0 for "Título" to 3 for "Descuentos". Reordering the names would change the
    // meaning of concepts already stored.
    for (int i = 0; i < 4; ++i) {
        auto *boton = new QRadioButton(q(nombres[i]), tipos);
        RGTipo->addButton(boton, i);
        columnaTipos->addWidget(boton);
    }
    auto *unidades = new QHBoxLayout;
    unidades->addWidget(EditUnidades);
    unidades->addWidget(LabelPorcentaje);
    auto *campos = new QFormLayout;
    campos->addRow(q("Número:"), EditNumero);
    campos->addRow(q("Concepto:"), EditNombre);
    campos->addRow(q("Importe:"), EditImporte);
    campos->addRow(q("Unidades:"), unidades);
    auto *botones = FilaDeBotones({}, {BtnAceptar, BtnCancelar});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LabelTitulo);
    columna->addLayout(campos);
    columna->addWidget(tipos);
    columna->addWidget(CBFijo);
    columna->addWidget(CBPorcentual);
    columna->addLayout(botones);
    // Follows the user's clicks; the state on loading is set in Cargar.
    connect(CBPorcentual, &QCheckBox::toggled, LabelPorcentaje, &QLabel::setVisible);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormNewConcepto::Cargar(const QString &titulo, const DatosConcepto &datos)
{
    LabelTitulo->setText(titulo);
    EditNumero->setValue(datos.numero);
    EditNombre->setText(datos.concepto);
    EditImporte->setValue(datos.valor);
    EditUnidades->setValue(datos.unidades);
    // A type outside 0 to 3 has no button, and then the selection is left as it was.
    if (QAbstractButton *tipo = RGTipo->button(datos.tipo))
        tipo->setChecked(true);
    CBFijo->setChecked(datos.fijo);
    CBPorcentual->setChecked(datos.porcentual);
    // Set explicitly because toggled is emitted only on a change: loading false into a box that is
    // already unchecked would leave the "%" showing.
    LabelPorcentaje->setVisible(datos.porcentual);
}

DatosConcepto TFormNewConcepto::Datos() const
{
    // The values follow the order of the fields of DatosConcepto, with the units before the
    // amount. checkedId() is -1 when no button is checked, and qMax turns that into 0, "Título".
    return {EditNumero->value(), EditNombre->text(), EditUnidades->value(), EditImporte->value(),
            qMax(0, RGTipo->checkedId()), CBFijo->isChecked(), CBPorcentual->isChecked()};
}

void TFormNewConcepto::FormShow()
{
    // Typing starts on the number and, as it is selected, replaces the one loaded.
    EditNumero->setFocus();
    EditNumero->selectAll();
}
