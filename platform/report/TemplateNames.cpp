/*
 * Walks the bands in order and stops at the first name that matches nothing, leaving the message
 * in `m_error`. A first pass checks the bands' own tables; a second checks parents, group
 * expressions and elements. A field with no table of its own is looked up in the table its band
 * reads, which tableOf() works out. A non-empty `m_error.message` doubles as the stop signal, so
 * the loops over bands and elements test it before each step.
 */
#include "platform/report/TemplateNames.h"

#include "platform/report/data/Expression.h"

namespace report {

namespace {

// An empty `dataField` gives false, so an element not bound to a field is passed over rather than
// reported.
bool readsField(const Element &element)
{
    switch (element.kind) {
    case ElementKind::DataField:
    case ElementKind::DataImage:
    case ElementKind::DataRichText:
    case ElementKind::BarCode: return !element.dataField.isEmpty();
    default: return false;
    }
}

class NameCheck
{
public:
    NameCheck(const Report &report, const ReportData &data, const TemplatePlaces &places)
        : m_report(report), m_data(data), m_places(places)
    {
        // The first enabled Detail band sets the main table; with none, `m_mainTable` stays empty
        // and a field that relies on it is reported as having no table.
        for (const Band &band : report.bands)
            if (band.kind == BandKind::Detail && band.enabled) {
                m_mainTable = band.dataSet;
                break;
            }
    }

    // The bands' tables come first: a misspelt table is told where it is written, not where a
    // band above it first reads one of its fields.
    bool run(TemplateError *error)
    {
        for (int b = 0; b < int(m_report.bands.size()) && m_error.message.isEmpty(); ++b) {
            const Band &band = m_report.bands[size_t(b)];
            if (!band.dataSet.isEmpty())
                tableExists(b, -1, QStringLiteral("dataSet"), band.dataSet);
        }
        for (int b = 0; b < int(m_report.bands.size()) && m_error.message.isEmpty(); ++b)
            checkBand(b);
        if (m_error.message.isEmpty())
            return true;
        if (error)
            *error = m_error;
        return false;
    }

private:
    void fail(int band, int element, const QString &key, int offset, const QString &message)
    {
        const TemplatePlaces::Place place = m_places.at(band, element, key);
        // Without a known place the column stays 0, rather than becoming the bare offset.
        m_error = {message, place.line, place.line > 0 ? place.column + offset : 0};
    }

    // The table a band's fields are read from when they name none.
    QString tableOf(const Band &band, int depth = 0) const
    {
        if (band.kind == BandKind::SubDetail)
            return band.dataSet;
        // A Child reads what its parent reads, through further Child levels if need be. `depth`
        // ends a chain of bands that name each other: with 3 bands, at most 3 parents are followed
        // before falling back to the main table.
        if (band.kind == BandKind::Child && depth < int(m_report.bands.size()))
            for (const Band &other : m_report.bands)
                if (other.name.compare(band.parent, Qt::CaseInsensitive) == 0)
                    return tableOf(other, depth + 1);
        return m_mainTable;
    }

    bool tableExists(int band, int element, const QString &key, const QString &table)
    {
        if (m_data.find(table))
            return true;
        fail(band, element, key, 0, QStringLiteral("No existe la tabla \"%1\"").arg(table));
        return false;
    }

    void checkField(int band, int element, const QString &key, int offset, const QString &table, const QString &field)
    {
        const DataSource *source = m_data.find(table);
        // Tested before `source`, so that an empty table name gets its own message.
        if (table.isEmpty())
            fail(band, element, key, offset, QStringLiteral("El campo \"%1\" no tiene tabla: la banda no recorre ninguna").arg(field));
        else if (!source)
            fail(band, element, key, offset, QStringLiteral("No existe la tabla \"%1\"").arg(table));
        else if (!source->hasField(field))
            fail(band, element, key, offset, QStringLiteral("La tabla \"%1\" no tiene el campo \"%2\"").arg(table, field));
    }

    // An expression is written quoted: its text starts one character after its value.
    void checkExpression(int band, int element, const QString &key, const QString &text, const QString &table)
    {
        // With a value at column 12 and a reference at position 4, the offset is 5 and the error
        // points at column 17.
        for (const FieldReference &ref : Expression::parse(text).fields()) {
            checkField(band, element, key, 1 + ref.position, ref.table.isEmpty() ? table : ref.table, ref.field);
            if (!m_error.message.isEmpty())
                return;
        }
    }

    void checkBand(int b)
    {
        const Band &band = m_report.bands[size_t(b)];
        // The parent is checked first because tableOf() would quietly fall back to the main table
        // for one that does not exist.
        if (!band.parent.isEmpty() && !std::any_of(m_report.bands.begin(), m_report.bands.end(), [&](const Band &other) {
                return other.name.compare(band.parent, Qt::CaseInsensitive) == 0;
            }))
            return fail(b, -1, QStringLiteral("parent"), 0, QStringLiteral("No existe la banda \"%1\"").arg(band.parent));
        const QString table = tableOf(band);
        if (band.kind == BandKind::GroupHeader)
            checkExpression(b, -1, QStringLiteral("expression"), band.expression, table);
        for (int e = 0; e < int(band.elements.size()) && m_error.message.isEmpty(); ++e) {
            const Element &element = band.elements[size_t(e)];
            // A misspelt table is reported at `dataSet`, before the field check could report it at
            // `dataField`.
            if (!element.dataSet.isEmpty() && !tableExists(b, e, QStringLiteral("dataSet"), element.dataSet))
                return;
            if (readsField(element))
                checkField(b, e, QStringLiteral("dataField"), 0, element.dataSet.isEmpty() ? table : element.dataSet,
                           element.dataField);
            else if (element.kind == ElementKind::Expression) // reads the band's table unless it names another
                checkExpression(b, e, QStringLiteral("text"), element.text, table);
        }
    }

    const Report &m_report;
    const ReportData &m_data;
    const TemplatePlaces &m_places;
    QString m_mainTable;
    TemplateError m_error;
};

} // namespace

bool checkTemplateNames(const Report &report, const ReportData &data, const TemplatePlaces &places, TemplateError *error)
{
    return NameCheck(report, data, places).run(error);
}

} // namespace report
