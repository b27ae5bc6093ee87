#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

#include <functional>

#include <memory>

class ComboEdificios;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The windows that keep a register per building (lawsuits, council): the building list
// "Consorcio:", a read-only grid of the building's rows with the panel "No hay registros para
// mostrar" over it, and "Agregar", "Modificar", "Borrar", "Imprimir", also in the grid's pop-up
// menu. Every command does nothing while no building is offered.
class VentanaPorEdificio : public ui::FormBase
{
    Q_OBJECT
public:
    void CBEdificiosChange();
    void SpeedButton1Click(); // Agregar
    void SpeedButton2Click(); // Modificar
    void SpeedButton3Click(); // Borrar
    void SpeedButton4Click(); // Imprimir

    QComboBox *CBEdificios;
    ui::DBGrid *DBGrid1;
    QLabel *PanelSinRegistros;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;

protected:
    struct Registro {
        QString queCosa;      // how the messages name a row ("el juicio")
        QString campoTitulo;  // the field the deletion question shows
    };
    VentanaPorEdificio(QWidget *parent, std::function<db::Table *()> tabla, const QString &titulo,
                       const QList<ui::DBGrid::Column> &columnas, Registro registro);
    ~VentanaPorEdificio() override;

    // Shows the dialog of a new row (`nuevo`) or of the current one and, on "Aceptar", writes
    // and posts it.
    virtual void Editar(bool nuevo) = 0;
    virtual void Imprimir() = 0;
    // Shows the current row; windows that show more of it extend it.
    virtual void Actualizar();

    void FormShow() override;
    void FormHide() override;

    db::Table *Tabla() const { return tabla_(); }
    int Edificio() const;
    // Starts a new row of the building (`nuevo`) or the change of the current one; false, having
    // told why, when the table refuses.
    bool Empezar(bool nuevo);
    // Posts the row being written, or tells why not and cancels it; true when posted.
    bool Grabar();
    // Shows `dialogo`, whose "Aceptar" starts the row (Empezar), has `escribir` fill it and posts
    // it: a row that could not be written keeps the dialog with what was typed, to try again or
    // cancel.
    void GrabarAlAceptar(ui::FormBase &dialogo, bool nuevo, const std::function<void(db::Table &)> &escribir);

    QVBoxLayout *Columna;  // the window's column: title, building, grid, then what a window adds
    QHBoxLayout *Botones;  // the row of the four buttons

private:
    std::function<db::Table *()> tabla_;
    Registro registro_;
    std::unique_ptr<ComboEdificios> edificios_;
};
