#pragma once

#include "platform/ui/FormBase.h"
#include "quor/registers/impositiva/HojasInformadas.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;
class TDM1;

// "R.G.3369" ("Seleccionar períodos de información"): the expense sheets of one building, from
// which the unit records for the tax agency ("_RG3465.txt") and a sheet of monthly expenses
// (".xls", tab-separated) are written. The owners window shows it modally for its building.
class TFormRG3369 : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormRG3369(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormRG3369() override;

    QComboBox *CBPeriodo;
    QDateEdit *Desde;
    QDateEdit *Hasta;
    QPushButton *BitBtn1;        // "Aplicar"
    QCheckBox *CheckBox1;        // "Seleccionar todos"
    QTreeWidget *ListView1;      // "Período", "Tipo de Expensa"
    QPushButton *btnExportar;    // "Exportar XLS"
    QPushButton *btnExportarTXT; // "Exportar TXT"
    QCheckBox *CBAbrirArchivo;   // "Abrir archivo al terminar"
    QPushButton *BtnCerrar;

    // The building: its code and its text in the owners window's building list.
    int Edificio = 0;
    QString NombreEdificio;
    // The destination folder the user picks (empty: cancelled). A folder dialog by default.
    std::function<QString()> ElegirCarpeta;

    void CBPeriodoChange();
    void BitBtn1Click();
    void CheckBox1Click();
    void btnExportarTXTClick();
    void btnExportarClick();

protected:
    void FormShow() override;

private:
    void listar(const QList<HojaInformada> &hojas);
    QList<HojaInformada> marcadas() const;
    // The destination file, or empty when the export ends here.
    QString destino(const QString &final);

    TDM1 &dm_;
    QList<HojaInformada> hojas_;
};
