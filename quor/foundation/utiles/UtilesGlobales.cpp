/*
 * Holds the one definition of the program's shared variables and constant tables, with helpers
 * that convert colours, hand them to dialogs and find the program folder. The colours are built at
 * start-up by ColorDesdeBGR, which uses nothing but its argument and so does not depend on other
 * globals being ready.
 */
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QCoreApplication>
#include <QDir>

QString DirAplicacion;
QString DirDatos;
bool DatosOK = false;
QString PasswordEncriptado;
QString VersionIni;

QColor ColorTitulo = ColorDesdeBGR(0x00FBA34A);
QColor ColorFormulario = QColor(Qt::white);

QString ModeloRecibo;
int ReciboManualNro = 0;
bool MostrarReciboAlAceptar = false;
bool DetallarExpensaEnRecibo = false;

QString PlanillaTopMargin, PlanillaLeftMargin, PlanillaBottomMargin, PlanillaRightMargin;
QString PlanillaFootpage, PlanillaPaperSize;
bool PlanillaVerticalLines = false;
QString ProrrateoTopMargin, ProrrateoLeftMargin, ProrrateoBottomMargin, ProrrateoRightMargin;
QString ProrrateoFootpage, ProrrateoPaperSize;

int AgendaMomento = 0;
int AgendaBorrar = 0;
int TemaActual = 0;
bool GastosNLIRAM = false, GastosNLCUITProveedor = false, GastosNLDireccionProveedor = false,
     GastosNLTitulos = false, GastosNLSubtotales = false;
bool ImputarComisionesComoGastos = false;

QStringList ListaEdificios;
QStringList ListaDePropietarios;
QStringList ListaDeProveedores;
QStringList ListaRubros;
QStringList ListaCuentas;
QStringList ListaPeriodos;
QStringList ListaCtasBancos;

const QList<int> PesosCUIT = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
const QList<int> CodigosTipoDocumento = {80, 86, 87, 94, 96, 99};
const QStringList TiposPago = {"Cheque", "Depósito", "Transferencia", "Dep. Banelco",
                               "Débito Aut./Posnet", "Otros"};
const QStringList RedesCobranza = {
    "PAGO FACIL", "RIPSA", "RAPIPAGO", "LINK-PAGOS", "BAPRO", "PAGO MIS CUENTAS",
    "CUCEI", "BICA", "ROELA", "NBSF", "SUPERVIELLE", "PAGO MI EXPENSA",
    "FRANCES", "PLATAFORMA DE PAGOS", "CAMARA DE LA PLATA", "BANCO MACRO", "PLUS PAGOS"};
const QColor ColorResaltado = ColorDesdeBGR(0x006FC0FF);
const QColor ColorEncabezado = ColorDesdeBGR(0x00EADFDF);
const QColor ColorLinea = ColorDesdeBGR(0x00687D7E);
// Entries go in pairs: scheme n, counted from 0, sits at 2n and 2n + 1.
const QList<QColor> ColoresNotas = {
    ColorDesdeBGR(0x00FBEFD7), ColorDesdeBGR(0x00F8ECC9), ColorDesdeBGR(0x00F3CBF3),
    ColorDesdeBGR(0x00F1C3F1), ColorDesdeBGR(0x00C7FBFC), ColorDesdeBGR(0x00B6F7F8),
    ColorDesdeBGR(0x00FED6DD), ColorDesdeBGR(0x00F3CDD4), ColorDesdeBGR(0x00CDF5D0),
    ColorDesdeBGR(0x00B4F5BA), ColorDesdeBGR(0x00F6F6F6), ColorDesdeBGR(0x00EAEAEA)};

// Red is in the lowest byte, the reverse of RRGGBB: 0x00FBA34A gives red 0x4A, green 0xA3 and blue
// 0xFB. The top byte is ignored.
QColor ColorDesdeBGR(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Undoes ColorDesdeBGR; alpha is dropped, so the top byte stays 0.
quint32 ColorABGR(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

ui::FormColors ColoresDialogo()
{
    // Each call of these functions reads the global again, so a colour changed later is seen by
    // the next call.
    return {[] { return ColorFormulario; }, [] { return ColorTitulo; }};
}

QString CarpetaPrograma()
{
    const QString home = qEnvironmentVariable("QUOR_HOME");
    // An empty QUOR_HOME counts as unset. cleanPath below drops a trailing slash, so "/opt/quor"
    // and "/opt/quor/" give the same text.
    const QString carpeta = home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
    return QDir::cleanPath(QDir(carpeta).absolutePath()) + QLatin1Char('/');
}
