#pragma once

#include "platform/report/model/Page.h"

#include <QString>

#include <vector>

class QWidget;
namespace db { class Table; }

// "Cuenta Corriente Proveedores": the statement of the account rows of `cuenta` as filtered,
// titled with the supplier's name and today's date; a debit or credit of nothing is left blank.
// Its shading goes on from where the previous printing left it. Returns the pages.
std::vector<report::Page> PaginasCtaProve(db::Table &cuenta, const QString &proveedor, const QString &administrador);
// The same over the data module's account, previewed modally.
void PrevisualizarCtaProve(const QString &proveedor, QWidget *parent);
