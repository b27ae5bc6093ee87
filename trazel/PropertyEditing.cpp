/*
 * Converts property values between the template file's notation and the text shown in the grid.
 * The key alone decides the form, so both directions agree on it, and an empty text passes through
 * unchanged because it stands for the default.
 */
#include "trazel/PropertyEditing.h"

#include "platform/report/TemplateValue.h"

namespace trazel {

namespace {

enum class Form { Text, List, Other };

// A key in neither list counts as Other and is shown just as the file has it.
Form formOf(const QString &key)
{
    static const QStringList texts{"name", "title", "file", "filter", "index", "master", "table", "resultField", "sql",
                                   "expression", "dataSet", "parent", "text", "dataField", "mask", "font"};
    static const QStringList lists{"masterFields", "detailFields", "sourceFields", "keyFields"};
    return texts.contains(key) ? Form::Text : lists.contains(key) ? Form::List : Form::Other;
}

} // namespace

QString shownValue(const QString &key, const QString &fileText)
{
    if (fileText.isEmpty())
        return fileText;
    switch (formOf(key)) {
    case Form::Text:
        // decode() gives a false result on success; text it cannot read falls through and is shown
        // raw.
        if (QString text; !report::templatevalue::decode(fileText, text))
            return text;
        break;
    case Form::List:
        if (QStringList list; !report::templatevalue::decode(fileText, list))
            return list.join(QStringLiteral(", "));
        break;
    case Form::Other: break;
    }
    return fileText;
}

QString fileValue(const QString &key, const QString &shown)
{
    if (shown.isEmpty())
        return shown;
    switch (formOf(key)) {
    case Form::Text: return report::templatevalue::encode(shown);
    case Form::List: {
        QStringList list;
        // "EDIFICIO,CUENTA" and "EDIFICIO, CUENTA" give the same two entries; a trailing comma
        // adds an empty one.
        for (const QString &part : shown.split(u','))
            list << part.trimmed();
        return report::templatevalue::encode(list);
    }
    case Form::Other: break;
    }
    // Spaces around a number or keyword are dropped, while those of a Text value are kept. Spaces
    // alone become empty, and so the default.
    return shown.trimmed();
}

} // namespace trazel
