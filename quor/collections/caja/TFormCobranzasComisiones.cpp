// The import list's command that charges the networks' commissions of the checked payments to
// the owners' current accounts as particular expenses, apart from applying the list. Each
// payment's commission is borne once: charged here, or charged or taken off the payment when the
// list is applied.
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/ComisionesComoGastos.h"
#include "quor/collections/cobranza/CuentaOrdinaria.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ScopeCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Ingresadas(int cuantas)
{
    if (cuantas == 0)
        return q("No se han ingresado comisiones.");
    if (cuantas == 1)
        return q("Se ha ingresado una comisión.");
    return q("Se han ingresado ") + QString::number(cuantas) + q(" comisiones.");
}

// The owner's account-0 balance row as it stands; none when the owner has not got one.
std::optional<SaldoDeCuenta> Cuenta0De(TDM1 &dm, double propietario)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(q("SELECT SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = ? AND CUENTA = 0"));
    consulta.addBindValue(propietario);
    if (!consulta.open())
        throw FallaDePlanilla{consulta.lastError().message};
    if (consulta.eof())
        return std::nullopt;
    return SaldoDeCuenta{0, consulta.value(0).toDouble(), consulta.value(1).toDouble(), consulta.value(2).toDouble()};
}

// The commission the network charged for a checked payment of a row, or for any row's payment
// when `soloMarcadas` is false; none for a row without an owner (BBVA's summary rows, a code
// that is no number) or what its reader read.
std::optional<qint64> ComisionDeLaFila(const FilaImportada &fila, bool soloMarcadas)
{
    if ((soloMarcadas && !fila.marcada) || !TienePropietario(fila) || !fila.leido || fila.leido->propietario <= 0)
        return std::nullopt;
    return fila.leido->comision;
}

} // namespace

void TFormCobranzas::crearComisiones()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(q("PopupMenu1"));
    Imputarcomisiones1 = PopupMenu1->addAction(q("&Imputar comisiones como gasto particular"));
    LV1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LV1, &QWidget::customContextMenuRequested, this, [this](const QPoint &donde) {
        PopupMenu1Popup();
        PopupMenu1->popup(LV1->viewport()->mapToGlobal(donde));
    });
    connect(Imputarcomisiones1, &QAction::triggered, this, &TFormCobranzas::Imputarcomisiones1Click);
}

// Every mode's list keeps a column captioned "Comisión", hidden where it does not show: the
// command is offered when some payment carries a commission above 0, which the networks that
// list none never do.
void TFormCobranzas::PopupMenu1Popup()
{
    const ListaDeCobranza lista = listaImportada();
    Imputarcomisiones1->setEnabled(std::any_of(lista.filas.cbegin(), lista.filas.cend(), [](const FilaImportada &fila) {
        return ComisionDeLaFila(fila, false).value_or(0) > 0;
    }));
}

void TFormCobranzas::Imputarcomisiones1Click()
{
    if (MensajeConfirmacion(q("Esta operación ingresará las comisiones cobradas como gasto\r"
                              "particular en las cuentas corrientes de los propietarios.\r"
                              "seleccionados. ¿Desea proceder ahora?"))
        != 6)
        return;
    const bool fechaElegida = CBFecha->isChecked() && CBFecha->isEnabled();
    // Each checked payment's line, commission, and owner code and amount as listed.
    struct Cargo {
        int linea;
        ComisionDePago comision;
        QString omitida;
    };
    QList<Cargo> cargos;
    ListaDeCobranza lista = listaImportada();
    for (qsizetype i = 0; i < lista.filas.size(); ++i) {
        const FilaImportada &fila = lista.filas.at(i);
        if (fila.marcada && TienePropietario(fila) && !fila.leido) {
            MensajeError(q("No se ingresó ninguna comisión: en el renglón %1 de la lista no se sabe qué se leyó del archivo: "
                           "léalo de nuevo.")
                             .arg(i + 1));
            return;
        }
        const std::optional<qint64> comision = ComisionDeLaFila(fila, true);
        if (!comision)
            continue;
        ComisionDePago c;
        c.propietario = fila.leido->propietario;
        c.fecha = fechaElegida ? DatePicker->date() : fila.leido->fecha;
        if (!c.fecha.isValid()) {
            MensajeError(q("\"") + fila.fecha + q("\" no es una fecha válida."));
            return;
        }
        c.importe = *comision;
        // A payment the network charged nothing for leaves the owner's account as it is.
        if (c.importe > 0)
            cargos << Cargo{fila.linea, c, fila.celdas.value(0).trimmed() + q(": ") + fila.celdas.value(3)};
    }

    int cuantas = 0;
    QStringList omitidas;
    const bool ingresadas = EjecutarOperacion(
        [&] {
            OperacionDePlanilla operacion(*dm_);
            try {
                // A payment the clerk confirmed as new is its own occurrence, as the application books it.
                LineasYaAplicadas soportadas = LeerLineasAplicadas(*dm_, lista, ui::drawWhileWorking);
                TomarConfirmadas(lista, soportadas);
                ConsultasDeTablas consultas(*dm_);
                QList<ComisionDePago> comisiones;
                QList<int> lineas;
                CargoDeComisiones cargo;
                cargo.red = RedesCobranza.value(ModoImportado - 2);
                if (!Rubros.gastosBancarios.isEmpty())
                    cargo.rubroGastosBancarios = Rubros.gastosBancarios.toInt();
                for (const auto &[linea, comision, listada] : cargos) {
                    if (soportadas.comisiones.contains(linea))
                        continue;
                    // As the application does, a payment of an owner or building that does not
                    // exist is passed over and named.
                    if (!PropietarioAplicable(consultas, int(comision.propietario))) {
                        omitidas << listada;
                        continue;
                    }
                    comisiones << comision;
                    lineas << linea;
                    const int edificio = int(comision.propietario) / 1000;
                    if (const std::optional<SaldoDeCuenta> saldo = Cuenta0De(*dm_, comision.propietario))
                        cargo.saldos.insert(comision.propietario, *saldo);
                    else if (!cargo.nombreCuenta0.contains(edificio))
                        cargo.nombreCuenta0.insert(edificio, NombreDeCuenta0(*dm_, edificio));
                }
                AsentarSinRecibo(*dm_, PlanificarComisiones(comisiones, cargo));
                db::Error error;
                if (!RegistrarLineas(BaseDePlanillas(*dm_), lista, ClaseAplicada::Comision, lineas, sys::Clock::now(), &error))
                    throw FallaDePlanilla{error.message};
                cuantas = int(comisiones.size());
            } catch (const FallaDePlanilla &falla) {
                // The operation undoes every charge made: the message says so.
                throw FallaDePlanilla{(falla.mensaje.isEmpty() ? q("No se pudieron ingresar las comisiones.") : falla.mensaje)
                                      + q("\rNo se ingresó ninguna comisión: no se guardó ningún cambio.")};
            }
            operacion.confirmar();
        },
        QString(), true);
    if (!ingresadas) {
        for (db::Table *t : {dm_->CtaCte, dm_->Saldos})
            t->refresh();
        return;
    }
    MensajeInformacion(Ingresadas(cuantas) + Omitidas(omitidas));
}
