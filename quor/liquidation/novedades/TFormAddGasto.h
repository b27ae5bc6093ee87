#pragma once

#include "quor/liquidation/novedades/DialogoDeGasto.h"

#include <QList>

class QComboBox;
class QLabel;

// "Nuevo gasto": a particular charge of the current owner of the current building. The caller says
// whether it is a new charge or a change of the current current-account entry, and reads the date,
// the concept, the amount and the rubro chosen after OK (or books them as the dialog's accepting
// action). "Aceptar" refuses a charge with neither concept nor amount (an empty line of the
// owner's account), the focus on the concept, and an amount that is no charge.
class TFormAddGasto : public DialogoDeGasto
{
    Q_OBJECT
public:
    explicit TFormAddGasto(QWidget *parent = nullptr);

    bool Modificar = false;
    QString UltimoRubro = QStringLiteral("REINTEGROS");
    int RubroElegido = 0;

    QLabel *LabelPropietario;
    QComboBox *CBRubro;

    // The code of the rubro the list shows chosen; RubroElegido while none is.
    int RubroDeLaLista() const;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    QList<int> rubros_;
};

extern TFormAddGasto *FormAddGasto;
