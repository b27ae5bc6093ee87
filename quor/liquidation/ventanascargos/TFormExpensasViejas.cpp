/*
 * Builds a list of past periods from a date range, a frequency and an amount, and enters them into
 * an owner's current account. SpeedButton3Click checks the inputs and appends the generated
 * periods, the two delete handlers remove one row or all of them, and BtnAceptarClick asks for
 * confirmation and posts the list. The rows on screen and periodos_ are parallel: row n of
 * ListView1 stands for element n of periodos_, and it is periodos_ that gets posted. Every handler
 * that changes one must change the other in the same way. The owner is the current row of
 * DM1->Propietarios, so it must be positioned before the window is used.
 */
#include "quor/liquidation/ventanascargos/TFormExpensasViejas.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ChosenItemCommand.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormExpensasViejas *FormExpensasViejas = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Makes a date picker through the shared SelectorDeFecha helper and sets its starting day.
QDateEdit *Fecha(const QDate &dia, QWidget *padre)
{
    QDateEdit *f = SelectorDeFecha(padre);
    f->setDate(dia);
    return f;
}

} // namespace

TFormExpensasViejas::TFormExpensasViejas(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(640, 460);
    setWindowTitle(q("Ingresar períodos anteriores"));
    LabelTitulo = PanelDeTitulo(this, q("Ingresar períodos anteriores"));
    // The range starts as the last 30 days: opened on 31 March, it offers 1 March to 31 March.
    DTPInicio = Fecha(sys::Clock::today().addDays(-30), this);
    DTPFin = Fecha(sys::Clock::today(), this);
    CBFrecuencia = new QComboBox(this);
    // The position in this list is what SpeedButton3Click passes to Frecuencia, so reordering or
    // inserting entries changes the meaning of a choice.
    CBFrecuencia->addItems({q("Semanal"), q("Mensual"), q("Bimestral"), q("Trimestral"), q("Cuatrimestral")});
    EditImporte = new QLineEdit(this);
    SpeedButton3 = new QPushButton(q("Ingresar >>"), this);
    SpeedButton2 = new QPushButton(q("Borrar"), this);
    SpeedButton1 = new QPushButton(q("Borrar todo"), this);
    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnCancelar = new QPushButton(q("Cancelar"), this);
    Label11 = new QPushButton(q("Cerrar"), this);
    Label11->setFlat(true);
    ListView1 = new QTreeWidget(this);
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({q("Fecha"), q("Concepto"), q("Importe")});
    ListView1->setColumnWidth(0, 90);
    ListView1->setColumnWidth(1, 260);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *cuerpo = new QHBoxLayout;
    auto *datos = new QGridLayout;
    int fila = 0;
    // The first pair spells out its type so that the remaining braced pairs can be deduced. Each
    // turn fills one grid row, label in column 0 and control in column 1, and leaves fila at the
    // next free row.
    for (const auto &[texto, control] : {std::pair<const char *, QWidget *>{"Inicio", DTPInicio}, {"Fin", DTPFin},
                                         {"Frecuencia", CBFrecuencia}, {"Importe:", EditImporte}}) {
        datos->addWidget(new QLabel(q(texto), this), fila, 0);
        datos->addWidget(control, fila++, 1);
    }
    datos->addWidget(SpeedButton3, fila++, 1);
    // The row after the button takes the spare height, which keeps the inputs together at the top.
    datos->setRowStretch(fila, 1);
    cuerpo->addLayout(datos);
    auto *lista = new QVBoxLayout;
    lista->addWidget(ListView1, 1);
    auto *borrar = new QHBoxLayout;
    borrar->addWidget(SpeedButton2);
    borrar->addWidget(SpeedButton1);
    borrar->addStretch(1);
    lista->addLayout(borrar);
    cuerpo->addLayout(lista, 1);
    capa->addLayout(cuerpo, 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(BtnAceptar);
    pie->addWidget(BtnCancelar);
    pie->addWidget(Label11);
    capa->addLayout(pie);

    connect(SpeedButton3, &QPushButton::clicked, this, &TFormExpensasViejas::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormExpensasViejas::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormExpensasViejas::SpeedButton1Click);
    ui::followChosenItem(SpeedButton2, ListView1);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormExpensasViejas::BtnAceptarClick);
    // Cancelling and closing both reject without clearing the list, so rows already built stay in
    // this window object.
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Label11, &QPushButton::clicked, this, &QDialog::reject);
}

TFormExpensasViejas::~TFormExpensasViejas() = default;

void TFormExpensasViejas::SpeedButton3Click()
{
    // An empty string means the inputs are valid. Otherwise the text is shown and nothing is
    // added.
    const QString error = ErrorDePeriodos(DTPInicio->date(), DTPFin->date(), EditImporte->text());
    if (!error.isEmpty()) {
        MensajeInformacion(error);
        return;
    }
    const QList<PeriodoAnterior> nuevos = PeriodosAnteriores(DTPInicio->date(), DTPFin->date(),
                                                             Frecuencia(CBFrecuencia->currentIndex()), EditImporte->text());
    // The tree takes ownership of each item through its parent argument. Items are appended in the
    // order of nuevos, and the same list is then added to periodos_, which keeps the indexes
    // aligned.
    for (const PeriodoAnterior &p : nuevos)
        new QTreeWidgetItem(ListView1, {FechaCorta(p.fecha), p.concepto, p.importe});
    periodos_ += nuevos;
}

void TFormExpensasViejas::SpeedButton2Click()
{
    // With no current item the index is -1, and nothing is removed.
    const int fila = ListView1->indexOfTopLevelItem(ListView1->currentItem());
    if (fila < 0)
        return;
    // takeTopLevelItem gives up ownership, so the item must be deleted here. The same index then
    // removes the matching period.
    delete ListView1->takeTopLevelItem(fila);
    periodos_.removeAt(fila);
}

void TFormExpensasViejas::SpeedButton1Click()
{
    ListView1->clear();
    periodos_.clear();
}

void TFormExpensasViejas::BtnAceptarClick()
{
    // Names the owner whose account will receive the rows. Any answer other than 6 returns with
    // the list untouched.
    if (MensajeConfirmacion(q("Esta operación ingresará los registros creados a la  cuenta corriente de: \r")
                            + DM1->Propietarios->fieldByName(q("NOMBRE"))->asString() + q(". ¿Desea proceder?"))
        != 6)
        return;
    // On failure the window stays open with its rows, so the user can try again without rebuilding
    // them.
    if (!EjecutarOperacion([this] { IngresarPeriodos(*DM1, periodos_); }, q("No se ingresaron los períodos.")))
        return;
    // Clearing after a successful posting keeps the same periods from being entered again if this
    // window object is reopened.
    SpeedButton1Click();
    accept();
}
