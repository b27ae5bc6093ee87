/*
 * Exercises the update check at two levels: the comparison of a version with the bytes of a reply,
 * and the dialog that fetches that reply over HTTP and shows the outcome. The dialog tests start a
 * small server on the loopback address, give its URL to the form, and wait for the form's signal
 * before they read labels, images and the button. The server keeps the request it received, so a
 * test can check what was sent as well as what was shown. Server and dialog share one thread, so
 * neither advances unless the event loop runs.
 */
#include "tests/support/AbridorDePaginas.h"

#include "quor/foundation/html/ComprobacionVersion.h"
#include "quor/foundation/html/TFormBuscarActualizaciones.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using R = ComprobacionVersion::Resultado;

TEST(CompararVersiones, ParteAParteComoNumeros)
{
    // A readable reply is a version, a tab and a date, and a trailing CRLF does no harm. The last
    // three rows each break that form: no numbers, no date, or markup where the version belongs.
    const struct {
        QString actual;
        QByteArray respuesta;
        R resultado;
    } casos[] = {
        {QStringLiteral("1.9.0.142"), "1.9.0.142\t07/01/2010", R::Actualizado},
        {QStringLiteral("1.9.0.142"), "1.9.0.150\t07/01/2010\r\n", R::HayNueva},
        {QStringLiteral("1.9.0.150"), "1.9.0.142\t07/01/2010", R::MasReciente},
        {QStringLiteral("2.0.0.100"), "1.9.0.142\t07/01/2010", R::MasReciente},
        {QStringLiteral("1.9.0.99"), "1.9.0.142\t07/01/2010", R::HayNueva},
        {QStringLiteral("1.9.0.0"), "abc", R::ErrorLectura},
        {QStringLiteral("1.9.0.142"), "1.9.0.142", R::ErrorLectura},
        {QStringLiteral("1.9.0.142"), "<html>\t07/01/2010", R::ErrorLectura},
    };
    for (const auto &c : casos) {
        const ComprobacionVersion v = CompararVersiones(c.actual, c.respuesta);
        EXPECT_EQ(v.resultado, c.resultado) << c.actual.toStdString() << " / " << c.respuesta.toStdString();
    }
    // The date ends at the space, so text after it in the reply is dropped.
    const ComprobacionVersion v = CompararVersiones(QStringLiteral("1.0.0.0"), "1.9.0.150\t07/01/2010 resto");
    EXPECT_EQ(v.versionPublicada, QStringLiteral("1.9.0.150"));
    EXPECT_EQ(v.fecha, QStringLiteral("07/01/2010"));
}

// A web server on this computer that answers every request with one reply, or never answers.
class Servidor : public QObject
{
public:
    // With `responde` false the server still accepts and reads, but leaves the socket open and
    // silent, so the client sees a slow server and not a refused connection.
    explicit Servidor(QByteArray respuesta, bool responde = true) : respuesta_(std::move(respuesta)), responde_(responde)
    {
        // No port is named, so the system picks a free one and url() reads it back. EXPECT is used
        // because a fatal assertion of googletest cannot return from a constructor.
        EXPECT_TRUE(servidor_.listen(QHostAddress::LocalHost));
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = servidor_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request can arrive in several pieces, so they are joined until the blank
                    // line that ends the headers. The buffer is never cleared, so a test that
                    // needs a fresh request needs a new Servidor.
                    pedido += s->readAll();
                    if (responde_ && pedido.contains("\r\n\r\n")) {
                        s->write(respuesta_);
                        // Qt sends the bytes still waiting to be written before it closes the
                        // connection.
                        s->disconnectFromHost();
                    }
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(servidor_.serverPort())); }
    QByteArray pedido;

private:
    QTcpServer servidor_;
    QByteArray respuesta_;
    bool responde_;
};

// The length is counted from the body, so "abc" is announced as 3 bytes.
QByteArray Http(const QByteArray &estado, const QByteArray &cuerpo)
{
    return "HTTP/1.0 " + estado + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(cuerpo.size())
           + "\r\n\r\n" + cuerpo;
}

class BuscarActualizaciones : public ::testing::Test
{
protected:
    // Shows the dialog against `servidor` and waits for its outcome.
    void comprobar(const QUrl &servidor, const QString &actual, int espera = 5000)
    {
        // The form starts its check once shown, with no further call, so the address, version and
        // time limit must be set first.
        form.Servidor = servidor;
        form.VersionActual = actual;
        form.Espera = espera;
        QSignalSpy hecho(&form, &TFormBuscarActualizaciones::comprobado);
        form.show();
        // wait() runs the event loop that serves both ends. It allows 5 seconds more than the
        // form's own limit, 5500 ms for a limit of 500, so the form gives up before the spy does.
        EXPECT_TRUE(hecho.wait(espera + 5000));
    }

    CarpetaDePrueba carpeta;
    TFormBuscarActualizaciones form;
};

TEST_F(BuscarActualizaciones, LosCincoResultados)
{
    // The flags are, in order, the visibility of ImageOK and ImageNo, the button enabled, and the
    // red version label. An unreadable reply shows neither image, while a 404 counts as having no
    // connection.
    const struct {
        QByteArray respuesta;
        QString actual, mensaje;
        bool ok, no, boton, rojo;
    } casos[] = {
        {Http("200 OK", "1.9.0.142\t07/01/2010"), QStringLiteral("1.9.0.142"), QStringLiteral("El programa está actualizado"), true, false, false, false},
        {Http("200 OK", "1.9.0.150\t07/01/2010"), QStringLiteral("1.9.0.142"), QStringLiteral("Hay disponible una versión más nueva"), false, false, true, true},
        {Http("200 OK", "1.9.0.142\t07/01/2010"), QStringLiteral("1.9.0.150"), QStringLiteral("Su programa tiene una versión más reciente"), true, false, false, false},
        {Http("200 OK", "abc"), QStringLiteral("1.9.0.0"), QStringLiteral("Hubo un error de comunicación."), false, false, false, true},
        {Http("404 Not Found", "no"), QStringLiteral("1.9.0.142"), QStringLiteral("No se encontró una conexión de internet"), false, true, false, false},
    };
    // One form serves all five cases, so each also proves that the previous state was replaced:
    // the button enabled by the second must be disabled again in the third.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje.toStdString());
        Servidor servidor(c.respuesta);
        comprobar(servidor.url(), c.actual);
        EXPECT_TRUE(servidor.pedido.startsWith("GET /versiones/quor-expensas.ver HTTP/1.1\r\n"));
        EXPECT_TRUE(servidor.pedido.contains("User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0\r\n"));
        EXPECT_EQ(form.LabelMsg->text(), c.mensaje);
        EXPECT_EQ(form.ImageOK->isVisible(), c.ok);
        EXPECT_EQ(form.ImageNo->isVisible(), c.no);
        EXPECT_EQ(form.BtnActualizar->isEnabled(), c.boton);
        EXPECT_EQ(form.LabelVerActual->styleSheet().contains(QStringLiteral("#FF0000")), c.rojo);
        EXPECT_EQ(form.LabelVerActual->text(), c.actual);
        // Hidden only after the checks, since a child of a hidden window reports itself as not
        // visible; the next show() then starts another check.
        form.hide();
    }
}

TEST_F(BuscarActualizaciones, ActualizarAbreLaPaginaDeClientes)
{
    Servidor servidor(Http("200 OK", "1.9.0.150\t07/01/2010"));
    comprobar(servidor.url(), QStringLiteral("1.9.0.142"));
    EXPECT_EQ(form.LabelNewVersion->text(), QStringLiteral("1.9.0.150"));
    EXPECT_EQ(form.LabelFecha->text(), QStringLiteral("07/01/2010"));
    // Must exist before the click, as it collects the pages that would otherwise be opened.
    AbridorDePaginas abridor;
    form.BtnActualizar->click();
    ASSERT_EQ(abridor.abiertas.size(), 1);
    EXPECT_EQ(abridor.abiertas[0], QUrl(servidor.url().toString() + QStringLiteral("/clientes.html")));
}

TEST_F(BuscarActualizaciones, UnServidorQueNoRespondeSeAbandonaAlVencerLaEspera)
{
    Servidor servidor({}, false);
    QElapsedTimer reloj;
    reloj.start();
    comprobar(servidor.url(), QStringLiteral("1.9.0.142"), 500);
    // The bound leaves slack over the 500 ms limit, yet fails if the wait runs on towards the
    // spy's 5500 ms.
    EXPECT_LT(reloj.elapsed(), 4000);
    EXPECT_EQ(form.LabelMsg->text(), QStringLiteral("No se encontró una conexión de internet"));
    EXPECT_TRUE(form.LabelNewVersion->text().isEmpty());
}

TEST(BuscarActualizacionesCerrado, CerrarMientrasEsperaNoDejaNadaPendiente)
{
    CarpetaDePrueba carpeta;
    Servidor servidor({}, false);
    // Created on the heap so that it can be destroyed while its request is still unanswered.
    auto *form = new TFormBuscarActualizaciones;
    form->Servidor = servidor.url();
    form->show();
    QTest::qWait(100);
    delete form;
    // Gives late network or timer events a chance to arrive after the deletion. There is no
    // expectation to fail; the test passes if nothing touches the destroyed form.
    QTest::qWait(100);
}

TEST_F(BuscarActualizaciones, SinServidorNoHayConexion)
{
    // The port is taken from a listener that closes at the end of the block, so the address is
    // well formed but nothing answers there.
    QUrl cerrado;
    {
        QTcpServer libre;
        ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
        cerrado = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(libre.serverPort()));
    }
    comprobar(cerrado, QStringLiteral("1.9.0.142"));
    EXPECT_EQ(form.LabelMsg->text(), QStringLiteral("No se encontró una conexión de internet"));
}

} // namespace
