/*
 * Ties a combo to a table's filter by position: item n of the combo is entry n of ListaEdificios,
 * a list held outside the class. Codigo turns the index into a code and Filtrar puts it in the
 * filter.
 */
#include "quor/registers/ComboEdificios.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include <QComboBox>

ComboEdificios::ComboEdificios(QComboBox *combo, std::function<db::Table *()> tabla, QString campo)
    : combo_(combo), tabla_(std::move(tabla)), campo_(std::move(campo))
{
}

void ComboEdificios::Llenar(const std::function<void()> &alElegirOtro)
{
    combo_->clear();
    OfrecerEdificios(*combo_, *DM1->Edificios, [alElegirOtro](bool otro) {
        if (otro)
            alElegirOtro();
    });
    // An empty combo gets -1, and Filtrar then filters by code -1.
    combo_->setCurrentIndex(combo_->count() > 0 ? 0 : -1);
    Filtrar();
}

void ComboEdificios::Filtrar()
{
    db::Table *t = tabla_();
    t->setFilter(campo_ + QStringLiteral(" = ") + NumeroDeFiltro(Codigo()));
    t->setFiltered(true);
    t->first();
}

void ComboEdificios::Soltar()
{
    db::Table *t = tabla_();
    t->setFiltered(false);
    t->setFilter(QString());
}

bool ComboEdificios::HayEdificio() const
{
    // The upper bound matters because ListaEdificios can change size apart from the combo.
    return combo_->currentIndex() >= 0 && combo_->currentIndex() < ListaEdificios.size();
}

int ComboEdificios::Codigo() const
{
    return HayEdificio() ? ListaEdificios.at(combo_->currentIndex()).toInt() : -1;
}
