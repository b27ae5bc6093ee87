/*
 * Lists the reminders table in a grid. FormShow empties the window and gives LlenarYVolverALeer a
 * callback around llenar, which reads the rows into a list outside the grid and moves them in only
 * when the whole read succeeded. The "No hay registros" label marks an empty table or the lack of
 * open data.
 */
#include "quor/foundation/principal/TFormRecordatorios.h"

#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormRecordatorios *FormRecordatorios = nullptr;

TFormRecordatorios::TFormRecordatorios(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("FormRecordatorios"));
    setWindowTitle(QStringLiteral("Recordatorios"));
    auto *layout = new QVBoxLayout(this);
    PanelTitulo = PanelDeTitulo(this, QStringLiteral("Listado de recordatorios"));
    layout->addWidget(PanelTitulo);

    DBGrid1 = new QTreeWidget;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setRootIsDecorated(false);
    DBGrid1->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha"), QStringLiteral("Hora"),
                              QStringLiteral("Título")});
    DBGrid1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->header()->setStretchLastSection(true);
    layout->addWidget(DBGrid1, 1);
    PanelSinRegistros = new QLabel(QStringLiteral("No hay registros para mostrar"));
    PanelSinRegistros->setAlignment(Qt::AlignCenter);
    layout->addWidget(PanelSinRegistros);
    BtnCerrar = new QPushButton(QStringLiteral("Cerrar"));
    layout->addWidget(BtnCerrar, 0, Qt::AlignRight);
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 400);
}

void TFormRecordatorios::FormShow()
{
    // The form can be shown again, so rows and label from the previous showing go first.
    DBGrid1->clear();
    PanelSinRegistros->hide();
    // While the window is hidden the callback reports success without touching the table.
    if (DM1 && DatosOK)
        LlenarYVolverALeer(*DBGrid1, *DM1->Database1, [this] { return !isVisible() || llenar(); });
    else
        PanelSinRegistros->show();
}

bool TFormRecordatorios::llenar()
{
    // Held apart from the grid until the reading ends, so a failure halfway leaves no partial list
    // on screen.
    QList<QTreeWidgetItem *> filas;
    // Walks the table with a separate cursor, taking just the table name from DM1->Agenda.
    CursorPropio agenda(DM1->Database1, DM1->Agenda->tableName(), QString());
    const bool leidos = RecorrerFilasOAvisar(agenda, QStringLiteral("la agenda"), [&filas](db::Table &t) {
        const auto texto = [&t](const char *campo) { return t.fieldByName(QString::fromLatin1(campo)); };
        filas << new QTreeWidgetItem({texto("Codigo")->asString(), FechaCorta(texto("Fecha")->asDate()),
                                      texto("Hora")->asTime().toString(QStringLiteral("HH:mm")), texto("Titulo")->asString()});
    });
    DBGrid1->clear();
    // Part of the agenda is never listed as the whole of it, nor an agenda not read as an empty one.
    if (!leidos) {
        // No widget owns these rows yet, so they must be deleted here.
        qDeleteAll(filas);
        return false;
    }
    // From here on the grid owns the rows.
    DBGrid1->addTopLevelItems(filas);
    // Reached only after a complete read, so the label means that the table holds no rows.
    PanelSinRegistros->setVisible(filas.isEmpty());
    return true;
}
