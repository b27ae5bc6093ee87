#include "quor/accounting/plan/RubrosReservados.h"

#include "platform/db/Table.h"

QString CodigoDeRubroReservado(db::Table &rubros, const QString &descripcion)
{
    const QString buscada = descripcion.toUpper();
    QString codigo;
    for (bool hay = rubros.first() && !rubros.isEmpty(); hay && !rubros.eof(); rubros.next())
        if (rubros.fieldByName(QStringLiteral("DESCRIPCION"))->asString().toUpper() == buscada)
            codigo = rubros.fieldByName(QStringLiteral("CODIGO"))->asString();
    return codigo;
}

QString RubrosBuscados::mensaje(FaltaDeRubro estilo) const
{
    const QString forma = estilo == FaltaDeRubro::Rubro ? QStringLiteral("Falta la definición del rubro \"%1\".")
                                                        : QStringLiteral("Falta la definición de la cuenta \"%1\".");
    QStringList lineas;
    for (const QString &faltante : faltantes)
        lineas << forma.arg(faltante);
    return lineas.join(QLatin1Char('\r'));
}

RubrosBuscados BuscarRubrosReservados(db::Table &rubros, const QStringList &descripciones)
{
    RubrosBuscados buscados;
    for (const QString &descripcion : descripciones) {
        buscados.codigos << CodigoDeRubroReservado(rubros, descripcion);
        if (buscados.codigos.last().isEmpty())
            buscados.faltantes << descripcion;
    }
    return buscados;
}
