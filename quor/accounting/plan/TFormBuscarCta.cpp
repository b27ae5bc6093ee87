/*
 * Shows the accounts of one building at a time and hands the chosen one back through public
 * fields. FormShow reads the buildings into the combo, picks the starting one and calls
 * aplicarEdificio, which filters the shared `Accounts` table and moves it to a starting row. From
 * then on the table's current row is the selection: the keys handled in eventFilter move it, and
 * BtnAceptarClick copies it into the fields. FormHide takes the filter off the table again,
 * whether the choice was accepted or cancelled.
 */
#include "quor/accounting/plan/TFormBuscarCta.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/ui/DBGrid.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"

#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TFormBuscarCta *FormBuscarCta = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormBuscarCta::TFormBuscarCta(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      CBEdificio(new QComboBox(this)),
      DBGrid1(new ui::DBGrid(DM1->DSAccounts,
                             {{q("CODIGO"), q("Código"), 6}, {q("EdificioName"), q("Edificio"), 30}, {q("NOMBRE"), q("Nombre"), 30}},
                             this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setWindowTitle(q("Cuentas"));
    resize(620, 460);
    CBEdificio->setMaxVisibleItems(18);
    // Answers for column 0 alone, the code, which is bold and right-aligned; other cells and roles
    // get an empty QVariant.
    DBGrid1->setCellStyle([](int, int columna, int rol) -> QVariant {
        if (columna != 0)
            return {};
        if (rol == Qt::FontRole) {
            QFont negrita;
            negrita.setBold(true);
            return negrita;
        }
        if (rol == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    });
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Cuentas")));
    columna->addWidget(new QLabel(q("Seleccione un consorcio:"), this));
    columna->addWidget(CBEdificio);
    columna->addWidget(new QLabel(q("Seleccione una cuenta:"), this));
    columna->addWidget(DBGrid1, 1);
    columna->addLayout(FilaDeBotones({}, {BtnAceptar, BtnCancelar}));
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormBuscarCta::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFormBuscarCta::BtnAceptarClick);
    connect(CBEdificio, &QComboBox::currentIndexChanged, this, &TFormBuscarCta::aplicarEdificio);
    // A key press goes to the control that has the focus, so each of them is watched and typing a
    // code works from any of the four.
    for (QWidget *control : std::initializer_list<QWidget *>{CBEdificio, DBGrid1, BtnAceptar, BtnCancelar})
        control->installEventFilter(this);
}

void TFormBuscarCta::FormShow()
{
    // Letters typed in an earlier showing must not go before the new ones.
    prefijo_.clear();
    {
        // Clearing the combo would signal an index change and run aplicarEdificio while the list
        // is being rebuilt.
        const QSignalBlocker quieto(CBEdificio);
        CBEdificio->clear();
    }
    // The building chosen first is the caller's, once the list holds any.
    auto primeraEleccion = std::make_shared<bool>(true);
    LlenarComboYVolverALeer(*CBEdificio, *DM1->EdificiosLookup->database(), [this] {
        // Rebuilt with every reading, in step with the combo: place i here is the code of the
        // building at place i there. Rows skipped below are left out of both, which keeps the
        // places equal.
        CodigosEdificios.clear();
        CursorPropio edificios(DM1->EdificiosLookup->database(), DM1->EdificiosLookup->tableName(), QString());
        return RecorrerFilasOAvisar(edificios, LaListaDeEdificios(), [this](db::Table &t) {
            const QString nombre = t.fieldByName(q("NOMBRE"))->asString();
            if (nombre.isEmpty() || nombre.startsWith(QLatin1Char('@')))
                return;
            const int codigo = int(t.fieldByName(q("COD"))->asInteger());
            CBEdificio->addItem(nombre, codigo);
            CodigosEdificios << codigo;
        });
    }, [this, primeraEleccion](bool otra) {
        if (*primeraEleccion && CBEdificio->count() > 0) {
            *primeraEleccion = false;
            // The blocked signal cannot apply the building, so `otra` is set to have it applied
            // once below. A building that is not offered comes as -1 and becomes 0, the first of
            // the list.
            const QSignalBlocker quieto(CBEdificio);
            CBEdificio->setCurrentIndex(std::max(0, edificioDelLlamador()));
            otra = true;
        }
        if (otra)
            aplicarEdificio();
    });
}

// The last accepted building wins, even in bank-only mode; the cheque's building counts only until
// there is one.
int TFormBuscarCta::edificioDelLlamador() const
{
    if (!EdificioElegido.isEmpty())
        return CBEdificio->findText(EdificioElegido);
    if (SoloCuentasBancarias && EdificioDelCheque)
        return int(CodigosEdificios.indexOf(*EdificioDelCheque));
    return 0;
}

void TFormBuscarCta::aplicarEdificio()
{
    const int i = CBEdificio->currentIndex();
    if (i < 0)
        return;
    db::Table &cuentas = *DM1->Accounts;
    const int codigo = CodigosEdificios.at(i);
    cuentas.setFilter(SoloCuentasBancarias ? q("(Edificio = %1) and (CtaCte = True)").arg(NumeroDeFiltro(codigo)) : q("Edificio = %1").arg(NumeroDeFiltro(codigo)));
    cuentas.setFiltered(true);
    // The number only tells whether an account was accepted before; the search itself goes by
    // code.
    if (!NumeroElegido.isEmpty())
        cuentas.findNearest({CodigoElegido});
    else if (SoloCuentasBancarias)
        cuentas.findNearest({CodigoDelCheque});
    else
        cuentas.first();
}

bool TFormBuscarCta::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return ui::FormBase::eventFilter(objeto, evento);
    db::Table &cuentas = *DM1->Accounts;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    const QString texto = tecla->text();
    if (tecla->key() == Qt::Key_Escape) {
        // Escape starts the typed code afresh, and as the key is consumed here it does not close
        // the dialog.
        prefijo_.clear();
        cuentas.first();
    } else if (texto.size() == 1 && ((texto >= q("A") && texto <= q("Z")) || (texto >= q("a") && texto <= q("z")))) {
        // The prefix grows with each letter: "a" and then "b" looks for "ab". Only A to Z in
        // either case count; digits and accented letters go on to the base class.
        prefijo_ += texto;
        cuentas.findNearest({prefijo_});
    } else if (tecla->key() == Qt::Key_Home) {
        cuentas.first();
    } else if (tecla->key() == Qt::Key_End) {
        cuentas.last();
    } else {
        return ui::FormBase::eventFilter(objeto, evento);
    }
    return true;
}

void TFormBuscarCta::BtnAceptarClick()
{
    db::Table &cuentas = *DM1->Accounts;
    EdificioElegido = CBEdificio->currentText();
    CodEdificioElegido = CodigosEdificios.value(CBEdificio->currentIndex(), -1);
    // Read before accept(), because hiding the window drops the filter and searches the table
    // again. With no account on show both texts stay empty.
    NumeroElegido = cuentas.isEmpty() ? QString() : cuentas.fieldByName(q("NUMERO"))->asString();
    CodigoElegido = cuentas.isEmpty() ? QString() : cuentas.fieldByName(q("CODIGO"))->asString();
    accept();
}

void TFormBuscarCta::FormHide()
{
    db::Table &cuentas = *DM1->Accounts;
    // Taken while the filter still stands, as the row is looked for again by its code afterwards.
    const QString codigo = cuentas.isEmpty() ? QString() : cuentas.fieldByName(q("CODIGO"))->asString();
    cuentas.setFiltered(false);
    cuentas.setFilter(QString());
    cuentas.findNearest({codigo});
    SoloCuentasBancarias = false;
}
