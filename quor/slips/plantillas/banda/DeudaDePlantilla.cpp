/*
 * Gathers the debt lines of one template run and writes them out in a single go. Between empezar
 * and guardar the optional list is open and ofrecer fills it; guardar takes the list away, so
 * later offers fall through until the next empezar. The two free functions build the text of a
 * line and do not touch that state.
 */
#include "quor/slips/plantillas/banda/DeudaDePlantilla.h"

#include "quor/slips/boletas/ArchivoDeDeuda.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"

#include "common/Dinero.h"
#include "quor/foundation/utiles/UtilesFechas.h"

#include <utility>

void DeudaDePlantilla::empezar()
{
    LineasDeuda = QStringList();
    DeudaGuardada = false;
    LineasLink = QStringList();
}

void DeudaDePlantilla::ofrecer(const QString &linea)
{
    if (DeudaGuardada || !LineasDeuda || linea.isEmpty() || LineasDeuda->contains(linea))
        return;
    LineasDeuda->append(linea);
}

void DeudaDePlantilla::guardar(const ContextoDeBoletas &contexto)
{
    guardar(ArchivoDeDeudaDeHoja(contexto));
}

void DeudaDePlantilla::guardar(const QString &archivo)
{
    if (!LineasDeuda)
        return;
    // The list leaves the member before anything is written, so it is gone even if the write
    // throws; DeudaGuardada turns true only after a write that returned.
    const QStringList lineas = *std::exchange(LineasDeuda, std::nullopt);
    if (lineas.isEmpty())
        return;
    EscribirArchivoDeDeuda(archivo, lineas);
    DeudaGuardada = true;
}

QString ImporteDeDeuda(double importe)
{
    // Works in whole cents: 1234.5 is 12345000 ten-thousandths, so 123450 cents, 1234 with a rest
    // of 50.
    const qint64 centavos = Dinero::ADiezmilesimos(Dinero::RedondearCentavos(importe)) / 100;
    QString texto = QString::number(qAbs(centavos) / 100);
    if (const qint64 resto = qAbs(centavos) % 100) {
        // A rest of 5 has to become "05", or 0.05 would read as 0.5.
        texto += QLatin1Char('.') + QString::number(resto).rightJustified(2, QLatin1Char('0'));
        // The rest is not zero here, so at most one zero can trail: ".50" becomes ".5".
        if (texto.endsWith(QLatin1Char('0')))
            texto.chop(1);
    }
    // The sign comes from the rounded cents, so -0.05 keeps its minus although its whole part is
    // 0, and an amount that rounds to nothing prints "0".
    return centavos < 0 ? QLatin1Char('-') + texto : texto;
}

QString LineaDeDeudaDePlantilla(const ContextoDeBoletas &c, qint64 tercerCampo, qint64 propietario, double importe1,
                                double importe2, const QString &codigo, const QString &codigoElectronico)
{
    QStringList campos{QStringLiteral("FAC ") + c.descripcion,
                       QString::number(c.cuenta),
                       QString::number(tercerCampo),
                       QString::number(propietario),
                       FechaCorta(c.vence),
                       ImporteDeDeuda(importe1),
                       c.vence2.isValid() ? FechaCorta(c.vence2) : QString(),
                       ImporteDeDeuda(importe2),
                       codigo};
    // An invalid VENCE2 still holds its empty column above, so this code stays the tenth field.
    if (!codigoElectronico.isEmpty())
        campos << codigoElectronico;
    return campos.join(QLatin1Char('\t'));
}
