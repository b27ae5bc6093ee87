#pragma once

#include "platform/db/sql/Query.h"
#include "platform/db/Table.h"

#include <QVariant>

#include <initializer_list>
#include <stdexcept>
#include <utility>

// A row appended to `tabla` with the given fields and posted; a row the table refuses stops the test.
inline void AgregarFila(db::Table *tabla, std::initializer_list<std::pair<const char *, QVariant>> campos)
{
    if (!tabla->append())
        throw std::runtime_error(tabla->lastError().message.toStdString());
    for (const auto &[campo, valor] : campos)
        tabla->fieldByName(QString::fromLatin1(campo))->setValue(valor);
    if (!tabla->post())
        throw std::runtime_error(tabla->lastError().message.toStdString());
}

// The first value of the first row of a SELECT with its values bound in order.
inline QVariant Consultar(db::Table *cualquiera, const QString &sql, const QVariantList &valores = {})
{
    db::Query consulta(cualquiera->database());
    consulta.setSql(sql);
    for (const QVariant &valor : valores)
        consulta.addBindValue(valor);
    if (!consulta.open())
        throw std::runtime_error(consulta.lastError().message.toStdString());
    return consulta.value(0);
}

inline int Contar(db::Table *cualquiera, const QString &tabla, const QString &condicion, const QVariantList &valores = {})
{
    return Consultar(cualquiera, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, condicion), valores).toInt();
}

// A statement that changes the folder under the test (a table dropped, a trigger that refuses).
inline void Ejecutar(db::Table *cualquiera, const QString &sql)
{
    db::Query sentencia(cualquiera->database());
    sentencia.setSql(sql);
    if (!sentencia.exec())
        throw std::runtime_error(sentencia.lastError().message.toStdString());
}

// Field `campo` of the row of `tabla` whose key is `clave` set to `valor` and posted.
inline void CambiarFila(db::Table *tabla, const QVariantList &clave, const char *campo, const QVariant &valor)
{
    if (!tabla->findKey(clave) || !tabla->edit() || !tabla->fieldByName(QString::fromLatin1(campo))->setValue(valor)
        || !tabla->post())
        throw std::runtime_error(tabla->lastError().message.toStdString());
}
