#pragma once

#include "platform/ui/FormBase.h"

#include <memory>

class ComboEdificios;
class GrillaDeTabla;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Juicios": the lawsuits of one building at a time, with their dialog and their print.
class TFormJuicios : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormJuicios(QWidget *parent = nullptr);
    ~TFormJuicios() override;

    void CBEdificiosChange();
    void SpeedButton1Click(); // Agregar
    void SpeedButton2Click(); // Modificar
    void SpeedButton3Click(); // Borrar
    void SpeedButton4Click(); // Imprimir

    QComboBox *CBEdificios;
    QTableWidget *DBGrid1;
    QLabel *PanelSinRegistros;
    QLabel *LabelMonto, *LabelObjeto, *LabelEstado, *LabelJuzgado, *LabelExpediente, *LabelCaratula;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void MostrarActual();
    // Shows the dialog filled from the fields (or empty) and, on "Aceptar", writes and posts.
    void Editar(bool nuevo);

    std::unique_ptr<GrillaDeTabla> grilla_;
    std::unique_ptr<ComboEdificios> edificios_;
};

extern TFormJuicios *FormJuicios;
