/*
 * Runs the owners window: the user picks a building and browses, adds, edits and deletes its
 * owners, with tools that change a whole column of coefficients, a fixed amount or an owner's
 * code. Picking a building filters the shared DM1 tables, and the grid, boxes and totals follow
 * the current owner from there. The tools first save or cancel the edit in progress, then call a
 * function that reports through a db::Error, and refresh the tables afterwards whether it worked
 * or not. construir has to run before FormShow, and FormHide takes the filters off again.
 */
#include "quor/registers/ventanas/TFormPropietarios.h"

#include "platform/ui/BusyCursor.h"
#include "common/LecturaFallida.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/RecordCounter.h"
#include "quor/foundation/datos/GrabacionConjunta.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/utiles/TFormReemplazarDialog.h"
#include "quor/foundation/utiles/EnlaceMail.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesValidaciones.h"
#include "quor/registers/reglas/CambioDeCodigo.h"
#include "quor/registers/reglas/Coeficientes.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"
#include "quor/registers/reglas/ReemplazoDeMontoFijo.h"
#include "quor/registers/reglas/SaldosDePropietario.h"
#include "quor/registers/ventanas/Formularios.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

TFormPropietarios *FormPropietarios = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The field belongs to the owner that is current at the moment of the call: after a cancel, a
// refresh or a new filter the same name may give another owner's value.
db::Field *Campo(const QString &nombre)
{
    return DM1->Propietarios->fieldByName(nombre);
}

// What the user is told of a new code `texto` for an owner of building `edificio`; empty when it
// may be used (or is the owner's own), with `codigo` read from it.
QString RechazoDelCodigo(const QString &texto, const QString &actual, int edificio, qint64 &codigo)
{
    // The owner's own code passes without being looked up, as it is naturally in use. codigo is
    // left untouched on this path, so a caller must not rely on it when the text has not changed.
    if (texto == actual)
        return QString();
    switch (RevisarCodigoNuevo(DM1->Propietarios->database(), texto, edificio, codigo)) {
    case RechazoDeCodigo::NoValido: return q("El código ingresado no es válido.");
    case RechazoDeCodigo::EnUso: return q("El código ingresado ya está siendo usado.");
    case RechazoDeCodigo::Corto: return q("Se necesitan al menos códigos de 4 dígitos.");
    case RechazoDeCodigo::Ninguno: break;
    }
    return QString();
}

// The replacement dialog of the program, or one made for the occasion when start-up made none.
bool DialogoDeReemplazo(QWidget *parent, int gasto, double &anterior, double &nuevo)
{
    // Owns only a dialog made here, and is declared ahead of the test so that it lives until the
    // values are read; the program's shared dialog is merely pointed to and outlives the call.
    std::unique_ptr<TFormReemplazarDialog> propio;
    TFormReemplazarDialog *dialogo = FormReemplazarDialog;
    if (!dialogo) {
        propio = std::make_unique<TFormReemplazarDialog>(parent);
        dialogo = propio.get();
    }
    dialogo->LabelGastoNro->setText(q("Gasto %1").arg(gasto));
    dialogo->EditAnterior->setValue(anterior);
    dialogo->EditNuevo->setValue(nuevo);
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    anterior = dialogo->EditAnterior->value();
    nuevo = dialogo->EditNuevo->value();
    return true;
}

int CodigoEdificio()
{
    return int(DM1->Edificios->fieldByName(q("COD"))->asInteger());
}

} // namespace

TFormPropietarios::TFormPropietarios(QWidget *parent)
    : VentanaDeRegistro(q("FormPropietarios"), q("Propietarios"), parent),
      PedirReemplazo([this](int gasto, double &anterior, double &nuevo) {
          return DialogoDeReemplazo(this, gasto, anterior, nuevo);
      })
{
}

void TFormPropietarios::construir()
{
    LabelNombre = new QLabel(this);
    CBEdificio = new QComboBox(this);
    DBGrid1 = new ui::DBGrid(DM1->DSPropietarios, {{q("NOMBRE"), q("Nombre"), 26}, {q("UNIDAD"), q("Depto."), 8}}, this);
    BtnAgregar = Boton("Agregar", "BtnAgregar");
    BtnAceptar = Boton("Aceptar", "BtnAceptar");
    BtnCancelar = Boton("Cancelar", "BtnCancelar");
    BtnBorrar = Boton("Borrar", "BtnBorrar");
    BtnEditar = Boton("Editar", "BtnEditar");
    BtnBuscar = Boton("Buscar", "BtnBuscar");
    DBNavigator1 = new ui::DBNavigator(DM1->DSPropietarios, this);
    PageControl1 = new QTabWidget(this);
    StatusBar1 = new QStatusBar(this);
    CBEdificio->setObjectName(q("CBEdificio"));
    CBEdificio->setMinimumWidth(CBEdificio->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 36);

    auto *titulo = new QWidget(this);
    auto *filaTitulo = new QHBoxLayout(titulo);
    filaTitulo->addWidget(new QLabel(q("Propietario:"), titulo));
    filaTitulo->addWidget(LabelNombre, 1);
    filaTitulo->addWidget(new QLabel(q("Consorcio:"), titulo));
    filaTitulo->addWidget(CBEdificio);
    filaTitulo->addWidget(EnlaceCerrar(this));

    // The order of these calls gives the tabs their positions, which other methods use as numbers:
    // BtnAgregarClick goes to 0 for the name box and BtnGenerarClick to 1 for the coefficients.
    paginaDatos();
    paginaCoeficientes();
    paginaSaldos();
    paginaGastosFijos();
    paginaCondicion();
    paginaOcupantes();
    paginaImprimir();

    DBGrid1->setMinimumWidth(DBGrid1->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
    disponer(titulo, {BtnAgregar, BtnAceptar, BtnCancelar, BtnBorrar, BtnEditar, BtnBuscar, DBNavigator1}, DBGrid1,
             PageControl1, StatusBar1);

    // activated comes only from a choice by the user. Code that sets the index, as FormShow does,
    // has to call CBEdificioChange itself.
    connect(CBEdificio, &QComboBox::activated, this, &TFormPropietarios::CBEdificioChange);
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormPropietarios::BtnAgregarClick);
    guardEdits(DM1->DSPropietarios, [this] { BtnAceptarClick(); });
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormPropietarios::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormPropietarios::BtnCancelarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormPropietarios::BtnBorrarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormPropietarios::BtnEditarClick);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormPropietarios::BtnBuscarClick);
    contador_ = new ui::RecordCounter(DM1->DSPropietarios, q("Propietario"),
                                      [this](const QString &texto) { StatusBar1->showMessage(texto); }, this);
    connect(DBGrid1, &ui::DBGrid::rowEntered, this, &TFormPropietarios::mostrarPosicion);
    connect(DBNavigator1, &ui::DBNavigator::clicked, this, &TFormPropietarios::mostrarPosicion);
    connect(DM1->DSPropietarios, &db::DataSource::dataChanged, this, [this](db::Field *f) {
        // A null field means that the whole record may have changed; otherwise only a change to
        // NOMBRE matters to the title. A hidden window skips this, and CBEdificioChange sets the
        // label again when a building is loaded.
        if (isVisible() && (!f || f->name().compare(q("NOMBRE"), Qt::CaseInsensitive) == 0))
            LabelNombre->setText(Campo(q("NOMBRE"))->asString());
    });
}

void TFormPropietarios::FormShow()
{
    PageControl1->setCurrentIndex(0);
    // Read at each show, so that a list that could not be read may be read again.
    LlenarDesdeTabla(CBRubro, *DM1->Rubros, q("DESCRIPCION"), q("CODIGO"), LaListaDeRubros());
    CBEdificio->clear();
    OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
        if (otro)
            CBEdificioChange();
    });
    DM1->Botones->adjuntar(DM1->DSPropietarios, this);
    if (CBEdificio->count() > 0) {
        CBEdificio->setCurrentIndex(0);
        CBEdificioChange();
    }
}

// Undoes what CBEdificioChange set up. The tables belong to DM1 and other windows use them, so a
// filter left on would hide rows there. An edit still open is dropped first, and the flag is
// cleared before the balance filter is removed.
void TFormPropietarios::FormHide()
{
    DM1->Botones->soltar(DM1->DSPropietarios, this);
    DM1->Propietarios->cancel();
    for (db::Table *t : {DM1->Propietarios, DM1->Edificios}) {
        t->setFilter(QString());
        t->setFiltered(false);
    }
    DM1->FiltroSaldosPropietario = false;
    DM1->QuitarFiltroSaldos();
}

void TFormPropietarios::CBEdificioChange()
{
    const int indice = CBEdificio->currentIndex();
    // The position in the list is also the position in ListaEdificios, so the two must be filled
    // in the same order; an empty selection gives -1 and leaves the filters as they were.
    if (indice < 0 || indice >= ListaEdificios.size())
        return;
    const QString codigo = ListaEdificios.at(indice);
    DM1->Propietarios->cancel();
    // One code serves both filters: for building 12, COD = 12 here and EDIFICIO = 12 on the owners
    // further down. first() puts the cursor on that building, because the column settings below
    // are read from the current row.
    DM1->Edificios->setFilter(q("COD = ") + codigo);
    DM1->Edificios->setFiltered(true);
    DM1->Edificios->first();

    const ColumnasDeCoeficientes columnas = ColumnasDelEdificio(*DM1->Edificios);
    bool alguna = false;
    for (int n = 1; n <= CantidadDeColumnas; ++n) {
        const ColumnaDeCoeficientes &columna = columnas[n - 1];
        EditCOEF[n - 1]->setEnabled(columna.enUso);
        EditCOEF[n - 1]->setStyleSheet(columna.enUso ? q("background: white") : q("background: #d3d3d3"));
        RB[n - 1]->setVisible(columna.enUso);
        LabelCOL_DESC[n - 1]->setText(DM1->Edificios->fieldByName(q("COL_DESC%1").arg(n))->asString());
        Campo(q("COEF%1").arg(n))->setDisplayFormat(FormatoDeCoeficiente(columna));
        alguna = alguna || columna.enUso;
    }
    PanelNoCoef->setVisible(!alguna);
    BtnGenerar->setEnabled(alguna);

    DM1->Propietarios->setFilter(q("EDIFICIO = ") + codigo);
    DM1->Propietarios->setFiltered(true);
    DM1->Propietarios->first();
    DM1->FiltroSaldosPropietario = true;
    DM1->PropietariosAfterScroll();
    // The display format of the coefficient fields may have changed above without their data
    // changing, so the boxes are told to show their values again.
    for (ui::DBEdit *edit : EditCOEF)
        edit->link()->refresh();
    LabelNombre->setText(Campo(q("NOMBRE"))->asString());
    mostrarPosicion();
}

void TFormPropietarios::mostrarPosicion()
{
    contador_->update();
    mostrarTotales();
}

void TFormPropietarios::mostrarTotales()
{
    TotalesDeSaldos totales;
    // If the balances cannot be read, the four totals are blanked, since the previous owner's
    // amounts would otherwise stay beside the new name.
    if (!EjecutarOperacion([&] { totales = SumarSaldos(*DM1->Saldos); })) {
        for (QLabel *total : {Total_E, Total_I, Total_G, Total_T})
            total->clear();
        return;
    }
    Total_E->setText(FormatearImporte(totales.expensas));
    Total_I->setText(FormatearImporte(totales.intereses));
    Total_G->setText(FormatearImporte(totales.gastos));
    Total_T->setText(FormatearImporte(totales.total()));
}

void TFormPropietarios::BtnAgregarClick()
{
    if (CBEdificio->currentIndex() < 0)
        return;
    if (!DM1->Propietarios->append()) {
        MensajeError(DM1->Propietarios->lastError().message);
        return;
    }
    PageControl1->setCurrentIndex(0);
    EditNombre->setFocus();
}

void TFormPropietarios::BtnEditarClick()
{
    if (!DM1->Propietarios->edit())
        MensajeError(DM1->Propietarios->lastError().message);
}

void TFormPropietarios::BtnCancelarClick()
{
    DM1->Propietarios->cancel();
    DM1->PropietariosAfterScroll();
    mostrarPosicion();
}

// True means that nothing is left unsaved, either because no edit was open or because it has just
// been stored. On false the callers stop at once, the user having been told why.
bool TFormPropietarios::grabarPendiente()
{
    db::Table &propietarios = *DM1->Propietarios;
    if (propietarios.state() != db::Table::State::Edit && propietarios.state() != db::Table::State::Insert)
        return true;
    // The fields are read when GrabarConSusFilas runs this, not when it is defined here, so the
    // balance rows get the code and building the owner has at that moment.
    const auto saldos = [](db::Error &error) {
        return AsegurarSaldosDePropietario(*DM1->Saldos, Campo(q("COD"))->asFloat(), int(Campo(q("EDIFICIO"))->asInteger()),
                                           error);
    };
    // Only a new owner gets its balance rows: an edit names the owner alone.
    const QString queCosa = propietarios.state() == db::Table::State::Insert ? q("el propietario con sus saldos")
                                                                             : q("el propietario");
    db::Error error;
    if (GrabarConSusFilas(propietarios, queCosa, saldos, error))
        return true;
    // A refusal without words has told the user already; the others, the four-digit check's too,
    // say why here, once the scope is over.
    if (error.kind != db::ErrorKind::Aborted || !error.message.isEmpty())
        MensajeError(error.message);
    return false;
}

void TFormPropietarios::BtnAceptarClick()
{
    if (!grabarPendiente())
        return;
    DM1->QuitarFiltroSaldos();
    DM1->PropietariosAfterScroll();
    mostrarPosicion();
}

void TFormPropietarios::BtnBorrarClick()
{
    // Only the answer 6 goes on. The second question works differently: another answer there does
    // not stop the deletion, it just keeps the balances and account entries.
    if (DM1->Propietarios->isEmpty() || MensajeConfirmacion(q("¿Está seguro de querer borrar este registro?")) != 6)
        return;
    const bool conSaldos = MensajeConfirmacion(q("¿Quiere borrar también los saldos y registros de cuenta corriente de esta "
                                                 "unidad?")) == 6;
    DM1->Propietarios->cancel();
    db::Error error;
    if (!BorrarPropietario(DM1->Propietarios->database(), Campo(q("COD"))->asFloat(), conSaldos, error))
        MensajeError(q("No se pudo borrar el propietario; no se borró ningún registro.\r") + error.message);
    // The owner is removed through the database and not through these tables, so both are read
    // again, after a failure too.
    for (db::Table *t : {DM1->Propietarios, DM1->CtaCte})
        t->refresh();
    DM1->PropietariosAfterScroll();
    mostrarPosicion();
}

void TFormPropietarios::BtnRevisarClick()
{
    if (!grabarPendiente())
        return;
    const ColumnasDeCoeficientes columnas = ColumnasDelEdificio(*DM1->Edificios);
    std::array<double, CantidadDeColumnas> sumas;
    if (!EjecutarOperacion([&] { sumas = SumarCoeficientes(*DM1->Propietarios); }))
        return;
    MensajeInformacion(TextoDeSumas(columnas, sumas));
    for (int n = 1; n <= CantidadDeColumnas; ++n) {
        // The question is asked only for a column that ColumnaParaAjustar picks. Answering no
        // moves on to the next column, while a failed adjustment ends the loop; columns adjusted
        // earlier are not undone here.
        if (!ColumnaParaAjustar(columnas[n - 1], sumas[n - 1])
            || MensajeConfirmacion(q("El coeficiente %1 no da 100%. ¿Desea ajustar este\rcoeficiente para corregir la "
                                     "diferencia?").arg(n)) != 6)
            continue;
        db::Error error;
        if (!AjustarCoeficiente(*DM1->Propietarios, n, sumas[n - 1], error)) {
            MensajeError(q("No se pudo ajustar el coeficiente %1; quedó como estaba.\r").arg(n) + error.message);
            break;
        }
    }
    DM1->Propietarios->refresh();
}

void TFormPropietarios::BtnGenerarClick()
{
    db::Table &propietarios = *DM1->Propietarios;
    if (propietarios.isEmpty()) {
        MensajeInformacion(q("No se han ingresado propietarios a este edificio\rporlo que no es posible realizar esta tarea."));
        return;
    }
    if (!grabarPendiente())
        return;
    // Button i stands for column i + 1, so RB[2] gives n = 3; with none checked, column 1 is
    // taken.
    int n = 1;
    for (int i = 0; i < RB.size(); ++i)
        if (RB[i]->isChecked())
            n = i + 1;
    const ColumnaDeCoeficientes columna = ColumnasDelEdificio(*DM1->Edificios)[n - 1];
    double valor = 0;
    // A column without fixed amounts gets one coefficient worked out from the owners; a
    // fixed-amount column gets the current owner's value, which the save above has brought up to
    // date. That value is read and checked before the question, because the question shows it;
    // zero counts as not entered and sends the user to the box.
    if (!columna.montoFijo) {
        if (MensajeConfirmacion(q("Esta acción modificará el coeficiente %1.\r\r¿Desea proceder?").arg(n)) != 6)
            return;
        if (!EjecutarOperacion([&] { valor = CoeficienteParejo(propietarios); }))
            return;
    } else {
        valor = Campo(q("COEF%1").arg(n))->asFloat();
        if (valor == 0) {
            MensajeAdvertencia(q("Se debe ingresar el valor que se quiere replicar en la columna que corresponda."));
            PageControl1->setCurrentIndex(1);
            EditCOEF[n - 1]->setFocus();
            return;
        }
        if (MensajeConfirmacion(q("Esta acción modificará el valor de la columna %1 a todos los propietarios \rpor el valor: ")
                                    .arg(n)
                                + FormatearImporte(valor) + q(".\r\r¿Desea proceder?"))
            != 6)
            return;
    }
    db::Error error;
    const bool hecho = ReplicarCoeficiente(propietarios, n, valor, error);
    propietarios.refresh();
    if (hecho)
        MensajeInformacion(q("Terminado."));
    else
        MensajeError(q("No se pudo modificar la columna %1; quedó como estaba.\r").arg(n) + error.message);
}

void TFormPropietarios::BtnReemplazarClick()
{
    // checkedId is -1 when nothing is selected, which falls back to expense 1; otherwise ids count
    // from 0, so id 2 gives MONTOFIJO3. The current owner's amount is offered as the one to be
    // replaced.
    const int gasto = RGGasto->checkedId() >= 0 ? RGGasto->checkedId() + 1 : 1;
    double anterior = Campo(q("MONTOFIJO%1").arg(gasto))->asFloat();
    double nuevo = 0;
    if (!PedirReemplazo(gasto, anterior, nuevo))
        return;
    // Comes after the dialog, so giving up there leaves an edit in progress alone, while going on
    // discards it. The call below is given no building, only the expense and the two amounts.
    DM1->Propietarios->cancel();
    db::Error error;
    const bool hecho = ReemplazarMontoFijo(DM1->Propietarios->database(), gasto, anterior, nuevo, error);
    DM1->Propietarios->refresh();
    if (hecho)
        MensajeInformacion(q("Terminado."));
    else
        MensajeError(q("No se pudo reemplazar el gasto %1; no se modificó ninguna unidad.\r").arg(gasto) + error.message);
}

void TFormPropietarios::ModificarCodigoClick()
{
    if (DM1->Propietarios->isEmpty())
        return;
    const QString actual = Campo(q("COD"))->asString();
    const int edificio = CodigoEdificio();
    // A code refused keeps the box with it, to be mended or cancelled.
    const std::optional<QString> respuesta =
        ui::InputBox::ask(q("Cambiar código de propietario"), q("Nuevo Código"), actual, [&](const QString &texto) {
            qint64 codigo = 0;
            return RechazoDelCodigo(texto, actual, edificio, codigo);
        });
    // Also guards nuevo: for an unchanged text RechazoDelCodigo gives no refusal and sets no
    // number, so the change would otherwise go ahead with code 0.
    if (!respuesta || *respuesta == actual)
        return;
    // Read again as the box left it: another workstation may have taken the code meanwhile.
    qint64 nuevo = 0;
    if (const QString rechazo = RechazoDelCodigo(*respuesta, actual, edificio, nuevo); !rechazo.isEmpty()) {
        MensajeError(rechazo);
        return;
    }
    DM1->Propietarios->cancel();
    db::Error error;
    bool hecho = false;
    FilaBuscada cambiado;
    {
        ui::BusyCursor espera;
        hecho = CambiarCodigoPropietario(DM1->Propietarios->database(), Campo(q("COD"))->asInteger(), nuevo,
                                         int(Campo(q("EDIFICIO"))->asInteger()), error);
        // The call above takes the old code from the current row, so it has to come before this
        // refresh. Once the rows are read again, the owner is looked up under its new code.
        DM1->Propietarios->refresh();
        if (hecho)
            cambiado = BuscarFila(*DM1->Propietarios, q("COD"), {double(nuevo)}, ElPropietario(nuevo));
    }
    if (!hecho) {
        MensajeError(q("No se pudo cambiar el código; no se modificó ningún registro.\r") + error.message);
        return;
    }
    MensajeInformacion(q("Terminado"));
    // The change is made: an owner that could not be read again afterwards is not one that is gone.
    if (!cambiado.motivo.isEmpty())
        MensajeError(q("El código se cambió, pero no se pudo leer ") + ElPropietario(nuevo) + q(": ") + cambiado.motivo);
}

void TFormPropietarios::BtnEnviarMailClick()
{
    // Takes the text in the box, so an address not yet saved can be used. Nothing happens when it
    // is blank, and LabelMail changes only once EnlaceMail has accepted the address by giving a
    // link that is not empty.
    const QString direccion = EditMail->text().trimmed();
    if (direccion.isEmpty())
        return;
    const QString enlace = EnlaceMail(direccion);
    if (enlace.isEmpty()) {
        MensajeError(q("El mail no es válido."));
        return;
    }
    LabelMail->setText(direccion);
    EjecutarArchivo(enlace);
}
