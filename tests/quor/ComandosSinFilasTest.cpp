#include "platform/ui/AmountEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/quor/AperturaPorNombre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>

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

} // namespace

// On a new office's empty folder, no window offers to edit, delete, print or follow a row it does
// not have: every command that acts on the current row is off in every window opened by name that
// shows rows in a grid (the desk too, whose commands act on the owner it shows).
TEST(ComandosSinFilas, EnUnaCarpetaVaciaNingunComandoDeFilaEstaHabilitado)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor(QuorSobreLaMuestra::Carpeta::Vacia);
    ASSERT_TRUE(quor.arrancar());
    QStringList habilitados;
    int leidos = 0;
    RecorrerCadaVentana(quor, [&](QWidget &ventana) {
        if (ventana.findChildren<ui::DBGrid *>().isEmpty())
            return;
        for (const QAbstractButton *boton : ventana.findChildren<QAbstractButton *>()) {
            if (!ActuaSobreLaFila(*boton) || !boton->isVisibleTo(&ventana))
                continue;
            ++leidos;
            if (boton->isEnabled())
                habilitados << Nombre(ventana, *boton, boton->text().isEmpty() ? boton->toolTip() : boton->text());
        }
    });
    EXPECT_GT(leidos, 20);
    EXPECT_EQ(habilitados.join(q("\n")).toStdString(), "");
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
