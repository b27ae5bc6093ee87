/*
 * Creates the program's global data module and windows and takes them down again. Creation goes
 * from the data module to the main window and then to the windows that receive it as parent;
 * freeing goes the other way, through Qt's ownership of children. CrearFormularios must run before
 * code that uses these globals, which are null again after LiberarFormularios.
 */
#include "reclamos/Formularios.h"

#include "reclamos/TAboutBox.h"
#include "reclamos/TDM2.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormABMRef.h"
#include "reclamos/TFormABMSector.h"
#include "reclamos/TFormAdmin.h"
#include "reclamos/TFormAlmanaque.h"
#include "reclamos/TFormAntecedentes.h"
#include "reclamos/TFormConsulta.h"
#include "reclamos/TFormEdificios.h"
#include "reclamos/TFormFoto.h"
#include "reclamos/TFormMain.h"
#include "reclamos/TFormParametros.h"
#include "reclamos/TFormProblemas.h"
#include "reclamos/TFormPropietarios.h"
#include "reclamos/TFormProveedores.h"
#include "reclamos/TFormReferencia.h"
#include "reclamos/TFormReportConstancia.h"
#include "reclamos/TFormReportOrden.h"
#include "reclamos/TFormReporteReclamos.h"
#include "reclamos/TFormSelecProp.h"

void CrearFormularios()
{
    // The global is set only when the constructor returns, so nothing the constructor runs can
    // reach the module through DM2.
    DM2 = new TDM2;
    FormMain = new TFormMain;
    // From here on each window takes FormMain as its parent, so FormMain must already exist.
    FormABM = new TFormABM(FormMain);
    FormABMSector = new TFormABMSector(FormMain);
    FormParametros = new TFormParametros(FormMain);
    FormReportOrden = new TFormReportOrden(FormMain);
    FormConsulta = new TFormConsulta(FormMain);
    FormReporteReclamos = new TFormReporteReclamos(FormMain);
    FormABMRef = new TFormABMRef(FormMain);
    FormReferencia = new TFormReferencia(FormMain);
    FormReportConstancia = new TFormReportConstancia(FormMain);
    AboutBox = new TAboutBox(FormMain);
    FormSelecProp = new TFormSelecProp(FormMain);
    FormSelecSec = new TFormSelecSec(FormMain);
    FormAntecedentes = new TFormAntecedentes(FormMain);
    FormFoto = new TFormFoto(FormMain);
    FormProveedores = new TFormProveedores(FormMain);
    FormEdificios = new TFormEdificios(FormMain);
    FormPropietarios = new TFormPropietarios(FormMain);
    FormAdmin = new TFormAdmin(FormMain);
    FormAlmanaque = new TFormAlmanaque(FormMain);
    FormProblemas = new TFormProblemas(FormMain);
}

void LiberarFormularios()
{
    // Deletes the child windows as well; the other pointers are therefore only cleared, since
    // deleting them again would free them twice.
    delete FormMain;
    FormMain = nullptr;
    FormABM = nullptr;
    AboutBox = nullptr;
    FormReferencia = nullptr;
    FormFoto = nullptr;
    FormSelecProp = nullptr;
    FormSelecSec = nullptr;
    FormABMSector = nullptr;
    FormParametros = nullptr;
    FormReportOrden = nullptr;
    FormConsulta = nullptr;
    FormReporteReclamos = nullptr;
    FormReportConstancia = nullptr;
    FormABMRef = nullptr;
    FormAntecedentes = nullptr;
    FormProveedores = nullptr;
    FormEdificios = nullptr;
    FormPropietarios = nullptr;
    FormAdmin = nullptr;
    FormProblemas = nullptr;
    FormAlmanaque = nullptr;
    // Goes last because the windows are bound to its tables. Its destructor closes them and sets
    // DM2 to null itself.
    delete DM2;
}
