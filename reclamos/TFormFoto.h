#pragma once

#include "platform/ui/FormBase.h"

#include <QPixmap>

class QAction;
class QLabel;

// "Foto": a claim's picture, scaled in proportion in a scrolling area; "Copiar" puts it on the
// clipboard.
class TFormFoto : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormFoto(QWidget *parent = nullptr);

    // Shows `imagen` modally.
    void Mostrar(const QPixmap &imagen);

    QLabel *Image1;
    QAction *Copiar1;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ajustar();
    QPixmap imagen_;
};

extern TFormFoto *FormFoto;
