#pragma once

#include <QDate>
#include <QString>

// Values written into filter texts. A text or a date that comes from the data or from the user is
// always written through these, so that a quote in it can never end the value and change what
// the filter selects.

// 'texto', with every quote inside doubled.
QString TextoDeFiltro(const QString &texto);
// 'dd/mm/yyyy', as a filter compares it with a date field.
QString FechaDeFiltro(const QDate &fecha);
