/*
 * Lays out four fixed-width panels and gives access to their texts by index. Three are plain
 * labels, while panel 1 paints itself because it combines an icon with its text. An index other
 * than 0, 1 or 2 reads and writes panel 3.
 */
#include "quor/foundation/principal/BarraEstado.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>

class BarraEstado::PanelDibujado : public QWidget
{
public:
    explicit PanelDibujado(QWidget *parent) : QWidget(parent) { setFixedWidth(370); }
    QString texto;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        // Evaluated at each painting, so a password set or removed shows its icon the next time
        // the panel is painted.
        const QStyle::StandardPixmap icono =
            PasswordEncriptado.isEmpty() ? QStyle::SP_DriveHDIcon : QStyle::SP_MessageBoxWarning;
        p.drawPixmap(0, 0, style()->standardIcon(icono).pixmap(16, 16));
        // Starting at 20 clears the 16-pixel icon, which leaves 350 of the 370 pixels for the
        // text.
        p.drawText(QRect(20, 2, width() - 20, height() - 2), Qt::AlignLeft | Qt::AlignTop, texto);
    }
};

namespace {

QLabel *Panel(int ancho, Qt::Alignment alineacion, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedWidth(ancho);
    label->setAlignment(alineacion | Qt::AlignVCenter);
    return label;
}

} // namespace

BarraEstado::BarraEstado(QWidget *parent)
    : QStatusBar(parent),
      panel0_(Panel(185, Qt::AlignLeft, this)),
      panel1_(new PanelDibujado(this)),
      panel2_(Panel(185, Qt::AlignHCenter, this)),
      panel3_(Panel(80, Qt::AlignLeft, this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    addWidget(panel0_);
    addWidget(panel1_);
    addWidget(panel2_);
    addWidget(panel3_);
}

QString BarraEstado::texto(int panel) const
{
    switch (panel) {
    case 0: return panel0_->text();
    case 1: return panel1_->texto;
    case 2: return panel2_->text();
    default: return panel3_->text();
    }
}

void BarraEstado::setTexto(int panel, const QString &texto)
{
    switch (panel) {
    case 0: panel0_->setText(texto); break;
    // The text is a plain member that the widget does not watch, so the repaint has to be
    // requested by hand.
    case 1: panel1_->texto = texto; panel1_->update(); break;
    case 2: panel2_->setText(texto); break;
    default: panel3_->setText(texto); break;
    }
}
