#pragma once

class TDM1;

// While it lives the balances do not follow the current owner and are unfiltered, so an operation
// that walks the owners finds each balance row by key; the data module's flags come back after.
class SaldosSinSeguir
{
public:
    explicit SaldosSinSeguir(TDM1 &dm);
    ~SaldosSinSeguir();
    SaldosSinSeguir(const SaldosSinSeguir &) = delete;
    SaldosSinSeguir &operator=(const SaldosSinSeguir &) = delete;

private:
    TDM1 &dm_;
    bool propietario_, cuenta_;
};
