#pragma once

#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/GuardaDeVueltas.h"

#include "platform/db/Table.h"
#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"

#include <QString>

// While it lives, the line from the program to the server of the folder `carpetaDatos` is cut
// from the table object `tabla`'s `paso`-th move on (0: at once), and the server lets no new
// session in: a walk over the table meets the network gone part way, the rows before read. A walk
// still moving ten thousand moves later would never end, and is ended (WalkNeverEnds). When the
// fixture goes the server takes sessions again; the program comes back at its own pace
// (ElProgramaVuelveAlServidor).
class LineaQueSeCortaAlPaso
{
public:
    LineaQueSeCortaAlPaso(db::Table &tabla, const QString &carpetaDatos, int paso)
        : tabla_(tabla), servidor_(TestEngine::addressOf(carpetaDatos).database), guarda_(tabla, paso + 10000),
          previo_(tabla.events.beforeScroll)
    {
        if (paso == 0)
            cortar();
        tabla_.events.beforeScroll = [this, paso](db::Table &t) {
            if (++pasos_ == paso)
                cortar();
            if (previo_)
                previo_(t);
        };
    }
    ~LineaQueSeCortaAlPaso()
    {
        tabla_.events.beforeScroll = previo_;
        servidor_.allowConnections(true);
    }
    LineaQueSeCortaAlPaso(const LineaQueSeCortaAlPaso &) = delete;
    LineaQueSeCortaAlPaso &operator=(const LineaQueSeCortaAlPaso &) = delete;

    // Whether the walk got as far as the step where the line is cut.
    bool seCorto() const { return cortada_; }

private:
    void cortar()
    {
        servidor_.allowConnections(false);
        auto &motor = static_cast<db::PostgresConnection &>(db::Statement::engine(*tabla_.database()));
        cortada_ = ServerSide::cutNetwork(motor.handle());
    }

    db::Table &tabla_;
    ServerSide servidor_;
    GuardaDeVueltas guarda_;
    db::Table::Handler previo_;
    int pasos_ = 0;
    bool cortada_ = false;
};
