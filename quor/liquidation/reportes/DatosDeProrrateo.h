#pragma once

#include <QDate>
#include <QString>

#include <array>

class TDM1;

// The administrator's texts that head every liquidation report.
struct DatosDeAdministrador {
    QString nombre, direccion, telefono, comentario, logo, cuit, matricula;
};

// What the liquidation reports take from the current rows of the data module: the
// administrator, the building (`Edificios`) and the sheet (`CtaEdificio`).
struct DatosDeProrrateo {
    DatosDeAdministrador admin;
    QString edificio, cuitEdificio, suteryh;
    std::array<QString, 10> columnas; // the names COL1..COL10; empty: the column is not used
    std::array<bool, 10> fijas{};     // COL1_FIJO..COL10_FIJO
    bool redondeo = false;
    bool columnaDep = false;
    QString hoja, periodo, descripcion;
    QDate vence;

    // Named columns of the building.
    int columnasConNombre() const;
    // The last column "Depositar" / "A pagar" prints.
    bool conUltimaColumna() const { return redondeo || columnaDep; }
};

// The print options the review window offers.
struct OpcionesDeProrrateo {
    bool pagos = false;       // "Incluir pagos"
    bool coeficientes = false; // "Incluir coeficientes"
    bool resaltar = true;     // shade every second row
    bool separacion = false;  // a line under every row
    bool morosos = false;     // only debtors are shown: "Unidades morosas"
};

DatosDeProrrateo LeerDatosDeProrrateo(TDM1 &dm);
