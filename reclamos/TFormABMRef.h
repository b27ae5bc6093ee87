#pragma once

#include "platform/ui/FormBase.h"

class QAction;
class QPushButton;
class QTabWidget;
namespace ui { class DBGrid; class DBMemo; }

// "Referencias a los Reglamentos de Copropiedad": the notes on each building's by-law, four
// pages of text per building. Rows are made for each building by the data module and the
// buildings window; here they are only edited or deleted.
class TFormABMRef : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormABMRef(QWidget *parent = nullptr);

    void BorrarClick();

    ui::DBGrid *DBGrid1;
    QTabWidget *PageControl1;
    ui::DBMemo *DBMemo1, *DBMemo2, *DBMemo3, *DBMemo4;
    QPushButton *BtnAceptar, *BtnCancelar;
    QAction *Borrar1;

protected:
    void FormShow() override;
    void changeEvent(QEvent *event) override;

private:
    void mostrarBotones();
};

extern TFormABMRef *FormABMRef;
