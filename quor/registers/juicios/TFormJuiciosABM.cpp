/*
 * Edits one lawsuit and looks after the list of states offered in its combo. Estados loads the
 * list on first use, each showing refills the combo from it, accepting adds the typed state, and
 * the destructor saves it. The dialog stores no lawsuit itself: its opener fills the fields
 * beforehand and reads them afterwards.
 */
#include "quor/registers/juicios/TFormJuiciosABM.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"
#include "quor/registers/juicios/EstadosJuicios.h"

#include "platform/ui/AmountEdit.h"
#include "platform/ui/DeclaredCommand.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormJuiciosABM *FormJuiciosABM = nullptr;

TFormJuiciosABM::TFormJuiciosABM(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelABM(new QLabel(this)),
      EditCaratula(new QLineEdit(this)),
      EditObjeto(new QLineEdit(this)),
      EditExpediente(new QLineEdit(this)),
      EditJuzgado(new QLineEdit(this)),
      CBEstado(new QComboBox(this)),
      EditMonto(new ui::AmountEdit(this)),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("FormJuiciosABM"));
    setWindowTitle(QStringLiteral("Juicios"));
    LabelABM->setStyleSheet(QStringLiteral("font-weight: bold"));
    setTitlePanel(LabelABM);
    // QLineEdit also applies its limit to text set from code, so a longer stored text appears cut
    // to this length.
    EditCaratula->setMaxLength(50);
    EditObjeto->setMaxLength(50);
    EditExpediente->setMaxLength(50);
    EditJuzgado->setMaxLength(100);
    // The combo has a line edit only while it is editable, so this must come before the limit on
    // the next line.
    CBEstado->setEditable(true);
    CBEstado->lineEdit()->setMaxLength(50);
    EditMonto->setToolTip(QStringLiteral("Ingrese el monto y presione [ENTER]"));

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Carátula:"), EditCaratula);
    campos->addRow(QStringLiteral("Objeto:"), EditObjeto);
    campos->addRow(QStringLiteral("Estado:"), CBEstado);
    campos->addRow(QStringLiteral("Expediente:"), EditExpediente);
    campos->addRow(QStringLiteral("Juzgado y Secretaría:"), EditJuzgado);
    campos->addRow(QStringLiteral("Monto:"), EditMonto);
    auto *botones = FilaDeBotones({}, {BtnAceptar, BtnCancelar});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LabelABM);
    columna->addLayout(campos);
    columna->addLayout(botones);
    BtnAceptar->setDefault(true);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormJuiciosABM::BtnAceptarClick);
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// The states typed during the run reach the file, and so the other workstations, at the end of
// the run only.
TFormJuiciosABM::~TFormJuiciosABM()
{
    // The path is empty as long as Estados has never run with a known data folder; there is then
    // no list to save.
    if (!archivo_.isEmpty())
        EstadosJuicios::Escribir(archivo_, estados_);
}

const QStringList &TFormJuiciosABM::Estados()
{
    // A filled archivo_ marks the file as read, so it is read once per run. While the data folder
    // is unknown the defaults below serve, and the next call tries again.
    if (archivo_.isEmpty() && !DirDatos.isEmpty()) {
        archivo_ = EstadosJuicios::Archivo(DirDatos);
        estados_ = EstadosJuicios::Leer(archivo_);
    }
    // Also covers a file that exists but holds no states, for which Leer returns an empty list.
    if (estados_.isEmpty())
        estados_ = EstadosJuicios::Predeterminados();
    return estados_;
}

void TFormJuiciosABM::FormShow()
{
    // Clearing and refilling the combo changes its text, so the state set by the opener is saved
    // first and restored last. Index -1 keeps the first state from being selected for a lawsuit
    // that has none.
    const QString estado = CBEstado->currentText();
    CBEstado->clear();
    CBEstado->addItems(Estados());
    CBEstado->setCurrentIndex(-1);
    CBEstado->setEditText(estado);
    EditCaratula->setFocus();
}

void TFormJuiciosABM::BtnAceptarClick()
{
    // The list must be loaded before the new state is added, since a later first load would
    // replace estados_ and lose it.
    Estados();
    // The combo itself shows the addition at the next showing, when FormShow refills it.
    // Cancelling goes through reject and adds nothing.
    EstadosJuicios::Agregar(estados_, CBEstado->currentText());
    accept();
}
