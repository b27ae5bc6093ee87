#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct ContextoDeBoletas;

// The electronic-payment debt file of a template run: the lines the payment-code elements offer
// while the bands are filled, written once after the preview under "QuorBanelco" (the month
// folder, then the building, the month and, above account 0, the sheet's name).
class DeudaDePlantilla
{
public:
    // A template load starts a run: an empty list, nothing saved yet.
    void empezar();
    // Appends `linea` unless the run's file is already written, the list is gone, the line is
    // empty or already listed.
    void ofrecer(const QString &linea);
    // After the preview: writes the lines (replacing a file of that name) when there is one,
    // and drops the list in any case, so that bands filled again offer nothing. Throws
    // std::runtime_error with a Spanish message when the file cannot be written.
    void guardar(const ContextoDeBoletas &contexto);
    // The same into `archivo`, relative to "QuorBanelco" (a payment coupon names its own file).
    void guardar(const QString &archivo);

    // The lines of the run; nullptr once they are saved or dropped.
    const QStringList *lineas() const { return LineasDeuda ? &*LineasDeuda : nullptr; }
    bool guardada() const { return DeudaGuardada; }

    // The Link file's lines of the run (bands "BANDMP"): empty at every load, so the file never
    // keeps the lines of an older run; nullptr once its writing failed, so a run reports it once.
    QStringList *lineasLink() { return LineasLink ? &*LineasLink : nullptr; }
    void dejarLink() { LineasLink.reset(); }

private:
    std::optional<QStringList> LineasDeuda;
    bool DeudaGuardada = false;
    std::optional<QStringList> LineasLink;
};

// An amount as the template writer puts it: rounded to cents (halves to even), "." decimal
// separator, no thousands separator, no trailing zeros ("1234.5", "1000").
QString ImporteDeDeuda(double importe);

// One debt line: "FAC " + the period, account, `tercerCampo` (the sheet, or the receipt number on
// the Roela lines), owner code, VENCE, amount 1, VENCE2 as stored, amount 2, the code, and the
// electronic code as a tenth field when there is one. Tab separated.
QString LineaDeDeudaDePlantilla(const ContextoDeBoletas &contexto, qint64 tercerCampo, qint64 propietario,
                                double importe1, double importe2, const QString &codigo,
                                const QString &codigoElectronico = {});
