/*
 * Builds the whole splash window in its constructor and afterwards only moves its progress bar.
 * The pictures and the version text are fetched once, while the widgets are laid out, and stay as
 * they are for the window's life. Start-up code is expected to call IncGauge between its own
 * steps, since the bar has no timer. Showing and closing the window is left to the caller.
 */
#include "quor/foundation/principal/TSplashForm.h"

#include "platform/sys/Clock.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/ImagenesQuor.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TSplashForm::TSplashForm(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    setCursor(Qt::WaitCursor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(new QLabel(QStringLiteral("Cargando ..."), this));

    auto *centro = new QHBoxLayout;
    auto *imagen = new QLabel(this);
    imagen->setPixmap(ImagenEscritorio());
    centro->addWidget(imagen);
    auto *producto = new QLabel(QStringLiteral("Quor"), this);
    QFont grande = producto->font();
    grande.setPointSize(grande.pointSize() * 3);
    grande.setBold(true);
    producto->setFont(grande);
    centro->addWidget(producto, 1);
    ImageNavidad = new QLabel(this);
    ImageNavidad->setObjectName(QStringLiteral("ImageNavidad"));
    ImageNavidad->setPixmap(ImagenNavidad(QSize(64, 64)));
    // The date is read once, here. A hidden label takes no room in the layout, so out of season
    // the product name gets the space.
    ImageNavidad->setVisible(TemporadaNavidad(sys::Clock::today()));
    centro->addWidget(ImageNavidad);
    layout->addLayout(centro);

    LabelVersion = new QLabel(QStringLiteral("Versión ") + VersionPrograma(), this);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    LabelVersion->setAlignment(Qt::AlignRight);
    layout->addWidget(LabelVersion);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 150);
    ProgressBar1->setTextVisible(false);
    layout->addWidget(ProgressBar1);
    layout->addWidget(new QLabel(QStringLiteral("Quor - Programa de Liquidación de Expensas. Todos los derechos reservados."), this));

    // The size has to be settled before rect() is used for centring. On a 1920x1080 screen a
    // 400x200 window goes to (959,539) - (199,99) = (760,440).
    adjustSize();
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->geometry().center() - rect().center());
}

void TSplashForm::IncGauge()
{
    if (ProgressBar1->value() < ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    // This runs whatever is pending, timers and input included, so a caller must not be halfway
    // through a change that such a handler could see.
    QApplication::processEvents();
}
