/*
 * Shows properties as rows of caption and value and reports which values the user changed.
 * setRows() fills the table and remembers the values it started from; edits() later compares each
 * row with that memory by position, so the rows must stay in the order they were given. The rows
 * are looked up by the property key stored in the caption cell, since the caption is only for
 * reading. The grid also widens its minimum width to suit its texts.
 */
#include "trazel/PropertyGrid.h"

#include <QHeaderView>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace trazel {

PropertyGrid::PropertyGrid(QWidget *parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("PropertyGrid"));
    setHorizontalHeaderLabels({QStringLiteral("Propiedad"), QStringLiteral("Valor")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // A typed value can be longer than the first one, so the width is worked out again after a
    // change. fitToTexts() alters no item and so cannot set this off again.
    connect(this, &QTableWidget::itemChanged, this, &PropertyGrid::fitToTexts);
}

QString PropertyGrid::caption(const QString &key)
{
    // Captions are not unique: "table" and "dataSet" both read "Tabla", so a caption cannot be
    // used to find a property. The map is built once, on the first call.
    static const QHash<QString, QString> captions{
        {QStringLiteral("name"), QStringLiteral("Nombre")},
        {QStringLiteral("title"), QStringLiteral("Título")},
        {QStringLiteral("paper"), QStringLiteral("Papel")},
        {QStringLiteral("orientation"), QStringLiteral("Orientación")},
        {QStringLiteral("width"), QStringLiteral("Ancho")},
        {QStringLiteral("height"), QStringLiteral("Alto")},
        {QStringLiteral("marginLeft"), QStringLiteral("Margen izquierdo")},
        {QStringLiteral("marginTop"), QStringLiteral("Margen superior")},
        {QStringLiteral("marginRight"), QStringLiteral("Margen derecho")},
        {QStringLiteral("marginBottom"), QStringLiteral("Margen inferior")},
        {QStringLiteral("columns"), QStringLiteral("Columnas")},
        {QStringLiteral("columnSpace"), QStringLiteral("Espacio entre columnas")},
        {QStringLiteral("printIfEmpty"), QStringLiteral("Imprimir sin filas")},
        {QStringLiteral("firstPageHeader"), QStringLiteral("Encabezado en la primera página")},
        {QStringLiteral("lastPageFooter"), QStringLiteral("Pie en la última página")},
        {QStringLiteral("file"), QStringLiteral("Archivo")},
        {QStringLiteral("filter"), QStringLiteral("Filtro")},
        {QStringLiteral("index"), QStringLiteral("Índice")},
        {QStringLiteral("master"), QStringLiteral("Tabla maestra")},
        {QStringLiteral("masterFields"), QStringLiteral("Campos de la maestra")},
        {QStringLiteral("detailFields"), QStringLiteral("Campos del detalle")},
        {QStringLiteral("sourceFields"), QStringLiteral("Campos propios")},
        {QStringLiteral("table"), QStringLiteral("Tabla")},
        {QStringLiteral("keyFields"), QStringLiteral("Campos clave")},
        {QStringLiteral("resultField"), QStringLiteral("Campo mostrado")},
        {QStringLiteral("sql"), QStringLiteral("Consulta SQL")},
        {QStringLiteral("color"), QStringLiteral("Color")},
        {QStringLiteral("frame"), QStringLiteral("Marco")},
        {QStringLiteral("frameColor"), QStringLiteral("Color del marco")},
        {QStringLiteral("frameWidth"), QStringLiteral("Grosor del marco")},
        {QStringLiteral("enabled"), QStringLiteral("Habilitada")},
        {QStringLiteral("expression"), QStringLiteral("Expresión")},
        {QStringLiteral("dataSet"), QStringLiteral("Tabla")},
        {QStringLiteral("parent"), QStringLiteral("Banda madre")},
        {QStringLiteral("newPage"), QStringLiteral("Nueva página")},
        {QStringLiteral("left"), QStringLiteral("Izquierda")},
        {QStringLiteral("top"), QStringLiteral("Arriba")},
        {QStringLiteral("text"), QStringLiteral("Texto")},
        {QStringLiteral("dataField"), QStringLiteral("Campo")},
        {QStringLiteral("mask"), QStringLiteral("Máscara")},
        {QStringLiteral("systemData"), QStringLiteral("Dato del sistema")},
        {QStringLiteral("shape"), QStringLiteral("Forma")},
        {QStringLiteral("barcode"), QStringLiteral("Código de barras")},
        {QStringLiteral("font"), QStringLiteral("Fuente")},
        {QStringLiteral("fontSize"), QStringLiteral("Tamaño de la fuente")},
        {QStringLiteral("fontStyle"), QStringLiteral("Estilo de la fuente")},
        {QStringLiteral("fontColor"), QStringLiteral("Color de fuente")},
        {QStringLiteral("alignment"), QStringLiteral("Alineación")},
        {QStringLiteral("wordWrap"), QStringLiteral("Ajustar el texto")},
        {QStringLiteral("autoStretch"), QStringLiteral("Crecer con el texto")},
        {QStringLiteral("visible"), QStringLiteral("Visible")},
        {QStringLiteral("background"), QStringLiteral("Fondo")},
        {QStringLiteral("stretchImage"), QStringLiteral("Estirar la imagen")},
    };
    // A key without a caption shows as itself, so a new property still gets a readable row.
    return captions.value(key, key);
}

void PropertyGrid::setRows(const QList<std::pair<QString, QString>> &keysAndValues)
{
    // The starting point for edits(); calling setRows() again discards whatever was typed before.
    m_initial = keysAndValues;
    setRowCount(int(keysAndValues.size()));
    for (int row = 0; row < rowCount(); ++row) {
        // The qualified name is needed because the local variable `caption` hides the method. The
        // table takes ownership of the items given to setItem().
        auto *caption = new QTableWidgetItem(PropertyGrid::caption(keysAndValues[row].first));
        // Enabled alone means the caption can be neither selected nor edited; the value cell keeps
        // the default flags and stays editable.
        caption->setFlags(Qt::ItemIsEnabled);
        // rowOf() searches for this key.
        caption->setData(Qt::UserRole, keysAndValues[row].first);
        setItem(row, 0, caption);
        setItem(row, 1, new QTableWidgetItem(keysAndValues[row].second));
    }
    fitToTexts();
}

void PropertyGrid::fitToTexts()
{
    const int texts = sizeHintForColumn(0) + sizeHintForColumn(1);
    // Besides the texts, room is left for the frame on both sides and a vertical scroll bar, which
    // would otherwise cover part of the values.
    const int needed = texts + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The limit keeps a long text, such as an SQL query, from pushing the dialog off the screen:
    // with 1920 pixels available the minimum never passes 1440. Multiplying before dividing avoids
    // losing the fraction.
    setMinimumWidth(std::min(needed, screen()->availableGeometry().width() * 3 / 4));
}

int PropertyGrid::rowOf(const QString &key) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (item(row, 0)->data(Qt::UserRole).toString() == key)
            return row;
    return -1;
}

QString PropertyGrid::value(const QString &key) const
{
    const int row = rowOf(key);
    // An unknown key gives an empty text, the same as a property whose value is empty.
    return row < 0 ? QString() : item(row, 1)->text();
}

void PropertyGrid::setValue(const QString &key, const QString &value)
{
    // An unknown key is ignored. The remembered starting value is left alone, so a value set here
    // counts as an edit just like a typed one.
    if (const int row = rowOf(key); row >= 0)
        item(row, 1)->setText(value);
}

QHash<QString, QString> PropertyGrid::edits() const
{
    QHash<QString, QString> changed;
    // Only a difference from the starting text counts, so a value typed and then put back is no
    // edit. A group whose widths are 10 and 20 starts with an empty width row: left empty, each
    // element keeps its own, while 15 goes to both. Emptying a row that had a value is an edit
    // with empty text, which asks for the default.
    for (int row = 0; row < rowCount(); ++row)
        if (item(row, 1)->text() != m_initial[row].second)
            changed.insert(m_initial[row].first, item(row, 1)->text());
    return changed;
}

} // namespace trazel
