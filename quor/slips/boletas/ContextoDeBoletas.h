#pragma once

#include "quor/foundation/datos/Redondeo.h"

#include <QDate>
#include <QString>

#include <array>

class TDM1;

// What every slip of one run shares: the sheet, its building, the building's collection account
// (slip type) and the administrator's letterhead, read once when the run starts.
struct ContextoDeBoletas {
    // The sheet (`CtaEdificio` as the expense-sheet window left it).
    int edificio = 0;
    int planilla = 0;
    int cuenta = 0;             // CUENTA: 0 ordinary, above 0 extraordinary and further accounts
    QString nombreHoja;         // NOMBRE
    QString descripcion;        // DESCRIPCIO, the period text
    QDate vence, vence2;

    // The building (`Edificios`).
    QString nombreEdificio, direccionEdificio, cuitEdificio, cpostalEdificio, localidadEdificio;
    QString localidadPostalEdificio() const { return cpostalEdificio + QLatin1Char(' ') + localidadEdificio; }
    QString comentarioEdificio; // bank data printed on the paying part
    double intxexp = 0;         // monthly interest rate, percent, of the second due date
    ReglaDeRedondeo redondeo;   // REDONDEO, REDONDEOMINIMO, REDONDEOTIPO, COLUMNADEP
    QString provinciaEdificio, claveSuteryh;
    std::array<QString, 10> colDesc;
    std::array<bool, 10> colFijo{};
    // The sheet's amounts prorated per column and its first four column totals.
    std::array<double, 10> prorratear{};
    std::array<double, 4> totalColHoja{};
    QString numeroBanelco;

    // The collection account (`Bancos` row named by the building's BANCO); empty without one.
    QString tipo;               // NUMERO as stored: the slip-type code
    QString convenio;           // CONVENIO as text, "0" without a row
    QString sucursal, titular;
    double comision = 0, montoMinimo = 0, comisionMinima = 0;

    // The administrator's row (`Admin`).
    QString adminNombre, adminDireccion, adminLocalidad, adminTelefono, adminComentario;
    QString adminLogo, adminNota3, adminCuit, adminMatricula;
};

// Reads the context from the data module's tables as they stand (`CtaEdificio` on the sheet,
// `Edificios` on its building; `Bancos` is looked up by the building's BANCO and left there).
// A read of the banks that fails throws FallaDePlanilla: no slip is made without its number.
ContextoDeBoletas LeerContextoDeBoletas(TDM1 &dm);
