#pragma once

#include "platform/ui/FormBase.h"

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Mantenimiento y utilidades": repairs the indexes of the ticked tables, packs them and exports
// them as tab-separated text for spreadsheets, through the program's data module DM1. It works
// also while the tables are not open. Every repair runs with the tables closed and opens them again at the end, whatever happened.
class TFormMantenimiento : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormMantenimiento(QWidget *parent = nullptr);

    QLabel *PanelTitulo;
    QListWidget *CheckListBox1; // "Archivos de datos:", one checkable item per table file
    QCheckBox *CheckBox1;       // "Seleccionar todos"
    QPushButton *SpeedButton1;  // "Reparar"
    QPushButton *SpeedButton2;  // "Compactar"
    QPushButton *SpeedButton3;  // "Exportar XLS"
    QPushButton *SpeedButton4;  // "Quor Web"
    QPushButton *Label3;        // "Cerrar"
    QLabel *StatusPanel0;       // "Total de archivos: " + count
    QLabel *StatusPanel1;       // progress and result of the last operation

    // The destination folder of "Exportar XLS" (empty: cancelled); a folder dialog by default.
    std::function<QString()> ElegirCarpeta;
    // The web export, once its window exists: whether it does, and showing it.
    std::function<bool()> QuorWebDisponible;
    std::function<void()> AbrirQuorWeb;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void CheckBox1Click();

protected:
    void FormShow() override;

private:
    QStringList Marcadas() const;
    void Progreso(const QString &texto);
};

// The result of a repair run: "Se indexaron n archivos." and, when tables failed, " Hubo 1
// error." or " Hubo k errores.".
QString MensajeIndexado(int indexados, int errores);

extern TFormMantenimiento *FormMantenimiento;
