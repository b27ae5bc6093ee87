/*
 * Turns a query's result into one comparable text. FilasDeConsulta steps through the statement,
 * Fila lays each row out by the format, and Convertir writes each value. No rows give an empty
 * text, and failures are reported through gtest expectations, so the caller still gets a string
 * back.
 */
#include "tests/support/FilasDeConsulta.h"

#include "platform/db/storage/Statement.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One value written by one printf conversion. An empty value reads as 0 or as an empty text, as
// SQLite's printf reads NULL; %d takes a real's whole part.
QString Convertir(const QString &conversion, const QVariant &valor)
{
    const QByteArray forma = conversion.toLatin1();
    switch (forma.back()) {
    case 'd': {
        // QVariant rounds a double when converting it to an integer; the cast truncates, so 2.7
        // gives 2, not 3.
        const qlonglong entero = valor.typeId() == QMetaType::Double ? qlonglong(valor.toDouble()) : valor.toLongLong();
        // The value is 64 bits wide, so the final d is replaced: "%5d" becomes "%5lld".
        return QString::asprintf(forma.chopped(1) + "lld", entero);
    }
    case 'f':
        return QString::asprintf(forma.constData(), valor.toDouble());
    default:
        return QString::asprintf(forma.constData(), qUtf8Printable(valor.toString()));
    }
}

QString Fila(const QString &formato, const db::Statement &consulta)
{
    static const QRegularExpression conversion(QStringLiteral("%[-+ 0#]*[0-9]*(\\.[0-9]+)?[dfs]"));
    QString fila;
    qsizetype desde = 0;
    int columna = 0;
    for (auto it = conversion.globalMatch(formato); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the literal text since the previous conversion, then the value: in "%d:%.2f" the
        // second pass adds ":" and column 1.
        fila += formato.mid(desde, m.capturedStart() - desde) + Convertir(m.captured(), consulta.value(columna++));
        desde = m.capturedEnd();
    }
    // A format with too few or too many conversions fails the test instead of silently dropping
    // columns.
    EXPECT_EQ(columna, consulta.columnCount()) << "conversiones de \"" << formato.toStdString() << "\" por columnas";
    return fila + formato.mid(desde);
}

} // namespace

QString FilasDeConsulta(db::Database &base, const char *formato, const QString &sql, const QVariantList &valores,
                        const QString &separador)
{
    db::Statement consulta(base, sql);
    QStringList filas;
    if (consulta.isValid() && consulta.bind(valores)) {
        while (consulta.next())
            filas << Fila(QString::fromUtf8(formato), consulta);
    }
    EXPECT_FALSE(consulta.error().isError()) << sql.toStdString() << ": " << consulta.error().message.toStdString();
    return filas.join(separador);
}
