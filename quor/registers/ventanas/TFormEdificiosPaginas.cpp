/*
 * Builds the tabs of the buildings window, one method for each tab: it makes a page on
 * PageControl1, fills the grid with controls and connects the buttons. Most boxes are tied to a
 * field of a DM1 data source, so what is typed does not pass through these methods. The type and
 * province lists of the fiscal page have no field, so a choice in them has to open the record for
 * editing by itself. Rows follow the order of the calls, and several widgets are placed by
 * counting on the row added just before.
 */
#include "quor/registers/ventanas/TFormEdificios.h"

#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/FieldLink.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesValidaciones.h"
#include "quor/registers/reglas/DatosFiscales.h"
#include "quor/registers/reglas/EjemploDeRedondeo.h"
#include "quor/registers/ventanas/Formularios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The currency sign of the computer's settings beside "1" and "10", where its format puts it.
QStringList PasosDeRedondeo()
{
    const QLocale local;
    // The order is a rule: position 0 is the step of 1 and position 1 the step of 10, and
    // paginaRecibos pairs these texts with the values 0 and 1. The last argument asks for no
    // decimals.
    return {local.toCurrencyString(1.0, QString(), 0), local.toCurrencyString(10.0, QString(), 0)};
}

} // namespace

void TFormEdificios::paginaDatos()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Datos Principales"));
    db::DataSource *o = DM1->DSEdificios;
    QWidget *p = g->parentWidget();
    auto *codigo = Edit(o, q("COD"), 6, p);
    codigo->setReadOnly(true);
    Fila(g, q("Código:"), codigo);
    EditNombre = Edit(o, q("NOMBRE"), 40, p);
    Fila(g, q("Nombre:"), EditNombre);
    FilasDeEdits(g, o, {{q("Dirección:"), q("DIRECCION")}, {q("Teléfono:"), q("TELEFONO")}}, p);
    auto *cuit = Edit(o, q("CUIT"), 20, p);
    Fila(g, q("C.U.I.T.:"), cuit);
    auto *validar = new QPushButton(q("Validar"), p);
    // Takes the last row, the one Fila has just added for the CUIT; a row inserted between the two
    // calls would carry the button away from its box.
    g->addWidget(validar, g->rowCount() - 1, 2, Qt::AlignLeft);
    connect(validar, &QPushButton::clicked, this, [cuit] { VerificarCUIT(cuit->text()); });
    FilasDeEdits(g, o, {{q("Localidad:"), q("LOCALIDAD")}, {q("Provincia:"), q("PROVINCIA")},
                        {q("Cod.Postal:"), q("CPOSTAL")}, {q("Clave SUTER y H:"), q("CLAVE_SUTERYH")}}, p);
    auto *categoria = new ui::DBComboBox(o, q("CATEGORIA"), p);
    // Texts and values are matched by position: "3ra. Cat." stands for 3. Both lists must keep the
    // same length and order, or records already saved would show another category.
    categoria->setItems({q("1ra. Cat."), q("2da. Cat."), q("3ra. Cat."), q("4ta. Cat.")}, {1, 2, 3, 4});
    Fila(g, q("Categoría:"), categoria);
}

// Rows are counted by hand here: 0 for the headings, 1 to 10 for the columns, 11 and 12 for the
// interest, so an eleventh column would run into row 11. Field names use the same counter: n = 3
// gives COL3, COL_DESC3 and COL3_FIJO.
void TFormEdificios::paginaParametros()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Parámetros"));
    QWidget *p = g->parentWidget();
    db::DataSource *o = DM1->DSEdificios;
    g->addWidget(new QLabel(q("Descripción"), p), 0, 2);
    for (int n = 1; n <= 10; ++n) {
        g->addWidget(new QLabel(q("Columna %1:").arg(n), p), n, 0, Qt::AlignRight);
        g->addWidget(Edit(o, q("COL%1").arg(n), 15, p), n, 1);
        g->addWidget(Edit(o, q("COL_DESC%1").arg(n), 30, p), n, 2);
        g->addWidget(new ui::DBCheckBox(q("Montos fijos"), o, q("COL%1_FIJO").arg(n), p), n, 3);
    }
    g->addWidget(new QLabel(q("Intereses:"), p), 11, 0, Qt::AlignRight);
    g->addWidget(new QLabel(q("Expensas:"), p), 12, 0, Qt::AlignRight);
    g->addWidget(Edit(o, q("INTXEXP"), 8, p), 12, 1);
    g->addWidget(new QLabel(q("%"), p), 12, 2);
}

void TFormEdificios::paginaSeguro()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Seguro"));
    QWidget *p = g->parentWidget();
    db::DataSource *o = DM1->DSEdificios;
    FilasDeEdits(g, o, {{q("Denominación:"), q("SEG_CIA")}, {q("Póliza:"), q("SEG_POL")}, {q("Vigencia:"), q("SEG_RIE")},
                        {q("Endosos:"), q("SEG_ENDOSOS")}}, p);
    // Taken after the rows above are in place, so the coverage table starts below them: headings
    // on this row, the six lines on inicio + 1 to inicio + 6.
    const int inicio = g->rowCount();
    g->addWidget(new QLabel(q("Cobertura:"), p), inicio, 1);
    g->addWidget(new QLabel(q("Valores:"), p), inicio, 2);
    for (int n = 1; n <= 6; ++n) {
        if (n == 1)
            g->addWidget(new QLabel(q("Riesgos:"), p), inicio + n, 0, Qt::AlignRight);
        g->addWidget(Edit(o, q("SEG_COBER%1").arg(n), 40, p), inicio + n, 1);
        g->addWidget(Edit(o, q("SEG_VAL%1").arg(n), 14, p), inicio + n, 2);
    }
    FilasDeEdits(g, o, {{q("Prima - Valor:"), q("SEG_IMP")}, {q("Cantidad de cuotas:"), q("SEG_CUOTAS")},
                        {q("Importe de cada cuota:"), q("SEG_IMPORTE_CUOTA")}, {q("Endoso - Valor:"), q("SEG_ENDOSO_VALOR")},
                        {q("Cuotas:"), q("SEG_ENDOSO_CUOTAS")}, {q("Importe:"), q("SEG_ENDOSO_IMPORTE")}}, p);
    Fila(g, QString(), new ui::DBCheckBox(q("Imprimir en Planilla de Gastos"), o, q("IMPRIMIR_EN_PG"), p));
}

void TFormEdificios::paginaImpuestos()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Impuestos"));
    QWidget *p = g->parentWidget();
    const std::pair<const char *, const char *> servicios[] = {
        {"GAS", "Gas"}, {"OSN", "OS"}, {"MUNICIP", "Municipal"}, {"INMOBIL", "Inmobiliario"}, {"LUZ", "Luz"}};
    // Gives three boxes to each service. For "GAS" and n = 2 the label is "Gas 2:", the field GAS2
    // and the last argument 2; that argument runs 0, 2, 4, leaving two grid columns for a label
    // and its box.
    for (const auto &[campo, rotulo] : servicios)
        for (int n = 1; n <= 3; ++n)
            Fila(g, q("%1 %2:").arg(q(rotulo)).arg(n), Edit(DM1->DSEdificios, q(campo) + QString::number(n), 20, p), (n - 1) * 2);
}

// Two kinds of setting share this page: the measures are fields of DSEtiquetas, a table apart from
// the buildings and posted by its own button, while the check boxes are plain widgets with no
// field, so Guardar does not store them.
void TFormEdificios::paginaEtiquetas()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Etiquetas"));
    QWidget *p = g->parentWidget();
    g->addWidget(new QLabel(q(" Opciones de impresión para las etiquetas [mm]:"), p), 0, 0, 1, 2);
    FilasDeEdits(g, DM1->DSEtiquetas,
                 {{q("Ancho del papel:"), q("PaperWidth")}, {q("Largo del papel:"), q("PaperLenght")},
                  {q("Margen superior:"), q("MarginTop")}, {q("Margen inferior:"), q("MarginBottom")},
                  {q("Margen izquierdo:"), q("MarginLeft")}, {q("Margen derecho:"), q("MarginRight")},
                  {q("Altura de la etiqueta:"), q("LabelHeight")}, {q("Columnas"), q("Columns")},
                  {q("Espacio entre columnas:"), q("ColumnSpace")}}, p);
    BtnGuardarEtiquetas = new QPushButton(q("Guardar"), p);
    BtnGuardarEtiquetas->setObjectName(q("BtnGuardarEtiquetas"));
    Fila(g, QString(), BtnGuardarEtiquetas);
    connect(BtnGuardarEtiquetas, &QPushButton::clicked, this, [] {
        if (!DM1->Etiquetas->post())
            MensajeError(DM1->Etiquetas->lastError().message);
    });
    CBSinCodigoYUnidad = new QCheckBox(q("No incluir código y unidad en las etiquetas (primer línea)"), p);
    CBCentrar = new QCheckBox(q("Centrar"), p);
    CBNegrita = new QCheckBox(q("Negrita"), p);
    for (QCheckBox *opcion : {CBSinCodigoYUnidad, CBCentrar, CBNegrita})
        Fila(g, QString(), opcion);
    BtnSeleccionarEtiquetas = new QPushButton(q("Seleccionar propietarios"), p);
    BtnImprimirEtiquetas = new QPushButton(q("Imprimir"), p);
    Fila(g, QString(), BtnSeleccionarEtiquetas);
    Fila(g, QString(), BtnImprimirEtiquetas);
    connect(BtnSeleccionarEtiquetas, &QPushButton::clicked, this, &TFormEdificios::BtnSeleccionarEtiquetasClick);
    connect(BtnImprimirEtiquetas, &QPushButton::clicked, this, &TFormEdificios::BtnImprimirEtiquetasClick);
}

void TFormEdificios::paginaRecibos()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Recibos"));
    QWidget *p = g->parentWidget();
    db::DataSource *o = DM1->DSEdificios;
    CBBanco = new ui::DBComboBox(o, q("BANCO"), p);
    CBBanco->setMinimumWidth(CBBanco->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 32);
    Fila(g, q("Tipo de boleta:"), CBBanco);
    auto *quitar = new QPushButton(q("Quitar"), p);
    g->addWidget(quitar, 0, 2);
    g->addWidget(BotonDeVentana(q("Detalles"), q("TFormVerDetallesBanco"), p), 0, 3);
    g->addWidget(BotonMasInformacion(q("Desde aquí se selecciona el tipo de boleta y/o recibo que será\rutilizado para la "
                                       "cobranza de las expensas.\r\rSi se deja en blanco, se usará el modelo por defecto "
                                       "del progama."), p), 0, 4);
    connect(quitar, &QPushButton::clicked, this, &TFormEdificios::BtnQuitarBancoClick);
    Fila(g, q("Comprobante de pago Nro.:"), Edit(o, q("BOLETA"), 10, p));

    CheckRedondeo = new ui::DBCheckBox(q("Redondear el monto total:"), o, q("REDONDEO"), p);
    Fila(g, QString(), CheckRedondeo);
    CBRedondeoMinimo = new ui::DBComboBox(o, q("REDONDEOMINIMO"), p);
    CBRedondeoMinimo->setItems(PasosDeRedondeo(), {0, 1});
    Fila(g, q("Redondear a:"), CBRedondeoMinimo);
    CBRedondeoTipo = new ui::DBComboBox(o, q("REDONDEOTIPO"), p);
    // mostrarEjemplos passes the position in this list as the kind of rounding, and the same
    // number is the value of the item, so the values have to stay 0, 1, 2 in this order.
    CBRedondeoTipo->setItems({q("Positivo"), q("Negativo"), q("Matemático")}, {0, 1, 2});
    Fila(g, q("Tipo de redondeo:"), CBRedondeoTipo);
    LabelEjemplo1 = new QLabel(p);
    LabelEjemplo2 = new QLabel(p);
    Fila(g, q("135.60 ="), LabelEjemplo1);
    Fila(g, q("135.40 ="), LabelEjemplo2);
    CBColumnaDep = new ui::DBComboBox(o, q("COLUMNADEP"), p);
    CBColumnaDep->setItems({q("Si"), q("No")}, {true, false});
    Fila(g, q("¿Agregar centavos que coincidan con el número de unidad funcional?"), CBColumnaDep);
    g->addWidget(BotonMasInformacion(
                     q("Esta opción se utiliza cuando hay propietarios que depositan en una\rcuenta corriente o caja de ahorro "
                       "y no se posee un instrumento\radministrativo bancario para identificarlo.\r\rSi selecciona \"SI\", se "
                       "anexará una columna con el título \"Depositar\"\ren la planilla de prorrateo. Los valores indicados "
                       "allí terminarán de\rmodo que los centavos coincidan con el número de unidad funcional de\rcada "
                       "propietario.\r\rCada importe se calcula de la manera indicada por el tipo de redondeo\relegido.\r\rLas "
                       "cobranzas se registrarán con dicho importe únicamente cuando procedan\rde deposítos o transferencias, "
                       "generando el crédito/débito correspondiente\ren cada cuenta particular para la siguiente expensa."),
                     p),
                 g->rowCount() - 1, 2);
    // Listens to clicked, which a change made by code does not raise: this runs when the user
    // ticks the box, not when a record is loaded into it. The three lists depend on rounding being
    // on.
    connect(CheckRedondeo, &QCheckBox::clicked, this, [this](bool marcado) {
        CBRedondeoMinimo->setEnabled(marcado);
        CBRedondeoTipo->setEnabled(marcado);
        CBColumnaDep->setEnabled(marcado);
        mostrarEjemplos();
    });
    // Connected after the lists are filled, so filling them does not call mostrarEjemplos. Unlike
    // clicked above, this signal also comes when code changes the choice, so the examples follow
    // it then too.
    connect(CBRedondeoMinimo, &QComboBox::currentIndexChanged, this, &TFormEdificios::mostrarEjemplos);
    connect(CBRedondeoTipo, &QComboBox::currentIndexChanged, this, &TFormEdificios::mostrarEjemplos);
}

// While rounding is on, the two examples rounded as chosen; while it is off they keep their text.
void TFormEdificios::mostrarEjemplos()
{
    if (!CheckRedondeo->isChecked())
        return;
    const int paso = CBRedondeoMinimo->currentIndex();
    const int tipo = CBRedondeoTipo->currentIndex();
    // The amounts lie on either side of 135.50, so a step of 1 brings out how the kinds of
    // rounding differ; with a step of 10 both are nearer to 140 than to 130. They must match the
    // label texts written in paginaRecibos.
    LabelEjemplo1->setText(FormatearImporte(EjemploDeRedondeo(135.60, paso, tipo)));
    LabelEjemplo2->setText(FormatearImporte(EjemploDeRedondeo(135.40, paso, tipo)));
}

void TFormEdificios::paginaPlanillas()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Planillas"));
    QWidget *p = g->parentWidget();
    const std::pair<const char *, const char *> planillas[] = {
        {"PLANILLA_G", "Planilla de gastos:"}, {"PLANILLA_P", "Planilla de prorrateo:"}, {"PLANILLA_EC", "Estado de Caja:"}};
    int fila = 0;
    for (const auto &[campo, rotulo] : planillas) {
        auto *edit = Edit(DM1->DSEdificios, q(campo), 60, p);
        g->addWidget(new QLabel(q(rotulo), p), fila, 0, Qt::AlignRight);
        g->addWidget(edit, fila, 1);
        auto *elegir = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), p);
        elegir->setToolTip(q("Seleccionar plantilla"));
        g->addWidget(elegir, fila, 2);
        auto *limpiar = new QPushButton(q("Limpiar"), p);
        g->addWidget(limpiar, fila, 3);
        // A copy for each button: the click comes long after the loop has ended, and the captured
        // text must still name the right field then.
        const QString nombre = q(campo);
        connect(elegir, &QPushButton::clicked, this, [this, nombre] { elegirPlanilla(nombre); });
        // The box is the context of this connection, so Qt drops it when the box is destroyed and
        // the captured pointer is not used afterwards. The empty value is written to the field
        // only when the table is not just browsing.
        connect(limpiar, &QPushButton::clicked, edit, [edit] {
            edit->clear();
            if (DM1->Edificios->state() != db::Table::State::Browse)
                edit->link()->write(QVariant());
        });
        ++fila;
    }
}

void TFormEdificios::elegirPlanilla(const QString &campo)
{
    db::Field *f = DM1->Edificios->fieldByName(campo);
    const QString archivo = QFileDialog::getOpenFileName(this, q("Archivo Quor Trazel"), f->asString(),
                                                         q("Archivos Trazel (*.QR2);;Todos los archivos (*.*)"));
    // An empty name means the dialog was cancelled. The order matters: editar() is reached only
    // once a file is chosen, so cancelling does not put the record into edit, and if editing is
    // refused the field is left alone.
    if (archivo.isEmpty() || !editar())
        return;
    f->setValue(QFileInfo(archivo).absoluteFilePath());
}

void TFormEdificios::paginaFiscal()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("RG 3645/14"));
    QWidget *p = g->parentWidget();
    db::DataSource *o = DM1->DSEdificios;
    CBTipo = new QComboBox(p);
    CBTipo->setObjectName(q("CBTipo"));
    // Filled before currentIndexChanged is connected below: the first item added to an empty
    // QComboBox moves its index from -1 to 0, and that signal would otherwise reach editar() while
    // the page is being built.
    CBTipo->addItems(TiposDeComplejo);
    Fila(g, q("Tipo:"), CBTipo);
    EditOtros = Edit(o, q("OTROS"), 40, p);
    Fila(g, QString(), EditOtros);
    FilasDeEdits(g, o, {{q("Razón Social:"), q("RAZONSOCIAL")}, {q("Nombre Comercial:"), q("NOMBRECOMERCIAL")},
                        {q("Calle:"), q("CALLE")}, {q("Número:"), q("NUMERO")}, {q("Piso:"), q("PISO")},
                        {q("Depto./Oficina:"), q("DEPTO")}, {q("Sector:"), q("SECTOR")}, {q("Torre:"), q("TORRE")},
                        {q("Manzana:"), q("MANZANA")}, {q("Localidad:"), q("LOCALIDAD2")}, {q("C.Postal:"), q("CODPOSTAL")}},
                 p);
    CBProvincia = new QComboBox(p);
    CBProvincia->setObjectName(q("CBProvincia"));
    CBProvincia->addItems(Provincias);
    Fila(g, q("Provincia:"), CBProvincia);
    FilasDeEdits(g, o, {{q("Superficie Total:"), q("SUPERFICIE")}}, p);
    BtnCopiarDatos = new QPushButton(q("Copiar desde Datos Principales"), p);
    Fila(g, QString(), BtnCopiarDatos);
    connect(BtnCopiarDatos, &QPushButton::clicked, this, &TFormEdificios::BtnCopiarDatosClick);
    connect(CBTipo, &QComboBox::currentIndexChanged, this, [this](int indice) {
        // Types are numbered from 1 and list positions from 0, so position 0 is type 1. The
        // visibility is updated even while mostrandoFiscales_ is set; the flag holds back only
        // editar(), since filling the lists to show a record must not start an edit.
        EditOtros->setVisible(indice + 1 == TipoOtros);
        if (!mostrandoFiscales_)
            editar();
    });
    connect(CBProvincia, &QComboBox::currentIndexChanged, this, [this] {
        if (!mostrandoFiscales_)
            editar();
    });
}
