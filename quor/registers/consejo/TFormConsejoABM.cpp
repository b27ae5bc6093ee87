/*
 * Edits one council member in five text fields and leaves the saving to its caller, which fills
 * the editors beforehand and reads them after acceptance. "Aceptar" closes the dialog only if the
 * mail passes the check. "Buscar" filters the shared owners table by Edificio, lets the user pick
 * a row and copies it into the editors, so Edificio must be set before the dialog is shown.
 */
#include "quor/registers/consejo/TFormConsejoABM.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesValidaciones.h"
#include "quor/registers/Controles.h"
#include "quor/registers/busqueda/TFormSelectPropietario2.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormConsejoABM *FormConsejoABM = nullptr;

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
} // namespace

TFormConsejoABM::TFormConsejoABM(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelABM(new QLabel(this)),
      EditNombre(CampoDeTexto(this, 50)),
      EditPisoDto(CampoDeTexto(this, 20)),
      EditCelular(CampoDeTexto(this, 50)),
      EditTelefono(CampoDeTexto(this, 50)),
      EditMail(CampoDeTexto(this, 100)),
      BtnBuscar(new QPushButton(q("Buscar..."), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setObjectName(q("FormConsejoABM"));
    setWindowTitle(q("Consejo de Administración"));
    LabelABM->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(LabelABM);
    BtnBuscar->setToolTip(q("Buscar"));
    auto *nombre = new QHBoxLayout;
    nombre->addWidget(EditNombre, 1);
    nombre->addWidget(BtnBuscar);
    auto *campos = new QFormLayout;
    campos->addRow(q("Nombre y Apellido:"), nombre);
    campos->addRow(q("Piso y Dto.:"), EditPisoDto);
    campos->addRow(q("Celular:"), EditCelular);
    campos->addRow(q("Teléfono:"), EditTelefono);
    campos->addRow(q("Mail:"), EditMail);
    auto *botones = FilaDeBotones({}, {BtnAceptar, BtnCancelar});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LabelABM);
    columna->addLayout(campos);
    columna->addLayout(botones);
    BtnAceptar->setDefault(true);
    connect(BtnBuscar, &QPushButton::clicked, this, &TFormConsejoABM::BtnBuscarClick);
    // Goes through the mail check and not straight to accept(), unlike "Cancelar", which closes
    // without one.
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormConsejoABM::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog is reused, so the focus is put back on the name instead of staying where the last use
// left it.
void TFormConsejoABM::FormShow()
{
    EditNombre->setFocus();
}

// A blank mail is accepted, since the field is optional. An invalid one keeps the dialog open with
// everything typed so far. Only the checked copy is trimmed; the editor's text stays as typed.
void TFormConsejoABM::BtnAceptarClick()
{
    const QString mail = EditMail->text().trimmed();
    if (!mail.isEmpty() && !ValidarEmail(mail)) {
        MensajeError(q("El mail no es válido."));
        return;
    }
    accept();
}

void TFormConsejoABM::BtnBuscarClick()
{
    // This is the data module's own table and not a copy, so the filter affects whatever else uses
    // it until it is removed below.
    db::Table *p = DM1->Propietarios;
    p->setFilter(q("EDIFICIO = ") + NumeroDeFiltro(Edificio));
    p->setFiltered(true);
    {
        // The selector receives the data module, while the values are read from the current row of
        // Propietarios: this relies on the selector leaving the table on the chosen owner. The
        // inner block destroys the selector before the filter goes.
        TFormSelectPropietario2 selector(*DM1, this);
        if (selector.exec() == QDialog::Accepted) {
            // Read while the filter is still on, because removing it can move the cursor off the
            // chosen row.
            const auto texto = [p](const char *campo) { return p->fieldByName(q(campo))->asString(); };
            EditNombre->setText(texto("NOMBRE"));
            EditPisoDto->setText(texto("UNIDAD"));
            // The owner's second telephone becomes the council member's mobile; the first one
            // fills the telephone field.
            EditCelular->setText(texto("TELEFONO2"));
            EditTelefono->setText(texto("TELEFONO"));
            EditMail->setText(texto("MAIL"));
        }
    }
    // Reached after both a choice and a cancel. The table ends with no filter, whatever it had
    // before.
    p->setFiltered(false);
    p->setFilter(QString());
}
