#pragma once

#include "platform/ui/FormBase.h"

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
namespace db { class DataSource; class Table; }
namespace ui { class DBEdit; class DBGrid; class DBNavigator; class RecordCounter; }

// The layout and behaviour the record windows of the claims program share: a title strip with
// "Cerrar", the buttons "Borrar", "Editar", "Agregar", "Aceptar" and "Cancelar", a navigator, a
// read-only list of names on the left, the pages of the row on the right and a status bar.
// "Agregar" appends, "Editar" edits, "Aceptar" posts and "Cancelar" cancels; while the window is
// the active one, "Aceptar" and "Cancelar" are enabled exactly while the row is being edited or
// added and "Editar" while it is not. A post another program made impossible is told and keeps
// what was typed.
class VentanaDeFichero : public ui::FormBase
{
    Q_OBJECT
public:
    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBorrarClick();

    QPushButton *BtnBorrar, *BtnEditar, *BtnAgregar, *BtnAceptar, *BtnCancelar;
    ui::DBNavigator *DBNavigator1;
    ui::DBGrid *DBGrid1;
    QTabWidget *PageControl1;
    QStatusBar *StatusBar1;

protected:
    // `nombre` is the list's field; the pages are added by the window.
    VentanaDeFichero(const QString &caption, const QString &titulo, db::DataSource *origen, const QString &nombre,
                     QWidget *parent);

    db::Table &tabla() const;
    // A page of label-and-edit rows; each edit is `ancho` characters wide.
    QWidget *pagina(const QString &caption, QGridLayout **filas);
    ui::DBEdit *fila(QGridLayout *filas, const QString &etiqueta, const QString &campo, int ancho);
    // Posts the row; false (after telling why) when the table refused it.
    bool postear();
    // The status bar shows "<que>: position/count" of the table's rows from now on, following them.
    void contarFilas(const QString &que);
    // The count shown now, as the table stands.
    void mostrarPosicion();

    // What "Agregar" does after appending, and what "Borrar" asks before deleting (true: delete).
    virtual void alAgregar() {}
    virtual bool confirmarBorrado() = 0;
    // "Aceptar": posts unless the window refuses the row first.
    virtual void aceptar();

    void FormShow() override;
    void changeEvent(QEvent *event) override;

private:
    void aplicarReglaDeBotones();

    db::DataSource *origen_;
    ui::RecordCounter *contador_ = nullptr;
};
