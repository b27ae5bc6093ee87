/*
 * Builds runs of numbered field definitions, both ends included and empty when `desde` is above
 * `hasta`; the domain form reuses the plain one with size 0.
 */
#include "CamposNumerados.h"

Campos CamposNumerados(const QString &patron, int desde, int hasta, db::FieldType tipo, int tamano)
{
    Campos campos;
    for (int n = desde; n <= hasta; ++n)
        campos.append({patron.arg(n), tipo, tamano});
    return campos;
}

Campos CamposNumerados(const QString &patron, int desde, int hasta, db::FieldType tipo, db::Domain dominio)
{
    Campos campos = CamposNumerados(patron, desde, hasta, tipo);
    for (db::FieldDef &campo : campos)
        campo.domain = dominio;
    return campos;
}
