#include "quor/foundation/datos/TDM1.h"

#include "platform/db/storage/Database.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The command of `ventana` that adds a row, when it offers one.
QAbstractButton *Agregar(QWidget &ventana)
{
    for (QAbstractButton *boton : ventana.findChildren<QAbstractButton *>()) {
        const QString texto = boton->text().remove(QLatin1Char('&')).trimmed();
        if ((boton->objectName() == q("BtnAgregar") || texto == q("Agregar")) && boton->isEnabled()
            && boton->isVisibleTo(&ventana))
            return boton;
    }
    return nullptr;
}

// The rows of every table of the data folder, by table.
QMap<QString, qint64> Filas(db::Database &base)
{
    QMap<QString, qint64> filas;
    for (const QString &tabla : base.tableNames())
        filas.insert(tabla, base.scalar(q("SELECT COUNT(*) FROM \"%1\"").arg(tabla)).value_or(-1).toLongLong());
    return filas;
}

} // namespace

// Each window opened by name that adds a row, on the sample folder: with the focus on "Agregar",
// where "Aceptar" hands it once a row is saved, Enter starts a row and a second Enter, in the
// new row's first box, neither posts it blank nor acts on it (a blank building, owner, rubro or
// supplier was stored so, and a supplier previewed); nothing is stored.
TEST(FilasEnBlanco, DosEnterTrasAceptarNoGuardanNada)
{
    ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar(TestEngine::onServer() ? std::optional(TestEngine::freshDatabase()) : std::nullopt));
    QStringList vistas, guardadas;
    for (const QString &nombre : VentanasPorSuNombre())
        RecorrerPorSuNombre(nombre, quor.antes(), [&](QWidget &ventana) {
            QAbstractButton *agregar = Agregar(ventana);
            if (!agregar)
                return;
            const QString clase = QString::fromLatin1(ventana.metaObject()->className());
            vistas << clase;
            // A dialog that "Agregar" opens is closed as it shows.
            QTimer cerrarDialogos;
            QObject::connect(&cerrarDialogos, &QTimer::timeout, [&ventana] {
                if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &ventana)
                    modal->close();
            });
            cerrarDialogos.start(0);
            const QMap<QString, qint64> antes = Filas(*DM1->Database1);
            agregar->setFocus();
            QTest::keyClick(agregar, Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &ventana, Qt::Key_Return);
            cerrarDialogos.stop();
            const QMap<QString, qint64> despues = Filas(*DM1->Database1);
            for (auto tabla = despues.cbegin(); tabla != despues.cend(); ++tabla)
                if (tabla.value() != antes.value(tabla.key()))
                    guardadas << q("%1: %2 de %3 a %4 filas").arg(clase, tabla.key()).arg(antes.value(tabla.key())).arg(tabla.value());
            // The new row nobody typed into goes with the window.
            if (QAbstractButton *cancelar = ventana.findChild<QAbstractButton *>(q("BtnCancelar")); cancelar && cancelar->isEnabled())
                cancelar->click();
        });
    EXPECT_GE(vistas.size(), 8) << vistas.join(q(", ")).toStdString();
    for (const char *ventana : {"TFormEdificios", "TFormPropietarios", "TFormProveedores", "TFormCuentas"})
        EXPECT_TRUE(vistas.contains(q(ventana))) << ventana << " in " << vistas.join(q(", ")).toStdString();
    EXPECT_EQ(guardadas.join(q("\n")).toStdString(), "");
}
