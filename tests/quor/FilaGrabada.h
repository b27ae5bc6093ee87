#pragma once

#include "platform/db/Table.h"

#include <QVariantMap>

#include <gtest/gtest.h>

// A row with `valores` by field name, written through `tabla` as the windows' own tables write it.
inline ::testing::AssertionResult Grabada(db::Table &tabla, const QVariantMap &valores)
{
    if (!tabla.append())
        return ::testing::AssertionFailure() << tabla.lastError().message.toStdString();
    for (auto v = valores.cbegin(); v != valores.cend(); ++v)
        tabla.fieldByName(v.key())->setValue(v.value());
    if (!tabla.post())
        return ::testing::AssertionFailure() << tabla.lastError().message.toStdString();
    return ::testing::AssertionSuccess();
}
