/*
 * Lets the user edit the margins, footer and paper of two printed sheets, on two tabs built by the
 * same helpers. FormShow copies the program-wide settings into the widgets, BitBtn1Click copies
 * the widgets back and accepts, and cancelling leaves the settings as they were. The paper combos
 * and TamanioPapel share one index order, through which the label beside each combo follows its
 * selection.
 */
#include "quor/foundation/utiles/TFormConfigReport.h"

#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

// Starts null and the constructor does not set it: the code that creates the window has to assign
// it before it is used.
TFormConfigReport *FormConfigReport = nullptr;

namespace {

// The sizes in TamanioPapel are looked up by the index in this list, so a new paper goes into both
// lists at the same place.
const QStringList kPapeles = {QStringLiteral("A4"), QStringLiteral("Carta"), QStringLiteral("Oficio")};

// A tab with the five margin edits, top, bottom, right, left and footer, each in "mm"; returns
// its form for the rest of the tab.
QFormLayout *PestaniaMargenes(QTabWidget *pestanias, const QString &titulo, std::array<QLineEdit **, 5> edits,
                              std::array<const char *, 5> nombres)
{
    // The order of these labels fixes the order in which callers pass the edits and their names,
    // since entry i of each makes one row.
    static const std::array<QString, 5> etiquetas = {QStringLiteral("Margen superior:"), QStringLiteral("Margen inferior:"),
                                                     QStringLiteral("Margen derecho:"), QStringLiteral("Margen izquierdo:"),
                                                     QStringLiteral("Pié de página:")};
    // Created without a parent: addTab below hands the page, with the widgets in its layout, to
    // the tab widget.
    auto *pagina = new QWidget;
    auto *form = new QFormLayout(pagina);
    for (size_t i = 0; i < edits.size(); ++i) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(nombres[i]));
        auto *fila = new QHBoxLayout;
        fila->addWidget(edit);
        fila->addWidget(new QLabel(QStringLiteral("mm")));
        form->addRow(etiquetas[i], fila);
        *edits[i] = edit;
    }
    pestanias->addTab(pagina, titulo);
    return form;
}

// Returns the combo and hands the size label back through `tamanio`; the label is blank until one
// of the Change methods fills it.
QComboBox *Papel(QFormLayout *form, const char *nombre, QLabel *&tamanio, const char *nombreTamanio)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(nombre));
    combo->addItems(kPapeles);
    tamanio = new QLabel;
    tamanio->setObjectName(QString::fromLatin1(nombreTamanio));
    // Reserves the width of the "Oficio" size plus 8 pixels, so the row has room before any size
    // is shown.
    tamanio->setMinimumWidth(tamanio->fontMetrics().horizontalAdvance(TamanioPapel(2)) + 8);
    auto *fila = new QHBoxLayout;
    fila->addWidget(combo);
    fila->addWidget(tamanio, 1);
    form->addRow(QStringLiteral("Papel:"), fila);
    return combo;
}

void SeleccionarPapel(QComboBox *combo, const QString &papel)
{
    combo->setCurrentIndex(kPapeles.indexOf(papel)); // -1: no item is selected
}

} // namespace

QString TamanioPapel(int indice)
{
    static const QStringList tamanios = {QStringLiteral("21.0 x 29.7 cm"), QStringLiteral("21.59 x 27.94 cm"),
                                         QStringLiteral("21.59 x 35.56 cm")};
    // The range test covers the -1 of a combo without a selection; index 1 gives "21.59 x 27.94
    // cm".
    return indice >= 0 && indice < tamanios.size() ? tamanios[indice] : QString();
}

TFormConfigReport::TFormConfigReport(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("FormConfigReport"));
    setWindowTitle(QStringLiteral("Configurar"));
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(PanelDeTitulo(this, QStringLiteral("Opciones de Impresión")));

    auto *pestanias = new QTabWidget(this);
    QFormLayout *formGastos = PestaniaMargenes(pestanias, QStringLiteral("Planilla de gastos"),
                                               {&EditTop, &EditBottom, &EditRight, &EditLeft, &EditPie},
                                               {"EditTop", "EditBottom", "EditRight", "EditLeft", "EditPie"});
    CBPapel = Papel(formGastos, "CBPapel", LabelPapel, "LabelPapel");
    CBLineas = new QCheckBox(QStringLiteral("Imprimir líneas verticales"));
    CBLineas->setObjectName(QStringLiteral("CBLineas"));
    formGastos->addRow(CBLineas);
    // The edit numbers do not follow the rows: bottom is Edit3, right is Edit4 and left is Edit2.
    // FormShow and BitBtn1Click rely on the same pairing.
    QFormLayout *formProrrateo = PestaniaMargenes(pestanias, QStringLiteral("Planilla de Prorrateo"),
                                                  {&Edit1, &Edit3, &Edit4, &Edit2, &Edit5},
                                                  {"Edit1", "Edit3", "Edit4", "Edit2", "Edit5"});
    CBpapelProrrateo = Papel(formProrrateo, "CBpapelProrrateo", LabelPapelProrrateo, "LabelPapelProrrateo");
    layout->addWidget(pestanias);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Aceptar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    botones->addWidget(BitBtn1);
    botones->addWidget(BitBtn2);
    layout->addLayout(botones);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormConfigReport::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(CBPapel, &QComboBox::currentIndexChanged, this, &TFormConfigReport::CBPapelChange);
    connect(CBpapelProrrateo, &QComboBox::currentIndexChanged, this, &TFormConfigReport::CBpapelProrrateoChange);
}

// Reloading at each showing drops what was typed in an earlier visit that ended in "Cancelar".
void TFormConfigReport::FormShow()
{
    EditTop->setText(PlanillaTopMargin);
    EditBottom->setText(PlanillaBottomMargin);
    EditRight->setText(PlanillaRightMargin);
    EditLeft->setText(PlanillaLeftMargin);
    EditPie->setText(PlanillaFootpage);
    CBLineas->setChecked(PlanillaVerticalLines);
    Edit1->setText(ProrrateoTopMargin);
    Edit2->setText(ProrrateoLeftMargin);
    Edit3->setText(ProrrateoBottomMargin);
    Edit4->setText(ProrrateoRightMargin);
    Edit5->setText(ProrrateoFootpage);
    SeleccionarPapel(CBPapel, PlanillaPaperSize);
    SeleccionarPapel(CBpapelProrrateo, ProrrateoPaperSize);
    // A combo signals only a change of index. It already stands at 0 after addItems, so selecting
    // "A4" at the first showing signals nothing, and the size label would stay blank without these
    // calls.
    CBPapelChange();
    CBpapelProrrateoChange();
}

void TFormConfigReport::CBPapelChange()
{
    if (const QString t = TamanioPapel(CBPapel->currentIndex()); !t.isEmpty())
        LabelPapel->setText(t);
}

void TFormConfigReport::CBpapelProrrateoChange()
{
    if (const QString t = TamanioPapel(CBpapelProrrateo->currentIndex()); !t.isEmpty())
        LabelPapelProrrateo->setText(t);
}

void TFormConfigReport::BitBtn1Click()
{
    // The texts are stored unchecked, and accept() comes last so that the code waiting on the
    // dialog finds the new values.
    PlanillaTopMargin = EditTop->text();
    PlanillaBottomMargin = EditBottom->text();
    PlanillaRightMargin = EditRight->text();
    PlanillaLeftMargin = EditLeft->text();
    PlanillaFootpage = EditPie->text();
    PlanillaPaperSize = CBPapel->currentText();
    PlanillaVerticalLines = CBLineas->isChecked();
    ProrrateoTopMargin = Edit1->text();
    ProrrateoLeftMargin = Edit2->text();
    ProrrateoBottomMargin = Edit3->text();
    ProrrateoRightMargin = Edit4->text();
    ProrrateoFootpage = Edit5->text();
    ProrrateoPaperSize = CBpapelProrrateo->currentText();
    accept();
}
