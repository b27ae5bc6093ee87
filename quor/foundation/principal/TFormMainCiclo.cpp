// The main window's life around the data: what the data module shows in it, the first show
// (agenda maintenance, panels, desktop picture, stored notes, clock) and the closing.
#include "quor/foundation/principal/TFormMain.h"

#include "platform/sys/Clock.h"
#include "platform/ui/FormBase.h"
#include "quor/foundation/datos/ServidorDeDatos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/BarraEstado.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/NotasDelEquipo.h"
#include "quor/foundation/principal/TFormNotas.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QRandomGenerator>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>

namespace {

bool Abierta(db::Table *TDM1::*tabla)
{
    return DM1 && (DM1->*tabla)->isOpen();
}

} // namespace

void TFormMain::setPanelErrorVisible(bool visible)
{
    PanelError->setVisible(visible);
}

void TFormMain::setTextoEstadoDatos(const QString &texto)
{
    StatusBar1->setTexto(1, texto);
    // How the folder's tables are kept: on a network folder, the advice to move them to a server.
    StatusBar1->setToolTip(DescripcionDelMotor(texto));
}

void TFormMain::setTitulo(const QString &titulo)
{
    setWindowTitle(titulo);
}

void TFormMain::terminarAplicacion()
{
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TFormMain::finalizarProceso()
{
    std::exit(EXIT_FAILURE);
}

void TFormMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!mostrada_) {
        mostrada_ = true;
        FormShow();
    }
}

void TFormMain::FormShow()
{
    const int anchoPantalla = screen() ? screen()->geometry().width() : width();
    anchoDiferidos_ = (anchoPantalla - PanelOpciones->width() - PanelLeft->width()) / 2;
    if (!PanelCheques->isHidden())
        Splitter1->setSizes({anchoDiferidos_, qMax(Splitter1->width() - anchoDiferidos_, 48)});
    MantenimientoAgenda(false);
    PanelOpciones->setMinimumWidth(qMax(240, Calendar1->sizeHint().width() + 16));
    const QDate hoy = sys::Clock::today();
    Calendar1->setSelectedDate(hoy);
    LabelFecha->setText(FechaTexto(1, hoy));
    if (DM1)
        connect(DM1->Admin, &db::Table::dataChanged, this, &TFormMain::MostrarAdministracion);
    MostrarDatos();
    if (AccionMenu(ComandoMain::VerOrigenDatos)->isChecked())
        StatusBar1->setTexto(1, DirDatos);
    StatusBar1->setTexto(2, QStringLiteral("Quor v.") + VersionPrograma());
    MostrarImagenEscritorio();
    if (Abierta(&TDM1::Notitas))
        CargarNotas();
    MostrarHora();
    Timer1->start();
}

void TFormMain::MostrarDatos()
{
    Calendar1DblClick();
    Calendar1Click();
    MostrarAdministracion();
}

void TFormMain::MostrarAdministracion()
{
    if (Abierta(&TDM1::Admin))
        LabelNombreAdmin->setText(DM1->Admin->fieldByName(QStringLiteral("NOMBRE"))->asString());
}

// At start the recurring reminders are rolled forward, after the purge when it runs at start; at
// closing only the purge runs, when it is set to run then.
void TFormMain::MantenimientoAgenda(bool alCerrar)
{
    const bool purgar = AgendaMomento == (alCerrar ? 1 : 0);
    if (!HayDatos() || (alCerrar && !purgar))
        return;
    StatusBar1->setTexto(1, QStringLiteral("Mantenimiento de la Agenda..."));
    StatusBar1->repaint();
    const QDate hoy = sys::Clock::today();
    db::Error error;
    bool hecho = !purgar || PurgarRecordatorios(*DM1->Agenda, hoy, AgendaBorrar, error);
    if (hecho && !alCerrar)
        hecho = AvanzarRecordatorios(*DM1->Agenda, hoy, error);
    if (!hecho)
        MensajeError(error.message);
    CursorEspera(false);
    StatusBar1->setTexto(1, QString());
}

// The picture of the current theme; the built-in one stays without the themes table, and a
// theme without picture, or one that cannot be read, leaves the desktop empty.
void TFormMain::MostrarImagenEscritorio()
{
    if (!HayDatos() || !Abierta(&TDM1::TableTemas))
        return;
    const QVariant imagen = TemaActual != 0
        ? DM1->TableTemas->lookup(QStringLiteral("ID"), {TemaActual}, QStringLiteral("IMAGEN"))
        : QVariant();
    const QImage decodificada = LeerImagenJPEG(imagen.toByteArray());
    if (decodificada.isNull())
        ImageDesktop->clear();
    else
        ImageDesktop->setPixmap(QPixmap::fromImage(decodificada));
}

TFormNotas *TFormMain::NuevaNotaPropia()
{
    auto *nota = new TFormNotas(this);
    Notas << nota;
    nota->setWindowTitle(QStringLiteral("Nota #") + QString::number(Notas.size()));
    connect(nota, &QObject::destroyed, this, [this, nota] { Notas.removeOne(nota); });
    // A closed note leaves the list, so its text is not stored at closing; the window stays
    // (hidden) until the main window goes.
    connect(nota, &TFormNotas::cerrada, this, [this, nota] { Notas.removeOne(nota); });
    connect(nota, &TFormNotas::nuevaNotaPedida, this, &TFormMain::NuevaNota);
    return nota;
}

void TFormMain::NuevaNota()
{
    if (Notas.size() >= 100) {
        MensajeInformacion(QStringLiteral("Se alcanzó el límite de 100 notas."));
        return;
    }
    TFormNotas *nota = NuevaNotaPropia();
    QRandomGenerator *azar = QRandomGenerator::global();
    nota->setColor(azar->bounded(6));
    nota->move(geometry().center() - nota->rect().center()
               + QPoint(azar->bounded(-50, 50), azar->bounded(-50, 50)));
    nota->show();
}

void TFormMain::CargarNotas()
{
    const std::optional<QList<NotaGuardada>> guardadas = LeerNotas(*DM1->Notitas, NombrePC());
    notasLeidas_ = guardadas.has_value();
    for (const NotaGuardada &guardada : guardadas.value_or(QList<NotaGuardada>())) {
        TFormNotas *nota = NuevaNotaPropia();
        nota->move(guardada.x, guardada.y);
        nota->setTexto(guardada.texto);
        nota->show();
        nota->setColor(guardada.color);
    }
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    // A window left open with an edit pending asks about it first; its "Cancelar" keeps the
    // program running, as it keeps that window.
    for (ui::FormBase *ventana : findChildren<ui::FormBase *>())
        if (ventana->isVisible() && ventana->hasPendingEdits() && !ventana->close()) {
            event->ignore();
            return;
        }
    FormCloseQuery();
    event->accept();
}

void TFormMain::FormCloseQuery()
{
    MantenimientoAgenda(true);
    for (QTreeWidget *lista : {ListViewCheques, ListViewDiferidos, ListViewRecordatorios})
        lista->clear();
    if (!GuardarConfiguracion(Opciones()))
        MensajeError(QStringLiteral("No se pudo guardar la configuración en ") + ArchivoConfiguracion());
    GuardarNotasAbiertas();
    if (DM1)
        DM1->CerrarTablas();
}

// The notes of this computer replace the ones it stored before (are added to them when those
// could not be read); every note window then goes, stored or not.
void TFormMain::GuardarNotasAbiertas()
{
    if (Abierta(&TDM1::Notitas)) {
        QList<NotaGuardada> notas;
        for (const TFormNotas *nota : std::as_const(Notas))
            notas << NotaGuardada{nota->TieneTexto() ? nota->Texto() : QString(), nota->x(), nota->y(), nota->Color()};
        db::Error error;
        if (!GuardarNotas(*DM1->Notitas, notas, NombrePC(), NombreUsuario(), sys::Clock::now(), notasLeidas_, error))
            MensajeError(error.message);
    }
    Notas.clear();
    qDeleteAll(findChildren<TFormNotas *>(Qt::FindDirectChildrenOnly));
}
