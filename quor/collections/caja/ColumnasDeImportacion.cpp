/*
 * Lays out the import list's columns from two sets of data: a table of twelve initial columns and,
 * for each import mode, the changes to make from column 5 on. Both go through PonerAncho, which
 * hides a column of width 0 and otherwise widens it until its header text fits. That text is read
 * from the list, so a caption has to be set before its width. The last functions keep the payment
 * read with its row, in the data of the first column.
 */
#include "quor/collections/caja/ColumnasDeImportacion.h"

#include <QHeaderView>
#include <QList>
#include <QStyle>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The alignment serves the heading and, through AlineacionDeColumna, the cells. A mode changes
// captions and widths but not this, so column 5 stays centred under whatever caption it gets.
struct Columna {
    const char *titulo;
    int ancho;
    Qt::Alignment alineacion = Qt::AlignLeft;
};

const Columna Iniciales[] = {{"Fecha", 85},
                             {"Propietario", 65, Qt::AlignRight},
                             {"Nombre", 130},
                             {"Unidad", 50},
                             {"Cobrado", 65, Qt::AlignRight},
                             {"Punitorios", 40, Qt::AlignHCenter},
                             {"Días", 65, Qt::AlignRight},
                             {"Cuenta", 40, Qt::AlignRight},
                             {"Comisión", 65, Qt::AlignRight},
                             {"Acreditación", 85},
                             {"Canal", 50},
                             {"  ", 50}};

// What a mode sets on one column: a caption (none keeps it) and a width.
struct Cambio {
    int columna;
    const char *titulo;
    int ancho;
};

// Column 11 is not named here, so the reset in PonerColumnasDelModo leaves it visible with its
// first caption and width.
const QList<Cambio> PunitoriosYDias = {{5, "Punitorios", 65}, {6, "Dias", 40}, {7, nullptr, 0},
                                       {8, nullptr, 0},       {9, nullptr, 0},  {10, nullptr, 0}};

// A non-empty list has to begin with its lowest column, since PonerColumnasDelModo resets the
// columns from the first entry on. An empty list means the mode leaves the columns as they are.
QList<Cambio> CambiosDelModo(int modo)
{
    switch (modo) {
    case 2: case 4: case 6: case 8: case 9: case 10: case 12:
        return PunitoriosYDias;
    case 3:
        return QList<Cambio>{{5, "Terminal", 65}, {6, "Hora", 40}, {7, "Comisión", 65},
                             {8, nullptr, 0},     {9, nullptr, 0},  {10, nullptr, 0}};
    case 5:
        return QList<Cambio>{{5, nullptr, 0}, {6, nullptr, 0}, {7, nullptr, 0},
                             {8, nullptr, 0}, {9, nullptr, 0}, {10, nullptr, 0}};
    case 7:
        return QList<Cambio>{{5, "Días", 40},   {6, "Punitorios", 85},    {7, "Comisión", 85}, {8, "Cuenta", 40},
                             {9, "Tipo", 40}, {10, "Acreditación", 85}, {11, "Canal", 40}};
    case 11: case 18:
        // Column 8 keeps its first caption, "Comisión", which is an amount caption, so its 40 is a
        // floor that AnchoLegible raises until 9,999,999.99 fits.
        return QList<Cambio>{{5, "Punitorios", 65}, {6, "Dias", 40}, {7, nullptr, 0},
                             {8, nullptr, 40},      {9, nullptr, 0},  {10, nullptr, 0}};
    case 13:
        return QList<Cambio>{{5, "Período", 65}, {6, nullptr, 0}, {7, nullptr, 0},
                             {8, nullptr, 0},    {9, nullptr, 0}, {10, nullptr, 0}};
    case 14:
        return QList<Cambio>{{5, "Sucursal", 65}, {6, "Hora", 40}, {7, "Comisión", 65},
                             {8, nullptr, 0},     {9, nullptr, 0},  {10, nullptr, 0}};
    case 15:
        // An empty caption differs from a null one: it replaces the text, where null keeps it. The
        // "Canal" set on column 9 is also what the export looks for to add its channel heading.
        return QList<Cambio>{{5, "Cta", 30}, {6, "", 0},      {7, "Comisión", 65},
                             {8, "", 0},     {9, "Canal", 65}, {10, "", 0}};
    case 16: case 17:
        return QList<Cambio>{{5, "Punitorios", 65}, {6, "Dias", 40}, {7, "Comisión", 65},
                             {8, nullptr, 0},       {9, nullptr, 0},  {10, nullptr, 0}};
    default:
        return {};
    }
}

// The widths above are the least a column takes: its caption is read whole, and an amount column
// holds a payment of millions.
int AnchoLegible(const QTreeWidget *lista, int columna, int ancho)
{
    // Amount columns are known by caption, not by position, so the extra room follows "Punitorios"
    // when mode 7 moves it to column 6.
    static const QStringList importes{q("Cobrado"), q("Punitorios"), q("Comisión")};
    const QString titulo = lista->headerItem()->text(columna);
    const int margenes = 2 * lista->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, lista) + 8;
    // The caption is measured in the header's font and the sample amount in the list's. With 65
    // asked, a caption needing 50 and an amount needing 90, margins included, the column gets 90.
    int legible = lista->header()->fontMetrics().horizontalAdvance(titulo) + margenes;
    if (importes.contains(titulo))
        legible = std::max(legible, lista->fontMetrics().horizontalAdvance(q("9,999,999.99")) + margenes);
    return std::max(ancho, legible);
}

void PonerAncho(QTreeWidget *lista, int columna, int ancho)
{
    lista->setColumnHidden(columna, ancho == 0);
    if (ancho > 0)
        lista->setColumnWidth(columna, AnchoLegible(lista, columna, ancho));
}

} // namespace

void CrearColumnasDeImportacion(QTreeWidget *lista)
{
    QStringList titulos;
    for (const Columna &c : Iniciales)
        titulos << q(c.titulo);
    lista->setHeaderLabels(titulos);
    // Otherwise the last visible column would stretch over the free space and ignore its width.
    lista->header()->setStretchLastSection(false);
    for (int c = 0; c < int(std::size(Iniciales)); ++c) {
        PonerAncho(lista, c, Iniciales[c].ancho);
        lista->headerItem()->setTextAlignment(c, Iniciales[c].alineacion | Qt::AlignVCenter);
    }
}

void PonerColumnasDelModo(QTreeWidget *lista, int modo)
{
    const QList<Cambio> cambios = CambiosDelModo(modo);
    if (cambios.isEmpty())
        return;
    // Every import mode starts from the first columns, so that the captions over its cells are its
    // own and not those of a mode chosen before.
    for (int c = cambios.constFirst().columna; c < int(std::size(Iniciales)); ++c) {
        lista->headerItem()->setText(c, q(Iniciales[c].titulo));
        PonerAncho(lista, c, Iniciales[c].ancho);
    }
    // This second pass works on the restored columns, so a null caption means the initial one.
    for (const Cambio &cambio : cambios) {
        if (cambio.titulo)
            lista->headerItem()->setText(cambio.columna, q(cambio.titulo));
        PonerAncho(lista, cambio.columna, cambio.ancho);
    }
}

Qt::Alignment AlineacionDeColumna(int columna)
{
    return columna >= 0 && columna < int(std::size(Iniciales)) ? Iniciales[columna].alineacion : Qt::AlignLeft;
}

void MostrarColumnaDeComision(QTreeWidget *lista, int columna)
{
    // A visible column is left alone, as it may carry another caption in this mode.
    if (!lista->isColumnHidden(columna))
        return;
    lista->headerItem()->setText(columna, q("Comisión"));
    PonerAncho(lista, columna, 65);
}

void GuardarPagoLeido(QTreeWidgetItem *item, const std::optional<PagoLeido> &leido)
{
    // Without a reading an empty QVariant is stored, which also clears one kept before.
    item->setData(0, RolDelPago, leido ? QVariant::fromValue(*leido) : QVariant());
}

std::optional<PagoLeido> PagoLeidoDe(const QTreeWidgetItem *item)
{
    const QVariant leido = item->data(0, RolDelPago);
    // The type is checked first because value() would turn an empty or foreign variant into a
    // default PagoLeido, which would pass for a real reading.
    if (leido.metaType() != QMetaType::fromType<PagoLeido>())
        return std::nullopt;
    return leido.value<PagoLeido>();
}
