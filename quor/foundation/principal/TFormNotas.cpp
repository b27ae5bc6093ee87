#include "quor/foundation/principal/TFormNotas.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The writing area of each scheme, as 0x00BBGGRR.
constexpr quint32 kColoresEsquema[] = {0x00FBEFD7, 0x00CDF5D0, 0x00F3CBF3, 0x00FED6DD, 0x00F6F6F6, 0x00C7FBFC};

} // namespace

TFormNotas::TFormNotas(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormNotas"));
    setAutoFillBackground(true);
    resize(250, 200);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 30, 10, 10);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFrameShape(QFrame::NoFrame);
    layout->addWidget(RichEdit1);
    setColor(0);
}

void TFormNotas::AgregarLinea(const QString &texto)
{
    RichEdit1->append(texto);
}

bool TFormNotas::TieneTexto() const
{
    return !RichEdit1->document()->isEmpty();
}

QString TFormNotas::Texto() const
{
    return RichEdit1->toHtml();
}

void TFormNotas::setTexto(const QString &texto)
{
    RichEdit1->setText(texto);
}

void TFormNotas::setColor(int esquema)
{
    color_ = esquema;
    if (esquema < 0 || esquema >= int(std::size(kColoresEsquema)))
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorDesdeBGR(kColoresEsquema[esquema]));
    p.setColor(QPalette::Base, ColorDesdeBGR(kColoresEsquema[esquema]));
    setPalette(p);
}
