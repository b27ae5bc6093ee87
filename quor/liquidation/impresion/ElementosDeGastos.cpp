/*
 * Builds the elements and the closing bands of the expense sheet as plain values that the report
 * then takes in. Captions, letterhead and the administrator's notes are read from the tables at
 * once, while a data field carries just a table and a column name and gets its value when the
 * report runs. The tables must therefore stand on the right building, sheet and cash statement
 * before the bands are built. Inside a band a running `y` in millimetres places the rows, and its
 * last value gives the cash and insurance bands their height.
 */
#include "quor/liquidation/impresion/ElementosDeGastos.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/impresion/TFormReportGastos.h"
#include "quor/liquidation/reportes/MembreteDeReporte.h"

#include <QDir>
#include <QImage>

namespace gastos {

namespace {

using report::Band;
using report::BandKind;
using report::Element;
using report::ElementKind;

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Valor(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asString();
}

Band Banda(const QString &nombre, const QString &padre, double alto)
{
    Band b;
    b.kind = BandKind::Child;
    b.name = nombre;
    b.parent = padre;
    b.height = alto;
    return b;
}

// A caption, and a field of the cash statement `ancho` units to its right.
void Renglon(Band &banda, double &y, const QString &titulo, const char *campo, double x = 40, double ancho = 330,
             const QString &mascara = q("#,##0.00"))
{
    // The caption ends where the amount begins: with the defaults it is 330 - 40 = 290 units wide
    // and the amount runs from 330 to 440.
    banda.elements.push_back(Texto(QString(), titulo, x, y, ancho - x));
    // A null `campo` leaves the caption alone on its row; `y` moves on just the same.
    if (campo)
        banda.elements.push_back(Campo(q("QRDBText") + q(campo), q("Caja_Ed"), q(campo), ancho, y, 110, mascara));
    y += 5;
}

// The four free lines of a side of the cash statement: each its own text and amount fields.
void Conceptos(Band &banda, double &y, const char *texto, const char *importe)
{
    for (int n = 1; n <= 4; ++n) {
        // `%1` takes the line number, so "INGRESOS%1" gives INGRESOS2 for n = 2. The four rows
        // move the caller's `y` down 20 mm in all.
        const QString campo = q(importe).arg(n);
        banda.elements.push_back(Campo(QString(), q("Caja_Ed"), q(texto).arg(n), 40, y, 290));
        banda.elements.push_back(Campo(q("QRDBText") + campo, q("Caja_Ed"), campo, 330, y, 110, q("#,##0.00")));
        y += 5;
    }
}

// Single amounts stand from 330 to 440 units and balances from 440 to 550, so the balances form a
// column of their own. Renglon and Conceptos advance `y` through their reference; a row pushed
// directly here has to be followed by its own step, or the next one prints over it.
Band Caja(TDM1 &dm, const QString &padre)
{
    Band caja = Banda(q("ChildBandCaja"), padre, 10);
    caja.newPage = true;
    double y = 0;
    caja.elements.push_back(Texto(q("QRLabelEstadoCaja"), q("ESTADO DE CAJA"), 0, y, 300, 12, true));
    y += 8;
    caja.elements.push_back(Texto(QString(), q("Saldo inicial al"), 0, y, 100, 8, true));
    caja.elements.push_back(Campo(q("QRDBTextFechaSaldo"), q("Caja_Ed"), q("FECHA_SALD"), 100, y, 100));
    caja.elements.push_back(Campo(q("QRDBTextSALDO_IN"), q("Caja_Ed"), q("SALDO_IN"), 440, y, 110, q("#,##0.00")));
    y += 7;
    caja.elements.push_back(Texto(QString(), q("INGRESOS"), 0, y, 200, 9, true));
    y += 5;
    Renglon(caja, y, q("Por cobro de expensas"), "EXPENSA_IN");
    Renglon(caja, y, q("Por cobro de punitorios"), "INTERES_IN");
    Conceptos(caja, y, "TEXTO_IN%1", "INGRESOS%1");
    y += 2;
    caja.elements.push_back(Texto(QString(), q("EGRESOS"), 0, y, 200, 9, true));
    y += 5;
    caja.elements.push_back(Texto(QString(), q("Gastos pagados al"), 40, y, 100));
    caja.elements.push_back(Campo(QString(), q("Caja_Ed"), q("FECHA"), 140, y, 100));
    caja.elements.push_back(Campo(q("QRDBTextGASTOS_OUT"), q("Caja_Ed"), q("GASTOS_OUT"), 330, y, 110, q("#,##0.00")));
    y += 5;
    Conceptos(caja, y, "GAST_TEXT%1", "GASTOS_%1");
    y += 2;
    caja.elements.push_back(Texto(QString(), q("Saldo en caja al"), 0, y, 100, 8, true));
    caja.elements.push_back(Campo(QString(), q("Caja_Ed"), q("FECHA"), 100, y, 100));
    caja.elements.push_back(Campo(q("QRDBTextSALDO"), q("Caja_Ed"), q("SALDO"), 440, y, 110, q("#,##0.00")));
    y += 7;
    // An empty "Saldo Recaudación" line stays out of sight.
    const db::Table &estado = *dm.Caja_Ed;
    for (int n = 1; n <= 5; ++n) {
        // The text is tested while the band is built, so `Caja_Ed` must already be on its
        // statement. `isEmpty` comes first so that no field is read from a table without rows.
        const bool hay = !estado.isEmpty() && !Valor(estado, qPrintable(q("TEXTO_EX%1").arg(n))).isEmpty();
        for (Element e : {Texto(q("QRLabelRecaudacion%1").arg(n), q("Saldo Recaudación"), 0, y, 110),
                          Campo(QString(), q("Caja_Ed"), q("TEXTO_EX%1").arg(n), 110, y, 220),
                          Campo(q("QRDBTextEXTRAORD%1").arg(n), q("Caja_Ed"), q("EXTRAORD%1").arg(n), 440, y, 110, q("#,##0.00"))}) {
            // White ink hides the row on white paper without removing it, and `y` advances either
            // way, so the due date below keeps its place whatever the number of lines in use.
            e.font.color = hay ? QColor(Qt::black) : QColor(Qt::white);
            caja.elements.push_back(e);
        }
        y += 5;
    }
    y += 3;
    caja.elements.push_back(Texto(QString(), q("Vencimiento de esta liquidación:"), 0, y, 200, 9, true));
    caja.elements.push_back(Campo(q("QRDBTextVence"), q("CtaEdificio"), q("VENCE"), 200, y, 100, {}, 9));
    y += 7;
    for (const char *nota : {"NOTA1", "NOTA2"}) {
        Element e = Texto(QString(), Valor(*dm.Admin, nota), 0, y, 700);
        // The notes go in as fixed text read now. They wrap at 700 units and may stretch when
        // printed.
        e.wordWrap = e.autoStretch = true;
        caja.elements.push_back(e);
        y += 5;
    }
    const QString firma = QDir(DirAplicacion).filePath(q("firma-ec.jpg"));
    // A missing or unreadable file gives a null image; the signature is then left out and takes no
    // room.
    if (!QImage(firma).isNull()) {
        Element imagen;
        imagen.kind = ElementKind::Image;
        imagen.name = q("QRImageFirma");
        imagen.text = firma;
        imagen.left = Mm(450);
        imagen.top = y + 2;
        // Width and height are given directly in millimetres, unlike `left`, which is converted
        // from units. The 2 mm gap and the 25 mm height make up the 27 added to `y`.
        imagen.width = 50;
        imagen.height = 25;
        caja.elements.push_back(imagen);
        y += 27;
    }
    // Replaces the provisional height of 10. The rows above bring `y` to 136 without a signature,
    // so the band is 138 high, and 165 with one. A new row needs no change here as long as it
    // advances `y`.
    caja.height = y + 2;
    return caja;
}

Band Seguros(const QString &padre)
{
    Band seguros = Banda(q("ChildBandSeguros"), padre, 10);
    double y = 2;
    seguros.elements.push_back(Texto(QString(), q("INFORMACION DE SEGUROS:"), 0, y, 300, 9, true));
    y += 6;
    // Caption and field share one row, with the field 110 units to the right of the caption. The
    // lambda reads `y` by reference but does not advance it; each call is followed by its own
    // step.
    const auto renglon = [&](const char *titulo, const char *campo, double x = 0, const QString &mascara = {}) {
        seguros.elements.push_back(Texto(QString(), q(titulo), x, y, 110));
        seguros.elements.push_back(Campo(q("QRDBText") + q(campo), q("Edificios"), q(campo), x + 110, y, 200, mascara));
    };
    for (const auto &[titulo, campo] : {std::pair{"Denominación:", "SEG_CIA"}, {"Póliza:", "SEG_POL"}, {"Vigencia:", "SEG_RIE"},
                                        {"Endosos:", "SEG_ENDOSOS"}}) {
        renglon(titulo, campo);
        y += 5;
    }
    // No step follows this caption, so it shares its row with the first of the six coverage lines.
    seguros.elements.push_back(Texto(QString(), q("Cobertura:"), 0, y, 110));
    for (int n = 1; n <= 6; ++n) {
        seguros.elements.push_back(Campo(QString(), q("Edificios"), q("SEG_COBER%1").arg(n), 110, y, 250));
        seguros.elements.push_back(Campo(q("QRDBTextSEG_VAL%1").arg(n), q("Edificios"), q("SEG_VAL%1").arg(n), 360, y, 110, q("#,##0.00")));
        y += 5;
    }
    const QString importe = q("#,##0.00");
    // Each block takes four rows of 5 mm: a bold heading, then amount, number of instalments and
    // instalment, indented 20 units. The number of instalments has no mask and so stays
    // left-aligned.
    for (const auto &[titulo, valor, cuotas, cuota] :
         {std::tuple{"Prima:", "SEG_IMP", "SEG_CUOTAS", "SEG_IMPORTE_CUOTA"},
          {"Endoso:", "SEG_ENDOSO_VALOR", "SEG_ENDOSO_CUOTAS", "SEG_ENDOSO_IMPORTE"}}) {
        seguros.elements.push_back(Texto(QString(), q(titulo), 0, y, 110, 8, true));
        y += 5;
        renglon("Valor:", valor, 20, importe);
        y += 5;
        renglon("Cantidad de cuotas:", cuotas, 20);
        y += 5;
        renglon("Importe de cada cuota:", cuota, 20, importe);
        y += 5;
    }
    seguros.height = y + 2;
    return seguros;
}

} // namespace

// Horizontal arguments are converted by Mm, while `arriba` goes in as it is because it is already
// in millimetres. Passing a converted top, or an unconverted width, would misplace the element.
Element Texto(const QString &nombre, const QString &texto, double x, double arriba, double ancho, double puntos, bool negrita)
{
    Element e;
    e.kind = ElementKind::Label;
    e.name = nombre;
    e.text = texto;
    e.left = Mm(x);
    e.top = arriba;
    e.width = Mm(ancho);
    // Points to millimetres, with a quarter more for line spacing: 8 points give 8 * 25.4 / 72 *
    // 1.25 = 3.53 mm, which fits the 5 mm rows.
    e.height = puntos * 25.4 / 72 * 1.25;
    e.font.size = puntos;
    e.font.bold = negrita;
    return e;
}

// Starts from a label with empty text and turns it into a data field, so place, height and font
// follow the same rules as in Texto. A mask marks an amount, and that is what moves it to the
// right edge.
Element Campo(const QString &nombre, const QString &tabla, const QString &campo, double x, double arriba, double ancho,
              const QString &mascara, double puntos)
{
    Element e = Texto(nombre, QString(), x, arriba, ancho, puntos);
    e.kind = ElementKind::DataField;
    e.dataSet = tabla;
    e.dataField = campo;
    e.mask = mascara;
    if (!mascara.isEmpty())
        e.alignment = report::Alignment::Right;
    return e;
}

Element Linea(const QString &nombre, report::ShapeKind tipo, double x, double arriba, double ancho, double alto)
{
    Element e;
    e.kind = ElementKind::Shape;
    e.shape = tipo;
    e.name = nombre;
    e.left = Mm(x);
    e.top = arriba;
    e.width = Mm(ancho);
    e.height = alto;
    e.frame.width = 0.26;
    return e;
}

std::vector<Element> Membrete(TDM1 &dm)
{
    const db::Table &admin = *dm.Admin;
    std::vector<Element> elementos;
    double x = 0;
    const QString archivo = Valor(admin, "LOGO");
    // An empty LOGO gives a null image without a load attempt. A file that cannot be read also
    // ends up null, and the lines then start at the left edge.
    const QImage logo = archivo.isEmpty() ? QImage() : QImage(archivo);
    if (!logo.isNull()) {
        Element imagen;
        imagen.kind = ElementKind::Image;
        imagen.name = q("QRImageLogo");
        imagen.text = archivo;
        imagen.height = 16;
        // A logo of 200 by 100 pixels gets 60 * 200 / 100 = 120 units, and the text starts at 128.
        // `qMax` keeps the division away from zero.
        const double ancho = 60.0 * logo.width() / qMax(1, logo.height()); // 60 units high, in proportion
        imagen.width = Mm(ancho);
        elementos.push_back(imagen);
        x = ancho + 8;
    }
    double y = 0;
    for (const char *campo : {"NOMBRE", "DIRECCION", "TELEFONO", "COMENTARIO"}) {
        const bool nombre = q(campo) == q("NOMBRE");
        elementos.push_back(Texto(q("QRLabelAdmin") + q(campo), Valor(admin, campo), x, y, 400, nombre ? 11 : 8, nombre));
        y += nombre ? 5.5 : 4;
    }
    // Here `y` is 5.5 + 3 * 4 = 17.5, and the line is 3.53 high, so it ends at about 21, above the
    // building lines that the page header starts at 24.
    elementos.push_back(Texto(q("QRLabelCUIT"), LineaDeCuit(Valor(admin, "CUIT"), Valor(admin, "MATRICULA")), x, y, 400));
    return elementos;
}

std::vector<Band> BandasFinales(TDM1 &dm, const QString &padre, int anchoNotas)
{
    std::vector<Band> bandas{Caja(dm, padre), Seguros(padre)};
    // `back()` is the insurance band at this point; the line must stay ahead of the `push_back` of
    // the notes, or the flag would switch those off instead.
    bandas.back().enabled = dm.Edificios->fieldByName(q("IMPRIMIR_EN_PG"))->asBoolean();
    Band notas = Banda(q("ChildBandNotas"), padre, 6);
    // Built as an ordinary field and then changed to rich text. The band is just 6 mm high, so
    // longer notes rely on `autoStretch`.
    Element texto = Campo(q("QRDBRichText1"), q("CtaEdificio"), q("NOTAS"), 0, 2, anchoNotas, {}, 9);
    texto.kind = ElementKind::DataRichText;
    texto.autoStretch = true;
    notas.elements.push_back(texto);
    bandas.push_back(notas);
    return bandas;
}

} // namespace gastos
