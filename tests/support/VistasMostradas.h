#pragma once

#include "platform/report/preview/PreviewWindow.h"

#include <QApplication>
#include <QObject>
#include <QTimer>

// While it lives, counts the print previews shown, closing each: a modal one as it opens, one that
// is not modal once the operation that showed it has returned (cuantas()). A report of part of its
// rows shows one; a report that says why it could not be laid out whole shows none.
class VistasMostradas
{
public:
    VistasMostradas()
    {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { cerrarLasVisibles(); });
        reloj_.start(10);
    }
    VistasMostradas(const VistasMostradas &) = delete;
    VistasMostradas &operator=(const VistasMostradas &) = delete;

    int cuantas()
    {
        cerrarLasVisibles();
        return cerradas_;
    }

private:
    void cerrarLasVisibles()
    {
        for (QWidget *ventana : QApplication::topLevelWidgets())
            if (auto *vista = qobject_cast<report::PreviewWindow *>(ventana); vista && vista->isVisible()) {
                vista->close();
                ++cerradas_;
            }
    }

    QTimer reloj_;
    int cerradas_ = 0;
};
