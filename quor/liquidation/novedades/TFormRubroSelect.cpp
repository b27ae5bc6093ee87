/*
 * Lists the rubros and lets the user add one. Each list item carries its rubro's code, which is
 * how the chosen item guides the code of a new one. After a successful addition the list is read
 * again from the table and the new rubro is chosen.
 */
#include "quor/liquidation/novedades/TFormRubroSelect.h"

#include "platform/ui/InputBox.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/gastos/RubrosOfrecidos.h"
#include "quor/registers/Controles.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormRubroSelect *FormRubroSelect = nullptr;

TFormRubroSelect::TFormRubroSelect(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      ListaRubros(new QListWidget(this)),
      BtnAgregar(new QPushButton(QStringLiteral("Agregar"), this)),
      BtnCerrar(new QPushButton(QStringLiteral("Cerrar"), this))
{
    setWindowTitle(QStringLiteral("Rubros"));
    resize(360, 420);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, QStringLiteral("Rubros")));
    columna->addWidget(ListaRubros, 1);
    columna->addLayout(FilaDeBotones({BtnAgregar}, {BtnCerrar}));
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormRubroSelect::BtnAgregarClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormRubroSelect::FormShow()
{
    // Cleared at each showing, so the flag tells of this visit alone.
    Agregado = false;
    Llenar(-1);
}

void TFormRubroSelect::Llenar(int elegido)
{
    ListaRubros->clear();
    for (const RubroOfrecido &r : TodosLosRubros(*DM1->Rubros)) {
        // Giving the list as parent also appends the item, so the items stand in the order read.
        auto *item = new QListWidgetItem(r.descripcion, ListaRubros);
        item->setData(Qt::UserRole, r.codigo);
        if (r.codigo == elegido)
            ListaRubros->setCurrentItem(item);
    }
}

void TFormRubroSelect::BtnAgregarClick()
{
    const std::optional<QString> descripcion = ui::InputBox::ask(QStringLiteral("Rubro nuevo"), QStringLiteral("Rubro"));
    // A cancelled question and a blank name both end here, before the table is touched.
    if (!descripcion || descripcion->trimmed().isEmpty())
        return;
    const QListWidgetItem *actual = ListaRubros->currentItem();
    // The codes are read again just before the new one is worked out; 0 is passed when nothing is
    // chosen.
    const int codigo = CodigoDeRubroNuevo(TodosLosRubros(*DM1->Rubros), actual ? actual->data(Qt::UserRole).toInt() : 0);
    db::Table &rubros = *DM1->Rubros;
    // The chain stops at the first step that fails, so the record is posted only with both values
    // set.
    if (!rubros.append() || !rubros.fieldByName(QStringLiteral("CODIGO"))->setValue(codigo)
        || !rubros.fieldByName(QStringLiteral("DESCRIPCION"))->setValue(descripcion->trimmed()) || !rubros.post()) {
        MensajeError(QStringLiteral("No se pudo agregar el rubro:\r") + rubros.lastError().message);
        // Drops the unfinished record, which would otherwise leave the table in insert state.
        rubros.cancel();
        return;
    }
    Agregado = true;
    // The new rubro becomes the chosen one, so a further addition is placed by it.
    Llenar(codigo);
}
