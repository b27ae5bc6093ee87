#pragma once

#include "platform/db/storage/Database.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QPushButton>
#include <QTest>

// "Aceptar" clicked while the second row written fails as a full disk would (the first is the
// window's own row, the second the first of the rows that belong with it): the one message the
// window shows, or a note of how many it showed.
inline QString AceptarConLaSegundaFilaFallida(db::Database &base, QPushButton *aceptar)
{
    int posts = 0;
    base.setFailureHook([&posts](db::Database::FailurePoint punto) {
        return punto == db::Database::FailurePoint::Post && ++posts == 2;
    });
    const ui::ScriptedAnswers respuestas;
    QTest::mouseClick(aceptar, Qt::LeftButton);
    base.setFailureHook({});
    return respuestas.messages().size() == 1 ? respuestas.last().text
                                             : QStringLiteral("%1 mensajes").arg(respuestas.messages().size());
}
