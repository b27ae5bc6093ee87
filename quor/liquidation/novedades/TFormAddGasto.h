#pragma once

#include "quor/liquidation/novedades/DialogoDeGasto.h"

#include <QList>

class QComboBox;
class QLabel;

// "Nuevo gasto": a particular charge of the current owner of the current building. The caller says
// whether it is a new charge or a change of the current current-account entry, and reads the date,
// the concept, the amount and the rubro chosen after OK.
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

    // "Aceptar" of a charge with neither concept nor amount is refused: it would be an empty line
    // of the owner's account. The dialog stays with what was typed, the focus on the concept.
    void done(int resultado) override;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    QList<int> rubros_;
};

extern TFormAddGasto *FormAddGasto;
