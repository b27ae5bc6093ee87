#pragma once

#include "tests/quor/registers/reglas/FilasDePrueba.h"

#include <QString>

#include <gtest/gtest.h>

// While it lives, every read of the folder's table `tabla` fails, on either engine (the table goes
// by another name, as a damaged file or a server that lost it would fail a read); the other tables
// read. When it goes the table is back as it was.
class TablaQueNoSeLee
{
public:
    TablaQueNoSeLee(db::Table *cualquiera, const QString &tabla) : cualquiera_(cualquiera), tabla_(tabla)
    {
        Ejecutar(cualquiera_, QStringLiteral("ALTER TABLE %1 RENAME TO %1_fuera").arg(tabla_));
    }
    ~TablaQueNoSeLee()
    {
        db::Query sentencia(cualquiera_->database());
        sentencia.setSql(QStringLiteral("ALTER TABLE %1_fuera RENAME TO %1").arg(tabla_));
        if (!sentencia.exec())
            ADD_FAILURE() << "the table was not put back: " << sentencia.lastError().message.toStdString();
    }
    TablaQueNoSeLee(const TablaQueNoSeLee &) = delete;
    TablaQueNoSeLee &operator=(const TablaQueNoSeLee &) = delete;

private:
    db::Table *cualquiera_;
    QString tabla_;
};
