#pragma once

#include "platform/ui/FormBase.h"

class QComboBox;
class QLabel;
class QPushButton;

// "Agenda" / "Opciones": when one-time reminders are purged ("Borrar las anotaciones") and at
// which moment ("Momento para borrar"). "Aceptar" changes the values in memory; the settings file
// takes them when the program closes.
class TFormOpcionesAgenda : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormOpcionesAgenda(QWidget *parent = nullptr);

    QLabel *PanelTitulo;
    QComboBox *CBBorrar;  // the purge delays, position = AgendaBorrar
    QComboBox *CBMomento; // position = AgendaMomento
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;

    void BtnAceptarClick();

protected:
    // A stored value out of its list shows the first entry.
    void FormShow() override;
};

extern TFormOpcionesAgenda *FormOpcionesAgenda;
