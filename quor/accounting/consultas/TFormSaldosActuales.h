#pragma once

#include "quor/accounting/consultas/SaldosDeQuor.h"

#include "platform/ui/FormBase.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
namespace db { class Query; }

// "Saldos actuales": what the open movements hold, in all ("Saldo Quor:") and per building on
// its accounts below 1000, read afresh each time the window is shown; the figures can be copied
// into a sticky note.
class TFormSaldosActuales : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormSaldosActuales(QWidget *parent = nullptr);
    ~TFormSaldosActuales() override;

    void CopiarNegativos();
    void CopiarSaldoQuor();
    void CopiarTodo();

    QLabel *LabelSaldoQuor, *LabelFecha, *LabelRegistros;
    QTableWidget *Grilla;
    QPushButton *BtnNegativos, *BtnSaldoQuor, *BtnTodo, *BtnCerrar;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Reads the balances and shows them; false when the read failed (which was told).
    bool leerSaldos();
    // Shows the balances read; with `leidos` false, no figure and nothing to copy.
    void Mostrar(bool leidos);
    void anchoParaLosNombres();
    void Anotar(const QStringList &lineas);

    SaldosDeQuor saldos_;
    // The statement of this window when the data module has none (its tables never opened).
    std::unique_ptr<db::Query> propia_;
};

extern TFormSaldosActuales *FormSaldosActuales;
