/*
 * Drives the supplier window with simulated clicks and keystrokes, and checks both what it shows
 * and what the tables then hold. Each window test makes a CarpetaDePrueba first, fills it directly
 * or through the window, and opens a VentanaProveedores on that folder's data module, so rows
 * written on one side are seen on the other. Questions and error messages go to a ScriptedAnswers,
 * which has to be alive when the click happens. Two tests build the printed list without the
 * window, and the last one runs only against a server.
 */
#include "quor/accounting/proveedores/TFormProveedores.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/registers/reportes/ReportesDeRegistro.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/TextosEnteros.h"
#include "tests/support/VentanaActiva.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Reads the literal as UTF-8, so accented texts such as "Sáenz" compare correctly with what the
// window and the tables return.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Takes the place of the desktop's mail program while it lives.
class Correo : public QObject
{
    Q_OBJECT
public:
    // Qt finds the slot by its name in text, so renaming abrir without changing this string would
    // compile and still receive nothing. The registration holds for the whole process, not just
    // for one window.
    Correo() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "abrir"); }
    // Qt keeps a pointer to the handler object, so the registration has to end before the object
    // does.
    ~Correo() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    // Addresses in the order they were opened; an empty list means that no mailto link got
    // through.
    QList<QUrl> abiertos;
public slots:
    void abrir(const QUrl &url) { abiertos << url; }
};

// The supplier window over a test folder, shown and active as a user has it.
struct VentanaProveedores {
    // Keeps a reference to the folder's data module, so the folder must be declared before this
    // object and outlive it.
    explicit VentanaProveedores(CarpetaDePrueba &carpeta) : dm(carpeta.dm())
    {
        ventana.show();
        ventana.activateWindow();
        // Keyboard focus needs an active window, and the tests type and check hasFocus(). This is
        // EXPECT because the fatal ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(EsperarVentanaActiva(&ventana));
    }
    // Hiding here lets the window's work on hide run while the window and the data module are both
    // still whole.
    ~VentanaProveedores() { ventana.hide(); }

    // The selection makes the typed text replace the old one. An empty texto sends no key at all,
    // so the field then keeps what it had.
    void escribir(QLineEdit *edit, const QString &texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    // A supplier added through the window's buttons; returns its code.
    qint64 agregar(const QString &nombre)
    {
        QTest::mouseClick(ventana.BtnAgregar, Qt::LeftButton);
        escribir(ventana.EditNombre, nombre);
        QTest::mouseClick(ventana.BtnAceptar, Qt::LeftButton);
        // Reads the code from the table's current row, so it relies on the window staying on the
        // new supplier after accepting.
        return dm.Proveedores->fieldByName(q("COD"))->asInteger();
    }
    QString nombreActual() const { return dm.Proveedores->fieldByName(q("NOMBRE"))->asString(); }

    TDM1 &dm;
    TFormProveedores ventana;
};

// Adds one invoice to a supplier's account. The balance is just the debit with its sign changed,
// not a running total: debits of 10 and 20 give -10 and -20. The table's key is PROVEEDOR plus
// NROOP, so nroop may repeat between suppliers but not within one.
void FilaDeCuenta(TDM1 &dm, int proveedor, int nroop, double debe)
{
    AgregarFila(dm.CtaProveedores, {{"PROVEEDOR", proveedor}, {"NROOP", nroop}, {"CONCEPTO", q("Factura")}, {"DEBE", debe},
                                    {"SALDO", -debe}, {"FECHA", QDate(2026, 3, 2)}});
}

} // namespace

// The names are added against the alphabet, so that order by name and order by code differ: Zapata
// gets 101 and Alfa 102, yet Alfa is listed first. Once 102 is deleted the highest code left is
// 101, so the next supplier gets 102 again.
TEST(TFormProveedores, CodesStartAt101AndTheHighestIsReusedAfterItsDeletion)
{
    CarpetaDePrueba carpeta;
    VentanaProveedores v(carpeta);
    EXPECT_EQ(v.ventana.windowTitle(), q("Proveedores"));
    EXPECT_FALSE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_FALSE(v.ventana.BtnCancelar->isEnabled());
    // Leaves the first tab beforehand, so that finding index 0 afterwards proves the add button
    // switched back to it.
    v.ventana.PageControl1->setCurrentIndex(2);
    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    EXPECT_EQ(v.ventana.PageControl1->currentIndex(), 0);
    EXPECT_TRUE(v.ventana.EditNombre->hasFocus());
    EXPECT_TRUE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_TRUE(v.ventana.BtnCancelar->isEnabled());
    EXPECT_FALSE(v.ventana.BtnEditar->isEnabled());
    // A cancelled addition must not use up a code: the next supplier still gets 101.
    QTest::mouseClick(v.ventana.BtnCancelar, Qt::LeftButton);

    EXPECT_EQ(v.agregar(q("Zapata Plomeros")), 101);
    EXPECT_EQ(v.agregar(q("Alfa Limpieza")), 102);
    EXPECT_FALSE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_TRUE(v.ventana.BtnEditar->isEnabled());
    // Listed by name.
    ASSERT_EQ(v.ventana.DBGrid1->rowCountShown(), 2);
    EXPECT_EQ(v.ventana.DBGrid1->cellText(0, 0), q("Alfa Limpieza"));
    {
        // The block ends this script before the next one, with the opposite answer, begins.
        ui::ScriptedAnswers no({ui::Answer::No});
        QTest::mouseClick(v.ventana.BtnBorrar, Qt::LeftButton);
        ASSERT_EQ(no.messages().size(), 1);
        EXPECT_EQ(no.last().text, q("¿Está seguro de querer borrar este registro?"));
    }
    // The condition "1 = 1" holds for each row, so this counts the whole table: the refused
    // deletion removed nothing.
    EXPECT_EQ(Contar(v.dm.Proveedores, q("Proveedo"), q("1 = 1")), 2);
    {
        ui::ScriptedAnswers si({ui::Answer::Yes});
        QTest::mouseClick(v.ventana.BtnBorrar, Qt::LeftButton);
    }
    EXPECT_EQ(Contar(v.dm.Proveedores, q("Proveedo"), q("COD = 102")), 0);
    EXPECT_EQ(v.agregar(q("Beta Gas")), 102);
}

TEST(TFormProveedores, DeletingASupplierLeavesItsAccountAndInvoices)
{
    CarpetaDePrueba carpeta;
    // Kept from before the deletion, since the later counts need the code when the supplier's row
    // is gone.
    const double codigo = carpeta.agregarProveedor(q("Con deudas"));
    FilaDeCuenta(carpeta.dm(), int(codigo), 1, 500);
    AgregarFila(carpeta.dm().Gastos, {{"EDIFICIO", 5}, {"PROVEEDOR", codigo}, {"IMPORTE", 500}});
    VentanaProveedores v(carpeta);
    ui::ScriptedAnswers si({ui::Answer::Yes});
    QTest::mouseClick(v.ventana.BtnBorrar, Qt::LeftButton);
    EXPECT_EQ(Contar(v.dm.Proveedores, q("Proveedo"), q("1 = 1")), 0);
    EXPECT_EQ(Contar(v.dm.Proveedores, q("CtaProveedores"), q("PROVEEDOR = ?"), {codigo}), 1);
    EXPECT_EQ(Contar(v.dm.Proveedores, q("Gastos"), q("PROVEEDOR = ?"), {codigo}), 1);
}

// Ana has one account row and Beto two, so the row count alone tells whose account the grid is
// showing.
TEST(TFormProveedores, TheAccountTabFollowsTheSupplierAndIsReleasedOnHide)
{
    CarpetaDePrueba carpeta;
    const int ana = int(carpeta.agregarProveedor(q("Ana")));
    const int beto = int(carpeta.agregarProveedor(q("Beto")));
    FilaDeCuenta(carpeta.dm(), ana, 1, 1234.5);
    FilaDeCuenta(carpeta.dm(), beto, 1, 10);
    FilaDeCuenta(carpeta.dm(), beto, 2, 20);
    {
        VentanaProveedores v(carpeta);
        QTest::mouseClick(v.ventana.DBNavigator1->First, Qt::LeftButton);
        ASSERT_EQ(v.nombreActual(), q("Ana"));
        v.ventana.PageControl1->setCurrentIndex(1);
        ASSERT_EQ(v.ventana.GridCtaCte->rowCountShown(), 1);
        // Columns 3 and 5 show the debit and the balance that FilaDeCuenta wrote, 1234.5 and
        // -1234.5, with thousands separator and two decimals.
        EXPECT_EQ(v.ventana.GridCtaCte->cellText(0, 3), q("1,234.50"));
        EXPECT_EQ(v.ventana.GridCtaCte->cellText(0, 5), q("-1,234.50"));
        QTest::mouseClick(v.ventana.DBNavigator1->Next, Qt::LeftButton);
        EXPECT_EQ(v.nombreActual(), q("Beto"));
        EXPECT_EQ(v.ventana.GridCtaCte->rowCountShown(), 2);
    }
    // The data module outlives the window, so a filter left on the account table would go on
    // hiding rows from whatever uses it next.
    EXPECT_FALSE(carpeta.dm().CtaProveedores->isFiltered());
    EXPECT_EQ(carpeta.dm().Proveedores->indexName(), QString());
}

TEST(TFormProveedores, TheSearchFieldFindsTheNearestInTheChosenOrder)
{
    CarpetaDePrueba carpeta;
    for (const char *nombre : {"Marta", "Carlos", "Bruno"})
        carpeta.agregarProveedor(q(nombre)); // 101, 102, 103
    VentanaProveedores v(carpeta);
    EXPECT_TRUE(v.ventana.EditBuscar->hasFocus());
    // By name the order is Bruno, Carlos, Marta; by code it is Marta, Carlos, Bruno. "Bz" begins
    // no name, so the search lands on the first one after it: Bruno sorts before "Bz", and Carlos
    // follows.
    const struct {
        bool porCodigo;
        const char *texto;
        const char *encontrado;
    } casos[] = {{false, "C", "Carlos"}, {false, "Ma", "Marta"}, {false, "Bz", "Carlos"}, {true, "103", "Bruno"},
                 {true, "101", "Marta"}};
    for (const auto &caso : casos) {
        (caso.porCodigo ? v.ventana.RBCodigo : v.ventana.RBNombre)->click();
        // Typed after the order is chosen, so the text is looked up by the field that the radio
        // button stands for.
        v.escribir(v.ventana.EditBuscar, q(caso.texto));
        EXPECT_EQ(v.nombreActual(), q(caso.encontrado)) << caso.texto;
    }
}

TEST(TFormProveedores, OnlyAValidMailIsOpened)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarProveedor(q("Ana"));
    // Declared before the window, so it is in place for each click and is destroyed after the
    // window.
    Correo correo;
    VentanaProveedores v(carpeta);
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    // An empty field, an address with no @ and one whose domain has no dot. The empty one comes
    // first because escribir cannot clear text that is already there.
    for (const char *malo : {"", "ana; rm -rf", "ana@x"}) {
        v.escribir(v.ventana.EditMail, q(malo));
        // A new one for each address, so the single message counted belongs to this click alone.
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(v.ventana.BtnMail, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1) << malo;
        EXPECT_EQ(respuestas.last().text, q("El mail no es válido."));
        EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
    }
    // None of the three reached the mail handler or the link label; both change only with the
    // valid address below.
    EXPECT_TRUE(correo.abiertos.isEmpty());
    EXPECT_TRUE(v.ventana.LabelLnk->text().isEmpty());
    v.escribir(v.ventana.EditMail, q("ventas@plomeria.com.ar"));
    QTest::mouseClick(v.ventana.BtnMail, Qt::LeftButton);
    ASSERT_EQ(correo.abiertos.size(), 1);
    EXPECT_EQ(correo.abiertos[0], QUrl(q("mailto:ventas@plomeria.com.ar")));
    EXPECT_EQ(v.ventana.LabelLnk->text(), q("ventas@plomeria.com.ar"));
}

TEST(TFormProveedores, TheListAlternatesWhiteAndGreyFromWhite)
{
    CarpetaDePrueba carpeta;
    for (const char *nombre : {"Uno", "Dos", "Tres"})
        carpeta.agregarProveedor(q(nombre));
    Membrete membrete;
    membrete.nombre = q("Administración Sur");
    report::Report lista = ReporteDeProveedores(membrete);
    EXPECT_EQ(lista.page.orientation, report::Orientation::Landscape);
    const std::vector<report::Page> paginas = PaginasDeRegistro(lista, *carpeta.dm().Proveedores);
    // Only the first page is examined below, so the three suppliers must fit on one.
    ASSERT_EQ(paginas.size(), 1u);
    QList<QRgb> colores;
    QStringList textos;
    // Colours come from the detail bands alone, one for each supplier, while texts come from all
    // bands, so that headings and letterhead are found too.
    for (const report::PlacedBand &banda : paginas[0].bands) {
        if (banda.kind == report::BandKind::Detail)
            colores << banda.color.rgb();
        for (const report::PlacedItem &item : banda.items)
            textos << item.element.text;
    }
    // Three rows are the fewest that show the colour returning to white. The number is 229 * 65536
    // + 229 * 256 + 229, equal parts of red, green and blue; fromRgb makes it opaque, as white is.
    EXPECT_EQ(colores, (QList<QRgb>{QColor(Qt::white).rgb(), QColor::fromRgb(15066597).rgb(), QColor(Qt::white).rgb()}));
    for (const char *esperado : {"LISTADO DE PROVEEDORES", "Administración Sur", "NOMBRE", "DIRECCION", "CPOSTAL", "LOCALIDAD",
                                 "TELEFONO", "RUBROS", "COD.", "Tres"})
        EXPECT_TRUE(textos.contains(q(esperado))) << esperado;
}

// A name and an address as long as the suppliers' table keeps them show whole in their own
// columns of the list, on screen as printed: the row grows for a second line.
TEST(TFormProveedores, TheListShowsALongNameWholeInItsColumn)
{
    CarpetaDePrueba carpeta;
    const QString nombre = q("Cooperativa de Trabajo Limpieza Integral del Sur"); // 48 characters
    carpeta.agregarProveedor(nombre);
    // If the supplier is not found, && stops before edit(), so the address cannot end up on
    // another row.
    ASSERT_TRUE(carpeta.dm().Proveedores->locate(q("NOMBRE"), {nombre}) && carpeta.dm().Proveedores->edit());
    carpeta.dm().Proveedores->fieldByName(q("DIRECCION"))->setValue(q("Avenida Presidente Roque Sáenz Peña 1185 Piso 9"));
    ASSERT_TRUE(carpeta.dm().Proveedores->post());
    report::Report lista = ReporteDeProveedores(Membrete{});
    const std::vector<report::Page> paginas = PaginasDeRegistro(lista, *carpeta.dm().Proveedores);
    EsperarTextosEnteros(paginas);
    QStringList nombres;
    for (const report::PlacedBand &banda : paginas.at(0).bands)
        for (const report::PlacedItem &item : banda.items)
            if (item.element.text == nombre)
                nombres << item.element.text;
    // Exactly one item must hold the entire name; a name cut short or split over two items would
    // leave this list empty.
    EXPECT_EQ(nombres, QStringList{nombre});
}

#include "TFormProveedoresTest.moc"

// Opened while the server is away, the list says once that its rows could not be read, and fills
// by itself as soon as the server answers again.
TEST(TFormProveedores, OpenedWhileTheServerIsAwayTheListSaysSoOnceAndFillsWhenItAnswers)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    CarpetaDePrueba carpeta;
    // Both suppliers are stored while the server still answers, in reverse alphabetical order so
    // the final check shows the sorting.
    carpeta.agregarProveedor(q("Vidriería Norte"));
    carpeta.agregarProveedor(q("Ascensores del Sur"));
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    // New connections are refused before the open ones are ended; the other way round, the program
    // could reconnect in between.
    servidor.allowConnections(false);
    servidor.endOtherSessions();
    // Set up before the window opens, because the message may come while it is being shown.
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});

    VentanaProveedores v(carpeta);
    QTest::qWait(1500); // the program tries the server again meanwhile, on its own
    EXPECT_EQ(v.ventana.DBGrid1->rowCountShown(), 0);
    // Still one message after the wait: further failed attempts must not repeat it.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(q("No se pudieron leer del servidor las filas de esta lista; no se cambió ningún "
                                                    "dato. Se mostrarán en cuanto el servidor vuelva a responder.")))
        << respuestas.last().text.toStdString();

    servidor.allowConnections(true);
    // Nothing is clicked or reopened here. The wait keeps the event loop running, so the program's
    // own attempts go on, and it ends as soon as both rows appear, or fails after 60 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.ventana.DBGrid1->rowCountShown() == 2; }, 60000));
    EXPECT_EQ(v.ventana.DBGrid1->cellText(0, 0), q("Ascensores del Sur"));
    EXPECT_EQ(v.ventana.DBGrid1->cellText(1, 0), q("Vidriería Norte"));
    EXPECT_EQ(respuestas.messages().size(), 1);
}
