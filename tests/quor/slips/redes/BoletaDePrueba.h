#pragma once

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DatosDeBoleta.h"

// One slip to compute: building 7, owner 7003 (number 3) of sheet 45 of account 0, due
// 10 March 2024 (both dates), the slip type's agreement 1234; units-up rounding settings with the
// building's rounding flag off. `importe` sets what the row owes.
struct BoletaDePrueba {
    ContextoDeBoletas contexto;
    DatosDeBoleta datos;

    BoletaDePrueba()
    {
        contexto.edificio = 7;
        contexto.planilla = 45;
        contexto.nombreHoja = QStringLiteral("Expensas");
        contexto.descripcion = QStringLiteral("Marzo 2024");
        contexto.vence = contexto.vence2 = QDate(2024, 3, 10);
        contexto.tipo = QStringLiteral("305");
        contexto.convenio = QStringLiteral("1234");
        contexto.redondeo.redondear = false;
        contexto.redondeo.minimo = 0;
        contexto.redondeo.tipo = 0;
        datos.edificio = 7;
        datos.planilla = 45;
        datos.propietario = 7003;
        datos.numero = 3;
        datos.vence = contexto.vence;
        datos.reciboNro = 123;
    }
    // The month's expense alone, also as column 1 and as the row's own line of the same date.
    void importe(double total)
    {
        datos.totalExpe = datos.subtotal = datos.redondeo = datos.totalCol[0] = total;
        LiquidacionDeOtraCuenta propia;
        propia.totalExpe = propia.subtotal = total;
        datos.otrasLiquidaciones = {propia};
    }
};
