/*
 * Builds the dialog for one task: a description and an amount for each of the four categories. It
 * reads and writes no table; the editors are public, so values are put in and taken out by the
 * code that opens it. Aceptar and Cancelar simply end the dialog with the matching result.
 */
#include "quor/registers/encargados/TFormABMTareas.h"

#include "platform/ui/DeclaredCommand.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormABMTareas::TFormABMTareas(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelTitulo(new QLabel(this)),
      EditDesc(new QLineEdit(this)),
      SpeedButton1(new QPushButton(QStringLiteral("Todas las categorías con el mismo importe"), this)),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(QStringLiteral("Tareas"));
    LabelTitulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    setTitlePanel(LabelTitulo);
    // Stops typing at 50 characters.
    EditDesc->setMaxLength(50);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Tarea:"), EditDesc);
    for (int i = 0; i < 4; ++i) {
        EditCat[i] = EditorDeCifra(this);
        // The captions count from 1 while the array counts from 0: EditCat[0] is "Categoría 1".
        campos->addRow(QStringLiteral("Categoría %1:").arg(i + 1), EditCat[i]);
    }
    auto *botones = FilaDeBotones({SpeedButton1}, {BtnAceptar, BtnCancelar});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LabelTitulo);
    columna->addLayout(campos);
    columna->addLayout(botones);
    // Copies the first category's amount over the other three, whatever they held; nothing is
    // stored by it.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        for (int i = 1; i < 4; ++i)
            EditCat[i]->setValue(EditCat[0]->value());
    });
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}
