/*
 * Runs the whole slip printing against a test database and checks which layout prints which owners
 * and what the user is told. Recording layouts take the place of the real ones in the shared
 * registry and note every owner they are asked for. Each test sets the collection account, calls
 * imprimir and compares the messages and the noted owners. Refused runs must leave that list
 * empty. A separate test checks how the preview window opens.
 */
#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/boletas/DespachoDeBoletas.h"
#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/NoticesTold.h"

#include <QScreen>
#include <QWidget>

#include <memory>

namespace {

// A layout that only notes which owners it was asked to print.
class DisenoAnotador : public DisenoDeBoletas
{
public:
    // The list stays the caller's; the layout keeps only the pointer, so what it notes can be read
    // from the fixture.
    explicit DisenoAnotador(QString nombre, QStringList *anotados) : nombre_(std::move(nombre)), anotados_(anotados) {}

    QString nombre() const override { return nombre_; }
    // A const method can still add to the list, because only the pointer is const here and not
    // what it points to.
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &) const override
    {
        *anotados_ << nombre_ + QLatin1Char(' ') + QString::number(datos.propietario);
        // The data must go into the model, since llenar later reads the owner from b.datos.
        ModeloDeBoleta b;
        b.datos = datos;
        return b;
    }
    report::Report reporte(const ContextoDeBoletas &) const override
    {
        // The smallest report that can print: one detail band bound to the slips' table, with one
        // label for llenar to fill.
        report::Report r;
        report::Band band = Banda(report::BandKind::Detail, QStringLiteral("Boleta"), 10);
        band.dataSet = QString::fromLatin1(kTablaBoletas);
        band.elements.push_back(Rotulo(QStringLiteral("Codigo"), QString(), 0, 0, 40));
        r.bands.push_back(band);
        return r;
    }
    void llenar(const ModeloDeBoleta &b, const ContextoDeBoletas &, report::Report &r) const override
    {
        // The name must match the label created in reporte.
        Poner(r, QStringLiteral("Codigo"), QString::number(b.datos.propietario));
    }

private:
    QString nombre_;
    QStringList *anotados_;
};

// Adds the recording layouts and three liquidation rows to the base fixture, which has already
// made sheet 4 current with slip type 303 and agreement 123.
class ImprimirBoletasTest : public BoletasDePrueba
{
protected:
    ImprimirBoletasTest()
    {
        // Only these three names get a recording layout; a type that leads to another name does
        // not show up in anotados.
        for (const char *ventana : {"TFormBoletas", "TFormBoletasRP", "TFormBoletasDetalladas"})
            RegistroDeDisenos::instancia().registrar(std::make_unique<DisenoAnotador>(q(ventana), &anotados));
        // Owners 7001 to 7003 with 100, 200 and 300.
        for (int unidad = 1; unidad <= 3; ++unidad)
            fila(unidad, 100 * unidad);
    }
    ~ImprimirBoletasTest() override
    {
        RegistroDeDisenos::instancia().registrar(std::make_unique<DisenoAnotador>(q("TFormBoletas"), &sinUso));
        RegistroDeDisenos::instancia().registrar(std::make_unique<DisenoAnotador>(q("TFormBoletasRP"), &sinUso));
        RegistroDeDisenos::instancia().registrar(std::make_unique<DisenoAnotador>(q("TFormBoletasDetalladas"), &sinUso));
    }

    // Prints with the range 7001-7003 unless told otherwise; the messages shown, each as
    // "kind: text".
    QStringList imprimir(SeleccionDeBoletas seleccion = {q("7001"), q("7003"), q("Todas"), {}})
    {
        // Must exist before the call, so that the messages are collected instead of waiting for a
        // user.
        ui::ScriptedAnswers respuestas;
        resultado = ImprimirBoletas(dm, seleccion);
        // Takes over the preview and deletes it on return; afterwards resultado.vista only tells
        // whether one was made.
        std::unique_ptr<QWidget> vista(resultado.vista);
        QStringList mensajes;
        // Only the text is kept, without the kind of message.
        for (const ui::Message &m : respuestas.messages())
            mensajes << m.text;
        return mensajes;
    }

    QStringList anotados, sinUso;
    // Kept from the last call to imprimir, so that tests can look at more than the messages.
    ResultadoDeBoletas resultado;
};

TEST_F(ImprimirBoletasTest, TheSlipTypeChoosesTheLayout)
{
    // Three of the types need no agreement and print with 0; 303 needs one and gets 123. The type
    // " 305" is not taken as 305, or it would stop at the missing agreement.
    const struct {
        const char *tipo;
        double convenio;
        const char *ventana;
    } casos[] = {{" 305", 0, "TFormBoletas"}, {"", 0, "TFormBoletas"}, {"303", 123, "TFormBoletasRP"},
                 {"289", 0, "TFormBoletasDetalladas"}};
    for (const auto &c : casos) {
        banco(c.tipo, c.convenio);
        // The list grows over calls, so each case starts from an empty one.
        anotados.clear();
        EXPECT_TRUE(imprimir().isEmpty()) << c.tipo;
        EXPECT_EQ(anotados, (QStringList{q("%1 7001").arg(q(c.ventana)), q("%1 7002").arg(q(c.ventana)),
                                         q("%1 7003").arg(q(c.ventana))}))
            << c.tipo;
        EXPECT_NE(resultado.vista, nullptr);
    }
}

TEST_F(ImprimirBoletasTest, ANetworkSlipNeedsAWholeAgreementNumber)
{
    // An agreement of 0 counts as none. The \r is the line break inside the message.
    banco("305", 0);
    EXPECT_EQ(imprimir(), QStringList{q("No se ha definido el número de convenio de la boleta tipo 305.\r"
                                        "Para poder imprimir deberá ingresarlo o definir otro tipo de boleta.")});
    // A fraction no field takes any longer, stored by an older file, is told and is no agreement:
    // never the whole number next to it.
    banco("303");
    // Written with SQL because the field itself would refuse 12.5; the refresh then makes the open
    // table read the stored value.
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE \"Bancos\" SET CONVENIO = ? WHERE CODIGO = 1"), {12.5}));
    dm.Bancos->refresh();
    QStringList dichos;
    // Has to be alive during imprimir to collect the notice about the stored value, which comes
    // apart from the message to the user.
    const StoredValuesTold avisosDeValores(dichos);
    EXPECT_EQ(imprimir(), QStringList{q("No se ha definido el número de convenio de la boleta tipo 303.\r"
                                        "Para poder imprimir deberá ingresarlo o definir otro tipo de boleta.")});
    EXPECT_EQ(dichos, QStringList{q("La tabla Bancos guarda en CONVENIO un número con decimales (12.5), en la fila de CODIGO 1: "
                                    "se lee como vacío.")});
    EXPECT_TRUE(anotados.isEmpty());
}

// The range is two whole numbers; anything else is refused before any filter is made.
TEST_F(ImprimirBoletasTest, SelectionChecks)
{
    // The second row would widen the filter to all rows if its text were put into the condition as
    // it stands. rangoInvalido is set only for a bad range, not for an empty choice or for a range
    // without rows.
    const struct {
        SeleccionDeBoletas seleccion;
        const char *mensaje;
        bool rangoInvalido;
    } casos[] = {
        {{q(""), q("7003"), q("Todas"), {}}, "Error en la selección de propietarios.", true},
        {{q("7001) or (1=1"), q("7003"), q("Todas"), {}}, "Error en la selección de propietarios.", true},
        {{q("7001"), q("7003.5"), q("Todas"), {}}, "Error en la selección de propietarios.", true},
        {{q("7001"), q("7003"), q("Ninguna"), {}},
         "No se han seleccionado las boletas que deben ser mostradas para imprimir.", false},
        {{q("8001"), q("8003"), q("Todas"), {}}, "No hay liquidaciones para mostrar.", false},
    };
    // The account is left as the base fixture made it, 303 with agreement 123, so the agreement
    // check cannot be what stops these runs.
    for (const auto &c : casos) {
        EXPECT_EQ(imprimir(c.seleccion), QStringList{q(c.mensaje)}) << c.mensaje;
        EXPECT_EQ(resultado.rangoInvalido, c.rangoInvalido) << c.mensaje;
    }
    EXPECT_TRUE(anotados.isEmpty());
    // The 8001 to 8003 case gets past the range check, so this also proves that no filter stays on
    // the table when nothing is found.
    EXPECT_FALSE(dm.Liquidacion->isFiltered());
}

// After a confirmed selection the chosen owners print, whatever the range says.
TEST_F(ImprimirBoletasTest, TheChosenOwnersPrint)
{
    banco("0");
    // The range holds only 7001, yet 7003 prints as well and 7002 does not: the condition in the
    // last member replaces the range.
    EXPECT_TRUE(imprimir({q("7001"), q("7001"), q("2 boletas elegidas"), q("(PROPIETARI = 7001) or (PROPIETARI = 7003)")}).isEmpty());
    EXPECT_EQ(anotados, (QStringList{q("TFormBoletas 7001"), q("TFormBoletas 7003")}));
}

// A template, the account's own or a fixed one, is reported missing while no template printer
// is installed or the file is not there; the account's template wins over its slip type.
TEST_F(ImprimirBoletasTest, MissingTemplates)
{
    // Type 305 with agreement 0 would normally be refused for the agreement; the message about the
    // file shows that the account's template is looked at first.
    banco("305", 0, {{q("ARCHIVO"), q("/no/existe/Boletas.QR2")}});
    EXPECT_EQ(imprimir(), QStringList{q("No se pudo encontrar el archivo: \r/no/existe/Boletas.QR2")});
    // ARCHIVO is cleared with a null value, otherwise the first template would still win over the
    // slip type.
    banco("Campos.QR2", 0, {{q("ARCHIVO"), QVariant()}});
    const QStringList mensajes = imprimir();
    // ASSERT, because the next lines index the list. The folder in the path is not fixed, so only
    // the start and the end of the message are compared.
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_TRUE(mensajes[0].startsWith(q("No se pudo encontrar el archivo: \r"))) << mensajes[0].toStdString();
    EXPECT_TRUE(mensajes[0].endsWith(q("CAMPOS.QR2"))) << mensajes[0].toStdString();
    EXPECT_TRUE(anotados.isEmpty());
}

TEST_F(ImprimirBoletasTest, ALayoutNotYetBuiltIsSaid)
{
    // Type 290 needs no agreement and leads to TFormBoletasA4, a name the fixture does not
    // register, so the run ends with a message instead of a preview.
    banco("290", 0);
    EXPECT_EQ(imprimir(), QStringList{q("El diseño de boletas \"TFormBoletasA4\" no está disponible.")});
}

} // namespace

// The slips' preview fills the screen maximised, and its normal geometry fills it too, for a
// display where no window manager maximises it.
TEST(VistaDeBoletas, OpensMaximisedOverTheWholeScreen)
{
    std::unique_ptr<QWidget> vista(VistaDeBoletas({}, QStringLiteral("BOLETAS Torre Norte")));
    EXPECT_TRUE(vista->isVisible());
    // Tested as a bit, since windowState can hold other flags at the same time.
    EXPECT_TRUE(vista->windowState() & Qt::WindowMaximized);
    // normalGeometry is the size the window has when not maximised, so this holds without a window
    // manager too.
    EXPECT_EQ(vista->normalGeometry(), vista->screen()->availableGeometry());
}
