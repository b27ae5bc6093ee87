#pragma once

#include "platform/ui/FormBase.h"

class QListWidget;
class QPushButton;

// "Historial": the data folders used, in alphabetical order, with "Agregar", "Modificar" and
// "Borrar". It edits only its own list; the caller copies the list in and out.
class TFormHistorialDDD : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormHistorialDDD(QWidget *parent = nullptr);

    QWidget *PanelTitulo;
    QListWidget *ListBox1;
    QPushButton *BtnAgregar, *BtnModificar, *BtnBorrar, *BtnCerrar;

    QStringList Lista() const;
    void PonerLista(const QStringList &carpetas);

    void BtnAgregarClick();
    void BtnModificarClick();
    void BtnBorrarClick();

private:
    // Asks for a folder in an input box titled `titulo`; empty when cancelled.
    QString pedirCarpeta(const QString &titulo, const QString &inicial);
    // Reports a folder that does not exist or is listed already; true when it can be listed.
    bool carpetaAceptable(const QString &carpeta);
};

extern TFormHistorialDDD *FormHistorialDDD;
