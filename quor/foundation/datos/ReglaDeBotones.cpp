#include "quor/foundation/datos/ReglaDeBotones.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"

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

void Habilitar(QWidget *ventana, const QString &nombre, bool habilitado)
{
    if (QWidget *control = ventana->findChild<QWidget *>(nombre))
        control->setEnabled(habilitado);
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
            if (QWidget *ventana = QApplication::activeWindow())
                ultimaActiva_ = ventana;
        });
}

void ReglaDeBotones::adjuntar(db::DataSource *origen, QWidget *ventana, const Botones &botones)
{
    origen = compartidos_.value(origen, origen);
    soltar(origen, ventana);
    if (!adjuntas_.contains(origen))
        escuchar(origen, origen);
    adjuntas_[origen].append({ventana, botones});
    aplicar(ventana, botones, Editando(origen), ConFilas(origen));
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
    // A button named in two lists is on only when both let it.
    const auto sinFilas = [&](const QString &nombre) { return !conFilas && botones.conFilas.contains(nombre); };
    for (const QString &nombre : botones.alEditar)
        Habilitar(ventana, nombre, editando && !sinFilas(nombre));
    for (const QString &nombre : botones.alNoEditar)
        Habilitar(ventana, nombre, !editando && !sinFilas(nombre));
    for (const QString &nombre : botones.conFilas)
        if (!botones.alEditar.contains(nombre) && !botones.alNoEditar.contains(nombre))
            Habilitar(ventana, nombre, conFilas);
}

void ReglaDeBotones::cambioDeEstado(db::DataSource *origen)
{
    const bool editando = Editando(origen), conFilas = ConFilas(origen);
    for (const Adjunta &a : adjuntas_.value(origen))
        if (a.ventana && activa(a.ventana))
            aplicar(a.ventana, a.botones, editando, conFilas);
}

bool ReglaDeBotones::activa(const QWidget *ventana) const
{
    return ventana->isActiveWindow() || (!QApplication::activeWindow() && ventana->window() == ultimaActiva_);
}
