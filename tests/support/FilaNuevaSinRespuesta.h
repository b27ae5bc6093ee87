#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LostCommitAnswer.h"
#include "tests/support/RecorridoDeVentanas.h"
#include "tests/support/ValorDeSuTipo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

// The table objects whose rows the grids and data-aware controls of `ventana` show.
inline QList<db::Table *> TablasDeLaVentana(const QWidget &ventana)
{
    QList<db::Table *> tablas;
    const auto agregar = [&tablas](db::Table *tabla) {
        if (tabla && !tablas.contains(tabla))
            tablas << tabla;
    };
    for (const ui::DBGrid *grilla : ventana.findChildren<ui::DBGrid *>())
        agregar(grilla->table());
    for (const ui::FieldLink *enlace : ventana.findChildren<ui::FieldLink *>())
        agregar(enlace->table());
    return tablas;
}

// What the clerk reads on `boton`: its caption, or its hint when it shows only a picture.
inline QString LeidoEn(const QAbstractButton &boton)
{
    return QString(boton.text().isEmpty() ? boton.toolTip() : boton.text()).remove(u'&').trimmed();
}

// The buttons of `ventana` the clerk reads as `texto` that are shown and on.
inline QList<QAbstractButton *> BotonesALaMano(const QWidget &ventana, const QString &texto)
{
    QList<QAbstractButton *> botones;
    for (QAbstractButton *boton : ventana.findChildren<QAbstractButton *>())
        if (LeidoEn(*boton) == texto && boton->isVisibleTo(&ventana) && boton->isEnabled())
            botones << boton;
    return botones;
}

// The commands of `ventana` declared to add a row (ui::Command::AddsRow) that are shown and on,
// whatever they read.
inline QList<QAbstractButton *> ComandosQueAgregan(const QWidget &ventana)
{
    QList<QAbstractButton *> comandos;
    for (QAbstractButton *boton : ventana.findChildren<QAbstractButton *>())
        if (ui::isDeclared(boton, ui::Command::AddsRow) && boton->isVisibleTo(&ventana) && boton->isEnabled())
            comandos << boton;
    return comandos;
}

// `hacer` run with each page of the window's tab boxes shown in turn, as the clerk goes through
// them (once when it has none); the pages shown before come back after.
inline void EnCadaPagina(QWidget &ventana, const std::function<void()> &hacer)
{
    QList<std::pair<QPointer<QTabWidget>, int>> pestanias;
    for (QTabWidget *pestania : ventana.findChildren<QTabWidget *>())
        pestanias.append({pestania, pestania->currentIndex()});
    hacer();
    for (const auto &[pestania, mostrada] : pestanias)
        for (int i = 0; pestania && i < pestania->count() && ventana.isVisible(); ++i)
            if (i != mostrada && pestania->isVisibleTo(&ventana)) {
                pestania->setCurrentIndex(i);
                QApplication::processEvents();
                hacer();
            }
    for (const auto &[pestania, mostrada] : pestanias)
        if (pestania)
            pestania->setCurrentIndex(mostrada);
}

// The rows of each table of `base`, by table (-1 for one that could not be counted).
inline QHash<QString, qint64> FilasPorTabla(db::Database &base)
{
    QHash<QString, qint64> filas;
    for (const QString &tabla : base.tableNames())
        filas.insert(tabla, base.scalar(QStringLiteral("SELECT count(*) FROM ") + db::Database::quoted(tabla))
                                .value_or(QVariant(-1))
                                .toLongLong());
    return filas;
}

// What a window did with a new row whose "Aceptar" lost its commit's answer.
struct LoVistoSinRespuesta {
    QStringList agregadas; // "TFormX \"Agregar\": Tabla", each command walked so
    QStringList fallas;    // each check that failed, with what the user was told
};

// In `ventana`, on each of its pages, each command declared to add a row (ui::Command::AddsRow),
// whatever it reads, with the commit's answer lost while the server lets no session in. The row is
// typed where the command asks for it: in the window's table it puts into insert, in the window it
// opens (through that window's own command that adds it, when it has one), or in the input boxes
// it asks (each answered with its proposal, or a name typed when it proposes none); every empty
// field of a new row gets a value of its kind. The answer is lost from the "Aceptar" or "OK" that
// stores the row (from the first box, for a command that stores at once what its boxes asked),
// which is clicked once more while the outcome is unknown (the command itself, for one that stores
// at once); then the server comes back. Each must keep the row typed on screen and tell that its
// outcome is not known, tell the outcome once the server answers, stand on the stored row, and
// store it once: the table of the row typed got one, and for a command that stores at once each
// table that got rows got one. A command whose row is typed nowhere the walk types (boxes of its
// window's own) fails. What failed goes into `visto.fallas`. The commands `fuera` names with its
// reason ("TFormX \"Agregar\"") are left to their own tests. `base` is the folder's database,
// `servidor` the same on the server's side; `tipear`, when given, types what a window asks beside
// the row's fields.
inline void AgregarSinRespuesta(QWidget &ventana, db::Database &base, const ServerSide &servidor,
                                const ui::ScriptedAnswers &respuestas, LoVistoSinRespuesta &visto,
                                const std::function<void(QWidget &)> &tipear = {},
                                const QHash<QString, QString> &fuera = {})
{
    const QString clase = QString::fromLatin1(ventana.metaObject()->className());
    int tecleados = 0;
    QSet<const QAbstractButton *> hechos;
    const auto enInsert = [](const QWidget &w) {
        return std::ranges::any_of(TablasDeLaVentana(w), [](db::Table *t) { return t->state() == db::Table::State::Insert; });
    };
    EnCadaPagina(ventana, [&] {
    for (const QPointer<QAbstractButton> comando : ComandosQueAgregan(ventana)) {
        if (!comando || hechos.contains(comando) || !comando->isEnabled() || !ventana.isVisible())
            continue;
        hechos << comando;
        const QString nombre = clase + QStringLiteral(" \"") + LeidoEn(*comando) + u'"';
        if (fuera.contains(nombre)) {
            visto.agregadas << nombre + QStringLiteral(": ") + fuera.value(nombre);
            continue;
        }
        const QHash<QString, qint64> antes = FilasPorTabla(base);
        const qsizetype dichosAntes = respuestas.messages().size();
        const auto dichos = [&] {
            QStringList textos;
            for (qsizetype i = dichosAntes; i < respuestas.messages().size(); ++i)
                textos << respuestas.messages().at(i).text;
            return textos;
        };
        const auto dicho = [&](const QString &texto) { return dichos().join(u'\n').contains(texto); };
        QString falla;
        // Where the row was typed: the table put into insert, and the button that stores it.
        db::Table *tabla = nullptr;
        QPointer<QAbstractButton> aceptar;
        bool desenlaceVisto = false, conVentana = false, conCaja = false;
        // Armed once the row is typed, on the session the command's reads kept alive.
        std::optional<LostCommitAnswer> cortada;
        const auto cortar = [&] {
            if (!cortada)
                cortada.emplace(base, servidor, db::PostgresConnection::CommitStage::Sent);
        };
        // A name typed where a box proposes none, the same each time the command asks again.
        const QString tecleado = QStringLiteral("Nombre %1").arg(++tecleados);
        const ui::InputBox::Answerer anterior = ui::InputBox::setAnswerer([&](const ui::InputBox::Request &pedido) {
            conCaja = true;
            cortar();
            return std::optional<QString>(pedido.refusal.isEmpty() ? (pedido.value.isEmpty() ? tecleado : pedido.value)
                                                                   : std::optional<QString>());
        });
        // The row typed in `donde` (its table in insert, when it has one) and accepted.
        const auto tipearYAceptar = [&](QWidget &donde) {
            for (db::Table *t : TablasDeLaVentana(donde))
                if (t->state() == db::Table::State::Insert)
                    tabla = t;
            if (tabla) {
                for (int i = 0; i < tabla->fieldCount(); ++i)
                    if (db::Field *campo = tabla->field(i); campo->kind() == db::Field::Kind::Data && campo->isNull())
                        campo->setValue(ValorDeSuTipo(*campo));
                if (tipear)
                    tipear(donde);
            }
            const QList<QAbstractButton *> botones =
                BotonesALaMano(donde, QStringLiteral("Aceptar")) + BotonesALaMano(donde, QStringLiteral("OK"));
            if (botones.isEmpty()) {
                if (tabla)
                    falla += QStringLiteral(" no \"Aceptar\" nor \"OK\" for the new row;");
                return;
            }
            aceptar = botones.first();
            cortar();
            aceptar->click();
        };
        // What follows a commit whose answer was lost, where the row was typed: it stays, the
        // unknown outcome is told, a second try meanwhile stores nothing more, and the outcome is
        // told once the server answers.
        const auto desenlace = [&](const std::function<void()> &otraVez) {
            desenlaceVisto = true;
            if (tabla && tabla->state() != db::Table::State::Insert)
                falla += QStringLiteral(" the row typed was not kept;");
            if (!dicho(QStringLiteral("no se pudo saber si quedó guardad")))
                falla += QStringLiteral(" the unknown outcome was not told;");
            otraVez();
            if (cortada)
                cortada->serverBack();
            if (!QTest::qWaitFor([&] { return dicho(QStringLiteral("sí quedó guardad")) || dicho(QStringLiteral("ya había quedado guardad")); },
                                 60000))
                falla += QStringLiteral(" the outcome was not told once the server answered;");
        };
        const auto otraVezAceptar = [&] {
            if (aceptar && aceptar->isVisible() && aceptar->isEnabled())
                aceptar->click();
        };
        const auto otraVezElComando = [&] {
            if (comando && comando->isVisible() && comando->isEnabled())
                comando->click();
        };
        // A window the command opens to type the row in: the row typed there and accepted,
        // through its own command that adds it when it has one. A window that closes on its
        // "Aceptar" hands what was typed to the command, which stores it once it closed.
        QTimer dialogo;
        bool ocupado = false;
        QObject::connect(&dialogo, &QTimer::timeout, [&] {
            QWidget *abierto = QApplication::activeModalWidget();
            if (ocupado || conVentana || !abierto || abierto == &ventana || ventana.isAncestorOf(abierto)
                || qobject_cast<QMessageBox *>(abierto))
                return;
            ocupado = conVentana = true;
            const AtendidaPorLaVisita atendida(*abierto);
            const QPointer<QWidget> abiertoVivo = abierto;
            if (const QList<QAbstractButton *> propios = ComandosQueAgregan(*abierto); !propios.isEmpty()) {
                propios.first()->click();
                QApplication::processEvents();
            }
            if (abiertoVivo && abiertoVivo->isVisible())
                tipearYAceptar(*abierto);
            if (abiertoVivo && abiertoVivo->isVisible()) {
                desenlace(otraVezAceptar);
                if (tabla && tabla->state() == db::Table::State::Insert)
                    falla += QStringLiteral(" the row stored was not shown;");
                abiertoVivo->close();
            }
            ocupado = false;
        });
        dialogo.start(100);
        comando->click();
        QApplication::processEvents();
        dialogo.stop();
        const bool aMano = !desenlaceVisto && !conVentana && !conCaja && !enInsert(ventana);
        if (aMano)
            falla += QStringLiteral(" its row is typed in no table, window or input box;");
        else if (!desenlaceVisto) {
            if (enInsert(ventana)) {
                tipearYAceptar(ventana);
                desenlace(otraVezAceptar);
            } else
                // Stored at once from what its boxes or its window asked: tried again meanwhile.
                desenlace(conCaja ? std::function<void()>(otraVezElComando) : std::function<void()>([] {}));
        }
        cortada.reset();
        ui::InputBox::setAnswerer(anterior);
        if (tabla && !QTest::qWaitFor([&] { return tabla->state() == db::Table::State::Browse; }, 5000))
            falla += QStringLiteral(" the row stored was not shown;");
        const QHash<QString, qint64> despues = FilasPorTabla(base);
        const QString deLaFila = tabla ? tabla->tableName().section(u'.', 0, 0) : QString();
        QStringList conFilas;
        bool filaContada = false;
        for (auto it = despues.cbegin(); it != despues.cend(); ++it)
            if (const qint64 mas = it.value() - antes.value(it.key()); mas != 0) {
                conFilas << it.key();
                const bool suya = tabla && it.key().compare(deLaFila, Qt::CaseInsensitive) == 0;
                filaContada = filaContada || suya;
                if (mas != 1 && (!tabla || suya))
                    falla += QStringLiteral(" %1 rows stored in %2;").arg(mas).arg(it.key());
            }
        if (tabla ? !filaContada : conFilas.isEmpty() && !aMano)
            falla += QStringLiteral(" no row stored;");
        if (!falla.isEmpty())
            visto.fallas << nombre + QStringLiteral(":") + falla + QStringLiteral(" told: ") + dichos().join(QStringLiteral(" | "));
        visto.agregadas << nombre + QStringLiteral(": ") + conFilas.join(QStringLiteral(", "));
        if (tabla && (tabla->state() == db::Table::State::Insert || tabla->state() == db::Table::State::Edit))
            tabla->cancel();
    }
    });
}
