#pragma once

#include "platform/ui/FormBase.h"

#include "quor/foundation/html/ExportacionHTML.h"

class QCheckBox;
class QLabel;
class QPushButton;

// "Web/Mail": writes a building's pages into the folder "Export" and opens each one in the
// desktop's browser. The caller sets LabelEdificio and places the data module's tables on the
// building, sheet, cash statement, liquidation rows or balances to be shown.
class TFormHTML : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormHTML(QWidget *parent = nullptr);

    QLabel *LabelEdificio;
    QCheckBox *CheckBoxGastos;
    QCheckBox *CheckBoxCaja;
    QPushButton *BitBtn2;
    QLabel *Label1;

    // Each writes its page and opens it; a file that cannot be written is reported and not
    // opened. The file written, or empty when none was.
    QString ExportarGastos();
    QString ExportarCaja();
    QString ExportarProrrateo();
    QString ExportarMorosos(const QString &edificio, const QString &cuenta);

    void BitBtn2Click();

private:
    QString exportar(const QString &edificio, const QString &sufijo, const QString &titulo,
                     const QList<SeccionHTML> &secciones);
};

// The program-wide instance, made at start-up.
extern TFormHTML *FormHTML;
