#include "platform/db/storage/Database.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/registers/encargados/TFormEncargados.h"
#include "quor/registers/sueldos/TFormABMConceptos.h"
#include "quor/registers/sueldos/TFormDatosPagoEncargado.h"
#include "quor/registers/sueldos/TFormSueldos.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"
#include "tests/support/GridTyping.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// What a person does in a modal dialog once it is up.
void AlAbrirse(std::function<void()> accion)
{
    QTimer::singleShot(0, std::move(accion));
}

class VentanaEncargados : public DatosDeSueldos
{
protected:
    void SetUp() override
    {
        DatosDeSueldos::SetUp();
        FormSueldos = new TFormSueldos;
        FormDatosPagoEncargado = new TFormDatosPagoEncargado;
        FormABMConceptos = new TFormABMConceptos;
        FormEncargados = ventana = new TFormEncargados;
        ventana->show();
    }
    void TearDown() override
    {
        for (QWidget *w : std::initializer_list<QWidget *>{ventana, FormABMConceptos, FormDatosPagoEncargado, FormSueldos})
            delete w;
        FormEncargados = nullptr;
        FormABMConceptos = nullptr;
        FormDatosPagoEncargado = nullptr;
        FormSueldos = nullptr;
    }
    // Picks concept row `fila` in the concept dialog, types the units and accepts.
    void agregarConcepto(int fila, std::optional<double> unidades)
    {
        AlAbrirse([fila, unidades] {
            grid_typing::clickCell(*FormABMConceptos->DBGrid1, fila, 0);
            if (unidades)
                FormABMConceptos->EditUnidades->setValue(*unidades);
            FormABMConceptos->BtnAceptar->click();
        });
        ventana->btnAgregarConcepto->click();
    }
    // The text fits in its label as shown.
    static void SeLeeEntero(const QLabel *label)
    {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    }

    TFormEncargados *ventana = nullptr;
};

} // namespace

TEST_F(VentanaEncargados, UnEncargadoNuevoTomaElSueldoDeSuTareaYSuPrimerRecibo)
{
    ventana->BtnAgregar->click();
    ventana->EditNombre->setText(QStringLiteral("Pérez, Ana"));
    ventana->CBEdificio->setCurrentIndex(ventana->CBEdificio->findText(QStringLiteral("Consorcio de prueba")));
    ventana->CBTarea->setCurrentIndex(0);
    ventana->EditAlta->setText(QStringLiteral("01/02/2020"));
    ventana->BtnAceptar->click();
    EXPECT_EQ(dm.Encargados->recordCount(), 2);
    EXPECT_EQ(Valor(dm.Encargados, "CODIGO").toInt(), 2);
    EXPECT_EQ(Valor(dm.Encargados, "NOMBRE").toString(), QStringLiteral("Pérez, Ana"));
    EXPECT_EQ(Valor(dm.Encargados, "ALTA").toDate(), QDate(2020, 2, 1));
    EXPECT_DOUBLE_EQ(Valor(dm.Encargados, "BRUTO").toDouble(), 1500);

    ventana->PageControl1->setCurrentIndex(TFormEncargados::RecibosDeSueldos);
    EXPECT_TRUE(ventana->PanelSinRecibos->isVisible());
    {
        ui::ScriptedInput respuestas({QStringLiteral("41"), QStringLiteral("Marzo 2026")});
        ventana->btnNuevoRecibo->click();
        ASSERT_EQ(respuestas.requests().size(), 2);
        EXPECT_EQ(respuestas.requests().at(1).caption, QStringLiteral("Nuevo recibo de sueldo"));
    }
    EXPECT_FALSE(ventana->PanelSinRecibos->isVisible());
    EXPECT_EQ(ventana->LabelPeriodo->text(), QStringLiteral("Marzo 2026"));
    EXPECT_EQ(ventana->LabelNro->text(), QStringLiteral("41"));

    agregarConcepto(0, 30);   // SUELDO BASICO: 30 days of 1500
    agregarConcepto(2, {});   // Jubilación: 11 %
    EXPECT_EQ(ventana->LabelNeto->text(), QStringLiteral("1,335.00"));
    EXPECT_EQ(ventana->LabelCantidad->text(), QStringLiteral("Total: 2 conceptos."));
    SeLeeEntero(ventana->LabelNeto);
    EXPECT_EQ(ventana->GrillaLineas->rowCountShown(), 2);
    EXPECT_EQ(ventana->GrillaLineas->cellText(1, 5), QStringLiteral("165.00"));
    EXPECT_DOUBLE_EQ(Valor(dm.Encargados, "NETO").toDouble(), 1335);

    // A concept the slip has already is refused.
    {
        ui::ScriptedAnswers respuestas;
        agregarConcepto(0, 15);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, QStringLiteral("Ya existe el código 0001"));
    }
}

TEST_F(VentanaEncargados, ElGestorDeRecibosCopiaYPegaEntreEncargados)
{
    ventana->PageControl1->setCurrentIndex(TFormEncargados::RecibosDeSueldos);
    {
        ui::ScriptedInput respuestas({QStringLiteral("1"), QStringLiteral("Marzo 2026")});
        ventana->btnNuevoRecibo->click();
    }
    agregarConcepto(0, 30);
    agregarConcepto(1, {});

    ui::ScriptedAnswers respuestas;
    AlAbrirse([] {
        EXPECT_TRUE(FormSueldos->btnCopiar->isEnabled());
        EXPECT_FALSE(FormSueldos->btnPegar->isEnabled());
        FormSueldos->btnCopiar->click();
        EXPECT_TRUE(FormSueldos->btnPegar->isEnabled());
        FormSueldos->close();
    });
    ventana->btnGestionarRecibos->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Se copiaron 2 conceptos"));

    // The second caretaker's first slip takes the copied lines.
    encargado(QStringLiteral("Pérez, Ana"));
    ventana->Mover(2);
    {
        ui::ScriptedInput numero({QStringLiteral("1"), QStringLiteral("Marzo 2026")});
        ventana->btnNuevoRecibo->click();
    }
    AlAbrirse([] {
        FormSueldos->btnPegar->click();
        FormSueldos->close();
    });
    ventana->btnGestionarRecibos->click();
    EXPECT_EQ(dm.SueldosD->recordCount(), 2);
    EXPECT_EQ(ventana->GrillaLineas->rowCountShown(), 2);
}

// A caretaker the disk refuses is told once the operation is over, so its message holds no lock
// of the office; nothing is stored and what was typed stays.
TEST_F(VentanaEncargados, UnEncargadoQueNoSePudoGrabarSeAvisaTerminadaLaOperacion)
{
    ventana->BtnAgregar->click();
    ventana->EditNombre->setText(QStringLiteral("Pérez, Ana"));
    ventana->CBEdificio->setCurrentIndex(ventana->CBEdificio->findText(QStringLiteral("Consorcio de prueba")));
    ventana->CBTarea->setCurrentIndex(0);
    dm.Database1->setFailureHook([](db::Database::FailurePoint punto) { return punto == db::Database::FailurePoint::Post; });
    {
        ui::ScriptedAnswers respuestas;
        ventana->BtnAceptar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text,
                  QStringLiteral("No se pudo grabar el encargado:\rNo se pudo grabar el registro en el archivo de datos."));
    }
    dm.Database1->setFailureHook({});
    EXPECT_EQ(dm.Encargados->state(), db::Table::State::Insert);
    EXPECT_EQ(ventana->EditNombre->text(), QStringLiteral("Pérez, Ana"));
    ventana->BtnCancelar->click();
    EXPECT_EQ(dm.Encargados->recordCount(), 1);
}
