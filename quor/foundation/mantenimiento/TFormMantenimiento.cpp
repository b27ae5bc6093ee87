/*
 * Repairs, packs or exports the table files ticked in a list and shows progress and totals in a
 * status bar. The three operations follow one course: take the names from Marcadas, work through
 * them under a BusyCursor and a ComandosApagados, announce each table with Progreso, and give the
 * outcome once both guards are gone. Repair closes the tables once for the whole run, packing does
 * so table by table inside CompactarTabla, and export goes through DM1 without closing them.
 * FormShow rebuilds the list, so ticks do not survive a new showing.
 */
#include "quor/foundation/mantenimiento/TFormMantenimiento.h"

#include "platform/db/storage/Database.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ScopeCheck.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/mantenimiento/OperacionesDeTablas.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <utility>

TFormMantenimiento *FormMantenimiento = nullptr;

namespace {

// While an operation works, the window's commands are off, each given back as it was: the status
// is drawn meanwhile, and a click that reached a command would start another operation inside this
// one, on tables closed for the repair.
class ComandosApagados
{
public:
    // Keeps plain pointers, so the widgets must outlive this object.
    explicit ComandosApagados(const QList<QWidget *> &comandos)
    {
        for (QWidget *comando : comandos) {
            // The state is read before switching off: SpeedButton4 may already be disabled by
            // FormShow and must then come back disabled.
            estados_.append({comando, comando->isEnabled()});
            comando->setEnabled(false);
        }
    }
    ~ComandosApagados()
    {
        for (const auto &[comando, activo] : std::as_const(estados_))
            comando->setEnabled(activo);
    }
    // A copy would give the states back a second time, at its own destruction.
    ComandosApagados(const ComandosApagados &) = delete;
    ComandosApagados &operator=(const ComandosApagados &) = delete;

private:
    QList<std::pair<QWidget *, bool>> estados_;
};

// The list and the close button belong here too, so that neither the ticks nor the window change
// through them during a run. A new command of the window has to be added to this list to be
// switched off with the others.
QList<QWidget *> Comandos(const TFormMantenimiento &v)
{
    return {v.SpeedButton1, v.SpeedButton2, v.SpeedButton3, v.SpeedButton4, v.Label3, v.CheckBox1, v.CheckListBox1};
}

// Made without a parent; the layout it is added to passes it to the window, which then owns it.
QPushButton *Boton(const QString &texto, const char *nombre)
{
    auto *boton = new QPushButton(texto);
    boton->setObjectName(QString::fromLatin1(nombre));
    return boton;
}

// Counts in Spanish: "Se exportó 1 archivo.", "Se exportaron 3 archivos.", "No se exportaron archivos.".
QString MensajeExportado(int exportados)
{
    if (exportados == 0)
        return QStringLiteral("No se exportaron archivos.");
    if (exportados == 1)
        return QStringLiteral("Se exportó 1 archivo.");
    return QStringLiteral("Se exportaron ") + QString::number(exportados) + QStringLiteral(" archivos.");
}

// A count message followed by the failures, when there were any.
QString ConErrores(QString texto, int errores)
{
    // With 0 errors the text stays as it came. The leading space joins the sentences: 3 packed and
    // 2 failed give "Se compactaron 3 archivos. Hubo 2 errores."
    if (errores == 1)
        texto += QStringLiteral(" Hubo 1 error.");
    else if (errores > 1)
        texto += QStringLiteral(" Hubo ") + QString::number(errores) + QStringLiteral(" errores.");
    return texto;
}

} // namespace

QString MensajeIndexado(int indexados, int errores)
{
    return ConErrores(QStringLiteral("Se indexaron ") + QString::number(indexados) + QStringLiteral(" archivos."), errores);
}

TFormMantenimiento::TFormMantenimiento(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("FormMantenimiento"));
    setWindowTitle(QStringLiteral("Mantenimiento y utilidades"));
    auto *layout = new QVBoxLayout(this);
    PanelTitulo = PanelDeTitulo(this, QStringLiteral("Reparación y exportación de archivos"));
    layout->addWidget(PanelTitulo);

    layout->addWidget(new QLabel(QStringLiteral("Archivos de datos:")));
    auto *cuerpo = new QHBoxLayout;
    CheckListBox1 = new QListWidget;
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // Rows are ordered by text, not as ListaTablas gave them, so a table is identified by its
    // item's text and not by its row.
    CheckListBox1->setSortingEnabled(true);
    cuerpo->addWidget(CheckListBox1, 1);
    auto *botones = new QVBoxLayout;
    SpeedButton1 = Boton(QStringLiteral("Reparar"), "SpeedButton1");
    SpeedButton2 = Boton(QStringLiteral("Compactar"), "SpeedButton2");
    SpeedButton3 = Boton(QStringLiteral("Exportar XLS"), "SpeedButton3");
    SpeedButton4 = Boton(QStringLiteral("Quor Web"), "SpeedButton4");
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        botones->addWidget(b);
    botones->addStretch();
    Label3 = Boton(QStringLiteral("Cerrar"), "Label3");
    Label3->setFlat(true);
    botones->addWidget(Label3);
    cuerpo->addLayout(botones);
    layout->addLayout(cuerpo, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Seleccionar todos"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    layout->addWidget(CheckBox1);

    auto *barra = new QStatusBar;
    barra->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel;
    StatusPanel0->setFixedWidth(200);
    StatusPanel1 = new QLabel;
    barra->addWidget(StatusPanel0);
    barra->addWidget(StatusPanel1, 1);
    layout->addWidget(barra);
    resize(560, 460);

    // Default chooser, which a caller may replace. value(0) gives an empty string when nothing is
    // selected, and SpeedButton3Click treats that like a cancelled dialog.
    ElegirCarpeta = [this] {
        QFileDialog dialogo(this, QStringLiteral("Exportar tabla"));
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
        dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Seleccionar la carpeta de destino:"));
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    };
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormMantenimiento::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormMantenimiento::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormMantenimiento::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, [this] {
        // Tested at each click, because calling an empty std::function throws.
        if (AbrirQuorWeb)
            AbrirQuorWeb();
    });
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormMantenimiento::CheckBox1Click);
    connect(Label3, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormMantenimiento::FormShow()
{
    QStringList tablas;
    // Without a data module the list is simply empty and the total reads 0.
    if (DM1)
        DM1->ListaTablas(tablas);
    CheckListBox1->clear();
    for (const QString &tabla : std::as_const(tablas)) {
        auto *item = new QListWidgetItem(tabla, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // setChecked does not emit clicked, so CheckBox1Click does not run here.
    CheckBox1->setChecked(false);
    StatusPanel0->setText(QStringLiteral("Total de archivos: ") + QString::number(CheckListBox1->count()));
    // Enabled only if the callback is set and answers true; the first test keeps an empty
    // std::function from being called. It is asked again on each showing.
    SpeedButton4->setEnabled(QuorWebDisponible && QuorWebDisponible());
}

void TFormMantenimiento::CheckBox1Click()
{
    const Qt::CheckState estado = CheckBox1->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(estado);
}

// Returns the names as a separate list in display order, so a run works on the selection as it was
// at its start.
QStringList TFormMantenimiento::Marcadas() const
{
    QStringList marcadas;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            marcadas << CheckListBox1->item(i)->text();
    return marcadas;
}

void TFormMantenimiento::Progreso(const QString &texto)
{
    StatusPanel1->setText(texto);
    // The operations run without returning to the event loop, so the new text would otherwise not
    // be painted until they end.
    ui::drawWhileWorking();
}

// A table that another program holds stops the run with the engine's message; any other failure
// is counted and the run goes on. Either way the tables are opened again.
void TFormMantenimiento::SpeedButton1Click()
{
    if (!DM1)
        return;
    int indexados = 0;
    int errores = 0;
    db::Error detencion;
    {
        // This block ends before the messages below, so the cursor and the commands are back to
        // normal when a dialog opens.
        ui::BusyCursor espera;
        const ComandosApagados apagados(Comandos(*this));
        // Obtained before the tables are closed and held for the whole run, so the connection does
        // not depend on what closing does to the module's own.
        const std::shared_ptr<db::Database> base = BaseDeMantenimiento(*DM1);
        DM1->CerrarTablas();
        for (const QString &tabla : Marcadas()) {
            Progreso(QStringLiteral("Reindexando ") + tabla + QStringLiteral("..."));
            db::Error error;
            if (!base)
                error = db::Error{db::ErrorKind::TableMissing, QStringLiteral("No se encuentra la base de datos en ") + DirDatos};
            else if (ReindexarTabla(*base, tabla, error)) {
                ++indexados;
                continue;
            }
            ++errores;
            // A missing database would fail for each table alike, so it stops the run at the first
            // one, as a lock does. With 4 tables ticked and the third locked, the fourth is not
            // tried and the status reads "Se indexaron 2 archivos. Hubo 1 error."
            if (error.kind == db::ErrorKind::Locked || !base) {
                // Only the error that stopped the run is kept for the message box; the others show
                // just in the count.
                detencion = error;
                break;
            }
            Progreso(MensajeIndexado(indexados, errores));
        }
        // Both ways out of the loop, its end and the break, pass through here while the commands
        // are still off.
        DM1->AbrirTablas();
    }
    StatusPanel1->setText(MensajeIndexado(indexados, errores));
    if (detencion.isError())
        MensajeError(detencion.message);
}

// Unlike the repair, a failure of any kind does not stop the run: each table is closed, packed and
// reopened on its own, and the failures are gathered into one message at the end.
void TFormMantenimiento::SpeedButton2Click()
{
    if (!DM1)
        return;
    int compactados = 0;
    int errores = 0;
    QString fallas;
    {
        ui::BusyCursor espera;
        const ComandosApagados apagados(Comandos(*this));
        for (const QString &tabla : Marcadas()) {
            Progreso(QStringLiteral("Compactando ") + tabla + QStringLiteral("..."));
            db::Error error;
            if (CompactarTabla(*DM1, tabla, error)) {
                ++compactados;
            } else {
                ++errores;
                // One line per failed table, prefixed with its file name to tell the errors apart.
                fallas += tabla + QStringLiteral(": ") + error.message + QStringLiteral("\r");
            }
        }
    }
    StatusPanel1->setText(
        ConErrores(QStringLiteral("Se compactaron ") + QString::number(compactados) + QStringLiteral(" archivos."), errores));
    if (!fallas.isEmpty())
        MensajeError(QStringLiteral("No se pudieron compactar:\r\r") + fallas);
}

void TFormMantenimiento::SpeedButton3Click()
{
    // The folder is asked for before the cursor and commands change, so cancelling leaves the
    // window untouched.
    const QString carpeta = ElegirCarpeta ? ElegirCarpeta() : QString();
    if (carpeta.isEmpty() || !DM1)
        return;
    int exportados = 0;
    QString fallas;
    {
        ui::BusyCursor espera;
        const ComandosApagados apagados(Comandos(*this));
        for (const QString &tabla : Marcadas()) {
            Progreso(QStringLiteral("Exportando ") + tabla + QStringLiteral("..."));
            db::Error error;
            // The table's file name is joined to the chosen folder, so each table gets its own
            // destination path.
            if (ExportarXLS(DM1->BuscarTabla(tabla), carpeta + QLatin1Char('/') + tabla, error))
                ++exportados;
            else
                fallas += error.message + QStringLiteral("\r");
        }
    }
    // Counts the successes alone; the failures appear with their texts in the message that
    // follows.
    StatusPanel1->setText(MensajeExportado(exportados));
    if (!fallas.isEmpty())
        MensajeError(fallas);
    MensajeInformacion(QStringLiteral("Listo."));
}
