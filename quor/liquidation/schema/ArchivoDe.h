#pragma once

#include "platform/db/storage/TableLayout.h"

// The layout of the archive of a live table ("Gastos" -> "GastosOld"): the same fields and
// primary key, so that rows move between the two by key, and no secondary index, since an
// archive is an empty copy of the table file and its primary index only.
db::TableLayout ArchivoDe(const db::TableLayout &tabla);
