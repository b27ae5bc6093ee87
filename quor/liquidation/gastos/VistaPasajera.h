#pragma once

#include "platform/db/Table.h"

// A filter and index a voucher operation puts on a shared table object for its own work: when it
// goes, by any path, the object is left unfiltered in its primary order, as other windows expect.
class VistaPasajera
{
public:
    explicit VistaPasajera(db::Table &tabla) : tabla_(tabla) {}
    ~VistaPasajera()
    {
        if (tabla_.state() == db::Table::State::Edit || tabla_.state() == db::Table::State::Insert)
            tabla_.cancel();
        tabla_.setFiltered(false);
        tabla_.setFilter(QString());
        tabla_.setIndexName(QString());
    }
    VistaPasajera(const VistaPasajera &) = delete;
    VistaPasajera &operator=(const VistaPasajera &) = delete;

private:
    db::Table &tabla_;
};
