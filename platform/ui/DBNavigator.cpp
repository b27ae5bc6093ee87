/*
 * Builds a row of buttons that act on whatever table the data source holds at the moment of the
 * click. Buttons and actions are paired in one list, and a shared click handler checks that the
 * table is open, runs the action and then emits clicked(). Signals from the data source lead back
 * to update(), which sets the enabled buttons from the table's position and contents.
 */
#include "platform/ui/DBNavigator.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace ui {

namespace {

QToolButton *Boton(QWidget *parent, QStyle::StandardPixmap icono, const QString &hint, const QString &nombre)
{
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icono));
    b->setToolTip(hint);
    b->setObjectName(nombre);
    return b;
}

} // namespace

DBNavigator::DBNavigator(db::DataSource *source, QWidget *parent)
    : QWidget(parent),
      First(Boton(this, QStyle::SP_MediaSkipBackward, QStringLiteral("Primero"), QStringLiteral("First"))),
      Prior(Boton(this, QStyle::SP_MediaSeekBackward, QStringLiteral("Anterior"), QStringLiteral("Prior"))),
      Next(Boton(this, QStyle::SP_MediaSeekForward, QStringLiteral("Siguiente"), QStringLiteral("Next"))),
      Last(Boton(this, QStyle::SP_MediaSkipForward, QStringLiteral("Último"), QStringLiteral("Last"))),
      Refresh(Boton(this, QStyle::SP_BrowserReload, QStringLiteral("Actualizar"), QStringLiteral("Refresh"))),
      Delete(Boton(this, QStyle::SP_TrashIcon, QStringLiteral("Borrar"), QStringLiteral("Delete")))
{
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(1);
    // The order here is the order of the buttons in the row, and a button needs an entry to be
    // laid out and connected.
    const QList<std::pair<QToolButton *, std::function<void(db::Table *)>>> acciones{
        {First, [](db::Table *t) { t->first(); }}, {Prior, [](db::Table *t) { t->prior(); }},
        {Next, [](db::Table *t) { t->next(); }}, {Last, [](db::Table *t) { t->last(); }},
        {Refresh, [](db::Table *t) { t->refresh(); }}, {Delete, [this](db::Table *t) { deleteCurrent(t); }}};
    for (const auto &[boton, accion] : acciones) {
        fila->addWidget(boton);
        connect(boton, &QToolButton::clicked, this, [this, source, accion = accion] {
            if (db::Table *t = source->table(); t && t->isOpen()) {
                accion(t);
                // Emitted whatever came of the action, so also after a delete that the user
                // declined or the table refused.
                emit clicked();
            }
        });
    }
    Delete->hide();
    connect(source, &db::DataSource::dataChanged, this, [this, source](db::Field *f) {
        // A change that names a single field leaves the buttons as they are; only a null field
        // calls update().
        if (!f)
            update(source);
    });
    connect(source, &db::DataSource::stateChanged, this, [this, source] { update(source); });
    update(source);
}

void DBNavigator::update(db::DataSource *source)
{
    db::Table *t = source->table();
    // An empty table turns off the moves and Delete, while Refresh below needs only an open table.
    const bool abierta = t && t->isOpen() && !t->isEmpty();
    First->setEnabled(abierta && !t->bof());
    Prior->setEnabled(abierta && !t->bof());
    Next->setEnabled(abierta && !t->eof());
    Last->setEnabled(abierta && !t->eof());
    Refresh->setEnabled(t && t->isOpen());
    Delete->setEnabled(abierta);
}

void DBNavigator::deleteCurrent(db::Table *table)
{
    const Message question{MessageKind::Confirmation, QStringLiteral("Confirmar"), QStringLiteral("¿Borrar el registro?"),
                           {{Answer::Yes, QStringLiteral("&Sí")}, {Answer::No, QStringLiteral("&No")}}, Answer::No,
                           Answer::No};
    // Evaluated left to right: an empty table asks nothing, any answer but Yes deletes nothing,
    // and a successful deleteRecord() returns here, so only a refused delete reaches the error
    // box.
    if (table->isEmpty() || MessageBox::ask(question) != Answer::Yes || table->deleteRecord())
        return;
    MessageBox::ask({MessageKind::Error, QStringLiteral("Error"), table->lastError().message,
                     {{Answer::Ok, QStringLiteral("Aceptar")}}});
}

} // namespace ui
