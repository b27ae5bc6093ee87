/*
 * Keeps the list of lawsuit states in a Windows-1252 text file. Leer falls back to the defaults
 * only when the file cannot be opened, so an existing empty file gives an empty list, which the
 * caller has to handle.
 */
#include "quor/registers/juicios/EstadosJuicios.h"

#include "platform/sys/Windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace EstadosJuicios {

QStringList Predeterminados()
{
    return {QStringLiteral("Iniciado "), QStringLiteral("En trámite"), QStringLiteral("Con sentencia "),
            QStringLiteral("En preparación de subasta"), QStringLiteral("Subastado "),
            QStringLiteral("A la espera de giro judicial")};
}

QString Archivo(const QString &dirDatos)
{
    return dirDatos + QStringLiteral("/EstadosJuicios.dat");
}

QStringList Leer(const QString &archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return Predeterminados();
    QString texto = sys::fromWindows1252(f.readAll());
    // Without this each state would keep a CR at its end and no longer equal the same text typed
    // by a user.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList estados = texto.split(QLatin1Char('\n'));
    // The line break after the last state leaves one empty line behind.
    if (!estados.isEmpty() && estados.last().isEmpty())
        estados.removeLast();
    return estados;
}

bool Escribir(const QString &archivo, const QStringList &estados)
{
    // QSaveFile replaces the old file only on commit, so a write that fails halfway leaves the
    // earlier states in place.
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString &estado : estados)
        f.write(sys::toWindows1252(estado) + "\r\n");
    return f.commit();
}

void Agregar(QStringList &estados, const QString &estado)
{
    if (!estado.isEmpty() && !estados.contains(estado))
        estados.append(estado);
}

} // namespace EstadosJuicios
