#pragma once

#include "reclamos/VentanaDeFichero.h"

#include "platform/db/storage/Error.h"

// "Consorcios": the buildings Quor and the claims program share. A building is saved only with a
// name, and gets its by-law notes row with it.
class TFormEdificios : public VentanaDeFichero
{
    Q_OBJECT
public:
    explicit TFormEdificios(QWidget *parent = nullptr);

    ui::DBEdit *EditNombre;

protected:
    void alAgregar() override;
    bool confirmarBorrado() override;
    void aceptar() override;
    void FormShow() override;

private:
    db::Error guardar();
};

extern TFormEdificios *FormEdificios;
