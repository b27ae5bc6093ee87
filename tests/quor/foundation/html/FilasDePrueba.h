#pragma once

#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/RutasDePrueba.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QVariant>

#include <utility>

using Valores = QList<std::pair<QString, QVariant>>;

// Writes one row into a table of the test's data folder through a cursor of its own, so that no
// rule of the data module fills anything the case does not name.
inline void Fila(TDM1 &dm, const QString &archivo, const Valores &valores)
{
    CursorPropio cursor(dm.Admin->database(), archivo, QString());
    ASSERT_TRUE(cursor.abierto());
    db::Table &t = cursor.tabla();
    ASSERT_TRUE(t.append());
    for (const auto &[campo, valor] : valores)
        ASSERT_TRUE(t.fieldByName(campo)->setValue(valor)) << campo.toStdString();
    ASSERT_TRUE(t.post()) << t.lastError().message.toStdString();
}

// Changes the current row of a table object.
inline void Cambiar(db::Table *t, const Valores &valores)
{
    ASSERT_TRUE(t->edit());
    for (const auto &[campo, valor] : valores)
        ASSERT_TRUE(t->fieldByName(campo)->setValue(valor)) << campo.toStdString();
    ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
}

// The bytes of a committed reference file under tests/fixtures/html.
inline QByteArray Referencia(const QString &nombre)
{
    QFile f(CarpetaDeFixtures() + QStringLiteral("/html/") + nombre);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
