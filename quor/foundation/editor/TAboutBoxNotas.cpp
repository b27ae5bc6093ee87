/*
 * Lays out a small dialog with a name, a version and a button that closes it.
 */
#include "quor/foundation/editor/TAboutBoxNotas.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// While this is null, TFormMemoRTF shows a temporary dialog of its own.
TAboutBoxNotas *AboutBoxNotas = nullptr;

TAboutBoxNotas::TAboutBoxNotas(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("AboutBoxNotas"));
    setWindowTitle(QStringLiteral("Acerca de Notas..."));
    auto *layout = new QVBoxLayout(this);
    auto *nombre = new QLabel(QStringLiteral("Notas"));
    QFont f = nombre->font();
    f.setBold(true);
    // Relative to the default font: 9 points become 13, and the version line below stays at 9.
    f.setPointSize(f.pointSize() + 4);
    nombre->setFont(f);
    layout->addWidget(nombre, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Versión 1.0")), 0, Qt::AlignHCenter);
    OKButton = new QPushButton(QStringLiteral("Aceptar"));
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
