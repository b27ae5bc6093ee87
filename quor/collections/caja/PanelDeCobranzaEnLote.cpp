/*
 * Lists the owners of one building with their balances and posts what the checked ones paid.
 * Choosing a building loads the list through CBEdificioCloseUp; the clerk's checks and corrected
 * amounts live in the tree's cells, and TotalizarLote derives the total, the count and the accept
 * button's state from them. Accepting reads the checked cells back, plans each payment from
 * balances read afresh, posts them in one operation and loads the list again. Mostrar must come
 * first, since it supplies the data module that loading and posting need.
 */
#include "quor/collections/caja/PanelDeCobranzaEnLote.h"

#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/CobranzaEnLote.h"
#include "quor/collections/cobranza/RubrosDeLaCaja.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/db/storage/TableLayout.h"
#include "platform/ui/GridLines.h"
#include "platform/sys/Clock.h"
#include "platform/ui/InputBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The order is that of the header labels and of the texts agregarFila passes; a new column has to
// be placed alike in all of them.
enum Columna { Codigo, Unidad, Nombre, Saldo, Cobrado };

// A combo that tells when its list closes, once the choice made in it has been taken.
class ComboConCierre : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> alCerrarse;

    void hidePopup() override
    {
        QComboBox::hidePopup();
        // The list can be hidden before the combo has taken the new index, so the handler waits
        // for the event loop; called directly it could load the building chosen before. Having the
        // combo as context drops the call if the combo is destroyed meanwhile.
        if (alCerrarse)
            QTimer::singleShot(0, this, alCerrarse);
    }
};

// Both buttons of the panel wait for something to apply.
QPushButton *Boton(const char *texto, const char *nombre, QWidget *padre)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setObjectName(q(nombre));
    b->setAutoDefault(false);
    b->setEnabled(false);
    return b;
}

QCheckBox *Casilla(const char *texto, const char *nombre, QWidget *padre)
{
    auto *c = new QCheckBox(q(texto), padre);
    c->setObjectName(q(nombre));
    return c;
}

// The rows `sql` selects with `valores` bound in order. Rows that cannot be read are a
// FallaDePlanilla that says so: whatever the caller was doing wrote nothing yet or is undone.
QList<QVariantList> Filas(TDM1 &dm, const char *sql, const QVariantList &valores)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(q(sql));
    for (const QVariant &valor : valores)
        consulta.addBindValue(valor);
    // The rows are copied out in full before returning, so a caller can run another query for each
    // row it walks, as the loading of the owners does.
    QList<QVariantList> filas;
    RecorrerFilas(consulta, q("la lista de edificios y propietarios"), [&filas](const db::Query &consulta) {
        QVariantList fila;
        for (int c = 0; c < consulta.fieldNames().size(); ++c)
            fila << consulta.value(c);
        filas << fila;
    });
    return filas;
}

// Why `texto` cannot be what an owner paid: no amount, or one that is no payment (0 collects
// nothing; below it, or past the books' range, means nothing). Empty when it can.
QString RechazoDeCobrado(const QString &texto)
{
    double monto = 0;
    try {
        monto = TextoAImporte(texto);
    } catch (const ErrorConversion &error) {
        return error.mensaje();
    }
    // Both ends are accepted: 0.00 passes and -0.01 gets the message with the range.
    if (monto >= 0 && monto <= db::MoneyLimit)
        return QString();
    return q("'%1': el monto cobrado va de 0.00 a %2.").arg(texto.trimmed(), FormatearImporte(db::MoneyLimit));
}

// An amount of the list, or nothing when its text is no amount one can have paid.
std::optional<qint64> Monto(const QString &texto)
{
    // The check comes first because TextoAImporte throws on text that is no amount; past it, the
    // conversion below meets only text already read once and within range. "12.50" gives 125000.
    if (!RechazoDeCobrado(texto).isEmpty())
        return std::nullopt;
    return Dinero::ADiezmilesimos(TextoAImporte(texto));
}

QString Importe(qint64 diezmilesimos)
{
    return FormatearImporte(Dinero::DeDiezmilesimos(diezmilesimos));
}

QList<QTreeWidgetItem *> Items(QTreeWidget *lista)
{
    // A list of pointers taken at this moment; the tree still owns the items, so it must not be
    // kept across a clear.
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        items << lista->topLevelItem(i);
    return items;
}

bool Marcada(const QTreeWidgetItem *item)
{
    // The check box of a row sits in its code column, so the check state is read and set there.
    return item->checkState(Codigo) == Qt::Checked;
}

} // namespace

PanelDeCobranzaEnLote::PanelDeCobranzaEnLote(std::function<QDate()> fecha, const RubrosDeLaCaja &rubros, QWidget *parent)
    : QWidget(parent), fecha_(std::move(fecha)), rubros_(rubros)
{
    auto *combo = new ComboConCierre(this);
    // Closing the list loads the building. A change made without opening it, with the arrow keys
    // for instance, only enables btnAplicar, so the list is not read at each step.
    combo->alCerrarse = [this] { CBEdificioCloseUp(); };
    CBEdificio = combo;
    CBEdificio->setObjectName(q("CBEdificio"));
    CBEdificio->setMinimumContentsLength(30);
    btnAplicar = Boton("Aplicar", "btnAplicar", this);
    CheckBoxRedondear = Casilla("Redondear", "CheckBoxRedondear", this);
    LVProp = new QTreeWidget(this);
    LVProp->setObjectName(q("LVProp"));
    LVProp->setRootIsDecorated(false);
    LVProp->setAllColumnsShowFocus(true);
    LVProp->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVProp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVProp->setItemDelegate(new ui::GridLines(LVProp));
    LVProp->setHeaderLabels({q("Código"), q("Unidad"), q("Nombre"), q("Saldo"), q("Cobrado")});
    const int anchos[] = {70, 90, 270, 70, 70};
    for (int c = 0; c < int(std::size(anchos)); ++c)
        LVProp->setColumnWidth(c, anchos[c]);
    LVProp->headerItem()->setTextAlignment(Unidad, Qt::AlignCenter);
    for (int c : {Saldo, Cobrado})
        LVProp->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    LVProp->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see Enter before the tree handles it.
    LVProp->installEventFilter(this);
    LabelCobranzaTotal = new QLabel(q("$ 0.00"), this);
    LabelCobranzaTotal->setObjectName(q("LabelCobranzaTotal"));
    // Room for the largest total the list can show, so that none is cut.
    LabelCobranzaTotal->setMinimumWidth(LabelCobranzaTotal->fontMetrics().horizontalAdvance(q("$ 999,999,999.99")));
    LabelCobranzaTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelSeleccionados = new QLabel(this);
    LabelSeleccionados->setObjectName(q("LabelSeleccionados"));
    btnAceptarLote = Boton("Aceptar", "btnAceptarLote", this);
    CheckBoxSeleccionarTodo = Casilla("Seleccionar todo", "CheckBoxSeleccionarTodo", this);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(q("PopupMenu2"));
    Modificarmontocobrado1 = PopupMenu2->addAction(q("Modificar monto cobrado"));
    PopupMenu2->addSeparator();
    Redondeartodo1 = PopupMenu2->addAction(q("Redondear todo"));

    auto *edificio = new QHBoxLayout;
    edificio->addWidget(new QLabel(q("Edificio:"), this));
    edificio->addWidget(CBEdificio);
    edificio->addWidget(btnAplicar);
    edificio->addWidget(CheckBoxRedondear);
    edificio->addStretch(1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(CheckBoxSeleccionarTodo);
    pie->addWidget(LabelSeleccionados);
    pie->addStretch(1);
    pie->addWidget(new QLabel(q("Total:"), this));
    pie->addWidget(LabelCobranzaTotal);
    pie->addWidget(btnAceptarLote);
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addLayout(edificio);
    capa->addWidget(LVProp, 1);
    capa->addLayout(pie);

    connect(CBEdificio, &QComboBox::currentIndexChanged, this, [this] { CBEdificioChange(); });
    connect(btnAplicar, &QPushButton::clicked, this, [this] { CBEdificioCloseUp(); });
    connect(CheckBoxRedondear, &QCheckBox::clicked, this, [this] { CBEdificioCloseUp(); });
    connect(CheckBoxSeleccionarTodo, &QCheckBox::clicked, this, [this] { CheckBoxSeleccionarTodoClick(); });
    // This fires for a check and for a changed text alike. Code that changes many rows therefore
    // blocks the tree's signals and totals once at the end.
    connect(LVProp, &QTreeWidget::itemChanged, this, [this] { TotalizarLote(); });
    connect(LVProp, &QTreeWidget::itemDoubleClicked, this, [this] { Modificarmontocobrado1Click(); });
    connect(LVProp, &QWidget::customContextMenuRequested, this, [this](const QPoint &donde) {
        // The entries are enabled or disabled before the menu opens, since the rounding box may
        // have changed since the last time.
        PopupMenu2Popup();
        PopupMenu2->popup(LVProp->viewport()->mapToGlobal(donde));
    });
    connect(Modificarmontocobrado1, &QAction::triggered, this, [this] { Modificarmontocobrado1Click(); });
    connect(Redondeartodo1, &QAction::triggered, this, [this] { Redondeartodo1Click(); });
    connect(btnAceptarLote, &QPushButton::clicked, this, [this] { btnAceptarLoteClick(); });
}

void PanelDeCobranzaEnLote::Mostrar(TDM1 &dm)
{
    // Until this is set, loading, rounding and accepting return without doing anything.
    dm_ = &dm;
    {
        const QSignalBlocker quieto(CBEdificio);
        CBEdificio->clear();
        CodigosEdificios.clear();
    }
    // Without the buildings the list stays empty: the window stays usable and says why. It is read
    // again by itself once it can, the building chosen meanwhile kept.
    LlenarYVolverALeer(*CBEdificio, *dm.Database1, [this, &dm] {
        // The choice is remembered by code, as its position may differ in the new list. At the
        // first read both lists have just been cleared, so this is empty and EdificioLote decides
        // below.
        const QString elegido = CodigosEdificios.value(CBEdificio->currentIndex());
        bool leidos = false;
        {
            const QSignalBlocker quieto(CBEdificio);
            CBEdificio->clear();
            CodigosEdificios.clear();
            leidos = EjecutarOperacion([&] {
                // Filas returns only once all rows are read, so a failed read leaves the combo and
                // the codes both empty.
                for (const QVariantList &fila : Filas(dm, "SELECT COD, NOMBRE FROM Edificio WHERE COD <> 0 ORDER BY COD", {})) {
                    const QString nombre = fila.at(1).toString();
                    // A name that starts with @ is left out of both lists. They must stay
                    // parallel, because a combo index is used directly as a position in
                    // CodigosEdificios.
                    if (nombre.startsWith(QLatin1Char('@')))
                        continue;
                    CodigosEdificios << fila.at(0).toString();
                    CBEdificio->addItem(nombre);
                }
            });
            // The building chosen before the read comes first if its code is still listed, then
            // the one whose owners are shown if its index still exists, and otherwise the first.
            const int otraVez = elegido.isEmpty() ? -1 : int(CodigosEdificios.indexOf(elegido));
            CBEdificio->setCurrentIndex(otraVez >= 0                                                 ? otraVez
                                        : EdificioLote >= 0 && EdificioLote < CBEdificio->count() ? EdificioLote
                                                                                                   : 0);
        }
        // The combo's signals were blocked while it was filled, so CBEdificioChange did not run
        // and the rounding box has to be brought up to date here.
        ponerRedondeo();
        return leidos;
    });
    CheckBoxSeleccionarTodo->setChecked(false);
    TotalizarLote();
}

void PanelDeCobranzaEnLote::CBEdificioChange()
{
    // The index is -1 while the combo is empty, and there is no code to look up then.
    if (CBEdificio->currentIndex() < 0)
        return;
    // There is something to apply only while the chosen building is not the one already listed.
    btnAplicar->setEnabled(CBEdificio->currentIndex() != EdificioLote);
    ponerRedondeo();
}

// "Redondear" shows, checked, for a building that rounds its owners' expensas.
void PanelDeCobranzaEnLote::ponerRedondeo()
{
    const int i = CBEdificio->currentIndex();
    // This moves the cursor of the shared Edificios table to the building. If it is not found, the
    // box keeps its present state.
    if (!dm_ || i < 0 || !dm_->Edificios->locate(q("COD"), {CodigosEdificios.at(i).toInt()}))
        return;
    const bool redondea = dm_->Edificios->fieldByName(q("REDONDEO"))->asBoolean();
    CheckBoxRedondear->setVisible(redondea);
    CheckBoxRedondear->setChecked(redondea);
}

bool PanelDeCobranzaEnLote::redondeando() const
{
    // isHidden tells only whether the box itself was hidden. isVisible would also be false while
    // the panel is not on screen, and the desk loads the list just before it shows the panel, so
    // the rounding would be skipped then.
    return !CheckBoxRedondear->isHidden() && CheckBoxRedondear->isChecked();
}

void PanelDeCobranzaEnLote::CBEdificioCloseUp()
{
    const int i = CBEdificio->currentIndex();
    if (!dm_ || i < 0)
        return;
    // From here on this building counts as the listed one, so btnAplicar stays disabled until
    // another is chosen.
    EdificioLote = i;
    btnAplicar->setEnabled(false);
    const int edificio = CodigosEdificios.at(i).toInt();
    {
        // Without this each cell filled in below would set off TotalizarLote; the total is worked
        // out once, after the block.
        const QSignalBlocker quieta(LVProp);
        LVProp->clear();
        EjecutarOperacion([&] {
            // The rounding is the building's, read where the data module rounds.
            dm_->Edificios->locate(q("COD"), {edificio});
            for (const QVariantList &p : Filas(*dm_, "SELECT COD, UNIDAD, NOMBRE FROM Propieta WHERE EDIFICIO = ? ORDER BY COD",
                                               {edificio})) {
                const int propietario = p.at(0).toInt();
                QTreeWidgetItem *item = agregarFila(p.at(1).toString(), p.at(2).toString());
                qint64 saldo = 0;
                const QList<QVariantList> saldos =
                    Filas(*dm_, "SELECT SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = ? ORDER BY CUENTA",
                          {propietario});
                // The balances are added over all accounts as whole ten-thousandths, so no
                // rounding error builds up. An account with 100.10, 5.25 and 0 gives 1053500, a
                // second with 20.00 gives 200000, and the row shows 125.35.
                for (const QVariantList &s : saldos)
                    saldo += Dinero::ADiezmilesimos(s.at(0).toDouble() + s.at(1).toDouble() + s.at(2).toDouble());
                // Only an owner with at least one row in Saldos gets a code. A blank code is how
                // btnAceptarLoteClick recognises one without balances and refuses the batch.
                if (!saldos.isEmpty())
                    item->setText(Codigo, QString::number(propietario));
                item->setText(Saldo, Importe(saldo));
                // The last three digits of the code are the owner within the building: 12034 is
                // owner 34 of building 12. The balance itself stays unrounded in its own column.
                const qint64 cobrado =
                    redondeando()
                        ? Dinero::ADiezmilesimos(dm_->RedondearExpensa(propietario % 1000, Dinero::DeDiezmilesimos(saldo)))
                        : saldo;
                // An owner who owes nothing or has credit is proposed 0.00: a balance of -50 still
                // shows as such, but the amount collected does not go below zero.
                item->setText(Cobrado, cobrado > 0 ? Importe(cobrado) : q("0.00"));
            }
        });
        // A tree item has no check box until it is given a check state, so unchecked rows need
        // this too.
        for (QTreeWidgetItem *item : Items(LVProp))
            item->setCheckState(Codigo, CheckBoxSeleccionarTodo->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
    TotalizarLote();
}

QTreeWidgetItem *PanelDeCobranzaEnLote::agregarFila(const QString &unidad, const QString &nombre)
{
    // Giving the tree as parent appends the row and hands it over to the tree. The code and both
    // amounts start blank and are filled in by the caller.
    auto *item = new QTreeWidgetItem(LVProp, {QString(), unidad, nombre, QString(), QString()});
    item->setTextAlignment(Unidad, Qt::AlignCenter);
    item->setTextAlignment(Saldo, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(Cobrado, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void PanelDeCobranzaEnLote::TotalizarLote()
{
    qint64 total = 0;
    int marcadas = 0;
    for (const QTreeWidgetItem *item : Items(LVProp)) {
        // Only checked rows count. One whose amount cannot be read adds nothing to the total but
        // is still counted as selected, and btnAceptarLoteClick then refuses it.
        if (!Marcada(item))
            continue;
        total += Monto(item->text(Cobrado)).value_or(0);
        ++marcadas;
    }
    LabelCobranzaTotal->setText(q("$ ") + Importe(total));
    LabelSeleccionados->setText(q("Total seleccionados: ") + QString::number(marcadas));
    btnAceptarLote->setEnabled(marcadas > 0);
}

void PanelDeCobranzaEnLote::CheckBoxSeleccionarTodoClick()
{
    {
        // One total at the end replaces one for each row checked.
        const QSignalBlocker quieta(LVProp);
        for (QTreeWidgetItem *item : Items(LVProp))
            item->setCheckState(Codigo, CheckBoxSeleccionarTodo->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
    TotalizarLote();
}

void PanelDeCobranzaEnLote::Modificarmontocobrado1Click()
{
    QTreeWidgetItem *item = LVProp->currentItem();
    if (!item)
        return;
    const QString propuesto = item->text(Cobrado);
    // The question names the row by code, unit and name, and RechazoDeCobrado goes along as the
    // check on what is typed. Monto applies the same check, so the value taken from it below
    // exists for any text that passed.
    const std::optional<QString> texto = ui::InputBox::ask(
        q("Modificar monto cobrado"),
        q("Monto: ") + item->text(Codigo) + q(" - ") + item->text(Unidad) + q(" - ") + item->text(Nombre), propuesto,
        RechazoDeCobrado);
    // No answer and an untouched text are treated alike. The comparison is of texts, so "100"
    // typed over "100.00" counts as a change. The flag ends the run of questions in
    // LVPropKeyPress.
    if (!texto || *texto == propuesto) {
        MontoSinCambio = true;
        return;
    }
    item->setText(Cobrado, Importe(*Monto(*texto)));
    TotalizarLote();
}

void PanelDeCobranzaEnLote::LVPropKeyPress()
{
    QTreeWidgetItem *item = LVProp->currentItem();
    if (!item || LVProp->topLevelItemCount() == 0)
        return;
    // A single edit by double click may have left the flag set, which would end the run after the
    // first question.
    MontoSinCambio = false;
    for (;;) {
        Modificarmontocobrado1Click();
        // With three rows and the second current, Enter asks for the second and then the third,
        // and stops there because nothing lies below.
        QTreeWidgetItem *siguiente = LVProp->itemBelow(item);
        if (MontoSinCambio || !siguiente)
            return;
        item = siguiente;
        LVProp->setCurrentItem(item);
        LVProp->setFocus();
    }
}

bool PanelDeCobranzaEnLote::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == LVProp && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            LVPropKeyPress();
            // Reporting Enter as handled keeps it from going on to the window, where it could
            // press a button.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Rounding all amounts up is for buildings that do not round their expensas themselves.
void PanelDeCobranzaEnLote::PopupMenu2Popup()
{
    Redondeartodo1->setEnabled(CheckBoxRedondear->isHidden());
}

void PanelDeCobranzaEnLote::Redondeartodo1Click()
{
    if (!dm_)
        return;
    {
        const QSignalBlocker quieta(LVProp);
        // All rows are rounded, checked or not. A row whose amount cannot be read is left as it
        // is.
        for (QTreeWidgetItem *item : Items(LVProp))
            if (const std::optional<qint64> monto = Monto(item->text(Cobrado)))
                item->setText(Cobrado, FormatearImporte(dm_->RedondearArriba(Dinero::DeDiezmilesimos(*monto))));
    }
    TotalizarLote();
}

void PanelDeCobranzaEnLote::btnAceptarLoteClick()
{
    if (!dm_)
        return;
    // All checked rows are gathered before anything is written, so a bad row further down ends the
    // attempt with nothing posted.
    QList<std::pair<int, qint64>> cobros;
    for (const QTreeWidgetItem *item : Items(LVProp)) {
        if (!Marcada(item))
            continue;
        bool esNumero = false;
        // An empty code does not convert, which is how an owner without balances is caught here.
        const int propietario = item->text(Codigo).toInt(&esNumero);
        const std::optional<qint64> monto = Monto(item->text(Cobrado));
        if (!esNumero || !monto) {
            // A row without a code is an owner without balances: the message names who it is.
            MensajeError(q("Error: ")
                         + (item->text(Codigo).isEmpty()
                                ? q("el propietario %1 - %2 no tiene saldos. No se registró ningún cobro.")
                                      .arg(item->text(Nombre), item->text(Unidad))
                                : item->text(Codigo)));
            return;
        }
        cobros << std::pair{propietario, *monto};
    }
    if (const QString faltantes = RubrosFaltantes(rubros_); !faltantes.isEmpty()) {
        MensajeError(faltantes);
        return;
    }
    const bool asentado = EjecutarOperacion(
        [&] {
            // The confirmation comes after the last owner. A failure at any of them leaves the
            // block before it, so the batch is confirmed whole or not at all.
            OperacionDePlanilla operacion(*dm_);
            // The desk may have Saldos filtered to a single owner, while this loop goes through
            // many.
            dm_->QuitarFiltroSaldos();
            for (const auto &[propietario, monto] : cobros)
                AsentarSinRecibo(*dm_, CobrarLotePropietario(propietario, monto));
            operacion.confirmar();
        },
        q("No se pudo ingresar el pago."), true);
    if (!asentado) {
        // The tables may still hold rows of the failed attempt, so they are read again.
        for (db::Table *t : {dm_->Movimientos, dm_->CtaCte, dm_->Saldos})
            t->refresh();
        return;
    }
    // The list is loaded again before the message, so the clerk already sees the new balances
    // behind it and the amounts just posted are not left there to be accepted twice.
    CBEdificioCloseUp();
    MensajeInformacion(q("Terminado."));
}

PlanDeCobranza PanelDeCobranzaEnLote::CobrarLotePropietario(int propietario, qint64 monto)
{
    CobroDeLote c;
    c.propietario = propietario;
    // The code carries the building in front of its last three digits: 12034 / 1000 is 12.
    c.edificio = propietario / 1000;
    for (const QVariantList &p : Filas(*dm_, "SELECT NOMBRE, UNIDAD FROM Propieta WHERE COD = ?", {propietario})) {
        c.nombre = p.at(0).toString();
        c.unidad = p.at(1).toString();
    }
    for (const QVariantList &e : Filas(*dm_, "SELECT PERIODO FROM Edificio WHERE COD = ?", {c.edificio}))
        c.periodo = e.at(0).toInt();
    // The date is asked for now, so it is the one on the desk at the moment of posting; the time
    // comes from the clock.
    c.fecha = fecha_();
    c.hora = sys::Clock::now().time();
    // The order is fixed by the struct that receives these, so two of them swapped would still
    // compile and post to the wrong rubro.
    c.rubros = {rubros_.expensas.toInt(), rubros_.adeudadas.toInt(), rubros_.punitorios.toInt(), rubros_.reintegros.toInt(),
                rubros_.depositos.toInt()};
    c.monto = monto;
    // One entry per account, in account order, with its three balances apart. The amount stays in
    // ten-thousandths while these are plain amounts.
    for (const QVariantList &s :
         Filas(*dm_, "SELECT CUENTA, SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = ? ORDER BY CUENTA", {propietario}))
        c.saldos << SaldoDeCuenta{s.at(0).toInt(), s.at(1).toDouble(), s.at(2).toDouble(), s.at(3).toDouble()};
    return PlanificarCobroDeLote(c);
}
