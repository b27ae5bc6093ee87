/*
 * Copies the texts and switches the reports need out of the data module's tables into one plain
 * structure, so that the layout code works without touching a table. The building and the sheet
 * are read from whatever row is current, so the caller has to be standing on the right ones.
 */
#include "quor/liquidation/reportes/DatosDeProrrateo.h"

#include "quor/foundation/datos/TDM1.h"

namespace {

QString Texto(const db::Table &t, const QString &campo)
{
    return t.fieldByName(campo)->asString();
}

} // namespace

int DatosDeProrrateo::columnasConNombre() const
{
    // Fixed columns count as well, since only the name is looked at: names in COL1, COL2 and COL4
    // give 3, which is enough for `PaginasDeProrrateo` to choose the wide sheet.
    int n = 0;
    for (const QString &c : columnas)
        n += c.isEmpty() ? 0 : 1;
    return n;
}

DatosDeProrrateo LeerDatosDeProrrateo(TDM1 &dm)
{
    DatosDeProrrateo d;
    db::Table &admin = *dm.Admin;
    // With the table closed or empty the administrator's texts stay empty and the report is still
    // made. Otherwise the first row is used, and the table is left on it.
    if (admin.isOpen() && !admin.isEmpty()) {
        admin.first();
        // The values are matched by position, so their order must stay that of the members of
        // `DatosDeAdministrador`.
        d.admin = {Texto(admin, QStringLiteral("NOMBRE")),   Texto(admin, QStringLiteral("DIRECCION")),
                   Texto(admin, QStringLiteral("TELEFONO")), Texto(admin, QStringLiteral("COMENTARIO")),
                   Texto(admin, QStringLiteral("LOGO")),     Texto(admin, QStringLiteral("CUIT")),
                   Texto(admin, QStringLiteral("MATRICULA"))};
    }
    const db::Table &e = *dm.Edificios;
    d.edificio = Texto(e, QStringLiteral("NOMBRE"));
    d.cuitEdificio = Texto(e, QStringLiteral("CUIT"));
    d.suteryh = Texto(e, QStringLiteral("CLAVE_SUTERYH"));
    for (int n = 1; n <= 10; ++n) {
        d.columnas[n - 1] = Texto(e, QStringLiteral("COL%1").arg(n));
        d.fijas[n - 1] = e.fieldByName(QStringLiteral("COL%1_FIJO").arg(n))->asBoolean();
    }
    d.redondeo = e.fieldByName(QStringLiteral("REDONDEO"))->asBoolean();
    d.columnaDep = e.fieldByName(QStringLiteral("COLUMNADEP"))->asBoolean();
    const db::Table &h = *dm.CtaEdificio;
    d.hoja = Texto(h, QStringLiteral("NOMBRE"));
    d.periodo = Texto(h, QStringLiteral("PERIODO"));
    d.descripcion = Texto(h, QStringLiteral("DESCRIPCIO"));
    d.vence = h.fieldByName(QStringLiteral("VENCE"))->asDate();
    return d;
}
