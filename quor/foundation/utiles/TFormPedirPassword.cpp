/*
 * Prompts for a hidden text in a small window of fixed size. PedirPassword creates the dialog,
 * runs it modally and copies the text out only on acceptance. UnidadesDialogo turns the layout's
 * font-relative measures into pixels for the constructor, which places the widgets by hand,
 * without a layout.
 */
#include "quor/foundation/utiles/TFormPedirPassword.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include "platform/ui/WindowInUse.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Dialog units: a quarter of the average letter width across, an eighth of the text height
// down, so the layout follows the font.
class UnidadesDialogo
{
public:
    explicit UnidadesDialogo(const QFont &fuente)
    {
        const QFontMetrics medidas(fuente);
        // The mean over the 52 letters is kept as a fraction and rounded only in x() and y(). With
        // a mean of 6 pixels, x(180) is 180 * 6 / 4 = 270.
        ancho_ = medidas.horizontalAdvance(
                     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        alto_ = medidas.height();
    }
    int x(int unidades) const { return qRound(unidades * ancho_ / 4); }
    int y(int unidades) const { return qRound(unidades * alto_ / 8); }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(x(left), y(top), x(width), y(height));
    }

private:
    double ancho_ = 0;
    double alto_ = 0;
};

} // namespace

TFormPedirPassword::TFormPedirPassword(const QString &titulo, const QString &indicacion,
                                       const QString &valorInicial, QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelIndicacion(new QLabel(indicacion, this)),
      EditPassword(new QLineEdit(valorInicial, this)),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(titulo);
    const UnidadesDialogo du(font());
    setFixedSize(du.x(180), du.y(63));
    LabelIndicacion->move(du.x(8), du.y(8));
    LabelIndicacion->adjustSize();
    // The height comes from the edit itself, so the style's frame and the text fit; the width
    // leaves 8 units at either side of 180.
    EditPassword->setGeometry(du.x(8), du.y(19), du.x(164), EditPassword->sizeHint().height());
    EditPassword->setMaxLength(255);
    EditPassword->setEchoMode(QLineEdit::Password);
    EditPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    // With the initial value selected, typing replaces it.
    EditPassword->selectAll();
    // The two buttons span 38 to 142 units, which centres them in the width of 180.
    BtnAceptar->setGeometry(du.rect(38, 41, 50, 14));
    BtnCancelar->setGeometry(du.rect(92, 41, 50, 14));
    BtnAceptar->setDefault(true);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPedirPassword::FormShow()
{
    centerOnScreen();
    EditPassword->setFocus();
}

bool PedirPassword(const QString &titulo, const QString &indicacion, const QString &valorInicial,
                   QString &valor)
{
    // Set before the dialog runs, so a cancelled prompt leaves the initial value in `valor`.
    valor = valorInicial;
    TFormPedirPassword dialogo(titulo, indicacion, valorInicial, ui::windowInUse());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // The dialog lives on the stack, so its text is copied out before the return destroys it.
    valor = dialogo.EditPassword->text();
    return true;
}
