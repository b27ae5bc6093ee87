#pragma once

#include <QDate>

class QDateEdit;

// The date pickers of the ledger's readers: "dd/mm/aaaa" with a calendar, starting on `dia`.
QDateEdit *SelectorDelDia(const QDate &dia);
