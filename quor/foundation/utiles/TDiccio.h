#pragma once

#include <QString>
#include <QStringList>

namespace db { class Table; }

// The variables that fill the places in braces of a demand-letter model ("{EDIFICIOS.NOMBRE}"):
// fields of a table's current row, values a printing window adds by name, and the built-in
// names of the current date and time. A dictionary lives for one printing run.
class TDiccio
{
public:
    QStringList Claves;   // variable names; look-ups ignore letter case, the first match wins
    QStringList Valores;  // the value of each name, at the same index

    void Limpiar();
    void Agregar(const QString &nombre, const QString &valor);
    // One variable per field of the current row but memos, named TABLA.CAMPO in upper case after
    // the table object. Currency and float fields give their amount padded to ten characters;
    // later moves of the table do not change the values taken.
    void AgregarTabla(const db::Table &tabla);
    // The variable's value; else, compared exactly, one of the built-ins "FECHA",
    // "FECHA_COMPLETA", "HORA", "AHORA", "MES", "AÑO", "DIA", "DIA_SEMANA" of the current date
    // and time; else an empty text.
    QString Valor(const QString &nombre) const;
};

// The characters between the first `apertura` and the first `cierre` of `texto`, both looked for
// from the start; empty when either is missing or the closing one comes first.
QString TextoEntre(const QString &texto, const QString &apertura, const QString &cierre);
