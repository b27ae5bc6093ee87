/*
 * Builds the Spanish message for a failed read and the noun phrases that go into it. Each phrase
 * starts with its article and is meant as `que` for NoSePudoLeer(), which takes the verb's number
 * from that article, so rewording a phrase can change the verb. Identifiers go through toString(),
 * so a null one adds nothing after the words.
 */
#include "common/LecturaFallida.h"

QString NoSePudoLeer(const QString &que, const QString &motivo)
{
    // The verb agrees with what was read, as its article says: "los saldos", "las órdenes".
    const bool plural = que.startsWith(QStringLiteral("los ")) || que.startsWith(QStringLiteral("las "));
    // All four values go in with one arg() call, so a "%1" inside `motivo` stays as text. "los
    // saldos" gives "pudieron", "la lista" gives "pudo".
    return QStringLiteral("No se %1 leer %2: %3\r%4")
        .arg(plural ? QStringLiteral("pudieron") : QStringLiteral("pudo"), que, motivo, NingunDatoCambiado());
}

QString NingunDatoCambiado()
{
    return QStringLiteral("No se cambió ningún dato.");
}

QString ElEdificio(const QVariant &edificio)
{
    return QStringLiteral("el edificio ") + edificio.toString();
}

QString ElPropietario(const QVariant &propietario)
{
    return QStringLiteral("el propietario ") + propietario.toString();
}

QString LosSaldos(const QVariant &propietario)
{
    // The one phrase here with a plural article, hence the one that reads "No se pudieron leer".
    return QStringLiteral("los saldos del propietario ") + propietario.toString();
}

QString LaUltimaLiquidacion(const QVariant &edificio)
{
    return QStringLiteral("la última liquidación del edificio ") + edificio.toString();
}

QString LaUltimaPlanilla(const QVariant &edificio, const QVariant &cuenta)
{
    // The account fills the first place although it is the second parameter: building 5 and
    // account 1 give "la cuenta 1 del edificio 5".
    return QStringLiteral("la última planilla de la cuenta %1 del edificio %2").arg(cuenta.toString(), edificio.toString());
}

QString LaListaDeEdificios()
{
    return QStringLiteral("la lista de edificios");
}

QString LaListaDeProveedores()
{
    return QStringLiteral("la lista de proveedores");
}

QString LaListaDeRubros()
{
    return QStringLiteral("la lista de rubros");
}

QString LaListaDeCuentasBancarias()
{
    return QStringLiteral("la lista de cuentas bancarias");
}

QString LaListaDePropietarios(const QVariant &edificio)
{
    return QStringLiteral("la lista de propietarios del edificio ") + edificio.toString();
}

QString LaListaDeCuentas(const QVariant &edificio)
{
    return QStringLiteral("la lista de cuentas del edificio ") + edificio.toString();
}

QString LaListaDePeriodos(const QVariant &edificio)
{
    return QString::fromUtf8("la lista de períodos del edificio ") + edificio.toString();
}

QString LaCuentaDeCobranza(const QVariant &edificio)
{
    return QStringLiteral("la cuenta de cobranza del edificio ") + edificio.toString();
}
