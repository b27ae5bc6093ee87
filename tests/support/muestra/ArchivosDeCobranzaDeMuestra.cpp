/*
 * Writes a set of sample payment files, one for each collection network, so that the same four
 * owners' payments can be read back in every layout. EscribirArchivosDeCobranza turns the owners'
 * balances into a list of payments in centavos, then goes through the table of networks, and each
 * entry's writer turns that one list into the bytes of its file. Most writers only describe the
 * lines of one payment and leave the joining of header, payments and trailer to ArchivoDePagos.
 * Amounts, due dates and the sample day are shared, so the files differ in layout but agree on who
 * paid, how much and when.
 */
#include "tests/support/muestra/ArchivosDeCobranzaDeMuestra.h"

#include "tests/quor/collections/LineasDeArchivo.h"
#include "tests/support/muestra/TrabajoDeMuestra.h"

#include "bench/support/GeneradorDeOficina.h"
#include "quor/foundation/datos/TDM1.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <numeric>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What an owner pays: the whole debt of the slip, on the sample day, before its first due date.
struct Pago {
    // Building and unit in one number, the unit in the last three digits: 1004 is building 1, unit
    // 4.
    int propietario;
    // Whole centavos keep totals and digit fields exact. The surcharge is 5 % with the fraction
    // dropped: 12345 gives 617.
    qint64 centavos;
    int edificio() const { return propietario / 1000; }
    int numero() const { return propietario % 1000; }
    // The slip's surcharge at its second due date, ten days after the first.
    qint64 recargo() const { return centavos / 20; }
};
using Pagos = QList<Pago>;

// The records that hold a number of days instead of a second date write "10", so these two must
// stay ten days apart.
const QDate Vence(2026, 3, 10), Vence2(2026, 3, 20);

// Pads with zeros on the left but never cuts: 69 in three places is "069", while a number longer
// than `largo` comes out whole and wider than its field. The caller picks a width the amount fits.
QByteArray Cifras(qint64 numero, int largo)
{
    return QByteArray::number(numero).rightJustified(largo, '0');
}

QByteArray Fecha(const QDate &fecha, const char *formato)
{
    return fecha.toString(QString::fromLatin1(formato)).toLatin1();
}

const QByteArray Dia = Fecha(DiaDeLaMuestra, "yyyyMMdd");

// A due date as the networks write it inside a payment code: the year's last two digits and the
// day of the year.
QByteArray DiaJuliano(const QDate &fecha)
{
    // 10 March 2026 is day 69, so it gives "26069"; the padding keeps the code at five characters
    // in January too.
    return Cifras(fecha.year() % 100, 2) + Cifras(fecha.dayOfYear(), 3);
}

qint64 Total(const Pagos &pagos)
{
    // The qint64(0) sets the type of the running sum; a plain 0 would make it an int and narrow it
    // at each step.
    return std::accumulate(pagos.begin(), pagos.end(), qint64(0), [](qint64 t, const Pago &p) { return t + p.centavos; });
}

// Each payment's lines between the file's first and last lines.
QByteArray ArchivoDePagos(const QList<QByteArray> &cabecera, const Pagos &pagos, const std::function<QList<QByteArray>(const Pago &)> &lineas,
                   const QList<QByteArray> &cola = {})
{
    QList<QByteArray> todas = cabecera;
    // `lineas` is called once for each payment, in list order; PagoMiExpensa keeps state between
    // calls and relies on that.
    for (const Pago &p : pagos)
        todas += lineas(p);
    return ::Archivo(todas + cola);
}

// The record of a payment that starts with its date and amount and holds the paid code: the
// owner, the first-due amount and date, the surcharge and the days to the second due date.
// Rapipago and Cámara de La Plata put the code at 29, BICA two places before.
QByteArray RegistroConCodigo(const Pago &p, int desde)
{
    // The shift applies to the paid code only; the date and amount before it stay put. With
    // `desde` 27, d is -2: the building goes to 27, the unit to 31 and the first due date to 54.
    const int d = desde - 29;
    return Linea(73, {{1, Dia}, {9, Cifras(p.centavos, 15)}, {29 + d, Cifras(p.edificio(), 4)}, {33 + d, Cifras(p.numero(), 4)},
                      {48 + d, Cifras(p.centavos, 8)}, {56 + d, DiaJuliano(Vence)}, {61 + d, Cifras(p.recargo(), 6)},
                      {67 + d, "10"}, {69 + d, "0"}});
}

QByteArray PagoFacil(const Pagos &pagos)
{
    return ArchivoDePagos({}, pagos, [](const Pago &p) -> QList<QByteArray> {
        // Two lines a payment: "5" holds the amount paid and the day, "6" the paid code, with the
        // amount due at each date. The trailer counts payments, not lines.
        return {Linea(128, {{1, "5"}, {49, Cifras(p.centavos, 10)}, {65, Dia}}),
                Linea(128, {{1, "6"}, {9, Cifras(p.edificio(), 4)}, {13, Cifras(p.numero(), 4)}, {17, Cifras(p.centavos, 8)},
                            {25, DiaJuliano(Vence)}, {30, Cifras(p.centavos + p.recargo(), 8)}, {38, DiaJuliano(Vence2)}})};
    }, {Linea(40, {{1, "9"}, {2, Dia}, {16, Cifras(pagos.size(), 7)}, {23, Cifras(Total(pagos), 12)}})});
}

QByteArray RIPSA(const Pagos &pagos)
{
    QByteArray archivo;
    for (const Pago &p : pagos)
        archivo += LineaDeLaRed(p.propietario, DiaDeLaMuestra, p.centavos);
    return archivo;
}

QByteArray Rapipago(const Pagos &pagos)
{
    return ArchivoDePagos({Linea(73, {{1, "00000000"}, {29, Dia}})}, pagos,
                   [](const Pago &p) -> QList<QByteArray> { return {RegistroConCodigo(p, 29)}; });
}

QByteArray LinkPagos(const Pagos &pagos)
{
    return ArchivoDePagos({Linea(98, {{1, "0"}, {5, Dia}})}, pagos, [](const Pago &p) -> QList<QByteArray> {
        return {Linea(98, {{1, "1"}, {9, "2"}, {14, Cifras(p.edificio(), 4)}, {18, Cifras(p.numero(), 4)},
                           {29, Cifras(p.centavos, 12)}, {41, Dia}})};
    });
}

QByteArray BAPRO(const Pagos &pagos)
{
    return ArchivoDePagos({}, pagos, [](const Pago &p) -> QList<QByteArray> {
        // The surcharged amount has only six digits before the next field at 41, so it sets the
        // largest debt this layout takes: 9523.80, which with its surcharge is 9999.99.
        return {Linea(148, {{1, "610"}, {15, Cifras(p.edificio(), 3)}, {18, Cifras(p.numero(), 3)}, {24, Cifras(p.centavos, 6)},
                            {30, DiaJuliano(Vence)}, {35, Cifras(p.centavos + p.recargo(), 6)}, {41, DiaJuliano(Vence2)},
                            {67, Dia}, {75, Cifras(p.centavos, 8)}})};
    });
}

QByteArray Banelco(const Pagos &pagos)
{
    return ArchivoDePagos({}, pagos, [](const Pago &p) -> QList<QByteArray> {
        return {Linea(100, {{1, "5"}, {6, Cifras(p.edificio(), 4)}, {10, Cifras(p.numero(), 4)}, {21, "0000"}, {26, Cifras(0, 8)},
                            {41, Fecha(Vence, "yyyyMMdd")}, {50, Dia}, {58, Cifras(p.centavos, 11)}, {69, "1"},
                            {70, Fecha(DiaDeLaMuestra.addDays(1), "yyyyMMdd")}, {78, "PC"}})};
    });
}

QByteArray CUCEI(const Pagos &pagos)
{
    return ArchivoDePagos({}, pagos, [](const Pago &p) -> QList<QByteArray> {
        return {Linea(70, {{1, "5"}, {9, Cifras(p.edificio(), 4)}, {13, Cifras(p.numero(), 4)}, {17, Cifras(p.centavos, 8)},
                           {25, DiaJuliano(Vence)}, {30, Cifras(p.centavos + p.recargo(), 8)}, {38, DiaJuliano(Vence2)},
                           {44, Dia}, {56, Cifras(p.centavos, 8)}})};
    }, {Linea(20, {{1, "9"}, {2, Cifras(pagos.size(), 6)}, {8, Cifras(Total(pagos), 8)}})});
}

QByteArray BICA(const Pagos &pagos)
{
    return ArchivoDePagos({Linea(40, {{1, "11111111"}, {29, Dia}})}, pagos,
                   [](const Pago &p) -> QList<QByteArray> { return {RegistroConCodigo(p, 27)}; });
}

QByteArray Roela(const Pagos &pagos)
{
    return ArchivoDePagos({}, pagos, [](const Pago &p) -> QList<QByteArray> {
        // The second due date goes as days after the first, and its amount with the surcharge
        // already added, unlike RegistroConCodigo, which writes the surcharge alone.
        return {Linea(80, {{1, Dia}, {25, Cifras(p.centavos, 7)}, {46, Cifras(p.edificio(), 4)}, {50, Cifras(p.numero(), 4)},
                           {54, Fecha(Vence, "yyMMdd")}, {60, Cifras(p.centavos, 7)}, {67, "10"},
                           {69, Cifras(p.centavos + p.recargo(), 7)}})};
    });
}

// NBSF and Plus Pagos: a header with the file's date, a "DATOS" line a payment, a trailer with
// the total and the count.
QByteArray DatosConCabeceraYCola(const Pagos &pagos, const std::function<QByteArray(const Pago &)> &datos)
{
    // Capturing `datos` by reference holds because ArchivoDePagos calls the lambda before it
    // returns.
    return ArchivoDePagos({Linea(20, {{1, "HEADER"}, {10, Dia}})}, pagos, [&datos](const Pago &p) -> QList<QByteArray> { return {datos(p)}; },
                   {Linea(40, {{1, "TRAILER"}, {16, Cifras(Total(pagos), 13)}, {29, Cifras(pagos.size(), 8)}})});
}

QByteArray NBSF(const Pagos &pagos)
{
    return DatosConCabeceraYCola(pagos, [](const Pago &p) {
        // The second due date as the year's last digit and the day of the year.
        return Linea(240, {{1, "DATOS"}, {78, Cifras(p.centavos, 11)}, {176, Cifras(p.edificio(), 4)}, {180, Cifras(p.numero(), 4)},
                           {190, DiaJuliano(Vence)}, {195, Cifras(p.centavos, 7)}, {202, DiaJuliano(Vence2).mid(1)},
                           {206, Cifras(p.recargo(), 6)}, {225, Fecha(DiaDeLaMuestra, "yyMMdd")}});
    });
}

QByteArray PlusPagos(const Pagos &pagos)
{
    return DatosConCabeceraYCola(pagos, [](const Pago &p) {
        // Building and unit take three digits here, against four in NBSF, and each due date is
        // followed by a "9", which makes it six characters long.
        return Linea(240, {{1, "DATOS"}, {59, Cifras(p.edificio(), 3)}, {62, Cifras(p.numero(), 3)}, {78, Cifras(p.centavos, 11)},
                           {187, DiaJuliano(Vence) + "9"}, {193, Cifras(p.centavos, 7)}, {200, DiaJuliano(Vence2) + "9"},
                           {206, Cifras(p.recargo(), 7)}, {225, Fecha(DiaDeLaMuestra, "yyMMdd")}});
    });
}

QByteArray Supervielle(const Pagos &pagos)
{
    return ArchivoDePagos({}, pagos, [](const Pago &p) -> QList<QByteArray> {
        return {Linea(70, {{5, Cifras(p.centavos, 8)}, {13, DiaJuliano(Vence)}, {18, Cifras(p.edificio(), 4)},
                           {22, Cifras(p.numero(), 4)}, {51, Fecha(DiaDeLaMuestra, "ddMMyyyy")}, {59, Cifras(p.centavos, 8)}})};
    });
}

// A building record before the payments of its owners.
QByteArray PagoMiExpensa(const Pagos &pagos)
{
    // No building has this number, so the first payment always brings its building record. It is
    // captured by reference to last from one call to the next.
    int edificio = -1;
    return ArchivoDePagos({}, pagos, [&edificio](const Pago &p) {
        QList<QByteArray> lineas;
        if (p.edificio() != edificio)
            lineas << Linea(10, {{1, "0"}, {6, Cifras(edificio = p.edificio(), 3)}});
        // The building record goes only where the building changes, so payments must come grouped
        // by building: owners 1001 to 1004 give one "0" line and four "1" lines.
        return lineas << Linea(30, {{1, "1"}, {2, Cifras(p.numero(), 3)}, {7, "202602"}, {13, Fecha(DiaDeLaMuestra, "yyMMdd")},
                                    {19, Cifras(p.centavos, 10)}});
    });
}

// The bank writes amounts with "." for thousands and "," for decimals.
QByteArray ImporteDelBanco(qint64 centavos)
{
    QByteArray entero = QByteArray::number(centavos / 100);
    // Goes from right to left, so a dot put in does not move the places still to come: 1234567
    // becomes 1234.567, then 1.234.567. Stopping above zero keeps a dot from leading "123".
    for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
        entero.insert(i, '.');
    return entero + ',' + Cifras(centavos % 100, 2);
}

QByteArray BBVA(const Pagos &pagos)
{
    return ArchivoDePagos({"Cuenta\t0123-456789\t\t", "Titular\tCONSORCIOS DE LA MUESTRA", "Fecha\tHora\tSucursal\tConcepto\tImporte"}, pagos,
                   [](const Pago &p) -> QList<QByteArray> {
                       // Tab-separated text, not fixed columns; the owner goes whole in the last
                       // one, not split into building and unit.
                       return {Fecha(DiaDeLaMuestra, "dd/MM/yyyy") + "\t10:15\t0042\tCobro\t" + ImporteDelBanco(p.centavos) + "\tX\t" +
                               QByteArray::number(p.propietario)};
                   });
}

// The network credits the amount less 1 %.
QByteArray PlataformaDePagos(const Pagos &pagos)
{
    return ArchivoDePagos({}, pagos, [](const Pago &p) -> QList<QByteArray> {
        // The amount paid goes at 19 and the credited one at 41: 12345 is credited as 12222, the 1
        // % rounded down to 123. The trailer adds up the amounts paid.
        return {Linea(70, {{1, "5"}, {2, Cifras(p.edificio(), 4)}, {6, "00"}, {8, Cifras(p.numero(), 3)}, {11, Dia},
                           {19, Cifras(p.centavos, 11)}, {41, Cifras(p.centavos - p.centavos / 100, 11)}, {52, "  CAJERO"}})};
    }, {Linea(40, {{1, "9"}, {6, Dia}, {14, Cifras(pagos.size(), 6)}, {20, Cifras(Total(pagos), 11)}})});
}

// Cámara de La Plata's layout, which Banco Macro sends too.
QByteArray CamaraLaPlata(const Pagos &pagos)
{
    return ArchivoDePagos({Linea(40, {{1, "0"}, {29, Dia}})}, pagos,
                   [](const Pago &p) -> QList<QByteArray> { return {RegistroConCodigo(p, 29)}; },
                   {Linea(40, {{1, "9"}, {11, Cifras(pagos.size(), 6)}, {25, Cifras(Total(pagos), 10)}})});
}

struct ArchivoDeRed {
    // Also the name of the subfolder of Cobranzas the file is written to.
    int modo;
    const char *nombre;
    QByteArray (*escribir)(const Pagos &);
};

// Each network's file under a name its reader and the desk's file dialog take.
const ArchivoDeRed Archivos[] = {
    {2, "PF0302.305", PagoFacil},          {3, "RI260302.txt", RIPSA},        {4, "RP20260302.txt", Rapipago},
    {5, "LINK0302.txt", LinkPagos},        {6, "BAPRO20260302.txt", BAPRO},   {7, "COB1234.020326", Banelco},
    {8, "COBROS.171", CUCEI},              {9, "BICA20260302.txt", BICA},     {10, "ROELA02032026.txt", Roela},
    {11, "NBSF0302.dat", NBSF},            {12, "SUPERV20260302.txt", Supervielle}, {13, "PM20260302.txt", PagoMiExpensa},
    {14, "Netcash.xls", BBVA},             {15, "0001_RD0302.txt", PlataformaDePagos},
    {16, "CCEILP0302.txt", CamaraLaPlata}, {17, "MACRO0302.txt", CamaraLaPlata}, {18, "PLUSPAGOS0302.txt", PlusPagos}};

bool Escribir(const QString &carpeta, const QString &nombre, const QByteArray &contenido)
{
    QFile archivo(QDir(carpeta).filePath(nombre));
    // The order matters: the folder must exist before the file can be opened in it. An existing
    // file is overwritten, and a short write counts as a failure.
    return QDir().mkpath(carpeta) && archivo.open(QIODevice::WriteOnly) && archivo.write(contenido) == contenido.size();
}

} // namespace

// False as soon as an owner has no balance row or a file can't be written; files written before
// that stay on disk.
bool EscribirArchivosDeCobranza(TDM1 &dm, const QString &carpetaPrograma)
{
    Pagos pagos;
    for (int propietario = 1001; propietario <= 1004; ++propietario) {
        // Moves the table to the owner's row, which the two fields below are read from.
        if (!dm.Saldos->findKey({propietario, 0}))
            return false;
        const double deuda = dm.Saldos->fieldByName(q("SALDO_E"))->asFloat() + dm.Saldos->fieldByName(q("SALDO_I"))->asFloat();
        // Rounded, not truncated: 1.15 * 100 is a little under 115 as a double and would lose a
        // centavo.
        pagos << Pago{propietario, qRound64(deuda * 100)};
    }
    const QString cobranzas = carpetaPrograma + q("/Cobranzas/");
    for (const ArchivoDeRed &red : Archivos)
        if (!Escribir(cobranzas + QString::number(red.modo), QString::fromLatin1(red.nombre), red.escribir(pagos)))
            return false;
    return true;
}
