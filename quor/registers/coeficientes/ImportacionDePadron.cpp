#include "quor/registers/coeficientes/ImportacionDePadron.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/comun/GrabarFila.h"
#include "quor/registers/comun/PosicionGuardada.h"
#include "quor/registers/comun/RecorridoDeRegistros.h"
#include "quor/registers/coeficientes/SaldosDeUnidad.h"
#include "quor/registers/coeficientes/ValoresImportados.h"
#include "quor/registers/reglas/Coeficientes.h"
#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/storage/Transaction.h"

#include <QHash>

const QStringList OpcionesDeColumna = QStringList{QStringLiteral("No importar"), QStringLiteral("Nombre"),
                                                  QStringLiteral("Unidad"), QStringLiteral("Dirección"),
                                                  QStringLiteral("Cód. Postal"), QStringLiteral("Localidad"),
                                                  QStringLiteral("Provincia"), QStringLiteral("Teléfono"),
                                                  QStringLiteral("EMail"), QStringLiteral("Superficie")}
                                      + NombresNumerados("COEF", 1, 10) + QStringList{QStringLiteral("Deuda")};

namespace {

const QHash<QString, QString> &CamposDeTexto()
{
    static const QHash<QString, QString> campos{
        {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")},       {QStringLiteral("Unidad"), QStringLiteral("UNIDAD")},
        {QStringLiteral("Dirección"), QStringLiteral("DIRECCION")}, {QStringLiteral("Cód. Postal"), QStringLiteral("CPOSTAL")},
        {QStringLiteral("Localidad"), QStringLiteral("LOCALIDAD")}, {QStringLiteral("Provincia"), QStringLiteral("PROVINCIA")},
        {QStringLiteral("Teléfono"), QStringLiteral("TELEFONO")},   {QStringLiteral("EMail"), QStringLiteral("MAIL")},
    };
    return campos;
}

// The refusal of roster row `fila`, named by its place in the list and its caption.
ErrorRegistros LineaRechazada(const Padron &padron, int fila, const QString &motivo)
{
    return ErrorRegistros(padron.lineaRechazada(fila, motivo));
}

// Writes `valor` into field `campo` of the owner row being edited or inserted; a value the field
// refuses (below zero) throws ErrorRegistros naming the roster row.
void Escribir(db::Table &propietarios, const QString &campo, const QVariant &valor, const Padron &padron, int fila)
{
    if (!propietarios.fieldByName(campo)->setValue(valor))
        throw LineaRechazada(padron, fila, propietarios.lastError().message);
}

// A coefficient keeps no more decimals than the owners' window shows for its column (six for a
// share, two for a fixed amount): the value imported is the value seen.
void EscribirCoeficiente(db::Table &propietarios, const QString &campo, double valor, bool fijo, const Padron &padron,
                         int fila)
{
    db::Domain comoSeMuestra = propietarios.fieldByName(campo)->domain();
    comoSeMuestra.decimals = db::FieldFormat::typedDecimals(db::FieldType::Float, FormatoDeCoeficiente({true, fijo}));
    if (const QString rechazo = db::ColumnRule::refusal(db::holding({campo, db::FieldType::Float}, comoSeMuestra), valor);
        !rechazo.isEmpty())
        throw LineaRechazada(padron, fila, campo + QStringLiteral(": ") + rechazo);
    Escribir(propietarios, campo, valor, padron, fila);
}

// Writes the mapped cells of roster row `fila` into the owner row being edited or inserted.
void EscribirFila(TDM1 &dm, const Padron &padron, const QStringList &eleccion, int fila)
{
    db::Table &propietarios = *dm.Propietarios;
    for (int columna = 0; columna < eleccion.size() && columna < padron.columnas; ++columna) {
        const QString &opcion = eleccion.at(columna);
        const QString celda = padron.celda(fila, columna);
        if (CamposDeTexto().contains(opcion)) {
            Escribir(propietarios, CamposDeTexto().value(opcion), celda, padron, fila);
        } else if (opcion == QStringLiteral("Superficie")) {
            Escribir(propietarios, QStringLiteral("SUPERFICIE"), SuperficieImportada(celda), padron, fila);
        } else if (opcion.startsWith(QStringLiteral("COEF"))) {
            const bool fijo = dm.Edificios->fieldByName(QStringLiteral("COL") + opcion.mid(4) + QStringLiteral("_FIJO"))->asBoolean();
            if (const auto valor = CoeficienteImportado(celda, fijo))
                EscribirCoeficiente(propietarios, opcion, *valor, fijo, padron, fila);
        }
    }
}

} // namespace

ResultadoImportacion ImportarPadron(TDM1 &dm, const Padron &padron, const QStringList &eleccion, ModoImportacion modo,
                                    const std::function<void(const QString &)> &progreso)
{
    db::Table &propietarios = *dm.Propietarios;
    ResultadoImportacion resultado;
    const PosicionGuardada posicion(propietarios);

    db::Transaction operacion(*dm.Database1);
    if (!operacion.isActive())
        throw ErrorRegistros(operacion.error().message);
    // A cell that cannot be read leaves its row in edit: dropped, so no later move posts it.
    try {
        // Owners beyond the roster's rows keep their data; the import is then not whole.
        int fila = 0;
        RecorrerRegistros(propietarios, QStringLiteral("los propietarios"), [&](db::Table &) {
            if (fila >= padron.filas.size()) {
                ++fila;
                return;
            }
            propietarios.edit();
            EscribirFila(dm, padron, eleccion, fila);
            GrabarFila(propietarios);
            ++resultado.modificados;
            if (progreso)
                progreso(propietarios.fieldByName(QStringLiteral("UNIDAD"))->asString());
            ++fila;
        });
        if (fila > padron.filas.size()) {
            if (!operacion.commit())
                throw ErrorRegistros(operacion.error().message);
            return resultado;
        }
        if (modo == ModoImportacion::ModificarYAgregar)
            for (; fila < padron.filas.size(); ++fila) {
                propietarios.append();
                EscribirFila(dm, padron, eleccion, fila);
                GrabarFila(propietarios);
                CrearSaldosDeUnidad(dm);
                ++resultado.agregados;
            }
    } catch (...) {
        propietarios.cancel();
        throw;
    }
    if (!operacion.commit())
        throw ErrorRegistros(operacion.error().message);
    resultado.completa = true;
    return resultado;
}
