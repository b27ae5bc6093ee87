/*
 * Builds a dialog in its constructor, a picture over four centred texts and a button that accepts
 * it.
 */
#include "trazel/TFormAbout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    // One row per label, top to bottom; a pointSize of 0 keeps the label's own font, another value
    // also makes the text bold.
    const struct {
        const char *name;
        const char *text;
        int pointSize;
    } texts[] = {{"ProductName", "Quor Trazel", 14},
                 {"Version", "Versión 1.1", 0},
                 {"Comments", "Programa para diseñar informes", 0},
                 {"Copyright", "Quor", 0}};
    for (const auto &t : texts) {
        // The table holds accented letters as bytes, so they are read as UTF-8.
        auto *label = new QLabel(QString::fromUtf8(t.text), this);
        label->setObjectName(QString::fromLatin1(t.name));
        label->setAlignment(Qt::AlignCenter);
        if (t.pointSize) {
            QFont font = label->font();
            font.setPointSize(t.pointSize);
            font.setBold(true);
            label->setFont(font);
        }
        layout->addWidget(label);
    }
    auto *ok = new QPushButton(QStringLiteral("Aceptar"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    // Lets Enter close the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TFormAbout::BitBtn1Click);
    layout->addWidget(ok, 0, Qt::AlignCenter);
}

// Hides the dialog without deleting it, so the same object can be shown again.
void TFormAbout::BitBtn1Click() { accept(); }
