// The import panel against a model of the books: sequences of steps drawn from seeds (files of new
// payments over two months, several owners paying equal amounts, copies of applied files in
// another order, genuine repeats of an earlier file's record and identical records in one file,
// desk collections on any day, a chosen booking date up to 90 days later, "Descontar comisiones"
// or the commissions charged at the application, the commission command before or after
// applying, "No" at the low-debt question, files read again, what earlier versions recorded) and,
// after each, what the books hold compared with the model's own record of what it booked. The
// model (LibrosDelModelo.h) knows which payment it booked from which file under which occurrence,
// with which commission and entries, and decides from that and the documented rules what every
// list must show, row by row, and what the books must hold: each payment booked once once
// confirmed, none twice, none left out, each commission borne once per payment booked. Besides,
// every list is applied with its rows in three orders, each on the books as they were before it,
// and the books compared; and the list read again just after it was applied, accepted as the
// program lists it, books nothing more. QUOR_SEMILLAS_DEL_MODELO ("desde-hasta") runs other seeds
// than the suite's (bench/modelo/semillas runs a thousand).
#include "tests/quor/collections/caja/AplicacionDeLaLista.h"
#include "tests/quor/collections/caja/LibrosDelModelo.h"
#include "tests/quor/collections/caja/VentanaDeCobros.h"

#include "quor/collections/caja/ColumnasDeImportacion.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "tests/quor/collections/AplicadasDeVersionAnterior.h"
#include "tests/quor/collections/LineasDeArchivo.h"
#include "tests/support/SemillasDePrueba.h"

#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/RowInsertion.h"
#include "platform/db/storage/Statement.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A copy of a file that starts with a UTF-8 byte-order mark is among the copies drawn: every reader
// drops the mark.
constexpr bool CopiasConMarcaDeOrden = true;

constexpr int PasosPorSecuencia = 60;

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

QList<QByteArray> LineasDelPago(const PagoDelModelo &p)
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

// How a list is applied: the "Fecha" chosen, and how the commissions are borne.
struct Opciones {
    std::optional<QDate> fecha;
    bool descontar = false;       // "Descontar comisiones"
    bool imputarAlAplicar = false; // "Imputar comisiones como gasto particular"
    bool comandoAntes = false, comandoDespues = false;
};

// The clerk's reading of a list: the model's rows (identical records' payments given to the rows
// as the list tells booked ones from new ones), what the rules say each shows, and the rows checked
// and confirmed.
struct Revision {
    ListaDelModelo lista;
    LoQueMuestra esperado;
    QList<int> marcadas;
};

class ModeloDeLosLibros : public AplicacionDeLaLista, public ::testing::WithParamInterface<quint32>
{
protected:
    LibrosDelModelo libros_;
    QList<ArchivoDelModelo> archivos_;
    std::map<int, qint64> comisionesCargadas_; // by owner, in cents: charged as particular expenses
    int cargosDeComision_ = 0;
    int siguienteTransaccion_ = 1;
    int recibos_ = 0; // desk receipts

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

    void cargar(int propietario, qint64 comision)
    {
        comisionesCargadas_[propietario] += comision;
        ++cargosDeComision_;
    }

    bool imputado(int pago) const
    {
        return std::any_of(libros_.asientos.cbegin(), libros_.asientos.cend(),
                           [&](const AsientoDelModelo &a) { return a.pago == pago; });
    }

    int nuevoPago(bool plataforma)
    {
        static const qint64 importes[] = {25000, 100000, 125000};
        PagoDelModelo p;
        p.propietario = 5001 + alAzar(3);
        p.dia = DiaAlAzar();
        p.centavos = importes[alAzar(3)];
        p.transaccion = siguienteTransaccion_++;
        p.plataforma = plataforma;
        libros_.pagos << p;
        return int(libros_.pagos.size() - 1);
    }

    // A genuine payment again: the same as payment `i`, under its record or a transaction of its own.
    int otraVez(int i, bool mismoRegistro)
    {
        PagoDelModelo p = libros_.pagos.at(i);
        if (!mismoRegistro)
            p.transaccion = siguienteTransaccion_++;
        libros_.pagos << p;
        return int(libros_.pagos.size() - 1);
    }

    QByteArray bytesDe(const QList<int> &indices, const char *fin = "\r\n", bool blancos = false, bool marca = false)
    {
        QList<QByteArray> lineas;
        for (int i : indices)
            lineas += LineasDelPago(libros_.pagos.at(i));
        if (libros_.pagos.at(indices.first()).plataforma) {
            qint64 total = 0;
            for (int i : indices)
                total += libros_.pagos.at(i).centavos;
            lineas << Linea(40, {{1, "9"}, {6, "20120315"}, {14, Digitos(indices.size(), 6)}, {20, Digitos(total, 11)}});
        }
        if (blancos)
            for (QByteArray &linea : lineas)
                linea += "   ";
        return (marca ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + Archivo(lineas, fin);
    }

    int guardar(const QList<int> &indices, const QByteArray &bytes)
    {
        const bool plataforma = libros_.pagos.at(indices.first()).plataforma;
        const QString nombre = carpeta_.filePath(plataforma ? q("%1_RD0315.txt").arg(archivos_.size(), 4, 10, QLatin1Char('0'))
                                                            : q("PF%1.305").arg(archivos_.size()));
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

    // The rows of `a` as the model knows them. Rows of one record bring identical payments: those
    // booked go to the rows the rules list as booked from this very file, first, so that which of
    // them the clerk takes for a new payment is one that is.
    ListaDelModelo listaDe(const ArchivoDelModelo &a, LoQueMuestra &esperado)
    {
        ListaDelModelo lista = libros_.lista(a.bytes, a.pagos);
        esperado = libros_.queMuestra(lista);
        std::map<Registro, QList<int>> filasDe;
        for (int i = 0; i < lista.filas.size(); ++i)
            filasDe[RegistroDe(libros_.pagos.at(lista.filas.at(i).pago))].append(i);
        for (const auto &[registro, filas] : filasDe) {
            QList<int> pagos, enOrden = filas;
            for (int i : filas)
                pagos << lista.filas.at(i).pago;
            std::stable_sort(pagos.begin(), pagos.end(), [&](int x, int y) { return imputado(x) > imputado(y); });
            std::stable_sort(enOrden.begin(), enOrden.end(), [&](int x, int y) {
                return esperado.filas.at(x).muestra == Muestra::DeEsteArchivo && esperado.filas.at(y).muestra != Muestra::DeEsteArchivo;
            });
            for (int k = 0; k < enOrden.size(); ++k)
                lista.filas[enOrden.at(k)].pago = pagos.at(k);
        }
        return lista;
    }

    // What the program lists against what the rules say; a failure names the first row that
    // differs, or the owner whose rows found like the current account are not what the window's
    // rule finds.
    void comprobarLista(const ListaDelModelo &lista, const LoQueMuestra &esperado, const QString &cuando)
    {
        if (v.LV1->topLevelItemCount() != lista.filas.size())
            return fallar(q("%1: se listaron %2 filas de %3 pagos").arg(cuando).arg(v.LV1->topLevelItemCount()).arg(lista.filas.size()));
        std::map<int, std::map<int, QDate>> halladas; // by owner
        static const QRegularExpression enLaCuenta(q("^igual en propietario e importe a lo cobrado en su cuenta corriente el (\\d\\d/\\d\\d/\\d{4})$"));
        for (int i = 0; i < lista.filas.size(); ++i) {
            const QTreeWidgetItem *item = v.LV1->topLevelItem(i);
            const PagoDelModelo &p = libros_.pagos.at(lista.filas.at(i).pago);
            const auto listada = YaEnLosLibros(item->data(0, RolEnLosLibros).toInt());
            const QString origen = item->data(0, RolOrigen).toString();
            const bool marcada = item->checkState(0) == Qt::Checked;
            const FilaEsperada &e = esperado.filas.at(i);
            const auto distinta = [&](const QString &esperada) {
                fallar(q("%1: la fila %2 (%3 %4 %5 t%6) se listó %7 \"%8\"; las reglas dicen %9")
                           .arg(cuando)
                           .arg(i + 1)
                           .arg(p.propietario)
                           .arg(Dia(p.dia))
                           .arg(p.centavos)
                           .arg(p.transaccion)
                           .arg(marcada ? q("marcada") : q("sin marcar"), origen, esperada));
            };
            if (e.muestra != Muestra::Ventana) {
                static const YaEnLosLibros como[] = {YaEnLosLibros::DeEsteArchivo, YaEnLosLibros::Repetido, YaEnLosLibros::Igual};
                if (listada != como[int(e.muestra)] || origen != e.origen || marcada)
                    return distinta(q("sin marcar: \"%1\"").arg(e.origen));
                continue;
            }
            if (listada == YaEnLosLibros::No && marcada == true && origen.isEmpty())
                continue;
            if (listada != YaEnLosLibros::Igual || marcada)
                return distinta(q("nueva, o igual a lo cobrado en su cuenta corriente"));
            if (origen == q("igual en propietario, fecha e importe a lo cobrado en su cuenta corriente ese día"))
                halladas[p.propietario][i] = p.dia;
            else if (const QRegularExpressionMatch m = enLaCuenta.match(origen); m.hasMatch())
                halladas[p.propietario][i] = QDate::fromString(m.captured(1), q("dd/MM/yyyy"));
            else
                return distinta(q("nueva, o igual a lo cobrado en su cuenta corriente"));
        }
        for (const auto &[propietario, ventana] : esperado.ventana) {
            const QString error = ComprobarVentana(ventana, halladas[propietario]);
            if (!error.isEmpty())
                return fallar(q("%1: del propietario %2, %3").arg(cuando).arg(propietario).arg(error));
        }
    }

    // The clerk goes over the list: a payment booked before is left unchecked; a genuine one the
    // list shows as possibly booked is confirmed as new when `confirmar` says so for its row. A
    // booked payment the rules list as new would be booked twice: that is a failure.
    Revision revisar(const ArchivoDelModelo &a, const QList<bool> &confirmar, bool comprobar)
    {
        Revision r;
        r.lista = listaDe(a, r.esperado);
        if (comprobar)
            comprobarLista(r.lista, r.esperado, q("al leer"));
        if (v.LV1->topLevelItemCount() != r.lista.filas.size())
            return r;
        for (int i = 0; i < r.lista.filas.size(); ++i) {
            QTreeWidgetItem *item = v.LV1->topLevelItem(i);
            const int pago = r.lista.filas.at(i).pago;
            const bool marcada = item->checkState(0) == Qt::Checked;
            if (imputado(pago)) {
                if (marcada) {
                    if (comprobar)
                        fallar(q("la fila %1, de un pago ya imputado, se lista como un pago nuevo").arg(i + 1));
                    const QSignalBlocker sinPreguntas(v.LV1);
                    item->setCheckState(0, Qt::Unchecked);
                }
                continue;
            }
            if (marcada) {
                r.marcadas << i;
                continue;
            }
            if (r.esperado.filas.at(i).muestra == Muestra::DeEsteArchivo) {
                if (comprobar)
                    fallar(q("la fila %1, de un pago nunca imputado, se listó como imputada desde este archivo").arg(i + 1));
                continue;
            }
            if (!confirmar.value(i))
                continue;
            ui::ScriptedAnswers nuevo({ui::Answer::Yes});
            item->setCheckState(0, Qt::Checked);
            if (item->checkState(0) == Qt::Checked)
                r.marcadas << i;
            else
                fallar(q("la fila %1, un pago nuevo, no se pudo marcar").arg(i + 1));
        }
        return r;
    }

    // The commission command over the rows checked: each payment's commission is charged once,
    // under the occurrence it is (or was) booked under.
    void imputarComisiones(const Revision &r, const QList<Ocurrencia> &ocurrencias, const QList<int> &filas)
    {
        int esperadas = 0;
        for (int k = 0; k < filas.size(); ++k) {
            const PagoDelModelo &p = libros_.pagos.at(r.lista.filas.at(filas.at(k)).pago);
            const qint64 comision = ComisionDe(p);
            if (comision > 0 && !libros_.comisionSoportada(ocurrencias.at(k))) {
                libros_.comisionesSoportadas.insert(ocurrencias.at(k));
                if (AsientoDelModelo *a = libros_.asientoDe(ocurrencias.at(k)))
                    a->comision = true;
                cargar(p.propietario, comision);
                ++esperadas;
            }
        }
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

    Opciones opcionesAlAzar(const ArchivoDelModelo &a)
    {
        Opciones o;
        if (!a.plataforma) {
            o.comandoAntes = conProbabilidad(20);
            o.comandoDespues = !o.comandoAntes && conProbabilidad(20);
            const int comision = alAzar(100);
            o.descontar = comision < 15;
            o.imputarAlAplicar = comision >= 15 && comision < 30;
        }
        if (conProbabilidad(30)) {
            // After every payment of the list, and no more than 90 days after any.
            QDate primero, ultimo;
            for (int i : a.pagos) {
                const QDate dia = libros_.pagos.at(i).dia;
                primero = primero.isValid() ? std::min(primero, dia) : dia;
                ultimo = std::max(ultimo, dia);
            }
            o.fecha = ultimo.addDays(1 + alAzar(int(std::max<qint64>(1, 90 - primero.daysTo(ultimo)))));
        }
        return o;
    }

    // The largest entry number of each owner's account: what a booking writes comes after it.
    std::map<std::pair<int, int>, qint64> ultimasEntradas()
    {
        std::map<std::pair<int, int>, qint64> ultimas;
        db::Statement consulta(*dm.Database1, q("SELECT PROPIETARI, CUENTA, MAX(NROOP) FROM CtaCte GROUP BY PROPIETARI, CUENTA"));
        EXPECT_TRUE(consulta.isValid() && consulta.bind({}));
        while (consulta.next())
            ultimas[{qRound(consulta.value(0).toDouble()), qRound(consulta.value(1).toDouble())}] = qRound64(consulta.value(2).toDouble());
        return ultimas;
    }

    // The entries that collected money written after `antes`, by owner, in each account's order.
    std::map<int, QList<EntradaDelModelo>> entradasNuevas(const std::map<std::pair<int, int>, qint64> &antes)
    {
        std::map<int, QList<EntradaDelModelo>> nuevas;
        db::Statement consulta(*dm.Database1,
                               q("SELECT PROPIETARI, CUENTA, NROOP, FECHA, ROUND((CASE WHEN EXPENSA_H > 0 THEN EXPENSA_H ELSE 0 END "
                                 "+ CASE WHEN INTERES_PA > 0 THEN INTERES_PA ELSE 0 END + CASE WHEN GASTOS_H > 0 THEN GASTOS_H "
                                 "ELSE 0 END) * 100) FROM CtaCte WHERE REF IS NULL ORDER BY PROPIETARI, CUENTA, NROOP"));
        EXPECT_TRUE(consulta.isValid() && consulta.bind({}));
        while (consulta.next()) {
            EntradaDelModelo e{qRound(consulta.value(0).toDouble()), qRound(consulta.value(1).toDouble()),
                               qRound64(consulta.value(2).toDouble()),
                               db::FieldCodec::fromStorage(db::FieldType::Date, consulta.value(3)).toDate(),
                               qRound64(consulta.value(4).toDouble())};
            const auto ultima = antes.find({e.propietario, e.cuenta});
            if (e.centavos > 0 && (ultima == antes.end() || e.numero > ultima->second))
                nuevas[e.propietario].append(e);
        }
        return nuevas;
    }

    // The list read, gone over and applied: first with its rows in two other orders, each on the
    // books as they were, then in the file's order.
    void aplicar(int indice)
    {
        const ArchivoDelModelo a = archivos_.at(indice);
        leerArchivo(a);
        if (v.LV1->topLevelItemCount() == 0) {
            pasos_ << q("  no se listó nada");
            return;
        }
        QList<bool> confirmar;
        for (int i = 0; i < a.pagos.size(); ++i)
            confirmar << conProbabilidad(75);
        Revision r = revisar(a, confirmar, true);
        if (fallo_)
            return;
        const Opciones o = opcionesAlAzar(a);
        if (o.fecha)
            pasos_ << q("  imputado el ") + Dia(*o.fecha);
        if (o.descontar || o.imputarAlAplicar)
            pasos_ << (o.descontar ? q("  descontando comisiones") : q("  comisiones como gasto al aplicar"));
        QList<Ocurrencia> ocurrencias = libros_.ocurrenciasAlImputar(r.lista, r.esperado, r.marcadas);
        if (o.comandoAntes)
            imputarComisiones(r, ocurrencias, r.marcadas);
        QList<ui::Answer> respuestas;
        QList<bool> cobradas;
        for (int k = 0; k < r.marcadas.size(); ++k) {
            const bool si = !a.plataforma || conProbabilidad(70);
            cobradas << si;
            if (a.plataforma)
                respuestas << (si ? ui::Answer::Yes : ui::Answer::No);
        }
        const auto aceptarEn = [&](const std::function<void(QList<QTreeWidgetItem *> &)> &ordenar) {
            v.CBFecha->setChecked(o.fecha.has_value());
            if (o.fecha)
                v.DatePicker->setDate(*o.fecha);
            v.CBComision->setChecked(o.descontar);
            v.CBImputarComision->setChecked(o.imputarAlAplicar);
            QList<QTreeWidgetItem *> filas;
            while (v.LV1->topLevelItemCount() > 0)
                filas << v.LV1->takeTopLevelItem(0);
            ordenar(filas);
            v.LV1->addTopLevelItems(filas);
            const QStringList mensajes = aceptar(respuestas);
            v.CBFecha->setChecked(false);
            v.CBImputarComision->setChecked(false);
            return mensajes;
        };
        if (a.pagos.size() > 1) {
            const Instantanea antes = instantanea();
            QStringList enCadaOrden;
            for (int orden = 0; orden < 2; ++orden) {
                aceptarEn([&](QList<QTreeWidgetItem *> &filas) {
                    if (orden == 0)
                        std::reverse(filas.begin(), filas.end());
                    else
                        std::shuffle(filas.begin(), filas.end(), azar_);
                });
                enCadaOrden << losLibros(o.imputarAlAplicar);
                reponer(antes);
                leerArchivo(a);
                revisar(a, confirmar, false);
            }
            const auto ultimas = ultimasEntradas();
            const QStringList mensajes = aceptarEn([](QList<QTreeWidgetItem *> &) {});
            const QString enOrden = losLibros(o.imputarAlAplicar);
            if (enCadaOrden.join(q("\n---\n")) != enOrden + q("\n---\n") + enOrden)
                fallar(q("aplicada en otros órdenes, los libros quedan\n%1\nen lugar de\n%2").arg(enCadaOrden.join(q("\n---\n")), enOrden));
            cerrar(a, r, o, ocurrencias, cobradas, mensajes, ultimas);
            return;
        }
        const auto ultimas = ultimasEntradas();
        cerrar(a, r, o, ocurrencias, cobradas, aceptarEn([](QList<QTreeWidgetItem *> &) {}), ultimas);
    }

    // What the model takes from a list applied: a booking of each payment collected, under the
    // occurrence it was booked under, with its commission and the entries it wrote; then what
    // follows it.
    void cerrar(const ArchivoDelModelo &a, const Revision &r, const Opciones &o, const QList<Ocurrencia> &ocurrencias,
                const QList<bool> &cobradas, const QStringList &mensajes, const std::map<std::pair<int, int>, qint64> &antes)
    {
        const QString cierre = mensajes.value(mensajes.size() - 1);
        pasos_ << q("  ") + QString(cierre).replace(QLatin1Char('\r'), QLatin1Char(' '));
        int nuevos = 0, noCobrados = 0;
        QList<int> imputadas;
        std::map<int, QList<qsizetype>> asientosDe; // by owner, in the order booked
        for (int k = 0; k < r.marcadas.size(); ++k) {
            if (!cobradas.at(k)) {
                ++noCobrados;
                continue;
            }
            const int pago = r.lista.filas.at(r.marcadas.at(k)).pago;
            const PagoDelModelo &p = libros_.pagos.at(pago);
            AsientoDelModelo asiento;
            asiento.pago = pago;
            asiento.ocurrencia = ocurrencias.at(k);
            asiento.archivo = r.lista.archivo;
            asiento.aplicado = sys::Clock::today();
            asiento.orden = int(libros_.asientos.size());
            asiento.fecha = o.fecha.value_or(p.dia);
            asiento.cobrado = p.centavos;
            const qint64 comision = ComisionDe(p);
            asiento.comision = libros_.comisionSoportada(asiento.ocurrencia);
            if (comision > 0 && !asiento.comision && (o.descontar || o.imputarAlAplicar)) {
                asiento.comision = true;
                libros_.comisionesSoportadas.insert(asiento.ocurrencia);
                if (o.descontar)
                    asiento.cobrado -= comision;
                else
                    cargar(p.propietario, comision);
            }
            asientosDe[p.propietario] << libros_.asientos.size();
            libros_.asientos << asiento;
            imputadas << r.marcadas.at(k);
            ++nuevos;
        }
        atribuirEntradas(asientosDe, entradasNuevas(antes));
        comprobarCierre(a, r.marcadas, cierre, nuevos, noCobrados);
        if (o.comandoDespues) {
            QList<Ocurrencia> imputadasComo;
            for (int k = 0; k < r.marcadas.size(); ++k)
                if (cobradas.at(k))
                    imputadasComo << ocurrencias.at(k);
            imputarComisiones(r, imputadasComo, imputadas);
        }
        leidaDeNuevo(a);
    }

    // Each booking's entries: those an owner's booking wrote, in order, go to its payments in the
    // order they were booked, each taking what it collected.
    void atribuirEntradas(const std::map<int, QList<qsizetype>> &asientosDe, const std::map<int, QList<EntradaDelModelo>> &nuevas)
    {
        for (const auto &[propietario, entradas] : nuevas) {
            const QList<qsizetype> asientos = asientosDe.count(propietario) ? asientosDe.at(propietario) : QList<qsizetype>();
            qsizetype siguiente = 0;
            QSet<int> cuentas;
            for (const EntradaDelModelo &e : entradas)
                cuentas.insert(e.cuenta);
            if (asientos.size() > 1 && cuentas.size() > 1)
                return fallar(q("las entradas del propietario %1 se escribieron en varias cuentas: no se sabe de qué pago es cada una")
                                  .arg(propietario));
            for (qsizetype k = 0; k < asientos.size(); ++k) {
                AsientoDelModelo &a = libros_.asientos[asientos.at(k)];
                qint64 suma = 0;
                while (siguiente < entradas.size() && (suma < a.cobrado || k == asientos.size() - 1)) {
                    suma += entradas.at(siguiente).centavos;
                    a.entradas << entradas.at(siguiente++);
                }
                if (suma != a.cobrado)
                    return fallar(q("el pago %1 del propietario %2 cobró %3 centavos en sus entradas, el modelo %4")
                                      .arg(k + 1)
                                      .arg(propietario)
                                      .arg(suma)
                                      .arg(a.cobrado));
            }
            if (asientos.isEmpty())
                return fallar(q("se escribieron cobros del propietario %1, que no pagó nada en esta lista").arg(propietario));
        }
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
    // recorded, what each account collected and was charged, and the ledger's sums. A commission
    // charged as the list is applied is a particular expense the owner's next payment of the list
    // pays first: which of them is left owed depends on the order, so with `comisionesAlAplicar`
    // only each balance row's total is the same.
    QString losLibros(bool comisionesAlAplicar)
    {
        const QString saldos = comisionesAlAplicar
                                   ? leerFilas("%d/%d %.0f", q("SELECT PROPIETARI, CUENTA, ROUND((SALDO_E + SALDO_I + SALDO_G) * 100) "
                                                               "FROM Saldos ORDER BY PROPIETARI, CUENTA"))
                                   : leerFilas("%d/%d %.0f %.0f %.0f", q("SELECT PROPIETARI, CUENTA, ROUND(SALDO_E * 100), "
                                                                         "ROUND(SALDO_I * 100), ROUND(SALDO_G * 100) FROM Saldos "
                                                                         "ORDER BY PROPIETARI, CUENTA"));
        return saldos
            + q("\n") + leerFilas("%s %d %d %s %.0f", q("SELECT Pago, Clase, Propietario, Fecha, ROUND(Importe * 100) FROM "
                                                   "PagosAplicados ORDER BY Pago, Clase"))
            + q("\n") + leerFilas("%d: %.0f %.0f", q("SELECT PROPIETARI, ROUND(SUM(COALESCE(EXPENSA_H, 0) + COALESCE(INTERES_PA, 0) "
                                               "+ COALESCE(GASTOS_H, 0)) * 100), ROUND(SUM(COALESCE(GASTOS_D, 0)) * 100) FROM CtaCte "
                                               "GROUP BY PROPIETARI ORDER BY PROPIETARI"))
            + q("\n") + leerFilas("%d/%d %.0f", q("SELECT Edificio, Cuenta, ROUND(SUM(Haber) * 100) FROM Movimientos GROUP BY "
                                              "Edificio, Cuenta ORDER BY Edificio, Cuenta"));
    }

    // The list just applied, read again: it shows what the rules say of the books now, and
    // "Aceptar" with the rows the program checks (a payment answered "No" again) books nothing more.
    void leidaDeNuevo(const ArchivoDelModelo &a)
    {
        if (fallo_)
            return;
        leerArchivo(a);
        LoQueMuestra esperado;
        const ListaDelModelo lista = listaDe(a, esperado);
        comprobarLista(lista, esperado, q("leída de nuevo"));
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

    // What the books hold against the model's record.
    void comparar()
    {
        std::map<int, qint64> cobrado;
        int registrados = 0;
        for (const AsientoDelModelo &a : std::as_const(libros_.asientos)) {
            cobrado[libros_.pagos.at(a.pago).propietario] += a.cobrado;
            registrados += a.identidad != Identidad::Ninguna;
        }
        for (const EntradaDelModelo &r : std::as_const(libros_.recibos))
            cobrado[r.propietario] += r.centavos;
        for (int propietario : {5001, 5002, 5003}) {
            const qint64 enLosLibros = qRound64(
                leer(q("SELECT COALESCE(SUM(CASE WHEN EXPENSA_H > 0 THEN EXPENSA_H ELSE 0 END) + SUM(CASE WHEN INTERES_PA > 0 "
                       "THEN INTERES_PA ELSE 0 END) + SUM(CASE WHEN GASTOS_H > 0 THEN GASTOS_H ELSE 0 END), 0) FROM CtaCte "
                       "WHERE PROPIETARI = ?"),
                     {propietario})
                    .toDouble()
                * 100);
            if (enLosLibros != cobrado[propietario])
                fallar(q("la cuenta de %1 cobró %2 centavos, el modelo %3").arg(propietario).arg(enLosLibros).arg(cobrado[propietario]));
            const qint64 cargado = qRound64(
                leer(q("SELECT COALESCE(SUM(GASTOS_D), 0) FROM CtaCte WHERE PROPIETARI = ? AND GASTOS_D > 0"), {propietario}).toDouble()
                * 100);
            if (cargado != comisionesCargadas_[propietario])
                fallar(q("a %1 se le cargaron %2 centavos de comisiones, el modelo %3")
                           .arg(propietario)
                           .arg(cargado)
                           .arg(comisionesCargadas_[propietario]));
        }
        // No payment booked more often than it was made.
        std::map<std::tuple<int, QDate, qint64>, int> hechos;
        for (const PagoDelModelo &p : std::as_const(libros_.pagos))
            ++hechos[{p.propietario, p.dia, p.centavos}];
        for (const auto &[pago, cuantos] : hechos) {
            const auto &[propietario, dia, centavos] = pago;
            const int veces = leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0 AND Propietario = ? AND "
                                     "Fecha = ? AND ROUND(Importe * 100) = ?"),
                                   {propietario, dia, centavos})
                                  .toInt();
            if (veces > cuantos)
                fallar(q("el pago de %1 del %2 por %3 centavos se imputó %4 veces, se hizo %5")
                           .arg(propietario)
                           .arg(Dia(dia))
                           .arg(centavos)
                           .arg(veces)
                           .arg(cuantos));
        }
        const int enLaTabla = leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0")).toInt();
        if (enLaTabla != registrados)
            fallar(q("se registraron %1 pagos, el modelo %2").arg(enLaTabla).arg(registrados));
        // A commission is recorded under the payment it was borne for: once the list is applied,
        // under a payment booked.
        int soportadas = int(libros_.comisionesSoportadas.size()), sinPago = 0;
        for (const Ocurrencia &o : libros_.comisionesSoportadas)
            sinPago += libros_.asientoDe(o) == nullptr;
        for (const AsientoDelModelo &a : std::as_const(libros_.asientos))
            soportadas += a.identidad == Identidad::Anterior && a.comision;
        const int comisionesRegistradas = leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 1")).toInt();
        const int comisionesSinPago = leer(q("SELECT COUNT(*) FROM PagosAplicados c WHERE c.Clase = 1 AND NOT EXISTS "
                                             "(SELECT 1 FROM PagosAplicados p WHERE p.Clase = 0 AND p.Pago = c.Pago)"))
                                          .toInt();
        if (comisionesRegistradas != soportadas || comisionesSinPago != sinPago)
            fallar(q("se registraron %1 comisiones soportadas, %2 de ellas de ningún pago imputado; el modelo %3 y %4")
                       .arg(comisionesRegistradas)
                       .arg(comisionesSinPago)
                       .arg(soportadas)
                       .arg(sinPago));
        const int cargos = leer(q("SELECT COUNT(*) FROM CtaCte WHERE GASTOS_D > 0")).toInt();
        if (cargos != cargosDeComision_)
            fallar(q("se cargaron %1 comisiones, el modelo %2").arg(cargos).arg(cargosDeComision_));
    }

    // The steps.
    void archivoNuevo(bool plataforma)
    {
        QList<int> indices;
        const int cuantos = plataforma ? 1 : 1 + alAzar(3);
        for (int k = 0; k < cuantos; ++k)
            indices << nuevoPago(plataforma);
        if (!plataforma && conProbabilidad(30)) {
            // Another owner paying the same amount on the same day.
            PagoDelModelo p = libros_.pagos.at(indices.first());
            p.propietario = 5001 + (p.propietario - 5001 + 1 + alAzar(2)) % 3;
            p.transaccion = siguienteTransaccion_++;
            libros_.pagos << p;
            indices << int(libros_.pagos.size() - 1);
        }
        if (!plataforma && conProbabilidad(25))
            indices << otraVez(indices.first(), true); // the very same record, twice in one file
        if (!plataforma && conProbabilidad(40)) {
            // A genuine repeat of a payment made before: the same slip paid again (the same
            // record), at times twice, or at another counter (another transaction's).
            QList<int> anteriores;
            for (int i = 0; i < libros_.pagos.size(); ++i)
                if (!libros_.pagos.at(i).plataforma && !indices.contains(i))
                    anteriores << i;
            if (!anteriores.isEmpty()) {
                const bool mismoRegistro = conProbabilidad(65);
                const int repetido = anteriores.at(alAzar(int(anteriores.size())));
                indices << otraVez(repetido, mismoRegistro);
                if (mismoRegistro && conProbabilidad(35))
                    indices << otraVez(repetido, true);
            }
        }
        const int i = guardar(indices, bytesDe(indices));
        pasos_ << q("archivo nuevo %1 con los pagos %2").arg(archivos_.at(i).nombre.section(QLatin1Char('/'), -1), Lista(indices));
        aplicar(i);
    }

    QString Lista(const QList<int> &indices)
    {
        QStringList textos;
        for (int i : indices) {
            const PagoDelModelo &p = libros_.pagos.at(i);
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
                && (!soloAplicado || std::all_of(archivos_.at(i).pagos.begin(), archivos_.at(i).pagos.end(),
                                                 [&](int p) { return imputado(p); })))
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
        pasos_ << q("copia %1 de %2 (%3)").arg(q(nombres[variante]), archivos_.at(original).nombre.section(QLatin1Char('/'), -1), Lista(indices));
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
        static const qint64 importes[] = {1000, 25000, 100000};
        const int propietario = 5001 + alAzar(3);
        const QDate dia = conProbabilidad(50) ? DiaAlAzar() : QDate(2012, 3, 15).addDays(alAzar(45));
        const qint64 centavos = importes[alAzar(3)];
        pasos_ << q("cobro en caja de %1 el %2 por %3").arg(propietario).arg(dia.toString(q("dd/MM"))).arg(centavos);
        EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO CtaCte (NROOP, PROPIETARI, CUENTA, FECHA, CONCEPTO, EXPENSA_H, REF) "
                                            "VALUES (900, ?, 0, ?, 'Pago de expensas', ?, ?)"),
                                          {propietario, dia, double(centavos) / 100, ++recibos_}));
        libros_.recibos.append({propietario, 0, 900, dia, centavos, recibos_});
    }

    // What an applied file's bookings look like as an earlier version recorded them: by the
    // previous identity of Pago Fácil's payments (the bar-code record alone), read from the same
    // bytes; or only by the file's bytes and lines, read from a copy with LF ends. Either way the
    // entries the bookings wrote are no longer named by a record. The model takes the same change.
    void versionAnterior()
    {
        const int original = archivoAnterior(true);
        if (original < 0)
            return archivoNuevo(false);
        const ArchivoDelModelo a = archivos_.at(original);
        leerArchivo(a);
        const bool porIdentidad = conProbabilidad(50);
        pasos_ << q("%1 de %2 (%3) como lo registró una versión anterior")
                      .arg(porIdentidad ? q("la identidad") : q("las líneas"), a.nombre.section(QLatin1Char('/'), -1), Lista(a.pagos));
        const ListaDelModelo lista = libros_.lista(a.bytes, a.pagos);
        QList<int> lineas, conComision;
        for (int i = 0; i < v.LV1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = v.LV1->topLevelItem(i);
            const QString identidad = item->data(0, RolIdentidad).toString();
            const Ocurrencia ocurrencia{RegistroDe(libros_.pagos.at(lista.filas.at(i).pago)), lista.filas.at(i).vez};
            AsientoDelModelo *asiento = libros_.asientoDe(ocurrencia);
            lineas << item->data(0, Qt::UserRole).toInt();
            EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM EntradasDePagos WHERE Pago = ?"), {identidad}));
            if (asiento)
                asiento->conEntradas = false;
            if (porIdentidad) {
                FilaImportada fila;
                fila.fecha = item->text(0);
                for (int c = 1; c < v.LV1->columnCount(); ++c)
                    fila.celdas << item->text(c);
                fila.registro = item->data(0, RolDelRegistro).toString().section(QLatin1Char('\r'), 1);
                // Two payments of one slip had one identity then: the second was never recorded.
                const QString anterior = IdentidadDePago(fila);
                if (asiento && leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Pago = ? AND Clase = 0"), {anterior}).toInt() == 0) {
                    EXPECT_TRUE(dm.Database1->execute(q("UPDATE PagosAplicados SET Pago = ? WHERE Pago = ?"), {anterior, identidad}));
                    asiento->identidad = Identidad::Anterior;
                    libros_.comisionesSoportadas.erase(ocurrencia);
                }
            } else {
                if (libros_.comisionSoportada(ocurrencia))
                    conComision << lineas.last();
                EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM PagosAplicados WHERE Pago = ?"), {identidad}));
                if (asiento)
                    asiento->identidad = Identidad::Ninguna;
                libros_.comisionesSoportadas.erase(ocurrencia);
                libros_.porLinea.insert({lista.archivo, i});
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
        // Each step books on a day of its own, which the list tells of what it booked.
        const sys::Clock::Override hoy(QDate(2026, 1, 1).addDays(paso_));
        const int cual = alAzar(100);
        if (cual < 30)
            archivoNuevo(false);
        else if (cual < 48)
            copia();
        else if (cual < 60)
            releer();
        else if (cual < 70)
            cobroEnCaja();
        else if (cual < 83)
            archivoNuevo(true);
        else
            versionAnterior();
        comparar();
    }
}

INSTANTIATE_TEST_SUITE_P(Semillas, ModeloDeLosLibros, ::testing::ValuesIn(SemillasDePrueba("QUOR_SEMILLAS_DEL_MODELO", 1, 30)),
                         [](const ::testing::TestParamInfo<quint32> &info) { return std::to_string(info.param); });

} // namespace
