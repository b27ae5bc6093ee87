#pragma once

#include "platform/ui/FormBase.h"
#include "quor/foundation/principal/AgendaRecordatorios.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Notificación": the reminder dialog in which a reminder is added or edited. "Hora:" lists the
// 48 half hours of the day, "Recordar:" the nine recurrences (the position is `Tipo`).
class TFormNotify : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormNotify(QWidget *parent = nullptr);
    ~TFormNotify() override;

    QLineEdit *EditTitulo;
    QDateEdit *DateFecha;
    QComboBox *CBHora;
    QComboBox *CBRecordar;
    QPlainTextEdit *MemoMensaje;
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;

    // Shows `datos` modally (no hour selected when its time is not a listed half hour); on
    // "Aceptar" writes the dialog's values back into it and returns true. A reminder without a
    // chosen hour keeps its time.
    bool Editar(DatosRecordatorio &datos);
};

// The one reminder dialog of the run, created at start-up.
extern TFormNotify *FormNotify;
