#include "LibroDePrueba.h"

#include "platform/db/Table.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/data/Expression.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/consultas/TFormReportConta1.h"
#include "quor/accounting/consultas/TFormReportesContables.h"
#include "quor/accounting/plan/ReportesDelPlan.h"
#include "tests/RutasDePrueba.h"
#include "tests/support/GruposPartidos.h"
#include "tests/support/TextosEnteros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

// Every report that groups, the groups its layout prints and the order its rows come in:
//
//   report                      groups (outermost first)       rows read in
//   the grouped ledger          building, account code, rubro  Movimientos "byEdificio": building, account, rubro
//   the accounts' codes         building                       Accounts' key: building, account
//   the chart of accounts       rubro                          Cuentas "byRubro"
//   the claims' list (Reclamos) building                       Reclamos "byEdificio" (the claims' reports' test)
//   the slips                   one group per slip             the slips as the run makes them, numbered in order
//   the shipped templates       read from each file below      the order each file gives its table
//
// A group whose rows come apart prints again, each time with part of its total.

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

const QStringList GruposDelLibro{q("QRGroupEdificio"), q("QRGroupCodigo"), q("QRGroupSubcuenta")};

// What each building's footer prints: its name and its balance.
QStringList TotalesPorEdificio(const std::vector<report::Page> &paginas)
{
    QStringList totales;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            if (banda.name == q("QRGroupEdificioPie")) {
                QStringList textos;
                for (const report::PlacedItem &item : banda.items)
                    textos << item.element.text;
                totales << textos.join(u' ');
            }
    return totales;
}

// Two buildings with the same account numbers and rubros: ordered by account and rubro alone,
// their movements come interleaved.
class LibroDeDosEdificios : public LibroDePrueba
{
protected:
    void SetUp() override
    {
        LibroDePrueba::SetUp();
        movimiento(QDate(2026, 3, 2), q("Expensas de marzo"), 0, 800);
        movimiento(QDate(2026, 3, 3), q("Expensas de la torre"), 0, 300, {{"Edificio", 6}});
        movimiento(QDate(2026, 3, 4), q("Pintura"), 100, 0, {{"Subcuenta", 20}});
        movimiento(QDate(2026, 3, 5), q("Plomero de la torre"), 50, 0, {{"Edificio", 6}, {"Subcuenta", 20}});
        movimiento(QDate(2026, 3, 6), q("Deposito"), 200, 0, {{"Cuenta", 1000}, {"Subcuenta", 20}});
    }

    const QStringList totalesCorrectos{q("Total Consorcio de prueba: 500.00"), q("Total Torre Norte: 250.00")};
};

} // namespace

// The balance and the query print it in the order their windows leave the ledger in; the grouped
// reports' window in the order of its grouping. Whatever that order, each building, account and
// rubro prints once with its whole total, and the ledger is left in the order it had.
TEST_F(LibroDeDosEdificios, TheGroupedLedgerPrintsEachGroupOnceWhateverOrderTheLedgerIsIn)
{
    for (const char *orden : {"", "byCuenta", "byFecha", "byRef", "byEdificio"}) {
        ASSERT_TRUE(dm().Movimientos->setIndexName(q(orden))) << orden;
        const std::vector<report::Page> paginas = TFormReportConta1().Paginas(dm());
        EXPECT_EQ(GruposPartidos(paginas, GruposDelLibro), QStringList()) << orden;
        EXPECT_EQ(TotalesPorEdificio(paginas), totalesCorrectos) << orden;
        EXPECT_EQ(dm().Movimientos->indexName(), q(orden));
    }
}

// "Ver informes" for every building, grouped "Por Subcuenta" and "Por Cuenta" as by building.
TEST_F(LibroDeDosEdificios, TheReportsWindowGroupedByRubroPrintsEachBuildingOnceWithItsTotal)
{
    sys::Clock::Override reloj{QDate(2026, 3, 6)};
    TFormReportesContables ventana;
    ventana.show();
    ventana.CBEdificio->setCurrentIndex(0); // "Todos"
    ventana.CheckSinBancos->setChecked(false);
    for (QRadioButton *agrupar : {ventana.RBPorSubcuenta, ventana.RBPorEdificio}) {
        agrupar->setChecked(true);
        const std::vector<report::Page> paginas = PaginasDeLaVista([&ventana] { ventana.BtnVer->click(); });
        EXPECT_EQ(GruposPartidos(paginas, GruposDelLibro), QStringList()) << agrupar->text().toStdString();
        EXPECT_EQ(TotalesPorEdificio(paginas), totalesCorrectos) << agrupar->text().toStdString();
    }
}

// The accounts' codes print under their building's name even while the table stands in the
// order of codes another window left it in.
TEST_F(LibroDeDosEdificios, TheListOfCodesPrintsEachBuildingOnce)
{
    db::Table &cuentas = *dm().Accounts;
    ASSERT_TRUE(cuentas.findKey({6, 0}));
    ASSERT_TRUE(cuentas.edit());
    cuentas.fieldByName(q("CODIGO"))->setValue(q("0060")); // between building 5's "0050" and "1000"
    ASSERT_TRUE(cuentas.post());
    ASSERT_TRUE(cuentas.setIndexName(q("byCodigo")));
    const std::vector<report::Page> paginas = PaginasDeLaVista([this] { PrevisualizarCodigos(dm(), nullptr); });
    ASSERT_FALSE(paginas.empty());
    EXPECT_EQ(GruposPartidos(paginas, {q("QRGroup1")}), QStringList());
    EXPECT_EQ(cuentas.indexName(), q("byCodigo"));
}

// Each shipped template that groups reads its rows in an order whose first fields are the
// fields its groups break on, from the outermost group in: the index it names, the fields of its
// master link, or the table's key.
TEST_F(LibroDePrueba, EveryShippedTemplateReadsItsRowsInTheOrderOfItsGroups)
{
    const QStringList plantillas = QDir(CarpetaDeReportes()).entryList({q("*.QR2")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(plantillas.isEmpty());
    for (const QString &plantilla : plantillas) {
        report::TemplateLoader cargador(carpeta.carpetaDatos());
        report::TemplateError error;
        ASSERT_TRUE(cargador.load(CarpetaDeReportes() + u'/' + plantilla, &error)) << error.text().toStdString();
        const report::Report &r = cargador.report();
        QStringList grupos;
        QString tabla;
        for (const report::Band &banda : r.bands) {
            if (banda.kind == report::BandKind::GroupHeader && banda.enabled)
                for (const report::FieldReference &campo : report::Expression::parse(banda.expression).fields())
                    grupos << campo.field.toUpper();
            if (banda.kind == report::BandKind::Detail && banda.enabled && tabla.isEmpty())
                tabla = banda.dataSet;
        }
        if (grupos.isEmpty())
            continue;
        const db::Table *objeto = cargador.tableObject(tabla);
        ASSERT_NE(objeto, nullptr) << plantilla.toStdString();
        QStringList orden = objeto->layout().primaryKey;
        for (const report::TableDef &definicion : r.tables)
            if (definicion.name.compare(tabla, Qt::CaseInsensitive) == 0 && !definicion.detailFields.isEmpty())
                orden = definicion.detailFields;
        for (const db::IndexDef &indice : objeto->layout().indexes)
            if (indice.name.compare(objeto->indexName(), Qt::CaseInsensitive) == 0)
                orden = indice.fields;
        for (QString &campo : orden)
            campo = campo.toUpper();
        EXPECT_EQ(orden.mid(0, grupos.size()), grupos) << plantilla.toStdString();
    }
}
