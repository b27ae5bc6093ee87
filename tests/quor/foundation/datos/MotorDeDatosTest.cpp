/*
 * Checks how the program settles at start-up where its tables are when the settings file Quor.ini
 * and the engine alias "Quor" are missing, disagree or cannot be written. Most cases build an
 * empty CarpetaDePrueba, leave the alias in some state, queue the answers to the dialogs and then
 * call PrepararMotorDeDatos. The outcome is read from the returned EstadoMotor, the messages
 * shown, the global DirDatos and the two files read again. Alias, answers and failure hook have to
 * be in place before that call, in that order where the alias is written beforehand.
 */
#include "quor/foundation/datos/MotorDeDatos.h"

#include "platform/sys/EngineConfig.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Punto = sys::EngineConfig::FailurePoint;

// No case here creates this folder, yet the start-up is expected to end in Listo with DirDatos set
// to it, so requiring the folder to exist would break these cases.
const QString kOtra = QStringLiteral("/srv/otra/Tablas");

// The alias "Quor" of this computer, as a previous run or another program left it.
void AliasEn(const CarpetaDePrueba &carpeta, const QString &camino)
{
    auto motor = sys::EngineConfig::start(carpeta.archivoMotor());
    motor->addStandardAlias(QStringLiteral("Quor"), camino, QStringLiteral("PARADOX"));
    // CaminoDelAlias starts a configuration of its own from the same file, so the alias has to be
    // written out before this returns.
    motor->save();
}

QString CaminoDelAlias(const CarpetaDePrueba &carpeta)
{
    // Starting the engine configuration afresh shows what was saved to the file, not what the run
    // under test held in memory.
    return sys::EngineConfig::start(carpeta.archivoMotor())->aliasPath(QStringLiteral("Quor"));
}

QString DataPathDelIni(const CarpetaDePrueba &carpeta)
{
    return sys::IniFile(carpeta.carpetaPrograma() + QStringLiteral("Quor.ini"))
        .readString(QStringLiteral("Origen de datos"), QStringLiteral("DataPath"));
}

// Makes the engine fail at `punto` while it lives.
class Falla
{
public:
    explicit Falla(Punto punto)
    {
        // The hook is static, shared by every configuration started while it is set. Only one
        // Falla should live at a time: the first one destroyed clears the hook for both.
        sys::EngineConfig::setFailureHook([punto](Punto p) { return p == punto; });
    }
    // Left set, the hook would go on failing the same point in the cases that run afterwards.
    ~Falla() { sys::EngineConfig::setFailureHook({}); }
};

} // namespace

TEST(MotorDeDatos, LosCaminosSinConfigurarSonLosDeLaCarpetaDelPrograma)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    sys::IniFile ini(carpeta.carpetaPrograma() + QStringLiteral("Quor.ini"));
    // Two ways of being unset are covered: the section loses its keys, and NetworkDir comes back
    // present but empty. Both must give the default under the program folder.
    ini.eraseSection(QStringLiteral("Origen de datos"));
    ini.writeString(QStringLiteral("Origen de datos"), QStringLiteral("NetworkDir"), QString());
    ini.save();
    const OrigenDeDatos origen = LeerOrigenDeDatos();
    EXPECT_EQ(origen.dataPath, carpeta.carpetaPrograma() + QStringLiteral("Tablas"));
    EXPECT_EQ(origen.networkDir, carpeta.carpetaPrograma() + QStringLiteral("Net"));
    EXPECT_EQ(origen.privateDir, carpeta.carpetaPrograma() + QStringLiteral("Private"));
}

TEST(MotorDeDatos, SinAliasLoCreaSobreLaCarpetaDeDatos)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    ui::ScriptedAnswers respuestas;
    EXPECT_EQ(PrepararMotorDeDatos(carpeta.ventana()), EstadoMotor::Listo);
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_EQ(DirDatos, carpeta.carpetaDatos());
    const auto motor = sys::EngineConfig::start(carpeta.archivoMotor());
    EXPECT_EQ(motor->aliasPath(QStringLiteral("Quor")), carpeta.carpetaDatos());
    EXPECT_EQ(motor->aliasDriver(QStringLiteral("Quor")), QStringLiteral("PARADOX"));
    EXPECT_EQ(motor->networkDir(), carpeta.carpetaPrograma() + QStringLiteral("Net"));
}

TEST(MotorDeDatos, UnAliasQueSoloDifiereEnMayusculasNoPregunta)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    // Only the case differs, so this must count as the same folder. DirDatos then keeps the
    // spelling of the settings file, not the capitals of the alias.
    AliasEn(carpeta, carpeta.carpetaDatos().toUpper());
    ui::ScriptedAnswers respuestas;
    EXPECT_EQ(PrepararMotorDeDatos(carpeta.ventana()), EstadoMotor::Listo);
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_EQ(DirDatos, carpeta.carpetaDatos());
}

TEST(MotorDeDatos, ConservarElAnteriorVuelveAApuntarElAlias)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    AliasEn(carpeta, kOtra);
    // Yes goes back to the path in the settings file ("Anterior"); the alias path is the one shown
    // as "Actual". Only the alias is rewritten, so no second question follows.
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    EXPECT_EQ(PrepararMotorDeDatos(carpeta.ventana()), EstadoMotor::Listo);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Confirmation);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("El origen de datos registrado ha cambiado.\r"
                                                     "¿Desea cambiarlo por el anterior?\r\rActual: ")
                                          + kOtra + QStringLiteral("\rAnterior: ") + carpeta.carpetaDatos());
    EXPECT_EQ(DirDatos, carpeta.carpetaDatos());
    EXPECT_EQ(CaminoDelAlias(carpeta), carpeta.carpetaDatos());
}

TEST(MotorDeDatos, ConservarElDelAliasLoUsaYLoRegistraSiSePide)
{
    // The first answer, No, keeps the alias path for this run. The second decides only the
    // settings file: with Yes its DataPath becomes kOtra, with No it stays on the data folder,
    // while DirDatos is kOtra either way.
    for (const ui::Answer registrar : {ui::Answer::Yes, ui::Answer::No}) {
        CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
        AliasEn(carpeta, kOtra);
        ui::ScriptedAnswers respuestas({ui::Answer::No, registrar});
        EXPECT_EQ(PrepararMotorDeDatos(carpeta.ventana()), EstadoMotor::Listo);
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.last().text,
                  QStringLiteral("¿Quiere registrar este camino como origen de datos?\r(") + kOtra + QStringLiteral(")"));
        EXPECT_EQ(DirDatos, kOtra);
        EXPECT_EQ(CaminoDelAlias(carpeta), kOtra);
        EXPECT_EQ(DataPathDelIni(carpeta), registrar == ui::Answer::Yes ? kOtra : carpeta.carpetaDatos());
    }
}

TEST(MotorDeDatos, NoPoderRegistrarElCaminoSeAvisaYElArranqueSigue)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    AliasEn(carpeta, kOtra);
    // A folder where the settings file should be: the file cannot be written.
    const QString ini = carpeta.carpetaPrograma() + QStringLiteral("Quor.ini");
    // The file has to go first: mkpath cannot make a folder where a file has that name.
    QFile::remove(ini);
    ASSERT_TRUE(QDir().mkpath(ini));
    ui::ScriptedAnswers respuestas({ui::Answer::No, ui::Answer::Yes});
    EXPECT_EQ(PrepararMotorDeDatos(carpeta.ventana()), EstadoMotor::Listo);
    // Two questions and then the warning. The path chosen still holds for this run although it was
    // not registered.
    ASSERT_EQ(respuestas.messages().size(), 3);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("No se pudo guardar la configuración en ") + ini);
    EXPECT_EQ(DirDatos, kOtra);
}

TEST(MotorDeDatos, NoPoderCrearOModificarElAliasTerminaElPrograma)
{
    struct Caso {
        bool aliasPrevio;
        Punto punto;
        QString verbo;
    };
    // With no alias the start-up has to create one; with an alias on kOtra, the Yes below makes it
    // change that one. Each failure point is thus reached by its own route.
    for (const Caso &caso : {Caso{false, Punto::AddAlias, QStringLiteral("crear")},
                             Caso{true, Punto::ChangeAlias, QStringLiteral("modificar")}}) {
        CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
        if (caso.aliasPrevio)
            AliasEn(carpeta, kOtra);
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        // Set only after AliasEn, which uses the same engine configuration and must succeed.
        const Falla falla(caso.punto);
        EXPECT_EQ(PrepararMotorDeDatos(carpeta.ventana()), EstadoMotor::Terminado);
        EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Information);
        // A single arg fills both %1 marks, so the verb is the same in the two sentences.
        EXPECT_EQ(respuestas.last().text,
                  QStringLiteral("Error en el motor de base de datos.\rNo se pudo %1 el \"Alias\" del sistema.\r"
                                 "Usar Panel de control > BDE Administrator para %1 el alias \"Quor\".")
                      .arg(caso.verbo));
        EXPECT_EQ(carpeta.ventana().finalizado, 1);
    }
}

TEST(MotorDeDatos, NoPoderGuardarLaConfiguracionSoloAvisa)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    ui::ScriptedAnswers respuestas;
    // Unlike a failure to create or change the alias, a failed save gives one warning and the
    // start-up goes on: Listo, and the window is not told to finish.
    const Falla falla(Punto::Save);
    EXPECT_EQ(PrepararMotorDeDatos(carpeta.ventana()), EstadoMotor::Listo);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Error de escritura del archivo de configuración de la base de datos.\r"
                                                     "Usar a Panel de control > BDE Administrator para crear el alias \"Quor\"."));
    EXPECT_EQ(carpeta.ventana().finalizado, 0);
}

TEST(MotorDeDatos, SinMotorSeMuestraElPanelDeErrorYNoSeAbreNada)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    ui::ScriptedAnswers respuestas;
    const Falla falla(Punto::Start);
    // Goes in through the data module, to see that it stops before opening tables: Admin stays
    // closed and DatosOK false, while the window still shows the data folder beside the error
    // panel.
    carpeta.dm().DataModuleCreate();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Hay un problema con el motor de base de datos.\r"
                                                     "El motor de  bases de datos BDE no está disponible.\r"
                                                     "Verifique la existencia del BDE Administrator en el panel de control de windows."));
    EXPECT_TRUE(carpeta.ventana().panelError);
    EXPECT_EQ(carpeta.ventana().textoEstado, carpeta.carpetaDatos());
    EXPECT_FALSE(DatosOK);
    EXPECT_FALSE(carpeta.dm().Admin->isOpen());
}
