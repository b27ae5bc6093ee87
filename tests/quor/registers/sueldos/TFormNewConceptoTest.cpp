#include "platform/ui/ScriptedAnswers.h"
#include "quor/registers/sueldos/TFormNewConcepto.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using DialogoDeConcepto = DatosDeSueldos;

// A concept number the box does not admit is kept as typed, and told once, when the box is left,
// never while typing: the box keeps the focus that once, then lets the person go on, and what is
// typed next lands in the box the person went to. "Aceptar" is told again and the dialog stays.
TEST_F(DialogoDeConcepto, UnNumeroQueNoCabeSeDiceAlSalirYLoQueSigueNoSePierde)
{
    TFormNewConcepto dialogo;
    dialogo.Cargar(QStringLiteral("Nuevo concepto"), DatosConcepto{});
    dialogo.show();
    dialogo.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&dialogo));
    ui::ScriptedAnswers respuestas;
    dialogo.EditNumero->setFocus();
    dialogo.EditNumero->selectAll();
    QTest::keyClicks(dialogo.EditNumero, QStringLiteral("123456"));
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_EQ(dialogo.EditNumero->text(), QStringLiteral("123456"));

    QTest::keyClick(dialogo.EditNumero, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Número: '123456' no cabe en la casilla: admite de 0 a 9999."));
    EXPECT_EQ(dialogo.focusWidget(), dialogo.EditNumero);
    QTest::keyClick(dialogo.EditNumero, Qt::Key_Tab);
    EXPECT_EQ(dialogo.focusWidget(), dialogo.EditNombre);
    QTest::keyClicks(dialogo.focusWidget(), QStringLiteral("Sueldo basico"));
    EXPECT_EQ(dialogo.EditNombre->text(), QStringLiteral("Sueldo basico"));
    EXPECT_EQ(dialogo.EditNumero->text(), QStringLiteral("123456"));

    QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(respuestas.messages().size(), 2);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.Datos().numero, 0);
}
