/*
 * Fills the slips of the network layouts by matching element names with texts. llenar runs once
 * for a slip: it merges the common texts with the model's, walks every element of every band, then
 * shifts the amounts between the debit and credit columns. llenarLinea does the same for one
 * balance line. An element with no matching text keeps the one its layout gave it, which is how
 * fixed captions survive.
 */
#include "quor/slips/disenosredes/DisenoDeRed.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"
#include "quor/slips/disenosredes/TextosDeBoleta.h"

#include "platform/report/barcode/Barcode.h"

#include <QImage>

#include <cmath>

namespace {

// The text a label shows for `digitos` in its font: the digits themselves in a plain font.
QString TextoEnFuente(const report::Element &e, const QString &digitos)
{
    if (digitos.isEmpty())
        return {};
    // The font decides the encoding, so a bar-code label must have its font set in the layout; in
    // another font the digits print as they are.
    if (e.font.family.compare(QLatin1String(report::kInterleaved2of5Font), Qt::CaseInsensitive) == 0)
        return TextoI25(digitos);
    if (e.font.family.compare(QLatin1String(report::kCode128Font), Qt::CaseInsensitive) == 0)
        return TextoCode128(digitos);
    return digitos;
}

// A balance amount as the balance lines print it: blank for zero, without its sign.
QString ImporteDeLinea(double importe)
{
    // The test is made on the formatted text, so an amount that rounds to 0.00 is blank too. The
    // sign is dropped because the column shows it.
    const QString texto = TextoNumero(std::fabs(importe));
    return texto == QLatin1String("0.00") ? QString() : texto;
}

const double kMargenMembrete = 2.1;

// The text an element shows: its own name's, or, for a copy named "X_2" or a letterhead line
// named "MembreteX", that of X.
QString Clave(const QString &nombre, const QMap<QString, QString> &textos)
{
    // The whole name is tried before the part ahead of the first underscore, so a key with an
    // underscore of its own still matches. "MembreteQRLabelMatricula_2" loses 8 characters,
    // "QRLabelMatricula_2" is not a key, and "QRLabelMatricula" is used.
    const QString clave = nombre.startsWith(QLatin1String("Membrete")) ? nombre.mid(8) : nombre;
    return textos.contains(clave) ? clave : clave.section(QLatin1Char('_'), 0, 0);
}

} // namespace

DisenoDeRed::DisenoDeRed(QString nombre, bool saldos, bool liquidaciones, bool gastos) : nombre_(std::move(nombre))
{
    lectura_.saldos = saldos;
    lectura_.liquidaciones = liquidaciones;
    lectura_.gastos = gastos;
}

double DisenoDeRed::columnaDebe() const
{
    return kColumnaDebe;
}

double DisenoDeRed::columnaHaber() const
{
    return kColumnaHaber;
}

bool DisenoDeRed::logoVisible(const QString &archivo) const
{
    if (archivo.isEmpty())
        return false;
    // Decoding the image is costly and llenar asks for every slip, so the answer is kept per file
    // for the life of the layout; a file that changes meanwhile keeps its first answer.
    auto lugar = logos_.find(archivo);
    if (lugar == logos_.end())
        lugar = logos_.insert(archivo, !QImage(archivo).isNull());
    return *lugar;
}

void DisenoDeRed::llenar(const ModeloDeBoleta &b, const ContextoDeBoletas &c, report::Report &reporte) const
{
    QMap<QString, QString> textos = TextosDeBoleta(b, c);
    // The model's texts go in second, so they replace a common text of the same name.
    for (auto i = b.textos.cbegin(); i != b.textos.cend(); ++i)
        textos[i.key()] = i.value();
    // The balance titles show only on account 0, and only when there are other accounts to list.
    const bool titulos = c.cuenta == 0 && !b.datos.otrasCuentas.isEmpty();
    const bool logo = logoVisible(c.adminLogo);
    const std::pair<const char *, double> columnas[] = {
        {"QRDBText7", b.datos.totalExpe},  {"QRDBText9", b.datos.saldoAnte},
        {"QRDBInteres", b.datos.intereses}, {"QRDBGastos_Ext", b.datos.gastosExt},
    };
    for (report::Band &band : reporte.bands)
        for (report::Element &e : band.elements) {
            if (e.name == QLatin1String("QRImage1") || e.name == QLatin1String("QRImage2")) {
                e.text = c.adminLogo;
                e.visible = logo;
                continue;
            }
            // With the logo the line starts at 2 * 2.1 + 22 = 26.2 mm, otherwise at 2.1. Both
            // cases are set, so the left edge given in the layout does not count.
            if (e.name.startsWith(QLatin1String("Membrete")))
                e.left = logo ? 2 * kMargenMembrete + 22 : kMargenMembrete;
            if (e.name.startsWith(QLatin1String("TituloSaldos")))
                e.visible = titulos;
            const auto texto = textos.constFind(Clave(e.name, textos));
            if (texto != textos.cend())
                e.text = TextoEnFuente(e, *texto);
        }
    for (const auto &[nombre, importe] : columnas)
        if (report::Element *e = reporte.findElement(QString::fromLatin1(nombre)))
            e->left = ColumnaDe(importe, columnaDebe(), columnaHaber());
    // A total of exactly zero goes to the credit column. Only the element with this exact name
    // moves; numbered totals such as QRLabelTotal1 stay where the layout put them.
    if (report::Element *e = reporte.findElement(QStringLiteral("QRLabelTotal")))
        e->left = b.total > 0 ? columnaDebe() : columnaHaber();
}

void DisenoDeRed::llenarLinea(const ModeloDeBoleta &, const SaldoDeOtraCuenta &s, report::Band &band) const
{
    for (report::Element &e : band.elements) {
        if (e.name == QLatin1String("SaldoDescripcio"))
            e.text = s.descripcion;
        else if (e.name == QLatin1String("SaldoE"))
            e.text = ImporteDeLinea(s.saldoE);
        else if (e.name == QLatin1String("SaldoI"))
            e.text = s.legales ? s.textoLega : ImporteDeLinea(s.saldoI);
        else if (e.name == QLatin1String("SaldoG"))
            e.text = ImporteDeLinea(s.saldoG);
        else if (e.name == QLatin1String("SaldoTotal")) {
            e.text = ImporteDeLinea(s.total);
            e.left = ColumnaDe(s.total, columnaDebe(), columnaHaber());
        }
    }
}
