/*
 * Edits the buildings in a two-page window bound to DM2's buildings source, with VentanaDeFichero
 * as its base. Showing the window moves the table to the building the main window is filtered by,
 * if there is one. Accepting goes through aceptar(), which checks the name and the typed input,
 * and then guardar(), which posts the building and its row in Referencia inside one transaction.
 * When that fails, the typed values are put back so the user can correct them.
 */
#include "reclamos/TFormEdificios.h"

#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "common/FilaTipeada.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Transaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"

#include <QGridLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

TFormEdificios *FormEdificios = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Texto(db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asString();
}

} // namespace

TFormEdificios::TFormEdificios(QWidget *parent)
    : VentanaDeFichero(q("Consorcios"), q("Consorcios"), DM2->DSEdificios, q("NOMBRE"), parent)
{
    QGridLayout *filas;
    pagina(q("Datos Principales"), &filas);
    // The code is shown but can't be typed over: guardar() finds the row in Referencia by it.
    fila(filas, q("Código:"), q("COD"), 6)->setReadOnly(true);
    EditNombre = fila(filas, q("Nombre:"), q("NOMBRE"), 50);
    for (auto [etiqueta, campo, ancho] : {std::tuple{"Dirección:", "DIRECCION", 50}, std::tuple{"Teléfono:", "TELEFONO", 30},
                                          std::tuple{"CUIT:", "CUIT", 20}, std::tuple{"Localidad:", "LOCALIDAD", 50},
                                          std::tuple{"Provincia:", "PROVINCIA", 50}, std::tuple{"Código Postal:", "CPOSTAL", 8}})
        fila(filas, q(etiqueta), q(campo), ancho);
    // The empty row after the last field takes the spare height, so the fields stay together at
    // the top.
    filas->setRowStretch(filas->rowCount(), 1);
    pagina(q("Observaciones"), &filas);
    filas->addWidget(new QLabel(q("Notas:"), filas->parentWidget()), 0, 0);
    filas->addWidget(new ui::DBMemo(DM2->DSEdificios, q("COMENTARIO"), filas->parentWidget()), 1, 0, 1, 3);

    contarFilas(q("Edificio"));
    connect(DBGrid1, &ui::DBGrid::clicked, this, &TFormEdificios::mostrarPosicion);
}

void TFormEdificios::FormShow()
{
    VentanaDeFichero::FormShow();
    PageControl1->setCurrentIndex(0);
    db::Table &edificios = tabla();
    // An empty name means the main window shows the claims of all buildings, so there is none to
    // look for.
    if (DM2->EdificioFiltrado.isEmpty()) {
        edificios.first();
        return;
    }
    const QString indice = edificios.indexName();
    // findKey() searches by the current index, so a name can be the key just while byNombre is
    // set; the index in use before is put back afterwards.
    edificios.setIndexName(q("byNombre"));
    edificios.findKey({DM2->EdificioFiltrado});
    edificios.setIndexName(indice);
}

void TFormEdificios::alAgregar()
{
    PageControl1->setCurrentIndex(0);
    EditNombre->setFocus();
}

// The building and its by-law row are saved together.
void TFormEdificios::aceptar()
{
    db::Table &edificios = tabla();
    // A name made of blanks counts as empty. Returning before anything is posted leaves the typed
    // row open for correction.
    if (edificios.fieldByName(q("NOMBRE"))->asString().trimmed().isEmpty()) {
        MensajeInfo(q("Debe ingresar un nombre para este Edificio."));
        PageControl1->setCurrentIndex(0);
        EditNombre->setFocus();
        return;
    }
    // What a control cannot take is told before the scope begins.
    if (!edificios.inputAccepted())
        return;
    // Taken before guardar(), while the row still holds what the user typed.
    FilaTipeada tipeada(edificios);
    const db::Error error = guardar();
    if (!error.isError())
        return;
    // A building posted and gone back with the scope is typed again; the scope is over by now.
    const bool repuesta = tipeada.reponer();
    if (const QString mensaje = tipeada.conAviso(error.message); !mensaje.isEmpty())
        MensajeErr(mensaje);
    if (!repuesta)
        MensajeErr(edificios.lastError().message);
}

// The building and its by-law row, in one scope that has ended when it returns; what failed.
db::Error TFormEdificios::guardar()
{
    db::Table &edificios = tabla();
    return db::Transaction::run(*edificios.database(), [&edificios](db::Error &falla) {
        if (!edificios.post()) {
            falla = edificios.lastError();
            return false;
        }
        db::Table &referencia = *DM2->Referencia;
        // Read after the post, so that the row in Referencia gets the code of the building as
        // stored.
        const qint64 codigo = edificios.fieldByName(q("COD"))->asInteger();
        // A row that exists already is left as it is. Otherwise the chain stops at the first step
        // that fails, and returning false undoes the building's post too.
        if (!referencia.findKey({codigo})
            && !(referencia.append() && referencia.fieldByName(q("EDIFICIO"))->setValue(codigo) && referencia.post())) {
            // The error is copied before cancel() uses the table again.
            falla = referencia.lastError();
            referencia.cancel();
            return false;
        }
        return true;
    });
}

bool TFormEdificios::confirmarBorrado()
{
    db::Table &e = tabla();
    const QString descripcion = Texto(e, "DIRECCION") + u'\r' + Texto(e, "LOCALIDAD") + u' ' + Texto(e, "CPOSTAL") + u'\r'
        + Texto(e, "PROVINCIA") + q("\rCodigo: ") + Texto(e, "COD");
    return ConfirmarBorrado(QString(), Texto(e, "NOMBRE"), descripcion, int(TipoDeBorrado::Edificio)) == ui::Answer::Yes;
}
