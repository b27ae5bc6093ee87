/*
 * Lets the user edit a list of folder paths in a dialog, without reading or writing any file:
 * PonerLista fills the list box and Lista reads it back. The list box holds the only copy of the
 * list, so the button handlers work straight on its items. Adding and modifying share one path:
 * pedirCarpeta asks for the text, an empty answer ends the command, and carpetaAceptable must
 * approve the folder before the list changes.
 */
#include "quor/foundation/origen/TFormHistorialDDD.h"

#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/InputBox.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormHistorialDDD *FormHistorialDDD = nullptr;

namespace {

// The answer of MensajeConfirmacion that BtnBorrarClick takes as consent.
const int kSi = 6;

} // namespace

TFormHistorialDDD::TFormHistorialDDD(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), PanelTitulo(new QLabel(QStringLiteral("Directorios de datos utilizados:"))),
      ListBox1(new QListWidget), BtnAgregar(new QPushButton(QStringLiteral("Agregar"))),
      BtnModificar(new QPushButton(QStringLiteral("Modificar"))), BtnBorrar(new QPushButton(QStringLiteral("Borrar"))),
      BtnCerrar(new QPushButton(QStringLiteral("Cerrar")))
{
    setObjectName(QStringLiteral("FormHistorialDDD"));
    setWindowTitle(QStringLiteral("Historial"));
    PanelTitulo->setAutoFillBackground(true);
    setTitlePanel(PanelTitulo);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // With sorting on, an added item goes to its sorted place, so Lista returns sorted order and
    // not the order given to PonerLista.
    ListBox1->setSortingEnabled(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PanelTitulo);
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(ListBox1, 1);
    auto *botones = new QVBoxLayout;
    for (QPushButton *boton : {BtnAgregar, BtnModificar, BtnBorrar})
        botones->addWidget(boton);
    botones->addStretch();
    botones->addWidget(BtnCerrar);
    cuerpo->addLayout(botones);
    layout->addLayout(cuerpo, 1);
    resize(480, 300);
    ui::declareCommand(BtnAgregar, ui::Command::AddsRow);
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormHistorialDDD::BtnAgregarClick);
    connect(BtnModificar, &QPushButton::clicked, this, &TFormHistorialDDD::BtnModificarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormHistorialDDD::BtnBorrarClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList TFormHistorialDDD::Lista() const
{
    QStringList carpetas;
    for (int i = 0; i < ListBox1->count(); ++i)
        carpetas << ListBox1->item(i)->text();
    return carpetas;
}

void TFormHistorialDDD::PonerLista(const QStringList &carpetas)
{
    ListBox1->clear();
    ListBox1->addItems(carpetas);
}

// Cancelling and accepting an empty text both give an empty string, which the callers take as
// "change nothing".
QString TFormHistorialDDD::pedirCarpeta(const QString &titulo, const QString &inicial)
{
    return ui::InputBox::ask(titulo, QStringLiteral("Directorio:"), inicial).value_or(QString());
}

// Callers must discard an empty path first, because QDir takes it as the current directory, which
// would pass the first test. Duplicates are found by exact text: the same folder written with a
// trailing slash counts as another one.
bool TFormHistorialDDD::carpetaAceptable(const QString &carpeta)
{
    if (!QDir(carpeta).exists()) {
        MensajeError(QStringLiteral("El directorio ") + carpeta + QStringLiteral(" no existe."));
        return false;
    }
    if (Lista().contains(carpeta)) {
        MensajeInformacion(carpeta + QStringLiteral(" ya existe."));
        return false;
    }
    return true;
}

void TFormHistorialDDD::BtnAgregarClick()
{
    const QString carpeta = pedirCarpeta(QStringLiteral("Agregar"), QString());
    if (!carpeta.isEmpty() && carpetaAceptable(carpeta))
        ListBox1->addItem(carpeta);
}

void TFormHistorialDDD::BtnModificarClick()
{
    QListWidgetItem *item = ListBox1->currentItem();
    // A list can have a current item that is not selected, so both conditions are checked.
    if (!item || !item->isSelected()) {
        MensajeInformacion(QStringLiteral("No se ha seleccionado el item a modificar."));
        return;
    }
    const QString carpeta = pedirCarpeta(QStringLiteral("Modificar"), item->text());
    // The unchanged text is let go before carpetaAceptable, which would find it in the list and
    // report it as a duplicate.
    if (carpeta.isEmpty() || carpeta == item->text() || !carpetaAceptable(carpeta))
        return;
    item->setText(carpeta);
    ListBox1->sortItems();
}

void TFormHistorialDDD::BtnBorrarClick()
{
    QListWidgetItem *item = ListBox1->currentItem();
    if (!item || !item->isSelected()) {
        MensajeInformacion(QStringLiteral("No se ha seleccionado el item a borrar."));
        return;
    }
    // Deleting a QListWidgetItem also takes it out of its list box.
    if (MensajeConfirmacion(QStringLiteral("¿Desea borrar este valor?")) == kSi)
        delete item;
}
