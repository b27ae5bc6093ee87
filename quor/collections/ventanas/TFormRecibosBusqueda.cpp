/*
 * Turns the search kind picked with the radio buttons into a filter on the receipts table or a
 * jump to one receipt, and fills the period list that the building search reads. The filter is set
 * on DM1->Recibos itself, the table the printing code also works on, so a batch print covers the
 * rows a search left. Rows of the two combo boxes are matched by position with CodigosEdificios
 * and CodigosPeriodos, so a combo and its list have to change together.
 */
#include "quor/collections/ventanas/TFormRecibos.h"

#include "quor/collections/recibos/BusquedaDeRecibos.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "platform/ui/CountText.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

void TFormRecibos::Button1Click()
{
    db::Table &recibos = *DM1->Recibos;
    QString filtro;
    if (RadioButtonProp->isChecked()) {
        if (EditBuscar->text().isEmpty())
            return;
        // Letters would list no receipt without a word: the user is told, the text kept to mend.
        if (!NumeroTecleado(EditBuscar->text())) {
            MensajeError(q("\"%1\" no es un código de propietario.").arg(EditBuscar->text()));
            EditBuscar->setFocus();
            EditBuscar->selectAll();
            return;
        }
        filtro = FiltroPorPropietario(EditBuscar->text());
    } else if (RadioButtonNro->isChecked()) {
        if (EditBuscar->text().isEmpty())
            return;
        // The number only moves the list: nothing is filtered.
        const std::optional<qint64> numero = NumeroTecleado(EditBuscar->text());
        // Text that is not a number skips the lookup and ends in the "not found" message below;
        // lastError is consulted only after a failed lookup, to tell a read error from a plain
        // miss.
        if (numero && recibos.locate(q("NUMERO"), {*numero}))
            return;
        if (numero && recibos.lastError().isError())
            MensajeError(NoSePudoLeer(q("el recibo ") + EditBuscar->text(), recibos.lastError().message));
        else
            MensajeInformacion(q("No se encontró el recibo ") + EditBuscar->text());
        return;
    } else if (RadioButtonFecha->isChecked()) {
        filtro = FiltroPorFecha(FechaPicker->date());
    } else {
        const int elegido = CBEdificios->currentIndex();
        // The index is -1 when no building is chosen, which at() does not accept.
        if (elegido < 0 || elegido >= CodigosEdificios.size())
            return;
        filtro = FiltroPorPeriodo(CodigosEdificios.at(elegido).toInt(), CBPeriodos->currentText());
    }
    // The filter text is set before filtering is switched on; if either step fails, the count and
    // the filter panel keep their previous state.
    if (!recibos.setFilter(filtro) || !recibos.setFiltered(true)) {
        MensajeError(recibos.lastError().message);
        return;
    }
    recibos.first();
    LabelRecno->setText(ui::countText(q("Registros: %1"), recibos.recordCount()));
    PanelFiltros->show();
    mostrarEstadoDeLista();
}

void TFormRecibos::CBEdificiosChange()
{
    // Emptied before the index check, so having no building chosen leaves no periods of the
    // previous one behind.
    CBPeriodos->clear();
    CodigosPeriodos.clear();
    const int elegido = CBEdificios->currentIndex();
    if (elegido < 0 || elegido >= CodigosEdificios.size())
        return;
    const int edificio = CodigosEdificios.at(elegido).toInt();
    // The building's last period is chosen first, and again when the list comes with none chosen.
    LlenarComboYVolverALeer(*CBPeriodos, *DM1->Periodos->database(), [this, edificio] {
        // This reader can run more than once; without the clearing, a second run would append the
        // codes again and they would no longer line up with the combo's rows.
        CodigosPeriodos.clear();
        CursorPropio periodos(DM1->Periodos->database(), DM1->Periodos->tableName(),
                              q("Edificio = %1").arg(NumeroDeFiltro(edificio)));
        return RecorrerFilasOAvisar(periodos, LaListaDePeriodos(edificio), [this](db::Table &t) {
            CBPeriodos->addItem(t.fieldByName(q("Descripcion"))->asString());
            CodigosPeriodos << t.fieldByName(q("Periodo"))->asString();
        });
    }, [this](bool otro) {
        // With 12 periods this picks row 11; with none it sets -1, which leaves nothing chosen.
        if (otro || CBPeriodos->currentIndex() < 0)
            CBPeriodos->setCurrentIndex(CBPeriodos->count() - 1);
    }, false);
}
