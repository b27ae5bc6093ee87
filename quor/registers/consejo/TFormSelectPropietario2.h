#pragma once

#include "platform/ui/FormBase.h"

class QListWidget;
namespace db { class Table; }

// Picks one owner of the rows of `propietarios` as filtered: a double click, or "Aceptar", leaves
// the table on the owner chosen.
class TFormSelectPropietario2 : public ui::FormBase
{
    Q_OBJECT
public:
    TFormSelectPropietario2(db::Table &propietarios, QWidget *parent = nullptr);

    QListWidget *ListaPropietarios;

private:
    void Elegir();

    db::Table &propietarios_;
};
