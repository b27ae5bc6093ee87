/*
 * Edits the suppliers through three pages, a form, an editable grid and a notes page, bound to the
 * one data source DM2->DSProveedores. The constructor builds the pages and needs DM2 to exist
 * already. Deleting and mailing take their values from the table's current record, not from the
 * widgets.
 */
#include "reclamos/TFormProveedores.h"

#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

TFormProveedores *FormProveedores = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormProveedores::TFormProveedores(QWidget *parent)
    : VentanaDeFichero(q("Proveedores"), q("Proveedores"), DM2->DSProveedores, q("NOMBRE"), parent)
{
    QGridLayout *filas;
    pagina(q("Fichero"), &filas);
    fila(filas, q("Código:"), q("COD"), 6)->setReadOnly(true);
    EditNombre = fila(filas, q("Nombre:"), q("NOMBRE"), 40);
    for (auto [etiqueta, campo, ancho] : {std::tuple{"Dirección:", "DIRECCION", 40}, std::tuple{"Teléfono 1:", "TELEFONO", 20},
                                          std::tuple{"Teléfono 2:", "TELEFONO2", 20}, std::tuple{"Mail:", "MAIL", 40}})
        fila(filas, q(etiqueta), q(campo), ancho);
    BtnMail = new QPushButton(q("Enviar e-mail"), filas->parentWidget());
    BtnMail->setObjectName(q("BtnMail"));
    // The last row in use is the one of MAIL, the final entry of the list above; a field added
    // after it would draw the button to its own row.
    filas->addWidget(BtnMail, filas->rowCount() - 1, 2, Qt::AlignLeft);
    LabelLnk = new QLabel(filas->parentWidget());
    LabelLnk->setObjectName(q("LabelLnk"));
    filas->addWidget(LabelLnk, filas->rowCount(), 1);
    // These fields come in a second loop so that their rows fall below LabelLnk.
    for (auto [etiqueta, campo, ancho] :
         {std::tuple{"Rubros:", "RUBROS", 40}, std::tuple{"Banco:", "BANCO", 30}, std::tuple{"CBU:", "CBU", 30}})
        fila(filas, q(etiqueta), q(campo), ancho);
    filas->setRowStretch(filas->rowCount(), 1);

    GridListado = new ui::DBGrid(DM2->DSProveedores,
                                 {{q("COD"), q("Código"), 6}, {q("NOMBRE"), q("Nombre"), 30}, {q("TELEFONO"), q("Teléfono"), 14},
                                  {q("RUBROS"), q("Rubros"), 30}},
                                 PageControl1);
    GridListado->setObjectName(q("GridListado"));
    GridListado->setReadOnly(false);
    GridListado->setColumnReadOnly(0, true);
    PageControl1->addTab(GridListado, q("Listado"));
    // filas now points to the grid of the new page, so nothing more can be added to the first page
    // through it.
    pagina(q("Comentarios"), &filas);
    filas->addWidget(new QLabel(q("Notas:"), filas->parentWidget()), 0, 0);
    filas->addWidget(new ui::DBMemo(DM2->DSProveedores, q("COMENTARIO"), filas->parentWidget()), 1, 0, 1, 3);

    connect(BtnMail, &QPushButton::clicked, this, &TFormProveedores::BtnMailClick);
}

void TFormProveedores::alAgregar()
{
    // The name field is on the form page, so that page is brought forward before the focus is set.
    PageControl1->setCurrentIndex(0);
    EditNombre->setFocus();
}

bool TFormProveedores::confirmarBorrado()
{
    db::Table &p = tabla();
    const auto texto = [&p](const char *campo) { return p.fieldByName(q(campo))->asString(); };
    // Address "Mitre 120", telephone "555", trade "Gas" and code 7 give four lines: "Mitre 120",
    // "555", "Rubros: Gas" and "Codigo: 7".
    const QString descripcion = texto("DIRECCION") + u'\r' + texto("TELEFONO") + q("\rRubros: ") + texto("RUBROS")
        + q("\rCodigo: ") + texto("COD");
    // An answer other than Yes makes this return false.
    return ConfirmarBorrado(QString(), texto("NOMBRE"), descripcion, int(TipoDeBorrado::Proveedor)) == ui::Answer::Yes;
}

void TFormProveedores::BtnMailClick()
{
    const QString mail = tabla().fieldByName(q("MAIL"))->asString();
    LabelLnk->setText(mail);
    QDesktopServices::openUrl(QUrl(q("mailto:") + mail));
}
