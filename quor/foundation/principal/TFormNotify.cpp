/*
 * Runs one modal form that edits a reminder's data in place. The constructor fills the hour and
 * recurrence lists once; Editar then copies the record into the fields, runs the dialog and copies
 * the fields back only if it was accepted. The window is reused from call to call, so Editar sets
 * every field each time.
 */
#include "quor/foundation/principal/TFormNotify.h"

#include "platform/ui/DateEdit.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormNotify *FormNotify = nullptr;

namespace {

// Editar hands back the position in this list as the type, so an entry inserted in the middle
// would change the meaning of the types after it.
const QStringList kRecordar = {
    QStringLiteral("Unica vez"),       QStringLiteral("Todos los días"),  QStringLiteral("Cada semana"),
    QStringLiteral("Todos los meses"), QStringLiteral("Cada dos meses"),  QStringLiteral("Cada tres meses"),
    QStringLiteral("Cada cuatro meses"), QStringLiteral("Cada seis meses"), QStringLiteral("Una vez al año")};

// Fills the list, finds the entry and reads it back, so the three must share it.
const QString kFormatoHora = QStringLiteral("HH:mm");

QStringList MediasHoras()
{
    QStringList horas;
    // Half hour 19 gives 19 / 2 = 9 and 19 % 2 * 30 = 30, so "09:30"; the last one, 47, gives
    // "23:30".
    for (int media = 0; media < 48; ++media)
        horas << QTime(media / 2, media % 2 * 30).toString(kFormatoHora);
    return horas;
}

} // namespace

TFormNotify::TFormNotify(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      EditTitulo(new QLineEdit(this)),
      DateFecha(new ui::DateEdit(this)),
      CBHora(new QComboBox(this)),
      CBRecordar(new QComboBox(this)),
      MemoMensaje(new QPlainTextEdit(this)),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("FormNotify"));
    setWindowTitle(QStringLiteral("Notificación"));
    EditTitulo->setMaxLength(50);
    DateFecha->setCalendarPopup(true);
    DateFecha->setDisplayFormat(QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
    DateFecha->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    CBHora->addItems(MediasHoras());
    CBRecordar->addItems(kRecordar);

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Título"), EditTitulo);
    campos->addRow(QStringLiteral("Fecha:"), DateFecha);
    campos->addRow(QStringLiteral("Hora:"), CBHora);
    campos->addRow(QStringLiteral("Recordar:"), CBRecordar);
    campos->addRow(QStringLiteral("Mensaje:"), MemoMensaje);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addLayout(botones);

    BtnAceptar->setDefault(true);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFormNotify::~TFormNotify()
{
    // Destroying another instance must not clear the pointer to the shared one.
    if (FormNotify == this)
        FormNotify = nullptr;
}

bool TFormNotify::Editar(DatosRecordatorio &datos)
{
    EditTitulo->setText(datos.titulo);
    DateFecha->setDate(datos.fecha);
    // The match is on text to the minute: 09:30:15 selects "09:30" and comes back as 09:30:00 on
    // accepting, while 09:40 matches nothing and leaves index -1.
    CBHora->setCurrentIndex(CBHora->findText(datos.hora.toString(kFormatoHora)));
    CBRecordar->setCurrentIndex(datos.tipo);
    MemoMensaje->setPlainText(datos.mensaje);
    if (exec() != QDialog::Accepted)
        return false;
    datos.titulo = EditTitulo->text();
    datos.fecha = DateFecha->date();
    // With no entry selected the text is empty and would turn into an invalid time.
    if (CBHora->currentIndex() >= 0)
        datos.hora = QTime::fromString(CBHora->currentText(), kFormatoHora);
    datos.tipo = CBRecordar->currentIndex();
    datos.mensaje = MemoMensaje->toPlainText();
    return true;
}
