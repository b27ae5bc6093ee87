#include "common/LecturaFallida.h"

#include <gtest/gtest.h>

// The verb of a failed read agrees with what was read: "los saldos" and "las órdenes" could not
// be read ("pudieron"), "la lista" and "el propietario" could not ("pudo").
TEST(LecturaFallida, ElVerboConcuerdaConLoQueNoSePudoLeer)
{
    const struct {
        const char *que;
        const char *comienzo;
    } casos[] = {
        {"los saldos del propietario 5001", "No se pudieron leer los saldos del propietario 5001: "},
        {"las órdenes de pago", "No se pudieron leer las órdenes de pago: "},
        {"la lista de edificios", "No se pudo leer la lista de edificios: "},
        {"el propietario 5001", "No se pudo leer el propietario 5001: "},
        {"la cantidad de propietarios", "No se pudo leer la cantidad de propietarios: "},
    };
    for (const auto &c : casos) {
        const QString texto = NoSePudoLeer(QString::fromUtf8(c.que), QStringLiteral("el servidor no responde."));
        EXPECT_EQ(texto.toStdString(), std::string(c.comienzo) + "el servidor no responde.\rNo se cambió ningún dato.");
    }
}
