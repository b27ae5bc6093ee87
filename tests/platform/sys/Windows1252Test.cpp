#include "platform/sys/Windows1252.h"

#include <gtest/gtest.h>

// Each character becomes one byte, its own where the code page has one and "?" where it has none
// (the bytes it leaves unused, a letter of another script, each half of a character beyond 0xFFFF).
TEST(Windows1252, CadaCaracterEsUnByte)
{
    const struct {
        QString texto;
        QByteArray bytes;
    } casos[] = {
        {QString(), QByteArray()},
        {QStringLiteral("Pago de expensas PF"), QByteArrayLiteral("Pago de expensas PF")},
        {QString::fromUtf8("Año € ñ Ÿ ž ™"), QByteArrayLiteral("A\xf1o \x80 \xf1 \x9f \x9e \x99")},
        {QString(QChar(0x81)) + QChar(0x9D) + QChar(0x00A0) + QChar(0x00FF), QByteArrayLiteral("??\xa0\xff")},
        {QString::fromUtf8("中 😀."), QByteArrayLiteral("? ??.")},
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(sys::toWindows1252(caso.texto), caso.bytes) << caso.texto.toStdString();
        if (!caso.bytes.contains('?'))
            EXPECT_EQ(sys::fromWindows1252(caso.bytes), caso.texto) << caso.texto.toStdString();
    }
}
