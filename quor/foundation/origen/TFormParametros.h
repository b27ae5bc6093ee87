#pragma once

#include "platform/sys/EngineConfig.h"
#include "quor/foundation/origen/CambioDeOrigen.h"

#include "platform/ui/FormBase.h"

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class TFormHistorialDDD;

// "Parámetros": where the data is. It shows the private, network and data folders of the settings
// file with the history of data folders, and where the data folder's tables are kept: in the
// folder's own file, or on a PostgreSQL server (host, port, database, user; the password is never
// asked for, kept or shown: it comes from the user's ~/.pgpass or the server's own
// authentication). "Aceptar" checks the connection to a server before anything is saved, then
// points the program at them while it runs (also when the tables could not be opened, which is
// how a wrong data folder is repaired).
class TFormParametros : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormParametros(QWidget *parent = nullptr);

    QWidget *PanelTitulo;
    QLineEdit *Edit1;               // "Directorio privado:"
    QLineEdit *Edit2;               // "Directorio de red:"
    QComboBox *CBDirectoriodeDatos; // "Directorio de datos:", its list the history
    QComboBox *CBMotor;             // "Tablas en:": the data folder itself, or a server
    QLineEdit *EditServidor, *EditPuerto, *EditBase, *EditUsuario; // the server, when chosen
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
    // The tables were opened again, on another data folder or on the same one (after a start
    // with the data out of reach): what the main window shows of the data follows them.
    void tablasReabiertas();

protected:
    void FormShow() override;

private:
    void examinar(QLineEdit *edit);
    CarpetasDeDatos mostradas() const;
    std::optional<sys::ServerAddress> servidorMostrado() const;
    void mostrarServidor(const std::optional<sys::ServerAddress> &servidor);
    // The server's fields are filled in only while "Tablas en:" names a server.
    void mostrarMotor(int motor);
    QStringList historial() const;

    CarpetasDeDatos alAbrir_;
    std::optional<sys::ServerAddress> servidorAlAbrir_;
};

extern TFormParametros *FormParametros;
