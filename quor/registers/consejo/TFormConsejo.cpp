/*
 * Lists the council members of the chosen building on top of VentanaPorEdificio, which supplies
 * the table, the building and the saving helper used here. Editar() fills the shared dialog
 * FormConsejoABM and passes a callback that copies its editors into the row. BtnEnviarClick()
 * gathers one address or all of them, has EnlaceMail build a link and opens it through the
 * replaceable AbrirEnlace.
 */
#include "quor/registers/consejo/TFormConsejo.h"

#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesValidaciones.h"
#include "quor/foundation/utiles/EnlaceMail.h"
#include "quor/registers/consejo/ReporteConsejo.h"
#include "quor/registers/consejo/TFormConsejoABM.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormConsejo *FormConsejo = nullptr;

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
// Runs parallel to the array of editors in Editar(): the same five positions in the same order. A
// change to one needs the same change in the other, or values land in the wrong field.
const char *const kCampos[] = {"NOMBRE", "PISODTO", "CELULAR", "TELEFONO", "MAIL"};
} // namespace

// The table is given as a function, so DM1->Consejo is looked up when it is called and not fixed
// at this point.
TFormConsejo::TFormConsejo(QWidget *parent)
    : VentanaPorEdificio(parent, [] { return DM1->Consejo; },
                         q("Listado de propietarios que conforman el consejo de administración"),
                         {{q("CODIGO"), q("Código"), 0, q("#0")},
                          {q("NOMBRE"), q("Nombre y Apellido")},
                          {q("PISODTO"), q("Piso y Dto.")},
                          {q("CELULAR"), q("Celular")},
                          {q("TELEFONO"), q("Teléfono")},
                          {q("MAIL"), q("Mail")}},
                         {q("el miembro del consejo"), q("NOMBRE")}),
      AbrirEnlace([](const QString &enlace) { EjecutarArchivo(enlace); }),
      BtnEnviar(new QPushButton(q("Enviar"), this)),
      CBTodos(new QCheckBox(q("a todos"), this))
{
    setObjectName(q("FormConsejo"));
    setWindowTitle(q("Consejo de Administración"));
    resize(900, 520);
    auto *mail = new QGroupBox(q("Mail"), this);
    auto *filaMail = new QHBoxLayout(mail);
    filaMail->addWidget(BtnEnviar);
    filaMail->addWidget(CBTodos);
    Botones->addWidget(mail);
    Columna->addLayout(Botones);
    connect(BtnEnviar, &QPushButton::clicked, this, &TFormConsejo::BtnEnviarClick);
}

// The dialog is one global object used for both adding and modifying, so each editor is set every
// time; otherwise a new member would start with the previous one's data. FormConsejoABM must exist
// by then.
void TFormConsejo::Editar(bool nuevo)
{
    db::Table *t = Tabla();
    TFormConsejoABM *d = FormConsejoABM;
    QLineEdit *editores[] = {d->EditNombre, d->EditPisoDto, d->EditCelular, d->EditTelefono, d->EditMail};
    d->LabelABM->setText(nuevo ? q("Agregar nuevo registro") : q("Modificar registro"));
    // Set before the dialog opens, because its "Buscar" filters the owners by this building.
    d->Edificio = Edificio();
    for (int i = 0; i < 5; ++i)
        editores[i]->setText(nuevo ? QString() : t->fieldByName(q(kCampos[i]))->asString());
    // The callback holds the local array by reference, so it must run before Editar() returns.
    GrabarAlAceptar(*d, nuevo, [&editores](db::Table &fila) {
        for (int i = 0; i < 5; ++i)
            fila.fieldByName(q(kCampos[i]))->setValue(editores[i]->text());
    });
}

void TFormConsejo::Imprimir()
{
    ImprimirConsejo(*Tabla(), this);
}

void TFormConsejo::BtnEnviarClick()
{
    db::Table *t = Tabla();
    // With a negative building or no members there is no current row to read an address from.
    if (Edificio() < 0 || t->isEmpty())
        return;
    QStringList direcciones;
    if (CBTodos->isChecked()) {
        // Keeps the grid from following the cursor through the walk.
        t->disableControls();
        const bool leidas = RecorrerFilasOAvisar(*t, q("las direcciones del consejo"), [&direcciones](db::Table &fila) {
            direcciones << fila.fieldByName(q("MAIL"))->asString();
        });
        // Enabled again before the result is tested, so a failed read does not leave the grid
        // frozen.
        t->enableControls();
        // A walk that failed may have gathered only some of the addresses, so no link is opened.
        if (!leidas)
            return;
    } else {
        // For a single member a blank address ends quietly, while a malformed one is reported.
        const QString mail = t->fieldByName(q("MAIL"))->asString().trimmed();
        if (mail.isEmpty())
            return;
        if (!ValidarEmail(mail)) {
            MensajeError(q("El mail no es válido."));
            return;
        }
        direcciones << mail;
    }
    // An empty link means there is nothing to open.
    const QString enlace = EnlaceMail(direcciones);
    if (!enlace.isEmpty())
        AbrirEnlace(enlace);
}
