/*
 * Edits the by-law notes one row at a time: the grid picks the row of Referencia and the four
 * memos show its text, since all five controls hang on DM2->DSReferencia. The buttons follow the
 * table's state through mostrarBotones(), which runs on show, on activation and on state changes
 * while the window is active. DM2 must exist before the form is built, because the constructor
 * reads its sources.
 */
#include "reclamos/TFormABMRef.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormABMRef *FormABMRef = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormABMRef::TFormABMRef(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      DBGrid1(new ui::DBGrid(DM2->DSReferencia, {{q("EdificioName"), q("Edificio"), 30}}, this)),
      PageControl1(new QTabWidget(this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this)),
      Borrar1(new QAction(q("&Borrar"), this))
{
    setWindowTitle(q("Referencias a los Reglamentos de Copropiedad"));
    DBGrid1->setObjectName(q("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addAction(Borrar1);
    BtnAceptar->setObjectName(q("BtnAceptar"));
    BtnCancelar->setObjectName(q("BtnCancelar"));
    // Pointers to the members, so the loop can fill them in. With i = 2 it creates DBMemo3, bound
    // to REF3, on the "Electricidad" page; both arrays must keep the same order.
    ui::DBMemo **memos[] = {&DBMemo1, &DBMemo2, &DBMemo3, &DBMemo4};
    const char *paginas[] = {"Plomería", "Albañilería", "Electricidad", "Otros"};
    for (int i = 0; i < 4; ++i) {
        *memos[i] = new ui::DBMemo(DM2->DSReferencia, q("REF%1").arg(i + 1), PageControl1);
        (*memos[i])->setObjectName(q("DBMemo%1").arg(i + 1));
        PageControl1->addTab(*memos[i], q(paginas[i]));
    }

    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(PanelDegradado(q("Notas para tener en cuenta:"), this), 1);
    encabezado->addWidget(EnlaceCerrar(this));
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(DBGrid1);
    cuerpo->addWidget(PageControl1, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(encabezado);
    columna->addLayout(cuerpo, 1);
    columna->addLayout(botones);
    resize(640, 400);

    guardEdits(DM2->DSReferencia, [] { DM2->Referencia->post(); });
    connect(BtnAceptar, &QPushButton::clicked, this, [] {
        // A post that fails without an error text is passed over in silence.
        if (!DM2->Referencia->post() && !DM2->Referencia->lastError().message.isEmpty())
            MensajeErr(DM2->Referencia->lastError().message);
    });
    connect(BtnCancelar, &QPushButton::clicked, this, [] { DM2->Referencia->cancel(); });
    connect(Borrar1, &QAction::triggered, this, &TFormABMRef::BorrarClick);
    // Another window may change the state of this shared table. The buttons are then left alone,
    // and changeEvent() brings them up to date once this window is active again.
    connect(DM2->DSReferencia, &db::DataSource::stateChanged, this, [this] {
        if (isActiveWindow())
            mostrarBotones();
    });
}

void TFormABMRef::FormShow()
{
    db::Table &referencia = *DM2->Referencia;
    referencia.refresh();
    // With a building filter set, opens on the notes of the current building. With no filter
    // findKey() is not even tried, and then, as when the building has no notes row, the first row
    // is taken.
    if (DM2->EdificioFiltrado.isEmpty() || !referencia.findKey({DM2->Edificios->fieldByName(q("COD"))->asInteger()}))
        referencia.first();
    mostrarBotones();
}

void TFormABMRef::changeEvent(QEvent *event)
{
    ui::FormBase::changeEvent(event);
    // Qt sends ActivationChange both on gaining and on losing activation; only the gain matters
    // here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        mostrarBotones();
}

void TFormABMRef::mostrarBotones()
{
    const db::Table::State estado = DM2->Referencia->state();
    const bool editando = estado == db::Table::State::Edit || estado == db::Table::State::Insert;
    BtnAceptar->setVisible(editando);
    BtnCancelar->setVisible(editando);
}

void TFormABMRef::BorrarClick()
{
    // The emptiness test comes after the question, so a "Yes" on an empty table ends here and
    // deleteRecord() has a row to work on.
    if (MensajeSiNo(q("¿Está seguro de querer borrar este registro?")) != ui::Answer::Yes || DM2->Referencia->isEmpty())
        return;
    if (!DM2->Referencia->deleteRecord())
        MensajeErr(DM2->Referencia->lastError().message);
}
