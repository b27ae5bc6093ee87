#pragma once

class TDM1;

// What the account's print and its page read: the second table object of the current accounts,
// `CtaCte2`, open for as long as this lives on the entries of the view of `CtaCte` from the date
// of the entry it stands on, and standing on the first of them. Closed again, unfiltered, when
// this goes.
class VistaDeImpresion
{
public:
    explicit VistaDeImpresion(TDM1 &dm);
    ~VistaDeImpresion();
    VistaDeImpresion(const VistaDeImpresion &) = delete;
    VistaDeImpresion &operator=(const VistaDeImpresion &) = delete;

    // False, with the table's error, when it could not be opened so.
    bool abierta() const { return abierta_; }

private:
    TDM1 &dm_;
    bool abierta_ = false;
};
