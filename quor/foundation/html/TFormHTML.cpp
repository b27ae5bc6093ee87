/*
 * Builds a building's HTML pages from the data module's tables and opens each page once it is
 * written. The Exportar methods differ in file suffix, title and list of sections; they hand these
 * to exportar, which adds the common head and foot, writes the file and reports a failure. The
 * sections read the tables of DM1 where the caller left them, so positioning comes before the
 * call. The window's own button reaches just the expenses and cash pages.
 */
#include "TFormHTML.h"

#include "HTML.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormHTML *FormHTML = nullptr;

TFormHTML::TFormHTML(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelEdificio(new QLabel(this)),
      CheckBoxGastos(new QCheckBox(QStringLiteral("Planilla de Gastos"), this)),
      CheckBoxCaja(new QCheckBox(QStringLiteral("Estado de Caja"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Crear Páginas HTML"), this)),
      Label1(new QLabel(QStringLiteral("<a href=\"#\">Cerrar</a>"), this))
{
    setWindowTitle(QStringLiteral("Web/Mail"));
    auto *panel = new QFrame(this);
    auto *titulo = new QLabel(QStringLiteral("Páginas HTML"), panel);
    QFont letra = titulo->font();
    letra.setBold(true);
    letra.setPointSize(letra.pointSize() + 4);
    titulo->setFont(letra);
    (new QHBoxLayout(panel))->addWidget(titulo);
    setTitlePanel(panel);

    // Ticked once, at construction. No code here sets them again on showing, so the user's last
    // choice lasts as long as the window object.
    CheckBoxGastos->setChecked(true);
    CheckBoxCaja->setChecked(true);
    auto *edificio = new QHBoxLayout;
    edificio->addWidget(new QLabel(QStringLiteral("Edificio:"), this));
    edificio->addWidget(LabelEdificio, 1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(Label1);
    pie->addStretch();
    pie->addWidget(BitBtn2);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(panel);
    columna->addLayout(edificio);
    columna->addWidget(CheckBoxGastos);
    columna->addWidget(CheckBoxCaja);
    columna->addLayout(pie);

    connect(BitBtn2, &QPushButton::clicked, this, &TFormHTML::BitBtn2Click);
    // The label's href leads nowhere: QLabel does not open links by default but emits
    // linkActivated, and that signal closes the window.
    connect(Label1, &QLabel::linkActivated, this, [this] { close(); });
}

// Runs the ticked exports one after the other and closes whatever they gave. The returned names
// can be dropped because exportar has already reported a file that could not be written. With
// neither box ticked it just closes.
void TFormHTML::BitBtn2Click()
{
    if (CheckBoxGastos->isChecked())
        ExportarGastos();
    if (CheckBoxCaja->isChecked())
        ExportarCaja();
    close();
}

// DM1 must exist. The section lambdas capture locals by reference, so they may run only while this
// call lasts and must not be kept for later.
QString TFormHTML::ExportarGastos()
{
    TDM1 &dm = *DM1;
    const QString edificio = LabelEdificio->text();
    return exportar(edificio, QStringLiteral("_Gastos.htm"), QStringLiteral("PLANILLA DE GASTOS ") + MayusculasPagina(edificio),
                    {[&](QStringList &l) { HTMLMembrete(*dm.Admin, *dm.CtaEdificio, *dm.Edificios, l); },
                     [&](QStringList &l) { HTMLPlanillaGastos(*dm.Edificios, *dm.Planillas, l); },
                     [&](QStringList &l) { HTMLTotalesPlanilla(*dm.CtaEdificio, l); }});
}

QString TFormHTML::ExportarCaja()
{
    TDM1 &dm = *DM1;
    const QString edificio = LabelEdificio->text();
    return exportar(edificio, QStringLiteral("_Caja.htm"), QStringLiteral("ESTADO DE CAJA ") + MayusculasPagina(edificio),
                    {[&](QStringList &l) { HTMLMembrete(*dm.Admin, *dm.CtaEdificio, *dm.Edificios, l); },
                     [&](QStringList &l) { HTMLEstadoCaja(*dm.Admin, *dm.CtaEdificio, *dm.Caja_Ed, l); },
                     [&](QStringList &l) { HTMLPieCaja(*dm.Edificios, l); }});
}

QString TFormHTML::ExportarProrrateo()
{
    TDM1 &dm = *DM1;
    const QString edificio = LabelEdificio->text();
    return exportar(edificio, QStringLiteral("_Prorrateo.htm"), QStringLiteral("PLANILLA DE PRORRATEO ") + MayusculasPagina(edificio),
                    {[&](QStringList &l) { HTMLMembrete(*dm.Admin, *dm.CtaEdificio, *dm.Edificios, l); },
                     [&](QStringList &l) { HTMLProrrateo(*dm.Edificios, *dm.Liquidacion, QStringLiteral("PLANILLA DE PRORRATEO"), l); }});
}

// Unlike the other exports, this one takes the building from its arguments and not from
// LabelEdificio, and starts with HTMLCabeceraMorosos in place of HTMLMembrete.
QString TFormHTML::ExportarMorosos(const QString &edificio, const QString &cuenta)
{
    TDM1 &dm = *DM1;
    return exportar(edificio, QStringLiteral("_Morosos.htm"), TituloMorosos(edificio, cuenta),
                    {[&](QStringList &l) { HTMLCabeceraMorosos(*dm.Admin, l); },
                     [&](QStringList &l) { HTMLMorosos(*dm.Saldos, *dm.PropietariosLookup, edificio, cuenta, l); }});
}

// The head, the sections and the foot into the building's file, then the page opened.
QString TFormHTML::exportar(const QString &edificio, const QString &sufijo, const QString &titulo,
                            const QList<SeccionHTML> &secciones)
{
    const QString archivo = ArchivoPaginaHTML(edificio, sufijo);
    try {
        // The list order is the page order. For ExportarGastos that is 1 head + 3 sections + 1
        // foot = 5 entries; for ExportarProrrateo, 1 + 2 + 1 = 4.
        EscribirPaginaHTML(archivo, QList<SeccionHTML>{[&](QStringList &l) { HTMLEncabezado(titulo, l); }} + secciones
                                        + QList<SeccionHTML>{[](QStringList &l) { HTMLPie(l); }});
    } catch (const ErrorArchivo &e) {
        MensajeError(QString::fromUtf8(e.what()));
        return QString();
    }
    // Reached only when the writer did not throw, so a page that failed is not opened.
    EjecutarArchivo(archivo);
    return archivo;
}
