#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Table.h"
#include "platform/db/storage/AmountText.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/NuevaPlanilla.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/ALaVista.h"
#include "tests/support/GridTyping.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What a clerk types into a number: a point between thousands, zeros after the point, more
// decimals than an amount has, a decimal comma, an exponent, both separators, a minus, nothing, a
// point with nothing after it, amounts past the books' 999,999,999.99 (ten and sixteen digits), an
// agreement number of 21 digits, and an amount pasted as another program shows it.
const QStringList kHostiles = {q("150.000"), q("12.500"), q("1.000"), q("12.345"), q("0,5"),
                               q("1e3"),     q("1.234,56"), q("-5"),  QString(), q("5."),
                               q("1000000000"), q("1000000000000000"), q("123456789012345678901"), q("$ 1.234,56")};

// The amount boxes that stand for no column and take no sign: a least amount, an amount handed
// over. Each must say so wherever it is typed.
const QSet<QString> kCajasSinSigno = {q("EditMinimo"), q("EditManual")};

// What a number typed into a field or box may be: whole or with so many decimals, from `minimo`
// to `maximo`.
struct Regla {
    int decimales = -1; // -1: any number
    double minimo = -999999999.99;
    double maximo = 999999999.99;
    bool declarada = true; // false: a column that says nothing of what it holds

    // Why `texto` breaks the rule; empty when it does not (or when it is no number at all).
    QString incumplida(const QString &texto) const
    {
        if (texto.isEmpty() || db::readAmountText(texto) != db::AmountReading::Amount)
            return QString();
        const QString digitos = texto.section(QLatin1Char('.'), 1);
        if (decimales == 0 && texto.contains(QLatin1Char('.')))
            return q("no es entero");
        if (decimales > 0 && digitos.size() > decimales)
            return q("lleva más de %1 decimales").arg(decimales);
        const double valor = db::amountOfText(texto);
        if (valor > maximo)
            return q("pasa de %1").arg(maximo, 0, 'f', decimales == 0 ? 0 : 2);
        if (valor < 0 && minimo >= 0)
            return q("es negativo");
        if (valor < minimo)
            return q("queda por debajo de %1").arg(minimo, 0, 'f', decimales == 0 ? 0 : 2);
        return QString();
    }

    QString descripcion() const
    {
        const QString cifras = decimales < 0 ? q("decimales libres") : decimales == 0 ? q("entero") : q("%1 decimales").arg(decimales);
        const int d = decimales == 0 ? 0 : 2;
        return q("%1, de %2 a %3").arg(cifras).arg(minimo, 0, 'f', d).arg(maximo, 0, 'f', d);
    }
};

// The rule of `f` shown with `formato` (its own display when empty), from what its layout declares
// it holds: the declared range within what its kind holds, whole where it holds whole numbers, and
// no more decimals than it is shown with. A field that declares nothing is a fault the walk tells.
Regla ReglaDeCampo(const db::Field &f, const QString &formato)
{
    const db::Domain &dominio = f.domain();
    const bool corto = f.type() == db::FieldType::SmallInt;
    const bool entero = corto || f.type() == db::FieldType::Integer || f.type() == db::FieldType::AutoInc;
    const double ancho = corto ? 32767 : entero ? 2147483647 : db::Domain::Widest;
    Regla regla;
    regla.declarada = dominio.holds != db::Holds::Undeclared;
    const int mostradas = db::FieldFormat::typedDecimals(f.type(), formato.isEmpty() ? f.displayFormat() : formato);
    regla.decimales = entero || dominio.decimals == 0 ? 0
        : dominio.decimals < 0 ? mostradas
        : mostradas < 0 ? dominio.decimals
                        : std::min(mostradas, dominio.decimals);
    regla.minimo = std::max(dominio.lowest, corto ? -32768.0 : entero ? -2147483648.0 : -db::Domain::Widest);
    regla.maximo = std::min(dominio.highest, ancho);
    return regla;
}

// The number a shown text reads as, whatever surrounds it ("$ 1,234.50", "12.00 %"); none for an
// empty text.
std::optional<double> LeidoDe(const QString &mostrado)
{
    static const QRegularExpression numero(QStringLiteral("-?[0-9,]*\\.?[0-9]+"));
    const QRegularExpressionMatch m = numero.match(mostrado);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(0).remove(QLatin1Char(',')).toDouble();
}

bool Iguales(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

// Each text of the table typed into each number editor of a window and left: either a message
// names the text, or the field holds exactly the value the text reads as and the editor shows it.
class Recorrido
{
public:
    explicit Recorrido(const ui::ScriptedAnswers &respuestas) : respuestas_(respuestas) {}

    void visitar(QWidget &ventana)
    {
        ventana_ = QString::fromLatin1(ventana.metaObject()->className());
        activa_ = &ventana;
        for (ui::DBEdit *edit : ventana.findChildren<ui::DBEdit *>())
            if (const db::Field *f = edit->link()->field(); f && tecleable(*f) && !edit->isReadOnly() && ALaVista(*edit))
                for (const QString &texto : kHostiles)
                    teclearEnEdit(*edit, texto);
        for (ui::DBGrid *grilla : ventana.findChildren<ui::DBGrid *>())
            if (ALaVista(*grilla) && grilla->rowCountShown() > 0)
                recorrerGrilla(*grilla);
        for (ui::AmountEdit *caja : ventana.findChildren<ui::AmountEdit *>())
            if (!caja->isReadOnly() && ALaVista(*caja))
                for (const QString &texto : kHostiles)
                    teclearEnCaja(*caja, texto);
        for (QSpinBox *caja : ventana.findChildren<QSpinBox *>())
            if (!caja->isReadOnly() && ALaVista(*caja))
                pegarEnCajaEntera(*caja);
    }

    int probados = 0;
    QStringList fallas;
    // Each field and box walked, with the rule it was held to.
    QSet<QString> cubiertos;

private:
    // A stored number of a row there is, or of one being added: an empty table has no row for an
    // edit to write into, as a grid without rows has no cell.
    static bool tecleable(const db::Field &f)
    {
        const db::Table &tabla = *f.table();
        return db::isNumeric(f.type()) && f.kind() == db::Field::Kind::Data
            && (!tabla.isEmpty() || tabla.state() != db::Table::State::Browse);
    }

    // Whether a message came since `desde`; one that does not name `texto` is a fault of its own
    // (an emptied box has no text to name: any message refusing it will do), but for the words a
    // window keeps as the office knows them, said only of the one kind of text they name.
    bool rechazado(qsizetype desde, const QString &texto, const QString &donde)
    {
        static const QStringList propios{q("No se puede ingresar códigos negativos.")};
        bool nombrado = texto.isEmpty();
        for (qsizetype i = desde; i < respuestas_.messages().size(); ++i) {
            const QString &mensaje = respuestas_.messages().at(i).text;
            // The window's own words come after the box's caption.
            const QString propio = mensaje.section(QStringLiteral(": "), 1);
            nombrado = nombrado || mensaje.contains(QLatin1Char('\'') + texto + QLatin1Char('\''))
                       || ((propios.contains(mensaje) || propios.contains(propio)) && texto.startsWith(QLatin1Char('-')));
        }
        if (desde < respuestas_.messages().size() && !nombrado)
            fallar(donde, texto, q("mensaje sin el texto: ") + respuestas_.messages().last().text);
        return desde < respuestas_.messages().size();
    }

    // A text taken: the value held is what the text reads as (an empty one empties the field or,
    // where empty counts as 0, is 0), and the editor shows that value.
    void tomado(const QString &donde, const QString &texto, const QVariant &guardado, const QString &mostrado,
                bool vacioEsCero, const Regla &regla)
    {
        ++probados;
        cubiertos.insert(ventana_ + QLatin1Char(' ') + donde + QStringLiteral(": ") + regla.descripcion());
        if (!regla.declarada)
            return fallar(donde, texto, q("su columna no declara qué guarda"));
        if (const QString incumplida = regla.incumplida(texto); !incumplida.isEmpty())
            return fallar(donde, texto, q("se tomó aunque %1").arg(incumplida));
        const std::optional<double> visto = LeidoDe(mostrado);
        if (texto.isEmpty() && guardado.isNull() && !visto)
            return;
        const double leido = texto.isEmpty() && vacioEsCero ? 0 : db::amountOfText(texto);
        if (guardado.isNull() || !visto)
            return fallar(donde, texto, q("no se guardó ni se dijo; se ve '%1'").arg(mostrado));
        if (db::readAmountText(texto) != db::AmountReading::Amount || !Iguales(guardado.toDouble(), leido))
            return fallar(donde, texto, q("se guardó %1").arg(guardado.toDouble(), 0, 'g', 15));
        if (!Iguales(guardado.toDouble(), *visto))
            return fallar(donde, texto, q("guarda %1 y muestra '%2'").arg(guardado.toDouble(), 0, 'g', 15).arg(mostrado));
    }

    // A refused text is told when the user leaves it in the active window, as the user does:
    // the window is made active again before each text (a message or a closed window may have
    // taken the activation).
    void activar()
    {
        if (activa_->isActiveWindow())
            return;
        activa_->activateWindow();
        if (!QTest::qWaitFor([this] { return activa_->isActiveWindow(); }, 10000))
            fallar(q("ventana"), QString(), q("no se activa"));
    }

    void fallar(const QString &donde, const QString &texto, const QString &que)
    {
        fallas << q("%1 %2 '%3': %4").arg(ventana_, donde, texto, que);
    }

    static void dejarLaFila(db::Table *tabla)
    {
        if (tabla && tabla->state() != db::Table::State::Browse)
            tabla->cancel();
    }

    void teclearEnEdit(ui::DBEdit &edit, const QString &texto)
    {
        activar();
        const db::Field *f = edit.link()->field();
        db::Table *tabla = f->table();
        const QString donde = q("campo %1").arg(f->name());
        edit.setFocus();
        edit.selectAll();
        if (texto.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Delete);
        else
            QTest::keyClicks(&edit, texto);
        // A window that takes no typing into the edit now (its keys go to the window until a row
        // is added or edited) has nothing typed to refuse or hold.
        if (edit.text() != texto)
            return dejarLaFila(tabla);
        const qsizetype desde = respuestas_.messages().size();
        edit.clearFocus();
        if (!rechazado(desde, texto, donde))
            tomado(donde, texto, f->value(), edit.text(), false, ReglaDeCampo(*f, QString()));
        dejarLaFila(tabla);
    }

    void recorrerGrilla(ui::DBGrid &grilla)
    {
        ui::DBGridModel &modelo = *grilla.gridModel();
        if (modelo.isReadOnly())
            return;
        for (int columna = 0; columna < modelo.columnCount(); ++columna) {
            const db::Table *tabla = modelo.table();
            const db::Field *f = tabla ? tabla->findField(modelo.columns().at(columna).field) : nullptr;
            if (!f || !tecleable(*f) || grilla.isColumnHidden(columna) || grilla.columnWidth(columna) == 0
                || !(modelo.flags(modelo.index(0, columna)) & Qt::ItemIsEditable))
                continue;
            for (const QString &texto : kHostiles)
                teclearEnCelda(grilla, columna, texto);
        }
    }

    void teclearEnCelda(ui::DBGrid &grilla, int columna, const QString &texto)
    {
        activar();
        const QString campo = grilla.gridModel()->columns().at(columna).field;
        const QString donde = q("columna %1").arg(campo);
        grid_typing::typeInto(grilla, 0, columna, texto.isEmpty() ? q("1") : texto);
        QLineEdit *editor = grid_typing::openEditor(grilla);
        if (!editor)
            return fallar(donde, texto, q("la celda no abre su editor"));
        if (texto.isEmpty())
            editor->clear();
        const qsizetype desde = respuestas_.messages().size();
        grid_typing::press(grilla, Qt::Key_Tab);
        if (rechazado(desde, texto, donde)) {
            // The editor keeps the refused text: the cell's own text again closes it unwritten.
            if (QLineEdit *abierto = grid_typing::openEditor(grilla)) {
                abierto->setText(grilla.model()->index(0, columna).data(Qt::EditRole).toString());
                grid_typing::press(grilla, Qt::Key_Tab);
            }
        } else {
            const db::Field *f = grilla.table()->findField(campo);
            tomado(donde, texto, grilla.fieldValue(0, campo), grilla.cellText(0, columna), false,
                   ReglaDeCampo(*f, grilla.gridModel()->columns().at(columna).format));
        }
        dejarLaFila(grilla.table());
    }

    void teclearEnCaja(ui::AmountEdit &caja, const QString &texto)
    {
        activar();
        const QString donde = q("caja %1").arg(caja.objectName());
        caja.setFocus();
        caja.selectAll();
        if (texto.isEmpty())
            QTest::keyClick(&caja, Qt::Key_Delete);
        else
            QTest::keyClicks(&caja, texto);
        const qsizetype desde = respuestas_.messages().size();
        caja.clearFocus();
        if (rechazado(desde, texto, donde))
            caja.setValue(0);
        else
            tomado(donde, texto, caja.value(), caja.text(), true,
                   {caja.decimals(), kCajasSinSigno.contains(caja.objectName()) ? 0 : -999999999.99, 999999999.99, true});
        caja.clearFocus();
    }

    // A box of whole numbers (days, a period, a code) keeps an amount pasted as another program
    // shows it, as pasted, tells it by name when it is left, and keeps the number it had.
    void pegarEnCajaEntera(QSpinBox &caja)
    {
        activar();
        const QString donde = q("caja %1").arg(caja.objectName());
        const QString pegado = q("$ 1.234,56");
        caja.setFocus();
        caja.selectAll();
        const int antes = caja.value();
        QApplication::clipboard()->setText(pegado);
        const qsizetype desde = respuestas_.messages().size();
        QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
        ++probados;
        cubiertos.insert(ventana_ + QLatin1Char(' ') + donde + QStringLiteral(": entero, pegado"));
        const QString mostrado = caja.text();
        caja.clearFocus();
        // A window still opening tells it once it has opened.
        if (!QTest::qWaitFor([&] { return respuestas_.messages().size() > desde; }, 2000) || !rechazado(desde, pegado, donde))
            fallar(donde, pegado, q("no se dijo; se ve '%1'").arg(caja.text()));
        else if (mostrado != pegado || caja.value() != antes)
            fallar(donde, pegado, q("tenía %1 y muestra '%2' con %3").arg(antes).arg(mostrado).arg(caja.value()));
        caja.setValue(antes);
        caja.clearFocus();
    }

    const ui::ScriptedAnswers &respuestas_;
    QString ventana_;
    QWidget *activa_ = nullptr;
};

// Each window opened by its name is walked; those that show no window say why. Returns the
// windows that could not be walked.
QStringList RecorrerCadaVentana(Recorrido &recorrido, const QuorSobreLaMuestra &quor)
{
    QStringList sinRecorrer;
    for (const QString &ventana : VentanasPorSuNombre())
        if (RecorrerPorSuNombre(ventana, quor.antes(), [&](QWidget &w) { recorrido.visitar(w); }).isEmpty())
            sinRecorrer << ventana;
    return sinRecorrer;
}

// Building 1's sheet of March, open, with one line whose amounts the clerk types in the sheet's
// grid: the sample keeps only sheets already liquidated, whose lines take no typing.
void AbrirUnaPlanillaConUnaLinea()
{
    DatosDePlanilla datos;
    datos.nombre = q("Expensas Ordinarias");
    datos.descripcion = q("Marzo 2026");
    datos.periodo = q("01/03/2026 al 31/03/2026");
    datos.fecha = QDate(2026, 4, 1);
    datos.vence = QDate(2026, 4, 10);
    datos.vence2 = QDate(2026, 4, 20);
    const int numero = NuevaPlanilla(*DM1, 1, datos);
    db::Table &lineas = *DM1->Planillas;
    ASSERT_TRUE(lineas.append());
    for (const auto &[campo, valor] : {std::pair{"EDIFICIO", QVariant(1)}, {"NUMERO", numero}, {"TIPOCUENTA", 0},
                                       {"RUBRO", DM1->Rubros->maximum(q("CODIGO"))}, {"DETALLE", q("Reparación")}})
        ASSERT_TRUE(lineas.fieldByName(q(campo))->setValue(valor)) << campo;
    ASSERT_TRUE(lineas.post()) << lineas.lastError().message.toStdString();
}

// Walks every window over `carpeta` once `preparar` has readied it: the windows that show none are
// those of `sinVentana`, each with why, every number typed is refused by name or held as shown, and
// each of `alcanzados` (a window and what it was typed into) was walked.
void RecorrerSobre(QuorSobreLaMuestra::Carpeta carpeta, const QMap<QString, QString> &sinVentana,
                   const std::function<void()> &preparar = {}, const QStringList &alcanzados = {})
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the program opens its own sample folder, the same on either engine";
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor(carpeta);
    ASSERT_TRUE(quor.arrancar());
    if (preparar)
        preparar();
    Recorrido recorrido(respuestas);
    const QStringList sinRecorrer = RecorrerCadaVentana(recorrido, quor);
    EXPECT_EQ(sinRecorrer, sinVentana.keys());
    EXPECT_GT(recorrido.probados, 0);
    EXPECT_TRUE(recorrido.fallas.isEmpty()) << recorrido.fallas.join(QLatin1Char('\n')).toStdString();
    // The table of the fields walked and their rules goes with the test's results (--gtest_output).
    QStringList cubiertos = recorrido.cubiertos.values();
    cubiertos.sort();
    for (const QString &alcanzado : alcanzados)
        EXPECT_FALSE(cubiertos.filter(alcanzado).isEmpty()) << alcanzado.toStdString() << " no se recorrió";
    ::testing::Test::RecordProperty("cubiertos", cubiertos.join(QLatin1Char('\n')).toStdString());
}

// Every editor and grid column that reads a number, in every window opened by its name over the
// sample folder, refuses each text of the table with a message that names it, or holds exactly
// the value the text reads as and shows it; every box of whole numbers tells an amount pasted into
// it. A window the walk cannot reach is listed with why. The sheet's grid is walked on an open
// sheet.
TEST(CifrasTecleadas, CadaCampoNumericoRechazaLoQueNoGuardaComoSeVeSobreLaMuestra)
{
    RecorrerSobre(QuorSobreLaMuestra::Carpeta::DeMuestra, {}, AbrirUnaPlanillaConUnaLinea,
                  {q("TFormPlanilla columna COL1:")});
}

// The same over a new office's empty folder, where no table has a row to type into.
TEST(CifrasTecleadas, CadaCampoNumericoRechazaLoQueNoGuardaComoSeVeSobreUnaCarpetaVacia)
{
    RecorrerSobre(QuorSobreLaMuestra::Carpeta::Vacia, {});
}

} // namespace
