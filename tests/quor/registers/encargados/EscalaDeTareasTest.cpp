/*
 * Reads a pay scale from a text file and applies it to the tables of tasks and pay concepts.
 * LeerArchivo gives a scale in memory and Aplicar writes it, updating only the tasks that already
 * exist. An unreadable line or a value the table refuses ends in an ErrorRegistro, and the tests
 * then check that earlier figures were kept. The text is built from a stored heading plus
 * generated lines, so that a test can spoil one cell.
 */
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/encargados/EscalaDeTareas.h"
#include "quor/registers/sueldos/Conceptos.h"
#include "tests/RutasDePrueba.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"

#include <QFile>

namespace {

// The scale as the union publishes it: two header lines, tasks 1 to 99 on lines 2 to 100, then
// the concepts. `concepto3` is the third cell of the line of concept 3.
QString TextoDeEscala(const QString &concepto3)
{
    QFile cabecera(CarpetaDeFixtures() + QStringLiteral("/registers/Tareas-cabecera.txt"));
    EXPECT_TRUE(cabecera.open(QIODevice::ReadOnly));
    QString texto = QString::fromLatin1(cabecera.readAll());
    // The stored heading already brings tasks 1 and 2, so the generated ones start at 3.
    for (int tarea = 3; tarea <= 99; ++tarea)
        texto += QStringLiteral("%1\tTarea %1\t1\t2\t3\t4\r\n").arg(tarea);
    texto += QStringLiteral("3\tJubilación\t%1\r\n4\tViáticos\t1500\r\n").arg(concepto3);
    return texto;
}

class Escala : public DatosDeSueldos
{
protected:
    void escribir(const QString &texto)
    {
        // Closed on leaving the function, so the text is complete on disk before LeerArchivo opens
        // it.
        QFile f(ArchivoTareas(carpeta.carpetaDatos()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toLatin1());
    }
    // Adds a task with a description of its own, which shows later whether the import touched it.
    void tarea(int codigo)
    {
        ASSERT_TRUE(dm.Tareas->append());
        Poner(dm.Tareas, "CODIGO", codigo);
        Poner(dm.Tareas, "DESCRIPCION", QStringLiteral("Propia"));
        ASSERT_TRUE(dm.Tareas->post());
    }
    double categoria(int codigo, int cat)
    {
        return dm.Tareas->lookup(QStringLiteral("CODIGO"), {codigo}, QStringLiteral("CAT%1").arg(cat)).toDouble();
    }
};

} // namespace

TEST_F(Escala, LasCeldasDeCategoriaSeLeenConComaEnCentavosYSinComaEnMiles)
{
    // A cell without a comma is in thousands: 456 gives 456000 and 3.456 gives 3456. With a comma
    // it is the exact amount.
    const std::pair<const char *, double> casos[] = {{"456", 456000}, {"3456,78", 3456.78}, {"3.456", 3456}};
    for (const auto &[celda, importe] : casos)
        EXPECT_DOUBLE_EQ(EscalaDeTareas::ImporteCategoria(QString::fromLatin1(celda)), importe) << celda;
}

TEST_F(Escala, LaImportacionActualizaTareasYConceptosExistentes)
{
    // Task 2 is in the file and 100 is not. With task 1, already in the data, they make the three
    // rows expected after the import.
    tarea(2);
    tarea(100);
    escribir(TextoDeEscala(QStringLiteral("11%")));
    const EscalaDeTareas escala = EscalaDeTareas::LeerArchivo(ArchivoTareas(carpeta.carpetaDatos()));
    EXPECT_EQ(escala.actualizacion, QStringLiteral("15/03/2026"));
    EXPECT_EQ(escala.resolucion, QStringLiteral("Resolución ST 123/2026 - FATERYH"));
    escala.Aplicar(dm);

    EXPECT_DOUBLE_EQ(categoria(1, 1), 456000);
    EXPECT_DOUBLE_EQ(categoria(1, 2), 3456.78);
    EXPECT_DOUBLE_EQ(categoria(1, 3), 3456);
    // Task 2 has 100 in its fourth category, which in thousands is 100000.
    EXPECT_DOUBLE_EQ(categoria(2, 4), 100000);
    // Tasks the file names but the table lacks are not created; users' own tasks are left alone.
    EXPECT_EQ(dm.Tareas->recordCount(), 3);
    EXPECT_EQ(dm.Tareas->lookup(QStringLiteral("CODIGO"), {100}, QStringLiteral("DESCRIPCION")).toString(),
              QStringLiteral("Propia"));

    ASSERT_TRUE(dm.SueldosConceptos->locate(QStringLiteral("ID"), {3}));
    // A cell with a percent sign fills UNIDADES with its number, marks the concept as a percentage
    // and leaves VALOR at 0.
    EXPECT_DOUBLE_EQ(Valor(dm.SueldosConceptos, "UNIDADES").toDouble(), 11);
    EXPECT_DOUBLE_EQ(Valor(dm.SueldosConceptos, "VALOR").toDouble(), 0);
    EXPECT_TRUE(Valor(dm.SueldosConceptos, "PORCENTUAL").toBool());
    ASSERT_TRUE(dm.SueldosConceptos->locate(QStringLiteral("ID"), {4}));
    // Without the percent sign or a comma, the concept's cell is read in cents: 1500 becomes 15.
    // This differs from the categories, which are read in thousands.
    EXPECT_DOUBLE_EQ(Valor(dm.SueldosConceptos, "VALOR").toDouble(), 15);
    EXPECT_FALSE(Valor(dm.SueldosConceptos, "PORCENTUAL").toBool());
}

TEST_F(Escala, UnaLineaIlegibleSeInformaConSuNumeroYNadaSeAplica)
{
    // A percentage of one digit is refused, while the 11% of the other tests is accepted.
    escribir(TextoDeEscala(QStringLiteral("3%")));
    try {
        EscalaDeTareas::LeerArchivo(ArchivoTareas(carpeta.carpetaDatos())).Aplicar(dm);
        FAIL() << "se aceptó la escala";
    } catch (const ErrorRegistro &e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("línea 102 "))) << e.mensaje().toStdString();
    }
    // The scale has 3456.78 for this category, so 1500 is the amount from before the import.
    EXPECT_DOUBLE_EQ(categoria(1, 2), 1500);
    EXPECT_TRUE(dm.Tareas->lookup(QStringLiteral("CODIGO"), {1}, QStringLiteral("DESCRIPCION")).toString()
                    == QStringLiteral("Encargado permanente con vivienda"));
}

// A category the tasks' table cannot hold (no pay is below zero) is told with the line and the
// column, and nothing of the scale is applied: no caretaker is paid from a figure the table refused.
TEST_F(Escala, UnaCategoriaQueLaTablaNoGuardaSeInformaYNadaSeAplica)
{
    // Task 3 has to exist in the table; otherwise its line would be passed over and the bad
    // category never tried.
    tarea(3);
    // Only the fourth category of task 3 changes. Without a comma -5 is read in thousands, hence
    // the '-5000' in the message.
    escribir(TextoDeEscala(QStringLiteral("11%")).replace(QStringLiteral("3\tTarea 3\t1\t2\t3\t4"),
                                                          QStringLiteral("3\tTarea 3\t1\t2\t3\t-5")));
    try {
        EscalaDeTareas::LeerArchivo(ArchivoTareas(carpeta.carpetaDatos())).Aplicar(dm);
        FAIL() << "se aplicó la escala";
    } catch (const ErrorRegistro &e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("CAT4: '-5000': el valor no puede ser negativo."))) << e.mensaje().toStdString();
    }
    // Task 1 comes before the refused task 3 in the file, so its old amount shows that no part of
    // the scale was kept.
    EXPECT_DOUBLE_EQ(categoria(1, 2), 1500);
    EXPECT_TRUE(dm.Tareas->lookup(QStringLiteral("CODIGO"), {3}, QStringLiteral("CAT4")).isNull());
}
