// The main window's cheque and reminder panels and the reminder commands.
#include "quor/foundation/principal/TFormMain.h"

#include "platform/sys/Clock.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/ChequesPendientes.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/ImagenesQuor.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Role under which column 0 of a row holds its whole record. The three lists store different
// types, so a reader must ask for the type that its list was filled with; QVariant gives a default
// record for any other.
constexpr int kDatos = Qt::UserRole;

// The tips keep the system's "\r" line breaks; a tool tip breaks on "\n".
void PonerTip(QTreeWidgetItem *item, const QString &tip)
{
    // Qt keeps a tip for each cell, so it is set on every column to show wherever the mouse rests
    // on the row.
    for (int c = 0; c < item->columnCount(); ++c)
        item->setToolTip(c, QString(tip).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// Passing the list as parent appends the row at once and gives the list its ownership, so callers
// only add data, tip and icon to the item they get back.
QTreeWidgetItem *ItemCheque(QTreeWidget *lista, const QDate &fecha, const QString &texto, double importe)
{
    auto *item = new QTreeWidgetItem(lista, {FechaCorta(fecha), texto, ImporteMoneda(importe, 8)});
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The date and the amount take what their texts need in the font in use (at least 75 pixels) and
// the name or bank whatever width is left, never less than its texts need: every text reads whole.
void AjustarColumnasCheques(QTreeWidget *lista)
{
    // The tree view keeps its column hint protected; the item-view base offers the same one.
    const QAbstractItemView *vista = lista;
    const int fecha = qMax(75, vista->sizeHintForColumn(0));
    const int importe = qMax(75, vista->sizeHintForColumn(2));
    lista->setColumnWidth(0, fecha);
    lista->setColumnWidth(2, importe);
    // With a 400-pixel viewport and hints of 70, 150 and 90, the date takes 75, the amount 90 and
    // the name the remaining 235. At 250 pixels only 85 would remain, so the hint of 150 wins and
    // the list scrolls sideways.
    lista->setColumnWidth(1, std::max({80, vista->sizeHintForColumn(1), lista->viewport()->width() - fecha - importe}));
}

// The counter of a panel and its day label: hidden and empty without cheques, else the day of
// the first one told relative to today.
void MostrarCantidad(QLabel *cantidad, QLabel *dia, qsizetype filas, const QDate &primera)
{
    cantidad->setText(QString::number(filas));
    // Callers pass the date of value(0), which for an empty list belongs to a default record; the
    // test on `filas` keeps that date from being put into words.
    dia->setText(filas ? DiasRelativoTexto(primera) : QString());
    dia->setVisible(filas > 0);
}

// A failed write is shown as it comes from the table layer; nothing was left written.
void InformarFalla(bool escrito, const db::Error &error)
{
    // `error` has to be a reference: callers fill it inside the first argument of the same call,
    // and it is read only here, when all arguments have been evaluated.
    if (!escrito)
        MensajeError(error.message);
}

} // namespace

// Both conditions must hold before DM1 is dereferenced, so the handlers that reach for the tables
// ask here first.
bool TFormMain::HayDatos()
{
    return DatosOK && DM1;
}

// Needs the calendar, the lists and the menu already built, and must run once: a second run would
// double the connections, and one double click would open two notes.
void TFormMain::ConectarPaneles()
{
    // QCalendarWidget emits this for Enter as well as for a double click, so the keyboard also
    // refreshes the cheques.
    connect(Calendar1, &QCalendarWidget::activated, this, [this] { Calendar1DblClick(); });
    for (QTreeWidget *lista : {ListViewCheques, ListViewDiferidos})
        connect(lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { AbrirNotaCheque(item); });
    // The focused cheque in portfolio shows its name and amount in green.
    connect(ListViewCheques, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem *actual, QTreeWidgetItem *anterior) {
        // The row left behind goes first and gets an empty brush, which restores the default text
        // colour. Either pointer can be null, as when the first row becomes current.
        for (auto [item, color] : {std::pair{anterior, QBrush()}, std::pair{actual, QBrush(Qt::darkGreen)}})
            if (item)
                for (int c : {1, 2})
                    item->setForeground(c, color);
    });
    connect(ListViewRecordatorios, &QTreeWidget::itemDoubleClicked, this, [this] {
        const std::optional<int> codigo = CodigoSeleccionado();
        if (!HayDatos() || !codigo || !EditarRecordatorio)
            return;
        bool modificado = false;
        db::Error error;
        InformarFalla(ModificarRecordatorio(*DM1->Agenda, *codigo, EditarRecordatorio, modificado, error), error);
        // The whole day is read again instead of patching the row, so a reminder moved to another
        // date leaves the list.
        if (modificado)
            Calendar1Click();
    });
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] { PopupMenu2Popup(); });
    ListViewCheques->installEventFilter(this);
    ListViewDiferidos->installEventFilter(this);
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    // The comparison with the two lists is what allows the cast. The event is only observed: the
    // base call lets it go on to the list.
    if (event->type() == QEvent::Resize && (watched == ListViewCheques || watched == ListViewDiferidos))
        AjustarColumnasCheques(static_cast<QTreeWidget *>(watched));
    return QMainWindow::eventFilter(watched, event);
}

// The registered actions capture this window, so they must not be run after it is destroyed.
// PopupMenu2Popup looks its menu entries up by three of these same identifiers.
void TFormMain::RegistrarComandosRecordatorios()
{
    Comandos &registro = Comandos::instancia();
    registro.registrar(ComandoMain::AgregarRecordatorio, [this] { AgregarRecordatorio(); });
    registro.registrar(ComandoMain::BorrarRecordatorio, [this] { BorrarRecordatorio(); });
    registro.registrar(ComandoMain::MarcarCumplido, [this] { MarcarRecordatorio(true); });
    registro.registrar(ComandoMain::MarcarPendiente, [this] { MarcarRecordatorio(false); });
}

// `fecha` bears on the cheques in portfolio only; the unpaid deferred ones are read again whole,
// whatever the date.
void TFormMain::ActualizarCheques(const QDate &fecha)
{
    if (!HayDatos())
        return;
    const QList<TMyChequeData> cheques = ChequesEnCartera(DM1->Database1, fecha);
    // value(0) yields a default record when the list is empty, where an index would be out of
    // range. The label tells the day of FechaCobro, although the rows show FechaCheque.
    MostrarCantidad(LabelQtyCheques, LabelDayCheques, cheques.size(), cheques.value(0).FechaCobro);
    ListViewCheques->clear();
    for (const TMyChequeData &cheque : cheques) {
        QTreeWidgetItem *item = ItemCheque(ListViewCheques, cheque.FechaCheque, cheque.Nombre, cheque.Monto);
        item->setIcon(0, IconoComando(QStringLiteral("TFormCheques")));
        item->setData(0, kDatos, QVariant::fromValue(cheque));
        PonerTip(item, TipCheque(cheque, sys::Clock::today()));
    }
    // Has to follow the filling, because the widths are measured on the rows' texts.
    AjustarColumnasCheques(ListViewCheques);

    const QList<TMyChequeDData> diferidos = ChequesDiferidosImpagos(DM1->Database1);
    MostrarCantidad(LabelQtyDiferidos, LabelDayDiferidos, diferidos.size(), diferidos.value(0).FechaCheque);
    ListViewDiferidos->clear();
    for (const TMyChequeDData &cheque : diferidos) {
        QTreeWidgetItem *item = ItemCheque(ListViewDiferidos, cheque.FechaCheque, cheque.Banco, cheque.Importe);
        item->setData(0, kDatos, QVariant::fromValue(cheque));
        PonerTip(item, TipDiferido(cheque));
    }
    AjustarColumnasCheques(ListViewDiferidos);
}

void TFormMain::Calendar1DblClick()
{
    ActualizarCheques(Calendar1->selectedDate());
}

// Also serves as the reload after a reminder is added, edited or deleted. Rebuilding the list
// drops the selection, so the commands that need a selected row do nothing until one is picked
// again.
void TFormMain::Calendar1Click()
{
    if (!HayDatos())
        return;
    const QDate fecha = Calendar1->selectedDate();
    LabelCalendario->setText(FechaCorta(fecha));
    LabelDia->setText(NombreDia(fecha));
    ListViewRecordatorios->clear();
    for (const TAgenda &recordatorio : RecordatoriosDelDia(DM1->Database1, fecha)) {
        auto *item = new QTreeWidgetItem(ListViewRecordatorios, {TextoRecordatorio(recordatorio)});
        item->setIcon(0, IconoRecordatorio(ImagenRecordatorio(recordatorio)));
        item->setData(0, kDatos, QVariant::fromValue(recordatorio));
    }
    ActualizarAvisoRecordatorios();
}

std::optional<int> TFormMain::CodigoSeleccionado() const
{
    const QTreeWidgetItem *item = ListViewRecordatorios->currentItem();
    // Qt can make a row current without selecting it, for instance when the list gets the focus;
    // such a row must not be taken as the user's choice.
    if (!item || !item->isSelected())
        return std::nullopt;
    // The code comes from the copy kept in the row, so it may name a reminder already deleted from
    // the table.
    return item->data(0, kDatos).value<TAgenda>().Codigo;
}

void TFormMain::AgregarRecordatorio()
{
    if (!HayDatos() || !EditarRecordatorio)
        return;
    bool agregado = false;
    db::Error error;
    // The `::` is needed: inside this method the bare name would find the member function and not
    // the free one that writes to the table.
    InformarFalla(::AgregarRecordatorio(*DM1->Agenda, Calendar1->selectedDate(), sys::Clock::now().time(),
                                        EditarRecordatorio, agregado, error),
                  error);
    if (agregado)
        Calendar1Click();
}

void TFormMain::BorrarRecordatorio()
{
    // Taken before the question is asked, so the deletion applies to the reminder that was
    // selected at that moment.
    const std::optional<int> codigo = CodigoSeleccionado();
    if (!HayDatos() || !codigo)
        return;
    // Only the answer 6 goes on to the deletion; any other leaves the reminder alone.
    if (MensajeConfirmacion(QStringLiteral("¿Está seguro que quiere borrar esta anotación?")) != 6)
        return;
    db::Error error;
    InformarFalla(::BorrarRecordatorio(*DM1->Agenda, *codigo, error), error);
    // Read again even after a failed deletion, so that the list shows what the table holds.
    Calendar1Click();
}

// Unlike adding and deleting, marking updates the one row in place, and only after the write
// succeeded, so the selection survives and a failure leaves the row as it was.
void TFormMain::MarcarRecordatorio(bool cumplido)
{
    const std::optional<int> codigo = CodigoSeleccionado();
    if (!HayDatos() || !codigo)
        return;
    db::Error error;
    const bool escrito = ::MarcarRecordatorio(*DM1->Agenda, *codigo, cumplido, error);
    InformarFalla(escrito, error);
    if (!escrito)
        return;
    // Not null here, since the code above was read from this same row.
    QTreeWidgetItem *item = ListViewRecordatorios->currentItem();
    TAgenda recordatorio = item->data(0, kDatos).value<TAgenda>();
    recordatorio.Cumplido = cumplido;
    // The stored copy has to follow the table, as the icon is chosen from it.
    item->setData(0, kDatos, QVariant::fromValue(recordatorio));
    item->setIcon(0, IconoRecordatorio(ImagenRecordatorio(recordatorio)));
}

// "Borrar" needs a selected reminder; the two marks show the one that applies to its row, and
// keep their state when another workstation deleted the row.
void TFormMain::PopupMenu2Popup()
{
    const std::optional<int> codigo = CodigoSeleccionado();
    const QList<QAction *> acciones = PopupMenu2->actions();
    // Matches the identifier kept in each action's data. The menu must hold all three identifiers
    // asked for below, because the results are used without a null test.
    const auto accion = [&acciones](const QString &id) {
        for (QAction *a : acciones)
            if (a->data().toString() == id)
                return a;
        return static_cast<QAction *>(nullptr);
    };
    accion(ComandoMain::BorrarRecordatorio)->setEnabled(codigo.has_value());
    QAction *cumplido = accion(ComandoMain::MarcarCumplido);
    QAction *pendiente = accion(ComandoMain::MarcarPendiente);
    if (!codigo) {
        cumplido->setVisible(false);
        pendiente->setVisible(false);
        return;
    }
    if (!HayDatos())
        return;
    // Asks the table and not the row's copy, which may be out of date. A reminder already done
    // hides MarcarCumplido and shows MarcarPendiente, and a pending one the reverse, so one of the
    // two is offered.
    if (const std::optional<bool> hecho = RecordatorioCumplido(*DM1->Agenda, *codigo)) {
        cumplido->setVisible(!*hecho);
        pendiente->setVisible(*hecho);
    }
}

void TFormMain::AbrirNotaCheque(QTreeWidgetItem *item)
{
    const QVariant datos = item->data(0, kDatos);
    // The list that owns the row tells which record type it stored, and so which conversion is
    // valid.
    const QStringList lineas = item->treeWidget() == ListViewCheques ? LineasNotaCheque(datos.value<TMyChequeData>())
                                                                     : LineasNotaDiferido(datos.value<TMyChequeDData>());
    TFormNotas *nota = NuevaNotaPropia();
    for (const QString &linea : lineas)
        nota->AgregarLinea(linea);
    nota->show();
}
