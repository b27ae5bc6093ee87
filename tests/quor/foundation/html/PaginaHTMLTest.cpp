/*
 * Checks the lowest layer of the pages: the bytes a line becomes in the file, the failure to
 * create one, and the escaping and capitals of the text put into it.
 */
#include "quor/foundation/html/HTML.h"
#include "quor/foundation/html/PaginaHTML.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(PaginaHTML, CadaLineaEnElCodigoDeWindowsConCRLF)
{
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("p.htm"));
    {
        // The block destroys the writer before the file is read back, so that everything written
        // is on disk.
        PaginaHTML p(archivo);
        p.escribir({QStringLiteral("Período ñ €"), QStringLiteral("<br>")});
        p.escribir({QString()});
    }
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Per\xEDodo \xF1 \x80\r\n<br>\r\n\r\n"));
}

TEST(PaginaHTML, LoQueElCodigoNoTieneEsUnaReferenciaNumerica)
{
    // The reference is the decimal code point: U+4E2D is 20013. U+1F600 takes two UTF-16 units in
    // a QString but must give a single reference, 128512.
    const struct {
        QString linea;
        QByteArray bytes;
    } casos[] = {
        {QStringLiteral("Wu 中"), "Wu &#20013;"},
        {QString::fromUcs4(U"Nota \U0001F600."), "Nota &#128512;."},
        {QStringLiteral("Ł y €"), "&#321; y \x80"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PaginaHTML::bytes(c.linea), c.bytes) << c.linea.toStdString();
}

TEST(PaginaHTML, UnArchivoQueNoSePuedeCrearLoDice)
{
    QTemporaryDir dir;
    // The parent folders are missing, so the file cannot be created and the constructor throws.
    EXPECT_THROW(PaginaHTML(dir.filePath(QStringLiteral("no/existe/p.htm"))), ErrorArchivo);
}

TEST(HTMLTexto, EscapaLosCaracteresDeMarcado)
{
    EXPECT_EQ(HTMLTexto(QStringLiteral("<b>&\"x\"")), QStringLiteral("&lt;b&gt;&amp;&quot;x&quot;"));
    EXPECT_EQ(HTMLTexto(QStringLiteral("Pérez")), QStringLiteral("Pérez"));
}

TEST(HTMLTitulos, SoloLasLetrasDeLaAALaZPasanAMayusculas)
{
    // Accented letters and ñ stay in lower case.
    EXPECT_EQ(MayusculasPagina(QStringLiteral("Torre Peña á")), QStringLiteral("TORRE PEñA á"));
    EXPECT_EQ(TituloMorosos(QStringLiteral("Torre"), QStringLiteral("Comunes")), QStringLiteral("TORRE: COMUNES"));
}
