#pragma once

#include "platform/ui/DBGridColumn.h"

#include <QDate>
#include <QList>
#include <QString>

// What the queries window asks of the claims: those of a unit (or common area) of a building,
// those made on a date, or those whose control date falls in some days from a date (or before).
struct ConsultaDeReclamos {
    enum class Modo { Unidad, Ingreso, Control };
    Modo modo = Modo::Unidad;
    QString edificio;
    QString unidad; // the unit, or the common area's name
    QDate fecha;
    QDate control;
    int dias = 1;
    bool anteriores = false;
};

// The query's condition, its values quoted as filter values; the building's name as claims keep it
// (CondicionDeNombreCopiado).
QString CondicionDeConsulta(const ConsultaDeReclamos &consulta);
// The claims' filter for `condicion`: finished and cancelled claims never answer a query.
QString FiltroDeConsulta(const QString &condicion);

// The claims' columns, as the main window and the queries window show them.
QList<ui::DBGridColumn> ColumnasDeReclamos();
