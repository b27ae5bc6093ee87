/*
 * Edits the payment and deposit data of the slip that is current in the shared `Sueldos`. Editar
 * copies the fields into the controls, hands the accept gate an action that writes them back, and
 * runs the dialog. The write therefore happens while the dialog is still open, and a refusal
 * leaves the typed data in place for another try. The slip must stay current until Editar returns,
 * because the action writes to whichever row the table stands on.
 */
#include "quor/registers/sueldos/TFormDatosPagoEncargado.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/Controles.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "common/GrabacionIncierta.h"
#include "platform/ui/DateEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDatosPagoEncargado *FormDatosPagoEncargado = nullptr;

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
} // namespace

TFormDatosPagoEncargado::TFormDatosPagoEncargado(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      EditLugarFecha(CampoDeTexto(this, 50)),
      EditBanco(CampoDeTexto(this, 50)),
      EditCuenta(CampoDeTexto(this, 50)),
      EditLeyMes(CampoDeTexto(this, 30)),
      EditLeyBanco(CampoDeTexto(this, 50)),
      CBFormaPago(new QComboBox(this)),
      DateLeyFecha(new ui::DateEdit(this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setObjectName(q("FormDatosPagoEncargado"));
    setWindowTitle(q("Datos de los pagos"));
    auto *titulo = new QLabel(q("Datos de los pagos"), this);
    titulo->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(titulo);
    // The list offers two usual forms of payment, but other text can be typed and is stored as it
    // stands. This must come before the length limit below, since a combo box has no line edit
    // until it is editable.
    CBFormaPago->setEditable(true);
    CBFormaPago->addItems({q("Efectivo"), q("Depósito bancario")});
    CBFormaPago->lineEdit()->setMaxLength(50);
    DateLeyFecha->setCalendarPopup(true);
    DateLeyFecha->setDisplayFormat(q("dd/MM/yyyy"));
    auto *pago = new QFormLayout;
    pago->addRow(q("Lugar y fecha de pago:"), EditLugarFecha);
    pago->addRow(q("Forma de pago:"), CBFormaPago);
    pago->addRow(q("Banco:"), EditBanco);
    pago->addRow(q("Cuenta:"), EditCuenta);
    auto *ley = new QGroupBox(q("Art. 12 Ley 17250"), this);
    auto *camposLey = new QFormLayout(ley);
    camposLey->addRow(q("Mes:"), EditLeyMes);
    camposLey->addRow(q("Banco:"), EditLeyBanco);
    camposLey->addRow(q("Fecha:"), DateLeyFecha);
    auto *botones = FilaDeBotones({}, {BtnAceptar, BtnCancelar});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(pago);
    columna->addWidget(ley);
    columna->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormDatosPagoEncargado::Editar()
{
    db::Table *s = DM1->Sueldos;
    // Without a slip the dialog is not shown, and the caller gets the same false as for a
    // cancellation.
    if (s->isEmpty())
        return false;
    // Holds the table's pointer by value, so the copy taken by the accept action does not depend
    // on this function's variables.
    const auto F = [s](const char *campo) { return s->fieldByName(q(campo)); };
    EditLugarFecha->setText(F("LUGAR_FECHA_PAGO")->asString());
    CBFormaPago->setEditText(F("FORMA_PAGO")->asString());
    EditBanco->setText(F("BANCO_PAGO")->asString());
    EditCuenta->setText(F("CUENTA")->asString());
    EditLeyMes->setText(F("LEY_17250_MES")->asString());
    EditLeyBanco->setText(F("LEY_17250_BANCO")->asString());
    // A slip without a deposit date proposes today, and accepting stores that date even when the
    // user did not touch it.
    DateLeyFecha->setDate(F("LEY_17250_FECHA")->isNull() ? QDate::currentDate() : F("LEY_17250_FECHA")->asDate());
    // Data the folder did not store keep the dialog with what was typed.
    acceptGate().setAction([this, s, F]() -> ui::Refusal {
        // Nothing is stored until post() succeeds. A refused edit() and a refused post() both fall
        // through to the message below.
        if (s->edit()) {
            F("LUGAR_FECHA_PAGO")->setValue(EditLugarFecha->text());
            F("FORMA_PAGO")->setValue(CBFormaPago->currentText());
            F("BANCO_PAGO")->setValue(EditBanco->text());
            F("CUENTA")->setValue(EditCuenta->text());
            F("LEY_17250_MES")->setValue(EditLeyMes->text());
            F("LEY_17250_BANCO")->setValue(EditLeyBanco->text());
            F("LEY_17250_FECHA")->setValue(DateLeyFecha->date());
            if (s->post())
                return {};
        }
        // Composed before cancel(), so the error quoted is the one left by the failed edit or
        // post.
        const QString motivo = QueSeSabeDeLaGrabacion(*s->database(), q("el registro del pago"),
                                                      q("No se pudieron grabar los datos del pago:"))
                               + q("\r") + s->lastError().message;
        // Drops the values set on the record, so that pressing "Aceptar" again begins with a new
        // edit(); the controls keep what was typed.
        s->cancel();
        return {motivo};
    });
    // Accepted is reached only through the action above, so true means that the data were posted.
    return exec() == QDialog::Accepted;
}
