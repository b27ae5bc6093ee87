/*
 * Creates the claims tables in a data folder and fills them through Escribir, which opens a table,
 * adds one row and posts it. The pictures are drawn first, because claims store their paths.
 * Problem types and common areas get running codes, and the claims refer to those codes as plain
 * numbers, so a change in either list must be carried into the claims. Building 5 and its owners
 * are written as literals that match the building LlenarCarpetaDeMuestra makes, without looking
 * them up. Dates count back from the program clock.
 */
#include "tests/support/muestra/ReclamosDeMuestra.h"

#include "reclamos/TablasReclamos.h"

#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "platform/db/storage/Database.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QVariantMap>

#include <stdexcept>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Does not return, so code after a failed check can rely on the table or database being open.
[[noreturn]] void Fallar(const db::Error &error)
{
    throw std::runtime_error(error.message.toStdString());
}

void Escribir(const std::shared_ptr<db::Database> &base, const char *tabla, const QVariantMap &campos)
{
    db::Table t;
    t.setDatabase(base);
    t.setTableName(q(tabla));
    if (!t.open() || !t.append())
        Fallar(t.lastError());
    // A QVariantMap is walked in key order, so fields are set alphabetically, not as the caller
    // lists them.
    for (auto it = campos.begin(); it != campos.end(); ++it)
        t.fieldByName(it.key())->setValue(it.value());
    if (!t.post())
        Fallar(t.lastError());
}

// A picture of a wall with a stain, to stand for a photo taken at the building.
QString Foto(const QString &carpeta, const char *nombre, const QColor &mancha)
{
    QImage imagen(640, 480, QImage::Format_RGB32);
    imagen.fill(QColor(226, 220, 205));
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(mancha);
    pintor.setPen(Qt::NoPen);
    pintor.drawEllipse(QPoint(320, 200), 160, 110);
    // The painter has to let go of the image before it is saved.
    pintor.end();
    const QString archivo = QDir(carpeta).filePath(q(nombre));
    if (!imagen.save(archivo))
        throw std::runtime_error("No se pudo guardar la foto de muestra.");
    return archivo;
}

} // namespace

void LlenarReclamosDeMuestra(const QString &carpetaDatos, const QString &carpetaFotos)
{
    db::Error error;
    const std::shared_ptr<db::Database> base = db::Database::open(carpetaDatos, &error);
    if (!base || !CrearTablasPropias(*base, &error))
        Fallar(error);
    if (!QDir().mkpath(carpetaFotos))
        throw std::runtime_error("No se pudo crear la carpeta de fotos de muestra.");
    const QString humedad = Foto(carpetaFotos, "humedad.jpg", QColor(120, 110, 80));
    const QString filtracion = Foto(carpetaFotos, "filtracion.jpg", QColor(90, 100, 120));

    // One counter numbers parents and children together: Plomería is 1 with 2 and 3, Electricidad
    // 4 with 5 and 6, Albañilería 7 with 8 and 9. PADRE 0 marks a top-level problem.
    int codigo = 0;
    for (const auto &[problema, subproblemas] :
         {std::pair{"Plomería", QStringList{q("Pérdida de agua"), q("Desagüe tapado")}},
          std::pair{"Electricidad", QStringList{q("Corte de luz"), q("Portero eléctrico")}},
          std::pair{"Albañilería", QStringList{q("Humedad"), q("Filtración")}}}) {
        const int padre = ++codigo;
        Escribir(base, "Problemas.db", {{"CODIGO", padre}, {"PADRE", 0}, {"DESCRIPCION", q(problema)}});
        for (const QString &subproblema : subproblemas)
            Escribir(base, "Problemas.db", {{"CODIGO", ++codigo}, {"PADRE", padre}, {"DESCRIPCION", subproblema}});
    }
    // Terraza becomes 1 and Hall de entrada 2, the numbers the claims on common areas carry in
    // place of an owner code.
    int sector = 0;
    for (const char *comun : {"Terraza", "Hall de entrada", "Cochera", "Sala de máquinas"})
        Escribir(base, "Comunes.db", {{"CODIGO", ++sector}, {"SECTOR", q(comun)}});

    const QDate hoy = sys::Clock::today();
    // The claims below fill this by position, so the order of the members matters.
    struct Reclamo {
        int dias; // days ago the claim was made
        double propietario;
        const char *nombre, *unidad, *descripcion;
        int problema, subproblema;
        bool avisado, visitado, terminado, cancelado, particular;
        QString foto;
    };
    const QList<Reclamo> reclamos{
        {12, 5001, "Propietario 1", "1", "Pérdida en el baño", 1, 2, true, true, false, false, true, QString()},
        {9, 5002, "Propietario 2", "2", "Mancha de humedad en el techo", 7, 8, true, false, false, false, false, humedad},
        {6, 1, "Espacios comunes", "Terraza", "Filtración en la terraza", 7, 9, true, true, true, false, false, filtracion},
        {4, 5003, "Propietario 3", "3", "No funciona el portero eléctrico", 4, 6, false, false, false, false, false, QString()},
        {2, 2, "Espacios comunes", "Hall de entrada", "Luz del hall quemada", 4, 5, true, false, false, true, false, QString()},
        {0, 5001, "Propietario 1", "1", "Desagüe de cocina tapado", 1, 3, false, false, false, false, true, QString()},
    };
    int numero = 0;
    // Marks are tested from the last stage back: claim 3, with three marks set, is Terminado, and
    // claim 5, avisado and cancelado, is Cancelado. A claim with no mark gets an empty state.
    for (const Reclamo &r : reclamos) {
        // The state is as the claims program's rule leaves it: the last mark set decides.
        const char *estado = r.cancelado ? "Cancelado" : r.terminado ? "Terminado" : r.visitado ? "Pendiente" : r.avisado ? "Iniciado" : "";
        // With today at 2 March 2026, 12 days back gives 18 February, and that claim falls due on
        // 28 February.
        const QDate fecha = hoy.addDays(-r.dias);
        Escribir(base, "Reclamos.DB",
                 {{"NUMERO", ++numero}, {"FECHA", fecha}, {"VENCIMIENTO", fecha.addDays(10)}, {"EDIFICIO_COD", 5},
                  {"EDIFICIO", q("Consorcio de prueba")}, {"UNIDAD", q(r.unidad)}, {"PROPIETARI", r.propietario},
                  {"NAMEPROP", q(r.nombre)}, {"CONTACTO", q(r.nombre)}, {"PROVEEDOR", q("Proveedor de prueba")},
                  {"DESCRIPCIO", q(r.descripcion)}, {"DETALLE", q("Avisó por teléfono el día del reclamo.")}, {"PROBLEMA", r.problema},
                  {"SUBPROBLEMA", r.subproblema}, {"AVISADO", r.avisado}, {"VISITADO", r.visitado}, {"TERMINADO", r.terminado},
                  {"CANCELADO", r.cancelado}, {"FACTURADO", false}, {"PARTICULAR", r.particular}, {"ESTADO", q(estado)},
                  {"FOTOS", r.foto}});
    }
}
