/*
 * Asks a web server for the published version and reports the outcome through a callback. One
 * request is alive at a time: buscar drops the pending one, starts a new one and remembers it in
 * respuesta_. When it finishes, the reply's text goes to CompararVersiones, while a network error
 * becomes SinConexion.
 */
#include "BuscadorDeVersion.h"

#include "platform/sys/IniFile.h"
#include "quor/foundation/utiles/Config.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// The version file is one short line; more than this is no version file.
constexpr qint64 LargoMaximo = 4096;

QUrl ConRuta(const QUrl &servidor, const QString &ruta)
{
    QUrl url = servidor;
    url.setPath(ruta);
    return url;
}

} // namespace

QUrl ServidorActualizaciones()
{
    const sys::IniFile ini(ArchivoConfiguracion());
    return QUrl(ini.readString(QStringLiteral("Aplicación"), QStringLiteral("servidor_actualizaciones"),
                               QStringLiteral("http://actualizaciones.quor.invalid")));
}

QUrl ArchivoDeVersion(const QUrl &servidor)
{
    return ConRuta(servidor, QStringLiteral("/versiones/quor-expensas.ver"));
}

QUrl PaginaDeClientes(const QUrl &servidor)
{
    return ConRuta(servidor, QStringLiteral("/clientes.html"));
}

BuscadorDeVersion::BuscadorDeVersion(QObject *parent) : QObject(parent), red_(new QNetworkAccessManager(this)) {}

// A request given up is aborted without telling anyone: its caller may be going away.
void BuscadorDeVersion::abandonar()
{
    if (respuesta_) {
        // Disconnecting must come first, because abort() emits finished and would run the old
        // callback. It also drops the handler that schedules the deletion, so that is done here.
        respuesta_->disconnect(this);
        respuesta_->abort();
        respuesta_->deleteLater();
    }
}

BuscadorDeVersion::~BuscadorDeVersion()
{
    abandonar();
}

void BuscadorDeVersion::buscar(const QUrl &archivo, const QString &versionActual, int espera,
                               std::function<void(const ComprobacionVersion &)> alTerminar)
{
    abandonar();
    // The callback runs here before buscar returns, so callers must have their state ready
    // beforehand.
    if (archivo.scheme() != QLatin1String("http") && archivo.scheme() != QLatin1String("https")) {
        alTerminar(SinConexion());
        return;
    }
    QNetworkRequest pedido(archivo);
    pedido.setHeader(QNetworkRequest::UserAgentHeader,
                     QStringLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0"));
    pedido.setTransferTimeout(espera);
    QNetworkReply *respuesta = red_->get(pedido);
    respuesta_ = respuesta;
    connect(respuesta, &QNetworkReply::downloadProgress, respuesta, [respuesta](qint64 recibidos, qint64) {
        // Aborting ends the reply with an error, so an oversized file is reported as SinConexion,
        // not as ErrorLectura.
        if (recibidos > LargoMaximo)
            respuesta->abort();
    });
    connect(respuesta, &QNetworkReply::finished, this, [respuesta, versionActual, alTerminar] {
        respuesta->deleteLater();
        if (respuesta->error() != QNetworkReply::NoError) {
            alTerminar(SinConexion());
            return;
        }
        alTerminar(CompararVersiones(versionActual, respuesta->read(LargoMaximo)));
    });
}
