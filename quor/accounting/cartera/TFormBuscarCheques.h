#pragma once

#include "platform/ui/FormBase.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedLayout;
class QTableWidget;
enum class ChequesBuscados;

// "Buscar Cheques": finds, as the user types, the cheques received or the deferred cheques
// issued holding a text; "TODOS" lists them all and "BORRAR TODO" empties the table after asking.
// A result can be deleted.
class TFormBuscarCheques : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBuscarCheques(QWidget *parent = nullptr);

    void Buscar();
    void BorrarClick();
    ChequesBuscados Donde() const;

    QLineEdit *EditBuscar;
    QButtonGroup *RGTipoCheque;
    QLabel *LabelResultado, *PanelResultados;
    QTableWidget *DBGrid1;
    QMenu *PopupMenu1;

protected:
    void FormShow() override;
    void FormHide() override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void borrarTodo();
    // Shows the rows found, whole, under the result's columns.
    void mostrarResultado(const QStringList &columnas, const QList<QVariantList> &filas);
    void cubrir(bool cubierta);
    void ajustarColumnas();

    QStackedLayout *resultados_;
};

extern TFormBuscarCheques *FormBuscarCheques;
