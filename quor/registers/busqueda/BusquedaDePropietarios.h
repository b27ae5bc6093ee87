#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace db { class Database; }

// The columns the owner search shows and searches, in their order.
extern const QStringList ColumnasDeBusqueda;

// The owners of every building whose name, address, postal code, town, province, phones, e-mail
// or keys hold `texto` (trimmed) anywhere, in any case. The text is a bound value whose "%" and "_"
// count as themselves, never part of the statement. One row per owner with the values of
// ColumnasDeBusqueda. Nothing is searched for an empty text. False, with no row and the engine's
// reason in `motivo` when given, when the statement fails or its rows could not all be read.
bool BuscarPropietarios(const std::shared_ptr<db::Database> &base, const QString &texto, QList<QVariantList> &filas,
                        QString *motivo = nullptr);

// The result label: "La búsqueda de <texto> no obtuvo ningún resultado.", "Se encontró un
// registro." or "Se encontraron <n> registros.".
QString TextoDeResultado(const QString &texto, int filas);
