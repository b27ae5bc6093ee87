/*
 * Builds the "Acerca de ..." window: a title strip, the application's version and an OK button
 * that closes it. The version is read once, in the constructor, so the application's version must
 * be set before the window is made.
 */
#include "reclamos/TAboutBox.h"

#include "reclamos/Apariencia.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVersionNumber>

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      Version(new QLabel(TextoDeVersion(QCoreApplication::applicationVersion()), this))
{
    setWindowTitle(QStringLiteral("Acerca de ..."));
    Version->setObjectName(QStringLiteral("Version"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDegradado(QStringLiteral("Reclamos"), this));
    columna->addWidget(Version);
    columna->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString TAboutBox::TextoDeVersion(const QString &version)
{
    const QVersionNumber numero = QVersionNumber::fromString(version);
    QStringList partes;
    for (int i = 0; i < 4; ++i)
        partes << QString::number(numero.segmentAt(i));
    return QStringLiteral("Version ") + partes.join(u'.');
}
