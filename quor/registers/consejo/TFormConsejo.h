#pragma once

#include "quor/registers/VentanaPorEdificio.h"

#include <functional>

class QCheckBox;

// "Consejo de Administración": the council members of one building at a time, their dialog, their
// print and e-mail to one member or to all.
class TFormConsejo : public VentanaPorEdificio
{
    Q_OBJECT
public:
    explicit TFormConsejo(QWidget *parent = nullptr);

    void BtnEnviarClick();

    // Opens a mail link through the desktop; tests replace it to read the link.
    std::function<void(const QString &)> AbrirEnlace;

    QPushButton *BtnEnviar;
    QCheckBox *CBTodos;

protected:
    void Editar(bool nuevo) override;
    void Imprimir() override;
};

extern TFormConsejo *FormConsejo;
