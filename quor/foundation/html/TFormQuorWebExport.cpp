/*
 * Lists the buildings with a tick box each and exports the ticked ones. FormShow fills the list
 * through LlenarYVolverALeer, whose reading function may run again later and therefore carries the
 * ticks over. The tree itself holds the selection: the counter and the export both walk its items,
 * and no second list is kept. The text of column 0 is the building's code, written from a number
 * on filling and turned back into one on export.
 */
#include "TFormQuorWebExport.h"

#include "ExportacionWeb.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormQuorWebExport *FormQuorWebExport = nullptr;

TFormQuorWebExport::TFormQuorWebExport(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      ListView1(new QTreeWidget(this)),
      CheckBox1(new QCheckBox(QStringLiteral("Seleccionar todos"), this)),
      LabelCounter(new QLabel(this)),
      SpeedButton4(new QPushButton(QStringLiteral("Exportar"), this)),
      Label23(new QLabel(QStringLiteral("<a href=\"#\">Cerrar</a>"), this))
{
    setWindowTitle(QStringLiteral("Utilidad Quor Web"));
    auto *panel = new QFrame(this);
    auto *titulo = new QLabel(QStringLiteral("Selección de consorcios para exportar a Quor Web"), panel);
    QFont letra = titulo->font();
    letra.setBold(true);
    titulo->setFont(letra);
    (new QHBoxLayout(panel))->addWidget(titulo);
    setTitlePanel(panel);

    ListView1->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre")});
    ListView1->setRootIsDecorated(false);
    ListView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ListView1->setMinimumSize(420, 300);

    auto *pie = new QHBoxLayout;
    pie->addWidget(CheckBox1);
    pie->addWidget(LabelCounter, 1);
    pie->addWidget(SpeedButton4);
    pie->addWidget(Label23);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(panel);
    columna->addWidget(ListView1, 1);
    columna->addLayout(pie);

    // Ticks set by the user and by code both arrive here, unless the list's signals are blocked.
    connect(ListView1, &QTreeWidget::itemChanged, this, &TFormQuorWebExport::ActualizarContador);
    // Uses clicked, which a call to setChecked does not emit, so resetting the box in FormShow
    // does not run through the items.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool todos) {
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
            ListView1->topLevelItem(i)->setCheckState(0, todos ? Qt::Checked : Qt::Unchecked);
        ActualizarContador();
    });
    connect(SpeedButton4, &QPushButton::clicked, this, &TFormQuorWebExport::SpeedButton4Click);
    connect(Label23, &QLabel::linkActivated, this, [this] { close(); });
}

void TFormQuorWebExport::FormShow()
{
    ListView1->clear();
    CheckBox1->setChecked(false);
    // With DatosOK false, DM1 is not touched: the list stays empty and the counter says that
    // nothing is selected.
    if (!DatosOK) {
        ActualizarContador();
        return;
    }
    // Read late, once the tables another session held are free, the buildings ticked meanwhile stay ticked.
    LlenarYVolverALeer(*ListView1, *DM1->Admin->database(), [this] {
        // Gathered before the list is cleared, and by code instead of row, so a tick follows its
        // building when the rows change. If 12 and 30 were ticked and the new reading no longer
        // brings 12, just 30 comes back ticked. On the first reading the set is empty.
        QSet<QString> marcados;
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
            if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked)
                marcados << ListView1->topLevelItem(i)->text(0);
        // Without this, filling would emit itemChanged and recount row after row; the explicit
        // ActualizarContador below counts once at the end.
        const QSignalBlocker quieta(ListView1);
        ListView1->clear();
        const bool leidos = EjecutarOperacion([this, &marcados] {
            for (const EdificioWeb &e : EdificiosWeb(DM1->Admin->database())) {
                auto *item = new QTreeWidgetItem(ListView1, {QString::number(e.codigo), e.nombre});
                item->setCheckState(0, marcados.contains(item->text(0)) ? Qt::Checked : Qt::Unchecked);
            }
        });
        ActualizarContador();
        return leidos;
    });
}

// Each comparison adds 0 or 1 to n, so 2 ticked rows out of 5 give "Se seleccionaron 2
// consorcios"; 0 and 1 have their own wording.
void TFormQuorWebExport::ActualizarContador()
{
    int n = 0;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        n += ListView1->topLevelItem(i)->checkState(0) == Qt::Checked;
    LabelCounter->setText(n == 0   ? QStringLiteral("No hay consorcios seleccionados")
                          : n == 1 ? QStringLiteral("Hay un consorcio seleccionado")
                                   : QStringLiteral("Se seleccionaron %1 consorcios").arg(n));
}

void TFormQuorWebExport::SpeedButton4Click()
{
    QList<int> codigos;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked)
            codigos << ListView1->topLevelItem(i)->text(0).toInt();
    // Filled inside the operation and shown only if that returned true.
    QString ultimo;
    const bool exportado = EjecutarOperacion([&] {
        try {
            ultimo = ExportarQuorWeb(DM1->Admin->database(), codigos);
        } catch (const ErrorArchivo &e) {
            // Changes the exception type but keeps its text, so that what leaves the operation is
            // a FallaDePlanilla and not an ErrorArchivo.
            throw FallaDePlanilla{QString::fromUtf8(e.what())};
        }
    }, {}, true);
    if (exportado)
        MensajeInformacion(QStringLiteral("Terminado. Los archivos exportados se encuentran en: ")
                           + QDir::toNativeSeparators(ultimo));
}
