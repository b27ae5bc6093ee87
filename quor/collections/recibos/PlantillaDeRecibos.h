#pragma once

#include "platform/report/TemplateLoader.h"

#include <QString>

#include <memory>

class LlenadoDeRecibo;
class QWidget;
class TDM1;

// The receipt the collections desk has just written, as its print binds it.
struct ReciboDeCaja {
    int edificio = 0;       // the building's COD
    double propietario = 0; // the owner's COD
    double cuenta = 0;      // the account of the owner's balance row
    qint64 numero = 0;      // the receipt's NUMERO, read back after its post
};

// A receipt template ("*.QR2"; see ArchivosDeRecibo.h for where they are kept) loaded and bound
// for one of the places that print receipts. Whichever binds it, the receipt is filled in before
// each band by the same routine (LlenadoDeRecibo), so a receipt reads the same wherever it is
// printed from. A template opens its own tables and must have
// `Edificio`, `Propietarios` and `Recibos` among them; `Liquidacion`, `CtaEdificio` and
// `RecibosD` are read when present. Whatever the template's detail band runs over, it sees only
// the receipts bound here: a binder that puts `Recibos` on one receipt filters it to that number.
// Templates are declarative: nothing in them runs but the report engine's own expressions.
//
//     PlantillaDeRecibos plantilla(*DM1);
//     if (plantilla.cargar(PlantillaOriginal(ModeloRecibo)) && plantilla.enlazarLista())
//         plantilla.previsualizar(this);
class PlantillaDeRecibos
{
public:
    explicit PlantillaDeRecibos(TDM1 &dm);
    ~PlantillaDeRecibos();
    PlantillaDeRecibos(const PlantillaDeRecibos &) = delete;
    PlantillaDeRecibos &operator=(const PlantillaDeRecibos &) = delete;

    // Reads `archivo` and opens its tables; false, with the loader's message (line and column)
    // shown, when the template cannot be read.
    bool cargar(const QString &archivo);

    // Each binder returns false, with an error box and nothing bound, when the template lacks
    // one of its three required tables.

    // The receipts list (`dm.Recibos` as the window shows it): the template's `Edificio`,
    // `Propietarios` and `Recibos` on the current receipt's building, owner and number, and its
    // `Recibos` given the list's filter without the cancelled receipts (all but the cancelled
    // ones when the list has none).
    bool enlazarLista();
    // The desk's receipt: `Edificio` on its building, `Propietarios` filtered to its owner,
    // `Recibos` on its number (not on the table's last receipt, which another workstation may
    // have written since), `CtaEdificio`, when present, on the last sheet of the building and
    // account.
    bool enlazarCaja(const ReciboDeCaja &recibo);
    // The copy of receipt `numero`: `Recibos` on it and, when it exists, `Edificio` and
    // `Propietarios` on its building and owner.
    bool enlazarCopia(qint64 numero);
    // The receipt of a collected coupon: only `Recibos`, which the template must have, on
    // `numero`; its other tables follow it through their own links.
    bool enlazarCupon(qint64 numero);

    // Lays the bound template out into `salida`; returns the number of pages, or -1 with the
    // message in `error` when the run had to stop (report::TemplateLoader::run).
    int correr(report::PageConsumer &salida, QString *error = nullptr);
    // Lays it out and shows the preview, maximised and not modal, over `parent`; the preview
    // keeps its pages and deletes itself on closing. A run that stops is told and shows nothing:
    // nullptr.
    QWidget *previsualizar(QWidget *parent = nullptr);

    report::TemplateLoader &cargador() { return loader_; }

private:
    // Finds the template's tables and drops what an earlier binding set.
    void buscarTablas();
    bool requeridas(const QString &mensaje);
    bool filtrar(const char *tabla, const QString &filtro);
    bool soloElRecibo(qint64 numero);
    void llenarAlImprimir();

    TDM1 &dm_;
    report::TemplateLoader loader_;
    db::Table *edificio_ = nullptr, *propietarios_ = nullptr, *recibos_ = nullptr;
    std::unique_ptr<LlenadoDeRecibo> llenado_;
};

// The copy of receipt `numero` (the current-account window's "R"): "Reportes/RecibosCopia.QR2"
// of the program folder, bound by PlantillaDeRecibos::enlazarCopia and previewed over `parent`.
// A missing file, a template that cannot be read or one without its tables is told in an error
// box, and nullptr is returned.
QWidget *ImprimirCopiaDeRecibo(TDM1 &dm, qint64 numero, QWidget *parent = nullptr);
