/*
 * Shows rows with a check box each and lets two options set many checks at once. Callers fill the
 * list through Agregar, and the answer stays in the checks of ListView1, with no copy kept here.
 * Both options tell the legal rows by the text of one column, through Legal.
 */
#include "quor/registers/busqueda/TFormPropEtiquetasList.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Place of "Legales" in the header labels, counted from 0; the two must move together.
const int ColumnaLegales = 4;

// A row has as many columns as texts given to Agregar: with four, 4 > 4 fails and the row is not
// legal; with five, the fifth must be exactly "X".
bool Legal(const QTreeWidgetItem *fila)
{
    return fila->columnCount() > ColumnaLegales && fila->text(ColumnaLegales) == QStringLiteral("X");
}

} // namespace

TFormPropEtiquetasList::TFormPropEtiquetasList(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("FormPropEtiquetasList"));
    setWindowTitle(QStringLiteral("Listado de propietarios para etiquetas y boletas"));
    auto *titulo = new QLabel(QStringLiteral("Seleccionar a quienes se les debe imprimir su etiqueta o boleta"));
    setTitlePanel(titulo);
    ListView1 = new QTreeWidget;
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Domicilio"),
                                QStringLiteral("Unidad"), QStringLiteral("Legales"), QString()});
    ListView1->setColumnWidth(1, 200);
    ListView1->setColumnWidth(2, 200);
    CBSeleccionarTodos = new QCheckBox(QStringLiteral("&Seleccionar todos"));
    CBOcultarLegales = new QCheckBox(QStringLiteral("&Ocultar unidades con condiciones legales"));
    // Unlike toggled, clicked is not sent by setChecked, so setting these boxes from code leaves
    // the rows alone.
    connect(CBSeleccionarTodos, &QCheckBox::clicked, this, &TFormPropEtiquetasList::CBSeleccionarTodosClick);
    connect(CBOcultarLegales, &QCheckBox::clicked, this, &TFormPropEtiquetasList::CBOcultarLegalesClick);
    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"));
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *opciones = new QHBoxLayout;
    opciones->addWidget(CBSeleccionarTodos);
    opciones->addWidget(CBOcultarLegales);
    opciones->addStretch();
    opciones->addWidget(BtnAceptar);
    opciones->addWidget(BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(ListView1, 1);
    layout->addLayout(opciones);
    resize(820, 460);
}

TFormPropEtiquetasList::~TFormPropEtiquetasList() = default;

// The check is set as given, whatever the two options say. The row belongs to ListView1, so the
// caller must not delete it while listed.
QTreeWidgetItem *TFormPropEtiquetasList::Agregar(bool marcado, const QStringList &textos)
{
    auto *fila = new QTreeWidgetItem(textos);
    fila->setFlags(fila->flags() | Qt::ItemIsUserCheckable);
    fila->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
    ListView1->addTopLevelItem(fila);
    return fila;
}

// Overwrites checks set by hand. With both options ticked, ordinary rows end checked and legal
// ones unchecked.
void TFormPropEtiquetasList::CBSeleccionarTodosClick()
{
    const Qt::CheckState estado = CBSeleccionarTodos->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *fila = ListView1->topLevelItem(i);
        fila->setCheckState(0, CBOcultarLegales->isChecked() && Legal(fila) ? Qt::Unchecked : estado);
    }
}

// Legal rows stay in the list and only their check changes: off on ticking, on when unticking,
// even if it was off before.
void TFormPropEtiquetasList::CBOcultarLegalesClick()
{
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *fila = ListView1->topLevelItem(i);
        if (Legal(fila))
            fila->setCheckState(0, CBOcultarLegales->isChecked() ? Qt::Unchecked : Qt::Checked);
    }
}
