#pragma once

#include "platform/ui/FormBase.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Listado de propietarios para etiquetas y boletas": owners with check boxes, filled by its
// callers (the buildings window's label selection, the expense sheet's slip selection) with one
// row per owner: caption the code, then name, address, unit and, for owners with a balance row of
// account 0, "X" or empty under "Legales" and a note.
class TFormPropEtiquetasList : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormPropEtiquetasList(QWidget *parent = nullptr);
    ~TFormPropEtiquetasList() override;

    QTreeWidget *ListView1;
    QCheckBox *CBSeleccionarTodos;    // "&Seleccionar todos"
    QCheckBox *CBOcultarLegales;      // "&Ocultar unidades con condiciones legales"
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;

    // The checked owners as a filter text, built by the slip selection after an OK.
    QString FiltroSeleccion;

    // Adds a row; `legales` and `nota` only for an owner with a balance row of account 0.
    QTreeWidgetItem *Agregar(bool marcado, const QStringList &textos);
    void CBSeleccionarTodosClick();
    void CBOcultarLegalesClick();
};
