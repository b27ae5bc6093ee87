#pragma once

#include "reclamos/TProblemas.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
namespace db {
class Database;
class DataSource;
class Table;
} // namespace db

// The claims program's data module: every table object of the program for the whole run, on the
// data folder the engine alias `Quor` names: the claims program's own five tables and the four
// of Quor it shares. The table objects' events carry the record rules (numbering, the claim's
// state, the problem text, the flush after each post); the windows follow the tables through
// their data sources.
class TDM2 : public QObject
{
    Q_OBJECT
public:
    // Prepares the program's folders and reads "Reclamos.ini".
    explicit TDM2(QObject *parent = nullptr);
    ~TDM2() override;

    db::Table *Reclamos, *Problemas, *Subproblemas, *Referencia, *Antecedentes, *Comunes;
    db::Table *Edificios, *Propietarios, *Proveedores, *Admin;
    db::DataSource *DSReclamos, *DSProblemas, *DSSubproblemas, *DSReferencia, *DSAntecendentes, *DSComunes;
    db::DataSource *DSEdificios, *DSPropietarios, *DSProveedores, *DSAdmin;

    // True once every table opened; the main window's commands do nothing while it is false.
    bool TablasAbiertas = false;
    std::vector<std::unique_ptr<TProblemas>> ListaProblemas;
    // The building the main window filters its claims by; empty when it shows them all.
    QString EdificioFiltrado;
    // The main window's problem tree, rebuilt with the list; none until the window gives it.
    QPointer<QTreeWidget> TVProblemas;

    // Opens every table on the alias's folder, gives each building seen its by-law row and builds
    // the problem list. An engine error is shown and leaves TablasAbiertas false.
    bool AbrirTablas();
    void CerrarTablas();
    // Builds the list and the tree again (the tree's items point at the list's records), then
    // tells whoever holds a problem to find it again.
    void CargarProblemas();
    void LiberarProblemas();
    // The record an item of TVProblemas carries; none for "Todos".
    static TProblemas *ProblemaDelItem(const QTreeWidgetItem *item);

    // The shown filter of the buildings: named buildings not hidden with "@".
    static QString FiltroDeEdificios();

signals:
    // The current claim changed: the main window refreshes its claim header.
    void ReclamoMovido();
    // The problem list and tree were built again: nothing of the old ones stands.
    void ProblemasCargados();
    // The tables opened on the alias's folder: at start, or again after the data location
    // changed, maybe on another folder.
    void TablasReabiertas();

private:
    db::Table *tabla(const QString &archivo);
    bool abrir(QString *error);
    bool darReferencias(QString *error);
    void reglas();
    void reglasDeReclamos();
    void calcularProblema(db::Table &reclamos);

    std::shared_ptr<db::Database> base_;
    // Unfiltered objects the lookups read, whatever filter the windows put on the shown ones.
    db::Table *problemasBuscados_, *edificiosBuscados_;
};

extern TDM2 *DM2;
