#pragma once

#include "platform/ui/ScriptedAnswers.h"

#include <QString>
#include <QStringList>

// The message shown that begins with `comienzo`; every message, one a line, when none does, so that
// a check that fails shows what was told.
inline QString ElMensajeQueEmpiezaCon(const ui::ScriptedAnswers &respuestas, const QString &comienzo)
{
    QStringList textos;
    for (const ui::Message &m : respuestas.messages()) {
        if (m.text.startsWith(comienzo))
            return m.text;
        textos << m.text;
    }
    return textos.join(u'\n');
}
