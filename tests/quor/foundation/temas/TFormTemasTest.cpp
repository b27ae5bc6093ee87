#include "quor/foundation/temas/TFormTemas.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QColor Fondo(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

class TFormTemasTest : public ::testing::Test
{
protected:
    TFormTemasTest()
    {
        QPalette p = barra.palette();
        p.setColor(QPalette::Window, ColorDesdeBGR(16491338)); // "Celeste"
        barra.setPalette(p);
        dialogo.BarraTitulo = &barra;
    }

    // Shows the dialog modally, runs `pasos` in it, then presses `boton`.
    void Usar(const std::function<void()> &pasos, QPushButton *boton)
    {
        QTimer::singleShot(0, &dialogo, [&] {
            pasos();
            boton->click();
        });
        dialogo.exec();
    }

    QWidget barra;
    TFormTemas dialogo;
};

TEST_F(TFormTemasTest, ColourNamesAndLightnessFollowTheirTables)
{
    const std::pair<quint32, const char *> nombres[] = {
        {0, "Negro"}, {196, "Bordo"}, {33023, "Anaranjado"}, {16491338, "Celeste"}, {16744576, "Lila"},
        {8421504, "Personalizado"}, {47615, "Personalizado"}, {12294656, "Personalizado"}};
    for (const auto &[color, nombre] : nombres)
        EXPECT_EQ(TFormTemas::GetColorName(color), QString::fromUtf8(nombre)) << color;
    EXPECT_TRUE(TFormTemas::IsColorLight(0xFFFFFF));
    EXPECT_FALSE(TFormTemas::IsColorLight(0));
    EXPECT_FALSE(TFormTemas::IsColorLight(16491338));
}

TEST_F(TFormTemasTest, AChipPreviewsOnTheStripAndCancelGivesTheColourBack)
{
    QString nombre;
    QColor previa;
    Usar([&] {
        QTest::mouseClick(dialogo.Chips[4], Qt::LeftButton);
        nombre = dialogo.LabelColor->text();
        previa = Fondo(&barra);
        EXPECT_EQ(dialogo.ShapeSelect->pos(), dialogo.Chips[4]->pos() - QPoint(6, 6));
        EXPECT_EQ(dialogo.ShapeSelect->property("tag").toInt(), 4);
    }, dialogo.BtnCancelar);
    EXPECT_EQ(nombre, QStringLiteral("Rojo"));
    EXPECT_EQ(previa, QColor(0xFF, 0, 0));
    EXPECT_EQ(Fondo(&barra), ColorDesdeBGR(16491338));
}

TEST_F(TFormTemasTest, TheGreyChipReadsBackAsPersonalizado)
{
    QString alElegir;
    Usar([&] {
        QTest::mouseClick(dialogo.Chips[2], Qt::LeftButton);
        alElegir = dialogo.LabelColor->text();
    }, dialogo.BtnAceptar);
    EXPECT_EQ(alElegir, QStringLiteral("Gris"));
    EXPECT_EQ(Fondo(&barra), QColor(0x80, 0x80, 0x80));

    QString alReabrir;
    QColor personalizado;
    Usar([&] {
        alReabrir = dialogo.LabelColor->text();
        personalizado = Fondo(dialogo.Chips[14]);
    }, dialogo.BtnCancelar);
    EXPECT_EQ(alReabrir, QStringLiteral("Personalizado"));
    EXPECT_EQ(personalizado, QColor(0x80, 0x80, 0x80));
}

TEST_F(TFormTemasTest, ACustomWhiteWarnsAndIsKeptWhileBlackDoesNot)
{
    ui::ScriptedAnswers respuestas;
    QColor elegido = Qt::white;
    dialogo.ElegirColor = [&](const QColor &) { return elegido; };
    Usar([&] { dialogo.SpeedButton2->click(); }, dialogo.BtnAceptar);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(QStringLiteral("El color elegido es muy claro")));
    EXPECT_EQ(Fondo(&barra), QColor(Qt::white));

    elegido = Qt::black;
    QString nombre;
    Usar([&] {
        dialogo.SpeedButton2->click();
        nombre = dialogo.LabelColor->text();
    }, dialogo.BtnAceptar);
    EXPECT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(nombre, QStringLiteral("Negro"));
}

} // namespace
