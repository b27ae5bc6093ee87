#pragma once

#include <QString>

// What the data module shows of its state in the main window, and how it ends the program when
// the data cannot be reached. The main window implements it; tests record the calls.
class VentanaDeDatos
{
public:
    virtual ~VentanaDeDatos() = default;

    // The red panel that says the data cannot be reached.
    virtual void setPanelErrorVisible(bool visible) = 0;
    // The second panel of the status bar: the data folder in use.
    virtual void setTextoEstadoDatos(const QString &texto) = 0;
    virtual void setTitulo(const QString &titulo) = 0;
    // Frees the rich-text editor and asks the application to quit once its message loop runs:
    // the administrator's table exists but cannot be opened.
    virtual void terminarAplicacion() = 0;
    // Ends the process at once: the engine alias could not be created or re-pointed.
    virtual void finalizarProceso() = 0;
};
