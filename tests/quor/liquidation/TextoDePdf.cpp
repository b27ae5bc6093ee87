/*
 * Runs pdftotext to its end and returns its standard output, which is empty if the program cannot
 * start.
 */
#include "tests/quor/liquidation/TextoDePdf.h"

#include <QProcess>

QString TextoDePdf(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}
