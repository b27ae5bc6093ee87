#include "tests/support/muestra/TrabajoDeMuestra.h"

#include "bench/support/FilaNueva.h"
#include "bench/support/GeneradorDeOficina.h"
#include "common/Numeracion.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/pagos/PagosConBanco.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/editor/Rtf.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Rtf(const char *texto)
{
    QTextDocument documento;
    documento.setPlainText(q(texto));
    return EscribirRtf(documento);
}

void AgregarModeloDeIntimacion(TDM1 &dm)
{
    Fila(*dm.Intimaciones,
         {{"Nombre", q("Intimación de pago")},
          {"Nota", Rtf("De nuestra consideración:\n\nSe le informa que la unidad {UNIDAD} del {EDIFICIO} adeuda "
                       "{TOTAL} ({total_letras}). Le solicitamos regularizar la deuda antes del {VENCIMIENTO}.")},
          {"Pie", Rtf("Sin otro particular, saludamos a usted atentamente.\nLa Administración")}});
}

// A March invoice of building 1's lift company, paid with a cheque of its bank account dated in
// April: a cheque dated after the day waits as a deferred cheque of the invoice.
void PagarConChequeDiferido(TDM1 &dm)
{
    OperacionDePlanilla operacion(dm);
    DatosDeComprobante d;
    d.proveedor = dm.Proveedores->lookup(q("NOMBRE"), {q("Ascensores del Plata S.A.")}, q("COD"));
    d.edificio = 1;
    d.rubro = int(dm.Rubros->lookup(q("DESCRIPCION"), {q("ABONO ASCENSORES")}, q("CODIGO")).toInt());
    d.columna = 2;
    d.fecha = DiaDeLaMuestra;
    d.comprobante = q("F");
    d.letra = q("C");
    d.pv = 1;
    d.numero = 4711;
    d.importe = 48500;
    d.descripcion = QStringList{q("abono ascensores marzo 2026")};
    if (!dm.Gastos->append())
        throw FallaDePlanilla{dm.Gastos->lastError().message};
    GrabarComprobante(dm, d, true);
    const QList<CuentaBancaria> cuentas = CuentasBancarias(dm, FiltroDeAlcance({q("Edificio")}, {1}));
    if (cuentas.isEmpty())
        throw FallaDePlanilla{q("No se encontró la cuenta bancaria del edificio 1")};
    PagarConCheque(dm, {d.importe, DiaDeLaMuestra.addDays(40), q("00012345"), cuentas.constLast()}, DiaDeLaMuestra);
    operacion.confirmar();
}

// A line of `largo` blanks with each text at its position, counted from 1.
QByteArray Linea(int largo, const QList<std::pair<int, QByteArray>> &campos)
{
    QByteArray linea(largo, ' ');
    for (const auto &[posicion, texto] : campos)
        linea.replace(posicion - 1, texto.size(), texto);
    return linea + "\r\n";
}

QByteArray Cifras(qint64 numero, int largo)
{
    return QByteArray::number(numero).rightJustified(largo, '0');
}

// A due date as Pago Fácil writes it: the year's last two digits and the day of the year.
QByteArray DiaJuliano(const QDate &fecha)
{
    return Cifras(fecha.year() % 100, 2) + Cifras(fecha.dayOfYear(), 3);
}

// The Pago Fácil file of the day: a payment record and its slip for each owner, then the trailer.
QByteArray PagoFacil(const QList<std::pair<int, qint64>> &pagos)
{
    const QByteArray dia = DiaDeLaMuestra.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    QByteArray archivo;
    qint64 total = 0;
    for (const auto &[propietario, centavos] : pagos) {
        archivo += Linea(128, {{1, "5"}, {49, Cifras(centavos, 10)}, {65, dia}});
        archivo += Linea(128, {{1, "6"}, {9, Cifras(propietario / 1000, 4)}, {13, Cifras(propietario % 1000, 4)},
                               {17, Cifras(centavos, 8)}, {25, DiaJuliano(QDate(2026, 3, 10))},
                               {30, Cifras(centavos + centavos / 20, 8)}, {38, DiaJuliano(QDate(2026, 3, 20))}});
        total += centavos;
    }
    return archivo + Linea(40, {{1, "9"}, {2, dia}, {16, Cifras(pagos.size(), 7)}, {23, Cifras(total, 12)}});
}

bool Escribir(const QString &carpeta, const QString &nombre, const QByteArray &contenido)
{
    QFile archivo(QDir(carpeta).filePath(nombre));
    return QDir().mkpath(carpeta) && archivo.open(QIODevice::WriteOnly) && archivo.write(contenido) == contenido.size();
}

} // namespace

bool EscribirArchivosDeCobranza(TDM1 &dm, const QString &carpetaPrograma)
{
    QList<std::pair<int, qint64>> pagos;
    for (int propietario = 1001; propietario <= 1004; ++propietario) {
        if (!dm.Saldos->findKey({propietario, 0}))
            return false;
        const double deuda = dm.Saldos->fieldByName(q("SALDO_E"))->asFloat() + dm.Saldos->fieldByName(q("SALDO_I"))->asFloat();
        pagos << std::pair{propietario, qRound64(deuda * 100)};
    }
    QByteArray ripsa;
    for (const auto &[propietario, centavos] : pagos)
        ripsa += LineaDeLaRed(propietario, DiaDeLaMuestra, centavos);
    const QString cobranzas = carpetaPrograma + q("/Cobranzas/");
    return Escribir(cobranzas + q("2"), q("PF0302.305"), PagoFacil(pagos))
           && Escribir(cobranzas + q("3"), q("RI260302.txt"), ripsa);
}

void TrabajarEnLaMuestra(TDM1 &dm)
{
    const sys::Clock::Override dia(DiaDeLaMuestra);
    GenerarOficina(dm, {1, 10, 3, QDate(2025, 12, 1)});
    AgregarModeloDeIntimacion(dm);
    PagarConChequeDiferido(dm);
}
