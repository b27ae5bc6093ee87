#include "platform/db/storage/Database.h"
#include "platform/db/storage/ServerWait.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMap>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// How long a list may take to be read again once the tables are free: a bound for a broken
// program, never a time the test counts on.
constexpr int Espera = 30000;

bool DentroDeUnCombo(const QWidget &control, const QWidget &ventana)
{
    for (const QWidget *w = control.parentWidget(); w && w != &ventana; w = w->parentWidget())
        if (qobject_cast<const QComboBox *>(w))
            return true;
    return false;
}

// The rows of `modelo` under `padre`, those of a tree's branches too.
int Filas(const QAbstractItemModel &modelo, const QModelIndex &padre, bool arbol)
{
    int filas = modelo.rowCount(padre);
    for (int i = 0; arbol && i < modelo.rowCount(padre); ++i)
        filas += Filas(modelo, modelo.index(i, 0, padre), arbol);
    return filas;
}

// What `ventana` offers to choose from or read, by list: each drop-down's items and each list's or
// grid's rows, and whether it shows.
QMap<QString, QString> Listas(const QWidget &ventana)
{
    QMap<QString, QString> listas;
    const auto nombre = [](const QWidget &control, int orden) {
        return control.objectName().isEmpty() ? q("%1 %2").arg(QString::fromLatin1(control.metaObject()->className())).arg(orden)
                                              : control.objectName();
    };
    int orden = 0;
    for (const QComboBox *combo : ventana.findChildren<QComboBox *>()) {
        // A dialog the window keeps, closed, offers nothing in it.
        if (combo->window() != &ventana)
            continue;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        listas.insert(nombre(*combo, ++orden), q("%1 items [%2]").arg(items.size()).arg(items.join(q("|"))));
    }
    for (const QAbstractItemView *vista : ventana.findChildren<QAbstractItemView *>()) {
        // A header counts the rows of its grid, told once already.
        if (!vista->model() || vista->window() != &ventana || DentroDeUnCombo(*vista, ventana) || qobject_cast<const QHeaderView *>(vista))
            continue;
        const bool arbol = qobject_cast<const QTreeView *>(vista);
        listas.insert(nombre(*vista, ++orden), q("%1 filas%2").arg(Filas(*vista->model(), {}, arbol)).arg(vista->isVisibleTo(&ventana) ? QString() : q(", oculta")));
    }
    return listas;
}

// `ventana` opened as the user sees it: drawn, what its opening reads read and told.
void DejarQueSeAbra(QWidget &ventana)
{
    EXPECT_TRUE(QTest::qWaitFor([&ventana] { return ventana.testAttribute(Qt::WA_Mapped); }, Espera));
    if (const auto *formulario = qobject_cast<const ui::FormBase *>(&ventana))
        EXPECT_TRUE(QTest::qWaitFor([formulario] { return !formulario->isOpening(); }, Espera));
    QApplication::processEvents();
}

} // namespace

// Each window opened by name, on a server, opened while another session holds every table and
// left to open whole: once the tables are let go, every list, drop-down and grid it offers comes
// by itself to what the same window shows when opened with nothing held, nobody opening it again.
TEST(ListasQueSeVuelvenALeer, CadaListaDeCadaVentanaSeLeeSolaCuandoSeSueltanLasTablas)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's tables can be held by another session";
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    const db::ServerAddress base = TestEngine::freshDatabase();
    ASSERT_TRUE(quor.arrancarConSusFilasEn(base));
    DM1->Database1->setHeldTableCheckInterval(20);
    ServerSide otra(base.database);
    QStringList sinLeer, vistas;
    // QUOR_VENTANAS="TFormA,TFormB" walks only those windows, to try a few at a time.
    const QStringList elegidas = qEnvironmentVariable("QUOR_VENTANAS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // These names open a dialog of the desk once they have chosen its first owner, as a person
    // would; with the tables held that choice fails and is told, and a person makes it again. The
    // desk's own lists are walked under its own name.
    const QStringList eligenUnPropietario{q("TFormCobrarPunitorios"), q("TFormCobrarPunitoriosAuto")};
    for (const QString &nombre : VentanasPorSuNombre()) {
        if ((!elegidas.isEmpty() && !elegidas.contains(nombre)) || eligenUnPropietario.contains(nombre))
            continue;
        QMap<QString, QMap<QString, QString>> esperadas;
        RecorrerPorSuNombre(nombre, quor.antes(), [&esperadas](QWidget &ventana) {
            DejarQueSeAbra(ventana);
            esperadas.insert(QString::fromLatin1(ventana.metaObject()->className()), Listas(ventana));
        });
        otra.holdEveryTable(600);
        {
            // What the window reads as it opens fails at once, as it would once the wait is over.
            const db::ServerWait::NoLockWait sinEsperar;
            RecorrerPorSuNombre(nombre, quor.antes(), [&](QWidget &ventana) {
                DejarQueSeAbra(ventana);
                otra.letTableGo();
                const QString clase = QString::fromLatin1(ventana.metaObject()->className());
                if (!esperadas.contains(clase))
                    return;
                const QMap<QString, QString> esperada = esperadas.value(clase);
                vistas << clase;
                if (QTest::qWaitFor([&] { return Listas(ventana) == esperada; }, Espera))
                    return;
                const QMap<QString, QString> leidas = Listas(ventana);
                for (auto lista = esperada.cbegin(); lista != esperada.cend(); ++lista)
                    if (leidas.value(lista.key()) != lista.value())
                        sinLeer << q("%1 (%2): %3: %4, y sin nada tomado %5")
                                       .arg(clase, nombre, lista.key(), leidas.value(lista.key()).left(160), lista.value().left(160));
            });
        }
        otra.letTableGo();
    }
    for (const char *ventana : {"TFormCtasBancos", "TFormCtaProveedores", "TFormContable", "TFormPropietarios"})
        EXPECT_TRUE(!elegidas.isEmpty() || vistas.contains(q(ventana))) << ventana;
    EXPECT_EQ(sinLeer.join(q("\n")).toStdString(), "");
}
