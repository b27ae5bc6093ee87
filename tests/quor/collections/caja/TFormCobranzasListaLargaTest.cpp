#include "tests/quor/collections/caja/AplicacionDeLaLista.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "quor/collections/caja/CeldasDeImportacion.h"

#include <QCheckBox>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <ostream>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The list's cells drawn as ever, counting how often the view measures one to place its row.
class CeldasMedidas : public CeldasDeImportacion
{
public:
    using CeldasDeImportacion::CeldasDeImportacion;
    QSize sizeHint(const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        ++veces;
        return CeldasDeImportacion::sizeHint(opcion, indice);
    }
    mutable int veces = 0;
};

// A Pago Fácil file of `pagos` payments of owner 5001, each of another amount, with its trailer.
QByteArray Pagos(int pagos)
{
    QList<QByteArray> lineas;
    qint64 total = 0;
    for (int i = 0; i < pagos; ++i) {
        const qint64 centavos = 10000 + i;
        total += centavos;
        lineas << PagoFacil(QByteArray::number(centavos).rightJustified(10, '0'));
    }
    lineas << Linea(40, {{1, "9"}, {2, "20120316"}, {16, QByteArray::number(pagos).rightJustified(7, '0')},
                         {23, QByteArray::number(total).rightJustified(12, '0')}});
    return Archivo(lineas);
}

struct Recorrido {
    const char *nombre;
    // What the clerk does to every row of the list read.
    std::function<void(TFormCobranzas &)> hacer;
};

void PrintTo(const Recorrido &recorrido, std::ostream *salida)
{
    *salida << recorrido.nombre;
}

class ListaLarga : public AplicacionDeLaLista, public ::testing::WithParamInterface<Recorrido>
{
protected:
    // How many cells the view measures while `recorrido` goes over a list of `pagos` payments.
    int medidas(int pagos)
    {
        mensajesAlLeer([&] { leer(qPrintable(q("PF%1.305").arg(pagos)), Pagos(pagos)); });
        EXPECT_EQ(v.LV1->topLevelItemCount(), pagos);
        auto *celdas = new CeldasMedidas(v.LV1);
        v.LV1->setItemDelegate(celdas);
        GetParam().hacer(v);
        return celdas->veces;
    }
};

// A list of fifty thousand payments is shown, selected and booked at once: a walk over every row
// does not measure each row again to find where it stands, so the work for a row does not grow
// with the rows around it.
TEST_P(ListaLarga, RecorrerLasFilasNoMideCadaUna)
{
    elegirModo(2);
    const int corta = medidas(100);
    const int larga = medidas(300);
    EXPECT_EQ(larga, corta) << "a walk over the list measures its rows one by one";
}

INSTANTIATE_TEST_SUITE_P(
    AplicacionDeLaLista, ListaLarga,
    ::testing::Values(Recorrido{"SeleccionarTodos",
                                [](TFormCobranzas &v) {
                                    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
                                    QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
                                    EXPECT_TRUE(v.CheckBox1->isChecked());
                                }},
                      Recorrido{"Aceptar",
                                [](TFormCobranzas &v) {
                                    ui::ScriptedAnswers respuestas;
                                    QTest::mouseClick(v.BitBtn1, Qt::LeftButton);
                                    ASSERT_FALSE(respuestas.messages().isEmpty());
                                    EXPECT_EQ(respuestas.last().text.left(10), q("Terminado."));
                                    EXPECT_FALSE(v.BitBtn1->isEnabled());
                                }}),
    [](const ::testing::TestParamInfo<Recorrido> &info) { return std::string(info.param.nombre); });

} // namespace
