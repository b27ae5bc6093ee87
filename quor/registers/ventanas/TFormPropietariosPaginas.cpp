/*
 * Builds the tabs of the owners window and binds their editors to the data module. The balance and
 * legal-condition pages work on `DSSaldos`, the other bound editors on `DSPropietarios`, so moving
 * either cursor changes what its pages show. Numbered editors are appended to member lists in
 * column order, so entry n - 1 belongs to column n. Buttons call the window's click methods or,
 * through BotonDeVentana, carry the name of another window. PageControl1 and the data sources must
 * exist before a page is built.
 */
#include "quor/registers/ventanas/TFormPropietarios.h"

#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/WholeNumberEdit.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/ventanas/Formularios.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A right-aligned label for one column total. It starts at 0.00 and is rewritten later through the
// member that keeps it.
QLabel *Total(const char *nombre, QWidget *parent)
{
    auto *label = new QLabel(q("0.00"), parent);
    label->setObjectName(q(nombre));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured on a wide sample amount, so the row of totals does not shift as the
    // user moves between owners with short and long figures.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(q("-999,999,999.99")) + 8);
    return label;
}

// A negative coefficient would credit the unit in the proration: the text is held, never written.
QString CoeficienteNegativo(const QVariant &valor, const QString &texto)
{
    // The rule answers with the message to show, or with a null text when the value is accepted:
    // -0.5 is refused, 0 passes. An empty value converts to 0 and passes too.
    return valor.toDouble() < 0
               ? q("'%1': un coeficiente no puede ser negativo. El propietario no se guardará hasta que lo corrija.")
                     .arg(texto)
               : QString();
}

} // namespace

void TFormPropietarios::paginaDatos()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Datos Principales"));
    QWidget *p = g->parentWidget();
    db::DataSource *o = DM1->DSPropietarios;
    EditCodigo = Edit(o, q("COD"), 10, p);
    // The code cannot be typed over here; the context menu below leads to ModificarCodigoClick,
    // which changes it as a separate operation.
    EditCodigo->setReadOnly(true);
    // With this policy Qt emits customContextMenuRequested instead of opening the line edit's own
    // menu; without it the handler below would not run.
    EditCodigo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(EditCodigo, &QWidget::customContextMenuRequested, this, [this](const QPoint &punto) {
        QMenu menu(EditCodigo);
        menu.addAction(q("&Modificar código"), this, &TFormPropietarios::ModificarCodigoClick);
        // The point arrives in the editor's coordinates and the menu needs screen ones. exec()
        // returns when the menu closes, so a menu on the stack lives long enough.
        menu.exec(EditCodigo->mapToGlobal(punto));
    });
    Fila(g, q("Código:"), EditCodigo);
    EditNombre = Edit(o, q("NOMBRE"), 40, p);
    Fila(g, q("Nombre:"), EditNombre);
    FilasDeEdits(g, o, {{q("Dirección:"), q("DIRECCION")}, {q("C.P.:"), q("CPOSTAL")}, {q("Localidad:"), q("LOCALIDAD")},
                        {q("Provincia:"), q("PROVINCIA")}, {q("Teléfono:"), q("TELEFONO")}, {q("Teléfono 2:"), q("TELEFONO2")}},
                 p);
    EditMail = Edit(o, q("MAIL"), 40, p);
    Fila(g, q("e-mail:"), EditMail);
    auto *enviar = new QPushButton(q("Enviar e-mail"), p);
    enviar->setObjectName(q("BtnEnviarMail"));
    // The button and the label after it go on the last row, which is the e-mail row just added.
    // Adding another row between them and that one would put them beside the wrong field.
    g->addWidget(enviar, g->rowCount() - 1, 2);
    LabelMail = new QLabel(p);
    LabelMail->setObjectName(q("LabelMail"));
    g->addWidget(LabelMail, g->rowCount() - 1, 3);
    connect(enviar, &QPushButton::clicked, this, &TFormPropietarios::BtnEnviarMailClick);
    FilasDeEdits(g, o, {{q("Llaves:"), q("LLAVES")}, {q("Unidad:"), q("UNIDAD")}}, p);
    auto *edificio = Edit(o, q("EDIFICIO"), 6, p);
    // The owner's building is shown for reference and follows from the building chosen in the
    // window, so it is not open to typing.
    edificio->setReadOnly(true);
    Fila(g, q("Cod. Edificio:"), edificio);
    FilasDeEdits(g, o, {{q("Gas:"), q("GAS")}, {q("Luz:"), q("LUZ")}, {q("O.S.:"), q("OSN")}, {q("Municipal:"), q("MUNICIPAL")},
                        {q("Inmobiliario:"), q("INMOBIL")}, {q("Polígono:"), q("POLIGONO")},
                        {q("Superficie Total:"), q("SUPERFICIE")}, {q("Superficie Cubierta:"), q("SUPERFICIE_CUBIERTA")}},
                 p, 2);
    auto *cpe = Edit(o, q("CPE"), 30, p);
    cpe->setToolTip(q("Código de pago elctrónico"));
    Fila(g, q("CPE:"), cpe, 2);
    Fila(g, QString(), new QLabel(q("Pago mis cuentas / Red Link / etc."), p), 2);
    // The format is set on the table's fields and not on the editors, so it holds for whatever
    // shows these fields. A column the table lacks is skipped.
    for (const char *formato : {"SUPERFICIE", "SUPERFICIE_CUBIERTA"})
        if (db::Field *f = DM1->Propietarios->findField(q(formato)))
            f->setDisplayFormat(q("#.00"));
}

// Lays out ten rows of caption, editor, radio button and description, then a panel over the same
// cells for buildings without column titles. The three lists grow together, so one index reaches
// the editor, the button and the description of the same coefficient.
void TFormPropietarios::paginaCoeficientes()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Coeficientes"));
    QWidget *p = g->parentWidget();
    for (int n = 1; n <= 10; ++n) {
        auto *edit = Edit(DM1->DSPropietarios, q("COEF%1").arg(n), 12, p);
        edit->setObjectName(q("EditCOEF%1").arg(n));
        edit->setInputRule(CoeficienteNegativo);
        edit->setAlignment(Qt::AlignRight);
        // The ten radio buttons share the parent `p`, which makes Qt treat them as one exclusive
        // set. None is checked here, so code that reads the choice must allow for no selection.
        auto *rb = new QRadioButton(p);
        rb->setObjectName(q("RB%1").arg(n));
        auto *descripcion = new QLabel(p);
        // The label is still empty, so room for 32 digits is reserved; the columns then keep their
        // place when a building's descriptions are filled in.
        descripcion->setMinimumWidth(descripcion->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 32);
        g->addWidget(new QLabel(q("Coeficiente %1:").arg(n), p), n - 1, 0, Qt::AlignRight);
        g->addWidget(edit, n - 1, 1);
        g->addWidget(rb, n - 1, 2);
        g->addWidget(descripcion, n - 1, 3);
        EditCOEF << edit;
        RB << rb;
        LabelCOL_DESC << descripcion;
    }
    BtnRevisar = new QPushButton(q("Revisar coeficientes"), p);
    BtnGenerar = new QPushButton(q("Generar coeficientes"), p);
    auto *listado = BotonDeVentana(q("Ver Listado de coeficientes y valores"), q("TFormListaCoef"), p);
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {BtnRevisar, BtnGenerar, listado})
        botones->addWidget(b);
    botones->addStretch();
    // The coefficients take rows 0 to 9, so the buttons go on row 10, across the four columns.
    g->addLayout(botones, 10, 0, 1, 4);
    connect(BtnRevisar, &QPushButton::clicked, this, &TFormPropietarios::BtnRevisarClick);
    connect(BtnGenerar, &QPushButton::clicked, this, &TFormPropietarios::BtnGenerarClick);

    PanelNoCoef = new QLabel(q("Para poder ingresar los coeficientes\nde cada propietario, primero debe \ningresar el título en "
                               "las columnas que\ncorrespondan al edificio.\n\n(Edificios -> Parámetros)"),
                             p);
    PanelNoCoef->setObjectName(q("PanelNoCoef"));
    PanelNoCoef->setAlignment(Qt::AlignCenter);
    // The panel must paint its own background, or the editors under it would show through.
    PanelNoCoef->setAutoFillBackground(true);
    PanelNoCoef->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel spans rows 0 to 9 and all four columns, the cells the editors already use. Being
    // created after them under the same parent, it is stacked on top and hides them while visible;
    // the button row stays uncovered.
    g->addWidget(PanelNoCoef, 0, 0, 10, 4);
}

// Puts the balances grid above a row with its four totals. The grid follows `DSSaldos` by itself,
// while the totals are plain labels that the window has to rewrite when the owner or the balances
// change.
void TFormPropietarios::paginaSaldos()
{
    auto *pagina = new QWidget(PageControl1);
    auto *columna = new QVBoxLayout(pagina);
    const QString importe = q("#,##0.00");
    GridSaldos = new ui::DBGrid(DM1->DSSaldos,
                                {{q("CUENTA"), q("Cta."), 3}, {q("FECHA"), q("Fecha"), 10}, {q("DESCRIPCIO"), q("Descripción"), 22},
                                 {q("SALDO_E"), q("Expensas"), 11, importe}, {q("SALDO_I"), q("Intereses"), 11, importe},
                                 {q("SALDO_G"), q("Gastos"), 11, importe}, {q("Total"), q("Total"), 11, importe}},
                                pagina);
    // Stretch 1 gives the grid the spare height and leaves the totals at the foot.
    columna->addWidget(GridSaldos, 1);
    auto *totales = new QHBoxLayout;
    totales->addStretch();
    Total_E = Total("Total_E", pagina);
    Total_I = Total("Total_I", pagina);
    Total_G = Total("Total_G", pagina);
    Total_T = Total("Total_T", pagina);
    // The list copies the four pointers, so the labels must be made before it. Each pair deduces
    // to const char * and QLabel *, whatever the length of its caption, as a braced list needs a
    // single type.
    for (const auto &[rotulo, total] : {std::pair{"Expensas:", Total_E}, std::pair{"Intereses:", Total_I},
                                        std::pair{"Gastos:", Total_G}, std::pair{"Total:", Total_T}}) {
        totales->addWidget(new QLabel(q(rotulo), pagina));
        totales->addWidget(total);
    }
    columna->addLayout(totales);
    PageControl1->addTab(pagina, q("Saldos actuales"));
}

// Lays out four fixed charges, each with detail, amount and category columns of the owner's row,
// and under them the choice of the charge to replace.
void TFormPropietarios::paginaGastosFijos()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Gastos fijos"));
    QWidget *p = g->parentWidget();
    g->addWidget(new QLabel(q("Gastos para imputar todos los meses en la cuenta corriente como \"Gastos particulares\":"), p),
                 0, 0, 1, 4);
    g->addWidget(new QLabel(q("Detalle"), p), 1, 1);
    g->addWidget(new QLabel(q("Monto"), p), 1, 2);
    g->addWidget(new QLabel(q("Rubro"), p), 1, 3);
    for (int n = 1; n <= 4; ++n) {
        // Row 0 holds the explanation and row 1 the headings, so charge n sits on row n + 1:
        // charges 1 to 4 take rows 2 to 5 and the replacement box row 6.
        g->addWidget(new QLabel(q("Gasto %1:").arg(n), p), n + 1, 0, Qt::AlignRight);
        g->addWidget(Edit(DM1->DSPropietarios, q("GASTO%1").arg(n), 36, p), n + 1, 1);
        auto *monto = Edit(DM1->DSPropietarios, q("MONTOFIJO%1").arg(n), 14, p);
        monto->setAlignment(Qt::AlignRight);
        g->addWidget(monto, n + 1, 2);
        auto *rubro = new ui::DBComboBox(DM1->DSPropietarios, q("RUBRO%1").arg(n), p);
        // The combo has no items yet, so its width is reserved for 28 digits and not taken from
        // its contents.
        rubro->setMinimumWidth(rubro->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 28);
        g->addWidget(rubro, n + 1, 3);
        // Kept in charge order, so the four combos can be given the same items together.
        CBRubro << rubro;
    }
    auto *grupo = new QGroupBox(q("Reemplazar Gasto Nro:"), p);
    auto *fila = new QHBoxLayout(grupo);
    RGGasto = new QButtonGroup(this);
    for (int n = 1; n <= 4; ++n) {
        auto *rb = new QRadioButton(QString::number(n), grupo);
        // The ids run from 0 to 3 while the captions run from 1 to 4: the charge chosen is
        // checkedId() + 1.
        RGGasto->addButton(rb, n - 1);
        fila->addWidget(rb);
    }
    // Starting with charge 1 checked means that the exclusive group has a choice from the outset,
    // since a click cannot clear the checked button.
    RGGasto->button(0)->setChecked(true);
    BtnReemplazar = new QPushButton(q("Reemplazar"), p);
    fila->addWidget(BtnReemplazar);
    g->addWidget(grupo, 6, 0, 1, 3);
    g->addWidget(BotonDeVentana(q("Importar Gastos fijos"), q("TFormListadoGastosFijos"), p), 6, 3);
    connect(BtnReemplazar, &QPushButton::clicked, this, &TFormPropietarios::BtnReemplazarClick);
}

// Edits the legal state of the current balance row, not of the owner as a whole: the check box,
// the texts and the grid share `DSSaldos`. Choosing another account in the grid therefore changes
// what the controls above show and write.
void TFormPropietarios::paginaCondicion()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Condición"));
    QWidget *p = g->parentWidget();
    db::DataSource *o = DM1->DSSaldos;
    Fila(g, QString(), new ui::DBCheckBox(q("Acciones legales o convenio acordado"), o, q("LEGALES"), p));
    g->addWidget(BotonMasInformacion(q("Marcando la casilla de \"Acciones legales o convenio acordado\"\rNo se calcularán "
                                       "intereses sobre los saldos pendientes.\r\rEl texto de la casilla \"Comentarios\" se "
                                       "imprimirá en la\rboleta del propietario con el resúmen de cuenta."),
                                     p),
                 0, 2);
    FilasDeEdits(g, o, {{q("Texto en planilla de prorrateo:"), q("TEXTO_LEGA")}, {q("Comentarios:"), q("NOTA_LEGAL")}}, p);
    GridCondicion = new ui::DBGrid(o, {{q("CUENTA"), q("Cuenta"), 6}, {q("DESCRIPCIO"), q("Descripción"), 26},
                                       {q("LEGALES"), q("Legales"), 6}, {q("TEXTO_LEGA"), q("Texto asociado"), 30}},
                                   p);
    // Eight text lines are kept for the grid, so the controls above cannot squeeze it out of view.
    GridCondicion->setMinimumHeight(GridCondicion->fontMetrics().height() * 8);
    // rowCount() is one past the last row, so the grid goes under everything added so far.
    g->addWidget(GridCondicion, g->rowCount(), 0, 1, 3);
}

// Makes two tabs: the occupant buttons and, separately, the owner's notes. The names given to
// BotonDeVentana must match those under which RegistrarDialogosDelEdificio registers its dialogs.
void TFormPropietarios::paginaOcupantes()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Ocupantes"));
    QWidget *p = g->parentWidget();
    Fila(g, QString(), BotonDeVentana(q("Cargar datos del ocupante"), q("TFormOcupantes"), p));
    Fila(g, QString(), BotonDeVentana(q("Seleccionar período de información"), q("TFormRG3369"), p));
    auto *notas = new QWidget(PageControl1);
    auto *columna = new QVBoxLayout(notas);
    // The memo is alone in its layout and so fills the tab; it edits COMENTARIO of the current
    // owner.
    columna->addWidget(new ui::DBMemo(DM1->DSPropietarios, q("COMENTARIO"), notas));
    PageControl1->addTab(notas, q("Notas"));
}

void TFormPropietarios::paginaImprimir()
{
    QGridLayout *g = NuevaPagina(PageControl1, q("Imprimir"));
    QWidget *p = g->parentWidget();
    // Adds a captioned row with its button, connects the click and returns the button for its
    // member. Rows appear in the order of the calls, which keeps each option above the button that
    // uses it.
    const auto imprimir = [this, g, p](const QString &rotulo, void (TFormPropietarios::*alPulsar)()) {
        auto *boton = new QPushButton(q("Imprimir"), p);
        Fila(g, rotulo, boton);
        connect(boton, &QPushButton::clicked, this, alPulsar);
        return boton;
    };
    BtnImprimirCoeficientes = imprimir(q("Imprimir listado de coeficientes"), &TFormPropietarios::BtnImprimirCoeficientesClick);
    BtnImprimirTelefonos = imprimir(q("Imprimir listado con teléfonos"), &TFormPropietarios::BtnImprimirTelefonosClick);
    SpinAlturaBanda = new ui::WholeNumberEdit(p);
    // The range goes in before the value because a spin box limits a value to the range in force.
    // BtnImprimirFirmasEnCuadrosClick turns these units into millimetres.
    SpinAlturaBanda->setRange(17, 100);
    SpinAlturaBanda->setValue(37);
    Fila(g, q("Altura de banda"), SpinAlturaBanda);
    // Two buttons carry the same caption: this one prints the boxed signature list with the band
    // height above it, the last one prints the list headed by the title.
    BtnImprimirFirmasEnCuadros = imprimir(q("Imprimir listado para firmas"), &TFormPropietarios::BtnImprimirFirmasEnCuadrosClick);
    EditTitulo = new QLineEdit(q("RECEPCION LLAMADO A ASAMBLEA  .../.../..."), p);
    // Measured on the initial title plus a margin, so that the whole text can be read before it is
    // edited.
    EditTitulo->setMinimumWidth(EditTitulo->fontMetrics().horizontalAdvance(EditTitulo->text()) + 24);
    Fila(g, q("Título:"), EditTitulo);
    BtnImprimirFirmas = imprimir(q("Imprimir listado para firmas"), &TFormPropietarios::BtnImprimirFirmasClick);
}
