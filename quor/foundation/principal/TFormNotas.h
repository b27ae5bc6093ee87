#pragma once

#include <QWidget>

class QTextEdit;

// A sticky note: a small window without border that stays on top, owned by the main window,
// holding a piece of formatted text in one of six colour schemes (0 "Azul", 1 "Verde", 2 "Rosa",
// 3 "Lila", 4 "Blanco", 5 "Amarillo").
class TFormNotas : public QWidget
{
    Q_OBJECT
public:
    explicit TFormNotas(QWidget *owner);

    QTextEdit *RichEdit1 = nullptr;

    // Appends one line to the note's text.
    void AgregarLinea(const QString &texto);
    // True when the editor holds at least one line.
    bool TieneTexto() const;
    // The formatted text, as the notes table keeps it.
    QString Texto() const;
    void setTexto(const QString &texto);

    // The scheme number; one outside 0 to 5 is kept but changes no colour.
    int Color() const { return color_; }
    void setColor(int esquema);

private:
    int color_ = 0;
};
