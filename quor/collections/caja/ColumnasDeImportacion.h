#pragma once

#include "quor/collections/importacion/ListaDeCobranza.h"

#include <Qt>

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

// The columns of the desk's import list: the twelve it starts with, and the captions and widths
// each import mode gives to columns 5 to 11. A width of 0 hides the column; the others are the
// least a column takes: its caption is read whole, and an amount column holds millions.

// Each row of the list keeps in its first column the file's line it came from (Qt::UserRole), the
// payment's record and identity (RolDelRegistro, RolIdentidad), what the books may hold of it (RolEnLosLibros, a
// YaEnLosLibros, with where it was booked in RolOrigen) and whether the clerk said it is a new
// payment all the same (RolConfirmada), and what the reader read of the payment (RolDelPago, a
// PagoLeido), which its application and the commission command take: the cells only show it.
constexpr int RolDelRegistro = Qt::UserRole + 1;
constexpr int RolEnLosLibros = Qt::UserRole + 2;
constexpr int RolOrigen = Qt::UserRole + 3;
constexpr int RolConfirmada = Qt::UserRole + 4;
constexpr int RolIdentidad = Qt::UserRole + 5;
constexpr int RolDelPago = Qt::UserRole + 6;

// What the reader read of the payment of a row of the list, kept with it and given back; none for
// a row that carries no reading.
void GuardarPagoLeido(QTreeWidgetItem *item, const std::optional<PagoLeido> &leido);
std::optional<PagoLeido> PagoLeidoDe(const QTreeWidgetItem *item);

void CrearColumnasDeImportacion(QTreeWidget *lista);
// A column from 5 on that an import mode does not name has its first caption and width; the
// other modes change none.
void PonerColumnasDelModo(QTreeWidget *lista, int modo);
Qt::Alignment AlineacionDeColumna(int columna);
// Shows the commission column `columna` of a list whose payments carry one, also in the modes
// that hide it: what "Descontar comisiones" takes off is read in the list.
void MostrarColumnaDeComision(QTreeWidget *lista, int columna);
