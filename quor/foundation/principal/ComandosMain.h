#pragma once

#include <QList>
#include <QString>

// The commands of the main window as data: its menus, tool buttons, shortcut lists and pop-up
// menus, each bound to a command id of the registry (Comandos). A command that opens a window
// has that window's class name as its id; the others are named here.
namespace ComandoMain {
inline const QString Salir = QStringLiteral("Salir");
inline const QString VerBarraBotones = QStringLiteral("VerBarraBotones");
inline const QString VerBarraEstado = QStringLiteral("VerBarraEstado");
inline const QString VerPanelBotones = QStringLiteral("VerPanelBotones");
inline const QString VerCalendario = QStringLiteral("VerCalendario");
inline const QString VerRecordatorios = QStringLiteral("VerRecordatorios");
inline const QString VerChequesCartera = QStringLiteral("VerChequesCartera");
inline const QString VerChequesDiferidos = QStringLiteral("VerChequesDiferidos");
inline const QString VerOrigenDatos = QStringLiteral("VerOrigenDatos");
inline const QString DebitosAutomaticos = QStringLiteral("DebitosAutomaticos");
inline const QString CajaDiaria = QStringLiteral("CajaDiaria");
inline const QString AyudaWeb = QStringLiteral("AyudaWeb");
inline const QString Calculadora = QStringLiteral("Calculadora");
inline const QString BlockDeNotas = QStringLiteral("BlockDeNotas");
inline const QString NuevaNota = QStringLiteral("NuevaNota");
inline const QString AgregarRecordatorio = QStringLiteral("AgregarRecordatorio");
inline const QString BorrarRecordatorio = QStringLiteral("BorrarRecordatorio");
inline const QString MarcarCumplido = QStringLiteral("MarcarCumplido");
inline const QString MarcarPendiente = QStringLiteral("MarcarPendiente");
} // namespace ComandoMain

// One entry of a menu: `nivel` 0 is a menu of the menu bar, 1 an item of it, 2 an item of the
// sub-menu opened by the level-1 entry above it (an entry without id).
struct ItemMenu {
    int nivel = 0;
    QString titulo;    // as shown, with its "&" accelerator
    QString id;        // empty for a menu that opens a sub-menu
    bool datos = false; // needs the tables open
    QString atajo;     // key sequence, such as "F1"
};

// A command bound to a caption outside the menu bar (tool button hint, shortcut item, pop-up item).
struct ItemComando {
    QString titulo;
    QString id;
};

// The menu bar, in order.
const QList<ItemMenu> &MenuPrincipal();
// The tool bar, in order; an empty id is the drop-down button with the cheque menu.
const QList<ItemComando> &BotonesPrincipales();
// The drop-down tool button's cheque menu, the reminders' and the calendar's pop-up menus.
const QList<ItemComando> &MenuCheques();
const QList<ItemComando> &MenuRecordatorios();
const QList<ItemComando> &MenuCalendario();
// The shortcut lists of the tabs "Principal" and "Archivos".
const QList<ItemComando> &AccesosPrincipal();
const QList<ItemComando> &AccesosArchivos();

// Declares every command of these tables in the registry with its data guard, and puts the
// access-password gate before the accounting windows "&Ingresar movimientos" and
// "Con&sulta contable".
void DeclararComandosMain();
