#pragma once

#include "quor/slips/boletas/DatosDeBoleta.h"
#include "quor/slips/boletas/ModeloDeBoleta.h"

#include "platform/report/model/Report.h"

#include <QString>

struct ContextoDeBoletas;

// One slip layout (a built-in slip window, never shown itself): what it reads, the figures of
// each slip (its model) and the report that prints them. Layouts are single instances kept for
// the whole run by the RegistroDeDisenos, so what they keep survives from one run to the next.
//
// The report a layout builds runs over the frame's table kTablaBoletas, one row per slip in the
// order of the liquidation rows; a balance sub-detail runs over kTablaSaldosDeBoleta, the
// current slip's `datos.otrasCuentas` with the fields CUENTA, DESCRIPCIO, SALDO_E, SALDO_I,
// SALDO_G, TOTAL, LEGALES and TEXTO_LEGA. Before the first band of a slip prints, the frame
// calls llenar() with that slip's model; before each balance line, llenarLinea().
class DisenoDeBoletas
{
public:
    virtual ~DisenoDeBoletas() = default;

    // The window's name ("TFormBoletasRP").
    virtual QString nombre() const = 0;
    // What the slips of this layout read beyond the row, owner and account-0 balance.
    virtual LecturaDeBoleta lectura() const { return {}; }
    // The figures of one slip.
    virtual ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const = 0;
    // The report in millimetres, its bands and named elements; page margins and title are the
    // dispatch's.
    virtual report::Report reporte(const ContextoDeBoletas &contexto) const = 0;
    // Writes one slip's texts, positions and visibility into the report's elements (all bands
    // of the slip: they print after this call and before the next slip's).
    virtual void llenar(const ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto,
                        report::Report &reporte) const = 0;
    // Before a balance line of the sub-detail prints; `band` is that band.
    virtual void llenarLinea(const ModeloDeBoleta &boleta, const SaldoDeOtraCuenta &saldo, report::Band &band) const
    {
        (void)boleta, (void)saldo, (void)band;
    }

    // The electronic-payment debt file: whether this layout writes one, and where (a path
    // relative to the folder "QuorBanelco" of the program folder).
    virtual bool escribeDeuda() const { return false; }
    virtual QString archivoDeDeuda(const ContextoDeBoletas &contexto) const
    {
        (void)contexto;
        return {};
    }

    // Set when this run's debt file was written; the dispatch clears it before each run.
    bool DeudaGuardada = false;
};

// The names of the frame's tables in a layout's report.
inline constexpr char kTablaBoletas[] = "Boletas";
inline constexpr char kTablaSaldosDeBoleta[] = "SaldosDeBoleta";
