/*
 * Fills the charge dialog when it is shown and keeps the chosen rubro when it hides. FormShow
 * reads the current records of the shared DM1 tables, and Modificar, set beforehand, decides
 * between blank fields and those of the current CtaCte entry. The combo and rubros_ run in
 * parallel, one code per item; FormHide turns the choice into RubroElegido and UltimoRubro, and
 * the next new charge starts from the latter.
 */
#include "quor/liquidation/novedades/TFormAddGasto.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/ListaConCodigos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/RubrosOfrecidos.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormAddGasto *FormAddGasto = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormAddGasto::TFormAddGasto(QWidget *parent)
    : DialogoDeGasto(parent, q("Nuevo gasto"), new QLabel, {{q("Rubro:"), new QComboBox}}),
      LabelPropietario(static_cast<QLabel *>(propietario_)),
      CBRubro(static_cast<QComboBox *>(despues_.first()))
{
    acceptGate().addCheck([this] {
        // Ten-thousandths avoid comparing a double with 0. With a blank concept, an amount of 0 is
        // refused here; with a concept, it goes on to the amount check.
        if (!EditConcepto->text().trimmed().isEmpty() || Dinero::ADiezmilesimos(EditMonto->value()) != 0)
            return ui::Refusal{};
        return ui::Refusal{q("El gasto no tiene concepto ni monto."), EditConcepto};
    });
    ExigirMontoDeCargo();
}

void TFormAddGasto::FormShow()
{
    LabelEdificio->setText(DM1->Edificios->fieldByName(q("NOMBRE"))->asString());
    LabelPropietario->setText(DM1->Propietarios->fieldByName(q("NOMBRE"))->asString());
    LlenarConCodigos(
        *CBRubro, *DM1->Rubros->database(),
        [this] {
            // Both lists are emptied together so that a repeated fill keeps index and code
            // matched. With codes 4 and 9, a RUBRO of 9 selects index 1; an unlisted 7 gives -1,
            // no selection.
            CBRubro->clear();
            rubros_.clear();
            bool leidos = false;
            for (const RubroOfrecido &r : RubrosDeGastoParticular(*DM1->Rubros, &leidos)) {
                CBRubro->addItem(r.descripcion);
                rubros_ << r.codigo;
            }
            // A new charge offers the rubro of the last one; a charge changed, its own.
            CBRubro->setCurrentIndex(Modificar ? int(rubros_.indexOf(int(DM1->CtaCte->fieldByName(q("RUBRO"))->asInteger())))
                                               : CBRubro->findText(UltimoRubro));
            return leidos;
        },
        [this](int i) { return QVariant(rubros_.value(i, -1)); });
    if (!Modificar) {
        // The date is not reset: it stays at the constructor's today or whatever was set since.
        EditConcepto->clear();
        EditMonto->setValue(0);
        EditConcepto->setFocus();
        return;
    }
    const db::Table &entrada = *DM1->CtaCte;
    DatePicker1->setDate(entrada.fieldByName(q("FECHA"))->asDate());
    EditConcepto->setText(entrada.fieldByName(q("GASTOS_DES"))->asString());
    EditMonto->setValue(entrada.fieldByName(q("GASTOS_D"))->asFloat());
    BtnAceptar->setFocus();
}

int TFormAddGasto::RubroDeLaLista() const
{
    return CBRubro->currentIndex() >= 0 ? rubros_.value(CBRubro->currentIndex(), RubroElegido) : RubroElegido;
}

void TFormAddGasto::FormHide()
{
    // The code must be read before rubros_ is cleared; afterwards RubroDeLaLista finds no entry
    // and falls back to RubroElegido.
    RubroElegido = RubroDeLaLista();
    rubros_.clear();
    UltimoRubro = CBRubro->currentText();
}
