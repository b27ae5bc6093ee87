#pragma once

#include "tests/TestEngine.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"

#include <QString>

// From now on the database the folder's tables are kept in refuses each row that `evento`
// ("INSERT" or "UPDATE") brings to `tabla` while `condicion` holds of it (SQL both engines read,
// the row named NEW; empty: every row), as a full disk or another program's rule would: for the
// tests that a write failing half-way leaves nothing behind, on either engine.
inline void RechazarFilas(db::Table *cualquiera, const QString &tabla, const QString &evento, const QString &condicion = {})
{
    if (TestEngine::onServer()) {
        Ejecutar(cualquiera, QStringLiteral("CREATE OR REPLACE FUNCTION rechazar_fila() RETURNS trigger LANGUAGE plpgsql AS "
                                            "$$BEGIN RAISE EXCEPTION 'bloqueado'; END$$"));
        Ejecutar(cualquiera, QStringLiteral("CREATE TRIGGER rechazo_%1 BEFORE %2 ON %1 FOR EACH ROW %3 EXECUTE FUNCTION rechazar_fila()")
                                 .arg(tabla, evento, condicion.isEmpty() ? QString() : QStringLiteral("WHEN (%1)").arg(condicion)));
        return;
    }
    Ejecutar(cualquiera, QStringLiteral("CREATE TRIGGER rechazo_%1 BEFORE %2 ON %1 %3 BEGIN SELECT RAISE(ABORT, 'bloqueado'); END")
                             .arg(tabla, evento, condicion.isEmpty() ? QString() : QStringLiteral("WHEN %1").arg(condicion)));
}
