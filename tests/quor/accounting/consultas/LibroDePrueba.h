#pragma once

#include "tests/support/CarpetaDePrueba.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// A data folder with building 5 "Consorcio de prueba" (accounts 0, coded "0050", and 1, and the bank account
// 1000 "Banco Nación"), building 6 "Torre Norte" and the rubros the ledger's readers know by
// name: "TRANSPORTE" 2, "SALDO INICIAL" 8, "EXPENSAS" 10, "MANTENIMIENTO" 20.
class LibroDePrueba : public ::testing::Test
{
protected:
    using Valores = std::initializer_list<std::pair<const char *, QVariant>>;

    void SetUp() override
    {
        carpeta.agregarEdificio(6, QStringLiteral("Torre Norte"), 1);
        ASSERT_TRUE(dm().Accounts->findKey({5, 0}));
        ASSERT_TRUE(dm().Accounts->edit());
        dm().Accounts->fieldByName(QStringLiteral("CODIGO"))->setValue(QStringLiteral("0050"));
        ASSERT_TRUE(dm().Accounts->post());
        agregar(*dm().Accounts, {{"EDIFICIO", 5}, {"NUMERO", 1000}, {"CODIGO", QStringLiteral("1000")},
                                 {"NOMBRE", QStringLiteral("Banco Nación")}, {"CTACTE", true}});
        for (const auto &[codigo, rubro] : {std::pair{2, "TRANSPORTE"}, std::pair{8, "SALDO INICIAL"},
                                            std::pair{10, "EXPENSAS"}, std::pair{20, "MANTENIMIENTO"}})
            agregar(*dm().Rubros, {{"CODIGO", codigo}, {"DESCRIPCION", QString::fromUtf8(rubro)}});
    }

    TDM1 &dm() { return carpeta.dm(); }

    static void agregar(db::Table &t, Valores valores)
    {
        ASSERT_TRUE(t.append());
        for (const auto &[campo, valor] : valores)
            ASSERT_TRUE(t.fieldByName(QString::fromLatin1(campo))->setValue(valor)) << campo;
        ASSERT_TRUE(t.post()) << t.lastError().message.toStdString();
    }

    // A movement of building 5, account 0, period 1, rubro "EXPENSAS", open, as the writers post it;
    // `valores` says what differs.
    void movimiento(const QDate &fecha, const QString &detalle, double debe, double haber, Valores valores = {})
    {
        db::Table &m = *dm().Movimientos;
        ASSERT_TRUE(m.append());
        const std::pair<const char *, QVariant> comunes[] = {
            {"Edificio", 5}, {"Cuenta", 0}, {"Periodo", 1}, {"Subcuenta", 10}, {"Fecha", fecha}, {"Detalle", detalle}};
        for (const auto &[campo, valor] : comunes)
            m.fieldByName(QString::fromLatin1(campo))->setValue(valor);
        if (debe != 0)
            m.fieldByName(QStringLiteral("Debe"))->setValue(debe);
        if (haber != 0)
            m.fieldByName(QStringLiteral("Haber"))->setValue(haber);
        for (const auto &[campo, valor] : valores)
            ASSERT_TRUE(m.fieldByName(QString::fromLatin1(campo))->setValue(valor)) << campo;
        ASSERT_TRUE(m.post()) << m.lastError().message.toStdString();
    }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
};
