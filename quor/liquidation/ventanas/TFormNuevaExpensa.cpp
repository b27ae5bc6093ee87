/*
 * Runs the modal dialog that gathers the data of an expense sheet, either a new one or the current
 * row of CtaEdificio. FormShow fills the account list and then the fields, from that row when
 * Modificar is set and from the current month when it is not. The handlers keep the fields in step
 * during editing, and cambiando_ stops the two due dates from copying each other while code sets
 * both. BtnAceptarClick checks the entries and sets Aceptada, after which Datos() packs the fields
 * for the caller. Modificar, Edificio and MostrarCuentas have to be set before the dialog is
 * shown.
 */
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"

#include "quor/foundation/datos/LecturaFiltrada.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/CambiosDePlanilla.h"
#include "quor/liquidation/planilla/FechasDePlanilla.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DateEdit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

TFormNuevaExpensa *FormNuevaExpensa = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The parent owns the returned widget. The format puts the day first, so 03/04 reads as the third
// of April.
QDateEdit *NuevaFecha(QWidget *parent)
{
    auto *fecha = new ui::DateEdit(parent);
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(q("dd/MM/yyyy"));
    fecha->setMinimumWidth(110);
    return fecha;
}

// dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Saturday (6) shows in red and a Friday
// (5) in green. An invalid date gives 0 and is coloured as a weekday.
void MostrarDia(QLabel *etiqueta, const QDate &fecha)
{
    const bool finDeSemana = fecha.dayOfWeek() >= 6;
    etiqueta->setText(NombreDia(fecha));
    etiqueta->setStyleSheet(finDeSemana ? q("color: red") : q("color: green"));
}

} // namespace

// Only builds and connects the widgets, all of them owned by the dialog through Qt. The values
// wait for FormShow, because they depend on what the caller sets after construction.
TFormNuevaExpensa::TFormNuevaExpensa(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      ComboBox1(new QComboBox(this)), ComboBox2(new QComboBox(this)), EditNombre(new QLineEdit(this)),
      EditDescrip(new QLineEdit(this)), EditPeriodo(new QLineEdit(this)), EditNumero(new QLineEdit(this)),
      LabelNumero(new QLabel(q("Número:"), this)), Calendar1(new QCalendarWidget(this)), Image1(new QToolButton(this)),
      LabelCrear(new QPushButton(q("Crear"), this)), DatePickerFecha(NuevaFecha(this)), DatePicker1(NuevaFecha(this)),
      DatePicker2(NuevaFecha(this)), LabelDiaSemana1(new QLabel(this)), LabelDiaSemana2(new QLabel(this)),
      CheckBox1(new QCheckBox(q("Usar un solo vencimiento"), this)),
      CheckBoxPorcentuales(new QCheckBox(q("Imprimir los porcentajes"), this)),
      CheckBoxFijo(new QCheckBox(q("Prorratear montos fijos"), this)),
      CBBoleta(new QCheckBox(q("Incluir en el resumen con"), this)), Label8(new QLabel(q("las expensas comunes"), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)), BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setWindowTitle(q("Nueva Planilla de Gastos"));
    auto *titulo = new QLabel(q("Datos para la planilla de gastos"), this);
    titulo->setAutoFillBackground(true);
    setTitlePanel(titulo);

    // The position in this list is the value stored in the TIPO field: 0 ordinary, 1
    // extraordinary, 2 other. Reordering the items would change the meaning of the sheets already
    // stored.
    ComboBox1->addItems({q("Expensas Ordinarias"), q("Expensas Extraordinarias"), q("Otras")});
    Image1->setArrowType(Qt::RightArrow);
    Image1->setToolTip(q("Seleccione el período haciendo click en el primer día, y arrastrando el mouse hasta el "
                         "último día. Luego presione la flechita."));
    LabelCrear->setFlat(true);
    EditNumero->setMaximumWidth(80);

    auto *campos = new QFormLayout;
    campos->addRow(q("Tipo:"), ComboBox1);
    auto *cuenta = new QHBoxLayout;
    cuenta->addWidget(ComboBox2, 1);
    cuenta->addWidget(LabelCrear);
    campos->addRow(q("Cuenta:"), cuenta);
    // This row takes a label widget instead of a text so that FormShow can hide the label together
    // with the field.
    campos->addRow(LabelNumero, EditNumero);
    campos->addRow(q("Nombre:"), EditNombre);
    campos->addRow(q("Descripción:"), EditDescrip);
    campos->addRow(q("Período:"), EditPeriodo);
    auto *fecha = new QVBoxLayout;
    fecha->addWidget(DatePickerFecha);
    fecha->addWidget(new QLabel(q("Fecha que se usará para imputar en las ctas. ctes. de los propietarios."), this));
    campos->addRow(q("Fecha:"), fecha);
    for (const auto &[texto, picker, dia] : {std::tuple{"1er. Vencimiento:", DatePicker1, LabelDiaSemana1},
                                             std::tuple{"2do.Vencimiento:", DatePicker2, LabelDiaSemana2}}) {
        auto *fila = new QHBoxLayout;
        fila->addWidget(picker);
        fila->addWidget(dia, 1);
        campos->addRow(q(texto), fila);
    }
    auto *boleta = new QHBoxLayout;
    boleta->addWidget(CBBoleta);
    boleta->addWidget(Label8, 1);
    auto *opciones = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, CheckBoxPorcentuales, CheckBoxFijo})
        opciones->addWidget(w);
    opciones->addLayout(boleta);
    campos->addRow(opciones);

    auto *calendario = new QVBoxLayout;
    calendario->addWidget(Calendar1);
    calendario->addWidget(Image1, 0, Qt::AlignRight);
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addLayout(campos, 1);
    cuerpo->addLayout(calendario);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(cuerpo);
    columna->addLayout(botones);
    BtnAceptar->setDefault(true);

    // activated fires only when the user picks an item, so FormShow has to call ComboBox1Change
    // itself after setting the index. currentIndexChanged and dateChanged, used below, also fire
    // when code changes the value.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(Image1, &QToolButton::clicked, this, [this] { Image1Click(); });
    connect(LabelCrear, &QPushButton::clicked, this, [this] { LabelCrearClick(); });
    connect(DatePicker1, &QDateEdit::dateChanged, this, [this] { DatePicker1Change(); });
    connect(DatePicker2, &QDateEdit::dateChanged, this, [this] { DatePicker2Change(); });
    // clicked stays silent when code calls setChecked, so filling the form never copies one due
    // date over the other through this handler.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(EditNumero, &QLineEdit::textEdited, this, [this] { EditNumeroChange(); });
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BtnAceptarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A click starts the selection; a click with Shift held ends it, as dragging does.
    connect(Calendar1, &QCalendarWidget::clicked, this, [this](QDate dia) {
        // A plain click on the 5th makes a period of that one day. Shift and a click on the 20th
        // then extend it to 5–20, and a further Shift-click on the 12th shortens it to 5–12, since
        // the start stays in desde_.
        SeleccionarPeriodo(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier ? desde_ : dia, dia);
    });
}

// Accepts the two ends in either order and stores them sorted, so 20 then 5 gives 5 to 20; the
// loop in marcarPeriodo needs desde_ not to be after hasta_. The due dates don't move until Image1
// is clicked.
void TFormNuevaExpensa::SeleccionarPeriodo(const QDate &desde, const QDate &hasta)
{
    desde_ = std::min(desde, hasta);
    hasta_ = std::max(desde, hasta);
    EditPeriodo->setText(FechaCorta(desde_) + q(" al ") + FechaCorta(hasta_));
    marcarPeriodo();
}

// The calendar selects one day; every day of the period is painted as selected.
void TFormNuevaExpensa::marcarPeriodo()
{
    // A null date clears the format of every day, which removes the previous period before the new
    // one is painted.
    Calendar1->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat marcado;
    marcado.setBackground(Calendar1->palette().brush(QPalette::Highlight));
    marcado.setForeground(Calendar1->palette().brush(QPalette::HighlightedText));
    for (QDate dia = desde_; dia <= hasta_; dia = dia.addDays(1))
        Calendar1->setDateTextFormat(dia, marcado);
}

// Reads the current row of CtaEdificio, so that row must already be the sheet to change when
// Modificar is set. The account list is filled first because it looks up the sheet's account in
// the same row.
void TFormNuevaExpensa::FormShow()
{
    Aceptada = false;
    const db::Table &hoja = *DM1->CtaEdificio;
    NumeroOriginal = int(hoja.fieldByName(q("PLANILLA"))->asInteger());
    const QDate hoy = sys::Clock::today();
    desde_ = PrimerDiaMes(hoy);
    hasta_ = UltimoDiaMes(hoy);
    // Selecting a day from code does not emit clicked, so the period is painted here by hand and
    // EditPeriodo is left for the branches below.
    Calendar1->setSelectedDate(desde_);
    marcarPeriodo();
    llenarCuentas();
    LabelNumero->setVisible(Modificar);
    EditNumero->setVisible(Modificar);
    LabelCrear->setEnabled(!Modificar && MostrarCuentas);

    // With the single due date box still checked from an earlier showing, setting DatePicker1
    // would overwrite DatePicker2 and the reverse. The flag holds that copying back until both
    // dates are in place.
    cambiando_ = true;
    if (Modificar) {
        ComboBox1->setCurrentIndex(int(hoja.fieldByName(q("TIPO"))->asInteger()));
        // Must come before the texts are loaded: for types 0 and 1 it writes the standard name,
        // and for type 0 the current month as well, which the stored values then replace.
        ComboBox1Change();
        EditNombre->setText(hoja.fieldByName(q("NOMBRE"))->asString());
        EditDescrip->setText(hoja.fieldByName(q("DESCRIPCIO"))->asString());
        EditPeriodo->setText(hoja.fieldByName(q("PERIODO"))->asString());
        EditNumero->setText(hoja.fieldByName(q("PLANILLA"))->asString());
        DatePickerFecha->setDate(hoja.fieldByName(q("FECHA"))->asDate());
        const QDate vence = hoja.fieldByName(q("VENCE"))->asDate();
        QDate vence2 = hoja.fieldByName(q("VENCE2"))->asDate();
        // A sheet without a second due date gets one: the same day if the single due date box is
        // checked, otherwise a week later, so the 10th gives the 17th. The box is then set from
        // whether the two dates match.
        if (!vence2.isValid())
            vence2 = CheckBox1->isChecked() ? vence : vence.addDays(7);
        DatePicker1->setDate(vence);
        DatePicker2->setDate(vence2);
        CheckBoxPorcentuales->setChecked(hoja.fieldByName(q("PORCENTUALES"))->asBoolean());
        CheckBoxFijo->setChecked(hoja.fieldByName(q("PRORRATEOFIJO"))->asBoolean());
        CBBoleta->setChecked(hoja.fieldByName(q("BOLETA"))->asBoolean());
        CheckBox1->setChecked(vence == vence2);
    } else {
        ComboBox1->setCurrentIndex(0);
        ComboBox1Change();
        const FechasDePlanilla fechas = FechasDelMes(hoy, CheckBox1->isChecked());
        EditDescrip->setText(fechas.descripcion);
        EditPeriodo->setText(fechas.periodo);
        DatePickerFecha->setDate(fechas.fecha);
        DatePicker1->setDate(fechas.vence);
        DatePicker2->setDate(fechas.vence2);
        CBBoleta->setChecked(true);
    }
    cambiando_ = false;
    // Called directly because the index may have ended where it was without a signal, and Cuenta
    // has to match the list just filled.
    ComboBox2Change();
    mostrarDias();
    EditDescrip->setFocus();
}

// Removes the filter that llenarCuentas leaves on the shared Accounts table while the dialog is
// open.
void TFormNuevaExpensa::FormClose()
{
    ListaCuentas.clear();
    DM1->Accounts->setFiltered(false);
    DM1->Accounts->setFilter(QString());
}

// Loads the building's accounts that are not marked CTACTE. ListaCuentas holds the account numbers
// at the same positions as the names in ComboBox2, so both must be filled in the same pass and
// order.
void TFormNuevaExpensa::llenarCuentas()
{
    db::Table &cuentas = *DM1->Accounts;
    LlenarConCodigos(
        *ComboBox2, *cuentas.database(),
        [this, &cuentas] {
            ListaCuentas.clear();
            ComboBox2->clear();
            cuentas.setFilter(q("(Edificio = %1 ) and not CTACTE").arg(NumeroDeFiltro(Edificio)));
            cuentas.setFiltered(true);
            QStringList nombres;
            const bool leidas = RecorrerFilasOAvisar(cuentas, LaListaDeCuentas(Edificio), [this, &nombres](db::Table &t) {
                nombres << t.fieldByName(q("NOMBRE"))->asString();
                ListaCuentas << t.fieldByName(q("NUMERO"))->asString();
            });
            // Adding items to the empty combo selects the first one and fires ComboBox2Change,
            // which reads ListaCuentas; that is why the numbers are complete before the names go
            // in.
            ComboBox2->addItems(nombres);
            // A sheet changed offers its own account, a new one the building's first.
            const int suya = Modificar ? int(ListaCuentas.indexOf(DM1->CtaEdificio->fieldByName(q("CUENTA"))->asString())) : 0;
            // With accounts 0, 3 and 7 and a sheet on account 3, the index is 1. An account
            // missing from the list gives -1, which max turns into the first entry; an empty list
            // leaves nothing selected.
            ComboBox2->setCurrentIndex(nombres.isEmpty() ? -1 : std::max(0, suya));
            return leidas;
        },
        [this](int i) { return QVariant(ListaCuentas.value(i)); }, [this](bool) { ComboBox2Change(); });
}

// Type 2 keeps the name that is there, so the user's own text survives. Only type 0 rewrites the
// description.
void TFormNuevaExpensa::ComboBox1Change()
{
    const int tipo = ComboBox1->currentIndex();
    if (tipo == 0) {
        EditNombre->setText(q("Expensas Ordinarias"));
        const QDate hoy = sys::Clock::today();
        EditDescrip->setText(NombreMes(hoy) + q(" ") + AnioTexto(hoy));
    } else if (tipo == 1) {
        EditNombre->setText(q("Expensas Extraordinarias"));
    }
    EditDescrip->setFocus();
}

// With no selection the index is -1 and value() returns an empty string, which counts as different
// from account 0. Hiding CBBoleta leaves its check mark as it is, and Datos() still reports it.
void TFormNuevaExpensa::ComboBox2Change()
{
    Cuenta = ListaCuentas.value(ComboBox2->currentIndex());
    const bool otra = Cuenta != q("0");
    CBBoleta->setVisible(otra);
    Label8->setVisible(otra);
}

// The due days of the building's last ordinary sheet carry into the month after the period chosen.
void TFormNuevaExpensa::Image1Click()
{
    // The sheets table is shared with the rest of the program, so its filter, filter state and
    // current row are noted before the search moves them.
    db::Table &hojas = *DM1->CtaEdificio;
    const QString filtro = hojas.filter();
    const bool filtrada = hojas.isFiltered();
    const db::Table::Bookmark marca = hojas.bookmark();
    QDate vence, vence2;
    QString falla;
    try {
        const LecturaFiltrada ultima(hojas, q("(Edificio = %1) and (Cuenta = 0)").arg(NumeroDeFiltro(Edificio)), LaUltimaPlanilla(Edificio, 0),
                                     LecturaFiltrada::Fila::Ultima);
        if (ultima.hallada()) {
            vence = hojas.fieldByName(q("VENCE"))->asDate();
            vence2 = hojas.fieldByName(q("VENCE2"))->asDate();
        }
    } catch (const FallaDePlanilla &lectura) {
        falla = lectura.mensaje;
    }
    // Restored on success and on a failed read alike, and before any message is shown. The
    // bookmark goes last because changing the filter can move the current row.
    hojas.setFilter(filtro);
    hojas.setFiltered(filtrada);
    hojas.gotoBookmark(marca);
    // Days that could not be read are not a building without sheets: the dates stay as they are.
    if (!falla.isEmpty()) {
        MensajeError(falla);
        return;
    }

    // When the building has no sheet on account 0, both due dates are still null here and
    // FechasDelPeriodo receives them that way.
    const FechasDePlanilla fechas = FechasDelPeriodo(desde_, hasta_, vence, vence2);
    cambiando_ = true;
    EditDescrip->setText(fechas.descripcion);
    EditPeriodo->setText(fechas.periodo);
    DatePickerFecha->setDate(fechas.fecha);
    DatePicker1->setDate(fechas.vence);
    DatePicker2->setDate(fechas.vence2);
    CheckBox1->setChecked(fechas.vence == fechas.vence2);
    cambiando_ = false;
    mostrarDias();
}

// The accounts may have changed while their window was open, so the list is read again and the
// earlier choice is found by name. If that name is gone, the selection made by llenarCuentas
// stands.
void TFormNuevaExpensa::LabelCrearClick()
{
    if (!MostrarCuentas)
        return;
    const QString nombre = ComboBox2->currentText();
    MostrarCuentas();
    llenarCuentas();
    const int indice = ComboBox2->findText(nombre);
    if (indice >= 0)
        ComboBox2->setCurrentIndex(indice);
}

// Copies the date across when a single due date is wanted. The copy fires DatePicker2Change, which
// finds the dates equal and stops there, so the two handlers don't call each other endlessly.
void TFormNuevaExpensa::DatePicker1Change()
{
    if (!cambiando_ && CheckBox1->isChecked() && DatePicker2->date() != DatePicker1->date())
        DatePicker2->setDate(DatePicker1->date());
    mostrarDias();
}

void TFormNuevaExpensa::DatePicker2Change()
{
    if (!cambiando_ && CheckBox1->isChecked() && DatePicker1->date() != DatePicker2->date())
        DatePicker1->setDate(DatePicker2->date());
    mostrarDias();
}

void TFormNuevaExpensa::CheckBox1Click()
{
    if (CheckBox1->isChecked())
        DatePicker2->setDate(DatePicker1->date());
}

// Runs after each date change, even while cambiando_ is set. The error text replaces the second
// day's name, so it has to be written after MostrarDia; equal dates are accepted.
void TFormNuevaExpensa::mostrarDias()
{
    MostrarDia(LabelDiaSemana1, DatePicker1->date());
    MostrarDia(LabelDiaSemana2, DatePicker2->date());
    if (DatePicker2->date() < DatePicker1->date()) {
        LabelDiaSemana2->setText(q(" Error"));
        LabelDiaSemana2->setStyleSheet(q("color: red"));
    }
}

// Clears the whole field as soon as its text is not a number, does not fit an int or is zero, so
// typing a letter after 12 empties it. An empty field stands for NumeroOriginal.
void TFormNuevaExpensa::EditNumeroChange()
{
    bool esNumero = false;
    const int numero = EditNumero->text().toInt(&esNumero);
    if (!esNumero || numero == 0)
        EditNumero->clear();
}

// Each failed check returns with the dialog open and Aceptada still false, as FormShow left it.
void TFormNuevaExpensa::BtnAceptarClick()
{
    if (DatePicker2->date() < DatePicker1->date()) {
        MensajeAdvertencia(q("El segundo vencimiento debe ser posterior al primer vencimiento."));
        return;
    }
    if (ComboBox2->currentIndex() < 0) {
        MensajeAdvertencia(q("Es necesario asignar una cuenta a esta planilla."));
        ComboBox2->setFocus();
        return;
    }
    const QString cuenta = ListaCuentas.value(ComboBox2->currentIndex());
    const db::Table &hoja = *DM1->CtaEdificio;
    // A number or an account that changes must not take the key of another sheet.
    const int numero = EditNumero->text().isEmpty() ? NumeroOriginal : EditNumero->text().toInt();
    // The row itself already holds its own number and account, so the search for a used key runs
    // only if one of them differs. Changing sheet 8 to 9 is checked; saving it again as 8 is not.
    const bool otraClave = numero != NumeroOriginal || cuenta != hoja.fieldByName(q("CUENTA"))->asString();
    if (Modificar && otraClave && !hoja.isEmpty() && NumeroDePlanillaUsado(*DM1, Edificio, cuenta.toInt(), numero)) {
        MensajeAdvertencia(q("El numero de planilla ingresado ya existe y no puede ser utilizado."));
        EditNumero->setFocus();
        return;
    }
    Cuenta = cuenta;
    Aceptada = true;
    accept();
}

// Meant for after acceptance: an empty Cuenta would turn into 0, which is also a real account, and
// BtnAceptarClick is what rules out a missing selection. It reads Cuenta and not ListaCuentas,
// because FormClose empties the list.
DatosDePlanilla TFormNuevaExpensa::Datos() const
{
    DatosDePlanilla datos;
    datos.tipo = ComboBox1->currentIndex();
    datos.cuenta = Cuenta.toInt();
    datos.numero = EditNumero->text().isEmpty() ? NumeroOriginal : EditNumero->text().toInt();
    datos.nombre = EditNombre->text();
    datos.descripcion = EditDescrip->text();
    datos.periodo = EditPeriodo->text();
    datos.fecha = DatePickerFecha->date();
    datos.vence = DatePicker1->date();
    datos.vence2 = DatePicker2->date();
    datos.porcentuales = CheckBoxPorcentuales->isChecked();
    datos.prorrateoFijo = CheckBoxFijo->isChecked();
    datos.boleta = CBBoleta->isChecked();
    return datos;
}
