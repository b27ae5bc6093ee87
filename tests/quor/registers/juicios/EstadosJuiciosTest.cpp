/*
 * Checks that the list of lawsuit states falls back to six defaults when its file is missing, and
 * that trailing blanks survive being written and read back.
 */
#include "quor/registers/juicios/EstadosJuicios.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EstadosJuicios, SinArchivoQuedanLosSeisEstadosConSusBlancos)
{
    QTemporaryDir dir;
    const QStringList estados = EstadosJuicios::Leer(EstadosJuicios::Archivo(dir.path()));
    const QStringList esperados{QStringLiteral("Iniciado "), QStringLiteral("En trámite"), QStringLiteral("Con sentencia "),
                                QStringLiteral("En preparación de subasta"), QStringLiteral("Subastado "),
                                QStringLiteral("A la espera de giro judicial")};
    EXPECT_EQ(estados, esperados);
}

TEST(EstadosJuicios, LosBlancosFinalesSobrevivenAlArchivoYUnEstadoSinElloEsOtro)
{
    QTemporaryDir dir;
    const QString archivo = EstadosJuicios::Archivo(dir.path());
    QStringList estados = EstadosJuicios::Predeterminados();
    // Six defaults plus one make 7: "Iniciado" without the blank is new, while "Iniciado " is
    // already there and the empty text is not added.
    EstadosJuicios::Agregar(estados, QStringLiteral("Iniciado"));
    EstadosJuicios::Agregar(estados, QStringLiteral("Iniciado "));
    EstadosJuicios::Agregar(estados, QString());
    ASSERT_EQ(estados.size(), 7);
    ASSERT_TRUE(EstadosJuicios::Escribir(archivo, estados));
    EXPECT_EQ(EstadosJuicios::Leer(archivo), estados);
}
