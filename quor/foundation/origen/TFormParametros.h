#pragma once

#include "quor/foundation/origen/CambioDeOrigen.h"

#include "platform/ui/FormBase.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class TFormHistorialDDD;

// "Parámetros": where the data is. It shows the private, network and data folders of the settings
// file with the history of data folders, and "Aceptar" points the program at them while it runs
// (also when the tables could not be opened, which is how a wrong data folder is repaired).
class TFormParametros : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormParametros(QWidget *parent = nullptr);

    QWidget *PanelTitulo;
    QLineEdit *Edit1;               // "Directorio privado:"
    QLineEdit *Edit2;               // "Directorio de red:"
    QComboBox *CBDirectoriodeDatos; // "Directorio de datos:", its list the history
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3; // browse
    QPushButton *Button1;           // "Ver registro"
    QPushButton *Label5;            // the link "Ver historial"
    QPushButton *BitBtn1, *BitBtn2; // "Aceptar", "Cancelar"
    TFormHistorialDDD *Historial;

    // The folder dialog: starts on the given folder, returns the chosen one or empty. Tests replace it.
    std::function<QString(const QString &inicial)> ElegirCarpeta;

    void BitBtn1Click();
    void Button1Click();
    void Label5Click();

signals:
    // The data folder in use changed: the cheque panels follow it.
    void carpetaDeDatosCambiada();

protected:
    void FormShow() override;

private:
    void examinar(QLineEdit *edit);
    CarpetasDeDatos mostradas() const;
    QStringList historial() const;

    CarpetasDeDatos alAbrir_;
};

extern TFormParametros *FormParametros;
