#include "quor/foundation/admin/Encript.h"

#include "platform/sys/IniFile.h"
#include "quor/foundation/utiles/Config.h"

#include <nettle/arcfour.h>
#include <nettle/sha1.h>

#include <QByteArray>

namespace {

const QString kFraseDeFabrica = QStringLiteral("QuorC1fr4d0s");

// Writes through volatile so the compiler cannot drop the wipe of memory it sees unused after.
void Borrar(void *memoria, size_t largo)
{
    volatile uint8_t *p = static_cast<volatile uint8_t *>(memoria);
    for (size_t i = 0; i < largo; ++i)
        p[i] = 0;
}

// RC4 is its own inverse: the same call enciphers and deciphers. The key state is wiped after use
// so no copy of the key stays in memory.
QByteArray Rc4(const QByteArray &entrada)
{
    const QByteArray frase = FraseDeCifrado().toUtf8();
    uint8_t clave[SHA1_DIGEST_SIZE];
    sha1_ctx sha;
    sha1_init(&sha);
    sha1_update(&sha, size_t(frase.size()), reinterpret_cast<const uint8_t *>(frase.constData()));
    sha1_digest(&sha, sizeof clave, clave);

    arcfour_ctx rc4;
    arcfour_set_key(&rc4, sizeof clave, clave);
    QByteArray salida(entrada.size(), Qt::Uninitialized);
    arcfour_crypt(&rc4, size_t(entrada.size()), reinterpret_cast<uint8_t *>(salida.data()),
                  reinterpret_cast<const uint8_t *>(entrada.constData()));
    Borrar(&rc4, sizeof rc4);
    Borrar(clave, sizeof clave);
    return salida;
}

} // namespace

QString FraseDeCifrado()
{
    const sys::IniFile ini(ArchivoConfiguracion());
    const QString frase = ini.readString(QStringLiteral("Seguridad"), QStringLiteral("Frase_de_cifrado"));
    return frase.isEmpty() ? kFraseDeFabrica : frase;
}

QString Encriptar(const QString &texto)
{
    if (texto.isEmpty())
        return {};
    return QString::fromLatin1(Rc4(texto.toUtf8()).toBase64());
}

QString Desencriptar(const QString &texto)
{
    return QString::fromUtf8(Rc4(QByteArray::fromBase64(texto.toLatin1())));
}
