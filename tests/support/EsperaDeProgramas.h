#pragma once

#include <QDeadlineTimer>
#include <QProcess>

#include <chrono>

// How long a test waits for a program it started (another workstation, a worker, a tool): what the
// program does is under test, not how fast the machine is, so a loaded machine or a sanitizer build
// only makes the wait longer. It lasts until just before ctest's bound on the test (600 s) would end
// the test without saying which wait it was in. Waits for several programs share one deadline.
inline QDeadlineTimer PlazoDeProgramas()
{
    return QDeadlineTimer(std::chrono::seconds(540));
}

inline int MilisegundosQueQuedan(const QDeadlineTimer &plazo)
{
    return int(qMax<qint64>(0, plazo.remainingTime()));
}

inline bool Termina(QProcess &programa, const QDeadlineTimer &plazo = PlazoDeProgramas())
{
    return programa.waitForFinished(MilisegundosQueQuedan(plazo));
}

inline bool Escribe(QProcess &programa, const QDeadlineTimer &plazo = PlazoDeProgramas())
{
    return programa.waitForReadyRead(MilisegundosQueQuedan(plazo));
}
