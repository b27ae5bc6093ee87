/*
 * Exercises two ways of keeping text: Encriptar and Desencriptar, which can be undone with a
 * passphrase read from the configuration, and HashDePassword, whose result PasswordCorrecto can
 * only compare with a candidate. The passphrase test writes the configuration file, so it sets up
 * its own EntornoQuor first.
 */
#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/admin/Encript.h"

#include "platform/sys/IniFile.h"
#include "quor/foundation/utiles/Config.h"
#include "tests/support/EntornoQuor.h"

#include <gtest/gtest.h>

TEST(Encriptar, GivesTheSameBase64TwiceAndDesencriptarGivesTheTextBack)
{
    EntornoQuor entorno;
    for (const QString &texto : {QStringLiteral("ENABLED"), QStringLiteral("DISABLED"), QStringLiteral("Contraseña ñandú 123")}) {
        const QString cifrado = Encriptar(texto);
        EXPECT_EQ(Encriptar(texto), cifrado);
        EXPECT_NE(cifrado, texto);
        // With this option a malformed character makes the decoding return nothing, so a result
        // that is not empty proves strict Base64.
        EXPECT_FALSE(QByteArray::fromBase64(cifrado.toLatin1(), QByteArray::AbortOnBase64DecodingErrors).isEmpty());
        // The length is counted in UTF-8 bytes: the third text has 20 characters but 23 bytes, as
        // each ñ and ú takes two.
        EXPECT_EQ(QByteArray::fromBase64(cifrado.toLatin1()).size(), texto.toUtf8().size());
        EXPECT_EQ(Desencriptar(cifrado), texto);
    }
    EXPECT_EQ(Encriptar(""), "");
    EXPECT_EQ(Desencriptar(""), "");
}

TEST(Encriptar, ItsPassphraseIsASettingWithTheBuiltInDefault)
{
    EntornoQuor entorno;
    EXPECT_EQ(FraseDeCifrado().size(), 12);
    const QString deFabrica = Encriptar("ENABLED");

    sys::IniFile ini(ArchivoConfiguracion());
    ini.writeString("Seguridad", "Frase_de_cifrado", "OtraFrase123");
    // The phrase must change within the same run, so a value read earlier may not stick.
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(FraseDeCifrado(), "OtraFrase123");
    EXPECT_NE(Encriptar("ENABLED"), deFabrica);
    EXPECT_EQ(Desencriptar(Encriptar("ENABLED")), "ENABLED");
}

TEST(ClaveDeAcceso, StoresASaltedHashThatOnlyTheRightPasswordMatches)
{
    EntornoQuor entorno;
    const QString hash = HashDePassword("clave secreta");
    EXPECT_TRUE(hash.startsWith("pbkdf2-sha256$"));
    EXPECT_FALSE(hash.contains("clave secreta"));
    EXPECT_FALSE(Desencriptar(hash).contains("clave secreta"));
    EXPECT_NE(HashDePassword("clave secreta"), hash) << "each hash has its own salt";
    EXPECT_LE(hash.size(), 255) << "the width of the field PASSWORD";

    EXPECT_TRUE(PasswordCorrecto("clave secreta", hash));
    // Near misses: one letter in another case, the last letter missing, nothing typed, a space
    // added. The comparison neither trims nor ignores case.
    for (const char *otra : {"clave secretA", "clave secret", "", "clave secreta "})
        EXPECT_FALSE(PasswordCorrecto(QString::fromUtf8(otra), hash)) << otra;
}

TEST(ClaveDeAcceso, AnEmptyOrDamagedHashMatchesNothing)
{
    EXPECT_EQ(HashDePassword(""), "");
    const QString hash = HashDePassword("x");
    QStringList partes = hash.split('$');
    // The password is the right one throughout, so only the damage can cause the refusal: no hash,
    // plain text, Encriptar output, another algorithm name, a second part of 0, and a replaced
    // last part.
    for (const QString &danado : {QString(), QStringLiteral("x"), Encriptar("x"), QString(hash).replace("pbkdf2", "md5"),
                                  QStringList{partes[0], "0", partes[2], partes[3]}.join('$'),
                                  QStringList{partes[0], partes[1], partes[2], "AAAA"}.join('$')})
        EXPECT_FALSE(PasswordCorrecto("x", danado)) << danado.toStdString();
}
