#pragma once

#include "platform/db/Table.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

// "Last number plus one" for one field of a table object. The last number is the maximum of the
// field over the rows the rule means (its scope, a filter text; empty for the whole table),
// whatever filter, range or index the object has at the moment, so no view can hand out a number
// that is taken. The number is given when the row is inserted, so the window shows it, and taken
// again as the row is written, inside the post's own write transaction with the write lock held,
// so that two programs on the same data folder never get the same number, with or without a key
// on it.
class Numeracion
{
public:
    // The scope of the number for the row being inserted (it may read the row's fields).
    using Alcance = std::function<QString(db::Table &)>;
    // The number an empty scope counts from (the first number is base + 1).
    using Base = std::function<double(db::Table &)>;

    // `archivo`, when given, is the table file into which old rows of this table are moved: the
    // numbers it holds stay taken, so a new row is numbered above them too.
    Numeracion(QString campo, Alcance alcance = {}, Base base = {}, QString archivo = {});

    // The next number of the scope (the maximum over the table and its archive + 1, or base + 1).
    // Null on a failure of the table; an archive that cannot be read throws db::Abort.
    QVariant siguiente(db::Table &tabla) const;
    // After insert: the new row takes the next number; none while a SinNumerar lives on the
    // table, and then it takes one as it is written.
    void numerar(db::Table &tabla) const;
    // As a new row is written (the table's onWrite): when its number is no longer above the
    // scope's maximum, it takes the next one, and the user is told once the write stands; with seguirAlcance(), also when the caller's values
    // moved the row into another scope than the one it was numbered in. Rows being edited, and a
    // number the caller wrote itself, stay as they are. A new row that may be stored already
    // (DesenlaceIncierto) is refused first.
    void confirmar(db::Table &tabla) const;

    // For a table whose writers may name the scope after the insert (another owner, another
    // account) but never write the number: the number follows the row into its scope. A number
    // the caller wrote that happens to equal the one given could not be told from it, hence not
    // for tables whose writers write numbers.
    Numeracion &seguirAlcance();

    // Installs both on a table that has no other insert or write rule.
    void instalar(db::Table &tabla) const;

private:
    // True while the field holds the number this rule gave it.
    bool propio(const db::Field *campo) const;
    QString alcance(db::Table &tabla) const;
    QVariant siguiente(db::Table &tabla, const QString &alcance) const;

    QString campo_;
    Alcance alcance_;
    Base base_;
    QString archivo_;
    // The number last given and the scope it was given in, shared by the copies in the events;
    // none (sinNumero) for a row inserted while a SinNumerar lived.
    struct Dado {
        QVariant numero;
        QString alcance;
        bool sinNumero = false;
    };
    std::shared_ptr<Dado> dado_;
    bool seguirAlcance_ = false;
};

// The numbers the numbering rules of `tabla` gave the new row it is inserting, by field name (null
// for one left without number): a field that still holds its number was not typed, and a row put
// back after a failed save (FilaTipeada) is numbered again instead of keeping it as one the
// caller chose.
QVariantMap NumerosDados(const db::Table &tabla);

// While one lives, the numbering rules of `tabla` read nothing for the new row it inserts: each
// field named in `mostrados` shows the number given there, as if its rule had given it, and any
// other stays without number; either is confirmed as the row is written (a number taken meanwhile
// is replaced, and the user told). For a row typed again whose earlier write may be stored: it
// shows the number that write took, and the server, which the rules would read, may not answer.
class SinNumerar
{
public:
    explicit SinNumerar(db::Table &tabla, const QVariantMap &mostrados = {});
    ~SinNumerar();
    SinNumerar(const SinNumerar &) = delete;
    SinNumerar &operator=(const SinNumerar &) = delete;

private:
    db::Table &tabla_;
};

// What the user is told when a new row shown with number `mostrado` was stored as `guardado`,
// another row having taken the first meanwhile.
QString NumeroTomadoMientrasTanto(const QString &mostrado, const QString &guardado);

// The filter text "A = 1 and B = 2" for the given fields and values; a value that is empty makes
// the whole text empty (no scope can be named yet).
QString FiltroDeAlcance(const QStringList &campos, const QVariantList &valores);
