#pragma once

#include "platform/ui/FormBase.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// Program-wide state of Quor and the unit's constant tables. Every global starts empty, false
// or 0 (the colours at their defaults) and is filled by the window or module that owns it.

// Folders. `DirAplicacion` ends with "/", `DirDatos` does not.
extern QString DirAplicacion;
extern QString DirDatos;

// True only when every table opened; commands that need data do nothing while it is false.
extern bool DatosOK;

// The accounting password in its enciphered form; empty when none is used.
extern QString PasswordEncriptado;

extern QString VersionIni;

// Every dialog takes ColorFormulario as its background when created and paints its title panel
// with ColorTitulo when shown.
extern QColor ColorTitulo;
extern QColor ColorFormulario;

// Receipts.
extern QString ModeloRecibo;
extern int ReciboManualNro;
extern bool MostrarReciboAlAceptar;
extern bool DetallarExpensaEnRecibo;

// Print options of the expense sheet and of the proration sheet.
extern QString PlanillaTopMargin, PlanillaLeftMargin, PlanillaBottomMargin, PlanillaRightMargin;
extern QString PlanillaFootpage, PlanillaPaperSize;
extern bool PlanillaVerticalLines;
extern QString ProrrateoTopMargin, ProrrateoLeftMargin, ProrrateoBottomMargin, ProrrateoRightMargin;
extern QString ProrrateoFootpage, ProrrateoPaperSize;

// Agenda, theme, unliquidated-vouchers list and collection options.
extern int AgendaMomento;
extern int AgendaBorrar;
extern int TemaActual;
extern bool GastosNLIRAM, GastosNLCUITProveedor, GastosNLDireccionProveedor, GastosNLTitulos,
    GastosNLSubtotales;
extern bool ImputarComisionesComoGastos;

// The codes behind the items of a combo box: item i of the combo shows the name, item i of the
// list holds the code. The window that fills a combo refills its list, so a window reads a list
// only while its own combo is the one that filled it.
extern QStringList ListaEdificios;
extern QStringList ListaDePropietarios;
extern QStringList ListaDeProveedores;
extern QStringList ListaRubros;
extern QStringList ListaCuentas;
extern QStringList ListaPeriodos;
extern QStringList ListaCtasBancos;

// Constant tables.
extern const QList<int> PesosCUIT;              // check weights of the tax number
extern const QList<int> CodigosTipoDocumento;   // document-type codes by combo index
extern const QStringList TiposPago;             // kinds of value received
extern const QStringList RedesCobranza;         // collection networks by index
extern const QColor ColorResaltado;             // expense-sheet grid: selected column and rows
extern const QColor ColorEncabezado;            // expense-sheet grid: other column titles
extern const QColor ColorLinea;                 // expense-sheet grid: title lines
extern const QList<QColor> ColoresNotas;        // sticky notes: writing area, frame; six schemes

// Colours as the settings file and the tables keep them: 0x00BBGGRR.
QColor ColorDesdeBGR(quint32 bgr);
quint32 ColorABGR(const QColor &color);

// The colours every window of Quor passes to its base (ui::FormBase).
ui::FormColors ColoresDialogo();

// The program folder with a trailing "/": the folder named by the environment variable
// QUOR_HOME when it is set, else the executable's folder.
QString CarpetaPrograma();
