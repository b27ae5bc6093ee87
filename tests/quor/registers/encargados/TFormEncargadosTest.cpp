#include "platform/db/storage/Database.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "platform/ui/WholeNumberEdit.h"
#include "quor/registers/encargados/TFormABMTareas.h"
#include "quor/registers/encargados/TFormEncargados.h"
#include "quor/registers/encargados/TFormTareas.h"
#include "quor/registers/sueldos/TFormABMConceptos.h"
#include "quor/registers/sueldos/TFormDatosPagoEncargado.h"
#include "quor/registers/sueldos/TFormSueldos.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TextosEnteros.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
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
    // Adds the concept of row `fila` to the slip; true when the line was refused, which keeps the
    // dialog with what was chosen (it is then cancelled).
    bool agregarConcepto(int fila, std::optional<double> unidades)
    {
        bool rehusada = false;
        AlAbrirse([fila, unidades, &rehusada] {
            grid_typing::clickCell(*FormABMConceptos->DBGrid1, fila, 0);
            if (unidades)
                FormABMConceptos->EditUnidades->setValue(*unidades);
            FormABMConceptos->BtnAceptar->click();
            rehusada = FormABMConceptos->isVisible();
            if (rehusada)
                FormABMConceptos->BtnCancelar->click();
        });
        ventana->btnAgregarConcepto->click();
        return rehusada;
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
        EXPECT_TRUE(agregarConcepto(0, 15));
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, QStringLiteral("Ya existe el código 0001"));
    }
}

// The commands on the caretaker follow the rows, from none to one and back: off with none, on once
// the first one is stored, off again once it is deleted. Typing into a stored caretaker's field
// starts its edit, so "Aceptar" is on while the user types.
TEST_F(VentanaEncargados, LosComandosDelEncargadoSiguenALasFilasDeNingunaAUnaYVuelta)
{
    const auto encendidos = [this] {
        QStringList on;
        for (QPushButton *b : {ventana->BtnEditar, ventana->BtnBorrar, ventana->SpeedButton4})
            if (b->isEnabled())
                on << b->text();
        return on.join(QStringLiteral(",")).toStdString();
    };
    const auto borrar = [this] {
        ui::ScriptedAnswers si({ui::Answer::Yes});
        ventana->BtnBorrar->click();
    };
    EXPECT_EQ(encendidos(), "Editar,Borrar,Imprimir");
    borrar();
    ASSERT_TRUE(dm.Encargados->isEmpty());
    EXPECT_EQ(encendidos(), "");

    ventana->BtnAgregar->click();
    QTest::keyClicks(ventana->EditNombre, QStringLiteral("Perez, Ana"));
    ventana->CBEdificio->setCurrentIndex(ventana->CBEdificio->findText(QStringLiteral("Consorcio de prueba")));
    ventana->CBTarea->setCurrentIndex(0);
    ventana->BtnAceptar->click();
    ASSERT_EQ(dm.Encargados->recordCount(), 1);
    EXPECT_EQ(encendidos(), "Editar,Borrar,Imprimir");
    EXPECT_FALSE(ventana->BtnAceptar->isEnabled());

    ventana->PageControl1->setCurrentIndex(TFormEncargados::DatosPrincipales);
    QTest::keyClicks(ventana->EditNombre, QStringLiteral(" Sofia"));
    EXPECT_TRUE(ventana->BtnAceptar->isEnabled());
    EXPECT_EQ(ventana->EditNombre->text(), QStringLiteral("Perez, Ana Sofia"));
    ventana->BtnAceptar->click();
    EXPECT_EQ(Valor(dm.Encargados, "NOMBRE").toString(), QStringLiteral("Perez, Ana Sofia"));

    borrar();
    ASSERT_TRUE(dm.Encargados->isEmpty());
    EXPECT_EQ(encendidos(), "");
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

// A personnel file number is kept as typed, every digit and sign: sixteen digits are no number the
// column holds and "12-A" no number at all; "Aceptar" tells it with the box's caption and what it
// admits, stores nothing and keeps it on screen. Mended, the number typed is the one stored; the
// box left blank stores none.
TEST_F(VentanaEncargados, UnLegajoQueNoCabeSeDiceYNoSeGuardaCortado)
{
    const struct {
        const char *tipeado, *mensaje;
    } casos[] = {
        {"1234567890123456", "Legajo: '1234567890123456' no cabe en la casilla: admite de 0 a 2147483647."},
        {"12-A", "Legajo: '12-A' no es un número entero: la casilla admite de 0 a 2147483647."},
    };
    ventana->BtnEditar->click();
    const QVariant antes = Valor(dm.Encargados, "LEGAJO");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipeado);
        ventana->EditLegajo->setFocus();
        ventana->EditLegajo->selectAll();
        ui::ScriptedAnswers respuestas;
        QTest::keyClicks(ventana->EditLegajo, QString::fromUtf8(c.tipeado));
        EXPECT_TRUE(respuestas.messages().isEmpty());
        EXPECT_EQ(ventana->EditLegajo->text(), QString::fromUtf8(c.tipeado));
        QTest::mouseClick(ventana->BtnAceptar, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(ventana->EditLegajo->text(), QString::fromUtf8(c.tipeado));
        EXPECT_EQ(dm.Encargados->state(), db::Table::State::Edit);
        EXPECT_EQ(Valor(dm.Encargados, "LEGAJO"), antes);
    }
    for (const auto &[tipeado, guardado] : {std::pair{"123456789", QVariant(123456789)}, std::pair{"", QVariant()}}) {
        ventana->EditLegajo->setFocus();
        ventana->EditLegajo->selectAll();
        QTest::keyClick(ventana->EditLegajo, Qt::Key_Delete);
        QTest::keyClicks(ventana->EditLegajo, QString::fromUtf8(tipeado));
        QTest::mouseClick(ventana->BtnAceptar, Qt::LeftButton);
        EXPECT_EQ(dm.Encargados->state(), db::Table::State::Browse);
        EXPECT_EQ(Valor(dm.Encargados, "LEGAJO").toLongLong(), guardado.toLongLong());
        EXPECT_EQ(Valor(dm.Encargados, "LEGAJO").isNull(), guardado.isNull());
        ventana->BtnEditar->click();
    }
    ventana->BtnCancelar->click();
}

// A clerk's walk to a printed slip: building 5 of category 3, a new task typed in the task list,
// a new caretaker on it, and the March slip with the basic pay, seniority, two percentage
// deductions, fixed travel expenses and the rounding line. Figures worked out by hand:
// gross 1,012,345.67 (category 3); seniority 5 x 10,123.46 = 50,617.30; subject to withholdings
// 1,062,962.97; pension 11 % = 116,925.9267; health 3 % = 31,888.8891; deductions 148,814.8158;
// exempt 15,000.00; net 929,148.1542, rounded by 0.8458 to 929,149.00.
TEST_F(VentanaEncargados, RecorridoDesdeLaCategoriaDelEdificioHastaElReciboImpreso)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    ASSERT_TRUE(dm.Edificios->edit());
    Poner(dm.Edificios, "CATEGORIA", 3);
    ASSERT_TRUE(dm.Edificios->post());
    concepto({6, QStringLiteral("Obra social"), 3, 0, 3, false, true});
    concepto({7, QStringLiteral("Antigüedad por año"), 0, 10123.46, 1, false, false});
    concepto({8, QStringLiteral("Viáticos fijos"), 0, 15000, 2, true, false});

    ::AlAbrirse<TFormTareas>([](TFormTareas &tareas) {
        ::AlAbrirse<TFormABMTareas>([](TFormABMTareas &tarea) {
            tarea.EditDesc->setText(QStringLiteral("Encargado permanente sin vivienda"));
            for (const auto &[categoria, importe] : {std::pair{0, 1100000.0}, {1, 1050000.0}, {2, 1012345.67}, {3, 980000.0}})
                tarea.EditCat[categoria]->setValue(importe);
            tarea.BtnAceptar->click();
        });
        tareas.Button1->click();
        tareas.close();
    });
    ventana->SpeedButton5->click();
    ASSERT_TRUE(dm.Tareas->findKey({100}));

    ventana->BtnAgregar->click();
    ventana->EditNombre->setText(QStringLiteral("Rodríguez, Marta Beatriz"));
    ventana->CBEdificio->setCurrentIndex(ventana->CBEdificio->findText(QStringLiteral("Consorcio de prueba")));
    ventana->CBTarea->setCurrentIndex(ventana->CBTarea->findText(QStringLiteral("Encargado permanente sin vivienda")));
    ventana->EditAlta->setText(QStringLiteral("01/03/2015"));
    ventana->BtnAceptar->click();
    EXPECT_DOUBLE_EQ(Valor(dm.Encargados, "BRUTO").toDouble(), 1012345.67);

    ventana->PageControl1->setCurrentIndex(TFormEncargados::RecibosDeSueldos);
    {
        ui::ScriptedInput respuestas({QStringLiteral("1"), QStringLiteral("Marzo 2026")});
        ventana->btnNuevoRecibo->click();
    }
    agregarConcepto(0, 30); // SUELDO BASICO
    agregarConcepto(6, 5);  // Antigüedad por año
    agregarConcepto(2, {}); // Jubilación 11 %
    agregarConcepto(5, {}); // Obra social 3 %
    agregarConcepto(7, {}); // Viáticos fijos
    agregarConcepto(4, {}); // REDONDEO
    EXPECT_EQ(ventana->LabelConRet->text(), QStringLiteral("1,062,962.97"));
    EXPECT_EQ(ventana->LabelDescuentos->text(), QStringLiteral("148,814.82"));
    EXPECT_EQ(ventana->LabelExentas->text(), QStringLiteral("15,000.85"));
    EXPECT_EQ(ventana->LabelNeto->text(), QStringLiteral("929,149.00"));
    for (const QLabel *total : {ventana->LabelConRet, ventana->LabelDescuentos, ventana->LabelExentas, ventana->LabelNeto})
        SeLeeEntero(total);
    EXPECT_DOUBLE_EQ(Valor(dm.Sueldos, "TOTAL_DESCUENTOS").toDouble(), 148814.8158);
    EXPECT_DOUBLE_EQ(Valor(dm.Sueldos, "TOTAL_NETO").toDouble(), 929149);
    EXPECT_DOUBLE_EQ(Valor(dm.Encargados, "NETO").toDouble(), 929149);

    const std::vector<report::Page> paginas = PaginasDeLaVista([this] { ventana->btnImprimirSueldo->click(); });
    ASSERT_EQ(paginas.size(), 2u);
    QStringList textos;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            for (const report::PlacedItem &item : banda.items)
                textos << item.element.text;
    const QString impreso = textos.join(u'|');
    for (const char *texto : {"Rodríguez, Marta Beatriz", "Marzo 2026", "Encargado permanente sin vivienda", "1012345.67",
                              "116925.93", "31888.89", "50617.30", "15000.00", "0.85", "$ 929,149.00",
                              "NOVECIENTOS VEINTINUEVE MIL CIENTO CUARENTA Y NUEVE PESOS"})
        EXPECT_TRUE(impreso.contains(QString::fromUtf8(texto))) << texto << "\n" << impreso.toStdString();
    EsperarTextosEnteros(paginas);
}
