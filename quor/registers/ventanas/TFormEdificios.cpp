/*
 * Runs the window of the register of buildings on top of DM1->Edificios, whose current row feeds
 * the data-aware fields. construir builds the pages and connects the signals; FormShow then
 * refreshes the tables, fills the bank list and attaches the button rules, which FormHide
 * releases. CBTipo and CBProvincia are plain lists outside the data binding: cambioDeFila sets
 * them from the row through MostrarDatosFiscales, and BtnAceptarClick writes them back before
 * saving. filaMostrada_ remembers which row they were set from, so that a mere change of state
 * does not overwrite the user's choice.
 */
#include "quor/registers/ventanas/TFormEdificios.h"

#include "platform/ui/BusyCursor.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/RecordCounter.h"
#include "quor/foundation/datos/GrabacionConjunta.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/reglas/AltaDeEdificio.h"
#include "quor/registers/reglas/BajaDeEdificio.h"
#include "quor/registers/reglas/DatosFiscales.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/busqueda/SeleccionDeEtiquetas.h"
#include "quor/registers/busqueda/TFormPropEtiquetasList.h"
#include "quor/registers/reportes/ReporteEtiquetas.h"
#include "quor/registers/reportes/ReportesDeRegistro.h"
#include "quor/registers/ventanas/Formularios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

TFormEdificios *FormEdificios = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Looks the field up in the current row at the moment of the call, so a value read before a move,
// a cancel or a refresh has to be read again.
db::Field *Campo(const char *nombre)
{
    return DM1->Edificios->fieldByName(q(nombre));
}

} // namespace

TFormEdificios::TFormEdificios(QWidget *parent) : VentanaDeRegistro(q("FormEdificios"), q("Consorcios"), parent)
{
}

void TFormEdificios::construir()
{
    LabelNombre = new QLabel(this);
    DBGrid1 = new ui::DBGrid(DM1->DSEdificios, {{q("NOMBRE"), q("Nombre"), 30}}, this);
    BtnAgregar = Boton("Agregar", "BtnAgregar");
    BtnAceptar = Boton("Aceptar", "BtnAceptar");
    BtnCancelar = Boton("Cancelar", "BtnCancelar");
    BtnBorrar = Boton("Borrar", "BtnBorrar");
    BtnEditar = Boton("Editar", "BtnEditar");
    BtnImprimir = Boton("Imprimir", "BtnImprimir");
    BtnExportar = Boton("Exportar", "BtnExportar");
    DBNavigator1 = new ui::DBNavigator(DM1->DSEdificios, this);
    PageControl1 = new QTabWidget(this);
    StatusBar1 = new QStatusBar(this);
    BtnExportar->setToolTip(q("Exporta los datos con el formato RG 3645/14"));

    auto *titulo = new QWidget(this);
    auto *filaTitulo = new QHBoxLayout(titulo);
    filaTitulo->addWidget(new QLabel(q("Consorcio:"), titulo));
    filaTitulo->addWidget(LabelNombre, 1);
    filaTitulo->addWidget(EnlaceCerrar(this));

    // The order of these calls is the order of the tabs, and MostrarDatosFiscales reaches the tax
    // page by its index, 7. A page put in before paginaFiscal shifts that index.
    paginaDatos();
    paginaParametros();
    paginaSeguro();
    paginaImpuestos();
    paginaEtiquetas();
    paginaRecibos();
    paginaPlanillas();
    paginaFiscal();
    auto *notas = new QWidget(PageControl1);
    auto *columnaNotas = new QVBoxLayout(notas);
    columnaNotas->addWidget(new ui::DBMemo(DM1->DSEdificios, q("COMENTARIO"), notas));
    PageControl1->addTab(notas, q("Notas"));

    // Room for 34 digits: the 30 of the name column and four more.
    DBGrid1->setMinimumWidth(DBGrid1->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 34);
    disponer(titulo, {BtnAgregar, BtnAceptar, BtnCancelar, BtnBorrar, BtnEditar, BtnImprimir, BtnExportar, DBNavigator1},
             DBGrid1, PageControl1, StatusBar1);

    guardEdits(DM1->DSEdificios, [this] { BtnAceptarClick(); });
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormEdificios::BtnAgregarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormEdificios::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormEdificios::BtnCancelarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormEdificios::BtnBorrarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormEdificios::BtnEditarClick);
    connect(BtnExportar, &QPushButton::clicked, this, &TFormEdificios::BtnExportarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormEdificios::BtnImprimirClick);
    contador_ = new ui::RecordCounter(DM1->DSEdificios, q("Edificio"),
                                      [this](const QString &texto) { StatusBar1->showMessage(texto); }, this);
    connect(DBGrid1, &ui::DBGrid::rowEntered, contador_, &ui::RecordCounter::update);
    connect(DM1->DSEdificios, &db::DataSource::dataChanged, this, [this](db::Field *f) {
        // Changes made while the window is hidden are ignored; FormShow catches up by calling
        // cambioDeFila itself.
        if (!isVisible())
            return;
        // Entering edit state reads the row again: only another row (or a new one) sets the lists.
        const qint64 fila = DM1->Edificios->state() == db::Table::State::Insert ? -2 : DM1->Edificios->bookmark().rowId;
        // A null field stands for the row as a whole, a non-null one for a change in that field
        // alone. The name is followed field by field so that the title changes along with it.
        if (!f) {
            if (fila != filaMostrada_)
                cambioDeFila();
        } else if (f->name().compare(q("NOMBRE"), Qt::CaseInsensitive) == 0) {
            LabelNombre->setText(f->asString());
        }
    });
}

// The current building's name in the title, the rounding lists enabled after its rounding flag
// and the tax page's lists after its data.
void TFormEdificios::cambioDeFila()
{
    // A row being inserted is recorded as -2. Once it is stored its bookmark no longer matches
    // that, so the next change of the whole row sets the lists from the saved data.
    filaMostrada_ = DM1->Edificios->state() == db::Table::State::Insert ? -2 : DM1->Edificios->bookmark().rowId;
    LabelNombre->setText(Campo("NOMBRE")->asString());
    const bool redondeo = Campo("REDONDEO")->asBoolean();
    CBRedondeoMinimo->setEnabled(redondeo);
    CBRedondeoTipo->setEnabled(redondeo);
    CBColumnaDep->setEnabled(redondeo);
    MostrarDatosFiscales();
}

void TFormEdificios::FormShow()
{
    // The banks are refreshed before LlenarDesdeTabla copies them into CBBanco, or the list would
    // show the earlier ones.
    DM1->Bancos->refresh();
    DM1->Saldos->refresh();
    DM1->Edificios->refresh();
    DM1->Edificios->first();
    LlenarDesdeTabla({CBBanco}, *DM1->Bancos, q("NOMBRE"), q("CODIGO"), q("la lista de boletas"));
    PageControl1->setCurrentIndex(0);
    DM1->Botones->adjuntar(DM1->DSEdificios, this);
    DM1->Botones->adjuntar(DM1->DSEtiquetas, this, {{q("BtnGuardarEtiquetas")}, {}, {}});
    // Called without comparing rows: the same building may have other data since the window was
    // last open.
    cambioDeFila();
}

// Releases the two data sources that FormShow attached, so that showing the window again does not
// attach them twice.
void TFormEdificios::FormHide()
{
    DM1->Botones->soltar(DM1->DSEdificios, this);
    DM1->Botones->soltar(DM1->DSEtiquetas, this);
}

bool TFormEdificios::editar()
{
    const db::Table::State estado = DM1->Edificios->state();
    // A row already in edit or insert state answers true without calling edit(), so calling this
    // twice in a row does no harm to changes under way.
    return estado == db::Table::State::Edit || estado == db::Table::State::Insert || DM1->Edificios->edit();
}

void TFormEdificios::MostrarDatosFiscales()
{
    // Raised while the code itself moves the lists, so that whatever reacts to them can tell this
    // from a choice by the user. It has to drop again on the way out, so no return may be put in
    // between.
    mostrandoFiscales_ = true;
    const qint64 codigo = Campo("COD")->asInteger();
    // The tax page is usable only for a building that has a code.
    PageControl1->widget(7)->setEnabled(codigo > 0);
    if (codigo == 0 || DM1->Edificios->isEmpty()) {
        CBTipo->setCurrentIndex(-1);
        CBProvincia->setCurrentIndex(-1);
    } else {
        const qint64 tipo = Campo("TIPO")->asInteger();
        // TIPO counts from 1 and the list from 0: type 3 selects index 2. Type 0, or one beyond
        // the size of TiposDeComplejo, selects nothing.
        CBTipo->setCurrentIndex(tipo > 0 && tipo <= TiposDeComplejo.size() ? int(tipo - 1) : -1);
        CBProvincia->setCurrentIndex(ProvinciaDelEdificio(*DM1->Edificios));
    }
    // With nothing selected, index -1 plus 1 gives 0, the value that stands for no type.
    EditOtros->setVisible(CBTipo->currentIndex() + 1 == TipoOtros);
    mostrandoFiscales_ = false;
}

void TFormEdificios::BtnAgregarClick()
{
    if (!DM1->Edificios->append())
        MensajeError(DM1->Edificios->lastError().message);
    PageControl1->setCurrentIndex(0);
    EditNombre->setFocus();
}

void TFormEdificios::BtnEditarClick()
{
    if (!DM1->Edificios->edit())
        MensajeError(DM1->Edificios->lastError().message);
}

void TFormEdificios::BtnCancelarClick()
{
    DM1->Edificios->cancel();
    // Needed although cancel() may report a change: the row is still the same one, so the
    // dataChanged handler would skip it and the two tax lists would keep the choice just
    // cancelled.
    cambioDeFila();
}

void TFormEdificios::BtnAceptarClick()
{
    db::Table &edificios = *DM1->Edificios;
    // A name made only of spaces counts as empty. The check comes before anything is written, so
    // the user goes on editing where they were.
    if (EditNombre->text().trimmed().isEmpty()) {
        MensajeAdvertencia(q("Debe ingresar un nombre para este Edificio."));
        EditNombre->setFocus();
        return;
    }
    // The tax page's lists are plain lists: what they show is written into the row here.
    const int tipo = CBTipo->currentIndex() + 1;
    // The row is put into edit state only when the list differs from it, so accepting without
    // changes in the tax page starts no edit on its account.
    if (tipo != Campo("TIPO")->asInteger() && editar())
        Campo("TIPO")->setValue(tipo);
    // CBProvincia is read after editar() may have run for the type. The choice survives because
    // the dataChanged handler leaves the lists alone while the row is the same. The index is
    // stored as it stands, not shifted by one like the type.
    const int provincia = CBProvincia->currentIndex();
    if (provincia != Campo("CODPCIA")->asInteger() && editar())
        Campo("CODPCIA")->setValue(provincia);
    AltaDeEdificio alta;
    // Takes alta by reference: the function fills it during the save, and the message about the
    // new period reads it afterwards.
    const auto cuentasYPeriodo = [&alta](db::Error &error) { return CompletarAltaDeEdificio(*DM1, alta, error); };
    // Only a new building gets its accounts and period: an edit names the building alone.
    const QString queCosa = edificios.state() == db::Table::State::Insert ? q("el edificio con sus cuentas y su período")
                                                                          : q("el edificio");
    db::Error error;
    if (!GrabarConSusFilas(edificios, queCosa, cuentasYPeriodo, error)) {
        // An aborted save without text is passed over in silence; an aborted one with text, or a
        // failure of another kind, is shown.
        if (error.kind != db::ErrorKind::Aborted || !error.message.isEmpty())
            MensajeError(error.message);
        return;
    }
    if (alta.periodoCreado)
        MensajeInformacion(q("Se ha creado el período 1 y se lo ha asignado para registrar\rtodos los movimientos de caja a "
                             "partir de este momento.\r\rEdificio: ")
                           + Campo("NOMBRE")->asString() + q("\rPeriodo Nro.: 1\rPeriodo: ") + alta.periodo);
    // The save may have added accounts and a period, so both tables are read again.
    DM1->Accounts->refresh();
    DM1->Periodos->refresh();
}

void TFormEdificios::BtnBorrarClick()
{
    db::Table &edificios = *DM1->Edificios;
    if (edificios.isEmpty()
        || MensajeConfirmacion(q("¿Está seguro de querer borrar este registro?\r(La operación eliminará todos los registros "
                                 "relacionados)")) != 6)
        return;
    // Gives up an edit or insert under way before the rows are deleted and the tables refreshed.
    edificios.cancel();
    db::Error error;
    bool borrado = false;
    {
        // The inner block ends the busy cursor before a message box can appear.
        ui::BusyCursor espera;
        borrado = BorrarEdificio(edificios.database(), int(Campo("COD")->asInteger()), error);
        // The tables are refreshed whether or not the deletion worked, and those not open are
        // skipped.
        for (db::Table *t : {DM1->Edificios, DM1->Propietarios, DM1->CtaCte, DM1->Accounts, DM1->Periodos, DM1->Saldos,
                             DM1->Movimientos, DM1->Resumen, DM1->CtaEdificio, DM1->Liquidacion, DM1->Planillas})
            if (t->isOpen())
                t->refresh();
    }
    if (!borrado)
        MensajeError(q("No se pudo borrar el edificio; no se borró ningún registro.\r") + error.message);
    cambioDeFila();
}

void TFormEdificios::BtnExportarClick()
{
    std::optional<QString> archivo;
    try {
        // There are three outcomes: an ErrorRegistro is shown with its own message, an empty
        // result means the file could not be saved, and a value is the name of the file.
        archivo = ExportarRegistroFiscal(*DM1->Edificios, DirAplicacion);
    } catch (const ErrorRegistro &falla) {
        MensajeError(falla.mensaje());
        return;
    }
    if (archivo)
        MensajeInformacion(q("Archivo guardado como: ") + *archivo);
    else
        MensajeError(q("No se pudo guardar el archivo de exportación."));
}

void TFormEdificios::BtnImprimirClick()
{
    PrevisualizarRegistro(ReporteDeEdificios(LeerMembrete(*DM1->Admin)), *DM1->Edificios, this);
}

void TFormEdificios::BtnSeleccionarEtiquetasClick()
{
    TFormPropEtiquetasList lista(this);
    SeleccionarEtiquetas(*DM1, int(DM1->Edificios->fieldByName(q("COD"))->asInteger()), lista);
}

void TFormEdificios::BtnImprimirEtiquetasClick()
{
    // Filled by position, so the three boxes must stay in the order of the fields of
    // OpcionesDeEtiquetas.
    const OpcionesDeEtiquetas opciones{CBSinCodigoYUnidad->isChecked(), CBCentrar->isChecked(), CBNegrita->isChecked()};
    ImprimirEtiquetas(*DM1, int(DM1->Edificios->fieldByName(q("COD"))->asInteger()), opciones, this);
}

void TFormEdificios::BtnCopiarDatosClick()
{
    // The row is put into edit state only after the user agrees; if that is refused, nothing is
    // copied.
    if (MensajeConfirmacion(q("Esta operación copiará los datos existentes en \"Datos Principales\"\ren los campos "
                              "correspondientes. ¿Desea proceder?")) != 6
        || !editar())
        return;
    CBProvincia->setCurrentIndex(ProvinciaPorNombre(Campo("PROVINCIA")->asString()));
    // Pairs of target and source: NOMBRE fills both RAZONSOCIAL and NOMBRECOMERCIAL. Nothing is
    // posted here, so the copied data can still be cancelled, and the province reaches CODPCIA
    // only on accepting.
    const std::pair<const char *, const char *> copias[] = {{"LOCALIDAD2", "LOCALIDAD"}, {"CODPOSTAL", "CPOSTAL"},
                                                            {"CALLE", "DIRECCION"}, {"RAZONSOCIAL", "NOMBRE"},
                                                            {"NOMBRECOMERCIAL", "NOMBRE"}};
    for (const auto &[destino, origen] : copias)
        Campo(destino)->setValue(Campo(origen)->value());
}

void TFormEdificios::BtnQuitarBancoClick()
{
    if (!editar())
        return;
    Campo("BANCO")->clear();
    // Unlike the copy of data, this is stored at once, along with other changes pending in the
    // row.
    if (!DM1->Edificios->post())
        MensajeError(DM1->Edificios->lastError().message);
}
