#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The import list written as a spreadsheet text: tab-separated cells, amounts with a decimal
// comma, and totals as Spanish spreadsheet formulas.

// The list as the desk shows it: the mode it was read in, the caption and width of each column
// (0 for a hidden one), and each row's texts, caption first, as many as the row has.
struct ListaParaExportar {
    int modo = 0;
    QStringList titulos;
    QList<int> anchos;
    QList<QStringList> filas;
};

// The lines of the export, the heading first.
QStringList LineasDeExportacion(const ListaParaExportar &lista);

// The name the export proposes for the collection file `archivo`: its own with the extension
// ".xls", or another one beside it when that would be the collection file itself.
QString NombreDeExportacion(const QString &archivo);
