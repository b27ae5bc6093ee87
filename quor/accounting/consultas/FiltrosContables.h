#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The filter texts the ledger's readers set on `Movimientos`. Codes are written as numbers and
// dates through FechaDeFiltro, so nothing typed can change what a filter selects.

// What the query window's edits hold; an edit left empty is no condition.
struct CamposDeConsulta {
    std::optional<int> edificio, periodo, subcuenta, cuenta;
    bool incluirTransportes = true;
    std::optional<int> rubroTransporte; // the "TRANSPORTE" code, when it is defined
};

// "(Edificio = B) and (Periodo = P) and (Subcuenta = S)" with the empty ones dropped, then
// "(Cuenta = C)" and, without transports, "(SUBCUENTA <> T)": each condition in its own
// parentheses, joined by " and ". Empty when no condition is left.
QString FiltroDeConsulta(const CamposDeConsulta &campos);

// The warning of a range whose "Desde" comes after its "Hasta".
QString AvisoDeFechas();

// `filtro` narrowed to the dates `desde`..`hasta`, both included; the dates alone when it is empty.
QString FiltroConFechas(const QString &filtro, const QDate &desde, const QDate &hasta);

// What the balance is asked for.
struct PedidoDeBalance {
    int edificio = 0;
    QDate desde, hasta;
    int periodoInicial = 1;     // the period whose transport and opening rows start the balance
    std::optional<int> cuenta;  // nullopt: every account
    int transporte = 0, saldoInicial = 0; // the codes of "TRANSPORTE" and "SALDO INICIAL"
};

// Every movement of the building between the dates but the transports, plus the transport and
// opening rows of the chosen period whatever their date, open or closed.
QString FiltroDeBalance(const PedidoDeBalance &pedido);

// The accounting reports window's choice.
struct PedidoDeInforme {
    enum class Tipo { PorEdificio, PorFecha, CajaDiaria, EntreFechas };
    Tipo tipo = Tipo::PorEdificio;
    std::optional<int> edificio; // nullopt: "Todos"
    QString nombreEdificio;
    std::optional<int> periodo;  // nullopt: "Período actual"
    QString descripcionPeriodo;
    QDate fecha, desde, hasta, hoy;
    std::optional<int> rubro;    // nullopt: "Todas"
    std::optional<int> cuenta;   // nullopt: "Todas"
    QString nombreCuenta;
    bool sinBancos = true;       // "No incluir las ctas. ctes. bancarias"
    QList<int> cuentasBancarias; // of the chosen building, or of every building with "Todos"
};

struct InformeArmado {
    QString filtro;
    QString titulo; // as built; the layouts print it upper-cased
};

InformeArmado ArmarInforme(const PedidoDeInforme &pedido);
