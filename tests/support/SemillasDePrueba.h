#pragma once

#include <QStringList>
#include <QtGlobal>

#include <vector>

// The seeds a test over generated cases runs: `desde` to `hasta` in the suite, or those the
// environment variable `variable` names ("desde-hasta"), a thousand or more when asked.
inline std::vector<quint32> SemillasDePrueba(const char *variable, quint32 desde, quint32 hasta)
{
    const QStringList desdeHasta = qEnvironmentVariable(variable).split(QLatin1Char('-'));
    if (desdeHasta.size() == 2 && desdeHasta.at(0).toUInt() > 0 && desdeHasta.at(1).toUInt() >= desdeHasta.at(0).toUInt()) {
        desde = desdeHasta.at(0).toUInt();
        hasta = desdeHasta.at(1).toUInt();
    }
    std::vector<quint32> semillas;
    for (quint32 s = desde; s <= hasta; ++s)
        semillas.push_back(s);
    return semillas;
}
