/*
 * Narrows the shared table dm_.Propietarios to one building and takes the row it stands on as the
 * answer. FormShow fills the building list, then opens on the owner asked for or on the building
 * remembered; CBEdificioChange applies each later choice as a filter; FormHide reads the owner and
 * removes the filter. ListaEdificios holds the building codes in the order of the combo's entries,
 * so a position in one serves for the other, until FormHide empties it.
 */
#include "quor/registers/busqueda/TFormSelectPropietario.h"

#include "quor/registers/reglas/EdificiosOfrecidos.h"
#include "quor/registers/busqueda/GrillaDePropietarios.h"
#include "quor/registers/comun/BotonesDeDialogo.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/ui/DBGrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelectPropietario::TFormSelectPropietario(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(QStringLiteral("FormSelectPropietario"));
    setWindowTitle(QStringLiteral("Seleccionar propietario"));
    CBEdificio = new QComboBox;
    // The activated signal comes from the user's choice, not from setCurrentIndex, so FormShow
    // calls the handler itself where it wants the filter applied.
    connect(CBEdificio, &QComboBox::activated, this, &TFormSelectPropietario::CBEdificioChange);
    DBGrid1 = GrillaDePropietarios(*dm_.Propietarios, *this);
    auto *edificio = new QFormLayout;
    edificio->addRow(QStringLiteral("Consorcio:"), CBEdificio);
    QHBoxLayout *botones = BotonesDeDialogo(*this, BtnAceptar, BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(edificio);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botones);
    resize(480, 420);
    // "Aceptar" hands over the owner the list stands on: with none there is nothing to hand over.
    acceptGate().addCheck([this] {
        return dm_.Propietarios->isEmpty() ? ui::Refusal{QStringLiteral("No se ha seleccionado ningún propietario."), CBEdificio,
                                                         ui::MessageKind::Warning}
                                           : ui::Refusal{};
    });
}

TFormSelectPropietario::~TFormSelectPropietario() = default;

void TFormSelectPropietario::FormShow()
{
    CBEdificio->clear();
    OfrecerEdificios(*CBEdificio, *dm_.Edificios, [this](bool otro) {
        if (otro)
            CBEdificioChange();
    });
    if (!PropietarioInicial.isEmpty()) {
        const QVariant edificio = dm_.PropietariosLookup->lookup(QStringLiteral("COD"), {PropietarioInicial.toDouble()},
                                                                 QStringLiteral("EDIFICIO"));
        // An owner that could not be read is not one that is gone: the user is told.
        if (const db::Error &lectura = dm_.PropietariosLookup->lastError(); lectura.isError())
            MensajeError(NoSePudoLeer(ElPropietario(PropietarioInicial), lectura.message));
        // A null building gives -1, the same as a building missing from the list.
        const int posicion = edificio.isNull() ? -1 : int(ListaEdificios.indexOf(edificio.toString()));
        // An owner of a building the list does not offer is not shown: the list stays unchosen.
        if (posicion >= 0) {
            CBEdificio->setCurrentIndex(posicion);
            // Filtered here and not through CBEdificioChange, which would go to the first owner
            // and overwrite UltimoEdificio.
            dm_.Propietarios->setFilter(QStringLiteral("EDIFICIO = ") + NumeroDeFiltro(edificio.toDouble()));
            dm_.Propietarios->setFiltered(true);
            BuscarFilaOAvisar(*dm_.Propietarios, QStringLiteral("COD"), {PropietarioInicial.toDouble()},
                              ElPropietario(PropietarioInicial));
        } else {
            CBEdificio->setCurrentIndex(-1);
        }
    } else {
        // findText gives -1 for a name not offered, and the first building is taken instead. With
        // an empty list the index stays -1 and CBEdificioChange returns at once.
        const int recordado = CBEdificio->findText(UltimoEdificio);
        CBEdificio->setCurrentIndex(recordado >= 0 ? recordado : 0);
        CBEdificioChange();
    }
}

void TFormSelectPropietario::CBEdificioChange()
{
    const int posicion = CBEdificio->currentIndex();
    if (posicion < 0 || posicion >= ListaEdificios.size())
        return;
    // The code goes into the filter as text: the entry "12" gives EDIFICIO = 12.
    dm_.Propietarios->setFilter(QStringLiteral("EDIFICIO = ") + ListaEdificios.at(posicion));
    dm_.Propietarios->setFiltered(true);
    dm_.Propietarios->first();
    UltimoEdificio = CBEdificio->currentText();
}

void TFormSelectPropietario::FormHide()
{
    ListaEdificios.clear();
    // Read before the filter goes, since without it the table may stand on an owner of another
    // building. An empty list gives an empty code.
    PropietarioElegido = dm_.Propietarios->isEmpty() ? QString() : dm_.Propietarios->fieldByName(QStringLiteral("COD"))->asString();
    dm_.Propietarios->setFilter(QString());
    dm_.Propietarios->setFiltered(false);
}
