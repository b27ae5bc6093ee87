/*
 * Builds the pieces that register windows share: tab pages with a grid, caption and field rows,
 * data-aware edits and a few ready-wired buttons and links. A window calls NuevaPagina for a grid
 * and fills it through Fila or FilasDeEdits, which find the next free row by themselves, so the
 * order of calls is the order on screen.
 */
#include "quor/registers/ventanas/Formularios.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

QGridLayout *NuevaPagina(QTabWidget *paginas, const QString &titulo)
{
    auto *pagina = new QWidget(paginas);
    auto *columna = new QVBoxLayout(pagina);
    auto *grilla = new QGridLayout;
    // What is left of the page's width goes to the right of the rows, not between their columns.
    grilla->setColumnStretch(8, 1);
    // Adding the grid to the column ties it to the page; Fila needs that, since it takes the
    // caption's parent from grilla->parentWidget().
    columna->addLayout(grilla);
    columna->addStretch();
    paginas->addTab(pagina, titulo);
    return grilla;
}

QWidget *Fila(QGridLayout *grilla, const QString &rotulo, QWidget *campo, int columna)
{
    int fila = 0;
    // A row counts as taken if either of its two cells is. With two rows at column 0, the next one
    // there goes to row 2, while a first row at column 2 still starts at row 0.
    while (grilla->itemAtPosition(fila, columna) || grilla->itemAtPosition(fila, columna + 1))
        ++fila;
    // A field without caption leaves that cell blank, yet its own cell keeps the row taken.
    if (!rotulo.isEmpty())
        grilla->addWidget(new QLabel(rotulo, grilla->parentWidget()), fila, columna, Qt::AlignRight | Qt::AlignVCenter);
    grilla->addWidget(campo, fila, columna + 1, Qt::AlignLeft | Qt::AlignVCenter);
    return campo;
}

ui::DBEdit *Edit(db::DataSource *origen, const QString &campo, int caracteres, QWidget *parent)
{
    auto *edit = new ui::DBEdit(origen, campo, parent);
    // Two digits' width is added for the frame and margins: 14 characters reserve 16 zeros.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (caracteres + 2));
    return edit;
}

void FilasDeEdits(QGridLayout *grilla, db::DataSource *origen, const QList<std::pair<QString, QString>> &campos,
                  QWidget *parent, int columna)
{
    for (const auto &[rotulo, campo] : campos) {
        const db::Field *f = origen->table() ? origen->table()->findField(campo) : nullptr;
        // Size 20 gives 20 characters and size 60 is held to 40; an unknown field or one without
        // size gets 14.
        const int ancho = f && f->size() > 0 ? std::min(f->size(), 40) : 14;
        Fila(grilla, rotulo, Edit(origen, campo, ancho, parent), columna);
    }
}

QPushButton *BotonMasInformacion(const QString &texto, QWidget *parent)
{
    auto *boton = new QPushButton(QStringLiteral("Más información"), parent);
    QObject::connect(boton, &QPushButton::clicked, boton, [texto] { MensajeInformacion(texto); });
    return boton;
}

QPushButton *BotonDeVentana(const QString &texto, const QString &ventana, QWidget *parent)
{
    auto *boton = new QPushButton(texto, parent);
    boton->setEnabled(Comandos::instancia().disponible(ventana));
    // With the button as context, the connection ends when the button is destroyed.
    QObject::connect(&Comandos::instancia(), &Comandos::disponibilidadCambiada, boton, [boton, ventana](const QString &id) {
        if (id == ventana)
            boton->setEnabled(Comandos::instancia().disponible(ventana));
    });
    QObject::connect(boton, &QPushButton::clicked, boton, [ventana] { Comandos::instancia().ejecutar(ventana); });
    return boton;
}

QLabel *EnlaceCerrar(QWidget *ventana)
{
    auto *enlace = new QLabel(QStringLiteral("<a href=\"cerrar\">Cerrar</a>"), ventana);
    enlace->setObjectName(QStringLiteral("LinkCerrar"));
    // QLabel emits linkActivated because it does not open links by itself unless told to; the
    // link's text is dropped, as close() takes no argument.
    QObject::connect(enlace, &QLabel::linkActivated, ventana, &QWidget::close);
    return enlace;
}
