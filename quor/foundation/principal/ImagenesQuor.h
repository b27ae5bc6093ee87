#pragma once

#include <QDate>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The built-in pictures of Quor's windows: command icons, the seasonal picture and the desktop
// picture shown until a theme replaces it.

// The icon of a command of the main window (tool bar and shortcut lists).
QIcon IconoComando(const QString &id);

// The seasonal picture is shown from 8 December to 6 January.
bool TemporadaNavidad(const QDate &fecha);
QPixmap ImagenNavidad(const QSize &tamanio);

QPixmap ImagenEscritorio();

// The picture of a reminder in the main window's list: 0 to 8 its recurrence (a dot of that
// kind's colour), 10 done (a check mark).
QIcon IconoRecordatorio(int imagen);
