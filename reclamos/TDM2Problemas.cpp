#include "reclamos/TDM2.h"

#include "reclamos/FilasLeidas.h"

#include "platform/db/Table.h"

#include <QTreeWidget>

namespace {

TProblemas *ProblemaDe(const QTreeWidgetItem *item)
{
    return static_cast<TProblemas *>(item->data(0, Qt::UserRole).value<void *>());
}

// A problem hangs from "Todos"; a sub-problem from its problem, when the tree has it.
void Colgar(QTreeWidgetItem &todos, TProblemas &problema)
{
    QTreeWidgetItem *padre = problema.Padre == 0 ? &todos : nullptr;
    for (int i = 0; !padre && i < todos.childCount(); ++i)
        if (ProblemaDe(todos.child(i))->Codigo == problema.Padre)
            padre = todos.child(i);
    if (!padre)
        return;
    auto *item = new QTreeWidgetItem(padre, {problema.Descripcion});
    item->setData(0, Qt::UserRole, QVariant::fromValue<void *>(&problema));
}

} // namespace

void TDM2::CargarProblemas()
{
    LiberarProblemas();
    QTreeWidgetItem *todos = TVProblemas ? new QTreeWidgetItem(TVProblemas.data(), {QStringLiteral("Todos")}) : nullptr;
    const bool leidos = LeerFilasOAvisar(*problemasBuscados_, QStringLiteral("la lista de problemas"), [&](db::Table &problemas) {
        auto problema = std::make_unique<TProblemas>();
        problema->Codigo = int(problemas.fieldByName(QStringLiteral("CODIGO"))->asInteger());
        problema->Padre = int(problemas.fieldByName(QStringLiteral("PADRE"))->asInteger());
        problema->Descripcion = problemas.fieldByName(QStringLiteral("DESCRIPCION"))->asString();
        if (todos)
            Colgar(*todos, *problema);
        ListaProblemas.push_back(std::move(problema));
    });
    // Part of the problems is not shown as the list: the tree stays empty until it is read again.
    if (!leidos)
        LiberarProblemas();
    else if (todos)
        todos->setExpanded(true);
    emit ProblemasCargados();
}

// The tree's items point at the records, so they go first.
void TDM2::LiberarProblemas()
{
    if (TVProblemas)
        TVProblemas->clear();
    ListaProblemas.clear();
}

TProblemas *TDM2::ProblemaDelItem(const QTreeWidgetItem *item)
{
    return item ? ProblemaDe(item) : nullptr;
}
