/*
 * Shows and edits the occupant record of the current owner and exports its unit. The page builders
 * create widgets through edit, check and lista, which register them under their field name;
 * leerFicha and escribirListas walk those registers to move values between table and screen. The
 * widgets are not bound to the table: a user's change only puts it in edit state, and the values
 * reach it when BtnAceptarClick runs. FormShow must open the record before the screen is filled,
 * and FormHide releases what it attached.
 */
#include "quor/registers/ocupantes/TFormOcupantes.h"

#include "quor/foundation/datos/FilaBuscada.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/ocupantes/FichaDeOcupante.h"
#include "quor/registers/ocupantes/ListasDeOcupantes.h"
#include "quor/registers/ocupantes/RegistroDeUnidad.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/GrabarOAvisar.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "platform/ui/DateEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The page builders ask dm_.Ocupantes for field sizes, so the table must exist before the window
// is created. The widgets are made without a parent and get one when added to a layout or tab.
TFormOcupantes::TFormOcupantes(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(QStringLiteral("FormOcupantes"));
    setWindowTitle(QStringLiteral("Ocupantes"));
    LabelTitulo = new QLabel;
    setTitlePanel(LabelTitulo);
    auto *regimen = new QLabel(QStringLiteral("AFIP RG 3645/2014 (Compatible Expensas v 4.0)"));
    PageControl1 = new QTabWidget;
    PageControl1->addTab(paginaPrincipal(), QStringLiteral("Datos principales"));
    PageControl1->addTab(paginaDomicilio(), QStringLiteral("Domicilio"));
    paginaExterior_ = paginaExterior();
    PageControl1->addTab(paginaExterior_, QStringLiteral("Domicilio en el exterior"));

    BtnEditar = new QPushButton(QStringLiteral("Editar"));
    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"));
    SpeedButton1 = new QPushButton(QStringLiteral("Exportar"));
    Label23 = new QPushButton(QStringLiteral("Cerrar"));
    BtnEditar->setObjectName(QStringLiteral("BtnEditar"));
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    connect(BtnEditar, &QPushButton::clicked, this, &TFormOcupantes::BtnEditarClick);
    guardEdits(dm_.DSOcupantes, [this] { BtnAceptarClick(); });
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormOcupantes::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormOcupantes::BtnCancelarClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormOcupantes::SpeedButton1Click);
    connect(Label23, &QPushButton::clicked, this, &QDialog::accept);
    StatusBar1 = new QLabel;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    auto *botones = new QHBoxLayout;
    for (QPushButton *boton : {BtnEditar, BtnAceptar, BtnCancelar, SpeedButton1})
        botones->addWidget(boton);
    botones->addStretch();
    botones->addWidget(Label23);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelTitulo);
    layout->addWidget(regimen);
    layout->addWidget(PageControl1);
    layout->addLayout(botones);
    layout->addWidget(StatusBar1);
    PageControl1->setCurrentIndex(0);
}

TFormOcupantes::~TFormOcupantes() = default;

// Creates the editor of one text field and registers it in Edits, so that it is loaded and saved
// without further code. The name must be a field of the table, and a name used twice would leave
// the first editor out of the register.
QLineEdit *TFormOcupantes::edit(const QString &campo)
{
    auto *e = new QLineEdit;
    e->setObjectName(campo);
    const db::Field *f = dm_.Ocupantes->findField(campo);
    // Keeps the user from typing more than the field can hold; a field without a size leaves the
    // editor's default limit.
    if (f && f->size() > 0)
        e->setMaxLength(f->size());
    // textEdited answers to typing and not to setText, so loading a record does not start an edit.
    connect(e, &QLineEdit::textEdited, this, &TFormOcupantes::aEdicion);
    Edits.insert(campo, e);
    return e;
}

// Like edit, for a boolean field. clicked is not emitted by setChecked, so leerFicha can tick the
// box without starting an edit.
QCheckBox *TFormOcupantes::check(const QString &campo, const QString &titulo)
{
    auto *c = new QCheckBox(titulo);
    c->setObjectName(campo);
    connect(c, &QCheckBox::clicked, this, &TFormOcupantes::aEdicion);
    Checks.insert(campo, c);
    return c;
}

// Registers the combo with the rule that turns its position into the stored value: the position,
// the position + 1, or a document type code. A wrong rule would save a valid-looking number that
// means another choice.
QComboBox *TFormOcupantes::lista(const QString &campo, const QStringList &items, Lista::Valor valor)
{
    auto *c = new QComboBox;
    c->setObjectName(campo);
    c->addItems(items);
    connect(c, &QComboBox::activated, this, &TFormOcupantes::aEdicion);
    listas_ << Lista{c, campo, valor};
    return c;
}

QWidget *TFormOcupantes::paginaPrincipal()
{
    CBIdentificacion = lista(QStringLiteral("OCUPANTE"), Identificaciones, Lista::PosicionMasUno);
    CBTipoDoc = lista(QStringLiteral("TIPODOC"), TiposDeDocumento, Lista::TipoDocumento);
    CBTipoDocProp = lista(QStringLiteral("TIPODOC_PROP"), TiposDeDocumento, Lista::TipoDocumento);
    CBModoPago = lista(QStringLiteral("MODO_PAGO"), ModalidadesDePago, Lista::PosicionMasUno);
    DBCheckBox2 = check(QStringLiteral("EXTRANJERO"), QStringLiteral("Extranjero"));
    // toggled and not clicked, because the foreign page must follow the box also when leerFicha
    // sets it.
    connect(DBCheckBox2, &QCheckBox::toggled, this, &TFormOcupantes::extranjeroCambiado);
    auto *pagina = new QWidget;
    auto *f = new QFormLayout(pagina);
    f->addRow(QStringLiteral("Identificación del ocupante:"), CBIdentificacion);
    f->addRow(QStringLiteral("Tipo de documento:"), CBTipoDoc);
    f->addRow(QStringLiteral("Número:"), edit(QStringLiteral("NRODOC")));
    f->addRow(QStringLiteral("Apellido y nombre:"), edit(QStringLiteral("APEYNOMBRE")));
    f->addRow(QString(), DBCheckBox2);
    f->addRow(QStringLiteral("Tipo de documento del propietario:"), CBTipoDocProp);
    f->addRow(QStringLiteral("Número:"), edit(QStringLiteral("NRODOC_PROP")));
    f->addRow(QStringLiteral("Apellido y nombre:"), edit(QStringLiteral("APEYNOMBRE_PROP")));
    f->addRow(QString(), check(QStringLiteral("EXTRANJERO_PROP"), QStringLiteral("Extranjero")));
    f->addRow(QStringLiteral("Modalidad de pago usada en la última cobranza:"), CBModoPago);
    return pagina;
}

// Builds the same eleven fields twice, once for each address, side by side. The suffix completes
// the field name: "CALLE" gives "CALLE_OCUPA" and "CALLE_ALTERN".
QWidget *TFormOcupantes::paginaDomicilio()
{
    auto *pagina = new QWidget;
    auto *fila = new QHBoxLayout(pagina);
    const QList<std::pair<const char *, const char *>> campos{
        {"CALLE", "Calle:"},   {"NUMERO", "Número:"}, {"PISO", "Piso:"},           {"DEPTO", "Depto./Oficina:"},
        {"SECTOR", "Sector:"}, {"TORRE", "Torre:"},   {"MANZANA", "Manzana:"},     {"LOCALIDAD", "Localidad:"},
        {"PCIA", "Provincia:"}, {"CODPOSTAL", "Código postal:"}, {"UF", "Unidad funcional:"}};
    for (const QString &sufijo : {QStringLiteral("_OCUPA"), QStringLiteral("_ALTERN")}) {
        auto *f = new QFormLayout;
        f->addRow(new QLabel(sufijo == QStringLiteral("_OCUPA") ? QStringLiteral("Domicilio del inmueble")
                                                                : QStringLiteral("Domicilio alternativo")));
        for (const auto &[campo, titulo] : campos) {
            const QString nombre = QString::fromLatin1(campo) + sufijo;
            if (QString::fromLatin1(campo) == QStringLiteral("PCIA")) {
                QComboBox *provincias = lista(nombre, ProvinciasAfip, Lista::Posicion);
                (sufijo == QStringLiteral("_OCUPA") ? CBProvinciaOcupa : CBProvinciaAltern) = provincias;
                f->addRow(QString::fromUtf8(titulo), provincias);
            } else {
                f->addRow(QString::fromUtf8(titulo), edit(nombre));
            }
        }
        fila->addLayout(f);
    }
    return pagina;
}

QWidget *TFormOcupantes::paginaExterior()
{
    // The three country lists start empty; FormShow fills them once the file is known to be there.
    CBResidenciaTributaria = lista(QStringLiteral("PAIS_TRIBUTO"), {}, Lista::Posicion);
    CBNacionalidad = lista(QStringLiteral("NACIONALIDAD"), {}, Lista::Posicion);
    CBPaisNacimiento = lista(QStringLiteral("PAIS_NACIMIENTO"), {}, Lista::Posicion);
    CBTipoEntidad = lista(QStringLiteral("ENTIDAD"), TiposDeEntidad, Lista::Posicion);
    // Connected after lista has filled the combo. Filling selects the first entry and signals a
    // change, which would run tipoDePersona before the labels and the radio group it uses exist.
    connect(CBTipoEntidad, &QComboBox::currentIndexChanged, this, &TFormOcupantes::tipoDePersona);
    DatePicker = new ui::DateEdit;
    DatePicker->setObjectName(QStringLiteral("DatePicker"));
    DatePicker->setCalendarPopup(true);
    DatePicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // This signal also fires when the date is set from code, which is why aEdicion has to look at
    // leyendo_.
    connect(DatePicker, &QDateEdit::userDateChanged, this, &TFormOcupantes::aEdicion);
    DBRadioGroup1 = new QButtonGroup(this);
    auto *fisica = new QRadioButton(QStringLiteral("Física"));
    auto *juridica = new QRadioButton(QStringLiteral("Jurídica"));
    // The button ids are the values stored in TIPO_PERSONA, 1 and 2; leerFicha and escribirListas
    // use them without conversion.
    DBRadioGroup1->addButton(fisica, 1);
    DBRadioGroup1->addButton(juridica, 2);
    connect(DBRadioGroup1, &QButtonGroup::idClicked, this, [this] {
        aEdicion();
        tipoDePersona();
    });
    CheckResidente = check(QStringLiteral("RESIDENTE"), QStringLiteral("Residente"));
    LabelOtros = new QLabel(QStringLiteral("Otros:"));
    LabelFecha = new QLabel(QStringLiteral("Fecha de Nacimiento"));
    LabelNacionalidad = new QLabel(QStringLiteral("Nacionalidad"));
    LabelEntidad = new QLabel(QStringLiteral("Tipo de entidad:"));
    auto *persona = new QHBoxLayout;
    persona->addWidget(new QLabel(QStringLiteral("Tipo de Persona")));
    persona->addWidget(fisica);
    persona->addWidget(juridica);
    persona->addWidget(CheckResidente);
    auto *pagina = new QWidget;
    auto *f = new QFormLayout(pagina);
    f->addRow(QStringLiteral("Domicilio en el exterior:"), edit(QStringLiteral("DOMICILIO_EXTERIOR")));
    f->addRow(QStringLiteral("Representante:"), edit(QStringLiteral("REPRESENTANTE")));
    f->addRow(QStringLiteral("CUIT del representante:"), edit(QStringLiteral("CUIT_REPRESENTANTE")));
    f->addRow(QStringLiteral("NIF:"), edit(QStringLiteral("NIF")));
    f->addRow(QStringLiteral("Residencia tributaria:"), CBResidenciaTributaria);
    f->addRow(LabelNacionalidad, CBNacionalidad);
    f->addRow(QStringLiteral("País de nacimiento:"), CBPaisNacimiento);
    f->addRow(LabelFecha, DatePicker);
    f->addRow(persona);
    f->addRow(LabelEntidad, CBTipoEntidad);
    f->addRow(LabelOtros, edit(QStringLiteral("DETALLE_OTROS")));
    return pagina;
}

// Prepares the window for the current owner each time it is shown. The order matters: country
// lists first, then the occupant's record, then the buttons attached to its data source, and the
// screen filled last.
void TFormOcupantes::FormShow()
{
    StatusBar1->clear();
    LabelTitulo->setText(QStringLiteral("Propietario: ") + dm_.Propietarios->fieldByName(QStringLiteral("NOMBRE"))->asString());
    // ArchivoDePaises has already tried to copy the program's list, so a file still absent here
    // could not be provided.
    if (!QFileInfo(ArchivoDePaises(DirDatos)).isFile()) {
        // Without the countries no record is opened: nothing to edit or export.
        StatusBar1->setText(QStringLiteral("No se encontró el archivo \"Paises.dat\"."));
        for (QPushButton *boton : {BtnEditar, BtnAceptar, BtnCancelar, SpeedButton1})
            boton->setEnabled(false);
        PageControl1->setEnabled(false);
        return;
    }
    // Undoes the disabling above, in case an earlier showing did not find the file.
    PageControl1->setEnabled(true);
    SpeedButton1->setEnabled(true);
    try {
        // The window can be shown several times, so a list is filled only while empty, or its
        // countries would be repeated. It must be full before leerFicha: a position beyond the
        // items leaves nothing selected, and accepting would then store -1.
        if (CBResidenciaTributaria->count() == 0)
            CBResidenciaTributaria->addItems(LeerPaises(DirDatos));
        for (QComboBox *paises : {CBNacionalidad, CBPaisNacimiento})
            if (paises->count() == 0)
                paises->addItems(LeerPaises(DirDatos));
        AbrirFichaDeOcupante(dm_);
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
    }
    dm_.Botones->adjuntar(dm_.DSOcupantes, this);
    leerFicha();
}

void TFormOcupantes::FormHide()
{
    if (dm_.Botones)
        dm_.Botones->soltar(dm_.DSOcupantes, this);
}

// Copies the current row to the screen, replacing whatever the widgets held.
void TFormOcupantes::leerFicha()
{
    // Set while the widgets change so that their signals do not put the table in edit state; the
    // date editor is the one that signals on changes from code.
    leyendo_ = true;
    const db::Table &o = *dm_.Ocupantes;
    for (auto it = Edits.cbegin(); it != Edits.cend(); ++it)
        it.value()->setText(o.fieldByName(it.key())->asString());
    for (auto it = Checks.cbegin(); it != Checks.cend(); ++it)
        it.value()->setChecked(o.fieldByName(it.key())->asBoolean());
    for (const Lista &l : listas_) {
        const db::Field *f = o.fieldByName(l.campo);
        // A null becomes -1 and ends as no selection under the position rules. With PosicionMasUno
        // a stored 5 selects position 4, "LOCATARIO", and a stored 0 selects nothing.
        const int valor = f->isNull() ? -1 : int(f->asInteger());
        l.combo->setCurrentIndex(l.valor == Lista::PosicionMasUno ? valor - 1
                                 : l.valor == Lista::TipoDocumento ? IndiceTipoDocumento(valor)
                                                                   : valor);
    }
    const int persona = int(o.fieldByName(QStringLiteral("TIPO_PERSONA"))->asInteger());
    if (QAbstractButton *boton = DBRadioGroup1->button(persona)) {
        boton->setChecked(true);
    } else {
        // The type is neither 1 nor 2, so no button may stay checked. An exclusive group does not
        // let its checked button be cleared, hence the exclusivity is lifted for a moment.
        DBRadioGroup1->setExclusive(false);
        for (QAbstractButton *b : DBRadioGroup1->buttons())
            b->setChecked(false);
        DBRadioGroup1->setExclusive(true);
    }
    DatePicker->setDate(o.fieldByName(QStringLiteral("FECHA"))->asDate());
    // Called directly because toggled is silent when the box already had the new value, while the
    // person type may still have changed.
    extranjeroCambiado();
    leyendo_ = false;
}

// Puts the table in edit state at the user's first change. Once it is editing or inserting, later
// changes leave it alone.
void TFormOcupantes::aEdicion()
{
    if (!leyendo_ && dm_.Ocupantes->state() == db::Table::State::Browse)
        dm_.Ocupantes->edit();
}

void TFormOcupantes::extranjeroCambiado()
{
    paginaExterior_->setEnabled(DBCheckBox2->isChecked());
    tipoDePersona();
}

// Adapts the page to the person type: 1 shows residence, 2 the entity type, and the detail only
// with the last entity, "OTROS". With no type chosen checkedId is -1 and both are hidden. Hiding
// does not clear: escribirListas still saves what hidden widgets hold.
void TFormOcupantes::tipoDePersona()
{
    const int persona = DBRadioGroup1->checkedId();
    const bool juridica = persona == 2;
    CBTipoEntidad->setVisible(juridica);
    LabelEntidad->setVisible(juridica);
    CheckResidente->setVisible(persona == 1);
    const bool otros = juridica && CBTipoEntidad->currentIndex() == TiposDeEntidad.size() - 1;
    LabelOtros->setVisible(otros);
    Edits.value(QStringLiteral("DETALLE_OTROS"))->setVisible(otros);
    LabelFecha->setText(persona == 1 ? QStringLiteral("Fecha de Nacimiento") : QStringLiteral("Fecha de Constitución"));
    LabelNacionalidad->setText(persona == 1 ? QStringLiteral("Nacionalidad") : QStringLiteral("País de Constitución"));
}

void TFormOcupantes::BtnEditarClick()
{
    dm_.Ocupantes->edit();
}

// Copies all registered widgets to the row, touched or not. The table must already be in edit or
// insert state, which BtnAceptarClick sees to.
void TFormOcupantes::escribirListas()
{
    db::Table &o = *dm_.Ocupantes;
    for (auto it = Edits.cbegin(); it != Edits.cend(); ++it)
        o.fieldByName(it.key())->setValue(it.value()->text());
    for (auto it = Checks.cbegin(); it != Checks.cend(); ++it)
        o.fieldByName(it.key())->setValue(it.value()->isChecked());
    for (const Lista &l : listas_) {
        const int i = l.combo->currentIndex();
        // What is stored without a selection depends on the rule: 0 for position + 1, null for a
        // document type, -1 for a plain position. RegistroDeUnidad counts on that -1 to see that
        // no entity was chosen and, in the export, to fall back to the property's province.
        const QVariant valor = l.valor == Lista::PosicionMasUno ? QVariant(i + 1)
                               : l.valor == Lista::TipoDocumento ? (i >= 0 ? QVariant(CodigosTipoDocumento.value(i)) : QVariant())
                                                                 : QVariant(i);
        o.fieldByName(l.campo)->setValue(valor);
    }
    // checkedId is -1 with no button checked; it is stored as 0, which matches no button when read
    // back.
    o.fieldByName(QStringLiteral("TIPO_PERSONA"))->setValue(std::max(0, DBRadioGroup1->checkedId()));
    o.fieldByName(QStringLiteral("FECHA"))->setValue(DatePicker->date());
}

void TFormOcupantes::BtnAceptarClick()
{
    db::Table &o = *dm_.Ocupantes;
    // Accepting without having changed anything finds the table still browsing, and fields can
    // only be written while editing.
    if (o.state() == db::Table::State::Browse)
        o.edit();
    escribirListas();
    if (!GrabarOAvisar(o))
        return;
    try {
        // Runs once the record is saved, so the message informs and does not undo the saving. The
        // export applies the same rule before writing a line.
        VerificarIdentidad(o);
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
    }
}

// Discards the table's changes and reloads the screen. Without the reload the discarded text would
// stay in the widgets, and the next accept would save it.
void TFormOcupantes::BtnCancelarClick()
{
    dm_.Ocupantes->cancel();
    leerFicha();
}

// Exports from the table and not from the widgets, so text typed but not accepted is not in the
// file. It goes through three steps, reading the last liquidation, checking and writing, and stops
// at the first that fails.
void TFormOcupantes::SpeedButton1Click()
{
    std::optional<PagosDeLiquidacion> pagos;
    try {
        pagos = PagosUltimaLiquidacion(dm_, dm_.Propietarios->fieldByName(QStringLiteral("COD"))->asFloat(),
                                       int(dm_.Propietarios->fieldByName(QStringLiteral("EDIFICIO"))->asInteger()));
    } catch (const FallaDePlanilla &falla) {
        MensajeError(falla.mensaje);
        return;
    }
    // Also protects the dereference of pagos below: ReparoDeExportacion has to give a reason
    // whenever pagos is empty, and a change to its checks must keep that.
    if (const auto reparo = ReparoDeExportacion(dm_, pagos)) {
        if (reparo->esError)
            MensajeError(reparo->mensaje);
        else
            MensajeAdvertencia(reparo->mensaje);
        return;
    }
    try {
        // The file is written while the message text is being built, so a failure goes to the
        // catch and no success message appears.
        MensajeInformacion(QStringLiteral("El archivo fue exportado a ") + ExportarUnidad(dm_, *pagos));
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
    }
}
