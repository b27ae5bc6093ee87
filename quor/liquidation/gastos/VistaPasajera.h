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

// The same for an operation that reaches into a table object another window keeps filtered and
// ordered for its own list: when this goes, by any path, the object has its filter and index back.
class VistaConservada
{
public:
    explicit VistaConservada(db::Table &tabla)
        : tabla_(tabla), filtro_(tabla.filter()), filtrada_(tabla.isFiltered()), indice_(tabla.indexName())
    {
    }
    ~VistaConservada()
    {
        if (tabla_.state() == db::Table::State::Edit || tabla_.state() == db::Table::State::Insert)
            tabla_.cancel();
        tabla_.setFiltered(false);
        tabla_.setFilter(filtro_);
        tabla_.setIndexName(indice_);
        tabla_.setFiltered(filtrada_);
    }
    VistaConservada(const VistaConservada &) = delete;
    VistaConservada &operator=(const VistaConservada &) = delete;

private:
    db::Table &tabla_;
    QString filtro_;
    bool filtrada_;
    QString indice_;
};
