/*
 * Copies into one struct the values that all slips of a run share, taken from the sheet, building,
 * collection account and administrator tables. The sheet's current row comes first, because its
 * building number later picks the Banelco row; the building's BANCO code then looks up the
 * collection account. The sheet and building tables must already stand on their rows, since
 * nothing here positions them, while the bank and administrator tables are moved.
 */
#include "quor/slips/boletas/ContextoDeBoletas.h"

#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

namespace {

// A table without the column gives an empty text, where the fields taken through fieldByName below
// are used without such a test.
QString Texto(const db::Table *tabla, const char *campo)
{
    const db::Field *f = tabla->findField(QString::fromLatin1(campo));
    return f ? f->asString() : QString();
}

double Numero(const db::Table *tabla, const char *campo)
{
    const db::Field *f = tabla->findField(QString::fromLatin1(campo));
    return f ? f->asFloat() : 0;
}

// The collection account's whole-number CONVENIO as text; a fraction stays written (the
// dispatch refuses it before a slip is made).
QString TextoConvenio(double convenio)
{
    return QString::number(convenio, 'g', 17);
}

} // namespace

ContextoDeBoletas LeerContextoDeBoletas(TDM1 &dm)
{
    ContextoDeBoletas c;
    const db::Table *hoja = dm.CtaEdificio;
    c.edificio = int(hoja->fieldByName(QStringLiteral("EDIFICIO"))->asInteger());
    c.planilla = int(hoja->fieldByName(QStringLiteral("PLANILLA"))->asInteger());
    c.cuenta = int(hoja->fieldByName(QStringLiteral("CUENTA"))->asInteger());
    c.nombreHoja = Texto(hoja, "NOMBRE");
    c.descripcion = Texto(hoja, "DESCRIPCIO");
    c.vence = hoja->fieldByName(QStringLiteral("VENCE"))->asDate();
    c.vence2 = hoja->fieldByName(QStringLiteral("VENCE2"))->asDate();

    const db::Table *ed = dm.Edificios;
    c.nombreEdificio = Texto(ed, "NOMBRE");
    c.direccionEdificio = Texto(ed, "DIRECCION");
    c.cuitEdificio = Texto(ed, "CUIT");
    c.cpostalEdificio = Texto(ed, "CPOSTAL");
    c.localidadEdificio = Texto(ed, "LOCALIDAD");
    c.comentarioEdificio = Texto(ed, "COMENTARIO");
    c.intxexp = Numero(ed, "INTXEXP");
    c.redondeo = dm.ReglaDelEdificio();
    c.provinciaEdificio = Texto(ed, "PROVINCIA");
    c.claveSuteryh = Texto(ed, "CLAVE_SUTERYH");
    for (int n = 0; n < 10; ++n) {
        // Column names count from 1 and the arrays from 0, so n = 0 reads COL_DESC1, COL1_FIJO and
        // PRORRATEAR1.
        c.colDesc[n] = Texto(ed, QStringLiteral("COL_DESC%1").arg(n + 1).toLatin1().constData());
        c.colFijo[n] = ed->fieldByName(QStringLiteral("COL%1_FIJO").arg(n + 1))->asBoolean();
        c.prorratear[n] = Numero(hoja, QStringLiteral("PRORRATEAR%1").arg(n + 1).toLatin1().constData());
        // totalColHoja has four places, so only n = 0 to 3 may be stored; a fifth would write past
        // its end.
        if (n < 4)
            c.totalColHoja[n] = Numero(hoja, QStringLiteral("TOTAL_COL%1").arg(n + 1).toLatin1().constData());
    }

    // The building's Banelco number (its first Banelco row): walked before `Bancos` is left on
    // the building's row.
    bool hallado = false;
    RecorrerFilas(*dm.Bancos, QStringLiteral("las cuentas de cobranza"), [&](db::Table &banco) {
        // The callback returns nothing that could end the walk, so the flag keeps later BANELCO
        // rows of the building from replacing the first, even when the first number is empty.
        if (!hallado && banco.fieldByName(QStringLiteral("EDIFICIO"))->asInteger() == c.edificio
            && Texto(&banco, "NOMBRE").startsWith(QLatin1String("BANELCO"))) {
            c.numeroBanelco = Texto(&banco, "NUMERO");
            hallado = true;
        }
    });
    // Stays "0" when BANCO is null or names no row, which the dispatch then reads as no agreement.
    c.convenio = QStringLiteral("0");
    const QVariant banco = ed->fieldByName(QStringLiteral("BANCO"))->value();
    if (!banco.isNull() && dm.Bancos->findKey({banco})) {
        const db::Table *b = dm.Bancos;
        c.tipo = Texto(b, "NUMERO");
        c.convenio = TextoConvenio(Numero(b, "CONVENIO"));
        c.sucursal = Texto(b, "SUCURSAL");
        c.titular = Texto(b, "TITULAR");
        c.comision = Numero(b, "COMISION");
        c.montoMinimo = Numero(b, "MONTO_MINIMO");
        c.comisionMinima = Numero(b, "COMISION_MINIMA");
    }

    db::Table *admin = dm.Admin;
    // The first row is used, wherever the table stood before.
    admin->first();
    c.adminNombre = Texto(admin, "NOMBRE");
    c.adminDireccion = Texto(admin, "DIRECCION");
    c.adminLocalidad = Texto(admin, "LOCALIDAD");
    c.adminTelefono = Texto(admin, "TELEFONO");
    c.adminComentario = Texto(admin, "COMENTARIO");
    c.adminLogo = Texto(admin, "LOGO");
    c.adminNota3 = Texto(admin, "NOTA3");
    c.adminCuit = Texto(admin, "CUIT");
    c.adminMatricula = Texto(admin, "MATRICULA");
    return c;
}
