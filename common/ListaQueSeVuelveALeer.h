#pragma once

#include <QObject>

#include <functional>

namespace db { class Database; }

// Fills a list a window offers (a drop-down of rubros or accounts, a list to choose from) with
// `llenar`, which reads its rows, fills `lista` and tells a read that failed (false then). A list
// whose read failed is read again by itself once it can: when the tables another session held are
// free again, or a new connection answers after the server was away, as long as `lista` lives and
// until one reading succeeds or `lista` is filled anew. Nobody need open the window again.
void LlenarYVolverALeer(QObject &lista, db::Database &base, const std::function<bool()> &llenar);
