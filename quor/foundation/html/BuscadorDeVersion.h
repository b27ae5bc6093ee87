#pragma once

#include "quor/foundation/html/ComprobacionVersion.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The maker's web server, from the settings file ([Aplicación] "servidor_actualizaciones"); a
// placeholder until the maker's address is known.
QUrl ServidorActualizaciones();
QUrl ArchivoDeVersion(const QUrl &servidor);   // servidor + "/versiones/quor-expensas.ver"
QUrl PaginaDeClientes(const QUrl &servidor);   // servidor + "/clientes.html"

// Asks the maker's server for the published version without blocking the window: the answer
// arrives through the callback, on the window's thread, once. A request that gets no data for
// `espera` milliseconds is given up as a failed connection. Nothing is downloaded but the
// version file's first bytes.
class BuscadorDeVersion : public QObject
{
    Q_OBJECT
public:
    explicit BuscadorDeVersion(QObject *parent = nullptr);
    ~BuscadorDeVersion() override;

    void buscar(const QUrl &archivo, const QString &versionActual, int espera,
                std::function<void(const ComprobacionVersion &)> alTerminar);

private:
    void abandonar();

    QNetworkAccessManager *red_;
    QPointer<QNetworkReply> respuesta_;
};
