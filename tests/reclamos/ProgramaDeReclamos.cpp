/*
 * Starts and frees the claims program's windows around a test, and reaches the claim editor by
 * clicking the main grid and its buttons.
 */
#include "tests/reclamos/ProgramaDeReclamos.h"

#include "reclamos/Formularios.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormMain.h"

#include "platform/ui/DBGrid.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/GridTyping.h"

#include <QPushButton>
#include <QTest>

ProgramaDeReclamos::ProgramaDeReclamos()
{
    CrearFormularios();
    Mostrar(*FormMain);
}

ProgramaDeReclamos::~ProgramaDeReclamos()
{
    LiberarFormularios();
}

void EnElEditor(int numero, const std::function<void(TFormABM &)> &accion)
{
    for (int fila = 0; fila < FormMain->DBGrid2->rowCountShown(); ++fila)
        if (FormMain->DBGrid2->cellText(fila, 0) == QString::number(numero))
            grid_typing::clickCell(*FormMain->DBGrid2, fila, 0);
    // Registered before BtnModificar is clicked, so the action is already waiting when the editor
    // opens; Cancelar then closes it without saving.
    AlAbrirse<TFormABM>([&](TFormABM &editor) {
        accion(editor);
        QTest::mouseClick(editor.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(FormMain->BtnModificar, Qt::LeftButton);
}
