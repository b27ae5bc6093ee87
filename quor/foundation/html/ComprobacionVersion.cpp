/*
 * Turns the raw version reply into a result, and that result into the text and colour cue shown to
 * the user. CompararVersiones cuts the reply at the TAB, Partes validates both versions and splits
 * them into numbers, and Comparar orders them. The outcome is stored in resultado, from which
 * mensaje and versionEnRojo derive their answers.
 */
#include "ComprobacionVersion.h"

#include <QList>
#include <QRegularExpression>

#include <optional>

namespace {

// "1.9.0.142" -> {1, 9, 0, 142}; nothing for a text that is not numbers joined by ".".
std::optional<QList<qint64>> Partes(const QString &version)
{
    // Nine digits at most per part keep toLongLong from overflowing. Empty text, "1..2" and "1.9b"
    // do not match.
    static const QRegularExpression forma(QStringLiteral("^\\d{1,9}(\\.\\d{1,9})*$"));
    if (!forma.match(version).hasMatch())
        return std::nullopt;
    QList<qint64> partes;
    for (const QString &p : version.split(QLatin1Char('.')))
        partes << p.toLongLong();
    return partes;
}

// Negative, zero or positive as a is older, equal or newer than b; missing parts count 0.
int Comparar(QList<qint64> a, QList<qint64> b)
{
    while (a.size() < b.size())
        a << 0;
    while (b.size() < a.size())
        b << 0;
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

} // namespace

QString ComprobacionVersion::mensaje() const
{
    switch (resultado) {
    case Resultado::SinConexion: return QStringLiteral("No se encontró una conexión de internet");
    case Resultado::ErrorLectura: return QStringLiteral("Hubo un error de comunicación.");
    case Resultado::Actualizado: return QStringLiteral("El programa está actualizado");
    case Resultado::MasReciente: return QStringLiteral("Su programa tiene una versión más reciente");
    case Resultado::HayNueva: return QStringLiteral("Hay disponible una versión más nueva");
    }
    return QString();
}

bool ComprobacionVersion::versionEnRojo() const
{
    return resultado == Resultado::ErrorLectura || resultado == Resultado::HayNueva;
}

ComprobacionVersion SinConexion()
{
    // The default value of resultado is already SinConexion.
    return {};
}

ComprobacionVersion CompararVersiones(const QString &versionActual, const QByteArray &respuesta)
{
    ComprobacionVersion c;
    const QString texto = QString::fromLatin1(respuesta);
    const int tab = texto.indexOf(QLatin1Char('\t'));
    // Without a TAB the version stays empty, which Partes rejects, so the result is ErrorLectura.
    c.versionPublicada = tab < 0 ? QString() : texto.left(tab).trimmed();
    c.fecha = texto.mid(tab + 1, 10);
    const auto actual = Partes(versionActual.trimmed());
    const auto publicada = Partes(c.versionPublicada);
    if (!actual || !publicada) {
        c.resultado = ComprobacionVersion::Resultado::ErrorLectura;
        return c;
    }
    const int orden = Comparar(*actual, *publicada);
    c.resultado = orden == 0  ? ComprobacionVersion::Resultado::Actualizado
                  : orden > 0 ? ComprobacionVersion::Resultado::MasReciente
                              : ComprobacionVersion::Resultado::HayNueva;
    return c;
}
