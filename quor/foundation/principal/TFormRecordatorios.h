#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// "Recordatorios" / "Listado de recordatorios": every reminder of the agenda, read through a
// cursor of its own when the window is shown, with a notice when there is none.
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
};

extern TFormRecordatorios *FormRecordatorios;
