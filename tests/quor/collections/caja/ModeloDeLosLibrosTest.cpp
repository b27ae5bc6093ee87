// The import panel against a model of the books: sequences of steps drawn from seeds (files of new
// payments over two months, copies of applied files in another order, genuine repeats, identical
// genuine records, desk collections on any day, a chosen booking date up to 90 days later, "No" at
// the low-debt question, the commission command before or after applying, files read again, what
// earlier versions recorded, booked on chosen dates too) and, after each, what the books hold
// compared with what was genuinely paid and what the clerk answered: each payment booked once once
// confirmed, none twice, none left out, each commission borne once. Besides the model, every list
// is applied with its rows in three orders, each on the books as they were before it, and the books
// compared; a genuine payment is never listed unchecked unless the books hold something like it;
// and the list read again just after it was applied lists every row booked from it as booked and,
// accepted as the program lists it, books nothing more. QUOR_SEMILLAS_DEL_MODELO ("desde-hasta")
// runs other seeds than the suite's.
#include "tests/quor/collections/caja/AplicacionDeLaLista.h"

#include "quor/collections/caja/ColumnasDeImportacion.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "quor/collections/schema/EntradasDePagos.h"
#include "tests/quor/collections/AplicadasDeVersionAnterior.h"
#include "tests/quor/collections/LineasDeArchivo.h"
#include "tests/support/SemillasDePrueba.h"

#include "platform/db/storage/RowInsertion.h"
#include "platform/db/storage/Statement.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A copy of a file that starts with a UTF-8 byte-order mark is among the copies drawn: every reader
// drops the mark.
constexpr bool CopiasConMarcaDeOrden = true;

constexpr int PasosPorSecuencia = 60;

// A payment genuinely made: by Pago Fácil (its transaction number tells its record) or by
// Plataforma de Pagos on account 1.
struct Pago {
    int propietario = 0;
    QDate dia;
    qint64 centavos = 0;
    int transaccion = 0;
    bool plataforma = false;
    bool imputado = false;
    bool comision = false; // its commission borne
    QDate imputadoEl;      // the date its entries carry
};

// Entries in the books that no record names: what an earlier version booked.
struct SinRegistro {
    int propietario = 0;
    qint64 centavos = 0;
    QDate dia;
};

// The tables applying a list writes, as they stand: put back, the folder is as it was.
const char *const TablasDeLosLibros[] = {"CtaCte", "Saldos", "Movimientos", "PagosAplicados", "EntradasDePagos",
                                         "CobranzasAplicadas"};
struct Tabla {
    QStringList campos;
    QList<QVariantList> filas;
};
using Instantanea = QList<Tabla>;

struct ArchivoDelModelo {
    QString nombre;
    QByteArray bytes;
    QList<int> pagos; // each row's payment, in the file's order
    bool plataforma = false;
};

QByteArray Digitos(qint64 valor, int ancho)
{
    return QByteArray::number(valor).rightJustified(ancho, '0');
}

QList<QByteArray> LineasDelPago(const Pago &p)
{
    const QByteArray dia = p.dia.toString(q("yyyyMMdd")).toLatin1();
    if (p.plataforma)
        return {Linea(70, {{1, "5"}, {2, "0005"}, {6, "01"}, {8, Digitos(p.propietario % 1000, 3)}, {11, dia},
                           {19, Digitos(p.centavos, 11)}, {41, Digitos(p.centavos, 11)}, {52, "PagoLink"},
                           {67, Digitos(p.transaccion % 10000, 4)}})};
    return {Linea(128, {{1, "5"}, {20, Digitos(p.transaccion, 8)}, {49, Digitos(p.centavos, 10)}, {65, dia}}),
            Linea(128, {{1, "6"}, {9, "0005"}, {13, Digitos(p.propietario % 1000, 4)}, {17, "00120000"}, {25, "12070"},
                        {30, "00125000"}, {38, "12080"}})};
}

class ModeloDeLosLibros : public AplicacionDeLaLista, public ::testing::WithParamInterface<quint32>
{
protected:
    // The model.
    QList<Pago> pagos_;
    QList<ArchivoDelModelo> archivos_;
    std::map<int, qint64> cobrado_; // by owner, in cents: what the current accounts collected
    int registrados_ = 0;           // payments recorded as booked
    int comisiones_ = 0;            // commissions charged
    int siguienteTransaccion_ = 1;
    int recibos_ = 0;               // desk receipts
    QList<SinRegistro> recibosEnCaja_, sinRegistro_;

    QRandomGenerator azar_;
    QStringList pasos_; // what each step did, for a failing seed
    int paso_ = 0;
    bool fallo_ = false;

    int alAzar(int hasta) { return int(azar_.bounded(hasta)); }
    // A payment's day: in March, or in April, within the window of a March list booked late.
    QDate DiaAlAzar()
    {
        static const QDate dias[] = {QDate(2012, 3, 15), QDate(2012, 3, 16), QDate(2012, 4, 14), QDate(2012, 4, 16)};
        return dias[alAzar(4)];
    }
    bool conProbabilidad(int porCiento) { return alAzar(100) < porCiento; }

    void fallar(const QString &que)
    {
        if (fallo_)
            return;
        fallo_ = true;
        ADD_FAILURE() << "semilla " << GetParam() << ", paso " << paso_ + 1 << ": " << que.toStdString()
                      << "\npasos:\n" << pasos_.join(q("\n")).toStdString();
    }

    Pago nuevoPago(bool plataforma)
    {
        static const qint64 importes[] = {25000, 100000, 125000};
        Pago p;
        p.propietario = 5001 + alAzar(3);
        p.dia = DiaAlAzar();
        p.centavos = importes[alAzar(3)];
        p.transaccion = siguienteTransaccion_++;
        p.plataforma = plataforma;
        return p;
    }

    QByteArray bytesDe(const QList<int> &indices, const char *fin = "\r\n", bool blancos = false, bool marca = false)
    {
        QList<QByteArray> lineas;
        for (int i : indices)
            lineas += LineasDelPago(pagos_.at(i));
        if (pagos_.at(indices.first()).plataforma) {
            qint64 total = 0;
            for (int i : indices)
                total += pagos_.at(i).centavos;
            lineas << Linea(40, {{1, "9"}, {6, "20120315"}, {14, Digitos(indices.size(), 6)}, {20, Digitos(total, 11)}});
        }
        if (blancos)
            for (QByteArray &linea : lineas)
                linea += "   ";
        return (marca ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + Archivo(lineas, fin);
    }

    int guardar(const QList<int> &indices, const QByteArray &bytes)
    {
        const bool plataforma = pagos_.at(indices.first()).plataforma;
        const QString nombre = carpeta_.filePath(plataforma ? q("%1_RD0315.txt").arg(archivos_.size(), 4, 10, QLatin1Char('0'))
                                                            : q("PF%1.305").arg(archivos_.size()));
        QFile f(nombre);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        archivos_.append({nombre, bytes, indices, plataforma});
        return int(archivos_.size() - 1);
    }

    // The file read as the clerk does after the dialog, its notice answered.
    void leerArchivo(const ArchivoDelModelo &a)
    {
        elegirModo(a.plataforma ? 15 : 2);
        QFile::remove(a.nombre);
        QFile f(a.nombre);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a.bytes);
        f.close();
        ui::ScriptedAnswers avisos;
        v.ArchivoElegido(a.nombre);
    }

    // Whether the books hold something a genuine payment may be taken for: a payment booked with
    // its owner, date and amount, a desk receipt of its day and amount, or entries an earlier
    // version booked of its owner within the window after its day (what they add up to, in part,
    // may be its amount).
    bool algoParecido(const Pago &p)
    {
        for (const Pago &otro : pagos_)
            if (otro.imputado && otro.propietario == p.propietario && otro.dia == p.dia && otro.centavos == p.centavos)
                return true;
        for (const SinRegistro &r : recibosEnCaja_)
            if (r.propietario == p.propietario && r.dia == p.dia && r.centavos == p.centavos)
                return true;
        for (const SinRegistro &r : sinRegistro_)
            if (r.propietario == p.propietario && r.dia >= p.dia && r.dia <= p.dia.addDays(90))
                return true;
        // An earlier version's booking converted after a repeat of one of its records was booked
        // leaves that repeat's entries without their record too: any entry a network booked in the
        // window that no record names.
        const QDate hasta = p.dia.addDays(90);
        const std::optional<EntradasNombradas> nombradas = LeerEntradasNombradas(*dm.Database1, {{p.propietario, p.dia, hasta}});
        db::Statement entradas(*dm.Database1, q("SELECT CUENTA, NROOP FROM CtaCte WHERE PROPIETARI = ? AND FECHA BETWEEN ? AND ? "
                                                 "AND REF IS NULL AND COALESCE(EXPENSA_H, 0) + COALESCE(INTERES_PA, 0) "
                                                 "+ COALESCE(GASTOS_H, 0) > 0"));
        if (nombradas && entradas.isValid() && entradas.bind({p.propietario, p.dia, hasta}))
            while (entradas.next())
                if (!nombradas->value(p.propietario).contains({entradas.value(0).toInt(), qRound64(entradas.value(1).toDouble())}))
                    return true;
        return false;
    }

    // The clerk goes over the list: a payment booked before must be listed unchecked; a genuine
    // one listed unchecked is a failure unless the books hold something like it, and then it is
    // confirmed as new. The rows checked.
    QList<int> revisar(const ArchivoDelModelo &a)
    {
        QList<int> marcadas;
        if (v.LV1->topLevelItemCount() != a.pagos.size()) {
            fallar(q("se listaron %1 filas de %2 pagos").arg(v.LV1->topLevelItemCount()).arg(a.pagos.size()));
            return marcadas;
        }
        for (int i = 0; i < a.pagos.size(); ++i) {
            QTreeWidgetItem *item = v.LV1->topLevelItem(i);
            const Pago &p = pagos_.at(a.pagos.at(i));
            const bool marcada = item->checkState(0) == Qt::Checked;
            const auto enLosLibros = YaEnLosLibros(item->data(0, RolEnLosLibros).toInt());
            if (p.imputado) {
                if (marcada)
                    fallar(q("la fila %1, de un pago ya imputado, se listó marcada").arg(i + 1));
                continue;
            }
            if (marcada) {
                marcadas << i;
                continue;
            }
            if (enLosLibros == YaEnLosLibros::DeEsteArchivo) {
                fallar(q("la fila %1, de un pago nunca imputado, se listó como imputada desde este archivo").arg(i + 1));
                continue;
            }
            if (enLosLibros == YaEnLosLibros::Igual && !algoParecido(p))
                fallar(q("la fila %1, un pago nuevo sin nada parecido en los libros, se listó sin marcar: %2")
                           .arg(i + 1)
                           .arg(item->data(0, RolOrigen).toString()));
            ui::ScriptedAnswers nuevo({ui::Answer::Yes});
            item->setCheckState(0, Qt::Checked);
            if (item->checkState(0) == Qt::Checked)
                marcadas << i;
            else
                fallar(q("la fila %1, un pago nuevo, no se pudo marcar").arg(i + 1));
        }
        return marcadas;
    }

    // The commission command over the rows checked.
    void imputarComisiones(const ArchivoDelModelo &a, const QList<int> &marcadas)
    {
        int esperadas = 0;
        for (int i : marcadas)
            if (!pagos_.at(a.pagos.at(i)).comision) {
                pagos_[a.pagos.at(i)].comision = true;
                ++esperadas;
            }
        comisiones_ += esperadas;
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        v.Imputarcomisiones1Click();
        const QString dicho = respuestas.messages().isEmpty() ? QString() : respuestas.last().text;
        const QString esperado = esperadas == 0   ? q("No se han ingresado comisiones.")
                                 : esperadas == 1 ? q("Se ha ingresado una comisión.")
                                                  : q("Se han ingresado %1 comisiones.").arg(esperadas);
        pasos_ << q("  comisiones: ") + dicho;
        if (dicho != esperado)
            fallar(q("el comando de comisiones dijo \"%1\" en lugar de \"%2\"").arg(dicho, esperado));
    }

    // The list read, gone over and applied, as the step draws it: first with its rows in two
    // other orders, each on the books as they were, then in the file's order.
    void aplicar(int indice)
    {
        const ArchivoDelModelo &a = archivos_.at(indice);
        leerArchivo(a);
        if (v.LV1->topLevelItemCount() == 0) {
            pasos_ << q("  no se listó nada");
            return;
        }
        QList<int> marcadas = revisar(a);
        const bool comisionAntes = !a.plataforma && conProbabilidad(20);
        const bool comisionDespues = !a.plataforma && !comisionAntes && conProbabilidad(20);
        if (comisionAntes)
            imputarComisiones(a, marcadas);
        const bool otraFecha = conProbabilidad(30);
        QDate elegida;
        if (otraFecha) {
            // After every payment of the list, and no more than 90 days after any.
            QDate primero, ultimo;
            for (int i : a.pagos) {
                primero = primero.isValid() ? std::min(primero, pagos_.at(i).dia) : pagos_.at(i).dia;
                ultimo = std::max(ultimo, pagos_.at(i).dia);
            }
            elegida = ultimo.addDays(1 + alAzar(int(std::max<qint64>(1, 90 - primero.daysTo(ultimo)))));
            pasos_ << q("  imputado el ") + elegida.toString(q("dd/MM/yyyy"));
        }
        QList<ui::Answer> respuestas;
        QList<bool> cobradas;
        for (int k = 0; k < marcadas.size(); ++k) {
            const bool si = !a.plataforma || conProbabilidad(70);
            cobradas << si;
            if (a.plataforma)
                respuestas << (si ? ui::Answer::Yes : ui::Answer::No);
        }
        const auto aceptarEn = [&](const std::function<void(QList<QTreeWidgetItem *> &)> &ordenar) {
            v.CBFecha->setChecked(otraFecha);
            if (otraFecha)
                v.DatePicker->setDate(elegida);
            QList<QTreeWidgetItem *> filas;
            while (v.LV1->topLevelItemCount() > 0)
                filas << v.LV1->takeTopLevelItem(0);
            ordenar(filas);
            v.LV1->addTopLevelItems(filas);
            const QStringList mensajes = aceptar(respuestas);
            v.CBFecha->setChecked(false);
            return mensajes;
        };
        if (a.pagos.size() > 1) {
            const Instantanea antes = instantanea();
            const QString libros = [&] {
                QStringList enCadaOrden;
                for (int orden = 0; orden < 2; ++orden) {
                    aceptarEn([&](QList<QTreeWidgetItem *> &filas) {
                        if (orden == 0)
                            std::reverse(filas.begin(), filas.end());
                        else
                            std::shuffle(filas.begin(), filas.end(), azar_);
                    });
                    enCadaOrden << losLibros();
                    reponer(antes);
                    leerArchivo(a);
                    revisar(a);
                }
                return enCadaOrden.join(q("\n---\n"));
            }();
            const QStringList mensajes = aceptarEn([](QList<QTreeWidgetItem *> &) {});
            const QString enOrden = losLibros();
            if (libros != enOrden + q("\n---\n") + enOrden)
                fallar(q("aplicada en otros órdenes, los libros quedan\n%1\nen lugar de\n%2").arg(libros, enOrden));
            cerrar(a, marcadas, cobradas, elegida, mensajes, comisionDespues);
            return;
        }
        cerrar(a, marcadas, cobradas, elegida, aceptarEn([](QList<QTreeWidgetItem *> &) {}), comisionDespues);
    }

    // What the model takes from a list applied, and what follows it.
    void cerrar(const ArchivoDelModelo &a, const QList<int> &marcadas, const QList<bool> &cobradas, const QDate &elegida,
                const QStringList &mensajes, bool comisionDespues)
    {
        const QString cierre = mensajes.value(mensajes.size() - 1);
        pasos_ << q("  ") + QString(cierre).replace(QLatin1Char('\r'), QLatin1Char(' '));
        int nuevos = 0, noCobrados = 0;
        for (int k = 0; k < marcadas.size(); ++k) {
            Pago &p = pagos_[a.pagos.at(marcadas.at(k))];
            if (!cobradas.at(k)) {
                ++noCobrados;
                continue;
            }
            p.imputado = true;
            p.imputadoEl = elegida.isValid() ? elegida : p.dia;
            cobrado_[p.propietario] += p.centavos;
            ++registrados_;
            ++nuevos;
        }
        comprobarCierre(a, marcadas, cierre, nuevos, noCobrados);
        if (comisionDespues)
            imputarComisiones(a, marcadas);
        QList<int> imputadas;
        for (int k = 0; k < marcadas.size(); ++k)
            if (cobradas.at(k))
                imputadas << marcadas.at(k);
        leidaDeNuevo(a, imputadas);
    }

    // The tables applying a list writes, as they stand.
    Instantanea instantanea()
    {
        Instantanea tablas;
        for (const char *nombre : TablasDeLosLibros) {
            db::Statement consulta(*dm.Database1, q("SELECT * FROM %1").arg(QLatin1String(nombre)));
            Tabla &tabla = tablas.emplace_back();
            EXPECT_TRUE(consulta.isValid() && consulta.bind({})) << nombre;
            for (int c = 0; c < consulta.columnCount(); ++c)
                tabla.campos << consulta.columnName(c);
            while (consulta.next()) {
                QVariantList fila;
                for (int c = 0; c < consulta.columnCount(); ++c)
                    fila << consulta.value(c);
                tabla.filas << fila;
            }
            EXPECT_FALSE(consulta.error().isError()) << nombre;
        }
        return tablas;
    }

    // The tables put back as `tablas` holds them, as a copy of the folder would.
    void reponer(const Instantanea &tablas)
    {
        for (qsizetype t = 0; t < tablas.size(); ++t) {
            const QString nombre = QLatin1String(TablasDeLosLibros[t]);
            const Tabla &tabla = tablas.at(t);
            EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM %1").arg(nombre), {}));
            db::Error error;
            EXPECT_TRUE(db::insertRows(*dm.Database1, nombre, tabla.campos, tabla.filas.size(),
                                       [&](qsizetype k, QVariantList &valores) { valores << tabla.filas.at(k); }, &error))
                << error.message.toStdString();
        }
        for (db::Table *t : {dm.Movimientos, dm.CtaCte, dm.Saldos})
            if (t->isOpen())
                t->refresh();
    }

    // What the books hold whatever order the rows were booked in: the balances, the payments
    // recorded, what each account collected and was charged, and the ledger's sums.
    QString losLibros()
    {
        return leerFilas("%d/%d %.0f %.0f %.0f", q("SELECT PROPIETARI, CUENTA, ROUND(SALDO_E * 100), ROUND(SALDO_I * 100), "
                                             "ROUND(SALDO_G * 100) FROM Saldos ORDER BY PROPIETARI, CUENTA"))
            + q("\n") + leerFilas("%s %d %d %s %.0f", q("SELECT Pago, Clase, Propietario, Fecha, ROUND(Importe * 100) FROM "
                                                   "PagosAplicados ORDER BY Pago, Clase"))
            + q("\n") + leerFilas("%d: %.0f %.0f", q("SELECT PROPIETARI, ROUND(SUM(COALESCE(EXPENSA_H, 0) + COALESCE(INTERES_PA, 0) "
                                               "+ COALESCE(GASTOS_H, 0)) * 100), ROUND(SUM(COALESCE(GASTOS_D, 0)) * 100) FROM CtaCte "
                                               "GROUP BY PROPIETARI ORDER BY PROPIETARI"))
            + q("\n") + leerFilas("%d/%d %.0f", q("SELECT Edificio, Cuenta, ROUND(SUM(Haber) * 100) FROM Movimientos GROUP BY "
                                              "Edificio, Cuenta ORDER BY Edificio, Cuenta"));
    }

    // The list just applied, read again: every row booked from it is listed as booked from this
    // very file, and "Aceptar" with the rows the program checks (a payment answered "No" again)
    // books nothing more.
    void leidaDeNuevo(const ArchivoDelModelo &a, const QList<int> &imputadas)
    {
        leerArchivo(a);
        if (v.LV1->topLevelItemCount() != a.pagos.size())
            return fallar(q("leída de nuevo, la lista tiene %1 filas de %2").arg(v.LV1->topLevelItemCount()).arg(a.pagos.size()));
        std::map<QString, int> porImputar, deEsteArchivo;
        const auto clave = [&](int i) {
            const Pago &p = pagos_.at(a.pagos.at(i));
            return q("%1 %2 %3 t%4").arg(p.propietario).arg(p.dia.toString(q("dd/MM"))).arg(p.centavos).arg(p.transaccion);
        };
        for (int i : imputadas)
            ++porImputar[clave(i)];
        for (int i = 0; i < a.pagos.size(); ++i) {
            QTreeWidgetItem *item = v.LV1->topLevelItem(i);
            if (YaEnLosLibros(item->data(0, RolEnLosLibros).toInt()) == YaEnLosLibros::DeEsteArchivo)
                ++deEsteArchivo[clave(i)];
        }
        for (const auto &[pago, cuantos] : porImputar)
            if (deEsteArchivo[pago] < cuantos)
                fallar(q("leída de nuevo, %1 de las %2 filas de %3 imputadas desde ella se listan como de este archivo")
                           .arg(deEsteArchivo[pago])
                           .arg(cuantos)
                           .arg(pago));
        const QStringList mensajes = aceptar(QList<ui::Answer>(v.LV1->topLevelItemCount(), ui::Answer::No));
        pasos_ << q("  leída de nuevo: ") + QString(mensajes.value(mensajes.size() - 1)).replace(QLatin1Char('\r'), QLatin1Char(' '));
        comparar();
    }

    // The closing message counts what the model says was booked now and answered "No".
    void comprobarCierre(const ArchivoDelModelo &a, const QList<int> &marcadas, const QString &cierre, int nuevos, int noCobrados)
    {
        // Nothing checked: nothing is booked, whatever the books hold of the rows (per account the
        // closing message is always "Terminado!").
        if (marcadas.isEmpty()) {
            if (cierre != q("No se ha ingresado ningún registro.") && !cierre.contains(q("ya fueron imputados"))
                && !(a.plataforma && cierre.startsWith(q("Terminado!"))))
                fallar(q("sin filas marcadas se dijo \"%1\"").arg(cierre));
            return;
        }
        if (!cierre.startsWith(q("Terminado")))
            return fallar(q("al aplicar se dijo \"%1\"").arg(cierre));
        static const QRegularExpression ahora(q("Pagos imputados ahora: (\\d+) de (\\d+)"));
        const QRegularExpressionMatch contados = ahora.match(cierre);
        if (contados.hasMatch() && (contados.captured(1).toInt() != nuevos || contados.captured(2).toInt() != a.pagos.size()))
            fallar(q("el cierre cuenta %1 de %2, el modelo %3 de %4")
                       .arg(contados.captured(1), contados.captured(2))
                       .arg(nuevos)
                       .arg(a.pagos.size()));
        if (!contados.hasMatch() && nuevos < marcadas.size())
            fallar(q("el cierre no dice que quedaron pagos sin imputar"));
        const QString no = noCobrados ? q("Pagos no cobrados por responder \"No\": %1.").arg(noCobrados) : QString();
        if (no.isEmpty() != !cierre.contains(q("responder \"No\"")) || (!no.isEmpty() && !cierre.contains(no)))
            fallar(q("el cierre no cuenta los %1 pagos respondidos No").arg(noCobrados));
    }

    // What the books hold against the model.
    void comparar()
    {
        for (int propietario : {5001, 5002, 5003}) {
            const qint64 enLosLibros = qRound64(
                leer(q("SELECT COALESCE(SUM(CASE WHEN EXPENSA_H > 0 THEN EXPENSA_H ELSE 0 END) + SUM(CASE WHEN INTERES_PA > 0 "
                       "THEN INTERES_PA ELSE 0 END) + SUM(CASE WHEN GASTOS_H > 0 THEN GASTOS_H ELSE 0 END), 0) FROM CtaCte "
                       "WHERE PROPIETARI = ?"),
                     {propietario})
                    .toDouble()
                * 100);
            if (enLosLibros != cobrado_[propietario])
                fallar(q("la cuenta de %1 cobró %2 centavos, el modelo %3").arg(propietario).arg(enLosLibros).arg(cobrado_[propietario]));
        }
        // No payment booked more often than it was made.
        std::map<std::tuple<int, QDate, qint64>, int> hechos;
        for (const Pago &p : std::as_const(pagos_))
            ++hechos[{p.propietario, p.dia, p.centavos}];
        for (const auto &[pago, cuantos] : hechos) {
            const auto &[propietario, dia, centavos] = pago;
            const int imputados = leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0 AND Propietario = ? AND "
                                         "Fecha = ? AND ROUND(Importe * 100) = ?"),
                                       {propietario, dia, centavos})
                                      .toInt();
            if (imputados > cuantos)
                fallar(q("el pago de %1 del %2 por %3 centavos se imputó %4 veces, se hizo %5")
                           .arg(propietario)
                           .arg(dia.toString(q("dd/MM")))
                           .arg(centavos)
                           .arg(imputados)
                           .arg(cuantos));
        }
        const int registrados = leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0")).toInt();
        if (registrados != registrados_)
            fallar(q("se registraron %1 pagos, el modelo %2").arg(registrados).arg(registrados_));
        const int comisiones = leer(q("SELECT COUNT(*) FROM CtaCte WHERE GASTOS_D > 0")).toInt();
        if (comisiones != comisiones_)
            fallar(q("se cargaron %1 comisiones, el modelo %2").arg(comisiones).arg(comisiones_));
    }

    // The steps.
    void archivoNuevo(bool plataforma)
    {
        QList<int> indices;
        const int cuantos = plataforma ? 1 : 1 + alAzar(3);
        for (int k = 0; k < cuantos; ++k) {
            pagos_ << nuevoPago(plataforma);
            indices << int(pagos_.size() - 1);
        }
        if (!plataforma && conProbabilidad(25)) {
            // A second payment with the very same record, in the same file.
            Pago gemelo = pagos_.at(indices.first());
            gemelo.imputado = gemelo.comision = false;
            pagos_ << gemelo;
            indices << int(pagos_.size() - 1);
        }
        if (!plataforma && conProbabilidad(30)) {
            // A genuine repeat of a payment made before: the same record, or another transaction's.
            QList<int> anteriores;
            for (int i = 0; i < pagos_.size(); ++i)
                if (!pagos_.at(i).plataforma && !indices.contains(i))
                    anteriores << i;
            if (!anteriores.isEmpty()) {
                Pago repetido = pagos_.at(anteriores.at(alAzar(int(anteriores.size()))));
                repetido.imputado = repetido.comision = false;
                if (conProbabilidad(50))
                    repetido.transaccion = siguienteTransaccion_++;
                pagos_ << repetido;
                indices << int(pagos_.size() - 1);
            }
        }
        const int i = guardar(indices, bytesDe(indices));
        pasos_ << q("archivo nuevo %1 con los pagos %2").arg(archivos_.at(i).nombre.section(QLatin1Char('/'), -1)).arg(Lista(indices));
        aplicar(i);
    }

    QString Lista(const QList<int> &indices)
    {
        QStringList textos;
        for (int i : indices) {
            const Pago &p = pagos_.at(i);
            textos << q("#%1 (%2 %3 %4 t%5)").arg(i).arg(p.propietario).arg(p.dia.toString(q("dd/MM"))).arg(p.centavos).arg(p.transaccion);
        }
        return textos.join(q(", "));
    }

    // A file of Pago Fácil already read, to copy or read again; -1 when there is none.
    int archivoAnterior(bool soloAplicado)
    {
        QList<int> candidatos;
        for (int i = 0; i < archivos_.size(); ++i)
            if (!archivos_.at(i).plataforma
                && (!soloAplicado
                    || std::all_of(archivos_.at(i).pagos.begin(), archivos_.at(i).pagos.end(),
                                   [&](int p) { return pagos_.at(p).imputado; })))
                candidatos << i;
        return candidatos.isEmpty() ? -1 : candidatos.at(alAzar(int(candidatos.size())));
    }

    void copia()
    {
        const int original = archivoAnterior(true);
        if (original < 0)
            return archivoNuevo(false);
        QList<int> indices = archivos_.at(original).pagos;
        const int variante = alAzar(CopiasConMarcaDeOrden ? 4 : 3);
        const char *nombres[] = {"con LF", "reordenada", "con blancos al final", "con marca de orden"};
        if (variante == 1)
            std::reverse(indices.begin(), indices.end());
        const int i = guardar(indices, bytesDe(indices, variante == 0 ? "\n" : "\r\n", variante == 2, variante == 3));
        pasos_ << q("copia %1 de %2").arg(q(nombres[variante]), archivos_.at(original).nombre.section(QLatin1Char('/'), -1));
        aplicar(i);
    }

    void releer()
    {
        const int i = archivoAnterior(false);
        if (i < 0)
            return archivoNuevo(false);
        pasos_ << q("se lee de nuevo %1").arg(archivos_.at(i).nombre.section(QLatin1Char('/'), -1));
        aplicar(i);
    }

    void cobroEnCaja()
    {
        const int propietario = 5001 + alAzar(3);
        const QDate dia = conProbabilidad(50) ? DiaAlAzar() : QDate(2012, 3, 15).addDays(alAzar(45));
        const qint64 centavos = conProbabilidad(50) ? 1000 : 25000;
        pasos_ << q("cobro en caja de %1 el %2 por %3").arg(propietario).arg(dia.toString(q("dd/MM"))).arg(centavos);
        EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO CtaCte (NROOP, PROPIETARI, CUENTA, FECHA, CONCEPTO, EXPENSA_H, REF) "
                                            "VALUES (900, ?, 0, ?, 'Pago de expensas', ?, ?)"),
                                          {propietario, dia, double(centavos) / 100, ++recibos_}));
        cobrado_[propietario] += centavos;
        recibosEnCaja_.append({propietario, centavos, dia});
    }

    // What an applied file's bookings look like as an earlier version recorded them: by the
    // previous identity of Pago Fácil's payments (the bar-code record alone), read from the same
    // bytes; or only by the file's bytes and lines, read from a copy with LF ends.
    void versionAnterior()
    {
        const int original = archivoAnterior(true);
        if (original < 0)
            return archivoNuevo(false);
        const ArchivoDelModelo &a = archivos_.at(original);
        leerArchivo(a);
        const bool porIdentidad = conProbabilidad(50);
        pasos_ << q("%1 de %2 como lo registró una versión anterior")
                      .arg(porIdentidad ? q("la identidad") : q("las líneas"), a.nombre.section(QLatin1Char('/'), -1));
        QList<int> lineas, conComision;
        for (int i = 0; i < v.LV1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = v.LV1->topLevelItem(i);
            const QString identidad = item->data(0, RolIdentidad).toString();
            lineas << item->data(0, Qt::UserRole).toInt();
            EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM EntradasDePagos WHERE Pago = ?"), {identidad}));
            if (const Pago &p = pagos_.at(a.pagos.at(i)); p.imputado)
                sinRegistro_.append({p.propietario, p.centavos, p.imputadoEl});
            if (porIdentidad) {
                FilaImportada fila;
                fila.fecha = item->text(0);
                for (int c = 1; c < v.LV1->columnCount(); ++c)
                    fila.celdas << item->text(c);
                fila.registro = item->data(0, RolDelRegistro).toString().section(QLatin1Char('\r'), 1);
                // Two payments of one slip had one identity then: the second was never recorded.
                const QString anterior = IdentidadDePago(fila);
                if (leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Pago = ? AND Clase = 0"), {anterior}).toInt() == 0)
                    EXPECT_TRUE(dm.Database1->execute(q("UPDATE PagosAplicados SET Pago = ? WHERE Pago = ?"),
                                                      {anterior, identidad}));
            } else {
                registrados_ -= leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Pago = ? AND Clase = 0"), {identidad}).toInt();
                if (leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Pago = ? AND Clase = 1"), {identidad}).toInt() > 0)
                    conComision << lineas.last();
                EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM PagosAplicados WHERE Pago = ?"), {identidad}));
            }
        }
        if (porIdentidad)
            return aplicar(original);
        EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM CobranzasAplicadas WHERE Archivo = ?"), {HuellaDeArchivo(a.bytes)}));
        EXPECT_TRUE(RegistrarAplicadasDeVersionAnterior(*dm.Database1, HuellaDeArchivo(a.bytes), ClaseAplicada::Pago, lineas,
                                                        QDateTime(QDate(2026, 3, 1), QTime(9, 0))));
        if (!conComision.isEmpty())
            EXPECT_TRUE(RegistrarAplicadasDeVersionAnterior(*dm.Database1, HuellaDeArchivo(a.bytes), ClaseAplicada::Comision,
                                                            conComision, QDateTime(QDate(2026, 3, 1), QTime(9, 0))));
        aplicar(guardar(a.pagos, bytesDe(a.pagos, "\n")));
    }
};

TEST_P(ModeloDeLosLibros, CadaPagoSeImputaUnaVez)
{
    azar_.seed(GetParam());
    for (paso_ = 0; paso_ < PasosPorSecuencia && !fallo_; ++paso_) {
        const int cual = alAzar(100);
        if (cual < 30)
            archivoNuevo(false);
        else if (cual < 50)
            copia();
        else if (cual < 62)
            releer();
        else if (cual < 72)
            cobroEnCaja();
        else if (cual < 85)
            archivoNuevo(true);
        else
            versionAnterior();
        comparar();
    }
}

INSTANTIATE_TEST_SUITE_P(Semillas, ModeloDeLosLibros, ::testing::ValuesIn(SemillasDePrueba("QUOR_SEMILLAS_DEL_MODELO", 1, 30)));

} // namespace
