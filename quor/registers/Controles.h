#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QDoubleSpinBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QAbstractItemView;
class QWidget;

// Controls the windows of the registers share.

// A text edit that takes at most `largo` characters, as its field holds.
QLineEdit *CampoDeTexto(QWidget *padre, int largo);

// An amount or units edit: "." for decimals whatever the computer's locale, two decimals, no arrows.
QDoubleSpinBox *EditorDeCifra(QWidget *padre);

// A row of buttons: `izquierda` from the left edge, `derecha` against the right one.
QHBoxLayout *FilaDeBotones(std::initializer_list<QPushButton *> izquierda, std::initializer_list<QPushButton *> derecha = {});

// The pop-up menu of a grid: each entry's caption (with its "&") and what it runs.
void MenuDeGrilla(QAbstractItemView *grilla, const QList<std::pair<QString, std::function<void()>>> &entradas);
