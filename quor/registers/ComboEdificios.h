#pragma once

#include <QString>

#include <functional>

class QComboBox;
namespace db { class Table; }

// A window's building list whose choice filters a table to that building: filled with the
// buildings offered (OfrecerEdificios, which refills ListaEdificios and reads again by itself
// what it could not read), the first one chosen.
class ComboEdificios
{
public:
    // `tabla` names the table object when it is used (windows are made before the data module);
    // `campo` is its building field.
    ComboEdificios(QComboBox *combo, std::function<db::Table *()> tabla, QString campo);

    // Fills the list, chooses the first building and filters. When buildings that could not be
    // read are read later, another building chosen then is followed with `alElegirOtro`.
    void Llenar(const std::function<void()> &alElegirOtro);
    // Filters the table to the building chosen (to none while the list is empty), on its first row.
    void Filtrar();
    // Switches the filter off and clears it.
    void Soltar();
    bool HayEdificio() const;
    // The building chosen; -1 when none.
    int Codigo() const;

private:
    QComboBox *combo_;
    std::function<db::Table *()> tabla_;
    QString campo_;
};
