#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Spanish date texts. "Today" is sys::Clock::today().

extern const QStringList NombresMeses;  // "Enero" .. "Diciembre"
extern const QStringList NombresDias;   // from Sunday: "Domingo" .. "Sábado"
extern const int DiasPorMes[2][12];     // [0] ordinary years, [1] leap years

int AnioDe(const QDate &fecha);
int MesDe(const QDate &fecha);
QString DiaTexto(const QDate &fecha);   // day of the month, no leading zero
QString AnioTexto(const QDate &fecha);
QString NombreMes(const QDate &fecha);
QString NombreDia(const QDate &fecha);
QString MesAnioTexto(const QDate &fecha);  // "Marzo 2024"
QString RangoMesTexto(const QDate &fecha); // "01/02/2024 al 29/02/2024"

// The short date format of the office's computers, "04/03/2024": in texts shown and in the date
// literals of filter texts.
QString FechaCorta(const QDate &fecha);

// Style 0: "Lunes, 04/03/2024"; 1: "Lunes, 4 de Marzo de 2024"; 2: "04.03.24"; 3: "20240304";
// any other style: empty.
QString FechaTexto(int estilo, const QDate &fecha);

QString HoraTexto(const QDateTime &momento);         // "093005"
QString FechaHoraArchivo(const QDateTime &momento);  // "2024-03-04 09_30_05", for file names
QString FechaAAAAMMDD(const QDate &fecha);           // "20240304"

// "Hoy", "Ayer", "Mañana", "Hace una semana", "En dos meses o más"...: the day of `fecha`
// against today.
QString DiasRelativoTexto(const QDate &fecha);

int DiasDelMes(const QDate &fecha);
QDate PrimerDiaMes(const QDate &fecha);
QDate UltimoDiaMes(const QDate &fecha);
