#pragma once

#include "quor/foundation/datos/VentanaDeDatos.h"

#include <QStringList>

// The main window's side of the data module, recorded for tests.
class VentanaRegistrada : public VentanaDeDatos
{
public:
    void setPanelErrorVisible(bool visible) override { panelError = visible; }
    void setTextoEstadoDatos(const QString &texto) override { textoEstado = texto; }
    void setTitulo(const QString &texto) override { titulo = texto; }
    void terminarAplicacion() override { ++terminada; }
    void finalizarProceso() override { ++finalizado; }

    bool panelError = false;
    QString textoEstado;
    QString titulo;
    int terminada = 0;  // asked to quit once the message loop runs
    int finalizado = 0; // process ended at once
};
