#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What a PDF of slips shows: its text (laid out as on the page) and the bar codes zbarimg reads
// from its pages drawn at 300 dots an inch, page by page.
inline QString TextoDelPdf(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(60000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

inline bool HayLectorDeBarras()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// The codes read on each page, in page order; "" for a page without a code.
inline QStringList CodigosDelPdf(const QString &pdf)
{
    QTemporaryDir carpeta;
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                                   QStringLiteral("-png"), pdf, carpeta.filePath(QStringLiteral("p"))});
    QStringList codigos;
    const QStringList paginas = QDir(carpeta.path()).entryList({QStringLiteral("p*.png")}, QDir::Files, QDir::Name);
    for (const QString &pagina : paginas) {
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), carpeta.filePath(pagina)});
        zbar.waitForFinished(60000);
        codigos << QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
    }
    return codigos;
}
