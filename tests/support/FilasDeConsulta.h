#pragma once

#include <QString>
#include <QVariantList>

namespace db {
class Database;
}

// The rows of `sql` as one text, so a test compares what a writer left with the text it expects.
// Each row is written by `formato`, whose printf conversions (%d, %s, %.2f...) take the row's
// columns in order, and the rows are joined with `separador`. The query selects plain
// columns in SQL both engines read alike; a query that fails fails the test.
//
//     FilasDeConsulta(db, "%d:%.2f", "SELECT CUENTA, SALDO_E FROM Saldos ORDER BY CUENTA")
//         → "0:50.00 ; 1:0.00"
QString FilasDeConsulta(db::Database &base, const char *formato, const QString &sql, const QVariantList &valores = {},
                        const QString &separador = QStringLiteral(" ; "));
