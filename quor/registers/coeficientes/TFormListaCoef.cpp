/*
 * Shows the owners' coefficients in an editable grid with totals, and imports a roster over them.
 * A file, the clipboard or a copied column each become a Padron that mostrarPadron keeps in
 * `padron_` and displays; the user then says in the mapping lists what each column holds.
 * Accepting writes a backup, imports the roster with those choices, and only after a complete
 * import goes on to the debts. The grid's column positions, the `Totales` labels and the mapping
 * lists are all addressed by the same 1-based n.
 */
#include "quor/registers/coeficientes/TFormListaCoef.h"

#include "quor/registers/coeficientes/ImportacionDeDeudas.h"
#include "quor/registers/coeficientes/ImportacionDePadron.h"
#include "quor/registers/coeficientes/RespaldoDeCoeficientes.h"
#include "quor/registers/coeficientes/TotalesDeCoeficientes.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/InputBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const int Coeficientes = 10;
// Twelve lists, laid out below in two rows of six; roster columns past the twelfth get no list and
// so cannot be mapped.
const int ColumnasDeMapeo = 12;

// `nombre` holds a %1 that takes the number: Campo("COL%1_FIJO", 3) gives "COL3_FIJO".
QString Campo(const char *nombre, int n)
{
    return QString::fromLatin1(nombre).arg(n);
}

// A label that tells of a double click.
class EtiquetaDobleClic : public QLabel
{
public:
    EtiquetaDobleClic(const QString &texto, std::function<void()> alDobleClic)
        : QLabel(texto), alDobleClic_(std::move(alDobleClic)) {}

protected:
    // QLabel has no double-click signal, hence the override. The function is called without a
    // test, so it must not be empty.
    void mouseDoubleClickEvent(QMouseEvent *) override { alDobleClic_(); }

private:
    std::function<void()> alDobleClic_;
};

} // namespace

TFormListaCoef::TFormListaCoef(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(QStringLiteral("FormListaCoef"));
    setWindowTitle(QStringLiteral("Listado de Coeficientes"));
    PageControl1 = new QTabWidget;

    // "Datos actuales"
    // The code, the name and the unit are read-only (greyed) unless the name may be changed.
    QList<ui::DBGrid::Column> columnas{ui::DBGrid::Column(QStringLiteral("COD"), QStringLiteral("Código")).setReadOnly(),
                                       ui::DBGrid::Column(QStringLiteral("NOMBRE"), QStringLiteral("Nombre")).setReadOnly(),
                                       ui::DBGrid::Column(QStringLiteral("UNIDAD"), QStringLiteral("Unidad")).setReadOnly()};
    // Three fixed columns come first, so coefficient n sits at grid column 2 + n (COEF1 at 3,
    // COEF10 at 12). FormShow and BtnCalcClick count on this; a fixed column added before these
    // would shift them.
    for (int n = 1; n <= Coeficientes; ++n)
        columnas << ui::DBGrid::Column{Campo("COEF%1", n), Campo("Coef.%1", n), 0, QStringLiteral("#0.000000")};
    DBGrid1 = new ui::DBGrid(dm_.Propietarios, columnas);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    // The read-only state is looked up at each request instead of being stored, so the grey
    // follows the check box below.
    DBGrid1->setCellStyle([this](int, int columna, int rol) -> QVariant {
        if (rol == Qt::BackgroundRole && DBGrid1->gridModel()->columns().at(columna).readOnly)
            return QColor(0xE5, 0xE5, 0xE5);
        return {};
    });
    // A posted row may change a coefficient, so the totals are worked out again.
    connect(DBGrid1, &ui::DBGrid::rowPosted, this, &TFormListaCoef::BtnCalcClick);
    CBModificarNombre = new QCheckBox(QStringLiteral("Permitir modificar Nonbre y Unidad"));
    connect(CBModificarNombre, &QCheckBox::toggled, this, [this](bool permitir) {
        // Columns 1 and 2 are the name and the unit; the code, column 0, stays read-only whatever
        // the box says.
        DBGrid1->setColumnReadOnly(1, !permitir);
        DBGrid1->setColumnReadOnly(2, !permitir);
    });
    BtnCalc = new QPushButton(QStringLiteral("Totales"));
    BtnCalc->setObjectName(QStringLiteral("BtnCalc"));
    connect(BtnCalc, &QPushButton::clicked, this, &TFormListaCoef::BtnCalcClick);
    auto *filaTotales = new QHBoxLayout;
    filaTotales->addWidget(BtnCalc);
    for (int n = 1; n <= Coeficientes; ++n) {
        auto *total = new QLabel;
        total->setObjectName(Campo("Label%1", n));
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->hide();
        Totales << total;
        filaTotales->addWidget(total);
    }
    auto *datos = new QWidget;
    auto *datosLayout = new QVBoxLayout(datos);
    datosLayout->addWidget(CBModificarNombre);
    datosLayout->addWidget(DBGrid1);
    datosLayout->addLayout(filaTotales);
    PageControl1->addTab(datos, QStringLiteral("Datos actuales"));

    // "Importar"
    ListView1 = new QTreeWidget;
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(0);
    ListView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *pegar = new QAction(QStringLiteral("&Pegar"), ListView1);
    ListView1->addAction(pegar);
    connect(pegar, &QAction::triggered, this, &TFormListaCoef::PegarClick);
    // `pegar` is the context object, so the connection ends with the action and the lambda cannot
    // run on a deleted one.
    connect(qApp->clipboard(), &QClipboard::dataChanged, pegar,
            [pegar] { pegar->setEnabled(!QApplication::clipboard()->text().isEmpty()); });
    // dataChanged tells only of later changes; this sets the state for what the clipboard holds
    // now.
    pegar->setEnabled(!QApplication::clipboard()->text().isEmpty());

    LabelColumnas = new EtiquetaDobleClic(QStringLiteral("Columnas a importar:"), [this] { LabelColumnasDblClick(); });
    auto *mapeos = new QGridLayout;
    for (int n = 1; n <= ColumnasDeMapeo; ++n) {
        auto *mapeo = new QComboBox;
        mapeo->setObjectName(Campo("CB%1", n));
        mapeo->addItems(OpcionesDeColumna);
        // Index -1 means no choice: currentText() is then empty, and eleccion() passes that on as
        // an unmapped column.
        mapeo->setCurrentIndex(-1);
        mapeo->setEnabled(false);
        // activated is sent only for a choice by the user, so the reset to -1 in mostrarPadron
        // does not call MapeoCambiado.
        connect(mapeo, &QComboBox::activated, this, [this, n] { MapeoCambiado(n); });
        Mapeos << mapeo;
        mapeos->addWidget(mapeo, (n - 1) / 6, (n - 1) % 6);
    }
    ComboBoxModo = new QComboBox;
    ComboBoxModo->setObjectName(QStringLiteral("ComboBoxModo"));
    ComboBoxModo->addItems({QStringLiteral("Modificar los registros actuales"), QStringLiteral("Modificar y agregar si es necesario")});
    Label11 = new QLabel;
    LabelUnidadModificada = new QLabel;
    BtnAbrir = new QPushButton(QStringLiteral("Abrir archivo para importar"));
    BtnLimpiar = new QPushButton(QStringLiteral("Limpiar"));
    BtnCopiar = new QPushButton(QStringLiteral("Copia un coeficiente existente"));
    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"));
    BtnAceptar->setEnabled(false);
    connect(BtnAbrir, &QPushButton::clicked, this, [this] {
        const QString archivo = ElegirArchivo();
        if (!archivo.isEmpty())
            LeerArchivo(archivo);
    });
    connect(BtnLimpiar, &QPushButton::clicked, ListView1, &QTreeWidget::clear);
    connect(BtnCopiar, &QPushButton::clicked, this, &TFormListaCoef::BtnCopiarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormListaCoef::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *modo = new QHBoxLayout;
    modo->addWidget(new QLabel(QStringLiteral("Modo:")));
    modo->addWidget(ComboBoxModo, 1);
    auto *botones = new QHBoxLayout;
    for (QPushButton *boton : {BtnAbrir, BtnLimpiar, BtnCopiar})
        botones->addWidget(boton);
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto *importar = new QWidget;
    auto *importarLayout = new QVBoxLayout(importar);
    importarLayout->addWidget(ListView1, 1);
    importarLayout->addWidget(LabelColumnas);
    importarLayout->addLayout(mapeos);
    importarLayout->addLayout(modo);
    importarLayout->addWidget(Label11);
    importarLayout->addWidget(LabelUnidadModificada);
    importarLayout->addLayout(botones);
    PageControl1->addTab(importar, QStringLiteral("Importar"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(800, 500);

    // Both questions are replaceable members, so the buttons' handlers can run without a dialog.
    // An empty text means that no file was picked, and the handler of BtnAbrir then does nothing.
    ElegirArchivo = [this] {
        QFileDialog dialogo(this, QStringLiteral("Importar"), QString(),
                            QStringLiteral("Texto (delimitado por tabulaciones) (*.txt);;Todos los archivos (*.*)"));
        dialogo.setDefaultSuffix(QStringLiteral("txt"));
        dialogo.setFileMode(QFileDialog::ExistingFile);
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    };
    PedirColumna = [] {
        return ui::InputBox::ask(QStringLiteral("Columna a importar"), QStringLiteral("Nro. de columna:"), QStringLiteral("1"))
            .value_or(QStringLiteral("1"));
    };
    // The box starts unchecked, so setChecked(false) would send nothing; sending the signal itself
    // runs the handler and sets both columns read-only.
    CBModificarNombre->toggled(false);
}

TFormListaCoef::~TFormListaCoef() = default;

void TFormListaCoef::FormShow()
{
    int mostradas = 0;
    for (int n = 1; n <= Coeficientes; ++n) {
        const QString titulo = dm_.Edificios->fieldByName(Campo("COL%1", n))->asString();
        const bool fijo = dm_.Edificios->fieldByName(Campo("COL%1_FIJO", n))->asBoolean();
        // Columns of fixed amounts show two decimals, the others six.
        DBGrid1->setColumnFormat(2 + n, fijo ? QStringLiteral("#0.00") : QStringLiteral("#0.000000"));
        DBGrid1->setColumnTitle(2 + n, titulo);
        // A coefficient the building gives no title is hidden, and its total with it.
        DBGrid1->setColumnHidden(2 + n, titulo.isEmpty());
        if (!titulo.isEmpty())
            ++mostradas;
    }
    // Names are read whole: the column is as wide as the longest name shown.
    const int ancho = DBGrid1->columnWidth(1);
    DBGrid1->resizeColumnToContents(1);
    // The column is only ever widened here: contents needing 90 against a width of 120 leave it at
    // 120.
    DBGrid1->setColumnWidth(1, std::max(ancho, DBGrid1->columnWidth(1)));
    // One share of 64 is added on top of those for the columns shown: four of them give 582 + 64 *
    // 5 = 902.
    resize(582 + 64 * (1 + mostradas), height());
    // Must come after the loop above, because BtnCalcClick shows a total only when its column is
    // not hidden.
    BtnCalcClick();
}

void TFormListaCoef::BtnCalcClick()
{
    QList<double> totales;
    // Totals of the owners read before a read that failed would pass for the building's.
    if (!EjecutarOperacion([&] { totales = TotalesDeCoeficientes(*dm_.Propietarios); })) {
        for (QLabel *etiqueta : std::as_const(Totales))
            etiqueta->hide();
        return;
    }
    for (int n = 1; n <= Coeficientes; ++n) {
        const bool fijo = dm_.Edificios->fieldByName(Campo("COL%1_FIJO", n))->asBoolean();
        QLabel *etiqueta = Totales.at(n - 1);
        etiqueta->setText(TextoDeTotal(totales.at(n - 1), fijo));
        // A total of zero or less is not shown either, so an unused coefficient leaves no figure
        // under the grid.
        etiqueta->setVisible(totales.at(n - 1) > 0 && !DBGrid1->isColumnHidden(2 + n));
    }
}

// The one way in for all three sources: it replaces the previous roster, its list and its mapping
// together, so that choices made for one roster are not applied to the next.
void TFormListaCoef::mostrarPadron(const Padron &padron, const QString &textoCuenta)
{
    // The import reads this copy and not the list, which is only its display.
    padron_ = padron;
    ListView1->clear();
    ListView1->setColumnCount(padron.columnas);
    ListView1->setHeaderLabels(padron.titulos);
    // Fields past `columnas` are cut off, and at least one is kept so that a row still has its
    // caption when `columnas` is 0.
    for (const QStringList &fila : padron.filas)
        ListView1->addTopLevelItem(new QTreeWidgetItem(fila.mid(0, std::max(padron.columnas, 1))));
    Label11->setText(textoCuenta + QString::number(padron.registros));
    BtnAceptar->setEnabled(padron.registros > 0);
    for (int n = 1; n <= ColumnasDeMapeo; ++n) {
        // With four columns CB1 to CB4 are enabled and CB5 to CB12 are not.
        Mapeos.at(n - 1)->setEnabled(padron.columnas >= n);
        Mapeos.at(n - 1)->setCurrentIndex(-1);
    }
}

void TFormListaCoef::LeerArchivo(const QString &archivo)
{
    try {
        // The file is read before mostrarPadron starts, so a failed read leaves the former roster
        // and its mapping as they were.
        mostrarPadron(PadronDeArchivo(archivo), QStringLiteral("Total de registros encontrados: "));
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
    }
}

void TFormListaCoef::PegarClick()
{
    const QString texto = QApplication::clipboard()->text();
    // Null means the clipboard has no text at all. An empty text that is not null goes on and
    // gives a roster of 0 records, which disables BtnAceptar.
    if (texto.isNull()) {
        MensajeError(QStringLiteral("Hubo un error al intentar pegar desde el portapapeles."));
        return;
    }
    mostrarPadron(PadronDePortapapeles(texto), QStringLiteral("Total de registros encontrados: "));
}

void TFormListaCoef::BtnCopiarClick()
{
    try {
        mostrarPadron(PadronDeColumna(*dm_.Propietarios, PedirColumna()), QStringLiteral("Total de registros copiados: "));
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
    }
}

void TFormListaCoef::MapeoCambiado(int n)
{
    const int columna = n - 1;
    // A list whose column does not exist changes nothing.
    if (columna >= ListView1->columnCount())
        return;
    const QString eleccion = Mapeos.at(columna)->currentText();
    QTreeWidgetItem *encabezado = ListView1->headerItem();
    // The first option counts as no choice, the same as an empty text: the title goes and the
    // column shrinks to a sliver.
    if (eleccion.isEmpty() || eleccion == OpcionesDeColumna.first()) {
        encabezado->setText(columna, QString());
        ListView1->setColumnWidth(columna, 3);
        return;
    }
    encabezado->setText(columna, eleccion);
    ListView1->setColumnWidth(columna, 70);
    // Debts and coefficients are numbers and go to the right; other choices go to the left.
    const bool derecha = eleccion == QStringLiteral("Deuda") || eleccion.startsWith(QStringLiteral("COEF"));
    const Qt::Alignment alineacion = (derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    encabezado->setTextAlignment(columna, alineacion);
    // The alignment belongs to each item, so the header's does not reach the rows and every one is
    // set.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        ListView1->topLevelItem(i)->setTextAlignment(columna, alineacion);
}

void TFormListaCoef::LabelColumnasDblClick()
{
    for (int n = 1; n <= ColumnasDeMapeo; ++n)
        if (Mapeos.at(n - 1)->isEnabled())
            MapeoCambiado(n);
}

// Position i of the result is column i of the roster, so unmapped columns must stay in as empty
// texts. With three columns mapped to COEF1, nothing and "Deuda", the debt is found at index 2,
// which is its column.
QStringList TFormListaCoef::eleccion() const
{
    QStringList elegidas;
    for (int n = 1; n <= ColumnasDeMapeo && n <= padron_.columnas; ++n)
        elegidas << (Mapeos.at(n - 1)->isEnabled() ? Mapeos.at(n - 1)->currentText() : QString());
    return elegidas;
}

void TFormListaCoef::BtnAceptarClick()
{
    CursorEspera(true);
    try {
        const QString archivo = ArchivoDeRespaldo(DirAplicacion, dm_.Edificios->fieldByName(QStringLiteral("NOMBRE"))->asString(),
                                                  sys::Clock::now());
        // The backup comes before the import: if it cannot be written, the exception skips
        // ImportarPadron and no owner is changed.
        EscribirRespaldo(archivo, LineasDeRespaldo(*dm_.Propietarios));
        // Index 1 is the second text added to ComboBoxModo in the constructor; the two must keep
        // the same order. Any other index only modifies.
        const auto modo = ComboBoxModo->currentIndex() == 1 ? ModoImportacion::ModificarYAgregar : ModoImportacion::Modificar;
        const ResultadoImportacion resultado = ImportarPadron(dm_, padron_, eleccion(), modo, [this](const QString &unidad) {
            LabelUnidadModificada->setText(unidad);
            // Lets the label repaint while the import runs. User input is held back, since a click
            // handled here could start a second import or close the window inside the first.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // Both the normal path and the catch release the wait cursor before a message can appear.
        CursorEspera(false);
        LabelUnidadModificada->clear();
        BtnCalcClick();
        // After an incomplete import the window stays open with the roster still loaded, and the
        // debts are not attempted.
        if (!resultado.completa)
            return;
    } catch (const ErrorRegistros &error) {
        CursorEspera(false);
        LabelUnidadModificada->clear();
        MensajeError(error.mensaje());
        return;
    }
    // indexOf gives the first column mapped to "Deuda", so a second one is ignored; -1 means there
    // is none and the step is skipped.
    const int deuda = int(eleccion().indexOf(QStringLiteral("Deuda")));
    if (deuda >= 0)
        importarDeudas(deuda);
    MensajeInformacion(QStringLiteral("Terminado."));
    accept();
}

void TFormListaCoef::importarDeudas(int columna)
{
    try {
        // The question goes along as a callback, so the user is asked only if ImportarDeudas calls
        // for it.
        const bool importadas = ImportarDeudas(dm_, padron_, columna, [] {
            return MensajeConfirmacion(QStringLiteral("Se han encontrado registros con información. \r¿Desea borrarlos?")) == 6;
        });
        if (!importadas)
            MensajeInformacion(QStringLiteral("No se importaron las deudas indicadas."));
    } catch (const ErrorRegistros &error) {
        // The error ends here, so the caller continues to its closing message with the owners
        // already imported.
        MensajeError(error.mensaje());
    }
    LabelUnidadModificada->clear();
}
