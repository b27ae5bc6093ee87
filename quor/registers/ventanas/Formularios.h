#pragma once

#include <QList>
#include <QString>

#include <utility>

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
namespace db { class DataSource; }
namespace ui { class DBEdit; }

// Small pieces the register windows build their pages from.

// A page added to `paginas` under `titulo`, with a grid for caption/field rows.
QGridLayout *NuevaPagina(QTabWidget *paginas, const QString &titulo);

// Caption and field in the next row of `grilla`, from column `columna`; returns the field.
QWidget *Fila(QGridLayout *grilla, const QString &rotulo, QWidget *campo, int columna = 0);

// A data-aware edit of `campo` wide enough for `caracteres` characters.
ui::DBEdit *Edit(db::DataSource *origen, const QString &campo, int caracteres, QWidget *parent);

// Each pair (caption, field) as a row of edits of `origen`, each as wide as its field allows up to
// forty characters.
void FilasDeEdits(QGridLayout *grilla, db::DataSource *origen, const QList<std::pair<QString, QString>> &campos,
                  QWidget *parent, int columna = 0);

// "Más información": a small button that shows `texto` in an information box.
QPushButton *BotonMasInformacion(const QString &texto, QWidget *parent);

// A button that opens the window of command `ventana` of the main window; it stays disabled while
// that window is not part of the program.
QPushButton *BotonDeVentana(const QString &texto, const QString &ventana, QWidget *parent);


// The "Cerrar" link of a window's title bar; clicking it closes `ventana`.
QLabel *EnlaceCerrar(QWidget *ventana);
