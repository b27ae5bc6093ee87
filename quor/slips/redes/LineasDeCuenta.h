#pragma once

#include <QString>
#include <QStringList>

// The debit/credit list of a statement slip: one entry per line in each of three columns (text,
// debit, credit; the other amount empty), and the running total of what it adds, exact in whole
// ten-thousandths.
class LineasDeCuenta
{
public:
    // A line whose amount stands in the debits when 0 or more, else as its absolute value in the
    // credits; `importe` is added with its sign when `suma`.
    void agregarPorSigno(const QString &texto, double importe, bool suma = true);
    // A line always in the debits.
    void agregarDebito(const QString &texto, double importe, bool suma = true);
    // Adds to the total without a line.
    void sumar(double importe);

    double total() const;
    QString textos() const { return textos_.join(QLatin1Char('\n')); }
    QString debitos() const { return debitos_.join(QLatin1Char('\n')); }
    QString creditos() const { return creditos_.join(QLatin1Char('\n')); }

private:
    void agregar(const QString &texto, const QString &debito, const QString &credito);

    QStringList textos_, debitos_, creditos_;
    qint64 total_ = 0;
};
