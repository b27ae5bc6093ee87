#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// A page file being written: every line in the Windows code page followed by CR LF. A character
// the code page lacks is written as a numeric character reference, so nothing turns into "?".
class PaginaHTML
{
public:
    // Creates `archivo`, replacing a file of that name. Throws ErrorArchivo when it cannot.
    explicit PaginaHTML(const QString &archivo);
    // Writes the lines of one section. Throws ErrorArchivo when the disk refuses them.
    void escribir(const QStringList &lineas);

    // The bytes of one line, without its line end.
    static QByteArray bytes(const QString &linea);

private:
    QFile archivo_;
};
