/*
 * Builds the filter text for the queries window: CondicionDeConsulta turns the chosen mode into a
 * condition, and FiltroDeConsulta adds the exclusion of closed claims to it.
 */
#include "reclamos/ConsultaDeReclamos.h"

#include "common/ValoresDeFiltro.h"
#include "reclamos/NombreCopiado.h"

QString CondicionDeConsulta(const ConsultaDeReclamos &consulta)
{
    switch (consulta.modo) {
    case ConsultaDeReclamos::Modo::Unidad:
        // Both values go in through one arg() call, so a "%2" inside a building's name is not
        // taken for a placeholder.
        return QStringLiteral("%1 and (Unidad = %2)")
            .arg(CondicionDeNombreCopiado(QStringLiteral("Edificio"), consulta.edificio), TextoDeFiltro(consulta.unidad));
    case ConsultaDeReclamos::Modo::Ingreso:
        return QStringLiteral("(Fecha = %1)").arg(FechaDeFiltro(consulta.fecha));
    case ConsultaDeReclamos::Modo::Control: {
        // Both ends count: from the 10th with 7 days, the 10th to the 17th; `anteriores` drops the
        // lower end.
        const QString hasta = QStringLiteral("(Vencimiento <= %1)").arg(FechaDeFiltro(consulta.control.addDays(consulta.dias)));
        if (consulta.anteriores)
            return hasta;
        return QStringLiteral("(Vencimiento >= %1) and ").arg(FechaDeFiltro(consulta.control)) + hasta;
    }
    }
    return QString();
}

QString FiltroDeConsulta(const QString &condicion)
{
    // `condicion` must not be empty, or the text would begin with " and ".
    return condicion + QStringLiteral(" and (Estado <> 'Terminado') and (Estado <> 'Cancelado')");
}

QList<ui::DBGridColumn> ColumnasDeReclamos()
{
    const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
    return {{q("NUMERO"), q("#"), 5},          {q("FECHA"), q("Fecha"), 10},       {q("VENCIMIENTO"), q("Control"), 10},
            {q("EdificioName"), q("Edificio"), 20}, {q("UNIDAD"), q("Unidad"), 8},   {q("NAMEPROP"), q("Propietario"), 20},
            {q("ESTADO"), q("Estado"), 10},      {q("PROVEEDOR"), q("Gremio"), 15}, {q("DESCRIPCIO"), q("Descripción"), 30}};
}
