#pragma once

#include "quor/slips/cupon/TFormGenerarCupon.h"
#include "tests/RutasDePrueba.h"
#include "tests/quor/collections/CuentasDePrueba.h"
#include "tests/support/AlAbrirse.h"

#include "platform/sys/Clock.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

// Building 5 at 3% a month, its ordinary sheet 7 published due on 10 March 2026; owner 5001 owes
// the March expensas of 1000.00; today is 12 March. The rubros "EXPENSAS" and "PUNITORIOS" exist,
// "REINTEGROS" does not.
class VentanaCupon : public CuentasDePrueba
{
protected:
    static QString q(const char *texto) { return QString::fromUtf8(texto); }

    VentanaCupon()
    {
        edificio({{q("INTXEXP"), 3.0}});
        EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO CtaEdificio (EDIFICIO, PLANILLA, CUENTA, LIQUIDADA, VENCE) "
                                            "VALUES (5, 7, 0, 1, '2026-03-10')")));
        EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO Rubros (CODIGO, DESCRIPCION) VALUES (10, 'Expensas'), (11, 'PUNITORIOS')")));
        entrada(5001, 0, QDate(2026, 3, 1), q("EXP. Ordinaria Marzo 2026"), {{q("EXPENSA_D"), 1000.0}, {q("EXPENSA_S"), 1000.0}});
        saldo(5001, 0, {{q("SALDO_E"), 1000.0}});
    }
    // Opens the coupon of owner 5001's ordinary account; `persona` does what a person does in it.
    void abrir(std::function<void(TFormGenerarCupon &)> persona)
    {
        AlAbrirse<TFormGenerarCupon>([persona](TFormGenerarCupon &v) {
            persona(v);
            v.Label23->click();
        });
        v.Mostrar(5001, 0, 5, q("Consorcio de prueba"), q("Expensas comunes"));
    }
    QStringList filas()
    {
        QStringList textos;
        for (int i = 0; i < v.ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *f = v.ListView1->topLevelItem(i);
            textos << f->text(0) + q("|") + f->text(1) + (f->checkState(0) == Qt::Checked ? q("|x") : q("|"));
        }
        return textos;
    }
    // The sample template `archivo` into the program folder's "Reportes".
    void conPlantilla(const char *archivo)
    {
        ASSERT_TRUE(QDir().mkpath(carpeta.carpetaPrograma() + q("Reportes")));
        ASSERT_TRUE(QFile::copy(CarpetaDeReportes() + u'/' + q(archivo), carpeta.carpetaPrograma() + q("Reportes/") + q(archivo)));
    }
    // The concepts of owner 5001's ordinary account, in number order.
    QString conceptos()
    {
        return leerFilas("%s", q("SELECT CONCEPTO FROM CtaCte WHERE PROPIETARI = 5001 AND CUENTA = 0 ORDER BY NROOP"));
    }
    void conRubroReintegros()
    {
        EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO Rubros (CODIGO, DESCRIPCION) VALUES (12, 'REINTEGROS')")));
    }

    sys::Clock::Override reloj_{QDate(2026, 3, 12)};
    TFormGenerarCupon v;
};
