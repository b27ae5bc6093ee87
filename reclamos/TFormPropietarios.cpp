/*
 * Shows and edits the owners of one building at a time: a choice in the combo filters both the
 * buildings table and the owners table to that building's code. FormShow fills the combo and
 * codigos_ side by side, CBEdificiosChange turns the chosen position into a code and sets the two
 * filters, and FormHide takes them off. The tables are reached through DM2, so DM2 must exist
 * before this window is built, and the filters also hold for other code that uses the same table
 * objects meanwhile.
 */
#include "reclamos/TFormPropietarios.h"

#include "reclamos/Definitions.h"
#include "reclamos/FilasLeidas.h"
#include "reclamos/TDM2.h"

#include "common/LecturaFallida.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

TFormPropietarios *FormPropietarios = nullptr;

namespace {

// Reads the literals as UTF-8, which captions with accents such as "Código" need.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormPropietarios::TFormPropietarios(QWidget *parent)
    : VentanaDeFichero(q("Propietarios"), q("Propietarios"), DM2->DSPropietarios, q("NOMBRE"), parent),
      CBEdificios(new QComboBox(this)),
      LabelCodEdificio(new QLabel(this)),
      LabelLnk(new QLabel(this)),
      BtnMail(new QPushButton(q("Enviar e-mail"), this))
{
    CBEdificios->setObjectName(q("CBEdificios"));
    CBEdificios->setMinimumContentsLength(40);
    LabelCodEdificio->setObjectName(q("LabelCodEdificio"));
    LabelLnk->setObjectName(q("LabelLnk"));
    BtnMail->setObjectName(q("BtnMail"));
    auto *edificio = new QHBoxLayout;
    edificio->addWidget(new QLabel(q("Edificio:"), this));
    edificio->addWidget(CBEdificios);
    edificio->addWidget(new QLabel(q("Cod. Edificio:"), this));
    edificio->addWidget(LabelCodEdificio);
    edificio->addStretch();
    // Position 1 puts the building row just below the first item of the layout made by the base
    // class; the cast is right only while that layout is a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertLayout(1, edificio);

    // Comes before the other pages because FormShow and alAgregar reach this one by index 0.
    paginaDatos();
    GridListado = new ui::DBGrid(DM2->DSPropietarios,
                                 {{q("COD"), q("Código"), 9}, {q("NOMBRE"), q("Nombre"), 30}, {q("UNIDAD"), q("Unidad"), 8},
                                  {q("TELEFONO"), q("Teléfono"), 14}, {q("MAIL"), q("e-mail"), 30}},
                                 PageControl1);
    GridListado->setObjectName(q("GridListado"));
    GridListado->setReadOnly(false);
    // The other columns can be typed into, but the code stays read only, as it is in the form
    // page.
    GridListado->setColumnReadOnly(0, true);
    PageControl1->addTab(GridListado, q("Listado"));
    QGridLayout *filas;
    pagina(q("Observaciones"), &filas);
    filas->addWidget(new QLabel(q("Notas:"), filas->parentWidget()), 0, 0);
    filas->addWidget(new ui::DBMemo(DM2->DSPropietarios, q("COMENTARIO"), filas->parentWidget()), 1, 0, 1, 3);

    // QComboBox emits activated when the user picks an item, not when code sets the index, so
    // FormShow has to call CBEdificiosChange itself.
    connect(CBEdificios, &QComboBox::activated, this, &TFormPropietarios::CBEdificiosChange);
    connect(BtnMail, &QPushButton::clicked, this, &TFormPropietarios::BtnMailClick);
    contarFilas(q("Propietario"));
}

QWidget *TFormPropietarios::paginaDatos()
{
    QGridLayout *filas;
    QWidget *datos = pagina(q("Datos Principales"), &filas);
    fila(filas, q("Código:"), q("COD"), 9)->setReadOnly(true);
    EditNombre = fila(filas, q("Nombre:"), q("NOMBRE"), 40);
    for (auto [etiqueta, campo, ancho] :
         {std::tuple{"Dirección:", "DIRECCION", 40}, std::tuple{"C.P.:", "CPOSTAL", 8}, std::tuple{"Localidad:", "LOCALIDAD", 30},
          std::tuple{"Teléfono:", "TELEFONO", 20}, std::tuple{"Teléfono 2:", "TELEFONO2", 20}, std::tuple{"Unidad:", "UNIDAD", 15},
          std::tuple{"e-mail:", "MAIL", 40}})
        fila(filas, q(etiqueta), q(campo), ancho);
    // The last row in use is the one just added for MAIL, so MAIL must stay at the end of the list
    // above for the button to stand beside it.
    filas->addWidget(BtnMail, filas->rowCount() - 1, 2, Qt::AlignLeft);
    filas->addWidget(LabelLnk, filas->rowCount(), 1);
    fila(filas, q("Llaves:"), q("LLAVES"), 40);
    fila(filas, q("Horario:"), q("HORARIO"), 40);

    auto *impuestos = new QGroupBox(q("Impuestos y Servicios:"), datos);
    auto *servicios = new QGridLayout(impuestos);
    for (auto [etiqueta, campo] : {std::pair{"Gas:", "GAS"}, std::pair{"Luz:", "LUZ"}, std::pair{"O.S.:", "OSN"},
                                   std::pair{"Municipal:", "MUNICIPAL"}, std::pair{"Inmobiliario:", "INMOBIL"},
                                   std::pair{"Polígono:", "POLIGONO"}})
        fila(servicios, q(etiqueta), q(campo), 20);
    // The group spans the rows counted up to now, so it is added after the fields on its left.
    filas->addWidget(impuestos, 0, 3, filas->rowCount(), 1, Qt::AlignTop);
    filas->setRowStretch(filas->rowCount(), 1);
    return datos;
}

void TFormPropietarios::FormShow()
{
    VentanaDeFichero::FormShow();
    PageControl1->setCurrentIndex(0);
    // An empty combo is how the reading below tells a new showing from a later rereading.
    CBEdificios->clear();
    DM2->Edificios->setFiltered(false);
    LlenarYVolverALeer(*CBEdificios, *DM2->Edificios->database(), [this] {
        // Read again later, the list keeps the building the window shows; read at its showing,
        // it offers the one the claims are filtered by.
        const QString elegir = CBEdificios->count() > 0 ? CBEdificios->currentText() : DM2->EdificioFiltrado;
        const QSignalBlocker callado(CBEdificios);
        CBEdificios->clear();
        codigos_.clear();
        const bool leidos = LeerFilasOAvisar(*DM2->Edificios, LaListaDeEdificios(), [this](db::Table &edificios) {
            const QString nombre = edificios.fieldByName(q("NOMBRE"))->asString();
            // Leaving before both appends keeps item i of the combo matched to codigos_[i]. With
            // "Alfa" (3), "@x" (4) and "Beta" (7), codigos_ becomes 3, 7 and Beta, at position 1,
            // finds 7.
            if (nombre.trimmed().isEmpty() || nombre.startsWith(u'@'))
                return;
            CBEdificios->addItem(nombre);
            codigos_ << int(edificios.fieldByName(q("COD"))->asInteger());
        });
        // findText gives -1 for a name no longer listed, and max turns that into the first item.
        CBEdificios->setCurrentIndex(std::max(CBEdificios->findText(elegir), 0));
        // A window put away follows nothing: it reads its list anew when it shows again.
        if (isVisible())
            CBEdificiosChange();
        return leidos;
    });
}

void TFormPropietarios::CBEdificiosChange()
{
    // With no building in the combo the index is -1, and value() then gives the code -1 instead of
    // reading outside the list.
    const int codigo = codigos_.value(CBEdificios->currentIndex(), -1);
    db::Table &edificios = *DM2->Edificios;
    edificios.setFilter(q("COD = ") + NumeroDeFiltro(codigo));
    edificios.setFiltered(true);
    edificios.first();
    LabelCodEdificio->setText(QString::number(codigo));
    tabla().setFilter(q("EDIFICIO = ") + NumeroDeFiltro(codigo));
    tabla().setFiltered(true);
    tabla().first();
    mostrarPosicion();
}

void TFormPropietarios::FormHide()
{
    // The combo keeps its items, so items and codes match again only after the next reading.
    codigos_.clear();
    for (db::Table *t : {&tabla(), DM2->Edificios}) {
        t->setFilter(QString());
        t->setFiltered(false);
    }
}

void TFormPropietarios::alAgregar()
{
    // EditNombre lies on the first page, which must be in front for the field to take the focus.
    PageControl1->setCurrentIndex(0);
    EditNombre->setFocus();
}

bool TFormPropietarios::confirmarBorrado()
{
    db::Table &p = tabla();
    // Building "Sur", unit 4B and code 12 give "Sur", "4B", an empty line and "Codigo: 12", parted
    // by carriage returns.
    const QString descripcion = CBEdificios->currentText() + u'\r' + p.fieldByName(q("UNIDAD"))->asString() + q("\r\rCodigo: ")
        + p.fieldByName(q("COD"))->asString();
    return ConfirmarBorrado(QString(), p.fieldByName(q("NOMBRE"))->asString(), descripcion, int(TipoDeBorrado::Propietario))
        == ui::Answer::Yes;
}

void TFormPropietarios::BtnMailClick()
{
    const QString mail = tabla().fieldByName(q("MAIL"))->asString();
    LabelLnk->setText(mail);
    QDesktopServices::openUrl(QUrl(q("mailto:") + mail));
}
