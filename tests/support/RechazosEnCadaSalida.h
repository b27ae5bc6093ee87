#pragma once

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Statement.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/BoxCaption.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/ScriptedAnswers.h"
#include "platform/ui/WholeNumberEdit.h"
#include "tests/support/ALaVista.h"
#include "tests/support/GridTyping.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTest>

#include <functional>

// A walk over the windows of a program: each box a text can be typed into gets a text it refuses,
// and is left by each way out a person has; whatever the way, no row of the data changes.
namespace rechazos {

inline QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The ways a person leaves a box that holds a text it refuses.
enum class Salida {
    Escape,       // Esc in the box: the window asks about what was typed, "Sí"
    Cierre,       // the window's close box: the same question, "Sí"
    OtraFila,     // another row of the box's table, as a list or another window's command moves it
    Aceptar,      // a click on the window's "Aceptar"
};

inline QString Nombre(Salida salida)
{
    switch (salida) {
    case Salida::Escape: return q("Esc");
    case Salida::Cierre: return q("cierre");
    case Salida::OtraFila: return q("otra fila");
    case Salida::Aceptar: return q("Aceptar");
    }
    return QString();
}

// A text a box of `tipo` refuses: a number with a decimal comma (no whole number, no amount), a
// date that does not exist, an hour past the day; empty for a kind the walk does not type into.
inline QString Rechazado(db::FieldType tipo)
{
    if (db::isNumeric(tipo))
        return q("1,5");
    if (tipo == db::FieldType::Date)
        return q("31/02/2026");
    if (tipo == db::FieldType::Time)
        return q("25:10");
    return QString();
}

// A stored field of a row there is: an empty table has no row for an edit to write into.
inline bool ConFila(const db::Field &f)
{
    const db::Table &tabla = *f.table();
    return f.kind() == db::Field::Kind::Data && (!tabla.isEmpty() || tabla.state() != db::Table::State::Browse);
}

// One box of a window a refused text is typed into: found again, in the window opened afresh, by
// its place among the window's boxes.
struct Casilla {
    QString nombre; // as the walk tells it: "campo INTXEXP", "columna COL1", "caja EditPeriodo"
    QString texto;  // what is typed into it
    QWidget *control = nullptr;
    int columna = -1;           // of a grid
    db::Table *tabla = nullptr; // of a data-aware box
    QString campo;              // the field it writes
};

// The boxes of `ventana` a text can be typed into, in a fixed order: each data-aware edit of a
// number, date or time, each such column of an editable grid with rows, each amount, whole-number
// and date box that is not read-only.
inline QList<Casilla> Casillas(QWidget &ventana)
{
    QList<Casilla> casillas;
    for (ui::DBEdit *edit : ventana.findChildren<ui::DBEdit *>())
        if (const db::Field *f = edit->link()->field(); f && ConFila(*f) && !Rechazado(f->type()).isEmpty() && !edit->isReadOnly()
                                                        && ALaVista(*edit))
            casillas.append({q("campo %1").arg(f->name()), Rechazado(f->type()), edit, -1, f->table(), f->name()});
    for (ui::DBGrid *grilla : ventana.findChildren<ui::DBGrid *>()) {
        ui::DBGridModel &modelo = *grilla->gridModel();
        db::Table *tabla = modelo.table();
        if (modelo.isReadOnly() || !tabla || !ALaVista(*grilla) || grilla->rowCountShown() == 0)
            continue;
        for (int columna = 0; columna < modelo.columnCount(); ++columna) {
            const db::Field *f = tabla->findField(modelo.columns().at(columna).field);
            if (f && ConFila(*f) && !Rechazado(f->type()).isEmpty() && !grilla->isColumnHidden(columna)
                && grilla->columnWidth(columna) > 0 && (modelo.flags(modelo.index(0, columna)) & Qt::ItemIsEditable))
                casillas.append({q("columna %1").arg(f->name()), Rechazado(f->type()), grilla, columna, tabla, f->name()});
        }
    }
    const auto cajas = [&](auto tipo, const QString &texto) {
        for (auto *caja : ventana.findChildren<decltype(tipo)>())
            if (!caja->isReadOnly() && ALaVista(*caja))
                casillas.append({q("caja %1").arg(caja->objectName().isEmpty() ? ui::captionOf(*caja) : caja->objectName()), texto, caja});
    };
    cajas(static_cast<ui::AmountEdit *>(nullptr), q("1,5"));
    cajas(static_cast<ui::WholeNumberEdit *>(nullptr), q("1,5"));
    cajas(static_cast<ui::DateEdit *>(nullptr), q("31/02/2026"));
    return casillas;
}

// Every stored row of `base`, a digest by table: what the program wrote, wherever it wrote it. Of
// the table of `c`, a data-aware box, only the box's column: saving its row may write what the
// window shows elsewhere in it (a list's choice), as the person asked by "Sí".
inline QMap<QString, QByteArray> Huella(db::Database &base, const Casilla &c)
{
    const QString propia = c.tabla ? db::Database::tableNameOf(c.tabla->tableName()) : QString();
    QMap<QString, QByteArray> huellas;
    for (const QString &tabla : base.tableNames()) {
        const QString columnas = tabla.compare(propia, Qt::CaseInsensitive) == 0 ? db::Database::quoted(c.campo) : q("*");
        db::Statement filas(base, q("SELECT %1 FROM %2").arg(columnas, db::Database::quoted(tabla)));
        QStringList textos;
        while (filas.isValid() && filas.next()) {
            QStringList fila;
            for (int c = 0; c < filas.columnCount(); ++c)
                fila << filas.value(c).toString();
            textos << fila.join(QLatin1Char('|'));
        }
        textos.sort();
        huellas.insert(tabla, QCryptographicHash::hash(textos.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1));
    }
    return huellas;
}

// The tables whose rows differ between `antes` and `despues`.
inline QStringList Cambiadas(const QMap<QString, QByteArray> &antes, const QMap<QString, QByteArray> &despues)
{
    QStringList cambiadas;
    for (auto t = despues.cbegin(); t != despues.cend(); ++t)
        if (antes.value(t.key()) != t.value())
            cambiadas << t.key();
    return cambiadas;
}

// The text the box shows to the person.
inline QString Mostrado(const Casilla &c)
{
    if (auto *grilla = qobject_cast<ui::DBGrid *>(c.control)) {
        const QLineEdit *editor = grid_typing::openEditor(*grilla);
        return editor ? editor->text() : grilla->cellText(grilla->gridModel()->currentRow(), c.columna);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(c.control))
        return edit->text();
    return static_cast<QAbstractSpinBox *>(c.control)->text();
}

inline void Teclear(const Casilla &c)
{
    if (auto *grilla = qobject_cast<ui::DBGrid *>(c.control))
        return grid_typing::typeInto(*grilla, 0, c.columna, c.texto);
    c.control->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(c.control))
        edit->selectAll();
    else
        static_cast<QAbstractSpinBox *>(c.control)->selectAll();
    QTest::keyClicks(c.control, c.texto);
}

// The window's "Aceptar" the person can click; none when it shows none.
inline QAbstractButton *Aceptar(const QWidget &ventana)
{
    for (QAbstractButton *boton : ventana.findChildren<QAbstractButton *>())
        if (QString(boton->text()).remove(QLatin1Char('&')).trimmed() == q("Aceptar") && boton->isVisibleTo(&ventana)
            && boton->isEnabled())
            return boton;
    return nullptr;
}

inline void Salir(QWidget &ventana, const Casilla &c, Salida salida)
{
    switch (salida) {
    case Salida::Escape:
        if (auto *grilla = qobject_cast<ui::DBGrid *>(c.control))
            grid_typing::press(*grilla, Qt::Key_Escape);
        else
            QTest::keyClick(c.control, Qt::Key_Escape);
        break;
    case Salida::Cierre:
        ventana.close();
        break;
    case Salida::OtraFila:
        // The last row has no next: the one before it then.
        if (c.tabla->next() && c.tabla->eof())
            c.tabla->prior();
        break;
    case Salida::Aceptar:
        QTest::mouseClick(Aceptar(ventana), Qt::LeftButton);
        break;
    }
    QApplication::processEvents();
}

// What is left in the window once a way out kept it open: the refused text and the pending row
// go, so that closing it asks nothing.
inline void Dejar(QWidget &ventana)
{
    // Esc drops what a cell's editor or a date being typed holds, as the person would.
    for (ui::DBGrid *grilla : ventana.findChildren<ui::DBGrid *>())
        if (QLineEdit *editor = grid_typing::openEditor(*grilla))
            QTest::keyClick(editor, Qt::Key_Escape);
    for (ui::DateEdit *fecha : ventana.findChildren<ui::DateEdit *>())
        if (fecha->hasFocus() && fecha->text() != fecha->date().toString(fecha->displayFormat()))
            QTest::keyClick(fecha, Qt::Key_Escape);
    for (ui::DBEdit *edit : ventana.findChildren<ui::DBEdit *>())
        if (db::Table *tabla = edit->link()->table(); tabla && tabla->isOpen() && tabla->state() != db::Table::State::Browse)
            tabla->cancel();
    for (ui::DBGrid *grilla : ventana.findChildren<ui::DBGrid *>())
        if (db::Table *tabla = grilla->table(); tabla && tabla->isOpen() && tabla->state() != db::Table::State::Browse)
            tabla->cancel();
    for (QAbstractSpinBox *caja : ventana.findChildren<QAbstractSpinBox *>())
        if (auto *numero = qobject_cast<QSpinBox *>(caja))
            numero->setValue(numero->value());
        else if (auto *importe = qobject_cast<QDoubleSpinBox *>(caja))
            importe->setValue(importe->value());
}

// Opens a window by its name as a person does and hands each window that shows to the visit,
// while it is open; closes it afterwards.
using Abrir = std::function<void(const std::function<void(QWidget &)> &visita)>;

class Recorrido
{
public:
    Recorrido(const ui::ScriptedAnswers &respuestas, db::Database &base) : respuestas_(respuestas), base_(base) {}

    // Each box of the windows `abrir` shows, left by each way out with a refused text in it: the
    // ways that keep the window open first, the window opened afresh once one closed it.
    void recorrer(const Abrir &abrir)
    {
        QMap<QString, qsizetype> cuantas;
        abrir([&](QWidget &ventana) { cuantas.insert(Clase(ventana), Casillas(ventana).size()); });
        for (auto ventana = cuantas.cbegin(); ventana != cuantas.cend(); ++ventana)
            for (qsizetype i = 0; i < ventana.value(); ++i) {
                QList<Salida> pendientes{Salida::OtraFila, Salida::Aceptar, Salida::Escape, Salida::Cierre};
                for (qsizetype antes = -1; !pendientes.isEmpty() && pendientes.size() != antes;) {
                    antes = pendientes.size();
                    abrir([&](QWidget &w) {
                        while (Clase(w) == ventana.key() && w.isVisible() && !pendientes.isEmpty())
                            probar(w, i, pendientes.takeFirst());
                    });
                }
            }
    }

    int probados = 0;
    QStringList fallas;
    // Each box a refused text was typed into, by window: what the walk reached.
    QSet<QString> cubiertos;

private:
    static QString Clase(const QWidget &ventana) { return QString::fromLatin1(ventana.metaObject()->className()); }

    void probar(QWidget &ventana, qsizetype i, Salida salida)
    {
        const QList<Casilla> casillas = Casillas(ventana);
        // A window opened afresh after the walk of other windows changed what it lists (a table
        // left with no rows) may show fewer boxes: what it does not show cannot be typed into.
        if (i >= casillas.size())
            return;
        const Casilla &c = casillas.at(i);
        if ((salida == Salida::OtraFila && !c.tabla) || (salida == Salida::Aceptar && !Aceptar(ventana)))
            return;
        ++probados;
        activar(ventana);
        const QMap<QString, QByteArray> antes = Huella(base_, c);
        const qsizetype desde = respuestas_.messages().size();
        Teclear(c);
        // A window that takes no typing into the box now has nothing typed to hold.
        if (Mostrado(c) != c.texto)
            return Dejar(ventana);
        cubiertos.insert(Clase(ventana) + QLatin1Char(' ') + c.nombre);
        if (respuestas_.messages().size() != desde)
            fallar(ventana, c.nombre, salida, q("se dijo algo mientras se tecleaba: ") + respuestas_.last().text);
        Salir(ventana, c, salida);
        int dichos = 0;
        for (qsizetype m = desde; m < respuestas_.messages().size(); ++m)
            dichos += respuestas_.messages().at(m).text.contains(QLatin1Char('\'') + c.texto + QLatin1Char('\''));
        if (dichos > 1)
            fallar(ventana, c.nombre, salida, q("se dijo %1 veces").arg(dichos));
        if (const QStringList cambiadas = Cambiadas(antes, Huella(base_, c)); !cambiadas.isEmpty())
            fallar(ventana, c.nombre, salida, q("se guardó algo que no se tecleó en %1").arg(cambiadas.join(q(", "))));
        if (ventana.isVisible())
            Dejar(ventana);
    }

    // A refused text is told when the person leaves it in the active window.
    void activar(QWidget &ventana)
    {
        if (ventana.isActiveWindow())
            return;
        ventana.activateWindow();
        if (!QTest::qWaitFor([&ventana] { return ventana.isActiveWindow(); }, 10000))
            fallas << q("%1: no se activa").arg(Clase(ventana));
    }

    void fallar(const QWidget &ventana, const QString &donde, Salida salida, const QString &que)
    {
        fallas << q("%1 %2 (%3): %4").arg(Clase(ventana), donde, Nombre(salida), que);
    }

    const ui::ScriptedAnswers &respuestas_;
    db::Database &base_;
};

} // namespace rechazos
