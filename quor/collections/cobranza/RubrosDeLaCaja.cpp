/*
 * Matches the rows of the rubros table against seven fixed descriptions and keeps their codes as
 * text. LeerRubrosDeLaCaja fills the structure, and RubrosFaltantes turns it into the message that
 * holds the desk back, a failed read taking precedence over missing codes. CodigoParaAdeudadas
 * works apart from the table, on the text of one code.
 */
#include "quor/collections/cobranza/RubrosDeLaCaja.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"

#include <utility>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

RubrosDeLaCaja LeerRubrosDeLaCaja(db::Table &rubros)
{
    RubrosDeLaCaja r;
    // The pairs point into `r`, so a match writes straight to its field. The names must be in
    // capitals, as they are compared with upper-cased text.
    const std::pair<QString, QString *> nombres[] = {
        {q("EXPENSAS"), &r.expensas},     {q("EXPENSAS ADEUDADAS"), &r.adeudadas},
        {q("PUNITORIOS"), &r.punitorios}, {q("REINTEGROS"), &r.reintegros},
        {q("DEPOSITOS"), &r.depositos},   {q("DEPOSITOS RIPSA"), &r.depositosRipsa},
        {q("GASTOS BANCARIOS"), &r.gastosBancarios}};
    // Starts from an empty structure instead of `r`, so codes found before a failing `next()` are
    // dropped.
    const auto fallida = [&rubros] {
        RubrosDeLaCaja ninguno;
        ninguno.fallaDeLectura = rubros.lastError().message;
        return ninguno;
    };
    if (!rubros.first())
        return fallida();
    while (!rubros.isEmpty() && !rubros.eof()) {
        const QString descripcion = rubros.fieldByName(q("DESCRIPCION"))->asString().toUpper();
        for (const auto &[nombre, codigo] : nombres)
            if (descripcion == nombre)
                *codigo = rubros.fieldByName(q("CODIGO"))->asString();
        if (!rubros.next())
            return fallida();
    }
    return r;
}

QString RubrosFaltantes(const RubrosDeLaCaja &r)
{
    if (!r.fallaDeLectura.isEmpty())
        return NoSePudoLeer(q("la tabla de rubros"), r.fallaDeLectura);
    QString faltantes;
    // DEPOSITOS RIPSA and GASTOS BANCARIOS are left out: their codes may be empty without a
    // message.
    for (const auto &[codigo, nombre] : {std::pair{&r.expensas, "EXPENSAS"}, {&r.adeudadas, "EXPENSAS ADEUDADAS"},
                                         {&r.punitorios, "PUNITORIOS"}, {&r.reintegros, "REINTEGROS"},
                                         {&r.depositos, "DEPOSITOS"}})
        if (codigo->isEmpty())
            faltantes += q("Falta la definición del rubro \"") + q(nombre) + q("\".\r");
    return faltantes;
}

std::optional<int> CodigoParaAdeudadas(const QString &expensas)
{
    // `toInt` clears `numero` for an empty or non-numeric text; "12" gives 14.
    bool numero = false;
    const int codigo = expensas.toInt(&numero);
    if (!numero || codigo == 0)
        return std::nullopt;
    return codigo + 2;
}
