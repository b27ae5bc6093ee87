#pragma once

#include <QString>
#include <QStringList>

class ElementosDePlantilla;

// The lines of one breakdown: a text and, line for line, its amount as the template prints it.
// They are gathered first and written to the memo pair at the end, so a breakdown either fills
// both memos or leaves them as they were.
class LineasDeDesglose
{
public:
    void agregar(const QString &texto, double importe);
    // For the data module's debt list, which appends its own texts and amounts.
    QStringList *textos() { return &textos_; }
    QStringList *montos() { return &montos_; }
    bool vacias() const { return textos_.isEmpty(); }

    // Whether the template has both memos of the pair, the condition of every breakdown.
    static bool hayPar(const ElementosDePlantilla &elementos, const char *memoTextos, const char *memoMontos);
    // Replaces the lines of both memos; false (and nothing written) when either is missing.
    bool escribir(const ElementosDePlantilla &elementos, const char *memoTextos, const char *memoMontos) const;

private:
    QStringList textos_, montos_;
};
