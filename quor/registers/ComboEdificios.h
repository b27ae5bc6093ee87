#pragma once

#include <QString>

#include <functional>

class QComboBox;
namespace db { class Table; }

// A window's building list whose choice filters a table to that building: filled with the
// buildings offered (EdificiosOfrecidos, which refills ListaEdificios), the first one chosen.
class ComboEdificios
{
public:
    // `tabla` names the table object when it is used (windows are made before the data module);
    // `campo` is its building field.
    ComboEdificios(QComboBox *combo, std::function<db::Table *()> tabla, QString campo);

    // Fills the list, chooses the first building and filters.
    void Llenar();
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
