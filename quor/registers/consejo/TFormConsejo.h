#pragma once

#include "platform/ui/FormBase.h"

#include <functional>
#include <memory>

class ComboEdificios;
class GrillaDeTabla;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Consejo de Administración": the council members of one building at a time, their dialog, their
// print and e-mail to one member or to all.
class TFormConsejo : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormConsejo(QWidget *parent = nullptr);
    ~TFormConsejo() override;

    void CBEdificiosChange();
    void SpeedButton1Click(); // Agregar
    void SpeedButton2Click(); // Modificar
    void SpeedButton3Click(); // Borrar
    void SpeedButton4Click(); // Imprimir
    void BtnEnviarClick();

    // Opens a mail link through the desktop; tests replace it to read the link.
    std::function<void(const QString &)> AbrirEnlace;

    QComboBox *CBEdificios;
    QTableWidget *DBGrid1;
    QLabel *PanelSinRegistros;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *BtnEnviar;
    QCheckBox *CBTodos;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void Actualizar();
    void Editar(bool nuevo);

    std::unique_ptr<GrillaDeTabla> grilla_;
    std::unique_ptr<ComboEdificios> edificios_;
};

extern TFormConsejo *FormConsejo;
