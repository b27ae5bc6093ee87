/*
 * Supplies pictures without image files: command icons come from the application style's stock
 * set, while the tree, the building and the reminder dots are painted with QPainter on each call.
 * Nothing is kept between calls apart from constant lookup tables. A QApplication has to exist
 * first, both for its style and for the pixmaps.
 */
#include "quor/foundation/principal/ImagenesQuor.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

QIcon IconoComando(const QString &id)
{
    // Built on the first call and kept. An id missing from the table, or an empty one, falls back
    // to the plain file icon below.
    static const QHash<QString, QStyle::StandardPixmap> iconos = {
        {QStringLiteral("TFormEdificios"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("TFormPropietarios"), QStyle::SP_DirLinkIcon},
        {QStringLiteral("TFormProveedores"), QStyle::SP_DriveNetIcon},
        {QStringLiteral("TFormEncargados"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("TFormJuicios"), QStyle::SP_MessageBoxCritical},
        {QStringLiteral("TFormConsejo"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("TFormCuentas"), QStyle::SP_FileDialogListView},
        {QStringLiteral("TFormBancos"), QStyle::SP_DriveFDIcon},
        {QStringLiteral("TFormNovedades"), QStyle::SP_FileIcon},
        {QStringLiteral("TFormPlanilla"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("TFormCobranzas"), QStyle::SP_ArrowDown},
        {QStringLiteral("TFormPagos"), QStyle::SP_ArrowUp},
        {QStringLiteral("TFormCtaCtePropietarios"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("TFormContable"), QStyle::SP_ComputerIcon},
        {QStringLiteral("TFormCheques"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("TFormCajaEdificio"), QStyle::SP_DriveCDIcon},
        {QStringLiteral("Calculadora"), QStyle::SP_DesktopIcon},
        {QStringLiteral("BlockDeNotas"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("NuevaNota"), QStyle::SP_FileLinkIcon},
        {QStringLiteral("AyudaWeb"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("TFormAbout"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("Salir"), QStyle::SP_DialogCloseButton},
    };
    return QApplication::style()->standardIcon(iconos.value(id, QStyle::SP_FileIcon));
}

bool TemporadaNavidad(const QDate &fecha)
{
    // The season crosses the new year, so each month has its own test: 7 December is out, 8
    // December in, 6 January in, 7 January out. An invalid date has month 0 and is out.
    return (fecha.month() == 12 && fecha.day() > 7) || (fecha.month() == 1 && fecha.day() < 7);
}

QPixmap ImagenNavidad(const QSize &tamanio)
{
    QPixmap imagen(tamanio);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // Positions are fractions of the size, so the tree scales with it: at 100 by 200 the tip is at
    // (50, 24) and the base runs from x 15 to 85 at y 160, where the trunk starts.
    const qreal w = tamanio.width(), h = tamanio.height();
    QPainterPath arbol;
    arbol.moveTo(w / 2, h * 0.12);
    arbol.lineTo(w * 0.85, h * 0.8);
    arbol.lineTo(w * 0.15, h * 0.8);
    arbol.closeSubpath();
    p.fillPath(arbol, QColor(0x2e, 0x8b, 0x57));
    p.fillRect(QRectF(w * 0.44, h * 0.8, w * 0.12, h * 0.15), QColor(0x8b, 0x5a, 0x2b));
    p.setBrush(QColor(0xff, 0xd7, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w / 2, h * 0.12), w * 0.07, w * 0.07);
    return imagen;
}

QPixmap ImagenEscritorio()
{
    QPixmap imagen(200, 120);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // A building: the program's subject.
    p.setBrush(QColor(0xd0, 0xdc, 0xea));
    p.setPen(QColor(0x4a, 0x6f, 0x9a));
    p.drawRect(70, 20, 60, 90);
    // The spacing leaves 8 pixels to each wall: the columns start at x 78, 95 and 112, and the
    // last one ends at 122 with the wall at 130.
    for (int fila = 0; fila < 5; ++fila)
        for (int col = 0; col < 3; ++col)
            p.fillRect(78 + col * 17, 28 + fila * 16, 10, 10, QColor(0x4a, 0xa3, 0xfb));
    return imagen;
}

QIcon IconoRecordatorio(int imagen)
{
    // Tested before the clamp below, which would turn 10 into 8 and lose the check mark.
    if (imagen == 10)
        return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    static const QColor colores[] = {QColor(0x4a, 0x6f, 0x9a), QColor(0xe0, 0x7b, 0x00), QColor(0x2e, 0x8b, 0x57),
                                     QColor(0x8a, 0x2b, 0xe2), QColor(0xc7, 0x15, 0x85), QColor(0x00, 0x8b, 0x8b),
                                     QColor(0xb8, 0x86, 0x0b), QColor(0x70, 0x80, 0x90), QColor(0xb2, 0x22, 0x22)};
    QPixmap punto(16, 16);
    punto.fill(Qt::transparent);
    QPainter p(&punto);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Nine colours, indexes 0 to 8: a number outside takes the nearest end, so -1 gives the first
    // and 9 the last.
    p.setBrush(colores[qBound(0, imagen, int(std::size(colores)) - 1)]);
    p.drawEllipse(QPointF(8, 8), 5, 5);
    return QIcon(punto);
}
