#pragma once

#include "tests/support/GuardaDeVueltas.h"

#include "platform/db/Table.h"
#include "platform/db/sql/Query.h"

#include <QString>

#include <gtest/gtest.h>

// While it lives, the table object `tabla` finds the folder's table `nombre` gone from its
// `paso`-th move on (0: at once; 1: its next move), as a walk meets a table another workstation
// took while it went over it: the rows before read, that step fails. A walk still moving a hundred
// moves later would never end, and is ended (WalkNeverEnds). The table goes by another name, on
// either engine; when the fixture goes it is back as it was (a rename inside an operation's scope
// is undone by the scope's own rollback).
class TablaQueSeVaAlPaso
{
public:
    TablaQueSeVaAlPaso(db::Table &tabla, const QString &nombre, int paso)
        : tabla_(tabla), nombre_(nombre), guarda_(tabla, paso + 100), previo_(tabla.events.beforeScroll)
    {
        if (paso == 0)
            irse();
        tabla_.events.beforeScroll = [this, paso](db::Table &t) {
            if (++pasos_ == paso)
                irse();
            if (previo_)
                previo_(t);
        };
    }
    ~TablaQueSeVaAlPaso()
    {
        tabla_.events.beforeScroll = previo_;
        if (ido_ && !renombrar(nombre_ + QStringLiteral("_fuera"), nombre_) && !seLee())
            ADD_FAILURE() << "the table was not put back";
    }
    TablaQueSeVaAlPaso(const TablaQueSeVaAlPaso &) = delete;
    TablaQueSeVaAlPaso &operator=(const TablaQueSeVaAlPaso &) = delete;

    // Whether the walk got as far as the step that fails.
    bool seFue() const { return ido_; }

private:
    void irse()
    {
        ido_ = renombrar(nombre_, nombre_ + QStringLiteral("_fuera"));
        if (!ido_)
            ADD_FAILURE() << "the table could not be put out of reach";
    }
    bool renombrar(const QString &de, const QString &a)
    {
        db::Query sentencia(tabla_.database());
        sentencia.setSql(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(de, a));
        return sentencia.exec();
    }
    bool seLee()
    {
        db::Query consulta(tabla_.database());
        consulta.setSql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(nombre_));
        return consulta.open();
    }

    db::Table &tabla_;
    QString nombre_;
    GuardaDeVueltas guarda_;
    db::Table::Handler previo_;
    int pasos_ = 0;
    bool ido_ = false;
};
