/*
 * Runs the claim editor on whatever record DM2->Reclamos stands on. Edit boxes, memos and check
 * boxes are bound to that table by field name, while the combos, dates and photo are plain widgets
 * that FormShow loads and BtnOKClick copies back. The table must already be in Insert or on the
 * wanted claim when the window is shown, because FormShow takes its mode from the table's state.
 * Saving goes from BtnOKClick to guardar in one transaction, and FormClose cancels what is pending
 * and resets the tables this window shares with others.
 */
#include "reclamos/TFormABM.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"
#include "reclamos/FilasLeidas.h"
#include "reclamos/TDM2.h"
#include "reclamos/TFormReportConstancia.h"
#include "reclamos/TFormReportOrden.h"
#include "reclamos/TFormReferencia.h"
#include "reclamos/TFormSelecProp.h"

#include "common/ComboQueSeVuelveALeer.h"
#include "common/FilaTipeada.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormABM *FormABM = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

db::Table &Reclamos()
{
    return *DM2->Reclamos;
}

// A text box bound to one claim field. `ancho` counts characters: the minimum width is that many
// zeros plus two, so 50 asks for the width of 52 zeros. The object name joins "Edit" and the
// field, as in "EditNUMERO".
ui::DBEdit *Edit(const char *campo, int ancho, QWidget *padre)
{
    auto *edit = new ui::DBEdit(DM2->DSReclamos, q(campo), padre);
    edit->setObjectName(q("Edit") + q(campo));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (ancho + 2));
    return edit;
}

ui::DBMemo *Memo(const char *campo, QWidget *padre)
{
    auto *memo = new ui::DBMemo(DM2->DSReclamos, q(campo), padre);
    memo->setObjectName(q("Memo") + q(campo));
    return memo;
}

// Not bound to any field, unlike Edit and Memo: a date shown here reaches the claim only when
// BtnOKClick copies it.
QDateEdit *Fecha(const char *nombre, QWidget *padre)
{
    auto *fecha = new ui::DateEdit(padre);
    fecha->setObjectName(q(nombre));
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(q("dd/MM/yyyy"));
    return fecha;
}

// Appends each labelled control below what the grid already holds. In encabezado the building line
// takes row 0, so rowCount() is 1 and the claim number lands on row 1. The row is read before the
// label is added, since adding it makes the grid grow.
void Filas(QGridLayout *g, const QList<std::pair<const char *, QWidget *>> &filas)
{
    for (const auto &[etiqueta, control] : filas) {
        const int fila = g->rowCount();
        g->addWidget(new QLabel(q(etiqueta), control->parentWidget()), fila, 0);
        g->addWidget(control, fila, 1);
    }
}

} // namespace

TFormABM::TFormABM(QWidget *parent) : ui::FormBase(ColoresReclamos(), parent)
{
    setWindowTitle(q("Reclamos"));
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(paginaInicio(), q("Inicio"));
    PageControl1->addTab(paginaTrabajo(), q("Trabajo"));
    PageControl1->addTab(paginaFinal(), q("Final de trabajo"));
    PageControl1->addTab(paginaFotos(), q("Fotos"));
    BtnOK = new QPushButton(q("OK"), this);
    BtnOK->setObjectName(q("BtnOK"));
    BtnCancelar = new QPushButton(q("Cancelar"), this);
    BtnCancelar->setObjectName(q("BtnCancelar"));
    BtnReglamento = new QPushButton(q("Reglamento"), this);
    BtnReglamento->setObjectName(q("BtnReglamento"));
    auto *botones = new QHBoxLayout;
    botones->addWidget(BtnReglamento);
    botones->addWidget(EnlaceCerrar(this));
    botones->addStretch();
    botones->addWidget(BtnOK);
    botones->addWidget(BtnCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(encabezado());
    columna->addWidget(PageControl1, 1);
    columna->addLayout(botones);

    // The connections come after the pages and encabezado() have run, because those calls create
    // the buttons and combos connected here.
    connect(BtnOK, &QPushButton::clicked, this, &TFormABM::BtnOKClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnReglamento, &QPushButton::clicked, this, [] {
        FormReferencia->show();
        FormReferencia->raise();
    });
    connect(BtnPropietario, &QPushButton::clicked, this, &TFormABM::BtnPropietarioClick);
    // activated fires only when the user picks an entry, not on setCurrentIndex. Code that selects
    // an entry itself must therefore do the follow-up work too, as FormShow does with
    // CBProblemaChange.
    connect(DBComboBox3, &QComboBox::activated, this, &TFormABM::DBComboBox3Change);
    connect(CBProblema, &QComboBox::activated, this, &TFormABM::CBProblemaChange);
    // Combo row and list index must match: with codes 3 and 12 loaded, picking row 1 writes 12. A
    // row outside the list gives 0.
    connect(DBComboBox1, &QComboBox::activated, this, [this] {
        Reclamos().fieldByName(q("EDIFICIO_COD"))->setValue(codigosEdificios_.value(DBComboBox1->currentIndex()));
    });
}

QWidget *TFormABM::encabezado()
{
    auto *panel = new QWidget(this);
    auto *g = new QGridLayout(panel);
    DBComboBox1 = new QComboBox(panel);
    DBComboBox1->setObjectName(q("DBComboBox1"));
    DBComboBox1->setMinimumContentsLength(30);
    LabelEdificio = new QLabel(panel);
    LabelEdificio->setObjectName(q("LabelEdificio"));
    // The combo and the label share one place in the header. FormShow shows the combo for a new
    // claim and the label for an existing one, whose building is not changed here.
    auto *edificio = new QHBoxLayout;
    edificio->addWidget(DBComboBox1);
    edificio->addWidget(LabelEdificio);
    g->addWidget(new QLabel(q("Consorcio:"), panel), 0, 0);
    g->addLayout(edificio, 0, 1);
    DatePicker1 = Fecha("DatePicker1", panel);
    auto *numero = Edit("NUMERO", 6, panel);
    // The table's afterInsert rule numbers the claim, so the user can only look at it.
    numero->setReadOnly(true);
    auto *nombre = Edit("NAMEPROP", 50, panel);
    nombre->setReadOnly(true);
    BtnPropietario = new QPushButton(q("..."), panel);
    BtnPropietario->setObjectName(q("BtnPropietario"));
    auto *propietario = new QWidget(panel);
    auto *filaPropietario = new QHBoxLayout(propietario);
    filaPropietario->setContentsMargins(0, 0, 0, 0);
    filaPropietario->addWidget(nombre, 1);
    filaPropietario->addWidget(BtnPropietario);
    LabelTelefono = new QLabel(panel);
    LabelTelefono->setObjectName(q("LabelTelefono"));
    CheckActualiza = new QCheckBox(q("Guardar horario"), panel);
    CheckActualiza->setObjectName(q("CheckActualiza"));
    Filas(g, {{"Reclamo Nro.:", numero}, {"Fecha:", DatePicker1}, {"Propietario:", propietario},
              {"Unidad:", Edit("UNIDAD", 30, panel)}, {"Teléfono:", LabelTelefono}, {"Horario:", Edit("HORARIO", 50, panel)},
              {"Contacto:", Edit("CONTACTO", 50, panel)}, {"Afectado por:", Edit("AFECTADOX", 50, panel)}});
    g->addWidget(CheckActualiza, g->rowCount(), 1);
    g->setColumnStretch(1, 1);
    return panel;
}

// The supplier combo is not bound to the claim despite its name; DBComboBox3Change writes the
// choice. The two problem combos carry TProblemas pointers as item data, and only the
// sub-problem's record is written on "OK".
QWidget *TFormABM::paginaInicio()
{
    auto *pagina = new QWidget(this);
    auto *g = new QGridLayout(pagina);
    DBComboBox3 = new QComboBox(pagina);
    DBComboBox3->setObjectName(q("DBComboBox3"));
    CBProblema = new QComboBox(pagina);
    CBProblema->setObjectName(q("CBProblema"));
    CBSubProblema = new QComboBox(pagina);
    CBSubProblema->setObjectName(q("CBSubProblema"));
    auto *problemas = new QWidget(pagina);
    auto *filaProblemas = new QHBoxLayout(problemas);
    filaProblemas->setContentsMargins(0, 0, 0, 0);
    filaProblemas->addWidget(CBProblema, 1);
    filaProblemas->addWidget(CBSubProblema, 1);
    auto *marcas = new QWidget(pagina);
    auto *filaMarcas = new QHBoxLayout(marcas);
    filaMarcas->setContentsMargins(0, 0, 0, 0);
    for (auto [texto, campo] : {std::pair{"Avisado ", "AVISADO"}, std::pair{"Visitado", "VISITADO"},
                                std::pair{"Particular", "PARTICULAR"}})
        filaMarcas->addWidget(new ui::DBCheckBox(q(texto), DM2->DSReclamos, q(campo), marcas));
    filaMarcas->addStretch();
    BtnConstancia = new QPushButton(q("Imprimir constancia"), marcas);
    BtnConstancia->setObjectName(q("BtnConstancia"));
    filaMarcas->addWidget(BtnConstancia);
    connect(BtnConstancia, &QPushButton::clicked, this, [] { FormReportConstancia->Imprimir(); });
    Filas(g, {{"Proveedor:", DBComboBox3}, {"Teléfono:", Edit("TELE_PROVE", 30, pagina)},
              {"Descripción del problema:", Edit("DESCRIPCIO", 60, pagina)}, {"Detalles iniciales:", Memo("DETALLE", pagina)},
              {"Tipo de problema:", problemas}, {"", marcas}});
    return pagina;
}

QWidget *TFormABM::paginaTrabajo()
{
    auto *pagina = new QWidget(this);
    auto *g = new QGridLayout(pagina);
    DatePicker2 = Fecha("DatePicker2", pagina);
    Filas(g, {{"Observaciones:", Memo("OBSER1", pagina)}, {"Fecha prevista de control:", DatePicker2}});
    BtnOrden = new QPushButton(q("Imprimir orden\nde trabajo"), pagina);
    BtnOrden->setObjectName(q("BtnOrden"));
    g->addWidget(BtnOrden, g->rowCount(), 1, Qt::AlignLeft);
    connect(BtnOrden, &QPushButton::clicked, this, [] { FormReportOrden->Imprimir(); });
    return pagina;
}

// These marks are bound to the claim's fields. TERMINADO and CANCELADO also feed ESTADO, which the
// table's beforePost rule works out again at each post; FACTURADO takes no part in it.
QWidget *TFormABM::paginaFinal()
{
    auto *pagina = new QWidget(this);
    auto *g = new QGridLayout(pagina);
    Filas(g, {{"Observaciones:", Memo("OBSER2", pagina)}});
    for (auto [texto, campo] : {std::pair{"Trabajo terminado", "TERMINADO"}, std::pair{"Trabajo facturado", "FACTURADO"},
                                std::pair{"Trabajo cancelado o incompleto", "CANCELADO"}})
        g->addWidget(new ui::DBCheckBox(q(texto), DM2->DSReclamos, q(campo), pagina), g->rowCount(), 1);
    return pagina;
}

void TFormABM::FormShow()
{
    // Remembered for the whole time the window is open, because the label, the combos and the save
    // all depend on it. It is set before the early return below, so it does not keep the value of
    // an earlier claim.
    nuevo_ = Reclamos().state() == db::Table::State::Insert;
    if (DM2->Edificios->isEmpty()) {
        MensajeInfo(q("No hay Edificios cargados."));
        return;
    }
    PageControl1->setCurrentIndex(0);
    CheckActualiza->setChecked(false);
    // The same window serves one claim after another, so the photo list, the position and the
    // "removed" flag of the last one must go. Left set, fotosQuitadas_ could empty the photo of
    // the next claim on "OK".
    fotos_.clear();
    posicion_ = 0;
    fotosQuitadas_ = false;
    cargarImagen(QString());
    LabelUbicacion->clear();
    setWindowTitle(nuevo_ ? q("Reclamo Nuevo") : q("Modificar Reclamo"));
    // Both lists are filled before anything is selected, since the selections below search them by
    // code or by text.
    llenarEdificios();
    llenarProveedores();
    CBProblema->clear();
    // The items hold raw pointers to records owned by ListaProblemas. They are valid only until
    // that list is released, which CargarProblemas does before it reads again, so the combo must
    // be refilled after a reload.
    for (const auto &problema : DM2->ListaProblemas)
        if (problema->Padre == 0)
            CBProblema->addItem(problema->Descripcion, QVariant::fromValue<void *>(problema.get()));
    CBSubProblema->clear();
    DBComboBox1->setVisible(nuevo_);
    LabelEdificio->setVisible(!nuevo_);
    LabelEdificio->setText(Reclamos().fieldByName(q("EDIFICIO"))->asString());
    LabelTelefono->setText(Reclamos().fieldByName(q("TELEFONO"))->asString());
    if (nuevo_) {
        // indexOf gives -1 when the building the table stands on is not in the list, and max turns
        // that into the first row. With no rows at all the combo stays without a selection, its
        // text is empty and BtnOKClick refuses the claim.
        DBComboBox1->setCurrentIndex(std::max(0, int(codigosEdificios_.indexOf(int(DM2->Edificios->fieldByName(q("COD"))->asInteger())))));
        // Written before filtrarPropietarios, which takes the building from this field and not
        // from the combo.
        Reclamos().fieldByName(q("EDIFICIO_COD"))->setValue(codigosEdificios_.value(DBComboBox1->currentIndex()));
        filtrarPropietarios();
        DatePicker1->setDate(sys::Clock::today());
        // The control date is proposed ten days ahead: a claim opened on the 5th gets the 15th.
        DatePicker2->setDate(sys::Clock::today().addDays(10));
        DBComboBox3->setCurrentIndex(-1);
        CBProblema->setCurrentIndex(CBProblema->count() > 0 ? 0 : -1);
        CBProblemaChange();
        MostrarNavegacion();
        return;
    }
    DatePicker1->setDate(Reclamos().fieldByName(q("FECHA"))->asDate());
    DatePicker2->setDate(Reclamos().fieldByName(q("VENCIMIENTO"))->asDate());
    // findText gives -1 for a supplier that is not in the list, which leaves the combo blank. The
    // claim keeps its stored supplier all the same, because only DBComboBox3Change writes that
    // field.
    DBComboBox3->setCurrentIndex(DBComboBox3->findText(Reclamos().fieldByName(q("PROVEEDOR"))->asString()));
    seleccionarProblema(int(Reclamos().fieldByName(q("SUBPROBLEMA"))->asInteger()));
    const QString foto = Reclamos().fieldByName(q("FOTOS"))->asString();
    // The picture is loaded first and its folder listed next. ListarFotos puts the position back
    // to 0, so the claim's own picture has to be looked up after it, by absolute path, which is
    // how the list stores its entries.
    if (!foto.isEmpty() && QFileInfo::exists(foto)) {
        cargarImagen(foto);
        ListarFotos();
        posicion_ = std::max(0, int(fotos_.indexOf(QFileInfo(foto).absoluteFilePath())));
    } else if (!foto.isEmpty()) {
        MensajeInfo(q("No se encuentró la imágen en: \r") + foto);
    }
    MostrarNavegacion();
}

// Fills the combo and, in step with it, the list of building codes. The second callback repeats
// for a new claim what FormShow does after choosing a building, for when the selection changes on
// a later read.
void TFormABM::llenarEdificios()
{
    DBComboBox1->clear();
    LlenarComboYVolverALeer(
        *DBComboBox1, *DM2->Edificios->database(),
        [this] {
            // Cleared inside the reading callback, not before it, so that each reading starts the
            // codes afresh. Old codes left in front would shift every row onto another building's
            // code.
            codigosEdificios_.clear();
            return LeerFilasOAvisar(*DM2->Edificios, LaListaDeEdificios(), [this](db::Table &edificios) {
                DBComboBox1->addItem(edificios.fieldByName(q("NOMBRE"))->asString());
                codigosEdificios_ << int(edificios.fieldByName(q("COD"))->asInteger());
            });
        },
        [this](bool otraEleccion) {
            // A new claim belongs to the building the list shows, also once it is read late.
            if (otraEleccion && nuevo_) {
                Reclamos().fieldByName(q("EDIFICIO_COD"))->setValue(codigosEdificios_.value(DBComboBox1->currentIndex()));
                filtrarPropietarios();
            }
        });
}

void TFormABM::llenarProveedores()
{
    // No supplier is chosen until the claim names one.
    DBComboBox3->clear();
    LlenarComboYVolverALeer(
        *DBComboBox3, *DM2->Proveedores->database(),
        [this] {
            return LeerFilasOAvisar(
                *DM2->Proveedores, LaListaDeProveedores(),
                [this](db::Table &proveedores) {
                    const QString nombre = proveedores.fieldByName(q("NOMBRE"))->asString();
                    // Suppliers with a blank name or one starting with "@" are not offered: "  "
                    // and "@Gas" are skipped, "Gas" is added.
                    if (!nombre.trimmed().isEmpty() && !nombre.startsWith(u'@'))
                        DBComboBox3->addItem(nombre);
                },
                QString(), q("byNombre"));
        },
        [this](bool) {
            // When the list is read late, an existing claim gets its supplier selected now. A
            // choice already made in the combo is left alone, and a new claim stays without one.
            if (DBComboBox3->currentIndex() < 0 && !nuevo_)
                DBComboBox3->setCurrentIndex(DBComboBox3->findText(Reclamos().fieldByName(q("PROVEEDOR"))->asString()));
        },
        false);
}

// Both combos are emptied first, so an unknown code, or the code of a top-level problem, leaves
// nothing selected. For sub-problem 7 under problem 2, the loop selects the entry whose Codigo is
// 2, and the sub-problem is then found by its record pointer.
void TFormABM::seleccionarProblema(int codigoSub)
{
    CBProblema->setCurrentIndex(-1);
    CBSubProblema->clear();
    for (const auto &sub : DM2->ListaProblemas)
        if (sub->Codigo == codigoSub && sub->Padre != 0) {
            for (int i = 0; i < CBProblema->count(); ++i)
                if (static_cast<TProblemas *>(CBProblema->itemData(i).value<void *>())->Codigo == sub->Padre)
                    CBProblema->setCurrentIndex(i);
            // Has to run before the sub-problem is selected, because it refills that combo and
            // picks its first entry.
            CBProblemaChange();
            CBSubProblema->setCurrentIndex(CBSubProblema->findData(QVariant::fromValue<void *>(sub.get())));
        }
}

// Refills the sub-problems from the selected problem and picks the first. With no problem selected
// the item data is empty, the pointer is null and the combo stays empty. A problem without
// sub-problems also leaves it empty, and BtnOKClick then writes neither problem field.
void TFormABM::CBProblemaChange()
{
    CBSubProblema->clear();
    const auto *problema = static_cast<TProblemas *>(CBProblema->currentData().value<void *>());
    if (!problema)
        return;
    for (const auto &sub : DM2->ListaProblemas)
        if (sub->Padre == problema->Codigo)
            CBSubProblema->addItem(sub->Descripcion, QVariant::fromValue<void *>(sub.get()));
    CBSubProblema->setCurrentIndex(CBSubProblema->count() > 0 ? 0 : -1);
}

// Copies the chosen supplier's name and phone into the claim. findKey searches by the active
// index, so the table is switched to "byNombre" for the lookup and switched back on every path. A
// claim in Browse is opened with edit() first; if that fails, neither field is touched.
void TFormABM::DBComboBox3Change()
{
    db::Table &proveedores = *DM2->Proveedores;
    proveedores.setIndexName(q("byNombre"));
    if (proveedores.findKey({DBComboBox3->currentText()}) && (Reclamos().state() != db::Table::State::Browse || Reclamos().edit())) {
        Reclamos().fieldByName(q("TELE_PROVE"))->setValue(proveedores.fieldByName(q("TELEFONO"))->asString());
        Reclamos().fieldByName(q("PROVEEDOR"))->setValue(proveedores.fieldByName(q("NOMBRE"))->asString());
    }
    proveedores.setIndexName(QString());
}

// Narrows the shared owners table to the claim's building: for building 12 only rows with EDIFICIO
// 12 remain, and the table moves to the first of them. The filter stays on until FormClose removes
// it.
void TFormABM::filtrarPropietarios()
{
    db::Table &propietarios = *DM2->Propietarios;
    propietarios.setIndexName(QString());
    propietarios.setFilter(q("EDIFICIO = %1").arg(NumeroDeFiltro(Reclamos().fieldByName(q("EDIFICIO_COD"))->asInteger())));
    propietarios.setFiltered(true);
    propietarios.first();
}

void TFormABM::BtnPropietarioClick()
{
    // A common area has no owner row to keep visiting hours in, so the check box is disabled for
    // it. BtnOKClick tests isEnabled() as well as the tick, so a tick left from before does not
    // count.
    if (FormSelecProp->Elegir(nuevo_ ? DBComboBox1->currentText() : Reclamos().fieldByName(q("EDIFICIO"))->asString()))
        CheckActualiza->setEnabled(Reclamos().fieldByName(q("NAMEPROP"))->asString() != TFormSelecProp::EspaciosComunes);
    // The phone label is not bound to the claim, so it is refreshed by hand whether or not an
    // owner was chosen.
    LabelTelefono->setText(Reclamos().fieldByName(q("TELEFONO"))->asString());
}

// The claim and, when asked, the owner's visiting hours: all or nothing.
void TFormABM::BtnOKClick()
{
    if (DBComboBox1->currentText().isEmpty() && nuevo_) {
        MensajeInfo(q("Hay que elegir un consorcio"));
        return;
    }
    db::Table &reclamos = Reclamos();
    // The claim can be back in Browse here, for instance after CarpetaClick has posted it, and
    // must be reopened before its fields are set.
    if (reclamos.state() == db::Table::State::Browse && !reclamos.edit()) {
        MensajeErr(reclamos.lastError().message);
        return;
    }
    if (nuevo_)
        reclamos.fieldByName(q("EDIFICIO"))->setValue(DBComboBox1->currentText());
    reclamos.fieldByName(q("FECHA"))->setValue(DatePicker1->date());
    reclamos.fieldByName(q("VENCIMIENTO"))->setValue(DatePicker2->date());
    // A photo that was not found stays until its reference is removed.
    if (fotosQuitadas_ && fotos_.isEmpty())
        reclamos.fieldByName(q("FOTOS"))->clear();
    else if (!fotos_.isEmpty())
        reclamos.fieldByName(q("FOTOS"))->setValue(fotos_.at(posicion_));
    // With no sub-problem selected, both codes stay as they were, so saving a claim whose
    // sub-problem is gone does not wipe them.
    if (const auto *sub = static_cast<TProblemas *>(CBSubProblema->currentData().value<void *>())) {
        reclamos.fieldByName(q("PROBLEMA"))->setValue(sub->Padre);
        reclamos.fieldByName(q("SUBPROBLEMA"))->setValue(sub->Codigo);
    }
    const bool conHorario = CheckActualiza->isEnabled() && CheckActualiza->isChecked();
    // Besides checking that the owner exists, this leaves the owners table on the row that guardar
    // edits later. It runs before the transaction, so a missing owner stops the save with nothing
    // posted.
    if (conHorario && !DM2->Propietarios->findKey({reclamos.fieldByName(q("PROPIETARI"))->asFloat()})) {
        // A failed findKey can mean that the read failed or that there is no such owner;
        // lastError() tells which message fits.
        const db::Error &lectura = DM2->Propietarios->lastError();
        MensajeErr(lectura.isError() ? NoSePudoLeer(q("el propietario del reclamo"), lectura.message)
                                     : q("No se encontró el propietario del reclamo para guardar su horario."));
        return;
    }
    // What a control cannot take is told before the scope begins.
    if (!reclamos.inputAccepted())
        return;
    // Created before guardar posts the row, so that reponer() has what was typed to put back if
    // the save fails.
    FilaTipeada tipeada(reclamos);
    const QString error = guardar(conHorario);
    if (error.isEmpty()) {
        accept();
        return;
    }
    // A claim posted and gone back with the scope is typed again, never another row; the box
    // tells the number it takes when its own was taken meanwhile.
    const bool repuesta = tipeada.reponer();
    MensajeErr(tipeada.conAviso(error));
    if (!repuesta)
        MensajeErr(reclamos.lastError().message);
}

// The claim and, when asked, the owner's visiting hours, in one scope: the error, empty when all
// stands.
QString TFormABM::guardar(bool conHorario)
{
    db::Table &reclamos = Reclamos();
    db::Table &propietarios = *DM2->Propietarios;
    // Taken from the claim before it is posted, for the owner's row further down.
    const QVariant horario = reclamos.fieldByName(q("HORARIO"))->value();
    // Leaving the function without reaching commit() undoes the scope, so a claim already posted
    // goes back when the owner's row fails.
    db::Transaction alcance(*reclamos.database());
    if (!alcance.isActive())
        return alcance.error().message;
    if (!reclamos.post())
        return reclamos.lastError().message;
    // The chain stops at the first step that fails, so the owner's row is posted only after it was
    // opened and took the new hours.
    if (conHorario
        && !(propietarios.edit() && propietarios.fieldByName(q("HORARIO"))->setValue(horario) && propietarios.post())) {
        // The message is copied before cancel(), which could otherwise replace the table's last
        // error.
        const QString error = propietarios.lastError().message;
        propietarios.cancel();
        return error;
    }
    return alcance.commit() ? QString() : alcance.error().message;
}

// Whatever path closes the editor: what was not saved is dropped and the shared tables go back
// to their order.
void TFormABM::FormClose()
{
    // After a successful "OK" the claim is already posted; on the other ways out this drops the
    // unfinished insert or edit.
    Reclamos().cancel();
    db::Table &propietarios = *DM2->Propietarios;
    // Left on, the filter would hide the owners of every other building from whatever uses this
    // table next.
    propietarios.setFiltered(false);
    propietarios.setFilter(QString());
    propietarios.setIndexName(QString());
    propietarios.first();
    for (db::Table *t : {DM2->Proveedores, DM2->Edificios}) {
        t->setIndexName(QString());
        t->first();
    }
}
