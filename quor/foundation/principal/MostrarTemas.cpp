/*
 * Runs the themes dialog and carries its result to the main window and to the globals ColorTitulo
 * and TemaActual, which hold the choice afterwards.
 */
#include "quor/foundation/principal/MostrarTemas.h"

#include "platform/db/Table.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/temas/TFormTemas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QLabel>

void MostrarTemas(TFormMain &principal, TFormTemas &temas)
{
    temas.BarraTitulo = principal.PanelTitleHome;
    const bool aceptado = temas.exec() == QDialog::Accepted;
    if (aceptado)
        ColorTitulo = temas.ColorBarra();
    // Runs after a cancel too: ColorTitulo is then unchanged, so this undoes any colour the strip
    // took while the dialog had it.
    QPalette barra = principal.PanelTitleHome->palette();
    barra.setColor(QPalette::Window, ColorTitulo);
    principal.PanelTitleHome->setPalette(barra);
    if (!aceptado || !DM1 || !DM1->TableTemas->isOpen())
        return;
    const int id = int(DM1->TableTemas->fieldByName(QStringLiteral("ID"))->asInteger());
    if (id != 0 && !temas.Imagen().isNull())
        principal.ImageDesktop->setPixmap(QPixmap::fromImage(temas.Imagen()));
    else
        principal.ImageDesktop->clear();
    TemaActual = id;
}
