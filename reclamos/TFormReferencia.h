#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QTabWidget;

// "Referencia Reglamento Copropiedad": the by-law notes of the claim's building, read only, in a
// small window that stays on top beside the claim editor.
class TFormReferencia : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormReferencia(QWidget *parent = nullptr);

    QLabel *LabelEdificio, *LabelVacio;
    QTabWidget *PageControl1;

protected:
    void FormShow() override;
};

extern TFormReferencia *FormReferencia;
