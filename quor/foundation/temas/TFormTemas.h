#pragma once

#include "platform/ui/FormBase.h"

#include <QImage>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

// "Temas de Quor": the colour of the program's title bars, chosen from fourteen chips or a custom
// colour and previewed at once on the main window's title strip, and a desktop picture browsed in
// the themes table ("Temas.db"). Any result other than OK gives the strip back its colour; the
// main window applies an accepted choice.
class TFormTemas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormTemas(QWidget *parent = nullptr);

    // The main window's title strip, on which the chosen colour is previewed.
    QWidget *BarraTitulo = nullptr;

    QLabel *PanelTitulo = nullptr;
    std::array<QFrame *, 15> Chips{};    // by tag; 14 is the custom chip "Personalizado"
    QFrame *ShapeSelect = nullptr;       // its tag: the selected chip's tag
    QFrame *ShapeOver = nullptr;
    QFrame *ShapeOverSelect = nullptr;
    QLabel *LabelColor = nullptr;        // after "Color actual:"
    QLabel *ImageTheme = nullptr;        // after "Imagen actual:"
    QLabel *LabelTema = nullptr;         // the theme's NOMBRE
    QPushButton *BtnAnterior = nullptr;  // the navigator over the themes table
    QPushButton *BtnSiguiente = nullptr;
    QPushButton *SpeedButton2 = nullptr; // "Personalizar"
    QPushButton *BtnAceptar = nullptr;
    QPushButton *BtnCancelar = nullptr;

    // The colour dialog of "Personalizar", opened on a colour; an invalid colour: cancelled.
    std::function<QColor(const QColor &)> ElegirColor;

    static QString GetColorName(quint32 color);
    static bool IsColorLight(quint32 color);

    void Shape1MouseDown(int tag);
    void Shape1MouseMove(int tag);
    void SpeedButton2Click();
    // The picture of the themes table's current row, as shown.
    QImage Imagen() const { return imagen_; }
    // The colour of the title strip now.
    QColor ColorBarra() const;
    // Any result other than OK gives the strip back the colour it had when the dialog was shown.
    void done(int resultado) override;

protected:
    void FormShow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PonerColorBarra(const QColor &color);
    void Enmarcar(QFrame *marco, int tag);
    void Navegar(bool siguiente);
    void MostrarImagenTema();

    QColor colorAnterior_;
    QImage imagen_;
};

extern TFormTemas *FormTemas;
