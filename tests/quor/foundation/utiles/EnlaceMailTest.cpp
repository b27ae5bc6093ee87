#include "quor/foundation/utiles/EnlaceMail.h"

#include <gtest/gtest.h>

TEST(EnlaceMail, SoloLasDireccionesValidasCadaUnaConPuntoYComa)
{
    EXPECT_EQ(ListaDeMails({QStringLiteral("a@correo.com"), QString(), QStringLiteral("mal"), QStringLiteral("b@correo.com.ar")}),
              QStringLiteral("a@correo.com;b@correo.com.ar;"));
    EXPECT_EQ(EnlaceMail({QStringLiteral("a@correo.com"), QStringLiteral("b@correo.com")}),
              QStringLiteral("mailto:a@correo.com;b@correo.com;"));
    // A caption that is no address never reaches the desktop.
    EXPECT_EQ(EnlaceMail({QStringLiteral("file:///etc/passwd")}), QString());
    EXPECT_EQ(EnlaceMail(QStringList{}), QString());
    EXPECT_EQ(EnlaceMail(QStringLiteral(" ana.gomez@correo.com.ar ")), QStringLiteral("mailto:ana.gomez@correo.com.ar"));
    EXPECT_EQ(EnlaceMail(QStringLiteral("ana?subject=x")), QString());
}
