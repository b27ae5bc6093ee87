#pragma once

#include "platform/report/preview/PreviewWindow.h"
#include "tests/support/ListasCortadas.h"
#include "tests/support/TextosEnteros.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>

// What a person sees cut in window `w`: a text of one of its lists, grids or combo boxes on
// screen wider than its cell or box, or of the pages it previews wider than their box; each told
// after the window's class and title and the list's or box's name.
inline QStringList TextosCortadosEnVentana(const QWidget &w)
{
    QStringList cortados;
    const QString ventana = QString::fromLatin1(w.metaObject()->className()) + QStringLiteral(" (") + w.windowTitle()
                            + QStringLiteral(") ");
    if (const auto *vista = qobject_cast<const report::PreviewWindow *>(&w))
        for (const QString &texto : TextosCortadosEnPaginas(vista->pages()))
            cortados << ventana + texto;
    for (const QAbstractItemView *lista : w.findChildren<QAbstractItemView *>())
        for (const QString &texto : TextosCortadosEnLista(*lista))
            cortados << ventana + lista->objectName() + u' ' + texto;
    for (const QComboBox *combo : w.findChildren<QComboBox *>())
        for (const QString &texto : TextosCortadosEnCombo(*combo))
            cortados << ventana + combo->objectName() + QStringLiteral(": ") + texto;
    return cortados;
}
