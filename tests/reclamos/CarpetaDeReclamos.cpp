/*
 * Builds a throwaway program folder for a test and takes it down again. The constructor saves the
 * process-wide state, points it at a temporary folder, writes the engine configuration, creates
 * the shared tables and, if asked, opens the data module; the destructor undoes this. Tests put
 * rows in with escribir and count them with contar, both of which go to the database directly and
 * not through the data module. The free functions at the end read a field and drive windows as a
 * user would.
 */
#include "tests/reclamos/CarpetaDeReclamos.h"

#include "common/TablasComunes.h"
#include "reclamos/TablasReclamos.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/sys/EngineConfig.h"
#include "tests/support/VentanaActiva.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The initialisers copy the environment variables, the current folder and the global Ajustes
// before the body changes them, and the destructor relies on those copies.
CarpetaDeReclamos::CarpetaDeReclamos(Inicio inicio)
    : home_(qgetenv("QUOR_HOME")), motor_(qgetenv("QUOR_ENGINE_CONFIG")), actual_(QDir::currentPath()), ajustes_(Ajustes)
{
    qputenv("QUOR_HOME", dir_.path().toUtf8());
    qputenv("QUOR_ENGINE_CONFIG", archivoMotor().toUtf8());
    QDir::setCurrent(dir_.path());
    auto motor = sys::EngineConfig::start(archivoMotor());
    motor->addStandardAlias(QStringLiteral("Quor"), carpetaDatos(), QStringLiteral("PARADOX"));
    motor->save();
    QDir().mkpath(carpetaDatos());
    auto base = db::Database::open(carpetaDatos());
    // EXPECT and not ASSERT, since a constructor cannot use the return that ASSERT makes. A
    // failure is recorded and the setup goes on.
    for (const db::TableLayout &tabla : TablasComunes())
        EXPECT_TRUE(base->createTable(tabla));
    // With SinModulo dm_ stays null, so the test must call crearModulo() before dm().
    if (inicio == Inicio::Abierta) {
        crearModulo();
        EXPECT_TRUE(dm_->AbrirTablas());
    }
}

CarpetaDeReclamos::~CarpetaDeReclamos()
{
    // The module goes first, while its folder and settings still stand. The current folder is then
    // moved away before dir_ is destroyed, because some systems refuse to delete a folder that is
    // a process's current one.
    dm_.reset();
    QDir::setCurrent(actual_);
    qputenv("QUOR_HOME", home_);
    qputenv("QUOR_ENGINE_CONFIG", motor_);
    Ajustes = ajustes_;
}

void CarpetaDeReclamos::crearModulo()
{
    // On a second call the new module is constructed before the old one is destroyed, and DM2 is
    // set last so that it names the new one. The tables are not opened here.
    dm_ = std::make_unique<TDM2>();
    DM2 = dm_.get();
}

void CarpetaDeReclamos::crearTablasPropias()
{
    EXPECT_TRUE(CrearTablasPropias(*db::Database::open(carpetaDatos()), nullptr));
}

QString CarpetaDeReclamos::carpetaPrograma() const
{
    return dir_.path() + u'/';
}

QString CarpetaDeReclamos::carpetaDatos() const
{
    return carpetaPrograma() + QStringLiteral("Tablas");
}

QString CarpetaDeReclamos::archivoMotor() const
{
    return carpetaPrograma() + QStringLiteral("engine.cfg");
}

void CarpetaDeReclamos::escribir(const QString &tabla, const QVariantMap &campos)
{
    // Stored as a row another program left it (Quor's, an older file's): a building without a
    // name too, which no table object of the programs posts any more.
    const std::shared_ptr<db::Database> base = db::Database::open(carpetaDatos());
    // A failed ASSERT leaves escribir but not the test that called it, which goes on without the
    // row.
    ASSERT_TRUE(base);
    const std::optional<db::TableLayout> layout = base->layout(tabla);
    ASSERT_TRUE(layout) << tabla.toStdString();
    QStringList nombres;
    QVariantList valores;
    for (auto it = campos.begin(); it != campos.end(); ++it) {
        const db::FieldDef *campo = layout->field(it.key());
        ASSERT_TRUE(campo) << it.key().toStdString();
        // Names and values are appended in the same pass, so the nth "?" below gets the value of
        // the nth column. The name comes from the layout and not from the caller's key.
        nombres << campo->name;
        valores << db::FieldCodec::toStorage(campo->type, it.value());
    }
    db::Error error;
    ASSERT_TRUE(base->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(db::Database::quoted(layout->name), db::Database::quotedList(nombres),
                                       QStringList(nombres.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                              valores, &error))
        << error.message.toStdString();
}

int CarpetaDeReclamos::contar(const QString &tabla, const QString &filtro)
{
    db::Table t;
    t.setDatabase(db::Database::open(carpetaDatos()));
    t.setTableName(tabla);
    t.setFilter(filtro);
    t.setFiltered(true);
    // -1 tells a table that did not open from one with no matching rows.
    return t.open() ? t.recordCount() : -1;
}

QVariant Valor(db::Table *tabla, const char *campo)
{
    return tabla->fieldByName(QString::fromUtf8(campo))->value();
}

void Mostrar(QWidget &ventana)
{
    ventana.show();
    ventana.activateWindow();
    // Window activation may arrive later than the call that asks for it, and keyboard focus
    // depends on it, so the wait comes before any typing.
    EXPECT_TRUE(EsperarVentanaActiva(&ventana));
}

void Escribir(QLineEdit *edit, const QString &texto)
{
    edit->setFocus();
    // The first key typed replaces the selection. An empty text sends no keys and so leaves the
    // old content in place.
    edit->selectAll();
    QTest::keyClicks(edit, texto);
}
