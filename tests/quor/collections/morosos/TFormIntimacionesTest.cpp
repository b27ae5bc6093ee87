#include "quor/collections/morosos/MemoRtf.h"
#include "quor/collections/morosos/TFormIntimaciones.h"
#include "quor/foundation/editor/Rtf.h"
#include "quor/foundation/editor/TFormMemoRTF.h"
#include "tests/quor/collections/CuentasDePrueba.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/GridTyping.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/VentanaActiva.h"

#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The plain text of a stored rich-text field.
QString Texto(const QVariant &rtf)
{
    QTextDocument documento;
    return LeerRtf(rtf.toString(), documento) ? documento.toPlainText() : QString();
}

class VentanaIntimaciones : public CuentasDePrueba
{
protected:
    VentanaIntimaciones()
    {
        FormMemoRTF = editor_.get();
        EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO Intimaciones (Codigo, Nombre) VALUES (7, 'Primer aviso')")));
        EXPECT_TRUE(dm.Intimaciones->refresh());
    }
    ~VentanaIntimaciones() override
    {
        v.close();
        FormMemoRTF = nullptr;
    }
    // Which of Agregar, Editar, Borrar, Aceptar and Cancelar can be clicked, as "1" or "0".
    QString botones() const
    {
        QString estado;
        for (QPushButton *b : {v.BtnAgregar, v.BtnEditar, v.BtnBorrar, v.BtnAceptar, v.BtnCancelar})
            estado += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return estado;
    }
    // Back in the window, as after the editor it opened.
    void volver()
    {
        v.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&v));
    }
    QVariant modelo(const char *campo, int codigo)
    {
        return valor(q("SELECT %1 FROM Intimaciones WHERE Codigo = ?").arg(q(campo)), {codigo});
    }

    std::unique_ptr<TFormMemoRTF> editor_ = std::make_unique<TFormMemoRTF>();
    TFormIntimaciones v;
};

TEST_F(VentanaIntimaciones, UnaPersonaAgregaUnModeloLoEditaEnElEditorYBorraOtro)
{
    v.show();
    volver();
    EXPECT_EQ(v.windowTitle(), q("Modelos de notas"));
    EXPECT_TRUE(v.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(botones(), q("11100"));

    v.BtnAgregar->click();
    EXPECT_EQ(botones(), q("00011"));
    QTest::keyClicks(v.DBEdit1, q("Segundo aviso"));
    v.MemoNota->setFocus();
    QTest::keyClicks(v.MemoNota, q("Total: {TOTAL}"));
    v.BtnAceptar->click();
    EXPECT_EQ(botones(), q("11100"));
    EXPECT_EQ(modelo("Nombre", 8).toString(), q("Segundo aviso")); // the last code was 7
    EXPECT_EQ(Texto(modelo("Nota", 8)), q("Total: {TOTAL}"));

    // The picture button opens the footer, which has the focus, and stores what the editor holds
    // however it was closed.
    v.MemoPie->setFocus();
    AlAbrirse<TFormMemoRTF>([](TFormMemoRTF &editor) {
        editor.RichEdit1->setPlainText(q("Atentamente, {ADMIN.NOMBRE}"));
        editor.reject();
    });
    v.SpeedButtonNota->click();
    EXPECT_EQ(Texto(modelo("Pie", 8)), q("Atentamente, {ADMIN.NOMBRE}"));
    EXPECT_EQ(Texto(modelo("Nota", 8)), q("Total: {TOTAL}"));
    EXPECT_EQ(v.MemoPie->toPlainText(), q("Atentamente, {ADMIN.NOMBRE}"));
    EXPECT_EQ(botones(), q("11100"));

    volver();
    v.BtnEditar->click();
    EXPECT_EQ(botones(), q("00011"));
    v.BtnCancelar->click();
    EXPECT_EQ(botones(), q("11100"));

    for (const auto &[respuesta, quedan] : {std::pair{ui::Answer::No, 2}, {ui::Answer::Yes, 1}}) {
        ui::ScriptedAnswers respuestas({respuesta});
        v.BtnBorrar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("¿Está seguro de querer borrar esta nota?"));
        EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Intimaciones")).toInt(), quedan);
    }
}

// "Editar" and "Borrar" act on the model shown: without models they are off, with one on.
TEST_F(VentanaIntimaciones, SinModelosNoSeOfreceEditarNiBorrar)
{
    EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM Intimaciones")));
    EXPECT_TRUE(dm.Intimaciones->refresh());
    v.show();
    volver();
    EXPECT_EQ(botones(), q("10000"));

    v.BtnAgregar->click();
    QTest::keyClicks(v.DBEdit1, q("Primer aviso"));
    v.BtnAceptar->click();
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Intimaciones")).toInt(), 1);
    EXPECT_EQ(botones(), q("11100"));
    // Opened again on a register with a model.
    v.close();
    v.show();
    volver();
    EXPECT_EQ(botones(), q("11100"));

    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.BtnBorrar->click();
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Intimaciones")).toInt(), 0);
    EXPECT_EQ(botones(), q("10000"));
}

// The model chosen on the third line of the list and being edited when the window is closed: the
// window asks first; Sí stores it on that model, No drops it, Cancelar keeps the window and the text.
TEST_F(VentanaIntimaciones, CerrarConElTercerModeloEnEdicionPreguntaSiGuardarlo)
{
    EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO Intimaciones (Codigo, Nombre) VALUES (8, 'Segundo aviso'), "
                                        "(9, 'Tercer aviso')")));
    EXPECT_TRUE(dm.Intimaciones->refresh());
    const struct {
        ui::Answer respuesta;
        const char *guardado;
        bool sigueAbierta;
    } casos[] = {
        {ui::Answer::Cancel, "Tercer aviso", true},
        {ui::Answer::No, "Tercer aviso", false},
        {ui::Answer::Yes, "Aviso final", false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(int(caso.respuesta));
        v.show();
        volver();
        grid_typing::clickCell(*v.DBGrid1, 2, 0);
        v.BtnEditar->click();
        v.DBEdit1->setFocus();
        v.DBEdit1->selectAll();
        QTest::keyClicks(v.DBEdit1, q("Aviso final"));
        ui::ScriptedAnswers respuestas({caso.respuesta});
        v.close();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("¿Desea guardar los cambios?"));
        EXPECT_EQ(modelo("Nombre", 9).toString(), q(caso.guardado));
        EXPECT_EQ(modelo("Nombre", 8).toString(), q("Segundo aviso"));
        EXPECT_EQ(v.isVisible(), caso.sigueAbierta);
        if (caso.sigueAbierta) {
            EXPECT_EQ(v.DBEdit1->text(), q("Aviso final"));
            v.BtnCancelar->click();
        }
    }
}

} // namespace
