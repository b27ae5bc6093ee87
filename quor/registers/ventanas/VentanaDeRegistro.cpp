/*
 * Gives the register windows delayed construction, a common arrangement and combos filled from a
 * table. The constructor only names and sizes the window; the first show calls construir(), where
 * the derived window makes its controls and can hand them to disponer().
 */
#include "quor/registers/ventanas/VentanaDeRegistro.h"

#include "platform/ui/DBComboBox.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

// No controls are made here: construir() is pure virtual and cannot reach the derived window from
// this constructor.
VentanaDeRegistro::VentanaDeRegistro(const QString &nombre, const QString &titulo, QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    resize(1100, 660);
}

void VentanaDeRegistro::setVisible(bool visible)
{
    // The flag is set before construir(), so a nested show cannot build the controls twice. Hiding
    // a window that was never shown builds nothing.
    if (visible && !construida_) {
        construida_ = true;
        construir();
    }
    ui::FormBase::setVisible(visible);
}

QPushButton *VentanaDeRegistro::Boton(const char *texto, const char *nombre)
{
    auto *boton = new QPushButton(QString::fromUtf8(texto), this);
    boton->setObjectName(QString::fromLatin1(nombre));
    return boton;
}

void VentanaDeRegistro::disponer(QWidget *titulo, const QList<QWidget *> &botones, QWidget *lista, QTabWidget *paginas,
                                 QStatusBar *estado)
{
    setTitlePanel(titulo);
    auto *filaBotones = new QHBoxLayout;
    for (QWidget *boton : botones)
        filaBotones->addWidget(boton);
    filaBotones->addStretch();
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(lista);
    cuerpo->addWidget(paginas, 1);
    // Installs the window's layout, so this can run once per window.
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(filaBotones);
    columna->addLayout(cuerpo, 1);
    columna->addWidget(estado);
}

void LlenarDesdeTabla(const QList<ui::DBComboBox *> &combos, db::Table &tabla, const QString &texto, const QString &valor,
                      const QString &que)
{
    if (combos.isEmpty())
        return;
    // The reading may run again after this function returns, so the lists and texts are captured
    // by value; `tabla` is held by reference and must outlive the combos.
    LlenarYVolverALeer(*combos.first(), *tabla.database(), [combos, &tabla, texto, valor, que] {
        QStringList textos;
        QVariantList valores;
        CursorPropio propio(tabla.database(), tabla.tableName(), QString());
        const bool leidas = RecorrerFilasOAvisar(propio, que, [&](db::Table &t) {
            textos << t.fieldByName(texto)->asString();
            valores << t.fieldByName(valor)->value();
        });
        // All the combos get the rows gathered, even when the reading failed.
        for (ui::DBComboBox *combo : combos)
            combo->setItems(textos, valores);
        return leidas;
    });
}
