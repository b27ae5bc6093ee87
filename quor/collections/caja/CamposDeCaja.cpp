/*
 * Builds preconfigured input fields, link buttons and lists, and wires how Enter moves between
 * fields. The factories that take a parent hand it to the new widget, so Qt deletes the two
 * together; placing the widget in a layout is left to the caller.
 */
#include "quor/collections/caja/CamposDeCaja.h"

#include "platform/ui/AmountEdit.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/WholeNumberEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>

QDoubleSpinBox *CampoDeImporte(QWidget *padre, bool miles)
{
    auto *e = new ui::AmountEdit(padre);
    // The C locale omits group separators by default. Resetting the number options lets 1234567
    // appear as 1,234,567 when miles is true, with a point for decimals.
    QLocale numeros = QLocale::c();
    numeros.setNumberOptions(QLocale::DefaultNumberOptions);
    e->setLocale(numeros);
    e->setGroupSeparatorShown(miles);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-999,999,999.99")) + 16);
    return e;
}

QSpinBox *CampoDeDias(QWidget *padre)
{
    auto *e = new ui::WholeNumberEdit(padre);
    e->setRange(0, 9999);
    e->setValue(30);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QComboBox *CampoDeTipoDeInteres(QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->addItems({QString::fromUtf8("Interes proporcional"), QString::fromUtf8("Interés fijo"), QString::fromUtf8("Monto fijo")});
    return c;
}

QDateEdit *CampoDeFecha(QWidget *padre)
{
    auto *e = new ui::DateEdit(padre);
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

// The colour 10053171 of the links, blue and underlined under the mouse.
QPushButton *Enlace(const QString &texto, const char *nombre, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFlat(true);
    // Inside a dialog a push button is auto-default, and Enter could press the link.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #336699; border: none; }"
                                    "QPushButton:hover { color: blue; text-decoration: underline; }"
                                    "QPushButton:disabled { color: gray; }"));
    return b;
}

namespace {

class Salto : public QObject
{
public:
    Salto(QWidget *destino, QObject *padre) : QObject(padre), destino_(destino) {}

protected:
    // Returning true consumes the key, so Enter reaches neither the field nor the dialog's default
    // button. Key_Enter is the one on the keypad; other keys pass through.
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
            return false;
        destino_->setFocus();
        return true;
    }

private:
    QWidget *destino_;
};

} // namespace

// With fields A and B and destination C, Enter goes from A to B and from B to C. Each filter
// belongs to its field and dies with it, but keeps a plain pointer to its target, which must live
// as long as the field receives keys.
void SaltarConEnter(const QList<QWidget *> &campos, QWidget *destino)
{
    for (qsizetype i = 0; i < campos.size(); ++i) {
        QWidget *siguiente = i + 1 < campos.size() ? campos.at(i + 1) : destino;
        campos.at(i)->installEventFilter(new Salto(siguiente, campos.at(i)));
    }
}

// Both widgets share cell 0,0. The panel, created later under the same parent, lies on top, and
// its filled background hides the view, so the caller must hide the panel when there are rows.
QLabel *PanelEncima(QGridLayout *lugar, QWidget *debajo, const char *nombre)
{
    auto *panel = new QLabel(QStringLiteral("No hay elementos en esta vista"), debajo->parentWidget());
    panel->setObjectName(QString::fromLatin1(nombre));
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    lugar->addWidget(debajo, 0, 0);
    lugar->addWidget(panel, 0, 0);
    return panel;
}

QTreeWidget *Lista(const QStringList &columnas, QWidget *padre)
{
    auto *lista = new QTreeWidget(padre);
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels(columnas);
    // A right click only emits customContextMenuRequested; the caller has to connect it to show a
    // menu.
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    return lista;
}

