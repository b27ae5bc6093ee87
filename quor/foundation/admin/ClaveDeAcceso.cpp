/*
 * Derives a key from a password and packs it with its scheme, iteration count and salt into one
 * text, which the check takes apart to repeat the same derivation. The count travels in the text,
 * so raising kIteraciones leaves existing hashes valid, while changing kLargoHash makes them fail
 * the length test.
 */
#include "quor/foundation/admin/ClaveDeAcceso.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kEsquema = QStringLiteral("pbkdf2-sha256");
const int kIteraciones = 120000;
const int kLargoSal = 16;
const int kLargoHash = 32;
// Far above what this program writes: a stored count beyond it is a damaged row, not a reason to
// keep the window waiting for minutes.
const int kIteracionesMaximas = 10000000;

QByteArray Derivar(const QByteArray &password, const QByteArray &sal, int iteraciones)
{
    QByteArray salida(kLargoHash, Qt::Uninitialized);
    pbkdf2_hmac_sha256(size_t(password.size()), reinterpret_cast<const uint8_t *>(password.constData()),
                       unsigned(iteraciones), size_t(sal.size()), reinterpret_cast<const uint8_t *>(sal.constData()),
                       size_t(salida.size()), reinterpret_cast<uint8_t *>(salida.data()));
    return salida;
}

} // namespace

QString HashDePassword(const QString &password)
{
    if (password.isEmpty())
        return {};
    QByteArray sal(kLargoSal, Qt::Uninitialized);
    // fillRange counts 32-bit words: 16 / 4 = 4. The salt length must stay a multiple of 4, or its
    // last bytes would remain uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(sal.data()), kLargoSal / 4);
    const QByteArray hash = Derivar(password.toUtf8(), sal, kIteraciones);
    // "$" is not a Base64 character, so the text splits cleanly. Its length is 13 + 6 + 24 + 44
    // characters plus 3 separators, 90 in all.
    return QStringList{kEsquema, QString::number(kIteraciones), QString::fromLatin1(sal.toBase64()),
                       QString::fromLatin1(hash.toBase64())}
        .join(QLatin1Char('$'));
}

bool PasswordCorrecto(const QString &password, const QString &hash)
{
    const QStringList partes = hash.split(QLatin1Char('$'));
    if (partes.size() != 4 || partes.at(0) != kEsquema)
        return false;
    bool numero = false;
    const int iteraciones = partes.at(1).toInt(&numero);
    const QByteArray sal = QByteArray::fromBase64(partes.at(2).toLatin1());
    const QByteArray esperado = QByteArray::fromBase64(partes.at(3).toLatin1());
    // Checked before deriving: the count bounds the work, and the exact length keeps the
    // comparison below within the decoded bytes.
    if (!numero || iteraciones < 1 || iteraciones > kIteracionesMaximas || sal.isEmpty()
        || esperado.size() != kLargoHash)
        return false;
    const QByteArray calculado = Derivar(password.toUtf8(), sal, iteraciones);
    return memeql_sec(calculado.constData(), esperado.constData(), size_t(kLargoHash)) != 0;
}
