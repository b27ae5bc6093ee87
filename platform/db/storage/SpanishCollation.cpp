#include "platform/db/storage/SpanishCollation.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

namespace db::SpanishCollation {

namespace {

// ICU compares UTF-8 as SQLite hands it over, with no conversion per call (QCollator would need
// two QStrings for every comparison of an index search or a sort). A collator that is no longer
// changed may be shared by every connection of the process.
UCollator *collator(UColAttributeValue strength)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *opened = ucol_open("es", &status);
    if (U_FAILURE(status))
        return nullptr;
    ucol_setStrength(opened, strength);
    return opened;
}

UCollator *orderCollator()
{
    static UCollator *const order = collator(UCOL_SECONDARY);
    return order;
}

UCollator *searchCollator()
{
    static UCollator *const search = collator(UCOL_PRIMARY);
    return search;
}

int compare(void *context, int leftLength, const void *left, int rightLength, const void *right)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = ucol_strcollUTF8(static_cast<UCollator *>(context), static_cast<const char *>(left),
                                                     leftLength, static_cast<const char *>(right), rightLength, &status);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

} // namespace

bool install(sqlite3 *connection)
{
    UCollator *order = orderCollator();
    UCollator *search = searchCollator();
    return order && search
        && sqlite3_create_collation(connection, Order, SQLITE_UTF8, order, compare) == SQLITE_OK
        && sqlite3_create_collation(connection, Search, SQLITE_UTF8, search, compare) == SQLITE_OK;
}

} // namespace db::SpanishCollation
