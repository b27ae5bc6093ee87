#pragma once

#include "platform/ui/FormBase.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// "Nuevo período": the description of the period a closing opens, proposed from the current one.
class TFormNewDesc : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormNewDesc(QWidget *parent = nullptr);

    // Shows the building `edificio` and its current period's description `anterior`, proposes
    // the next month (empty when `anterior` is no month and year) and waits for the user: the
    // description accepted, or none when cancelled.
    std::optional<QString> Pedir(const QString &edificio, const QString &anterior);

    void BtnAceptarClick();

    QLabel *LabelEdificio, *LabelAnterior;
    QLineEdit *EditNuevo;
    QPushButton *BtnAceptar, *BtnCancelar;
};

extern TFormNewDesc *FormNewDesc;
