#pragma once

#include <QString>

#include <functional>

namespace db { class Table; struct Error; }

// Posts the row being edited in `tabla`; true when it was posted. A failure is told in an error
// box, in the words `mensaje` gives for it (the table's own message without `mensaje`), unless
// the user was told already: a text a data-aware control could not take fails the post after
// the control said why, and the control keeps that text and the focus for the user to mend.
bool GrabarOAvisar(db::Table &tabla, const std::function<QString(const db::Error &)> &mensaje = {});

// Whether the failure `error` has been told to the user already, by the control whose text the
// row could not take (the post fails aborted and without a message): nothing is to be added.
bool FalloYaAvisado(const db::Error &error);
