/*
 * Supplies the shared look of the windows here: a background colour, a title bar with a gradient,
 * a closing link and a named button. Each widget is created with the given parent, which owns and
 * deletes it, so callers must not delete it again. The object names let code find a widget later,
 * so renaming one can break such a lookup.
 */
#include "reclamos/Apariencia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {

// A panel painted from dark to light blue, left to right.
class Degradado : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The gradient is rebuilt from the current rectangle on each paint, so it spans the full
        // width after a resize.
        QPainter pintor(this);
        QLinearGradient degradado(rect().topLeft(), rect().topRight());
        degradado.setColorAt(0, QColor(0, 51, 153));
        degradado.setColorAt(1, QColor(166, 202, 240));
        pintor.fillRect(rect(), degradado);
    }
};

} // namespace

ui::FormColors ColoresReclamos()
{
    return {[] { return QColor(240, 244, 250); }, {}};
}

QWidget *PanelDegradado(const QString &titulo, QWidget *ventana)
{
    auto *panel = new Degradado(ventana);
    panel->setObjectName(QStringLiteral("PanelTitulo"));
    auto *texto = new QLabel(titulo, panel);
    texto->setObjectName(QStringLiteral("LabelTitulo"));
    QFont negrita = texto->font();
    negrita.setBold(true);
    // Scales the default size, so 10 points become 12. This needs a font sized in points, as
    // pointSizeF gives -1 for one sized in pixels.
    negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
    texto->setFont(negrita);
    texto->setStyleSheet(QStringLiteral("color: white"));
    auto *fila = new QHBoxLayout(panel);
    fila->addWidget(texto);
    // The stretch takes the spare width and keeps the title at the left, over the dark end where
    // white is readable.
    fila->addStretch();
    return panel;
}

QLabel *EnlaceCerrar(QWidget *ventana)
{
    auto *enlace = new QLabel(QStringLiteral("<a href=\"cerrar\">Cerrar</a>"), ventana);
    enlace->setObjectName(QStringLiteral("LinkCerrar"));
    // The link target is only a label: QLabel emits linkActivated instead of opening it, as
    // external links are off by default. close() still passes through the window's closeEvent,
    // which may refuse.
    QObject::connect(enlace, &QLabel::linkActivated, ventana, &QWidget::close);
    return enlace;
}

QPushButton *Boton(const char *texto, const char *nombre, QWidget *padre)
{
    // The caption is read as UTF-8 so accents survive; the object name is read as Latin-1 and
    // should stay plain ASCII.
    auto *boton = new QPushButton(QString::fromUtf8(texto), padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    return boton;
}
