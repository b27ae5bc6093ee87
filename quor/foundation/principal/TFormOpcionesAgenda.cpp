/*
 * Lets the user set AgendaBorrar and AgendaMomento through two lists whose positions are the
 * values themselves. Showing the form loads both globals into the lists, accepting copies the
 * positions back, and cancelling leaves the globals alone.
 */
#include "quor/foundation/principal/TFormOpcionesAgenda.h"

#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormOpcionesAgenda *FormOpcionesAgenda = nullptr;

namespace {

QComboBox *Lista(const QStringList &textos, const char *nombre)
{
    // Made without a parent: the dialog takes ownership when the form layout holding it joins the
    // main layout.
    auto *combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(nombre));
    combo->addItems(textos);
    return combo;
}

void Seleccionar(QComboBox *combo, int valor)
{
    // In the nine delays 0 to 8 are selected as they are, while 9 or -1 selects entry 0, which
    // accepting would then store.
    combo->setCurrentIndex(valor >= 0 && valor < combo->count() ? valor : 0);
}

} // namespace

TFormOpcionesAgenda::TFormOpcionesAgenda(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("FormOpcionesAgenda"));
    setWindowTitle(QStringLiteral("Agenda"));
    auto *layout = new QVBoxLayout(this);
    PanelTitulo = PanelDeTitulo(this, QStringLiteral("Opciones"));
    layout->addWidget(PanelTitulo);

    // The order fixes the stored meaning, from 0 for the next day to 8 for never.
    CBBorrar = Lista({QStringLiteral("Al día siguiente"), QStringLiteral("A los tres días"),
                      QStringLiteral("A la semana siguiente"), QStringLiteral("Al mes siguiente"),
                      QStringLiteral("A los dos meses"), QStringLiteral("A los tres meses"),
                      QStringLiteral("A los seis meses"), QStringLiteral("Al año siguiente"), QStringLiteral("Nunca")},
                     "CBBorrar");
    CBMomento = Lista({QStringLiteral("Al iniciar la aplicación"), QStringLiteral("Al cerrar la aplicación")},
                      "CBMomento");
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Borrar las anotaciones"), CBBorrar);
    form->addRow(QStringLiteral("Momento para borrar"), CBMomento);
    layout->addLayout(form);

    auto *botones = new QDialogButtonBox;
    BtnAceptar = botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    BtnCancelar = botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormOpcionesAgenda::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormOpcionesAgenda::FormShow()
{
    // Loaded at each showing, so choices cancelled earlier do not reappear.
    Seleccionar(CBBorrar, AgendaBorrar);
    Seleccionar(CBMomento, AgendaMomento);
}

void TFormOpcionesAgenda::BtnAceptarClick()
{
    // Written before accept(), so the caller finds the new values when the dialog returns.
    AgendaBorrar = CBBorrar->currentIndex();
    AgendaMomento = CBMomento->currentIndex();
    accept();
}
