#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TDM1;

// The union salary scale "Tareas.dat" of the data folder: tab-separated lines; line 0 the date of
// the last update and the resolution, line 1 titles, lines 2 to 100 the pay of tasks 1 to 99 in
// the four building categories, lines from 101 the pay concepts (code, name, value or
// percentage).
class EscalaDeTareas
{
public:
    struct Tarea {
        int codigo = 0;
        QString descripcion;
        double categorias[4] = {};
    };
    struct Concepto {
        int codigo = 0;
        QString concepto;
        bool porcentual = false;
        double valor = 0;    // without "%": the cell / 100
        double unidades = 0; // with "%": the cell's first two characters
    };

    // Reads the whole scale; throws ErrorRegistro naming the first line (counted from 1) that
    // cannot be read, so that nothing of a bad file is applied.
    static EscalaDeTareas Leer(const QStringList &lineas);
    // Reads "Tareas.dat" as the office writes it (Windows-1252); throws ErrorRegistro when it cannot.
    static EscalaDeTareas LeerArchivo(const QString &archivo);

    // A category cell: with "," the amount read without the commas / 100 ("3456,78" is 3456.78),
    // without it the amount x 1000 ("456" is 456000, "3.456" is 3456). Throws ErrorConversion.
    static double ImporteCategoria(const QString &celda);

    // Writes the tasks and concepts that exist (none is created) as one transaction.
    void Aplicar(TDM1 &dm) const;

    QString actualizacion; // text of line 0 before its first tab
    QString resolucion;    // after it, without its last three characters
    bool tieneEncabezado = false;
    QList<Tarea> tareas;
    QList<Concepto> conceptos;
};

// The file of the scale in `dirDatos`.
QString ArchivoTareas(const QString &dirDatos);
