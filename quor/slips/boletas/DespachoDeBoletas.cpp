/*
 * Takes a print request from the chosen owners to a preview window. ImprimirBoletas checks the
 * selection, narrows Liquidacion to the rows wanted, and lets the building's collection account
 * decide what prints them: a template file of its own, the template of its slip type, or a
 * registered layout. The filter has to be in place before a layout runs, because the run reads
 * whatever rows are in view. Templates go through a function installed beforehand. Problems are
 * shown as a message and end in a result without a window.
 */
#include "quor/slips/boletas/DespachoDeBoletas.h"

#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/RegistroDeDisenos.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <optional>

namespace {

// Decodes as UTF-8 because the messages hold accented letters, which Latin-1 would turn into two
// characters each.
QString q(const char *texto) { return QString::fromUtf8(texto); }

// A row of the table below names either a layout (`ventana`) or a template file (`plantilla`), the
// other being null.
struct Fila {
    const char *codigo;
    bool convenio;
    const char *ventana;
    const char *plantilla;
    // When true, the layout's debt flag is cleared before each preview, so the debt file is
    // written again; otherwise a flag already set keeps the run from writing it.
    bool deudaDeNuevo;
};

// The slip types a collection account may name, and what prints each.
constexpr std::array<Fila, 25> kTipos = {{
    {"305", true, "TFormBoletasPagoFacil", nullptr, false},
    {"292", true, "TFormBoletasPagoFacil", nullptr, false},
    {"306", true, "TFormBoletasPagoFacil2", nullptr, false},
    {"293", true, "TFormBoletasPF2", nullptr, false},
    {"294", true, "TFormBoletasPF3", nullptr, false},
    {"295", true, "TFormBoletasPF4", nullptr, false},
    {"299", true, "TFormBoletasRipsa2", nullptr, false},
    {"297", true, nullptr, "BoletasPF.QR2", false},
    {"303", true, "TFormBoletasRP", nullptr, true},
    {"303400", true, "TFormBoletasRPBanelco", nullptr, true},
    {"303401", true, "TFormBoletasRPBanelco2", nullptr, true},
    {"304", true, "TFormBoletasRP2", nullptr, false},
    {"610", true, "TFormBoletasBapro", nullptr, false},
    {"611", true, "TFormBoletasBapro3", nullptr, false},
    {"612", true, "TFormBoletasBapro2", nullptr, false},
    {"613", true, "TFormBoletasBapro4", nullptr, false},
    {"289", false, "TFormBoletasDetalladas", nullptr, false},
    {"290", false, "TFormBoletasA4", nullptr, false},
    {"291", false, "TFormBoletasVentana", nullptr, false},
    {"296", false, "TFormBoletasVentana2", nullptr, false},
    {"298", false, "TFormBoletasPF2_Dravo", nullptr, false},
    {"100", false, "TFormBoletasOperadores", nullptr, false},
    {"200", false, "TFormBoletasVence2", nullptr, false},
    {"201", false, "TFormBoletasVence2Barrio", nullptr, false},
    {"Campos.QR2", false, nullptr, "CAMPOS.QR2", false},
}};

// The function object is created on first use, so installing and calling reach the same one
// whatever the start-up order of other statics.
ImpresorDePlantillas &Impresor()
{
    static ImpresorDePlantillas impresor;
    return impresor;
}

// Keeps a failed reading apart from a typed 0: " 15 " gives 15, while an empty text or "1.5" gives
// no value.
std::optional<qint64> Entero(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QWidget *ImprimirPlantilla(TDM1 &dm, const QString &archivo, QWidget *parent)
{
    // An absent file and a missing template printer end in the same message.
    if (!QFileInfo::exists(archivo) || !Impresor()) {
        MensajeError(q("No se pudo encontrar el archivo: \r") + QDir::toNativeSeparators(archivo));
        return nullptr;
    }
    return Impresor()(dm, archivo, parent);
}

// The sheet's rows of the chosen owners; empty when the range is no pair of whole numbers.
QString FiltroDeLiquidacion(const QString &edificio, const QString &planilla, const QString &cuenta,
                            const SeleccionDeBoletas &s, qint64 desde, qint64 hasta)
{
    // Ends in "and", so both branches below must add a condition.
    const QString hoja = q("(Edificio = %1) and (Numero = %2) and (TipoCuenta = %3) and ").arg(NumeroDeFiltro(edificio.toDouble()), NumeroDeFiltro(planilla.toDouble()),
                                                                                      NumeroDeFiltro(cuenta.toDouble()));
    if (s.etiqueta == q("Todas"))
        return hoja + q("(Propietari >= %1) and (Propietari <= %2)").arg(NumeroDeFiltro(desde)).arg(NumeroDeFiltro(hasta));
    // The parentheses keep an "or" inside the caller's filter from letting in rows of other
    // sheets.
    return hoja + q("(") + s.filtro + q(")");
}

// The agreement check of a network slip; false (with its message) when it stops the printing. An
// agreement its column does not keep (a fraction an older file stored) reads as none.
bool ConvenioValido(const TipoDeBoleta &tipo, const ContextoDeBoletas &contexto)
{
    if (!tipo.convenio)
        return true;
    // Text that is no number converts to 0, so it is refused like the "0" of a building without a
    // collection account; 0.5 is refused and 1 passes.
    const double convenio = contexto.convenio.toDouble();
    if (convenio < 1) {
        MensajeAdvertencia(q("No se ha definido el número de convenio de la boleta tipo ") + tipo.codigo + q(".") + q("\r")
                           + q("Para poder imprimir deberá ingresarlo o definir otro tipo de boleta."));
        return false;
    }
    return true;
}

ResultadoDeBoletas Previsualizar(TDM1 &dm, const TipoDeBoleta &tipo, QWidget *parent)
{
    DisenoDeBoletas *diseno = RegistroDeDisenos::instancia().buscar(tipo.ventana);
    if (!diseno) {
        MensajeError(q("El diseño de boletas \"") + tipo.ventana + q("\" no está disponible."));
        return {};
    }
    // Has to come before the run is printed, since guardarDeuda returns at once while the flag is
    // set.
    if (tipo.deudaDeNuevo)
        diseno->DeudaGuardada = false;
    try {
        CorridaDeBoletas corrida(dm, *diseno);
        if (corrida.boletas().isEmpty())
            return {};
        const MargenesDeBoletas margenes = MargenesDesdeOpciones(PlanillaTopMargin, PlanillaLeftMargin,
                                                                 PlanillaBottomMargin, PlanillaRightMargin);
        // The run ends with this function; the window lives on with the pages moved into it.
        return {corrida.previsualizar(margenes, parent), false};
    } catch (const std::exception &e) {
        MensajeError(QString::fromUtf8(e.what()));
        return {};
    } catch (const FallaDePlanilla &falla) {
        // A table walk that fails throws this type, whose message is shown as it is.
        MensajeError(falla.mensaje);
        return {};
    }
}

} // namespace

TipoDeBoleta ElegirTipoDeBoleta(const QString &codigo)
{
    // The whole code must match, so "303400" does not stop at "303".
    for (const Fila &f : kTipos)
        if (codigo == QString::fromLatin1(f.codigo))
            return {codigo, f.convenio, f.ventana ? QString::fromLatin1(f.ventana) : QString(),
                    f.plantilla ? QString::fromLatin1(f.plantilla) : QString(), f.deudaDeNuevo};
    // Unknown codes, and the "0" used for a building without a collection account, get the general
    // layout and need no agreement.
    return {codigo, false, q("TFormBoletas"), QString(), false};
}

MargenesDeBoletas MargenesDesdeOpciones(const QString &superior, const QString &izquierdo, const QString &inferior,
                                        const QString &derecho)
{
    const auto s = Entero(superior), i = Entero(izquierdo), b = Entero(inferior), d = Entero(derecho);
    // One unreadable margin discards all four: "15", "", "0", "0" gives the defaults 10, 0, 0, 0
    // and not 15 at the top.
    if (!s || !i || !b || !d)
        return {};
    return {double(*s), double(*i), double(*b), double(*d)};
}

void InstalarImpresorDePlantillas(ImpresorDePlantillas impresor)
{
    // Replaces any printer installed before; an empty function makes ImprimirPlantilla report the
    // file as not found.
    Impresor() = std::move(impresor);
}

ResultadoDeBoletas ImprimirBoletas(TDM1 &dm, const SeleccionDeBoletas &seleccion, QWidget *parent)
{
    // Both ends must be whole numbers even when the label is not "Todas" and the range plays no
    // part in the filter.
    const auto desde = Entero(seleccion.desde), hasta = Entero(seleccion.hasta);
    if (!desde || !hasta) {
        MensajeAdvertencia(q("Error en la selección de propietarios."));
        return {nullptr, true};
    }
    if (seleccion.etiqueta == q("Ninguna")) {
        MensajeAdvertencia(q("No se han seleccionado las boletas que deben ser mostradas para imprimir."));
        return {};
    }
    const db::Table *hoja = dm.CtaEdificio;
    const QString edificio = hoja->fieldByName(q("EDIFICIO"))->asString();
    const QString planilla = hoja->fieldByName(q("PLANILLA"))->asString();
    if (edificio.isEmpty()) {
        MensajeAdvertencia(q("Error en el edificio seleccionado."));
        return {};
    }
    if (planilla.isEmpty()) {
        MensajeAdvertencia(q("Error en la planilla seleccionada."));
        return {};
    }
    db::Table *liq = dm.Liquidacion;
    liq->setFilter(FiltroDeLiquidacion(edificio, planilla, hoja->fieldByName(q("CUENTA"))->asString(), seleccion,
                                       *desde, *hasta));
    liq->setFiltered(true);
    liq->first();
    // With no row in view the owner code reads as null, which serves as the test for an empty
    // result. The filter is then taken off again, whereas with rows it stays on for the printing.
    if (liq->fieldByName(q("PROPIETARI"))->isNull()) {
        MensajeInformacion(q("No hay liquidaciones para mostrar."));
        liq->setFiltered(false);
        liq->setFilter(QString());
        return {};
    }

    QString codigo = q("0");
    const QVariant banco = dm.Edificios->fieldByName(q("BANCO"))->value();
    // Leaves Bancos on the building's collection account, from which both ARCHIVO and NUMERO are
    // read.
    if (!banco.isNull() && dm.Bancos->findKey({banco})) {
        const QString archivo = dm.Bancos->fieldByName(q("ARCHIVO"))->asString();
        // A template named by the account itself wins over the slip type, and returning here skips
        // the agreement check.
        if (!archivo.isEmpty())
            return {ImprimirPlantilla(dm, archivo, parent), false};
        codigo = dm.Bancos->fieldByName(q("NUMERO"))->asString();
    }
    const TipoDeBoleta tipo = ElegirTipoDeBoleta(codigo);
    ContextoDeBoletas contexto;
    // The agreement is checked only if the read succeeded; a failed read would leave the default
    // context, whose agreement is empty. This context serves the check alone, as the run reads its
    // own.
    if (!EjecutarOperacion([&] { contexto = LeerContextoDeBoletas(dm); }) || !ConvenioValido(tipo, contexto))
        return {};
    if (!tipo.plantilla.isEmpty())
        return {ImprimirPlantilla(dm, DirAplicacion + q("Reportes/") + tipo.plantilla, parent), false};
    return Previsualizar(dm, tipo, parent);
}
