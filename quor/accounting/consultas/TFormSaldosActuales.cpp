/*
 * Shows the total of the open movements and a row per building, and copies them as lines of a
 * note. FormShow has leerSaldos read the figures into `saldos_`, which Mostrar draws and the
 * copies of rows take their lines from. The read uses the data module's query, or one the window
 * opens for itself when there is none; FormClose closes the first and destroys the second. A
 * failed read empties `saldos_`, blanks the figures and disables the copy buttons.
 */
#include "quor/accounting/consultas/TFormSaldosActuales.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/db/sql/Query.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

TFormSaldosActuales *FormSaldosActuales = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Amounts are held as whole ten-thousandths, so 12345600 is 1234.56; they become a money value
// only here, for display.
QString Importe(qint64 diezmilesimos)
{
    return FormatearImporte(Dinero::DeDiezmilesimos(diezmilesimos));
}

// The item is returned without an owner; the grid takes it in setItem and deletes the one it
// replaces, so refilling a row leaks nothing.
QTableWidgetItem *Celda(const QString &texto, bool numero)
{
    auto *celda = new QTableWidgetItem(texto);
    celda->setTextAlignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return celda;
}

} // namespace

TFormSaldosActuales::TFormSaldosActuales(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelSaldoQuor(new QLabel),
      LabelFecha(new QLabel),
      LabelRegistros(new QLabel),
      Grilla(new QTableWidget(0, 5)),
      BtnNegativos(new QPushButton(q("Copiar saldos negativos"))),
      BtnSaldoQuor(new QPushButton(q("Copiar saldo Quor"))),
      BtnTodo(new QPushButton(q("Copiar todo"))),
      BtnCerrar(new QPushButton(q("Cerrar")))
{
    setWindowTitle(q("Saldos actuales"));
    resize(640, 480);
    QFont negrita = LabelSaldoQuor->font();
    negrita.setBold(true);
    LabelSaldoQuor->setFont(negrita);
    Grilla->setHorizontalHeaderLabels({q("#"), q("Edificio"), q("Egresos"), q("Ingresos"), q("Saldo")});
    Grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grilla->verticalHeader()->hide();
    // The call without a column sets the mode of every section, so it has to come before the modes
    // given to single columns, which it would overwrite.
    Grilla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grilla->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The amount columns are ready for the largest amount before any is read.
    const int importe = Grilla->fontMetrics().horizontalAdvance(q("-999,999,999.99")) + 16;
    for (int columna = 2; columna <= 4; ++columna) {
        Grilla->horizontalHeader()->setSectionResizeMode(columna, QHeaderView::Fixed);
        Grilla->setColumnWidth(columna, importe);
    }

    auto *cifras = new QFormLayout;
    cifras->addRow(q("Saldo Quor:"), LabelSaldoQuor);
    cifras->addRow(q("Fecha:"), LabelFecha);
    cifras->addRow(LabelRegistros);
    auto *botones = new QHBoxLayout;
    for (QPushButton *boton : {BtnNegativos, BtnSaldoQuor, BtnTodo})
        botones->addWidget(boton);
    botones->addStretch();
    botones->addWidget(BtnCerrar);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(cifras);
    columna->addWidget(Grilla, 1);
    columna->addLayout(botones);

    connect(BtnNegativos, &QPushButton::clicked, this, &TFormSaldosActuales::CopiarNegativos);
    connect(BtnSaldoQuor, &QPushButton::clicked, this, &TFormSaldosActuales::CopiarSaldoQuor);
    connect(BtnTodo, &QPushButton::clicked, this, &TFormSaldosActuales::CopiarTodo);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because the header only forward-declares db::Query, and destroying the unique_ptr
// needs the complete type.
TFormSaldosActuales::~TFormSaldosActuales() = default;

void TFormSaldosActuales::FormShow()
{
    LabelFecha->setText(FechaCorta(sys::Clock::today()));
    // Balances that could not be read are read again once the tables are free; with no data
    // module there is nothing that would tell it.
    if (DM1 && DM1->Database1)
        LlenarYVolverALeer(*Grilla, *DM1->Database1, [this] { return leerSaldos(); });
    else
        leerSaldos();
}

bool TFormSaldosActuales::leerSaldos()
{
    // Starts from empty figures, so nothing of an earlier showing can mix with this read.
    saldos_ = SaldosDeQuor();
    db::Query *consulta = DM1 ? DM1->Query1.get() : nullptr;
    QString error;
    if (!consulta) {
        // The tables never opened: this window still reads the data folder, and the engine says
        // what keeps it from doing so.
        db::Error falla;
        const std::shared_ptr<db::Database> base = db::Database::open(DirDatos, &falla);
        if (base)
            propia_ = std::make_unique<db::Query>(base);
        // When nothing could be opened this is null: the && below then skips the read, and `error`
        // already holds the engine's reason for the message.
        consulta = propia_.get();
        error = falla.message;
    }
    const bool leidos = consulta && LeerSaldosDeQuor(*consulta, DirDatos, saldos_, error);
    // A read that failed midway may have filled part of `saldos_`; it is dropped before Mostrar
    // draws the rows.
    if (!leidos)
        saldos_ = SaldosDeQuor();
    Mostrar(leidos);
    if (!leidos)
        MensajeError(NoSePudoLeer(q("los movimientos abiertos"), error));
    return leidos;
}

void TFormSaldosActuales::FormClose()
{
    // The data module owns this query, so it is closed and not destroyed. The window's own query
    // goes away, and the next showing without a data module opens the folder again.
    if (DM1 && DM1->Query1)
        DM1->Query1->close();
    propia_.reset();
}

void TFormSaldosActuales::Mostrar(bool leidos)
{
    // Balances that could not be read show no figure: a total of 0.00 or of part of them would be
    // read, and copied, as the office's.
    LabelSaldoQuor->setText(leidos ? q("$ ") + Importe(saldos_.saldo) : QString());
    LabelRegistros->setText(leidos ? q("Total de registros: %1").arg(saldos_.registros) : QString());
    for (QPushButton *copiar : {BtnNegativos, BtnSaldoQuor, BtnTodo})
        copiar->setEnabled(leidos);
    // Rows beyond the new count are removed; after a failed read the count is 0 and the grid is
    // emptied.
    Grilla->setRowCount(int(saldos_.edificios.size()));
    for (int fila = 0; fila < saldos_.edificios.size(); ++fila) {
        const SaldoDeEdificio &e = saldos_.edificios.at(fila);
        Grilla->setItem(fila, 0, Celda(QString::number(e.edificio), true));
        Grilla->setItem(fila, 1, Celda(e.nombre, false));
        Grilla->setItem(fila, 2, Celda(Importe(e.debe), true));
        Grilla->setItem(fila, 3, Celda(Importe(e.haber), true));
        Grilla->setItem(fila, 4, Celda(Importe(e.saldo), true));
    }
    // Comes after the rows are in place, since the width is measured from the names.
    anchoParaLosNombres();
}

// The buildings' column takes what the other columns leave: the window widens so that it leaves
// room for the longest name (as far as the screen allows; beyond, the list scrolls).
void TFormSaldosActuales::anchoParaLosNombres()
{
    // Room for the vertical scroll bar is counted even when it is not showing, so that a long list
    // does not take it from the names.
    int ancho = 2 * Grilla->frameWidth() + Grilla->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grilla);
    // Each column counts the wider of its heading and its content. Column 1 is stretched, so its
    // present width says nothing about the names and their size hint is used: a heading of 60 and
    // a longest name of 210 count 210. The cast is needed because QTableView makes
    // sizeHintForColumn protected, while the base class has it public.
    for (int columna = 0; columna < Grilla->columnCount(); ++columna)
        ancho += std::max(Grilla->horizontalHeader()->sectionSizeHint(columna),
                          columna == 1 ? static_cast<const QAbstractItemView *>(Grilla)->sizeHintForColumn(columna)
                                       : Grilla->columnWidth(columna));
    const QMargins margenes = layout()->contentsMargins();
    ancho += margenes.left() + margenes.right();
    // The window only grows: a need of 700 widens one of 640, and a need of 600 leaves it, so a
    // width the user enlarged is kept.
    if (ancho > width())
        resize(ancho, height());
}

void TFormSaldosActuales::Anotar(const QStringList &lineas)
{
    // The main window makes the notes; without it there is nowhere to write and the copy does
    // nothing.
    if (!FormMain)
        return;
    TFormNotas *nota = FormMain->NuevaNotaPropia();
    nota->resize(500, nota->height());
    for (const QString &linea : lineas)
        nota->AgregarLinea(linea);
    nota->show();
}

void TFormSaldosActuales::CopiarNegativos()
{
    Anotar(LineasDeSaldos(saldos_.edificios, true));
}

void TFormSaldosActuales::CopiarTodo()
{
    Anotar(LineasDeSaldos(saldos_.edificios, false));
}

void TFormSaldosActuales::CopiarSaldoQuor()
{
    // Takes the texts on screen, date and total, with a tab between them so that they paste into
    // two columns.
    Anotar({LabelFecha->text() + QLatin1Char('\t') + LabelSaldoQuor->text()});
}
