#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db {
class Table;
}

// Pieces the section builders share; not for callers outside the page writer.
namespace html {

// The field's display text made safe for the page; empty when the table has no such field.
QString Campo(const db::Table &tabla, const QString &campo);
// The field's value as a number; 0 when empty or missing.
double Valor(const db::Table &tabla, const QString &campo);
// The logical field's value; false when empty or missing.
bool Logico(const db::Table &tabla, const QString &campo);
// A number with two decimals and thousands separators, after rounding to ten significant digits.
QString Numero(double valor);
// The administration's name, address, telephone and mail on the left and the moment of writing on
// the right: the first lines of every page's letterhead. `separador` goes between date and time.
void Administracion(const db::Table &admin, const QString &anchoIzquierda, const QString &anchoDerecha,
                    const QString &separador, const QDateTime &momento, QStringList &lista);

} // namespace html
