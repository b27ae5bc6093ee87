/*
 * Maintains the table of collection accounts in one dialog whose grids, edits and navigator all
 * hang on the same data source, so they share one current row. Showing the window sets the order
 * and attaches the button rule; hiding it lets go of both. A row goes from Agregar or Editar
 * through the edits to Aceptar, which checks the agreement and then saves. The file picker writes
 * into that same open row, while the import goes past the edits and appends its own rows in one
 * operation.
 */
#include "quor/accounting/bancos/TFormBancos.h"

#include "common/LecturaFallida.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNavigator.h"
#include "quor/accounting/bancos/ConvenioPagoFacil.h"
#include "quor/accounting/bancos/CuentasRoela.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/GrabarOAvisar.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormBancos *FormBancos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The edit is bound by field name to the shared data source, so it follows the current row of
// Bancos and needs no code here to load its text.
ui::DBEdit *Campo(const char *campo)
{
    return new ui::DBEdit(DM1->DSBancos, q(campo));
}

QPushButton *Boton(QWidget *ventana, const char *texto, const char *nombre)
{
    auto *boton = new QPushButton(q(texto), ventana);
    boton->setObjectName(q(nombre));
    return boton;
}

} // namespace

// Creates the controls first and places them afterwards. The edits, the building combo, the memo
// and the buttons inside the pages start without a parent and get one when a page's layout or the
// tab widget takes them, so a control added in this way must also be placed, or nothing will own
// it.
TFormBancos::TFormBancos(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      DBGrid1(new ui::DBGrid(DM1->DSBancos, {{q("NOMBRE"), q("Boletas definidas"), 30}}, this)),
      DBGridListado(new ui::DBGrid(DM1->DSBancos,
                                   {{q("CODIGO"), q("Código"), 7},
                                    {q("EdificioName"), q("Edificio"), 20},
                                    {q("NOMBRE"), q("Nombre"), 24},
                                    {q("NUMERO"), q("Número"), 12},
                                    {q("SUCURSAL"), q("Suc."), 5},
                                    {q("CBU"), q("CBU"), 22},
                                    {q("COMISION"), q("Comisión"), 8, q("#0.00")},
                                    {q("MONTO_MINIMO"), q("Monto mínimo"), 10, q("#,##0.00")},
                                    {q("COMISION_MINIMA"), q("Comisión mínima"), 10, q("#,##0.00")},
                                    {q("IVA"), q("IVA"), 6, q("#0.00")},
                                    {q("CONVENIO"), q("Convenio"), 8},
                                    {q("TITULAR"), q("Titular"), 20},
                                    {q("ARCHIVO"), q("Archivo"), 30}})),
      PageControl1(new QTabWidget(this)), EditCodigo(Campo("CODIGO")), EditNombre(Campo("NOMBRE")), EditNumero(Campo("NUMERO")),
      EditSucursal(Campo("SUCURSAL")), EditCBU(Campo("CBU")), EditComision(Campo("COMISION")), EditMontoMinimo(Campo("MONTO_MINIMO")),
      EditComisionMinima(Campo("COMISION_MINIMA")), EditConvenio(Campo("CONVENIO")), EditTitular(Campo("TITULAR")),
      EditArchivo(Campo("ARCHIVO")), CBEdificio(new ui::DBComboBox(DM1->DSBancos, q("EDIFICIO"))),
      Label47(new QLabel(q("<a href=\"#\">Más información</a>"))), Memo1(new QPlainTextEdit),
      BtnAgregar(Boton(this, "Agregar", "BtnAgregar")), BtnEditar(Boton(this, "Editar", "BtnEditar")),
      BtnAceptar(Boton(this, "Aceptar", "BtnAceptar")), BtnCancelar(Boton(this, "Cancelar", "BtnCancelar")),
      BtnBorrar(Boton(this, "Borrar", "BtnBorrar")), BtnArchivo(new QPushButton(q("..."))),
      SpeedButton3(new QPushButton(q("formato Banco Roela"))), BtnCerrar(new QPushButton(q("Cerrar"), this)),
      DBNavigator1(new ui::DBNavigator(DM1->DSBancos, this))
{
    setWindowTitle(q("Boletas"));
    resize(980, 600);
    // The grids only show and choose rows; changes go through the edits, where Aceptar can check
    // them.
    DBGrid1->setReadOnly(true);
    DBGridListado->setReadOnly(true);
    PageControl1->addTab(paginaEdicion(), q("Edición"));
    PageControl1->addTab(paginaArchivo(), q("Archivo de diseño"));
    PageControl1->addTab(DBGridListado, q("Listado"));
    PageControl1->addTab(paginaHerramientas(), q("Herramientas"));
    PageControl1->addTab(new ui::DBMemo(DM1->DSBancos, q("NOTAS")), q("Observaciones"));
    BtnCerrar->setFlat(true);
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(DBGrid1, 1);
    cuerpo->addWidget(PageControl1, 3);
    auto *navegador = new QHBoxLayout;
    navegador->addWidget(DBNavigator1);
    navegador->addStretch();
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Boletas y cuentas bancarias asociadas a cobranzas")));
    columna->addLayout(cuerpo, 1);
    columna->addLayout(navegador);
    columna->addLayout(FilaDeBotones({BtnAgregar, BtnEditar, BtnAceptar, BtnCancelar, BtnBorrar}, {BtnCerrar}));
    // Given the same handler as the Aceptar button, so a save started from here passes the
    // agreement check too.
    guardEdits(DM1->DSBancos, [this] { BtnAceptarClick(); });
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormBancos::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormBancos::BtnEditarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormBancos::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormBancos::BtnCancelarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormBancos::BtnBorrarClick);
    connect(BtnArchivo, &QPushButton::clicked, this, &TFormBancos::BtnArchivoClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormBancos::SpeedButton3Click);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
    // The link's "#" leads nowhere: the label emits linkActivated and the explanation opens as a
    // message.
    connect(Label47, &QLabel::linkActivated, this, [] {
        MensajeInformacion(q("En caso que el monto a cobrar sea inferior al\r\"Monto mínimo\", en lugar de cobrar una comisión\r"
                             "porcentual se cobrará la \"comisión por cobranza\rinferior al mínimo\".\r\rEn el caso que la comisión "
                             "sea fija, completar\rúnicamente la \"comisión por cobranza inferior al\rmínimo\" y dejar en cero los "
                             "demás valores."));
    });
}

QWidget *TFormBancos::paginaEdicion()
{
    auto *pagina = new QWidget;
    auto *campos = new QFormLayout(pagina);
    campos->addRow(q("Código:"), EditCodigo);
    campos->addRow(q("Edificio:"), CBEdificio);
    campos->addRow(q("Nombre:"), EditNombre);
    campos->addRow(q("Cta. Número:"), EditNumero);
    campos->addRow(q("Sucursal:"), EditSucursal);
    campos->addRow(q("CBU:"), EditCBU);
    campos->addRow(q("Titular:"), EditTitular);
    campos->addRow(q("Convenio:"), EditConvenio);
    campos->addRow(q("Comisión:"), EditComision);
    campos->addRow(q("Monto mínimo:"), EditMontoMinimo);
    campos->addRow(q("Comisión por cobranza inferior al mínimo:"), EditComisionMinima);
    campos->addRow(QString(), Label47);
    return pagina;
}

QWidget *TFormBancos::paginaArchivo()
{
    auto *pagina = new QWidget;
    auto *columna = new QVBoxLayout(pagina);
    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(q("Ubicación:")));
    fila->addWidget(EditArchivo, 1);
    fila->addWidget(BtnArchivo);
    // Adding the row to the page's layout is what gives its label, edit and button the page as
    // their parent.
    columna->addLayout(fila);
    auto *nota = new QLabel(q("Si trabaja en red, la ubicación del archivo debe poder alcanzarse desde todas las\n"
                              "terminales que impriman boletas."));
    columna->addWidget(nota);
    columna->addStretch();
    return pagina;
}

// The memo is plain text bound to no field; it is read only when the import button is pressed.
QWidget *TFormBancos::paginaHerramientas()
{
    auto *pagina = new QWidget;
    auto *columna = new QVBoxLayout(pagina);
    columna->addWidget(new QLabel(q("Ingresar aquí Ios identificadores de cuentas a importar:")));
    columna->addWidget(Memo1, 1);
    columna->addWidget(SpeedButton3, 0, Qt::AlignLeft);
    return pagina;
}

void TFormBancos::FormShow()
{
    // The fill is passed as a function that builds the whole list anew and returns whether the
    // buildings could be read, so it can be run again without leaving old entries behind.
    LlenarYVolverALeer(*CBEdificio, *DM1->Edificios->database(), [this] {
        QStringList nombres;
        QVariantList codigos;
        // A separate cursor with an empty filter lists every building, whatever filter or current
        // row the shared Edificios table has.
        CursorPropio edificios(DM1->Edificios->database(), DM1->Edificios->tableName(), QString());
        const bool leidos = RecorrerFilasOAvisar(edificios, LaListaDeEdificios(), [&nombres, &codigos](db::Table &t) {
            // Names and codes are parallel lists: both grow in the same step, so that the name at
            // a position keeps its own code.
            nombres << t.fieldByName(q("NOMBRE"))->asString();
            codigos << t.fieldByName(q("COD"))->value();
        });
        CBEdificio->setItems(nombres, codigos);
        return leidos;
    });
    // Ordered by name because the narrow grid beside the pages shows nothing else; the window
    // opens on the first name.
    DM1->Bancos->setIndexFieldNames(q("NOMBRE"));
    DM1->Bancos->first();
    PageControl1->setCurrentIndex(0);
    // Attached on each showing and released in FormHide; the two calls must stay paired, with the
    // same source and window.
    DM1->Botones->adjuntar(DM1->DSBancos, this);
}

void TFormBancos::FormHide()
{
    DM1->Botones->soltar(DM1->DSBancos, this);
    // Bancos is shared through DM1, so the order set for this window is not left on it for others.
    QuitarVista(*DM1->Bancos);
}

void TFormBancos::BtnAgregarClick()
{
    if (!DM1->Bancos->append())
        MensajeError(DM1->Bancos->lastError().message);
    // The code edit lies on the first page, which is brought forward before the edit takes the
    // focus.
    PageControl1->setCurrentIndex(0);
    EditCodigo->setFocus();
}

void TFormBancos::BtnEditarClick()
{
    if (!DM1->Bancos->edit())
        MensajeError(DM1->Bancos->lastError().message);
}

void TFormBancos::BtnAceptarClick()
{
    db::Table &bancos = *DM1->Bancos;
    // Uses the texts on screen and runs before anything is saved: code 305 with agreement "12A"
    // stops here and the row stays open, while code 12 with the same agreement goes on to the
    // save.
    if (!ConvenioAceptable(EditCodigo->text().trimmed(), EditConvenio->text().trimmed())) {
        MensajeInformacion(q("El convenio de Pago Fácil debe ser un código numérico de 4 dígitos."));
        return;
    }
    // A repeated code gets a wording the user can act on; other errors show the database's own
    // message.
    const auto mensaje = [](const db::Error &error) {
        return error.kind == db::ErrorKind::KeyViolation
                   ? q("El código ingresado ya ha sido utilizado.\rVerifíquelo y vuelva a ingresarlo.")
                   : error.message;
    };
    // The row stays as typed, for the user to mend: a code in use in its edit.
    if (!GrabarOAvisar(bancos, mensaje) && bancos.lastError().kind == db::ErrorKind::KeyViolation)
        EditCodigo->setFocus();
}

void TFormBancos::BtnCancelarClick()
{
    DM1->Bancos->cancel();
}

void TFormBancos::BtnBorrarClick()
{
    BorrarConfirmado(*DM1->Bancos, q("¿Está seguro de querer borrar este registro?"));
}

void TFormBancos::BtnArchivoClick()
{
    db::Table &bancos = *DM1->Bancos;
    const QString actual = bancos.fieldByName(q("ARCHIVO"))->asString();
    // The dialog opens in the folder of the present template: C:\Quor\Reportes\a.QR2 starts it in
    // C:\Quor\Reportes.
    const QString archivo = QFileDialog::getOpenFileName(this, q("Archivo Quor Trazel"), QFileInfo(actual).absolutePath(),
                                                         q("Archivos Trazel (*.QR2);;Todos los archivos (*.*)"));
    // A cancelled dialog returns an empty name, and the row keeps its template and its state.
    if (archivo.isEmpty())
        return;
    // Only a row at rest is put into edit. One already being added or edited goes on as it is,
    // with what was typed, and the new path waits there for Aceptar or Cancelar.
    if (bancos.state() == db::Table::State::Browse && !bancos.edit()) {
        MensajeError(bancos.lastError().message);
        return;
    }
    // Qt returns the path with forward slashes; on Windows C:/Quor/a.QR2 is stored as
    // C:\Quor\a.QR2.
    bancos.fieldByName(q("ARCHIVO"))->setValue(QDir::toNativeSeparators(archivo));
}

void TFormBancos::SpeedButton3Click()
{
    const QList<CuentaRoela> cuentas = LeerCuentasRoela(Memo1->toPlainText());
    // A text without any "ID:" label yields no accounts, and the button then does nothing.
    if (cuentas.isEmpty())
        return;
    // The import throws when a row cannot be written, so it runs inside the operation wrapper and
    // not directly from the click.
    HacerOperacion([&cuentas] { ImportarCuentasRoela(*DM1, cuentas); }, {DM1->Bancos});
    // Reread whichever way the import ended, so that the grids show what the table now holds.
    DM1->Bancos->refresh();
}
