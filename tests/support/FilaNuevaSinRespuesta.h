#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LostCommitAnswer.h"
#include "tests/support/ValorDeSuTipo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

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

// The buttons of `ventana` the clerk reads as `texto` (by caption, or by hint when they show only
// a picture) that are shown and on.
inline QList<QAbstractButton *> BotonesALaMano(const QWidget &ventana, const QString &texto)
{
    QList<QAbstractButton *> botones;
    for (QAbstractButton *boton : ventana.findChildren<QAbstractButton *>()) {
        const QString leido = QString(boton->text().isEmpty() ? boton->toolTip() : boton->text()).remove(u'&').trimmed();
        if (leido == texto && boton->isVisibleTo(&ventana) && boton->isEnabled())
            botones << boton;
    }
    return botones;
}

// What a window did with a new row whose "Aceptar" lost its commit's answer.
struct LoVistoSinRespuesta {
    QStringList agregadas; // "TFormX: Tabla", each row added and accepted so
    QStringList fallas;    // each check that failed, with what the user was told
};

// In `ventana`, each "Agregar" that puts one of the window's tables into insert: the row typed
// (every empty field a value of its kind), "Aceptar" with the commit's answer lost while the server
// lets no session in, "Aceptar" again meanwhile, then the server back. Each must keep the row typed
// and tell that its outcome is not known, tell the outcome once the server answers, stand on the
// stored row, and store it once; what failed goes into `visto.fallas`. `servidor` is the folder's
// database on the server; `tipear`, when given, types what the window asks beside the row's fields.
inline void AgregarSinRespuesta(QWidget &ventana, const ServerSide &servidor, const ui::ScriptedAnswers &respuestas,
                                LoVistoSinRespuesta &visto, const std::function<void(QWidget &)> &tipear = {})
{
    const QString clase = QString::fromLatin1(ventana.metaObject()->className());
    for (QAbstractButton *agregar : BotonesALaMano(ventana, QStringLiteral("Agregar"))) {
        if (!agregar->isEnabled())
            continue;
        {
            // A row added through a dialog of its own is not typed in the window: the dialog is
            // closed as the clerk's "Cancelar" would.
            QTimer dialogo;
            QObject::connect(&dialogo, &QTimer::timeout, [&ventana] {
                QWidget *abierto = QApplication::activeModalWidget();
                if (abierto && abierto != &ventana && !ventana.isAncestorOf(abierto)
                    && !qobject_cast<QMessageBox *>(abierto))
                    abierto->close();
            });
            dialogo.start(100);
            agregar->click();
            QApplication::processEvents();
        }
        db::Table *tabla = nullptr;
        for (db::Table *t : TablasDeLaVentana(ventana))
            if (t->state() == db::Table::State::Insert)
                tabla = t;
        if (!tabla)
            continue;
        const QString nombre = clase + QStringLiteral(": ") + tabla->tableName();
        for (int i = 0; i < tabla->fieldCount(); ++i)
            if (db::Field *campo = tabla->field(i); campo->kind() == db::Field::Kind::Data && campo->isNull())
                campo->setValue(ValorDeSuTipo(*campo));
        if (tipear)
            tipear(ventana);
        const QList<QAbstractButton *> aceptar = BotonesALaMano(ventana, QStringLiteral("Aceptar"));
        if (aceptar.isEmpty()) {
            visto.fallas << nombre + QStringLiteral(": no \"Aceptar\" for the new row");
            tabla->cancel();
            continue;
        }
        db::Database &base = *tabla->database();
        const QString sql = QStringLiteral("SELECT count(*) FROM ") + db::Database::quoted(base.layout(tabla->tableName())->name);
        const qint64 antes = base.scalar(sql).value_or(QVariant(-1)).toLongLong();
        const qsizetype dichosAntes = respuestas.messages().size();
        const auto dichos = [&] {
            QStringList textos;
            for (qsizetype i = dichosAntes; i < respuestas.messages().size(); ++i)
                textos << respuestas.messages().at(i).text;
            return textos;
        };
        const auto dicho = [&](const QString &texto) { return dichos().join(u'\n').contains(texto); };
        QString falla;
        {
            LostCommitAnswer cortada(base, servidor, db::PostgresConnection::CommitStage::Sent);
            aceptar.first()->click();
            if (tabla->state() != db::Table::State::Insert)
                falla += QStringLiteral(" the row typed was not kept;");
            if (!dicho(QStringLiteral("no se pudo saber si quedó guardad")))
                falla += QStringLiteral(" the unknown outcome was not told;");
            if (aceptar.first()->isEnabled())
                aceptar.first()->click();
            cortada.serverBack();
            if (!QTest::qWaitFor([&] { return dicho(QStringLiteral("sí quedó guardado")) || dicho(QStringLiteral("ya había quedado guardado")); },
                                 60000))
                falla += QStringLiteral(" the outcome was not told once the server answered;");
        }
        if (!QTest::qWaitFor([&] { return tabla->state() == db::Table::State::Browse; }, 5000))
            falla += QStringLiteral(" the row stored was not shown;");
        const qint64 despues = base.scalar(sql).value_or(QVariant(-1)).toLongLong();
        if (despues != antes + 1)
            falla += QStringLiteral(" %1 rows stored;").arg(despues - antes);
        if (!falla.isEmpty())
            visto.fallas << nombre + QStringLiteral(":") + falla + QStringLiteral(" told: ") + dichos().join(QStringLiteral(" | "));
        visto.agregadas << nombre;
        tabla->cancel();
    }
}
