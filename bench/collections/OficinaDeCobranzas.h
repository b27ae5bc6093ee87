#pragma once

#include <QByteArray>

#include <sqlite3.h>

// The office both figures of bench_collections apply a collection file over: 500 buildings of 100
// owners, each owing 1,000.00 of expenses and 10.00 of interest on account 0 and 200.00 on account
// 1, and the reserved rubros the desk asks for.
constexpr int EdificiosDeLaOficina = 500;
constexpr int PropietariosPorEdificio = 100;

// The buildings, owners, balances and rubros, written straight into the folder's database.
void LlenarOficina(sqlite3 *base);

// The RIPSA file "RI260314.txt": one long line per owner, paying 1,300.00 on 14/03/2026.
QByteArray ArchivoDeLaOficina();
