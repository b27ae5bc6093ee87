#pragma once

#include "platform/ui/NextEntryFocus.h"
#include "tests/support/FilaNuevaSinRespuesta.h"

#include <QSet>

// The buttons of `ventana`, shown and on (on each of its pages), that add a row without being
// declared to (ui::Command::AddsRow), as "TFormX \"Nuevo\" (BtnNuevo)". Every other button is
// clicked as a clerk would: a window it opens is closed as "Cancelar" would close it, an input box
// gets what it proposes (or a name, when it proposes none), a box's question its default answer.
// A button adds a row when, after it, a table shown in the window is in insert or a table of
// `base` got rows, or when a window it opened showed a table in insert. Not clicked: options
// (buttons that stay checked), commands that delete or edit the row shown, those that leave the
// window (declared to, or read so), and every button of a window opened on a row already started
// (the claim editor of a new claim), which acts on that row. A row started is dropped after each
// button.
inline QStringList AgreganSinDeclararse(QWidget &ventana, db::Database &base)
{
    static const QStringList salidas{QStringLiteral("Cerrar"), QStringLiteral("Salir"), QStringLiteral("Cancelar"),
                                     QStringLiteral("Volver")};
    // They edit the row shown; on an empty list the table may start a row for them, as the
    // platform's tables do, which is no command of the window that adds one.
    static const QStringList edicion{QStringLiteral("Editar"), QStringLiteral("Modificar")};
    const auto sinClic = [&](const QAbstractButton &boton) {
        const QString leido = LeidoEn(boton);
        return !boton.isVisibleTo(&ventana) || !boton.isEnabled() || boton.isCheckable()
               || ui::isDeclared(&boton, ui::Command::AddsRow) || ui::isDeclared(&boton, ui::Command::LeavesWithoutActing)
               || ui::NextEntryFocus::deletes(&boton) || salidas.contains(leido) || edicion.contains(leido)
               || leido.startsWith(QStringLiteral("Borrar"))
               || leido.startsWith(QStringLiteral("Eliminar"));
    };
    const auto editando = [](db::Table *t) { return t->state() == db::Table::State::Insert || t->state() == db::Table::State::Edit; };
    if (std::ranges::any_of(TablasDeLaVentana(ventana), editando))
        return {};
    const QString clase = QString::fromLatin1(ventana.metaObject()->className());
    const ui::InputBox::Answerer anterior = ui::InputBox::setAnswerer([](const ui::InputBox::Request &pedido) {
        return std::optional<QString>(pedido.refusal.isEmpty()
                                          ? (pedido.value.isEmpty() ? QStringLiteral("Nombre") : pedido.value)
                                          : std::optional<QString>());
    });
    QStringList agregan;
    QSet<const QAbstractButton *> hechos;
    EnCadaPagina(ventana, [&] {
    for (const QPointer<QAbstractButton> boton : ventana.findChildren<QAbstractButton *>()) {
        if (!ventana.isVisible())
            break;
        if (!boton || hechos.contains(boton) || sinClic(*boton))
            continue;
        hechos << boton;
        const QString nombre = clase + QStringLiteral(" \"") + LeidoEn(*boton) + QStringLiteral("\" (") + boton->objectName() + u')';
        QSet<QWidget *> abiertas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                abiertas << w;
        const QHash<QString, qint64> antes = FilasPorTabla(base);
        bool agrega = false;
        QTimer otra;
        QObject::connect(&otra, &QTimer::timeout, [&] {
            if (QWidget *menu = QApplication::activePopupWidget())
                menu->close();
            QWidget *abierta = QApplication::activeModalWidget();
            if (!abierta || abierta == &ventana || ventana.isAncestorOf(abierta) || qobject_cast<QMessageBox *>(abierta))
                return;
            const AtendidaPorLaVisita atendida(*abierta);
            const QList<db::Table *> suyas = TablasDeLaVentana(*abierta);
            agrega = agrega || std::ranges::any_of(suyas, [](db::Table *t) { return t->state() == db::Table::State::Insert; });
            for (db::Table *t : suyas)
                if (editando(t))
                    t->cancel();
            abierta->close();
        });
        otra.start(50);
        boton->click();
        QApplication::processEvents();
        otra.stop();
        for (db::Table *t : TablasDeLaVentana(ventana))
            if (editando(t)) {
                agrega = agrega || t->state() == db::Table::State::Insert;
                t->cancel();
            }
        const QHash<QString, qint64> despues = FilasPorTabla(base);
        for (auto it = despues.cbegin(); it != despues.cend(); ++it)
            agrega = agrega || it.value() > antes.value(it.key());
        if (agrega)
            agregan << nombre;
        // A window the button opened beside this one goes, as the clerk would close it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !abiertas.contains(w) && !qobject_cast<QMessageBox *>(w))
                w->close();
    }
    });
    ui::InputBox::setAnswerer(anterior);
    return agregan;
}
