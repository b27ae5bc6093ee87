#pragma once

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/ModeloDeBoleta.h"

#include "platform/report/model/Page.h"
#include "platform/report/model/Report.h"

#include <QList>
#include <QString>

#include <vector>

class DisenoDeBoletas;
class QWidget;
class TDM1;

// The page margins of a slip run, millimetres.
struct MargenesDeBoletas {
    double superior = 10, izquierdo = 0, inferior = 0, derecho = 0;
};

// One slip run of a layout over the liquidation rows in the current view of `Liquidacion`:
// reads the context and every slip, computes the models, lays the report out and writes the
// layout's debt file once (the first time the pages are made while its flag is clear).
class CorridaDeBoletas
{
public:
    // Reads and computes at once; the tables are left as they were found.
    CorridaDeBoletas(TDM1 &dm, DisenoDeBoletas &diseno);

    const ContextoDeBoletas &contexto() const { return contexto_; }
    const QList<ModeloDeBoleta> &boletas() const { return boletas_; }

    // "BOLETAS " + the building's name made fit for a file name: the title of the report, its
    // preview and its PDF.
    QString titulo() const;
    // The layout's report with the run's margins and title.
    report::Report reporte(const MargenesDeBoletas &margenes) const;
    // Lays the report out into `salida`; returns the number of pages. Writes the debt file
    // when the layout keeps one and its flag is clear, then sets the flag. Throws
    // std::runtime_error (Spanish message) when the debt file cannot be written.
    int imprimir(report::PageConsumer &salida, const MargenesDeBoletas &margenes);
    // The run as a PDF file; false with a Spanish message in `error` on failure.
    bool exportarPdf(const QString &archivo, const MargenesDeBoletas &margenes, QString *error = nullptr);
    // The preview, maximised and zoomed to the page width; it deletes itself on closing.
    QWidget *previsualizar(const MargenesDeBoletas &margenes, QWidget *parent = nullptr);

private:
    void guardarDeuda();

    DisenoDeBoletas &diseno_;
    ContextoDeBoletas contexto_;
    QList<ModeloDeBoleta> boletas_;
};

// A slip run's preview: maximised, zoomed to the page width, titled `titulo`; it deletes itself
// on closing.
QWidget *VistaDeBoletas(std::vector<report::Page> paginas, const QString &titulo, QWidget *parent = nullptr);
