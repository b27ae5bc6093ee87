#pragma once

#include "quor/slips/cupon/CalculoDeCupon.h"

#include <QStringList>

class TDM1;

// The collection account of the building (its row of "Bancos.DB"), as the coupon prints it.
struct CuentaDeCobro {
    QString archivo;  // the slip template of the account
    qint64 numero = 0; // 0 when empty or not a number
    QString nombre, titular;
    qint64 convenio = 0;
};

// What the coupon window shows and computes from, for one owner's account.
struct CuponCargado {
    QString nombre, unidad;
    QString edificio;   // the building's name
    int numero = 0;     // the owner's number within the building
    int periodo = 0;    // the building's accounting period
    double intxexp = 0; // the building's monthly rate as it stands
    bool legales = false;
    ReglaDeRedondeo regla;
    CuentaDeCobro cobro;
    QDate publicado;   // due date of the last liquidated ordinary sheet; none without one
    int planilla = 0;  // that sheet's number
    // Codes of the rubros "EXPENSAS", "PUNITORIOS" and "REINTEGROS"; -1 when missing or unread.
    int rubroExpensas = -1, rubroPunitorios = -1, rubroReintegros = -1;
    QString fallaDeRubros; // why the rubros could not be read; empty when they were
    // What to tell when the owner, the building or the owner's debt could not be read (the
    // coupon is not to be shown then); empty when they were, found or not.
    QString fallaDeLectura;
    QList<ItemDeCupon> items;
};

// Reads, for owner `propietario`'s account `cuenta` of building `edificio`, the owner, the
// building (the data module's `Edificios` is left on it), its collection account, its last
// liquidated ordinary sheet, the three rubros and the items the owner owes (the debt breakdown
// with interest, the current charge included while the coupon window says it is shown), each
// ticked as `marcar` says. When the owner or the building could not be read, only
// `fallaDeLectura` is filled; when the collection account, the sheet or the debt could not be
// read, `fallaDeLectura` tells it and no item is listed.
CuponCargado CargarCupon(TDM1 &dm, double propietario, int cuenta, int edificio, bool marcar);

// That the rubros could not be read (no data changed), or "Falta la definición del rubro
// \"EXPENSAS\"." and a line break for each missing rubro, in the order EXPENSAS, PUNITORIOS,
// REINTEGROS; empty when none is.
QString RubrosFaltantes(const CuponCargado &cupon);
