// What the users of a ten-year office feel, over a program folder made by generar_oficina:
//   bench_oficina [--capturas <folder>] <program folder>
// works on a copy of it and prints one line per figure, "name=value goal=limit" (seconds or MB):
//   carpeta_mb              the data folder's size on disk
//   arranque_s              start to the main window shown, its reminders and cheque panels filled
//   propietarios_s          the owners window opened on the largest building, moved to its last owner
//   ctacte_s                an owner's current account (the longest of that building) opened and
//                           recomputed from its first entry (F2)
//   morosos_s               the debtors window (owing expenses) over every building, each with its
//                           list's totals
//   interes_s               the monthly interest update of every owner, in one transaction
//   liquidacion_s           liquidation and acceptance of the largest building's next sheet
//   balance_s               the ledger balance of the largest building over its ten years
//   cierre_s                the summary and closing of the largest building's period
// and, for each, <name>_mb: the peak memory of the process that measured it. Each figure is
// measured in a process of its own, started as Quor starts; the writing ones run last. With
// --capturas, a picture of the window each figure leaves active goes into that folder.

#include "bench/support/FilaNueva.h"
#include "bench/support/GeneradorDeOficina.h"
#include "bench/support/Medicion.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/InstalacionDeQuor.h"
#include "quor/accounting/consultas/FiltrosContables.h"
#include "quor/accounting/consultas/TFormReportConta1.h"
#include "quor/accounting/periodos/CierreDelPeriodo.h"
#include "quor/accounting/periodos/EstadoDeCajaDelPeriodo.h"
#include "quor/accounting/ventanasperiodos/RubrosParaCerrar.h"
#include "quor/collections/ctacte/TFormCtaCtePropietarios.h"
#include "quor/collections/morosos/ActualizacionMensual.h"
#include "quor/collections/morosos/ReportesDeMorosos.h"
#include "quor/collections/morosos/TFormMorosos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/planilla/NuevaPlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/planilla/TotalesDePlanilla.h"
#include "quor/registers/ventanas/TFormPropietarios.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The largest building: the generator makes building 1 the one with most units.
constexpr int Mayor = 1;

struct Figura {
    const char *nombre;
    double meta; // seconds
};
// In the order they run: the readers first, then the writers, each on what the one before left.
constexpr Figura Figuras[] = {{"arranque", 1.5}, {"propietarios", 0.3}, {"ctacte", 0.3}, {"morosos", 2},
                              {"interes", 5},    {"liquidacion", 1},    {"balance", 3},  {"cierre", 3}};
constexpr double MetaDeMemoria = 300;

QVariant Consulta(const QString &sql, const QVariantList &valores = {})
{
    const std::optional<QVariant> valor = DM1->Database1->scalar(sql, valores);
    require(valor.has_value(), qPrintable(sql));
    return *valor;
}

void Esperar()
{
    QCoreApplication::processEvents();
}

void ElegirEdificio(QComboBox *combo, int edificio)
{
    const QString nombre = Consulta(q("SELECT NOMBRE FROM Edificio WHERE COD = ?"), {edificio}).toString();
    const int indice = combo->findText(nombre, Qt::MatchStartsWith);
    require(indice >= 0, "the building in the window's list");
    combo->setCurrentIndex(indice);
}

double Propietarios()
{
    QElapsedTimer reloj;
    reloj.start();
    FormPropietarios->show();
    Esperar();
    ElegirEdificio(FormPropietarios->CBEdificio, Mayor);
    FormPropietarios->CBEdificioChange();
    QTest::keyClick(FormPropietarios->DBGrid1, Qt::Key_End, Qt::ControlModifier);
    Esperar();
    const double segundos = reloj.nsecsElapsed() / 1e9;
    const QVariant ultimo = Consulta(q("SELECT MAX(COD) FROM Propieta WHERE EDIFICIO = ?"), {Mayor});
    require(DM1->Propietarios->fieldByName(q("COD"))->asFloat() == ultimo.toDouble(), "the last owner is current");
    return segundos;
}

double CuentaCorriente()
{
    const QString propietario = Consulta(q("SELECT PROPIETARI FROM CtaCte WHERE CUENTA = 0 AND PROPIETARI / 1000 = ? "
                                           "GROUP BY PROPIETARI ORDER BY COUNT(*) DESC LIMIT 1"),
                                         {Mayor})
                                    .toString();
    QElapsedTimer reloj;
    reloj.start();
    TFormCtaCtePropietarios &v = *FormCtaCtePropietarios;
    v.show();
    Esperar();
    ElegirEdificio(v.CBEdificio, Mayor);
    v.CBEdificioChange();
    QTest::keyClicks(v.EditBuscar, propietario);
    QTest::keyClick(v.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(v.DBGrid1, Qt::Key_F2);
    Esperar();
    const double segundos = reloj.nsecsElapsed() / 1e9;
    require(v.DBGrid1->rowCountShown() > 0, "the owner's entries");
    return segundos;
}

double Morosos()
{
    QElapsedTimer reloj;
    reloj.start();
    TFormMorosos &v = *FormMorosos;
    v.show();
    Esperar();
    for (QAbstractButton *opcion : v.Opciones->buttons())
        if (opcion->text() == q("Expensas"))
            opcion->click();
    int filas = 0;
    for (int i = 0; i < v.CBEdificio->count(); ++i) {
        v.CBEdificio->setCurrentIndex(i);
        v.CBEdificioChange();
        Esperar();
        TFormReportMorosos lista;
        lista.QRLabelEdificio = v.CBEdificio->currentText();
        lista.QRLabelCuenta = v.CBCuenta->currentText();
        filas += int(lista.Paginas(*DM1).size());
    }
    const double segundos = reloj.nsecsElapsed() / 1e9;
    require(filas > 0, "the debtors' lists");
    return segundos;
}

double Interes()
{
    const QDate fecha = Consulta(q("SELECT MAX(FECHA) FROM CtaCte")).toDate().addDays(1);
    const QVariant edificios = Consulta(q("SELECT MAX(COD) FROM Edificio"));
    QElapsedTimer reloj;
    reloj.start();
    OperacionDePlanilla operacion(*DM1);
    for (int e = 1; e <= edificios.toInt(); ++e) {
        Filtrar(*DM1->Saldos, q("(Edificio = %1) and (Cuenta = 0)").arg(e));
        require(DM1->Edificios->findKey({e}), "the building");
        ActualizarSaldos(*DM1, fecha, DM1->Edificios->fieldByName(q("INTXEXP"))->asFloat());
    }
    operacion.confirmar();
    return reloj.nsecsElapsed() / 1e9;
}

// The largest building's next month: its sheet with one line per column, made beforehand.
double Liquidacion()
{
    require(DM1->Edificios->findKey({Mayor}), "the building");
    const QDate ultima = Consulta(q("SELECT MAX(FECHA) FROM CtaEdificio WHERE EDIFICIO = ?"), {Mayor}).toDate();
    const QDate inicio = QDate(ultima.year(), ultima.month(), 1).addMonths(1);
    const DatosDePlanilla datos = PlanillaOrdinaria(inicio);
    const int numero = NuevaPlanilla(*DM1, Mayor, datos);
    {
        OperacionDePlanilla operacion(*DM1);
        Fila(*DM1->Planillas, {{"EDIFICIO", Mayor}, {"NUMERO", numero}, {"TIPOCUENTA", 0}, {"RUBRO", 1}, {"ITEM", 5},
                               {"DETALLE", q("Sueldos y cargas sociales")}, {"COL1", 2500000.0}, {"COL2", 400000.0}});
        operacion.confirmar();
    }
    QElapsedTimer reloj;
    reloj.start();
    Liquidar(*DM1, ColumnasDelEdificio(*DM1));
    AceptarLiquidacion(*DM1, {false, datos.descripcion});
    return reloj.nsecsElapsed() / 1e9;
}

int Rubro(const char *descripcion)
{
    return Consulta(q("SELECT CODIGO FROM Rubros WHERE DESCRIPCION = ?"), {q(descripcion)}).toInt();
}

double Balance()
{
    const QDate desde = Consulta(q("SELECT MIN(Fecha) FROM Movimientos WHERE Edificio = ?"), {Mayor}).toDate();
    const QDate hasta = Consulta(q("SELECT MAX(Fecha) FROM Movimientos WHERE Edificio = ?"), {Mayor}).toDate();
    QElapsedTimer reloj;
    reloj.start();
    db::Table &movimientos = *DM1->Movimientos;
    Filtrar(movimientos, FiltroDeBalance({Mayor, desde, hasta, 1, std::nullopt, Rubro("TRANSPORTE"), Rubro("SALDO INICIAL")}));
    movimientos.setIndexName(q("byCuenta"));
    TFormReportConta1 informe;
    informe.Opciones.titulo = q("Balance");
    informe.DesdeBalance = true;
    informe.FormatoDetallado = true;
    const size_t paginas = informe.Paginas(*DM1).size();
    const double segundos = reloj.nsecsElapsed() / 1e9;
    require(paginas > 0, "the balance's pages");
    return segundos;
}

double Cierre()
{
    require(DM1->Edificios->findKey({Mayor}), "the building");
    const int periodo = int(DM1->Edificios->fieldByName(q("PERIODO"))->asInteger());
    const QString descripcion =
        Consulta(q("SELECT Descripcion FROM Periodos WHERE Edificio = ? AND Periodo = ?"), {Mayor, periodo}).toString();
    const QDate mes = Consulta(q("SELECT MAX(FECHA) FROM CtaEdificio WHERE EDIFICIO = ?"), {Mayor}).toDate();
    QElapsedTimer reloj;
    reloj.start();
    const RubrosDelCierre rubros = BuscarRubrosParaCerrar(*DM1->Rubros).codigos;
    const QString nombre = DM1->Edificios->fieldByName(q("NOMBRE"))->asString();
    db::Error error;
    require(ConstruirResumen(*DM1, Mayor, periodo, nombre, rubros.resumen, error) != ResultadoDelResumen::Fallo, "the summary");
    require(UbicarEstadoDeCaja(*DM1, Mayor, periodo, descripcion, error), "the cash statement");
    require(CerrarPeriodo(*DM1, {Mayor, periodo, descripcion, MesAnioTexto(mes.addMonths(1))}, rubros, error)
                == ResultadoDelCierre::Cerrado,
            "the closing");
    return reloj.nsecsElapsed() / 1e9;
}

const std::map<std::string, std::function<double()>> &Medidas()
{
    static const std::map<std::string, std::function<double()>> medidas{
        {"propietarios", Propietarios}, {"ctacte", CuentaCorriente}, {"morosos", Morosos}, {"interes", Interes},
        {"liquidacion", Liquidacion},   {"balance", Balance},        {"cierre", Cierre}};
    return medidas;
}

// The window a figure opened, or the main window.
QWidget *VentanaMostrada()
{
    QWidget *mostrada = FormMain;
    for (QWidget *ventana : QApplication::topLevelWidgets())
        if (ventana->isVisible() && ventana != FormMain && !ventana->inherits("QMenu"))
            mostrada = ventana;
    return mostrada;
}

// One figure, in this process: Quor started on the program folder QUOR_HOME names, then the
// figure's work; the start itself is the figure "arranque".
int MedirFigura(int argc, char **argv, const Figura &figura)
{
    QElapsedTimer reloj;
    reloj.start();
    runHeadless();
    QApplication app(argc, argv);
    const ui::ScriptedAnswers respuestas;
    InstalarQuor();
    sys::SingleInstance guardia(ProgramaDeLaInstancia());
    require(Arrancar(guardia), "Quor's start");
    Esperar();
    require(DatosOK, "the data folder");
    double segundos = reloj.nsecsElapsed() / 1e9;
    if (std::strcmp(figura.nombre, "arranque") != 0) {
        try {
            segundos = Medidas().at(figura.nombre)();
        } catch (const FallaDePlanilla &falla) {
            std::fprintf(stderr, "%s: %s\n", figura.nombre, qPrintable(falla.mensaje));
            return 1;
        }
    }
    if (const QString capturas = qEnvironmentVariable("OFICINA_CAPTURAS"); !capturas.isEmpty())
        require(VentanaMostrada()->grab().save(capturas + q("/%1.png").arg(q(figura.nombre))), "the window's picture");
    for (const ui::Message &mensaje : respuestas.messages())
        std::fprintf(stderr, "%s: message \"%s\"\n", figura.nombre, qPrintable(mensaje.text));
    std::printf("%s_s=%.3f goal=%g\n", figura.nombre, segundos, figura.meta);
    std::printf("%s_mb=%.0f goal=%g\n", figura.nombre, peakMegabytes(), MetaDeMemoria);
    std::fflush(stdout);
    std::_Exit(0); // the figure is taken: the windows' closing is not part of it
}

qint64 BytesDe(const QString &carpeta)
{
    qint64 bytes = 0;
    for (QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        bytes += it.nextFileInfo().size();
    return bytes;
}

// A copy of the program folder `origen` in `destino`, whose settings and engine configuration
// name the copy's folders where they named the original's.
void Copiar(const QString &origen, const QString &destino)
{
    for (QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString archivo = it.next();
        const QString copia = destino + archivo.mid(origen.size());
        require(QDir().mkpath(QFileInfo(copia).path()), "a folder of the copy");
        require(QFile::copy(archivo, copia), "a file of the copy");
    }
    for (const char *ajustes : {"/Quor.ini", "/engine.cfg"}) {
        QFile archivo(destino + q(ajustes));
        require(archivo.open(QIODevice::ReadWrite), "the copy's settings");
        const QByteArray texto = archivo.readAll().replace(origen.toUtf8(), destino.toUtf8());
        require(archivo.resize(0) && archivo.write(texto) == texto.size(), "the copy's settings");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--figura") == 0) {
        for (const Figura &figura : Figuras)
            if (std::strcmp(argv[2], figura.nombre) == 0)
                return MedirFigura(1, argv, figura);
        return 2;
    }
    const bool conCapturas = argc == 4 && std::strcmp(argv[1], "--capturas") == 0;
    if (argc != 2 && !conCapturas) {
        std::fprintf(stderr, "Uso: bench_oficina [--capturas <carpeta>] <carpeta de programa hecha por generar_oficina>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString origen = QDir(QString::fromLocal8Bit(argv[argc - 1])).absolutePath();
    require(QFile::exists(origen + q("/Quor.ini")), "a program folder");
    QTemporaryDir trabajo;
    require(trabajo.isValid(), "a temporary folder");
    const QString copia = trabajo.path() + q("/quor");
    Copiar(origen, copia);
    std::printf("carpeta_mb=%.0f goal=-\n", BytesDe(copia + q("/Tablas")) / 1048576.0);
    std::fflush(stdout);

    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(q("QUOR_HOME"), copia + q("/"));
    entorno.insert(q("QUOR_ENGINE_CONFIG"), copia + q("/engine.cfg"));
    if (conCapturas) {
        const QString capturas = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
        require(QDir().mkpath(capturas), "the pictures' folder");
        entorno.insert(q("OFICINA_CAPTURAS"), capturas);
    }
    int fallas = 0;
    for (const Figura &figura : Figuras) {
        QProcess medicion;
        medicion.setProcessEnvironment(entorno);
        // Quor runs in its program folder: the file dialogs its windows make at start-up read
        // the folder they start in.
        medicion.setWorkingDirectory(copia);
        medicion.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        medicion.start(QCoreApplication::applicationFilePath(), {q("--figura"), q(figura.nombre), copia});
        require(medicion.waitForFinished(-1), "a figure's process");
        std::fputs(medicion.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
        fallas += medicion.exitCode() != 0;
    }
    return fallas == 0 ? 0 : 1;
}
