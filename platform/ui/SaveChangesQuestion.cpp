/*
 * Puts one fixed question through MessageBox::ask(), so an answerer installed there replies to it
 * as well.
 */
#include "platform/ui/SaveChangesQuestion.h"

namespace ui {

Answer askToSaveChanges()
{
    // The last two values go by position: default answer, then the one for closing.
    return MessageBox::ask({MessageKind::Confirmation,
                            QStringLiteral("Confirmar"),
                            QStringLiteral("¿Desea guardar los cambios?"),
                            {{Answer::Yes, QStringLiteral("&Sí")},
                             {Answer::No, QStringLiteral("&No")},
                             {Answer::Cancel, QStringLiteral("&Cancelar")}},
                            Answer::Yes,
                            Answer::Cancel});
}

} // namespace ui
