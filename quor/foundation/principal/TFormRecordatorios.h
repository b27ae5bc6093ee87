#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// "Recordatorios" / "Listado de recordatorios": every reminder of the agenda, read through a
// cursor of its own when the window is shown, with a notice when there is none. An agenda that
// could not all be read is told and lists nothing, and is read again by itself once it can.
class TFormRecordatorios : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormRecordatorios(QWidget *parent = nullptr);

    QLabel *PanelTitulo;
    QTreeWidget *DBGrid1;      // Codigo, Fecha, Hora, Titulo
    QLabel *PanelSinRegistros; // "No hay registros para mostrar"
    QPushButton *BtnCerrar;

protected:
    void FormShow() override;

private:
    // Lists the agenda; false (told, the list left empty) when it could not all be read.
    bool llenar();
};

extern TFormRecordatorios *FormRecordatorios;
