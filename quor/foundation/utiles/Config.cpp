/*
 * Keeps the program's settings in step with its ini file through a single table of keys. Claves
 * ties each section and key to a variable and a default, and Leer and Escribir choose the format
 * by the type of that variable. LeerConfiguracion runs the table at start-up and
 * GuardarConfiguracion at closing. DirAplicacion must already be set, because both the file's path
 * and the default folders are built from it.
 */
#include "quor/foundation/utiles/Config.h"

#include "platform/sys/IniFile.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QFileInfo>

#include <variant>
#include <vector>

namespace {

// What a key of the file is read into and written from; nothing for the keys this program only
// writes on the first run or always writes with a fixed value.
using Destino = std::variant<std::monostate, QString *, bool *, int *>;

// The default is kept as text for every type: "1" or "0" for a bool, digits for an int. A key with
// no destination is never read; alCerrar then decides whether its default is written again at each
// closing or only on the first run.
struct Clave {
    QString seccion;
    QString clave;
    Destino destino;
    QString defecto;          // as the file holds it
    bool alCerrar = true;     // written at closing
};

const QString kAplicacion = QStringLiteral("Aplicación");
const QString kImpresion = QStringLiteral("Opciones_de_impresión");
const QString kPantalla = QStringLiteral("Opciones_de_pantalla");
const QString kOrigen = QStringLiteral("Origen de datos");
const QString kAgenda = QStringLiteral("Agenda");
const QString kRecibos = QStringLiteral("Recibos");
const QString kGastosNL = QStringLiteral("Gastos_No_Liquidados");
const QString kCobranzas = QStringLiteral("Cobranzas");

// Every key of the file, in the order a first run writes them.
std::vector<Clave> Claves(OpcionesPantalla &v)
{
    // The rows hold pointers into `v` and to the program-wide variables, so the list must not
    // outlive `v`. A new setting needs one row here, and the type of its pointer settles how it is
    // read and written. The default of a bool or an int must be a number, since text that is not
    // one converts to 0.
    const QString diez = QStringLiteral("10"), cinco = QStringLiteral("5"), a4 = QStringLiteral("A4");
    const QString si = QStringLiteral("1"), no = QStringLiteral("0");
    return {
        {kAplicacion, QStringLiteral("Versión"), &VersionIni, VersionPrograma(), false},
        {kImpresion, QStringLiteral("TopMargin"), &PlanillaTopMargin, diez},
        {kImpresion, QStringLiteral("LeftMargin"), &PlanillaLeftMargin, diez},
        {kImpresion, QStringLiteral("BottomMargin"), &PlanillaBottomMargin, diez},
        {kImpresion, QStringLiteral("RightMargin"), &PlanillaRightMargin, diez},
        {kImpresion, QStringLiteral("Footpage"), &PlanillaFootpage, cinco},
        {kImpresion, QStringLiteral("PaperSize"), &PlanillaPaperSize, a4},
        {kImpresion, QStringLiteral("VerticalLines"), &PlanillaVerticalLines, no},
        {kImpresion, QStringLiteral("planilla_gastos_color_titulo"), {}, QStringLiteral("15066597")},
        {kImpresion, QStringLiteral("prorrateo_TopMargin"), &ProrrateoTopMargin, diez},
        {kImpresion, QStringLiteral("prorrateo_LeftMargin"), &ProrrateoLeftMargin, diez},
        {kImpresion, QStringLiteral("prorrateo_BottomMargin"), &ProrrateoBottomMargin, diez},
        {kImpresion, QStringLiteral("prorrateo_RightMargin"), &ProrrateoRightMargin, diez},
        {kImpresion, QStringLiteral("prorrateo_Footpage"), &ProrrateoFootpage, cinco},
        {kImpresion, QStringLiteral("prorrateo_PaperSize"), &ProrrateoPaperSize, a4},
        {kPantalla, QStringLiteral("Ver1"), &v.barraBotones, si},
        {kPantalla, QStringLiteral("Ver2"), &v.barraEstado, si},
        {kPantalla, QStringLiteral("Ver3"), &v.calendario, si},
        {kPantalla, QStringLiteral("Ver4"), &v.recordatorios, si},
        {kPantalla, QStringLiteral("Ver5"), &v.chequesCartera, si},
        {kPantalla, QStringLiteral("Ver6"), &v.chequesDiferidos, si},
        {kPantalla, QStringLiteral("Ver7"), &v.origenDatos, si},
        {kPantalla, QStringLiteral("Ver8"), &v.panelBotones, si},
        {kPantalla, QStringLiteral("Panel"), &v.panel, no},
        {kPantalla, QStringLiteral("color_barra_titulo"), &v.colorBarraTitulo, QStringLiteral("16491338")},
        {kPantalla, QStringLiteral("Tema"), &TemaActual, no},
        {kOrigen, QStringLiteral("PrivateDir"), {}, DirAplicacion + QStringLiteral("Private"), false},
        {kOrigen, QStringLiteral("NetworkDir"), {}, DirAplicacion + QStringLiteral("Net"), false},
        {kOrigen, QStringLiteral("DataPath"), {}, DirAplicacion + QStringLiteral("Tablas"), false},
        {kAgenda, QStringLiteral("Momento"), &AgendaMomento, si},
        {kAgenda, QStringLiteral("Borrar"), &AgendaBorrar, QStringLiteral("3")},
        {kRecibos, QStringLiteral("mostrar_recibo_al_aceptar"), &MostrarReciboAlAceptar, no},
        {kRecibos, QStringLiteral("mod_recibo"), &ModeloRecibo, QString()},
        {kRecibos, QStringLiteral("recibo_manual_nro"), &ReciboManualNro, no},
        {kRecibos, QStringLiteral("detallar_expensa_en_recibo"), &DetallarExpensaEnRecibo, no, false},
        {kGastosNL, QStringLiteral("IRAM"), &GastosNLIRAM, si},
        {kGastosNL, QStringLiteral("CUIT_Proveedor"), &GastosNLCUITProveedor, no},
        {kGastosNL, QStringLiteral("Direccion_Proveedor"), &GastosNLDireccionProveedor, no},
        {kGastosNL, QStringLiteral("Titulos"), &GastosNLTitulos, si},
        {kGastosNL, QStringLiteral("Subtotales"), &GastosNLSubtotales, si},
        {kCobranzas, QStringLiteral("Imputar_comisiones_como_gastos_particulares"), &ImputarComisionesComoGastos, no},
    };
}

// Reads a key into its destination; `ini` null gives every default.
void Leer(const Clave &c, const sys::IniFile *ini)
{
    // The destination's type picks the branch, and a key without one matches none and is passed
    // over. With "Borrar" absent from the file, readInteger is given 3 as its fallback and
    // AgendaBorrar becomes 3.
    const auto texto = [&] { return ini ? ini->readString(c.seccion, c.clave, c.defecto) : c.defecto; };
    if (auto *s = std::get_if<QString *>(&c.destino))
        **s = texto();
    else if (auto *b = std::get_if<bool *>(&c.destino))
        **b = ini ? ini->readBool(c.seccion, c.clave, c.defecto.toInt() != 0) : c.defecto.toInt() != 0;
    else if (auto *i = std::get_if<int *>(&c.destino))
        **i = ini ? ini->readInteger(c.seccion, c.clave, c.defecto.toInt()) : c.defecto.toInt();
}

// The counterpart of Leer. A key without destination gets its default back, so
// "planilla_gastos_color_titulo" returns to 15066597 at each closing whatever the file held.
void Escribir(const Clave &c, sys::IniFile &ini)
{
    if (auto *b = std::get_if<bool *>(&c.destino))
        ini.writeBool(c.seccion, c.clave, **b);
    else if (auto *i = std::get_if<int *>(&c.destino))
        ini.writeInteger(c.seccion, c.clave, **i);
    else if (auto *s = std::get_if<QString *>(&c.destino))
        ini.writeString(c.seccion, c.clave, **s);
    else
        ini.writeString(c.seccion, c.clave, c.defecto);
}

} // namespace

QString ArchivoConfiguracion()
{
    // The name is appended with nothing in between, so DirAplicacion has to end in a separator.
    return DirAplicacion + QStringLiteral("Quor.ini");
}

// One loop serves both cases. On the first run the null reader makes Leer take the defaults, and
// the same texts go to the file, so the values in memory and on disk agree. When the file exists
// nothing is written and the result is true.
bool LeerConfiguracion(OpcionesPantalla &vista)
{
    sys::IniFile ini(ArchivoConfiguracion());
    const bool primeraVez = !QFileInfo::exists(ArchivoConfiguracion());
    for (const Clave &c : Claves(vista)) {
        Leer(c, primeraVez ? nullptr : &ini);
        // alCerrar is not consulted here: the first file must hold the keys that closing leaves
        // alone, such as "DataPath".
        if (primeraVez)
            ini.writeString(c.seccion, c.clave, c.defecto);
    }
    return !primeraVez || ini.save();
}

// Writes whatever the program-wide values hold at that moment, so LeerConfiguracion must have run
// before; otherwise their initial values would replace the user's settings.
bool GuardarConfiguracion(const OpcionesPantalla &vista)
{
    // Works on the existing file and does not start an empty one, which is how the skipped keys
    // keep their contents.
    sys::IniFile ini(ArchivoConfiguracion());
    // Claves needs pointers it could write through, which a const `vista` cannot give; the copy is
    // only read.
    OpcionesPantalla copia = vista;
    for (const Clave &c : Claves(copia))
        if (c.alCerrar)
            Escribir(c, ini);
    // The version row is skipped in the loop because VersionIni still holds the version read at
    // start-up; the running program's version is written in its place.
    ini.writeString(kAplicacion, QStringLiteral("Versión"), VersionPrograma());
    return ini.save();
}
