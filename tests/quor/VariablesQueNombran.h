#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

// The program's variables of static duration (those of the test program's own file, into which
// every library of the tree is linked) that name one of `objetos` when made. Asked later, lists
// those that still name one that has gone since: a variable that nobody forgot when its object
// went, which the next use reaches as if it were there.
class VariablesQueNombran
{
public:
    explicit VariablesQueNombran(const QList<QObject *> &objetos);
    // Each variable that still names an object that is gone, as "TFormRubroSelect (en 0x…)".
    QStringList queNombranLoQueYaNoEsta() const;

private:
    struct Variable
    {
        const quintptr *donde;
        quintptr valor;
        QPointer<QObject> objeto;
        QString clase;
    };
    QList<Variable> variables_;
};

// Every object of the program's windows as they stand: each top-level window and all it holds.
QList<QObject *> ObjetosDeLasVentanas();
