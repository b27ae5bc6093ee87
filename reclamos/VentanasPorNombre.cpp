/*
 * Maps window names to the main window's commands and returns functions that trigger them. Both
 * public functions read the table built by Comandos, and TFormFoto is handled apart because it
 * takes several steps to open.
 */
#include "reclamos/VentanasPorNombre.h"

#include "reclamos/TFormABM.h"
#include "reclamos/TFormMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// The commands of the main window that open a window, by the window's name.
std::vector<std::pair<QString, QObject *>> Comandos()
{
    // Built afresh on each call, since the pointers are read from FormMain, which must already
    // exist. An entry may be an action or a button, hence QObject as the common type.
    const std::pair<const char *, QObject *> comandos[] = {
        {"TFormEdificios", FormMain->Consorcios},     {"TFormPropietarios", FormMain->Propietarios},
        {"TFormProveedores", FormMain->Proveedores}, {"TFormABMSector", FormMain->SectoresComunes},
        {"TFormABMRef", FormMain->Reglamentos},      {"TFormProblemas", FormMain->Problemas},
        {"TFormParametros", FormMain->OrigenDeDatos}, {"TFormAdmin", FormMain->Personalizar},
        {"TFormAntecedentes", FormMain->BtnAntecedentes}, {"TFormABM", FormMain->NuevoReclamo},
        {"TAboutBox", FormMain->Acerca},             {"TFormReporteReclamos", FormMain->Imprimir},
        {"TFormConsulta", FormMain->Consultas},
    };
    std::vector<std::pair<QString, QObject *>> porNombre;
    for (const auto &[nombre, comando] : comandos)
        porNombre.emplace_back(QString::fromLatin1(nombre), comando);
    return porNombre;
}

} // namespace

QStringList VentanasPorNombre()
{
    QStringList ventanas;
    for (const auto &[nombre, comando] : Comandos())
        ventanas << nombre;
    return ventanas << QStringLiteral("TFormFoto");
}

std::function<void()> ComandoDeVentana(const QString &ventana)
{
    if (ventana == u"TFormFoto")
        // The photo viewer opens by "Maximizar imagen" in the claim editor of a claim with a
        // photo: the first one the state "Fotos" lists.
        return [] {
            const int fotos = FormMain->CBReclamos->findText(QStringLiteral("Fotos"));
            FormMain->CBReclamos->setCurrentIndex(fotos);
            // Setting the index from code does not emit activated, so it is emitted by hand for
            // whatever listens to it.
            emit FormMain->CBReclamos->activated(fotos);
            // Queued before the click so that it can still run if the click stays inside a
            // dialog's event loop.
            QTimer::singleShot(0, FormABM, [] { FormABM->BtnMaximizar->click(); });
            FormMain->BtnModificar->click();
        };
    for (const auto &[nombre, comando] : Comandos())
        if (ventana == nombre) {
            if (auto *accion = qobject_cast<QAction *>(comando))
                return [accion] { accion->trigger(); };
            // What is not a QAction is taken for a button without a check, so a new entry must be
            // one of the two. The function keeps a bare pointer and must not outlive the main
            // window.
            return [boton = static_cast<QAbstractButton *>(comando)] { boton->click(); };
        }
    // An unknown name gives an empty function; test it before calling, because calling it throws.
    return {};
}
