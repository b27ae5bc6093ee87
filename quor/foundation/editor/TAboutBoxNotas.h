#pragma once

#include "platform/ui/FormBase.h"

class QPushButton;

// "Acerca de Notas...": the editor's about box.
class TAboutBoxNotas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TAboutBoxNotas(QWidget *parent = nullptr);

    QPushButton *OKButton; // "Aceptar"
};

extern TAboutBoxNotas *AboutBoxNotas;
