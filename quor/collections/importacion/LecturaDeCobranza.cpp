/*
 * Holds a collection file while a network's reader goes through it, and builds the list of
 * payments that comes out. The constructor splits and decodes the bytes; porCadaLinea hands each
 * line to the reader, which cuts fields into LineaCobro and calls comision and agregarPago. Those
 * two add to running sums that the closing methods turn into text, so the closing figures belong
 * after the last line. Free functions convert field texts to numbers, dates and marked cells; some
 * answer unreadable text with a fallback, others stop the reading.
 */
#include "quor/collections/importacion/LecturaDeCobranza.h"

#include "quor/collections/importacion/ComisionDeLaRed.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/slips/FechasCodigo.h"

#include "common/Dinero.h"
#include "platform/db/storage/TableLayout.h"
#include "platform/sys/Windows1252.h"

#include <algorithm>
#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A UTF-8 byte-order mark.
constexpr QByteArrayView MarcaDeOrden("\xEF\xBB\xBF");

// Where each line of the file stands in its bytes (from, length), each ended by CR LF, CR or LF;
// a line break at the very end opens no line. A byte-order mark that starts a line (the file's
// first, or a file joined to another) is no part of it: it would move every field of a line
// recognised by its length or first characters.
QList<std::pair<qsizetype, qsizetype>> PartirEnLineas(const QByteArray &bytes)
{
    // Empty lines keep their place, so an index plus one is the line's number in the file:
    // "A\r\n\nB" gives (0,1), (3,0) and (4,1).
    QList<std::pair<qsizetype, qsizetype>> tramos;
    const auto cerrar = [&](qsizetype desde, qsizetype hasta) {
        if (QByteArrayView(bytes).sliced(desde, hasta - desde).startsWith(MarcaDeOrden))
            desde += MarcaDeOrden.size();
        tramos.append({desde, hasta - desde});
    };
    qsizetype desde = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        cerrar(desde, i);
        // CR LF is one break; without this skip each such ending would add an empty line and shift
        // the numbering.
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        desde = i + 1;
    }
    if (desde < bytes.size())
        cerrar(desde, bytes.size());
    return tramos;
}

// A line that holds nothing: blanks, tabs, or the end-of-file mark some old programs write.
bool EnBlanco(const QString &linea)
{
    // An empty line also passes, since all_of is true of no characters.
    return std::all_of(linea.cbegin(), linea.cend(), [](QChar c) { return c.isSpace() || c == QChar(0x1A); });
}

// The payment's record as the network wrote it, whatever the file's padding: the blanks that end
// each of its lines (a record of several lines joins them with CR) are dropped. Its lines never
// start with a byte-order mark (PartirEnLineas).
QString RegistroLeido(const QString &texto)
{
    QStringList lineas = texto.split(QLatin1Char('\r'));
    for (QString &linea : lineas)
        while (linea.endsWith(QLatin1Char(' ')) || linea.endsWith(QLatin1Char('\t')))
            linea.chop(1);
    return lineas.join(QLatin1Char('\r'));
}

// `importe`, read from `texto`; an amount beyond what the books keep stops the reading: listed, it
// would be booked as no column can hold it.
double EnElRangoDelDinero(double importe, const QString &texto)
{
    if (std::fabs(importe) > db::MoneyLimit)
        throw TextoIlegible{texto, q("es un importe mayor que el máximo de los libros (999,999,999.99)")};
    return importe;
}

// Amounts are compared and added as whole ten-thousandths, so that binary fractions neither spoil
// an equality nor pile up in a sum.
qint64 D(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

} // namespace

// reconocidas_ is sized from tramos_, so the class must declare tramos_ first: members are
// initialised in the order of their declaration, not of this list.
LecturaDeCobranza::LecturaDeCobranza(int modo, const QByteArray &bytes, QString nombreDeArchivo,
                                     ConsultasDeCobranza &consultas)
    : nombre_(std::move(nombreDeArchivo)), consultas_(consultas), bytes_(bytes), tramos_(PartirEnLineas(bytes)),
      utf8_(sys::isUtf8BeyondAscii(bytes)), reconocidas_(tramos_.size(), false)
{
    lista.modo = modo;
    lineas_.reserve(tramos_.size());
    for (const auto &[desde, largo] : tramos_)
        lineas_ << sys::fromWindows1252(QByteArray::fromRawData(bytes_.constData() + desde, largo));
}

QString LecturaDeCobranza::nombreSinCarpeta() const
{
    // With no separator both searches give -1, and the whole name is returned.
    const qsizetype barra = std::max(nombre_.lastIndexOf(QLatin1Char('/')), nombre_.lastIndexOf(QLatin1Char('\\')));
    return nombre_.mid(barra + 1);
}

void LecturaDeCobranza::porCadaLinea(const std::function<void(const LineaDeArchivo &)> &leer)
{
    for (int i = 0; i < lineas_.size(); ++i) {
        // agregarPago takes the row's line number and its default record from here, so it belongs
        // inside the callback.
        actual_ = i + 1;
        const auto [desde, largo] = tramos_.at(i);
        // The raw bytes go along only when the file is UTF-8 with more than ASCII; an empty view
        // tells campo to cut the decoded text.
        leer(LineaDeArchivo(actual_, lineas_.at(i), utf8_ ? QByteArrayView(bytes_).sliced(desde, largo) : QByteArrayView()));
    }
}

void LecturaDeCobranza::reconocer(int numero)
{
    // Numbers count from 1. The 0 that LeerPagoFacil passes when no transaction record came before
    // falls outside and marks nothing.
    if (numero >= 1 && numero <= reconocidas_.size())
        reconocidas_[numero - 1] = true;
}

QList<int> LecturaDeCobranza::lineasSinLeer() const
{
    QList<int> numeros;
    for (int i = 0; i < lineas_.size(); ++i)
        if (!reconocidas_.at(i) && !EnBlanco(lineas_.at(i)))
            numeros << i + 1;
    return numeros;
}

QString LineaDeArchivo::campo(int posicion, int largo) const
{
    // Positions count from 1: campo(14, 4) takes characters 14 to 17.
    if (utf8_.isEmpty())
        return texto_.mid(posicion - 1, largo);
    // In UTF-8 an accented letter takes several bytes, so the cut is made on bytes and decoded
    // afterwards. Both ends are clamped because sliced needs a valid range: on a line of 100
    // bytes, campo(98, 8) gives the last 3, and a position past the end gives nothing. A negative
    // length reaches the end of the line.
    const qsizetype desde = std::clamp<qsizetype>(posicion - 1, 0, utf8_.size());
    const qsizetype hasta = largo < 0 ? utf8_.size() : std::clamp<qsizetype>(qsizetype(posicion - 1) + largo, desde, utf8_.size());
    return sys::fromUtf8OrWindows1252(utf8_.sliced(desde, hasta - desde));
}

int LecturaDeCobranza::codigoDePropietario() const
{
    const std::optional<int> edificio = Entero(LineaCobro.Edificio);
    const std::optional<int> numero = Entero(LineaCobro.Propietario);
    // Building 12 and owner 34 give 12034. Either one unreadable gives 0, and agregarPago still
    // lists the payment under that number.
    return edificio && numero ? *edificio * 1000 + *numero : 0;
}

double LecturaDeCobranza::comision(double importe)
{
    // Unlike codigoDePropietario, a building that is not a number stops the reading here.
    const std::optional<EdificioDeCobranza> edificio = consultas_.edificio(EnteroODetener(LineaCobro.Edificio));
    const std::optional<ComisionDeBoleta> tipo = edificio ? consultas_.comisionDeBoleta(edificio->banco) : std::nullopt;
    if (!tipo || D(tipo->comision) == 0)
        return 0;
    lista.conComision = true;
    const double comision = ComisionDeLaBoleta(importe, *tipo);
    // Each call adds to the file's commissions, so a reader calls this once per payment.
    comisiones_ += D(comision);
    return Dinero::RedondearDiezmilesimos(comision);
}

void LecturaDeCobranza::agregarPago(const QString &fecha, int propietario, double importe, const CeldasLeidas &resto,
                                     const std::optional<QString> &registro)
{
    // An owner not found leaves name and unit at their defaults; the row is listed all the same.
    const PropietarioDeCobranza p = consultas_.propietario(propietario).value_or(PropietarioDeCobranza{});
    FilaImportada fila{fecha, QStringList{QString::number(propietario), p.nombre, p.unidad, TextoDeImporte(importe)}, actual_};
    PagoLeido leido{propietario, FechaListada(fecha), DiezmilesimosMostrados(importe)};
    // Every cell adds its text as a column, in the order given, after the four fixed ones; its
    // mark decides which field of the payment, if any, its value also fills. That is why readers
    // pass empty cells to hold a place.
    for (const CeldaLeida &celda : resto) {
        fila.celdas << celda.texto;
        switch (celda.dato) {
        case CeldaLeida::Dato::Ninguno: break;
        case CeldaLeida::Dato::Comision: leido.comision = celda.valor; break;
        case CeldaLeida::Dato::Recargo: leido.recargo = celda.valor; break;
        case CeldaLeida::Dato::Dias: leido.dias = int(celda.valor); break;
        case CeldaLeida::Dato::Cuenta: leido.cuenta = int(celda.valor); break;
        case CeldaLeida::Dato::Canal: leido.canal = celda.texto; break;
        }
    }
    // With its date, owner and amount the record tells the payment from any other; identical
    // records of one file are told apart by their order.
    const QString registroLeido = RegistroLeido(registro.value_or(lineas_.value(actual_ - 1)));
    // The counter starts at 0, so the first payment with this key gets 1 and an identical second
    // one gets 2. Cells 0 and 3 are the owner's number and the amount as listed. Reordering the
    // fixed cells would change the key.
    const int vez = ++registros_[fecha + QLatin1Char('\n') + fila.celdas.at(0) + QLatin1Char('\n') + fila.celdas.at(3)
                                 + QLatin1Char('\n') + registroLeido];
    fila.registro = RegistroDeLaVez(registroLeido, vez);
    fila.identidad = IdentidadDePago(fila);
    fila.leido = std::move(leido);
    lista.filas.append(std::move(fila));
    // A line that makes a payment counts as read and stays out of lineasSinLeer; readers call this
    // themselves for lines that make none.
    reconocer();
    ++pagos_;
    total_ += D(importe);
}

void LecturaDeCobranza::ponerRegistrosYTotal(int registros, double total)
{
    lista.registros = QString::number(registros);
    lista.total = TextoDeMoneda(total);
}

void LecturaDeCobranza::ponerComisionYNeto(double total)
{
    // Takes the sum gathered by comision, so it is complete only after all lines are read. A total
    // of 1000 with commissions of 12.50 leaves 987.50.
    const double comisiones = Dinero::DeDiezmilesimos(comisiones_);
    lista.comision = TextoDeMoneda(comisiones);
    lista.neto = TextoDeMoneda(total - comisiones);
}

std::optional<int> Entero(const QString &texto)
{
    bool ok = false;
    // Blanks around the number and leading zeros do no harm: " 0012" is 12. Empty text is no
    // number.
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

int EnteroODetener(const QString &texto)
{
    if (const std::optional<int> valor = Entero(texto))
        return *valor;
    throw TextoIlegible{texto, q("no es un número entero")};
}

std::optional<double> ImporteLeidoDeCentavos(const QString &texto)
{
    try {
        // The limit is checked on the amount already divided by 100, while the message carries the
        // text as it was read.
        return Dinero::RedondearDiezmilesimos(EnElRangoDelDinero(TextoAImporte(texto) / 100, texto));
    } catch (const ErrorConversion &) {
        return std::nullopt;
    }
}

double ImporteDeCentavos(const QString &texto)
{
    // Unreadable text counts as 0 here; a caller that must tell it from a real zero uses
    // ImporteLeidoDeCentavos.
    return ImporteLeidoDeCentavos(texto).value_or(0);
}

double ImportePlanoDeCentavos(const QString &texto)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    return ok && std::isfinite(valor) ? Dinero::RedondearDiezmilesimos(EnElRangoDelDinero(valor / 100, texto)) : 0;
}

QString DiaMesAnio(const QString &aaaammdd)
{
    // Only moves characters, without checking the date: "20240315" becomes "15/03/2024", and empty
    // text becomes "//".
    return aaaammdd.mid(6, 2) + QLatin1Char('/') + aaaammdd.mid(4, 2) + QLatin1Char('/') + aaaammdd.left(4);
}

std::optional<QDate> Fecha(QDate (*decodificar)(const QString &), const QString &texto)
{
    // Turns the decoder's exception into an empty result, so each caller picks its own fallback
    // with value_or: LeerLinkPagos takes today, LeerSupervielle the previous payment's date.
    try {
        return decodificar(texto);
    } catch (const ErrorConversion &) {
        return std::nullopt;
    }
}

void LeerVencimiento(QDate &fecha, const QString &aaddd)
{
    // Unreadable text leaves `fecha` untouched; when it belongs to the reading, it still holds the
    // date of an earlier line.
    if (const std::optional<QDate> leida = Fecha(FechaDeAADDD, aaddd))
        fecha = *leida;
}

QString TextoDeImporte(double importe)
{
    return FormatearImporte(importe);
}

QString TextoDeMoneda(double importe)
{
    return q("$ ") + FormatearImporte(importe);
}

namespace {

CeldaLeida Celda(QString texto, CeldaLeida::Dato dato, qint64 valor)
{
    // The mark is what agregarPago switches on, so a new kind of cell needs a case there too.
    CeldaLeida celda(std::move(texto));
    celda.dato = dato;
    celda.valor = valor;
    return celda;
}

} // namespace

CeldaLeida ComisionListada(double comision)
{
    return Celda(TextoDeImporte(comision), CeldaLeida::Dato::Comision, DiezmilesimosMostrados(comision));
}

CeldaLeida RecargoListado(double recargo)
{
    return Celda(TextoDeImporte(recargo), CeldaLeida::Dato::Recargo, DiezmilesimosMostrados(recargo));
}

CeldaLeida DiasListados(qint64 dias)
{
    return Celda(QString::number(dias), CeldaLeida::Dato::Dias, dias);
}

CeldaLeida CuentaListada(int cuenta)
{
    return Celda(QString::number(cuenta), CeldaLeida::Dato::Cuenta, cuenta);
}

CeldaLeida CanalListado(const QString &canal)
{
    // The value stays 0 because agregarPago takes the channel from the text.
    return Celda(canal, CeldaLeida::Dato::Canal, 0);
}

CeldasLeidas RecargoAlSegundoVencimiento(double importe, double primerImporte, double segundoImporte,
                                         const QDate &primerVencimiento, const QDate &segundoVencimiento)
{
    // Only a payment of exactly the second amount bears a surcharge. Two empty cells are returned
    // otherwise, so the columns after them do not move.
    if (D(importe) != D(segundoImporte))
        return {QString(), QString()};
    // With 1000 due on 10 March and 1050 on 20 March, a payment of 1050 lists 50 and 10 days. If
    // both amounts are equal, it lists a surcharge of 0 with the days.
    return {RecargoListado(segundoImporte - primerImporte), DiasListados(primerVencimiento.daysTo(segundoVencimiento))};
}
