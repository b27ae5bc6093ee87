/*
 * Searches the claims by unit, entry date or control date and lists the matches. criterios()
 * builds the controls, and FormShow() reads the buildings, their units and the sectors into the
 * combos, through helpers that can repeat a failed read later. BuscarClick() gathers the criteria,
 * turns them into a filter on DM2->Reclamos and shows either the grid, which is bound to that
 * table, or the "no rows" panel. ComboEdificio and codigosEdificios_ run in parallel: the code at
 * position i belongs to the building at position i.
 */
#include "reclamos/TFormConsulta.h"

#include "reclamos/Apariencia.h"
#include "reclamos/ConsultaDeReclamos.h"
#include "reclamos/FilasLeidas.h"
#include "reclamos/TDM2.h"

#include "common/ComboQueSeVuelveALeer.h"
#include "common/LecturaFallida.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/WholeNumberEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

TFormConsulta *FormConsulta = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Returns the control with its own type, so it can be named in the same expression that creates
// it.
template <typename T> T *Nombrado(T *control, const char *nombre)
{
    control->setObjectName(q(nombre));
    return control;
}

QDateEdit *Fecha(const char *nombre, QWidget *padre)
{
    auto *fecha = Nombrado(new ui::DateEdit(sys::Clock::today(), padre), nombre);
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(q("dd/MM/yyyy"));
    return fecha;
}

// Fills `combo` with the `campo` of every row of `tabla`'s table that `filtro` selects, through
// LlenarComboYVolverALeer: a read that failed is told as one of `que` and made again by itself.
void LlenarConTextos(QComboBox &combo, const db::Table &tabla, const char *campo, const QString &que,
                     const QString &filtro = QString(), bool elegirElPrimero = true)
{
    // The reading function may run again after this call has ended. It therefore holds its own
    // copies of `que` and `filtro`, while the combo and the table are kept by reference and must
    // outlive any repeat.
    LlenarComboYVolverALeer(
        combo, *tabla.database(),
        [&combo, &tabla, campo, que, filtro] {
            return LeerFilasOAvisar(
                tabla, que, [&combo, campo](db::Table &t) { combo.addItem(t.fieldByName(q(campo))->asString()); }, filtro);
        },
        {}, elegirElPrimero);
}

} // namespace

TFormConsulta::TFormConsulta(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      DBGrid1(Nombrado(new ui::DBGrid(DM2->DSReclamos, ColumnasDeReclamos(), this), "DBGrid1")),
      PanelVacio(Nombrado(new QLabel(q("No hay registros en esta vista"), this), "PanelVacio")),
      StatusBar1(Nombrado(new QStatusBar(this), "StatusBar1")),
      vista_(new QStackedWidget(this))
{
    setWindowTitle(q("Consultas"));
    DBGrid1->setReadOnly(true);
    PanelVacio->setAlignment(Qt::AlignCenter);
    PanelVacio->setAutoFillBackground(true);
    // Grid and panel share one place in the window; only one of the two is seen at a time.
    vista_->addWidget(DBGrid1);
    vista_->addWidget(PanelVacio);
    StatusBar1->setSizeGripEnabled(false);

    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDegradado(q("Fichero de reclamos"), this));
    columna->addWidget(criterios());
    columna->addWidget(vista_, 1);
    columna->addWidget(StatusBar1);
    resize(900, 560);
}

QWidget *TFormConsulta::criterios()
{
    auto *panel = new QWidget(this);
    RadioUnidad = Nombrado(new QRadioButton(q("Filtrar por unidad"), panel), "RadioUnidad");
    RadioIngreso = Nombrado(new QRadioButton(q("Filtrar por fecha de ingreso"), panel), "RadioIngreso");
    RadioControl = Nombrado(new QRadioButton(q("Filtrar por fecha de control"), panel), "RadioControl");
    auto *modos = new QButtonGroup(panel);
    for (QRadioButton *modo : {RadioUnidad, RadioIngreso, RadioControl})
        modos->addButton(modo);
    RadioUnidad->setChecked(true);
    ComboEdificio = Nombrado(new QComboBox(panel), "ComboEdificio");
    ComboEdificio->setMinimumContentsLength(25);
    ComboPropietario = Nombrado(new QComboBox(panel), "ComboPropietario");
    ComboPropietario->setMinimumContentsLength(10);
    ComboSector = Nombrado(new QComboBox(panel), "ComboSector");
    ComboSector->setMinimumContentsLength(15);
    DatePicker1 = Fecha("DatePicker1", panel);
    DatePicker2 = Fecha("DatePicker2", panel);
    DatePicker2->setToolTip(q("Desde..."));
    Edit1 = Nombrado(new ui::WholeNumberEdit(panel), "Edit1");
    Edit1->setRange(1, 30);
    Edit1->setValue(1);
    CheckAnteriores = Nombrado(new QCheckBox(q("Incluir anteriores"), panel), "CheckAnteriores");
    LabelHasta = Nombrado(new QLabel(panel), "LabelHasta");
    BtnBuscar = Boton("Buscar", "BtnBuscar", panel);

    auto *g = new QGridLayout(panel);
    g->addWidget(RadioUnidad, 0, 0);
    g->addWidget(new QLabel(q("Consorcio:"), panel), 0, 1);
    g->addWidget(ComboEdificio, 0, 2);
    g->addWidget(new QLabel(q("Unidad:"), panel), 0, 3);
    g->addWidget(ComboPropietario, 0, 4);
    g->addWidget(new QLabel(q("Espacio común:"), panel), 0, 5);
    g->addWidget(ComboSector, 0, 6);
    g->addWidget(RadioIngreso, 1, 0);
    g->addWidget(new QLabel(q("Fecha:"), panel), 1, 1);
    g->addWidget(DatePicker1, 1, 2, Qt::AlignLeft);
    g->addWidget(RadioControl, 2, 0);
    g->addWidget(new QLabel(q("Control:"), panel), 2, 1);
    auto *control = new QHBoxLayout;
    control->addWidget(DatePicker2);
    control->addWidget(Edit1);
    control->addWidget(new QLabel(q("días"), panel));
    control->addWidget(LabelHasta);
    control->addWidget(CheckAnteriores);
    control->addStretch();
    g->addLayout(control, 2, 2, 1, 5);
    g->addWidget(BtnBuscar, 2, 7);
    // Column 8 is empty and takes the spare width, which keeps the criteria together on the left.
    g->setColumnStretch(8, 1);
    // Each mode enables its own criteria only.
    for (QRadioButton *modo : {RadioUnidad, RadioIngreso, RadioControl})
        connect(modo, &QRadioButton::toggled, this, &TFormConsulta::habilitar);
    // Called by hand once, because the initial mode and number of days were set before the signals
    // were connected.
    mostrarHasta();
    habilitar();

    // activated comes only from the user's choice, not from changes made by code. Filling the
    // combos therefore does not set off these handlers, and the two below can clear each other
    // without looping.
    connect(ComboEdificio, &QComboBox::activated, this, &TFormConsulta::llenarUnidades);
    // Unit and common area exclude each other: choosing one leaves the other with nothing
    // selected.
    connect(ComboPropietario, &QComboBox::activated, this, [this] { ComboSector->setCurrentIndex(-1); });
    connect(ComboSector, &QComboBox::activated, this, [this] { ComboPropietario->setCurrentIndex(-1); });
    connect(Edit1, &QSpinBox::valueChanged, this, &TFormConsulta::mostrarHasta);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormConsulta::BuscarClick);
    return panel;
}

// Changing mode fires toggled twice, for the button going off and for the one coming on. All the
// states are worked out again from the radio buttons each time, so the last call leaves the right
// ones.
void TFormConsulta::habilitar()
{
    for (QWidget *control : {static_cast<QWidget *>(ComboEdificio), static_cast<QWidget *>(ComboPropietario),
                             static_cast<QWidget *>(ComboSector)})
        control->setEnabled(RadioUnidad->isChecked());
    DatePicker1->setEnabled(RadioIngreso->isChecked());
    for (QWidget *control : {static_cast<QWidget *>(DatePicker2), static_cast<QWidget *>(Edit1),
                             static_cast<QWidget *>(CheckAnteriores), static_cast<QWidget *>(LabelHasta)})
        control->setEnabled(RadioControl->isChecked());
}

void TFormConsulta::mostrarHasta()
{
    // addDays() carries over the end of the month: 30/01/2023 and 3 days give "Hasta 02/02/2023".
    LabelHasta->setText(q("Hasta %1").arg(DatePicker2->date().addDays(Edit1->value()).toString(q("dd/MM/yyyy"))));
}

void TFormConsulta::FormShow()
{
    // Emptied before the first read, so a choice from an earlier showing is not carried over.
    ComboEdificio->clear();
    LlenarYVolverALeer(*ComboEdificio, *DM2->Edificios->database(), [this] {
        // When the read is repeated, the building chosen meanwhile is looked for again by name.
        const QString elegido = ComboEdificio->currentText();
        const QSignalBlocker callado(ComboEdificio);
        ComboEdificio->clear();
        // Emptied together with the combo, or the positions of the two lists would no longer
        // match.
        codigosEdificios_.clear();
        const bool leidos = LeerFilasOAvisar(*DM2->Edificios, LaListaDeEdificios(), [this](db::Table &edificios) {
            ComboEdificio->addItem(edificios.fieldByName(q("NOMBRE"))->asString());
            codigosEdificios_ << int(edificios.fieldByName(q("COD"))->asInteger());
        });
        // findText() gives -1 for a name that is gone or was never chosen, and max() turns that
        // into 0, the first building. With no buildings at all, the combo stays without a
        // selection.
        ComboEdificio->setCurrentIndex(std::max(ComboEdificio->findText(elegido), 0));
        // The selection above was made by code and emits no activated, so the units have to be
        // read from here.
        llenarUnidades();
        return leidos;
    });
    // No sector is chosen until the user chooses one.
    ComboSector->clear();
    LlenarConTextos(*ComboSector, *DM2->Comunes, "SECTOR", q("la lista de sectores"), QString(), false);
    // No search has been made yet, so the panel hides whatever rows the claims table holds at this
    // point.
    vista_->setCurrentWidget(PanelVacio);
}

void TFormConsulta::FormHide()
{
    // Without the codes, llenarUnidades() takes any position as "no building" until the list is
    // read again.
    codigosEdificios_.clear();
}

// The units of the chosen building's owners, the first selected.
void TFormConsulta::llenarUnidades()
{
    ComboPropietario->clear();
    // The default -1 covers both a combo with no selection and a position without a code.
    const int edificio = codigosEdificios_.value(ComboEdificio->currentIndex(), -1);
    // With no building there is nothing to read, and a reading still waiting for another one's
    // units is given up.
    if (edificio < 0)
        LlenarYVolverALeer(*ComboPropietario, *DM2->Propietarios->database(), [] { return true; });
    else
        LlenarConTextos(*ComboPropietario, *DM2->Propietarios, "UNIDAD", LaListaDePropietarios(edificio),
                        q("EDIFICIO = %1").arg(NumeroDeFiltro(edificio)));
}

void TFormConsulta::BuscarClick()
{
    ConsultaDeReclamos consulta;
    // The unit mode is what remains when neither date mode is checked.
    consulta.modo = RadioIngreso->isChecked() ? ConsultaDeReclamos::Modo::Ingreso
        : RadioControl->isChecked()           ? ConsultaDeReclamos::Modo::Control
                                              : ConsultaDeReclamos::Modo::Unidad;
    consulta.edificio = ComboEdificio->currentText();
    // A chosen common area goes in the place of the unit; otherwise the unit's text is used, which
    // is empty if none is selected.
    consulta.unidad = ComboSector->currentIndex() >= 0 ? ComboSector->currentText() : ComboPropietario->currentText();
    // Both dates, the days and the check box are copied in every mode, even from disabled
    // controls; `modo` tells which search is wanted.
    consulta.fecha = DatePicker1->date();
    consulta.control = DatePicker2->date();
    consulta.dias = Edit1->value();
    consulta.anteriores = CheckAnteriores->isChecked();
    const QString condicion = CondicionDeConsulta(consulta);
    db::Table &reclamos = *DM2->Reclamos;
    // The filter is off while its text is replaced and on again before first(), so isEmpty() below
    // speaks of the new selection. The grid needs no further call, as it reads this same table.
    reclamos.setFiltered(false);
    reclamos.setFilter(FiltroDeConsulta(condicion));
    reclamos.setFiltered(true);
    reclamos.first();
    vista_->setCurrentWidget(reclamos.isEmpty() ? static_cast<QWidget *>(PanelVacio) : DBGrid1);
    // The status bar shows the bare condition, not the filter text that FiltroDeConsulta() makes
    // from it.
    StatusBar1->showMessage(condicion);
}
