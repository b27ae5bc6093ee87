#pragma once

#include <QPoint>
#include <QWidget>

class QMenu;
class QPushButton;
class QTextEdit;

// A sticky note: a small window without border that stays on top, owned by the main window,
// holding a piece of formatted text in one of six colour schemes (0 "Azul", 1 "Verde", 2 "Rosa",
// 3 "Lila", 4 "Blanco", 5 "Amarillo"). A 30-pixel strip on top shows "+" and "x" while the mouse
// is over the note; the note is dragged by its frame and resized by the grip in its bottom-right
// corner, never below 250 x 200 once the mouse is released.
class TFormNotas : public QWidget
{
    Q_OBJECT
public:
    explicit TFormNotas(QWidget *owner);

    QWidget *PanelBarra;      // the strip on top
    QPushButton *BtnNueva;    // "+"
    QPushButton *BtnCerrar;   // "x"
    QWidget *PanelTexto;      // the writing area
    QTextEdit *RichEdit1;
    QWidget *Grip;            // the resize grip
    QMenu *PopupMenu1;        // the editor's pop-up menu

    // Appends one line to the note's text.
    void AgregarLinea(const QString &texto);
    // True when the editor holds at least one line.
    bool TieneTexto() const;
    // The formatted text as RTF, as the notes table keeps it.
    QString Texto() const;
    void setTexto(const QString &texto);

    // The scheme number; one outside 0 to 5 is kept but changes no colour.
    int Color() const { return color_; }
    void setColor(int esquema);

    // Ctrl+B, Ctrl+S and Ctrl+K toggle bold, underline and italics; Ctrl+0 to Ctrl+4 give black,
    // red, green, navy and grey; on the selection, or on what is typed next when none.
    void AlternarNegrita();
    void AlternarSubrayado();
    void AlternarItalica();
    void PonerColorTexto(int tecla);
    // "Modificar &Fuente": the font dialog on the selection's attributes.
    void ModificarFuente();

signals:
    // "+" or Ctrl+N: the user asks for another note.
    void nuevaNotaPedida();
    // "x" or "Cerrar": the note has left the desktop.
    void cerrada();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Cerrar();
    void CrearMenu();
    void CrearAtajos();
    void ColocarPartes();
    void MostrarBotones(bool mostrar);

    int color_ = 0;
    QPoint arrastre_;        // where the frame was pressed, within the window
    QPoint origenGrip_;      // the mouse's screen position at the grip's press
    QSize tamanioInicial_;   // the window's size then
    bool arrastrando_ = false;
    bool redimensionando_ = false;
};
