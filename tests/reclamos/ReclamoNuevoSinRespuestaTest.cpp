#include "reclamos/Formularios.h"
#include "reclamos/TDM2.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormMain.h"

#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LostCommitAnswer.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/support/AlAbrirse.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QString SigueEnPantalla = q("Lo ingresado sigue en pantalla y no se guarda de nuevo hasta que el servidor responda: "
                                  "entonces se sabrá si quedó guardado.");

} // namespace

// "Nuevo reclamo" on a server whose answer to the claim's commit is lost while the server lets no
// session in: what was typed stays in "Reclamo Nuevo" with the number it was written with, whatever
// OK does meanwhile, and the editor never shows the claim another workstation adds then; once the
// server answers, the outcome is told and the claim is stored once, under the number it was stored
// with or, that number taken meanwhile, the next, which the user is told.
TEST(ReclamoNuevoSinRespuesta, LoTipeadoSigueConSuNumeroHastaQueElServidorRespondaYSeGuardaUnaVez)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    for (const LostCommitOutcome &c : LostCommitOutcomes) {
        SCOPED_TRACE(c.name);
        CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
        carpeta.crearTablasPropias();
        carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", q("Torre")}});
        carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}, {"DESCRIPCIO", q("Ruido")}});
        CrearFormularios();
        Mostrar(*FormMain);
        ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
        ui::ScriptedAnswers respuestas(QList<ui::Answer>{});
        QStringList dichos;
        bool tipeadoTrasElCorte = false, tipeadoTrasOtroOK = false, abiertoAlFinal = true;
        QString numeroTrasElCorte, descripcionAlSaberse, numeroAlSaberse;
        QStringList registrosMostrados; // the main window's count of claims, whenever it changes
        QTimer registros;
        QObject::connect(&registros, &QTimer::timeout, [&registrosMostrados] {
            const QString texto = FormMain->StatusPanel[1]->text();
            if (registrosMostrados.isEmpty() || registrosMostrados.last() != texto)
                registrosMostrados << texto;
        });
        registros.start(10);
        AlAbrirse<TFormABM>([&](TFormABM &editor) {
            auto *descripcion = editor.findChild<ui::DBEdit *>(q("EditDESCRIPCIO"));
            auto *numero = editor.findChild<ui::DBEdit *>(q("EditNUMERO"));
            const auto tipeado = [&] {
                return editor.isVisible() && DM2->Reclamos->state() == db::Table::State::Insert
                    && descripcion->text() == q("Gotera") && numero->text() == q("2");
            };
            Escribir(descripcion, q("Gotera"));
            {
                LostCommitAnswer cortada(*DM2->Reclamos->database(), servidor, c.lostAt);
                QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
                tipeadoTrasElCorte = tipeado();
                numeroTrasElCorte = numero->text();
                // Meanwhile another workstation adds a claim, and the user presses OK again.
                servidor.value("INSERT INTO reclamos (numero, edificio_cod, edificio, descripcio) "
                               "SELECT COALESCE(MAX(numero), 0) + 1, 5, 'Torre', 'Humedad' FROM reclamos");
                QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
                tipeadoTrasOtroOK = tipeado();
                const qsizetype antes = respuestas.messages().size();
                cortada.serverBack();
                EXPECT_TRUE(QTest::qWaitFor([&] { return respuestas.messages().size() > antes; }, 60000))
                    << "the outcome was never told";
            }
            descripcionAlSaberse = descripcion->text();
            numeroAlSaberse = numero->text();
            QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
            abiertoAlFinal = editor.isVisible();
            if (editor.isVisible())
                QTest::mouseClick(editor.BtnCancelar, Qt::LeftButton);
        });
        FormMain->NuevoReclamo->trigger();
        // Not stored, the claim typed again is stored under the next number, the other claim
        // having taken 2: the user is told once it stands.
        const QString numeroTomado = q("El número 2 fue tomado mientras tanto por otro registro; este lleva ahora el número 3.");
        if (!c.stored)
            EXPECT_TRUE(QTest::qWaitFor([&] { return respuestas.messages().last().text == numeroTomado; }, 10000));
        for (const ui::Message &m : respuestas.messages())
            dichos << m.text;
        SCOPED_TRACE(dichos.join(QLatin1String(" | ")).toStdString());
        registros.stop();
        EXPECT_TRUE(tipeadoTrasElCorte) << numeroTrasElCorte.toStdString();
        // While the count cannot be read it shows no figures, never -1.
        EXPECT_FALSE(registrosMostrados.join(u'|').contains(q("-1"))) << registrosMostrados.join(u'|').toStdString();
        EXPECT_TRUE(tipeadoTrasOtroOK);
        ASSERT_GE(dichos.size(), 3);
        EXPECT_TRUE(dichos.first().contains(q("no se pudo saber si quedó guardada"))) << dichos.first().toStdString();
        EXPECT_TRUE(dichos.first().endsWith(SigueEnPantalla)) << dichos.first().toStdString();
        EXPECT_EQ(dichos.at(dichos.size() - (c.stored ? 1 : 2)),
                  c.stored ? q("Lo ingresado sí quedó guardado (número 2).")
                           : q("Lo ingresado no quedó guardado; sigue en pantalla para guardarlo."));
        EXPECT_EQ(descripcionAlSaberse, q("Gotera"));
        EXPECT_EQ(numeroAlSaberse, q("2"));
        EXPECT_FALSE(abiertoAlFinal) << "OK did not save the claim once the server answered";
        EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("DESCRIPCIO = 'Gotera' and NUMERO = %1").arg(c.stored ? 2 : 3)), 1);
        EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("DESCRIPCIO = 'Humedad'")), 1);
        EXPECT_EQ(carpeta.contar(q("Reclamos.DB")), 3);
        LiberarFormularios();
    }
}
