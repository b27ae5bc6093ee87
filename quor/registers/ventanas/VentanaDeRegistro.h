#pragma once

#include "platform/ui/FormBase.h"

#include <QList>

class QPushButton;
class QStatusBar;
class QTabWidget;
namespace db { class DataSource; class Table; }
namespace ui { class DBComboBox; }

// What the register windows share: their controls bind to the data module's sources, which
// start-up makes after these windows, so each builds its controls the first time it is shown;
// and one arrangement of title bar, button bar, list on the left, pages and status bar.
class VentanaDeRegistro : public ui::FormBase
{
    Q_OBJECT
public:
    VentanaDeRegistro(const QString &nombre, const QString &titulo, QWidget *parent);
    void setVisible(bool visible) override;

protected:
    // Makes the window's controls; runs once, before the first show.
    virtual void construir() = 0;

    // A button with its caption and object name.
    QPushButton *Boton(const char *texto, const char *nombre);
    // Title bar across the top, the buttons in a row under it, the list beside the pages, the
    // status bar at the foot.
    void disponer(QWidget *titulo, const QList<QWidget *> &botones, QWidget *lista, QTabWidget *paginas, QStatusBar *estado);

private:
    bool construida_ = false;
};

// The rows of `tabla` (its whole table, in key order, read through a cursor of its own) as the
// items of each of `combos`: `texto` shown, `valor` stored. A read that fails is told as one of
// `que` (RecorrerFilasOAvisar), and the rows are read again by themselves once they can
// (LlenarYVolverALeer). The combos belong to one window.
void LlenarDesdeTabla(const QList<ui::DBComboBox *> &combos, db::Table &tabla, const QString &texto, const QString &valor,
                      const QString &que);
