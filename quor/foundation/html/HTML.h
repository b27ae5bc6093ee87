#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db {
class Table;
}

// The HTML pages of a building's expense sheet, cash statement, proration and debtors, and of an
// owner's current account. Each builder empties `lista` and fills it with the lines of one section
// of a page from the current rows of the tables it is given; a builder that walks a table walks
// all of its rows from the first and leaves it at its end, and throws FallaDePlanilla with
// NoSePudoLeer when a read of that walk fails (its lines are then not the section).
// EscribirPaginaHTML writes the lines.
//
// Pages go to the web and by mail, so every text taken from a table is escaped (& < > ") and a
// mail address is percent-encoded in its "mailto:" link. Amounts use "." for decimals and ","
// for thousands.

// The field as a number with two decimals and thousands separators; empty when it is 0, missing
// or unreadable.
QString HTMLNumero(const db::Table &tabla, const QString &campo);
// The same in the currency format ("$ 1,234.56").
QString HTMLMoneda(const db::Table &tabla, const QString &campo);
// A text made safe for the page: & < > " become entities, line breaks stay.
QString HTMLTexto(const QString &texto);

void HTMLEncabezado(const QString &titulo, QStringList &lista);
void HTMLPie(QStringList &lista);
// Administration's letterhead with the moment of writing, then the liquidation's title.
void HTMLMembrete(const db::Table &admin, const db::Table &ctaEdificio, const db::Table &edificio,
                  QStringList &lista, const QDateTime &momento = QDateTime::currentDateTime());

// Expense-sheet page.
void HTMLPlanillaGastos(const db::Table &edificio, db::Table &planillas, QStringList &lista);
void HTMLTotalesPlanilla(const db::Table &ctaEdificio, QStringList &lista);

// Cash-statement page.
void HTMLEstadoCaja(const db::Table &admin, const db::Table &ctaEdificio, const db::Table &caja,
                    QStringList &lista);
void HTMLPieCaja(const db::Table &edificio, QStringList &lista);

// Proration page.
void HTMLProrrateo(const db::Table &edificio, db::Table &liquidacion, const QString &titulo,
                   QStringList &lista);

// Upper case of the letters a to z only, as page titles are written.
QString MayusculasPagina(const QString &texto);
// "BUILDING: ACCOUNT", the debtors page's title.
QString TituloMorosos(const QString &edificio, const QString &cuenta);

// Debtors page: each balance row's owner is looked up in `propietarios` by its code.
void HTMLCabeceraMorosos(const db::Table &admin, QStringList &lista,
                         const QDateTime &momento = QDateTime::currentDateTime());
void HTMLMorosos(db::Table &saldos, db::Table &propietarios, const QString &edificio,
                 const QString &cuenta, QStringList &lista);

// Owner's current-account page; the movements are the rows of `ctaCte`.
void HTMLCabeceraCtaCte(const db::Table &admin, const db::Table &ctaEdificio, const db::Table &edificio,
                        QStringList &lista, const db::Table &propietario,
                        const QDateTime &momento = QDateTime::currentDateTime());
void HTMLMovimientosCtaCte(db::Table &ctaCte, QStringList &lista);
void HTMLSaldosCtaCte(const db::Table &saldos, QStringList &lista);
