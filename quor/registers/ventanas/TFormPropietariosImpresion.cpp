// The owners window's search and its lists of the building's owners.
#include "quor/registers/ventanas/TFormPropietarios.h"

#include "quor/foundation/datos/TDM1.h"
#include "common/LecturaFallida.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/busqueda/TFormBuscarPropietario.h"
#include "quor/registers/reportes/ReportesDeRegistro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Makes QString from this file's UTF-8 literals, so accented text comes out whole.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

constexpr double UnidadDePantalla = 25.4 / 96; // the band height is given in screen units, in millimetres

QString EdificioMostrado()
{
    return DM1->Edificios->fieldByName(q("NOMBRE"))->asString();
}

// The owners in view: the window keeps `Propietarios` filtered to its building.
void Previsualizar(report::Report reporte, QWidget *ventana)
{
    // The report is moved in, so each click builds a new one; its rows are those `Propietarios`
    // holds at that moment.
    PrevisualizarRegistro(std::move(reporte), *DM1->Propietarios, ventana);
}

} // namespace

void TFormPropietarios::BtnBuscarClick()
{
    TFormBuscarPropietario busqueda(*DM1, this);
    if (busqueda.exec() != QDialog::Accepted)
        return;
    // The position in ListaEdificios is used as the combo's index, so both must keep the same
    // order. A building that is not in the list leaves the window as it was.
    const int indice = ListaEdificios.indexOf(busqueda.EdificioEncontrado);
    if (indice < 0)
        return;
    CBEdificio->setCurrentIndex(indice);
    // The building must change before the search below: `Propietarios` holds one building's
    // owners, and the code would otherwise be looked for among those of the previous one.
    CBEdificioChange();
    BuscarFilaOAvisar(*DM1->Propietarios, q("COD"), {busqueda.PropietarioEncontrado}, ElPropietario(busqueda.PropietarioEncontrado));
}

void TFormPropietarios::BtnImprimirCoeficientesClick()
{
    Previsualizar(ReporteDeCoeficientes(LeerMembrete(*DM1->Admin), EdificioMostrado()), this);
}

void TFormPropietarios::BtnImprimirTelefonosClick()
{
    Previsualizar(ReporteDeTelefonos(LeerMembrete(*DM1->Admin), EdificioMostrado()), this);
}

void TFormPropietarios::BtnImprimirFirmasEnCuadrosClick()
{
    // The spin box counts screen units and the report takes millimetres: the initial 37 gives 37 *
    // 25.4 / 96, about 9.8 mm.
    Previsualizar(ReporteDeFirmasEnCuadros(LeerMembrete(*DM1->Admin), EdificioMostrado(),
                                           SpinAlturaBanda->value() * UnidadDePantalla),
                  this);
}

void TFormPropietarios::BtnImprimirFirmasClick()
{
    Previsualizar(ReporteDeFirmas(LeerMembrete(*DM1->Admin), EditTitulo->text(), EdificioMostrado()), this);
}
