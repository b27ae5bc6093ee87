/*
 * Lets the user list a building's expense sheets, mark some of them and write them to a text file
 * in one of two formats. Choosing a period lists the sheets by due date and governs the TXT
 * button; applying a date range lists them by their FECHA column and governs the XLS button. Both
 * paths end in listar, which keeps the sheets and the visible rows in step, and both exports start
 * from destino and read the marks through marcadas. The building's code and name must be set
 * before the form is shown, because showing it starts the reading of the periods.
 */
#include "quor/registers/impositiva/TFormRG3369.h"

#include "quor/registers/comun/ArchivoDeTexto.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/impositiva/ExportacionImpositiva.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormRG3369::TFormRG3369(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(QStringLiteral("FormRG3369"));
    setWindowTitle(QStringLiteral("R.G.3369"));
    auto *titulo = new QLabel(QStringLiteral("Seleccionar períodos de información"));
    setTitlePanel(titulo);
    CBPeriodo = new QComboBox;
    // Qt emits activated only for a choice made by the user, so filling the combo from code does
    // not list anything; FormShow therefore hands CBPeriodoChange over explicitly.
    connect(CBPeriodo, &QComboBox::activated, this, &TFormRG3369::CBPeriodoChange);
    // The starting range covers the last 180 days; choosing a period replaces it with the month in
    // which that period falls due.
    Desde = new ui::DateEdit(sys::Clock::today().addDays(-180));
    Hasta = new ui::DateEdit(sys::Clock::today());
    for (QDateEdit *fecha : {Desde, Hasta}) {
        fecha->setCalendarPopup(true);
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    BitBtn1 = new QPushButton(QStringLiteral("Aplicar"));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormRG3369::BitBtn1Click);
    CheckBox1 = new QCheckBox(QStringLiteral("Seleccionar todos"));
    // Unlike toggled, clicked is not emitted by setChecked, so listar can clear this box without
    // running CheckBox1Click.
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormRG3369::CheckBox1Click);
    ListView1 = new QTreeWidget;
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Período"), QStringLiteral("Tipo de Expensa")});
    ListView1->setColumnWidth(0, 220);
    btnExportar = new QPushButton(QStringLiteral("Exportar XLS"));
    btnExportarTXT = new QPushButton(QStringLiteral("Exportar TXT"));
    btnExportar->setToolTip(QStringLiteral("Generación de listado con columnas mensuales de expensas"));
    btnExportarTXT->setToolTip(QStringLiteral("RG:3465 - Expensas 4.0"));
    connect(btnExportar, &QPushButton::clicked, this, &TFormRG3369::btnExportarClick);
    connect(btnExportarTXT, &QPushButton::clicked, this, &TFormRG3369::btnExportarTXTClick);
    CBAbrirArchivo = new QCheckBox(QStringLiteral("Abrir archivo al terminar"));
    BtnCerrar = new QPushButton(QStringLiteral("Cerrar"));
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);

    auto *rango = new QHBoxLayout;
    rango->addWidget(new QLabel(QStringLiteral("Desde")));
    rango->addWidget(Desde);
    rango->addWidget(new QLabel(QStringLiteral("Hasta")));
    rango->addWidget(Hasta);
    rango->addWidget(BitBtn1);
    auto *periodo = new QFormLayout;
    periodo->addRow(QStringLiteral("Período:"), CBPeriodo);
    auto *botones = new QHBoxLayout;
    botones->addWidget(btnExportarTXT);
    botones->addWidget(btnExportar);
    botones->addWidget(CBAbrirArchivo);
    botones->addStretch();
    botones->addWidget(BtnCerrar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addLayout(periodo);
    layout->addLayout(rango);
    layout->addWidget(CheckBox1);
    layout->addWidget(ListView1, 1);
    layout->addLayout(botones);
    resize(520, 440);

    // Rejecting the dialog gives an empty string, which destino takes as the end of the export. As
    // a replaceable function, the choice of folder can also be made without a dialog.
    ElegirCarpeta = [this] {
        QFileDialog dialogo(this, QStringLiteral("Exportar Propietarios"));
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
        dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Seleccionar la carpeta de destino:"));
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    };
}

TFormRG3369::~TFormRG3369() = default;

void TFormRG3369::FormShow()
{
    // The form can be shown again for another building, so rows, sheets, marks and buttons of the
    // earlier showing are dropped before the new periods are read.
    ListView1->clear();
    hojas_.clear();
    CheckBox1->setChecked(false);
    btnExportar->setEnabled(false);
    btnExportarTXT->setEnabled(false);
    CBPeriodo->clear();
    // The last period is shown first, and its sheets listed, when the periods come, read late too.
    LlenarComboYVolverALeer(*CBPeriodo, *dm_.Database1, [this] {
        const std::optional<QStringList> periodos = PeriodosDelEdificio(dm_, Edificio);
        // A failed read adds nothing and returns false, which tells the helper that the periods
        // have not come; a building without periods returns true with an empty combo.
        CBPeriodo->addItems(periodos.value_or(QStringList()));
        return periodos.has_value();
    }, ElegirElUltimo(*CBPeriodo, [this] { CBPeriodoChange(); }), false);
}

void TFormRG3369::listar(const QList<HojaInformada> &hojas)
{
    // Row i of the list stands for hojas_.at(i), and marcadas relies on that. Sorting or removing
    // rows in the widget alone would export the wrong sheets.
    hojas_ = hojas;
    ListView1->clear();
    for (const HojaInformada &hoja : hojas) {
        auto *fila = new QTreeWidgetItem(QStringList{hoja.periodo, hoja.tipo});
        fila->setFlags(fila->flags() | Qt::ItemIsUserCheckable);
        fila->setCheckState(0, Qt::Unchecked);
        ListView1->addTopLevelItem(fila);
    }
    // The new rows start unmarked, so the "select all" box must not stay checked from the list
    // before.
    CheckBox1->setChecked(false);
}

void TFormRG3369::CBPeriodoChange()
{
    // An empty combo has no period to look up, for instance after a read that gave none.
    if (CBPeriodo->currentText().isEmpty())
        return;
    // Sheets that could not be read are told, and none is listed to export.
    const bool leidas = EjecutarOperacion([this] {
        // The month goes into the date fields as well as into the query, because the TXT export
        // later takes its range from those fields.
        if (const auto mes = MesDelPeriodo(dm_, Edificio, CBPeriodo->currentText())) {
            Desde->setDate(mes->first);
            Hasta->setDate(mes->second);
            listar(HojasDelEdificio(dm_, Edificio, QStringLiteral("VENCE"), mes->first, mes->second));
        }
    }, {}, true);
    // Listing nothing also empties hojas_, so the test below disables the button after a failed
    // read.
    if (!leidas)
        listar({});
    btnExportarTXT->setEnabled(!hojas_.isEmpty());
}

void TFormRG3369::BitBtn1Click()
{
    // The range goes to the query as typed. Both ends count, and a start later than the end
    // matches no sheet.
    if (!EjecutarOperacion([this] { listar(HojasDelEdificio(dm_, Edificio, QStringLiteral("FECHA"), Desde->date(), Hasta->date())); },
                           {}, true))
        listar({});
    btnExportar->setEnabled(!hojas_.isEmpty());
}

void TFormRG3369::CheckBox1Click()
{
    // The box sets every row to its own state, so unchecking it also clears rows that were marked
    // one by one.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        ListView1->topLevelItem(i)->setCheckState(0, CheckBox1->isChecked() ? Qt::Checked : Qt::Unchecked);
}

QList<HojaInformada> TFormRG3369::marcadas() const
{
    QList<HojaInformada> elegidas;
    // Rows and sheets are matched by position; the second bound keeps the index valid should the
    // two ever differ in length.
    for (int i = 0; i < ListView1->topLevelItemCount() && i < hojas_.size(); ++i)
        if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked)
            elegidas << hojas_.at(i);
    return elegidas;
}

// Picks the path in two steps, the folder first and then the check that something is marked, and
// returns an empty string when either one ends the export. With the folder "/tmp", a building
// "Mitre" and the ending "_RG3465.txt", the path is "/tmp/Mitre_RG3465.txt".
QString TFormRG3369::destino(const QString &final)
{
    const QString carpeta = ElegirCarpeta();
    if (carpeta.isEmpty())
        return QString();
    if (marcadas().isEmpty()) {
        MensajeInformacion(QStringLiteral("No hay períodos seleccionados para informar."));
        return QString();
    }
    // Only the building's name is stripped of characters for file names; the folder must keep its
    // separators.
    return carpeta + QLatin1Char('/') + QuitarCaracteresArchivo(NombreEdificio) + final;
}

void TFormRG3369::btnExportarTXTClick()
{
    const QString archivo = destino(QStringLiteral("_RG3465.txt"));
    if (archivo.isEmpty())
        return;
    CursorEspera(true);
    // The range comes from the date fields as they stand now, which the user may have edited since
    // the sheets were listed.
    const RegistrosImpositivos registros = RegistrosRG3465(dm_, Edificio, marcadas(), Desde->date(), Hasta->date(), DirDatos);
    CursorEspera(false);
    // The error and the read flag are separate: a message can be shown while the export still goes
    // on with the records that were read. Only leidos being false stops it here.
    if (registros.error)
        MensajeError(*registros.error);
    if (!registros.leidos)
        return;
    try {
        // Without records no file is created, yet the notice below is still given, with a count of
        // 0.
        if (!registros.lineas.isEmpty())
            EscribirLineas(archivo, registros.lineas);
        MensajeInformacion(AvisoDeRegistros(int(registros.lineas.size())));
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
    }
}

void TFormRG3369::btnExportarClick()
{
    const QString archivo = destino(QStringLiteral(".xls"));
    if (archivo.isEmpty())
        return;
    QStringList lineas;
    // The lines are gathered completely before the file is touched, so a failed read writes
    // nothing.
    if (!EjecutarOperacion([&] { lineas = HojaDeExpensas(dm_, Edificio, marcadas()); }, {}, true))
        return;
    try {
        EscribirLineas(archivo, lineas);
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
        return;
    }
    MensajeInformacion(QStringLiteral("Listo."));
    // Reached only after the file was written; a failed write has already returned above.
    if (CBAbrirArchivo->isChecked())
        EjecutarArchivo(archivo);
}
