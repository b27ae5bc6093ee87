#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/novedades/TFormNovedades.h"
#include "quor/registers/encargados/TFormEncargados.h"
#include "quor/registers/ventanas/TFormEdificios.h"
#include "tests/LostCommitAnswer.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window that adds a row, as the walk drives it.
struct VentanaQueAgrega {
    const char *nombre;                                  // the name it is opened by
    std::function<db::Table *()> tabla;                  // the table it adds to
    std::function<void(QWidget &)> tipear;               // "Agregar", and what the user types
    std::function<QString(QWidget &)> numero;            // the row's number as the window shows it
    std::function<QList<QPushButton *>(QWidget &)> edicion; // "Aceptar" first, then "Cancelar"
    std::function<const ui::DBGrid *(QWidget &)> lista = {}; // the list of the rows, where it has one
};

template <typename Ventana> Ventana &Como(QWidget &w)
{
    return *qobject_cast<Ventana *>(&w);
}

const VentanaQueAgrega Ventanas[] = {
    {"TFormNovedades", [] { return DM1->Gastos; },
     [](QWidget &w) {
         auto &v = Como<TFormNovedades>(w);
         v.BtnAgregar->click();
         // The building first chosen anew: its accounts and columns follow it.
         v.CBEdificio->setCurrentIndex(-1);
         for (QComboBox *lista : {v.CBProveedor, v.CBEdificio, v.CBCuentas, v.CBRubro, v.CBColumnas})
             lista->setCurrentIndex(0);
         v.EditNumero->setText(QStringLiteral("4321"));
         v.EditDesc.first()->setText(QStringLiteral("Reparación de la bomba"));
         v.EditImporte->setValue(1234.56);
     },
     [](QWidget &w) { return Como<TFormNovedades>(w).LabelRef->text(); },
     [](QWidget &w) { return QList<QPushButton *>{Como<TFormNovedades>(w).BtnAceptar, Como<TFormNovedades>(w).BtnCancelar}; }},
    {"TFormEncargados", [] { return DM1->Encargados; },
     [](QWidget &w) {
         auto &v = Como<TFormEncargados>(w);
         v.BtnAgregar->click();
         v.CBEdificio->setCurrentIndex(0);
         v.CBTarea->setCurrentIndex(0);
         v.EditNombre->setText(QStringLiteral("Ramón Díaz"));
     },
     [](QWidget &w) { return Como<TFormEncargados>(w).LabelCodigo->text(); },
     [](QWidget &w) { return QList<QPushButton *>{Como<TFormEncargados>(w).BtnAceptar, Como<TFormEncargados>(w).BtnCancelar}; }},
    {"TFormEdificios", [] { return DM1->Edificios; },
     [](QWidget &w) {
         Como<TFormEdificios>(w).BtnAgregar->click();
         Como<TFormEdificios>(w).EditNombre->setFocus();
         QTest::keyClicks(Como<TFormEdificios>(w).EditNombre, QStringLiteral("Torre del Parque"));
     },
     [](QWidget &w) { return w.findChild<ui::DBEdit *>(QStringLiteral("COD"))->text(); },
     [](QWidget &w) { return QList<QPushButton *>{Como<TFormEdificios>(w).BtnAceptar, Como<TFormEdificios>(w).BtnCancelar}; },
     [](QWidget &w) { return static_cast<const ui::DBGrid *>(Como<TFormEdificios>(w).DBGrid1); }},
};

// The rows `lista` shows, one per line, when one of them has no text in its first column (a row
// the table does not hold); empty when every row has one.
QString FilasConUnaVacia(const ui::DBGrid *lista)
{
    QStringList filas;
    bool vacia = false;
    for (int fila = 0; lista && fila < lista->model()->rowCount(); ++fila) {
        filas << lista->model()->index(fila, 0).data().toString();
        vacia = vacia || filas.last().trimmed().isEmpty();
    }
    return vacia ? filas.join(u'\n') : QString();
}

} // namespace

// A new row whose commit lost its answer while the server lets no session in: the window stays on
// it in edit mode, its number as shown before, says that it stays on screen, and lists no row that
// is not there; once the server tells the outcome, a row stored is shown in browse mode with
// "Aceptar" and "Cancelar" off, and a row not stored stays to be accepted again. Either way it is
// stored once.
TEST(DesenlaceDesconocido, CadaVentanaSigueConLoTipeadoYSuNumeroHastaSaberlo)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    const db::ServerAddress servidor = TestEngine::freshDatabase();
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancarConSusFilasEn(servidor));
    const ServerSide delServidor(servidor.database);
    for (const VentanaQueAgrega &caso : Ventanas)
        for (const LostCommitOutcome &desenlace : LostCommitOutcomes) {
            SCOPED_TRACE(std::string(caso.nombre) + ", " + desenlace.name);
            bool visitada = false;
            RecorrerPorSuNombre(QString::fromLatin1(caso.nombre), quor.antes(), [&](QWidget &w) {
                if (!w.inherits(caso.nombre))
                    return;
                visitada = true;
                db::Table &tabla = *caso.tabla();
                db::Database &base = *tabla.database();
                const QString contar = QStringLiteral("SELECT count(*) FROM ") + db::Database::quoted(base.layout(tabla.tableName())->name);
                const qint64 antes = base.scalar(contar).value_or(QVariant(-1)).toLongLong();
                ui::ScriptedAnswers respuestas;
                caso.tipear(w);
                const QString numero = caso.numero(w);
                ASSERT_FALSE(numero.isEmpty());
                const QList<QPushButton *> edicion = caso.edicion(w);
                {
                    LostCommitAnswer cortada(base, delServidor, desenlace.lostAt);
                    edicion.first()->click();
                    ASSERT_FALSE(respuestas.messages().isEmpty());
                    EXPECT_TRUE(respuestas.messages().first().text.contains(QStringLiteral("Lo ingresado sigue en pantalla")))
                        << respuestas.messages().first().text.toStdString();
                    EXPECT_EQ(tabla.state(), db::Table::State::Insert);
                    EXPECT_EQ(caso.numero(w), numero);
                    EXPECT_EQ(FilasConUnaVacia(caso.lista ? caso.lista(w) : nullptr).toStdString(), "") << "an empty row listed";
                    const qsizetype dichos = respuestas.messages().size();
                    cortada.serverBack();
                    EXPECT_TRUE(QTest::qWaitFor([&] { return respuestas.messages().size() > dichos; }, 60000));
                }
                EXPECT_TRUE(respuestas.last().text.contains(QString::fromUtf8(desenlace.stored ? "sí quedó guardad" : "no quedó guardad")))
                    << respuestas.last().text.toStdString();
                EXPECT_EQ(caso.numero(w), numero);
                if (desenlace.stored) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return tabla.state() == db::Table::State::Browse; }, 5000));
                    for (const QPushButton *boton : edicion)
                        EXPECT_FALSE(boton->isEnabled()) << boton->text().toStdString() << " on after the row was stored";
                } else {
                    EXPECT_EQ(tabla.state(), db::Table::State::Insert);
                    edicion.first()->click();
                    EXPECT_EQ(tabla.state(), db::Table::State::Browse) << respuestas.last().text.toStdString();
                }
                EXPECT_EQ(base.scalar(contar).value_or(QVariant(-1)).toLongLong(), antes + 1);
                EXPECT_EQ(FilasConUnaVacia(caso.lista ? caso.lista(w) : nullptr).toStdString(), "") << "an empty row listed";
            });
            EXPECT_TRUE(visitada);
        }
}
