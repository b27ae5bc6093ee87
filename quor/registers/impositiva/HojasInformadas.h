#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class TDM1;

// An expense sheet of the building as the tax export lists it.
struct HojaInformada {
    QString periodo;      // DESCRIPCIO
    QString tipo;         // NOMBRE: the account's name
    int cuenta = 0;
    double planilla = 0;
};

// The building's sheets whose `campoFecha` ("VENCE" or "FECHA") lies from `desde` to `hasta`, in
// the table's order. Sheets that could not all be read throw FallaDePlanilla (NoSePudoLeer).
QList<HojaInformada> HojasDelEdificio(TDM1 &dm, int edificio, const QString &campoFecha, const QDate &desde, const QDate &hasta);

// The month in which the building's first ordinary sheet (account 0) of the period `periodo`
// falls due: its first and last day. Nothing when no such sheet exists; a read that failed throws
// FallaDePlanilla.
std::optional<std::pair<QDate, QDate>> MesDelPeriodo(TDM1 &dm, int edificio, const QString &periodo);

// The accounting periods of the building ("Periodos.db"), in table order; nothing when they could
// not be read.
std::optional<QStringList> PeriodosDelEdificio(TDM1 &dm, int edificio);
