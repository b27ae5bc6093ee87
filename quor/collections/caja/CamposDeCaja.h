#pragma once

#include <QString>

#include <QList>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QSpinBox;
class QGridLayout;
class QLabel;
class QTreeWidget;
class QDoubleSpinBox;
class QPushButton;
class QWidget;

// An amount edit of the desk and its dialogs (a ui::AmountEdit): two decimals, "." for decimals
// and "," for thousands whatever the locale, no arrows.
QDoubleSpinBox *CampoDeImporte(QWidget *padre, bool miles = true);

// Whole days, 0 to 9999, 30 to begin with.
QSpinBox *CampoDeDias(QWidget *padre);

// "Tipo de cálculo:" of the late-payment interest, in the order of TipoDeInteres.
QComboBox *CampoDeTipoDeInteres(QWidget *padre);

// A date edit with its calendar.
QDateEdit *CampoDeFecha(QWidget *padre);

// A flat button that reads like a link: "Agregar", "Cerrar", "<<".
QPushButton *Enlace(const QString &texto, const char *nombre, QWidget *padre);

// Enter in each of `campos` moves the focus to the next one, and from the last to `destino`.
void SaltarConEnter(const QList<QWidget *> &campos, QWidget *destino);

// A panel "No hay elementos en esta vista" lying over `debajo`, both in the first cell of `lugar`;
// the window shows it while its view is empty.
QLabel *PanelEncima(QGridLayout *lugar, QWidget *debajo, const char *nombre);

// A list of the desk's values with these columns and a popup menu of its own.
QTreeWidget *Lista(const QStringList &columnas, QWidget *padre);
