#pragma once

#include "quor/collections/importacion/ConsultasDeCobranza.h"
#include "quor/collections/importacion/ListaDeCobranza.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The rules every reader of a collection file shares: the lines of the file, the fields cut
// from them, the owner code, the amounts, the commission by slip type and the rows it adds.

// The fields cut from the lines of one file. A field a reader does not cut on a line keeps the
// text of an earlier line of the same file.
struct PagoFacilReg {
    QString Importe, FechaPago, Hora, Terminal, Edificio, Propietario, Periodo, Cuenta, PrimerVencimiento,
        SegundoVencimiento, PrimerImporte, SegundoImporte;
};

// One line of the file. Positions and lengths count its bytes, as the networks' layouts do.
class LineaDeArchivo
{
public:
    // `texto` holds a character for each byte of the line (Windows-1252); `utf8` the line's bytes
    // when the file is UTF-8, which its fields are read in.
    LineaDeArchivo(int numero, QString texto, QByteArrayView utf8 = {})
        : numero_(numero), texto_(std::move(texto)), utf8_(utf8)
    {
    }

    int numero() const { return numero_; }
    int largo() const { return int(texto_.size()); }
    // A character for each byte: what the network wrote, whatever text it means.
    const QString &texto() const { return texto_; }
    // The text of the bytes from `posicion` (counted from 1) for `largo` (to the end when
    // negative), cut short where the line ends: in a UTF-8 file read as UTF-8 when they are (a
    // field may cut a character), else in the code page.
    QString campo(int posicion, int largo) const;
    bool empiezaCon(const char *prefijo) const { return texto_.startsWith(QLatin1String(prefijo)); }

private:
    int numero_;
    QString texto_;
    QByteArrayView utf8_;
};

// A text the reading cannot go past: it stops at the line being read.
struct TextoIlegible {
    QString texto;
    QString motivo; // "no es un número entero"
};

// A cell a reader lists after a payment's amount: the text the list shows and, for a cell the
// application books from, the value the reader read (a text alone is only shown). The text is
// made from the value, so the two never tell different things.
struct CeldaLeida {
    enum class Dato { Ninguno, Comision, Recargo, Dias, Cuenta, Canal };
    CeldaLeida(QString texto = {}) : texto(std::move(texto)) {}
    QString texto;
    Dato dato = Dato::Ninguno;
    qint64 valor = 0; // ten-thousandths for an amount, else the whole number
};
using CeldasLeidas = QList<CeldaLeida>;

// The network's commission, the second-due surcharge and its days late, the account a payment
// is for and the channel it came by.
CeldaLeida ComisionListada(double comision);
CeldaLeida RecargoListado(double recargo);
CeldaLeida DiasListados(qint64 dias);
CeldaLeida CuentaListada(int cuenta);
CeldaLeida CanalListado(const QString &canal);

// The reading of one file by the reader of its network, which fills `lista`.
class LecturaDeCobranza
{
public:
    LecturaDeCobranza(int modo, const QByteArray &bytes, QString nombreDeArchivo, ConsultasDeCobranza &consultas);

    const QString &nombreDeArchivo() const { return nombre_; }
    // The file name without its folder.
    QString nombreSinCarpeta() const;
    // Runs `leer` on every line, first to last; a TextoIlegible thrown there ends the reading at
    // that line.
    void porCadaLinea(const std::function<void(const LineaDeArchivo &)> &leer);
    int lineaActual() const { return actual_; }
    // Marks a line (by default the one being read) as one of the layout's: a payment or part of
    // one, a header or a trailer. A payment's own line is marked when it is listed.
    void reconocer() { reconocer(actual_); }
    void reconocer(int numero);
    // The lines, counted from 1, that hold something and that the reader did not recognise: a
    // payment among them would leave the list unseen.
    QList<int> lineasSinLeer() const;
    ConsultasDeCobranza &consultas() { return consultas_; }

    // The owner of the payment: building x 1000 + owner number, 0 when either is no whole number.
    int codigoDePropietario() const;
    // The commission of the slip type of the payment's building, to four decimals; offers the
    // commission check boxes when the slip type has a percentage. A building that is no whole
    // number stops the reading.
    double comision(double importe);
    // Adds a checked row for the payment of the line being read: the caption, the owner code,
    // name and unit, the amount, then the cells of `resto`; the row carries the owner, the
    // caption's date, the amount and the values of `resto` (FilaImportada::leido). Its record is `registro`, what the reader read of
    // the payment (by default the line being read); a byte-order mark that starts it and the
    // blanks that end each of its lines are no part of it. Counts the payment and adds it to the
    // total.
    void agregarPago(const QString &fecha, int propietario, double importe, const CeldasLeidas &resto = {},
                     const std::optional<QString> &registro = std::nullopt);

    // What was listed: payments, and their amounts and commissions in ten-thousandths.
    int pagos() const { return pagos_; }
    qint64 totalDePagos() const { return total_; }
    qint64 totalDeComisiones() const { return comisiones_; }

    // The count and total labels; the commission and net labels from the commissions summed.
    void ponerRegistrosYTotal(int registros, double total);
    void ponerComisionYNeto(double total);

    PagoFacilReg LineaCobro;
    // The due dates of the last line whose due dates converted.
    QDate PrimerVencimiento, SegundoVencimiento;
    ListaDeCobranza lista;
    // When set, the count that decides whether the list may be applied instead of the payments.
    std::optional<int> registrosQueHabilitan;

private:
    QString nombre_;
    ConsultasDeCobranza &consultas_;
    QByteArray bytes_;
    // Where each line stands in `bytes_`, and its text a character for each byte.
    QList<std::pair<qsizetype, qsizetype>> tramos_;
    QStringList lineas_;
    // The file's bytes are UTF-8 and not all ASCII: its fields are read in UTF-8.
    bool utf8_ = false;
    QList<bool> reconocidas_;
    int actual_ = 0;
    int pagos_ = 0;
    qint64 total_ = 0, comisiones_ = 0;
    // How many payments of each record were listed so far.
    QHash<QString, int> registros_;
};

// --- Texts of the files ------------------------------------------------------------------------

// The text as a whole number; nothing when it is none (blanks around it are allowed).
std::optional<int> Entero(const QString &texto);
// The same, or the reading stops on it.
int EnteroODetener(const QString &texto);
// Cents as an amount read as amounts are read ("0001250" -> 12.50), to four decimals; nothing
// when the text is no amount. An amount beyond the books' range (db::MoneyLimit) stops the reading
// (TextoIlegible), in this reading and the two below.
std::optional<double> ImporteLeidoDeCentavos(const QString &texto);
// The same, 0 when the text is no amount.
double ImporteDeCentavos(const QString &texto);
// Cents read as a plain number (digits, a sign and a point only), to four decimals; 0 when not.
double ImportePlanoDeCentavos(const QString &texto);
// "20120315" -> "15/03/2012": the digits rearranged, not checked.
QString DiaMesAnio(const QString &aaaammdd);
// The date the decoder reads from `texto`, or nothing when it does not convert.
std::optional<QDate> Fecha(QDate (*decodificar)(const QString &), const QString &texto);
// Reads an aaddd due date into `fecha`; a text that does not convert leaves it as it was.
void LeerVencimiento(QDate &fecha, const QString &aaddd);
// An amount of the list ("1,234,567.89") and of the money labels ("$ 1,234,567.89").
QString TextoDeImporte(double importe);
QString TextoDeMoneda(double importe);

// The surcharge of a payment that is the second-due amount: the second minus the first amount,
// with the whole days from the first to the second due date; both cells empty otherwise.
CeldasLeidas RecargoAlSegundoVencimiento(double importe, double primerImporte, double segundoImporte,
                                        const QDate &primerVencimiento, const QDate &segundoVencimiento);
