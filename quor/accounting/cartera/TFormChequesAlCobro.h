#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QMenu;
namespace db { class Table; }
namespace ui { class DBGrid; }

// "Vencimientos de Cheques": the cheques due today or earlier, those received and still in
// portfolio and the deferred ones issued and still unpaid. Each list's "Borrar" deletes from its
// own table. Works on the data module's `Caja` and `Diferidos`.
class TFormChequesAlCobro : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormChequesAlCobro(QWidget *parent = nullptr);

    void BorrarCheque();
    void BorrarDiferido();

    ui::DBGrid *DBGrid1, *DBGrid3;
    QLabel *PanelCartera, *PanelDiferidos;
    QMenu *PopupCartera, *PopupDiferidos;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void borrar(db::Table &tabla);
    void mostrarPaneles();
};

extern TFormChequesAlCobro *FormChequesAlCobro;
