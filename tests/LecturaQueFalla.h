#pragma once

#include "tests/ServerSide.h"

#include "platform/db/storage/Database.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

// While it lives, a read of the data folder's tables fails on the test server as the programs
// meet it: with no table named, the server is away (it lets no session in and has ended the
// program's); with `tabla` named, another session holds that table past the program's wait for
// it, and the other tables read. When it goes the server is back and the table let go.
class LecturaQueFalla
{
public:
    explicit LecturaQueFalla(const QString &carpetaDatos, const QByteArray &tabla = {});
    ~LecturaQueFalla();
    LecturaQueFalla(const LecturaQueFalla &) = delete;
    LecturaQueFalla &operator=(const LecturaQueFalla &) = delete;

private:
    ServerSide servidor_;
};

// A read that fails (the table held, or none for the server away), and how what is told of it
// begins.
struct FallaEsperada {
    const char *lectura;
    QByteArray tabla;
    QString comienzo;
};

// The failures of a read of owner `propietario` and then of his building `edificio`: with the
// server away the owner's read fails first; with the building's table held, the building's.
QList<FallaEsperada> FallasDePropietarioYEdificio(const QString &propietario, const QString &edificio);

// Whether `texto` tells a read that failed as such: it begins with `comienzo` ("No se pudo leer
// el edificio 5: ") and ends saying that no data changed.
::testing::AssertionResult DiceQueNoSePudoLeer(const QString &texto, const QString &comienzo);

// Whether the program's `base` has its connection again, once a LecturaQueFalla has gone (waited
// for, a minute at most): the program makes its next attempt at its own pace, and an operation
// between two attempts fails at once with the last attempt's reason, so a test that goes on to
// another failure first lets the program come back.
::testing::AssertionResult ElProgramaVuelveAlServidor(db::Database &base);
