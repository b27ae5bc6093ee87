/*
 * Edits four fixed charges for a list of owners in memory and writes them together on acceptance.
 * FormShow empties the controls and has Llenar fill them; Llenar may run again after a failed
 * read, so it first collects what the user has entered. Typing, Pegar1Click and SpeedButton2Click
 * change just the cells of LV1, and BtnAceptarClick gathers the cells, descriptions and rubros for
 * FijarGastosFijos. Two orders must hold: rubros_ runs parallel to the items of each combo, and
 * the amounts are handed over by row position, without the owner's code.
 */
#include "quor/liquidation/ventanascargos/TFormListadoGastosFijos.h"

#include "common/LecturaFallida.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/cargos/ListadoDeGastosFijos.h"
#include "quor/liquidation/cargos/PegadoDeImportes.h"
#include "quor/registers/comun/PosicionGuardada.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormListadoGastosFijos *FormListadoGastosFijos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const int PrimerGasto = 3; // "Gasto 1" after "Código", "Unidad" and "Propietario"

} // namespace

TFormListadoGastosFijos::TFormListadoGastosFijos(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(860, 540);
    setWindowTitle(q("Listado de gastos fijos"));
    LabelTitulo = PanelDeTitulo(this, q("Listado de gastos fijos"));
    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    auto *cargos = new QGridLayout;
    cargos->addWidget(new QLabel(q("Rubros a importar:"), this), 0, 0);
    cargos->addWidget(new QLabel(q("Descripciones:"), this), 1, 0);
    // Index n stands for charge n + 1 throughout: CB[0] and EditDesc[0] belong to "Gasto 1".
    // Column 0 of the layout holds the captions, hence the n + 1 there too.
    for (int n = 0; n < 4; ++n) {
        CB << new QComboBox(this);
        EditDesc << new QLineEdit(this);
        cargos->addWidget(CB.last(), 0, n + 1);
        cargos->addWidget(EditDesc.last(), 1, n + 1);
    }
    capa->addLayout(cargos);
    LV1 = new QTreeWidget(this);
    LV1->setRootIsDecorated(false);
    LV1->setHeaderLabels({q("Código"), q("Unidad"), q("Propietario"), q("Gasto 1"), q("Gasto 2"), q("Gasto 3"), q("Gasto 4")});
    LV1->setColumnWidth(2, 220);
    LV1->setContextMenuPolicy(Qt::CustomContextMenu);
    capa->addWidget(LV1, 1);
    SpeedButton2 = new QPushButton(q("Limpiar"), this);
    SpeedButton2->setToolTip(q("Limpiar"));
    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnCancelar = new QPushButton(q("Cancelar"), this);
    Label11 = new QPushButton(q("Cerrar"), this);
    Label11->setFlat(true);
    auto *pie = new QHBoxLayout;
    pie->addWidget(SpeedButton2);
    pie->addStretch(1);
    pie->addWidget(BtnAceptar);
    pie->addWidget(BtnCancelar);
    pie->addWidget(Label11);
    capa->addLayout(pie);

    PopupMenu1 = new QMenu(this);
    Pegar1 = PopupMenu1->addAction(q("&Pegar"), this, &TFormListadoGastosFijos::Pegar1Click);
    connect(LV1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &donde) { PopupMenu1->popup(LV1->viewport()->mapToGlobal(donde)); });
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormListadoGastosFijos::SpeedButton2Click);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormListadoGastosFijos::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Label11, &QPushButton::clicked, this, &QDialog::reject);
}

TFormListadoGastosFijos::~TFormListadoGastosFijos() = default;

void TFormListadoGastosFijos::FormShow()
{
    // Emptied before the first read so that Llenar finds nothing to keep and takes the stored
    // values. What it finds on a later read was entered since this opening.
    LV1->clear();
    for (int n = 0; n < 4; ++n) {
        CB[n]->clear();
        EditDesc[n]->clear();
    }
    LlenarYVolverALeer(*LV1, *DM1->Propietarios->database(), [this] { return Llenar(); });
}

bool TFormListadoGastosFijos::Llenar()
{
    // Read again after a read that failed, the rubros chosen, the descriptions and the amounts
    // typed meanwhile stay; the rest is what the building's first owner holds.
    QList<int> elegidos;
    // The choices are kept as codes, and before rubros_ is cleared, because a combo's index has a
    // meaning only beside the list it was filled from. A combo without a choice has index -1 and
    // gives -1.
    for (const QComboBox *combo : std::as_const(CB))
        elegidos << rubros_.value(combo->currentIndex(), -1);
    // Whole rows are kept under the owner's code, so they find their owner even if the next read
    // brings the owners in another order.
    QHash<QString, QStringList> tipeados;
    for (int k = 0; k < LV1->topLevelItemCount(); ++k) {
        const QTreeWidgetItem *item = LV1->topLevelItem(k);
        for (int c = 0; c < item->columnCount(); ++c)
            tipeados[item->text(0)] << item->text(c);
    }
    rubros_.clear();
    QStringList nombres;
    bool leidos = false;
    for (const RubroDeGasto &r : RubrosDeGastosFijos(*DM1->Rubros, &leidos)) {
        rubros_ << r.codigo;
        nombres << r.descripcion;
    }
    db::Table &propietarios = *DM1->Propietarios;
    const PosicionGuardada posicion(propietarios);
    propietarios.first();
    for (int n = 0; n < 4; ++n) {
        CB[n]->clear();
        CB[n]->addItems(nombres);
        // A kept code wins; -1 falls back to the owner's field, RUBRO1 for n = 0. A code that is
        // not among the rubros read makes indexOf give -1, which leaves the combo without a
        // choice.
        const int rubro = elegidos.at(n) >= 0 ? elegidos.at(n) : int(propietarios.fieldByName(q("RUBRO%1").arg(n + 1))->asInteger());
        CB[n]->setCurrentIndex(rubros_.indexOf(rubro));
        // Only an empty description is filled from the table, so a text already typed survives a
        // second read.
        if (EditDesc[n]->text().isEmpty())
            EditDesc[n]->setText(propietarios.fieldByName(q("GASTO%1").arg(n + 1))->asString());
    }
    LV1->clear();
    // The right side of && still holds the result of reading the rubros. With the call on the
    // left, the owners are listed even when that read failed, and leidos ends true only if both
    // succeeded.
    leidos = RecorrerFilasOAvisar(propietarios, LaListaDePropietarios(DM1->Edificios->fieldByName(q("COD"))->value()),
                                  [this, &tipeados](db::Table &t) {
        QStringList fila{t.fieldByName(q("COD"))->asString(), t.fieldByName(q("UNIDAD"))->asString(),
                         t.fieldByName(q("NOMBRE"))->asString()};
        for (int n = 1; n <= 4; ++n)
            fila << FormatearImporte(t.fieldByName(q("MONTOFIJO%1").arg(n))->asFloat());
        // An owner already listed gets the former row back, typed amounts included; a new one gets
        // the row just read.
        auto *item = new QTreeWidgetItem(LV1, tipeados.value(fila.first(), fila));
        // Items of a tree widget are not editable unless this flag is added.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }) && leidos;
    // The charges are written owner by owner from the rows listed: a list cut short is not accepted.
    BtnAceptar->setEnabled(leidos);
    return leidos;
}

void TFormListadoGastosFijos::Pegar1Click()
{
    const QString texto = QApplication::clipboard()->text();
    if (texto.isEmpty())
        return;
    const QList<QStringList> filas = ImportesPegados(texto);
    // Pasted rows go to the owners in list order from the top, whatever row is selected, and those
    // beyond the last owner are dropped. Three rows pasted over ten owners change the first three;
    // the second cell of each lands in column 3 + 1 = 4, "Gasto 2".
    for (int k = 0; k < filas.size() && k < LV1->topLevelItemCount(); ++k)
        for (int c = 0; c < filas.at(k).size(); ++c)
            LV1->topLevelItem(k)->setText(PrimerGasto + c, filas.at(k).at(c));
}

void TFormListadoGastosFijos::SpeedButton2Click()
{
    // Blanks the cells of columns 3 to 6 and leaves the rubros and descriptions alone. The stored
    // amounts are untouched until the user accepts.
    for (int k = 0; k < LV1->topLevelItemCount(); ++k)
        for (int c = 0; c < 4; ++c)
            LV1->topLevelItem(k)->setText(PrimerGasto + c, QString());
}

void TFormListadoGastosFijos::BtnAceptarClick()
{
    if (MensajeConfirmacion(q("Esta operación remplazará los respectivos campos\rde Gastos Fijos por los indicados.\r\r"
                              "¿Desea proceder?"))
        != 6)
        return;
    GastosFijosComunes comunes;
    for (int n = 0; n < 4; ++n) {
        comunes.descripciones[n] = EditDesc[n]->text();
        // Translates the index into a code: with rubros_ holding 12 and 30, index 1 gives 30. A
        // combo without a choice gives 0 here, not the -1 that Llenar uses for "nothing kept".
        comunes.rubros[n] = rubros_.value(CB[n]->currentIndex(), 0);
    }
    // One entry per row, in the order of the list and as the text shown. No owner code goes along,
    // so rows must not be skipped or reordered here.
    QList<std::array<QString, 4>> importes;
    for (int k = 0; k < LV1->topLevelItemCount(); ++k) {
        std::array<QString, 4> fila;
        for (int c = 0; c < 4; ++c)
            fila[c] = LV1->topLevelItem(k)->text(PrimerGasto + c);
        importes << fila;
    }
    // On failure the dialog stays open with everything typed, so the user can accept again.
    if (!EjecutarOperacion([&] { FijarGastosFijos(*DM1, comunes, importes); }, q("No se grabaron los gastos fijos.")))
        return;
    MensajeInformacion(q("Terminado!"));
    accept();
}
