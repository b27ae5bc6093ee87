/*
 * Builds a Padron from a file, the clipboard or an existing coefficient column. The first two go
 * through LeerPadron, which cuts the lines into fields; PadronDeColumna fills the rows straight
 * from the owners' table. Cells can then be read with celda, which answers empty outside the
 * roster, so its callers need no bounds check.
 */
#include "quor/registers/coeficientes/Padron.h"

#include "quor/registers/comun/ArchivoDeTexto.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/comun/PosicionGuardada.h"
#include "quor/registers/comun/RecorridoDeRegistros.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "platform/db/Table.h"

#include <QRegularExpression>

QString Padron::celda(int fila, int columna) const
{
    if (fila < 0 || fila >= filas.size() || columna < 0 || columna >= columnas)
        return QString();
    // A row may hold fewer fields than `columnas`; value() then gives an empty text where at()
    // would be out of range.
    return filas.at(fila).value(columna);
}

QString Padron::lineaRechazada(int fila, const QString &motivo) const
{
    return QStringLiteral("Línea %1 del padrón (%2): %3").arg(fila + 1).arg(celda(fila, 0), motivo);
}

Padron LeerPadron(const QStringList &lineas, int registros)
{
    Padron padron;
    padron.registros = registros;
    for (int i = 0; i < lineas.size(); ++i) {
        if (lineas.at(i).isEmpty())
            continue;
        QStringList campos;
        for (const QString &campo : lineas.at(i).split(QLatin1Char('\t')))
            campos << QuitarComillas(campo);
        if (i == 0)
            padron.columnas = campos.size();
        padron.filas << campos;
    }
    padron.titulos = QStringList(padron.columnas, QString());
    return padron;
}

Padron PadronDeArchivo(const QString &archivo)
{
    const QStringList lineas = LeerLineas(archivo);
    return LeerPadron(lineas, lineas.size());
}

Padron PadronDePortapapeles(const QString &texto)
{
    static const QRegularExpression finDeLinea(QStringLiteral("[\r\n]"));
    static const QRegularExpression blancosIniciales(QStringLiteral("^\\s+"));
    QStringList lineas;
    for (QString linea : QuitarComillas(texto).split(finDeLinea, Qt::SkipEmptyParts)) {
        // \s takes tabs as well as spaces, so a line of nothing but tabs ends up empty and is
        // dropped below.
        linea.remove(blancosIniciales);
        if (!linea.isEmpty())
            lineas << linea;
    }
    return LeerPadron(lineas, lineas.size());
}

Padron PadronDeColumna(db::Table &propietarios, const QString &columna)
{
    bool esNumero = false;
    const int numero = columna.trimmed().toInt(&esNumero);
    if (!esNumero || numero < 1)
        throw ErrorRegistros(columna + QStringLiteral(" no es un número de columna válido."));
    // "7" reads COEF7 and "12" reads COEF1.
    const QString campo = QStringLiteral("COEF%1").arg(numero <= 10 ? numero : 1);

    Padron padron;
    padron.columnas = 1;
    padron.titulos = {QStringLiteral("COEF") + columna};
    const PosicionGuardada posicion(propietarios);
    RecorrerRegistros(propietarios, QStringLiteral("los coeficientes de los propietarios"), [&](db::Table &fila) {
        padron.filas << QStringList{fila.fieldByName(campo)->asString()};
    });
    padron.registros = padron.filas.size();
    return padron;
}
