#include "quor/foundation/datos/ReglaDeBotones.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DeclaredCommand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWindow>

namespace {

bool Editando(db::DataSource *origen)
{
    const db::Table *tabla = origen->table();
    return tabla && (tabla->state() == db::Table::State::Edit || tabla->state() == db::Table::State::Insert);
}

bool ConFilas(db::DataSource *origen)
{
    const db::Table *tabla = origen->table();
    return tabla && !tabla->isEmpty();
}

// Whether each button of `botones` is on for a table that is (or is not) being edited and that
// has (or has not) rows; a button named in two lists is on only when both let it.
template <typename Habilitar>
void Aplicar(const ReglaDeBotones::Botones &botones, bool editando, bool conFilas, Habilitar habilitar)
{
    const auto sinFilas = [&](const QString &nombre) { return !conFilas && botones.conFilas.contains(nombre); };
    for (const QString &nombre : botones.alEditar)
        habilitar(nombre, editando && !sinFilas(nombre));
    for (const QString &nombre : botones.alNoEditar)
        habilitar(nombre, !editando && !sinFilas(nombre));
    for (const QString &nombre : botones.conFilas)
        if (!botones.alEditar.contains(nombre) && !botones.alNoEditar.contains(nombre))
            habilitar(nombre, conFilas);
}

} // namespace

ReglaDeBotones::Botones ReglaDeBotones::Estandar()
{
    return {{QStringLiteral("BtnAceptar"), QStringLiteral("BtnCancelar")},
            {QStringLiteral("BtnEditar")},
            {QStringLiteral("BtnEditar"), QStringLiteral("BtnBorrar"), QStringLiteral("BtnImprimir"), QStringLiteral("BtnExportar")}};
}

ReglaDeBotones::ReglaDeBotones(QObject *parent) : QObject(parent)
{
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
            QWidget *ventana = QApplication::activeWindow();
            if (!ventana)
                return;
            ultimaActiva_ = ventana;
            // What changed while the window was not the active one (its rows read again by
            // themselves once the server answered, while a box was up) shows as it comes back.
            for (db::DataSource *origen : adjuntas_.keys())
                cambioDeEstado(origen);
        });
}

void ReglaDeBotones::adjuntar(db::DataSource *origen, QWidget *ventana, const Botones &botones)
{
    origen = compartidos_.value(origen, origen);
    soltar(origen, ventana);
    if (!adjuntas_.contains(origen))
        escuchar(origen, origen);
    Adjunta adjunta{ventana, botones, {}, std::nullopt};
    for (const QStringList &nombres : {botones.alEditar, botones.alNoEditar, botones.conFilas})
        for (const QString &nombre : nombres)
            adjunta.controles.insert(nombre, ventana->findChild<QWidget *>(nombre));
    for (const auto &[nombres, comando] : {std::pair{&botones.agregar, ui::Command::AddsRow},
                                           std::pair{&botones.salir, ui::Command::LeavesWithoutActing}})
        for (const QString &nombre : *nombres)
            if (auto *boton = ventana->findChild<QAbstractButton *>(nombre))
                ui::declareCommand(boton, comando);
    aplicarSiCambio(adjunta, {Editando(origen), ConFilas(origen)});
    adjuntas_[origen].append(adjunta);
}

void ReglaDeBotones::soltar(db::DataSource *origen, QWidget *ventana)
{
    auto it = adjuntas_.find(compartidos_.value(origen, origen));
    if (it != adjuntas_.end())
        it->removeIf([ventana](const Adjunta &a) { return a.ventana.isNull() || a.ventana == ventana; });
}

void ReglaDeBotones::compartir(db::DataSource *origen, db::DataSource *con)
{
    compartidos_.insert(origen, con);
    escuchar(origen, con);
}

void ReglaDeBotones::escuchar(db::DataSource *origen, db::DataSource *grupo)
{
    connect(origen, &db::DataSource::stateChanged, this, [this, grupo] { cambioDeEstado(grupo); });
    // A row deleted or a filter changed moves the current row without a change of state: the
    // table may have become empty, or have rows again.
    connect(origen, &db::DataSource::dataChanged, this, [this, grupo](db::Field *campo) {
        if (!campo)
            cambioDeEstado(grupo);
    });
}

void ReglaDeBotones::aplicar(QWidget *ventana, const Botones &botones, bool editando, bool conFilas)
{
    Aplicar(botones, editando, conFilas, [ventana](const QString &nombre, bool habilitado) {
        if (QWidget *control = ventana->findChild<QWidget *>(nombre))
            control->setEnabled(habilitado);
    });
}

void ReglaDeBotones::aplicarSiCambio(Adjunta &a, Aplicado ahora)
{
    if (a.aplicado == ahora)
        return;
    a.aplicado = ahora;
    // Copies (shared, not duplicated): enabling a button may run code that attaches or lets go
    // of windows, which moves the attachments.
    const Botones botones = a.botones;
    const QHash<QString, QPointer<QWidget>> controles = a.controles;
    Aplicar(botones, ahora.editando, ahora.conFilas, [&controles](const QString &nombre, bool habilitado) {
        if (QWidget *control = controles.value(nombre))
            control->setEnabled(habilitado);
    });
}

void ReglaDeBotones::cambioDeEstado(db::DataSource *origen)
{
    const Aplicado ahora{Editando(origen), ConFilas(origen)};
    // Found again for each window, as applying the rule to one may attach or let go of others.
    for (qsizetype i = 0;; ++i) {
        const auto adjuntas = adjuntas_.find(origen);
        if (adjuntas == adjuntas_.end() || i >= adjuntas->size())
            return;
        Adjunta &a = (*adjuntas)[i];
        if (a.ventana && activa(a.ventana))
            aplicarSiCambio(a, ahora);
    }
}

bool ReglaDeBotones::activa(const QWidget *ventana) const
{
    return ventana->isActiveWindow() || (!QApplication::activeWindow() && ventana->window() == ultimaActiva_);
}
