/*
 * Owns the table objects and data sources of the claims program and opens and closes them
 * together. The constructor only sets them up: layouts, lookups, the link between problems and
 * sub-problems, and the buildings' filter. AbrirTablas then finds the folder, opens the database,
 * opens each table, adds the by-law rows that are lacking, builds the problem list and announces
 * the tables. A failure on the way closes everything and shows one message, which the private
 * steps hand back through `error`.
 */
#include "reclamos/TDM2.h"

#include "common/DeclaracionesDeTablas.h"
#include "common/LecturaFallida.h"
#include "common/ServidorSinRespuesta.h"
#include "reclamos/Definitions.h"
#include "reclamos/TablasReclamos.h"
#include "reclamos/UbicacionDeDatos.h"

#include "platform/db/DataSource.h"
#include "platform/db/EngineAlias.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Transaction.h"

TDM2 *DM2 = nullptr;

TDM2::TDM2(QObject *parent) : QObject(parent)
{
    PrepararCarpetas();
    LeerReclamosIni();

    Reclamos = tabla(QStringLiteral("Reclamos.DB"));
    Problemas = tabla(QStringLiteral("Problemas.db"));
    // Separate objects on the same file as `Problemas`, here and for `problemasBuscados_`, because
    // each keeps its own current row, index and filter.
    Subproblemas = tabla(QStringLiteral("Problemas.db"));
    Referencia = tabla(QStringLiteral("Referencia.db"));
    Antecedentes = tabla(QStringLiteral("Antecedentes.db"));
    Comunes = tabla(QStringLiteral("Comunes.db"));
    Edificios = tabla(QStringLiteral("edificio.DB"));
    Propietarios = tabla(QStringLiteral("propieta.DB"));
    Proveedores = tabla(QStringLiteral("Proveedo.DB"));
    Admin = tabla(QStringLiteral("Admin.DB"));
    problemasBuscados_ = tabla(QStringLiteral("Problemas.db"));
    edificiosBuscados_ = tabla(QStringLiteral("edificio.DB"));
    for (db::Table *t : {Reclamos, Problemas, Subproblemas, problemasBuscados_})
        t->setLayout(t == Reclamos ? TablaReclamos() : TablaProblemas());
    Referencia->setLayout(TablaReferencia());
    Antecedentes->setLayout(TablaAntecedentes());
    Comunes->setLayout(TablaComunes());
    Edificios->setLayout(EdificioCompartido());
    edificiosBuscados_->setLayout(EdificioCompartido());
    Propietarios->setLayout(PropietaCompartido());
    Proveedores->setLayout(ProveedoCompartido());
    Admin->setLayout(AdminCompartido());

    DSReclamos = new db::DataSource(Reclamos, this);
    DSProblemas = new db::DataSource(Problemas, this);
    DSSubproblemas = new db::DataSource(Subproblemas, this);
    DSReferencia = new db::DataSource(Referencia, this);
    DSAntecendentes = new db::DataSource(Antecedentes, this);
    DSComunes = new db::DataSource(Comunes, this);
    DSEdificios = new db::DataSource(Edificios, this);
    DSPropietarios = new db::DataSource(Propietarios, this);
    DSProveedores = new db::DataSource(Proveedores, this);
    DSAdmin = new db::DataSource(Admin, this);

    Reclamos->addCalculatedField(QStringLiteral("ProblemaDesc"), db::FieldType::String, 100);
    // Looks names up in `edificiosBuscados_`, not in `Edificios`, whose filter would leave claims
    // of hidden buildings without a name.
    Reclamos->addLookupField(QStringLiteral("EdificioName"), db::FieldType::String, 50, QStringLiteral("EDIFICIO_COD"),
                             edificiosBuscados_, QStringLiteral("COD"), QStringLiteral("NOMBRE"));
    Referencia->addLookupField(QStringLiteral("EdificioName"), db::FieldType::String, 50, QStringLiteral("EDIFICIO"),
                               edificiosBuscados_, QStringLiteral("COD"), QStringLiteral("NOMBRE"));
    // Makes the sub-problems follow the current problem: with `Problemas` on code 3, only rows
    // whose parent is 3 show. The index must be the one on the parent, as it is matched with the
    // master's CODIGO.
    Subproblemas->setIndexName(QStringLiteral("byPadre"));
    Subproblemas->setMasterSource(DSProblemas);
    Subproblemas->setMasterFields(QStringLiteral("CODIGO"));
    Edificios->setFilter(FiltroDeEdificios());
    Edificios->setFiltered(true);
    reglas();
}

TDM2::~TDM2()
{
    // Closes the tables while they still exist; as children they are deleted only after this body
    // ends.
    CerrarTablas();
    // The global is cleared only if it names this object, so another module going away leaves it
    // alone.
    if (DM2 == this)
        DM2 = nullptr;
}

db::Table *TDM2::tabla(const QString &archivo)
{
    // The module as parent frees the table in the end and lets abrir() find it among the children.
    auto *t = new db::Table(this);
    t->setTableName(archivo);
    return t;
}

// The first test also drops buildings with a blank name.
QString TDM2::FiltroDeEdificios()
{
    // Names that begin with "@" are those from "@" up to, not including, "A".
    return QStringLiteral("NOMBRE > ' ' and not (NOMBRE >= '@' and NOMBRE < 'A')");
}

bool TDM2::AbrirTablas()
{
    QString error;
    // The by-law step needs the tables open, so it runs only if abrir() succeeded.
    if (!abrir(&error) || !darReferencias(&error)) {
        CerrarTablas();
        MensajeErr(error);
        return false;
    }
    // The walk in darReferencias() left the buildings at their end.
    Edificios->first();
    CargarProblemas();
    // Sent last, so that whoever listens finds the tables open and the problem list built.
    emit TablasReabiertas();
    return true;
}

bool TDM2::abrir(QString *error)
{
    const QString carpeta = CarpetaDelAlias(error);
    if (carpeta.isEmpty()) {
        // The alias can be found and yet name no folder; the user still needs a reason.
        if (error->isEmpty())
            *error = QStringLiteral("El alias \"Quor\" no nombra ninguna carpeta.");
        return false;
    }
    // Reclamos never makes a data folder: without Quor's tables (its file, or the server the
    // alias names) there is nothing to open.
    if (!db::hasStore(carpeta)) {
        *error = QStringLiteral("No existe la tabla \"%1\".").arg(Admin->tableName());
        return false;
    }
    db::Error fallo;
    base_ = db::Database::open(carpeta, &fallo);
    // The program's own tables are made only beside Quor's `Admin` table, so a store without it
    // gets none. If making them fails, the base is dropped so that the error path below handles
    // both cases.
    if (base_ && base_->tableExists(Admin->tableName()) && !CrearTablasPropias(*base_, &fallo))
        base_.reset();
    if (!base_) {
        // A server that does not answer gets its own text, which takes the place of the engine's.
        const QString sinRespuesta = ServidorSinRespuesta(carpeta);
        *error = sinRespuesta.isEmpty() ? fallo.message : sinRespuesta;
        return false;
    }
    // A folder made before: what each of its own columns holds, whether or not Quor opened it since.
    if (const QStringList incompletas = DarDeclaraciones(*base_, TablasPropias()); !incompletas.isEmpty()) {
        *error = QStringLiteral("Los siguientes archivos no pudieron ser abiertos:\r\r") + incompletas.join(u'\r');
        return false;
    }
    // Reaches each table made by tabla(), but a new table must still be added by hand to the lists
    // that open and close them.
    for (db::Table *t : findChildren<db::Table *>())
        t->setDatabase(base_);
    Reclamos->setIndexName(QStringLiteral("byNumero"));
    for (db::Table *t : {Admin, Edificios, Propietarios, Proveedores, Antecedentes, Referencia, Comunes, Reclamos,
                         Problemas, Subproblemas, problemasBuscados_, edificiosBuscados_})
        if (!t->open()) {
            *error = t->lastError().message;
            // The tables already open stay so here; AbrirTablas closes them.
            return false;
        }
    TablasAbiertas = true;
    return true;
}

// Every building seen gets its by-law row, all in one scope.
bool TDM2::darReferencias(QString *error)
{
    // Leaving the method before commit() undoes the rows added, so a failure never leaves only
    // some of the buildings with theirs.
    db::Transaction alcance(*base_);
    if (!alcance.isActive()) {
        *error = alcance.error().message;
        return false;
    }
    // `hay` tells whether the read worked, not whether a row is there; the end shows in eof(). The
    // walk obeys the buildings' filter, so hidden ones get no row.
    bool hay = Edificios->first();
    for (; hay && !Edificios->eof(); hay = Edificios->next()) {
        const qint64 codigo = Edificios->fieldByName(QStringLiteral("COD"))->asInteger();
        // A by-law row that could not be read is not missing: adding it again would fail, or double it.
        if (Referencia->findKey({codigo}))
            continue;
        if (Referencia->lastError().isError()) {
            *error = NoSePudoLeer(QStringLiteral("las notas del reglamento del edificio %1").arg(codigo), Referencia->lastError().message);
            return false;
        }
        if (!Referencia->append() || !Referencia->fieldByName(QStringLiteral("EDIFICIO"))->setValue(codigo)
            || !Referencia->post()) {
            *error = Referencia->lastError().message;
            // Drops the unfinished row, which would otherwise stay pending in the table; the
            // reason was copied beforehand.
            Referencia->cancel();
            return false;
        }
    }
    // A step whose read failed is no end of the buildings: the rows added so far roll back.
    if (!hay) {
        *error = NoSePudoLeer(LaListaDeEdificios(), Edificios->lastError().message);
        return false;
    }
    if (!alcance.commit()) {
        *error = alcance.error().message;
        return false;
    }
    return true;
}

void TDM2::CerrarTablas()
{
    // Cleared first, so that whatever reacts to the closing already sees the tables as not
    // available.
    TablasAbiertas = false;
    // Also runs after a failed opening, when only some of the tables, or none, are open. The
    // sub-problems close before the problems they follow.
    for (db::Table *t : {Admin, Edificios, Propietarios, Proveedores, Reclamos, Antecedentes, Referencia, Comunes,
                         Subproblemas, Problemas, problemasBuscados_, edificiosBuscados_})
        t->close();
    // The problem list comes from these tables, so it goes with them; CargarProblemas builds it
    // again at the next opening.
    LiberarProblemas();
}
