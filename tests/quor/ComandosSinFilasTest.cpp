#include "platform/ui/AmountEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/NextEntryFocus.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/quor/FilaDeLaVista.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The commands that act on the row a window stands on, or list its rows, as the clerk reads them:
// by their caption, or by their hint when they show only a picture. Every print or export of the
// list is one ("Imprimir control de pagos", "Imprimir con teléfonos", "Formato HTML"). The
// caretakers' "Ver listado de tareas" is not one: it opens the task list, where a new office adds
// the tasks its first caretaker needs.
bool ActuaSobreLaFila(const QAbstractButton &boton)
{
    static const QStringList comandos{q("Editar"),   q("Modificar"), q("Borrar"),   q("Eliminar"),
                                      q("Imprimir"), q("Exportar"),  q("Punitorios..."),
                                      q("Saldo..."), q("Gastos..."), q("Formato HTML")};
    const QString texto = QString(boton.text().isEmpty() ? boton.toolTip() : boton.text()).remove(QLatin1Char('&')).trimmed();
    return comandos.contains(texto) || texto.startsWith(q("Imprimir ")) || texto.startsWith(q("Exportar "));
}

// The windows opened by name whose commands this walk does not read, and why.
const QHash<QString, QString> &SinRecorrer()
{
    static const QHash<QString, QString> ventanas{
        {q("TFormReemplazarDialog"), q("diálogo de la grilla que lo abre: no tiene filas propias")},
    };
    return ventanas;
}

// The row commands that, with a row stored, stay as something other than their grid's rows
// sets them, by window ("TFormX") or by window and caption ("TFormX \"Editar\""), and why.
const QHash<QString, QString> &NoSiguenLaFila()
{
    static const QHash<QString, QString> comandos{
        {q("TFormCobranzas"),
         q("the desk's commands act on the owner and account typed at the desk, not on a row of its lists")},
        {q("TFormCtaProveedores"),
         q("the list and its commands are set as a supplier is chosen in the window; with no supplier stored none is, "
           "and the list stays hidden")},
        {q("TFormPlanilla"),
         q("a sheet belongs to the building chosen in the window; with no building stored there is no sheet to act on")},
        {q("TFormMorosos \"Imprimir\""),
         q("the list printed is that of the account chosen; with no building stored there is none to choose")},
        {q("TFormMorosos \"Formato HTML\""),
         q("the page is that of the account chosen; with no building stored there is none to choose")},
        {q("TFormMorosos \"Imprimir nota\""),
         q("the note is a letter model chosen in the window; a row alone stores no model to print it with")},
        {q("TFormNovedades \"Editar\""),
         q("it acts on the expense the form shows, which no grid lists: the grid picks its category")},
        {q("TFormNovedades \"Borrar\""),
         q("it acts on the expense the form shows, which no grid lists: the grid picks its category")},
        {q("TFormConsultaContable \"Editar\""), q("a movement is edited only once \"Permitir modificar\" is ticked")},
    };
    return comandos;
}

// Each window opened by its name, handed to `visita` while it is open, over `quor`'s folder.
void RecorrerCadaVentana(const QuorSobreLaMuestra &quor, const std::function<void(QWidget &)> &visita)
{
    for (const QString &ventana : VentanasPorSuNombre())
        if (!SinRecorrer().contains(ventana))
            RecorrerPorSuNombre(ventana, quor.antes(), visita);
}

QString Nombre(const QWidget &ventana, const QWidget &control, const QString &texto)
{
    return QString::fromLatin1(ventana.metaObject()->className()) + q(": ") + control.objectName() + q(" \"")
           + texto + q("\"");
}

// A row command `ventana` shows, by its name, and the exception it falls under (empty when none).
struct ComandoDeFila {
    QString nombre, excepcion;
};

// The row commands `ventana` shows that are on (or off, by `encendidos`).
QList<ComandoDeFila> ComandosDeFila(QWidget &ventana, bool encendidos)
{
    const QString clase = QString::fromLatin1(ventana.metaObject()->className());
    QList<ComandoDeFila> comandos;
    for (const QAbstractButton *boton : ventana.findChildren<QAbstractButton *>()) {
        const QString texto = boton->text().isEmpty() ? boton->toolTip() : boton->text();
        if (!ActuaSobreLaFila(*boton) || !boton->isVisibleTo(&ventana) || boton->isEnabled() != encendidos)
            continue;
        const QString excepcion = NoSiguenLaFila().contains(clase) ? clase : clase + q(" \"") + texto + q("\"");
        comandos.append({Nombre(ventana, *boton, texto), NoSiguenLaFila().contains(excepcion) ? excepcion : QString()});
    }
    return comandos;
}

// The commands of a list that act with no row, by window and caption, and why.
const QHash<QString, QString> &ActuanSinFilas()
{
    static const QHash<QString, QString> comandos{
        {q("TFormQuorWebExport \"Exportar\""),
         q("with no building ticked it writes the buildings' list with its header only, which the web reads as none")},
    };
    return comandos;
}

// Whether `ventana` shows rows in a list: a data-aware grid, or a list the window fills itself
// (the means of a payment order).
bool MuestraFilas(const QWidget &ventana)
{
    if (!ventana.findChildren<ui::DBGrid *>().isEmpty())
        return true;
    for (const QAbstractItemView *lista : ventana.findChildren<QAbstractItemView *>())
        if (qobject_cast<const QTreeWidget *>(lista) || qobject_cast<const QTableWidget *>(lista))
            return true;
    return false;
}

} // namespace

// On a new office's empty folder, no window offers to edit, delete, print or follow a row it does
// not have: every command that acts on the current row is off in every window opened by name that
// shows rows in a grid or a list (the desk too, whose commands act on the owner it shows).
TEST(ComandosSinFilas, EnUnaCarpetaVaciaNingunComandoDeFilaEstaHabilitado)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor(QuorSobreLaMuestra::Carpeta::Vacia);
    ASSERT_TRUE(quor.arrancar());
    QStringList habilitados;
    int leidos = 0;
    RecorrerCadaVentana(quor, [&](QWidget &ventana) {
        if (!MuestraFilas(ventana))
            return;
        for (const QAbstractButton *boton : ventana.findChildren<QAbstractButton *>()) {
            if (!ActuaSobreLaFila(*boton) || !boton->isVisibleTo(&ventana))
                continue;
            ++leidos;
            const QString texto = boton->text().isEmpty() ? boton->toolTip() : boton->text();
            const QString clase = QString::fromLatin1(ventana.metaObject()->className());
            if (boton->isEnabled() && !ActuanSinFilas().contains(clase + q(" \"") + texto + q("\"")))
                habilitados << Nombre(ventana, *boton, texto);
        }
    });
    EXPECT_GT(leidos, 20);
    EXPECT_EQ(habilitados.join(q("\n")).toStdString(), "");
}

// A command that deletes is never the button Enter presses in any window opened by name: Enter in
// a field would delete the row shown.
TEST(ComandosSinFilas, NingunComandoQueBorraEsElBotonPorDefecto)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar());
    QStringList porDefecto;
    int leidos = 0;
    RecorrerCadaVentana(quor, [&](QWidget &ventana) {
        for (const QPushButton *boton : ventana.findChildren<QPushButton *>()) {
            if (!ui::NextEntryFocus::deletes(boton) || !boton->isVisibleTo(&ventana))
                continue;
            ++leidos;
            if (boton->isDefault())
                porDefecto << Nombre(ventana, *boton, boton->text());
        }
    });
    EXPECT_GT(leidos, 20);
    EXPECT_EQ(porDefecto.join(q("\n")).toStdString(), "");
}

// Every amount box of every window opened by name refuses being left empty (an amount left out is
// no amount of 0), but the desk's expensas, interest and expenses, where an empty box is nothing
// paid of it. The supplier account's dialogs, whose amount is a text box, are read on "Aceptar".
TEST(ComandosSinFilas, CadaCasillaDeImporteRechazaQuedarVacia)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar());
    // (The desk's expenses box, also empty as 0, is filled by the desk, not typed.)
    const QStringList vaciasSonCero{q("TFormCobranzas: Edit_E"), q("TFormCobranzas: Edit_I")};
    QStringList aceptanVacias, vistas;
    RecorrerCadaVentana(quor, [&](QWidget &ventana) {
        for (ui::AmountEdit *importe : ventana.findChildren<ui::AmountEdit *>()) {
            if (importe->isReadOnly())
                continue;
            const QString nombre = QString::fromLatin1(ventana.metaObject()->className()) + q(": ") + importe->objectName();
            const double antes = importe->value();
            importe->clear();
            vistas << nombre;
            if (importe->refusal().isEmpty() != vaciasSonCero.contains(nombre))
                aceptanVacias << nombre;
            importe->setValue(antes);
        }
    });
    EXPECT_GT(vistas.size(), 20);
    for (const QString &nombre : vaciasSonCero)
        EXPECT_TRUE(vistas.contains(nombre)) << qPrintable(nombre);
    EXPECT_EQ(aceptanVacias.join(q("\n")).toStdString(), "");
}

// Each window opened by name that shows rows in a grid, on a new office's empty folder: once a
// row its grids show is stored, every command that acts on the row is on (but those of
// NoSiguenLaFila); once that row is deleted, every one is off again. On the server the office's
// tables are kept there.
TEST(ComandosSinFilas, UnaFilaEnciendeSusComandosYBorrarlaLosApaga)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor(QuorSobreLaMuestra::Carpeta::Vacia);
    ASSERT_TRUE(quor.arrancar(TestEngine::onServer() ? std::optional(TestEngine::freshDatabase()) : std::nullopt));
    QStringList sinFila, apagados, encendidos, noBorradas;
    QSet<QString> exceptuados;
    RecorrerCadaVentana(quor, [&](QWidget &ventana) {
        QList<db::Table *> tablas;
        for (const ui::DBGrid *grilla : ventana.findChildren<ui::DBGrid *>())
            if (db::Table *tabla = grilla->table(); tabla && !tablas.contains(tabla))
                tablas << tabla;
        if (tablas.isEmpty())
            return;
        const QString clase = QString::fromLatin1(ventana.metaObject()->className());
        FilasAgregadas agregadas;
        // Back to no row only where it started from none: a grid that had rows keeps them.
        bool deNinguna = true;
        for (db::Table *tabla : tablas) {
            if (!tabla->isOpen())
                continue;
            if (!tabla->isEmpty()) {
                deNinguna = false;
                continue;
            }
            if (const QString motivo = AgregarFilaALaVista(*tabla, agregadas); !motivo.isEmpty())
                sinFila << clase + q(": ") + motivo;
        }
        QApplication::processEvents();
        for (const ComandoDeFila &comando : ComandosDeFila(ventana, false)) {
            if (comando.excepcion.isEmpty())
                apagados << comando.nombre;
            else
                exceptuados << comando.excepcion;
        }
        noBorradas << agregadas.borrar();
        QApplication::processEvents();
        for (const ComandoDeFila &comando : ComandosDeFila(ventana, true))
            if (deNinguna)
                encendidos << comando.nombre;
    });
    for (QStringList *lista : {&sinFila, &noBorradas, &apagados, &encendidos})
        lista->removeDuplicates();
    EXPECT_EQ(sinFila.join(q("\n")).toStdString(), "");
    EXPECT_EQ(noBorradas.join(q("\n")).toStdString(), "");
    EXPECT_EQ(apagados.join(q("\n")).toStdString(), "");
    EXPECT_EQ(encendidos.join(q("\n")).toStdString(), "");
    // Every exception still stands for a command that stays off with a row.
    for (auto excepcion = NoSiguenLaFila().keyBegin(); excepcion != NoSiguenLaFila().keyEnd(); ++excepcion)
        EXPECT_TRUE(exceptuados.contains(*excepcion)) << qPrintable(*excepcion);
}
