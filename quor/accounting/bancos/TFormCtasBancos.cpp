/*
 * Shows a bank account's movements, portfolio cheques and deferred cheques, and projects its
 * balance to the date of a double-clicked row. The combo is filled when the window is shown;
 * choosing an entry finds the account, keeps it in `cuenta_` and filters the shared tables behind
 * the three grids. The projection works later from that same `cuenta_`, so it must be set before a
 * balance is asked for. Each change of account clears the last balance, and hiding the window
 * takes the views off the tables.
 */
#include "quor/accounting/bancos/TFormCtasBancos.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/ui/CountText.h"
#include "platform/ui/DBGrid.h"
#include "quor/accounting/bancos/SaldoProyectado.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "common/ComboQueSeVuelveALeer.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

TFormCtasBancos *FormCtasBancos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QLabel *PanelVacio(const char *texto, QWidget *padre)
{
    auto *panel = new QLabel(q(texto), padre);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// Sets order and filter on the shared table itself, so the grid bound to it follows without being
// told; then goes to the first row of the new view.
void Mostrar(db::Table &tabla, const QString &indice, const QString &filtro)
{
    tabla.setIndexName(indice);
    tabla.setFilter(filtro);
    tabla.setFiltered(true);
    tabla.first();
}

} // namespace

// The grids are bound for good to the shared Movimientos, Caja and Diferidos tables. What they
// show changes by filtering those tables, so no grid is ever filled by hand.
TFormCtasBancos::TFormCtasBancos(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), CBCtasBancos(new QComboBox(this)), LabelEdificio(new QLabel(this)),
      LabelCodigo(new QLabel(this)),
      DBGrid2(new ui::DBGrid(DM1->DSMovimientos,
                             {{q("Fecha"), q("Fecha"), 10}, {q("Detalle"), q("Detalle"), 40}, {q("Debe"), q("Debe"), 12, q("#,##0.00")},
                              {q("Haber"), q("Haber"), 12, q("#,##0.00")}, {q("Subtotal"), q("Subtotal"), 12, q("#,##0.00")}},
                             this)),
      DBGrid1(new ui::DBGrid(DM1->DSCaja,
                             {{q("FECHA"), q("Fecha"), 10}, {q("FECHA_CH"), q("F. de cobro"), 10}, {q("BANCO"), q("Banco"), 20},
                              {q("NUMERO"), q("Número"), 12}, {q("NOMBRE"), q("Nombre"), 24}, {q("MONTO_IN"), q("Importe"), 12, q("#,##0.00")}},
                             this)),
      DBGrid3(new ui::DBGrid(DM1->DSDiferidos,
                             {{q("Fecha"), q("Fecha"), 10}, {q("Fecha_Ch"), q("Fecha pago"), 10}, {q("Numero"), q("Numero"), 12},
                              {q("Banco"), q("Banco"), 20}, {q("Concepto"), q("Concepto"), 24}, {q("Importe"), q("Importe"), 12, q("#,##0.00")}},
                             this)),
      PanelMovimientos(PanelVacio("No hay movimientos registrados", this)), PanelCartera(PanelVacio("No hay cheques en cartera", this)),
      PanelDiferidos(PanelVacio("No hay cheques diferidos", this)), LabelTotalMovimientos(new QLabel(this)),
      LabelTotalEnCartera(new QLabel(this)), LabelTotalDiferidos(new QLabel(this)), LabelFecha(new QLabel(this)), LabelSaldo(new QLabel(this))
{
    setWindowTitle(q("Cuentas Bancos"));
    resize(1000, 700);
    auto *titulo = new QWidget(this);
    auto *filaTitulo = new QHBoxLayout(titulo);
    filaTitulo->addWidget(PanelDeTitulo(this, q("Cuenta Corriente")), 1);
    filaTitulo->addWidget(CBCtasBancos, 1);
    auto *datos = new QHBoxLayout;
    for (auto [texto, valor] : {std::pair{"Edificio:", LabelEdificio}, {"Código:", LabelCodigo}}) {
        datos->addWidget(new QLabel(q(texto), this));
        datos->addWidget(valor);
        datos->addSpacing(24);
    }
    datos->addStretch();
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(datos);
    // Each section holds both a grid and a notice with the same stretch. Only one of the two is to
    // be visible at a time, which mostrarVistas and mostrarCuenta see to.
    for (auto [texto, grilla, panel, total] : {std::tuple{"Movimientos de cuenta:", DBGrid2, PanelMovimientos, LabelTotalMovimientos},
                                               {"Cheques en cartera:", DBGrid1, PanelCartera, LabelTotalEnCartera},
                                               {"Cheques diferidos:", DBGrid3, PanelDiferidos, LabelTotalDiferidos}}) {
        auto *encabezado = new QHBoxLayout;
        encabezado->addWidget(new QLabel(q(texto), this));
        encabezado->addStretch();
        encabezado->addWidget(total);
        columna->addLayout(encabezado);
        columna->addWidget(grilla, 1);
        columna->addWidget(panel, 1);
        grilla->setReadOnly(true);
    }
    auto *saldo = new QHBoxLayout;
    saldo->addWidget(new QLabel(q("Haga doble clic sobre un registro de las listas para ver el saldo"), this), 1);
    saldo->addWidget(new QLabel(q("Saldo proyectado al"), this));
    saldo->addWidget(LabelFecha);
    saldo->addWidget(LabelSaldo);
    columna->addLayout(saldo);
    auto *cerrar = new QPushButton(q("Cerrar"), this);
    cerrar->setFlat(true);
    columna->addLayout(FilaDeBotones({}, {cerrar}));
    // The label's font is copied, changed and set again, since font() gives no way to alter it in
    // place.
    QFont negrita = LabelSaldo->font();
    negrita.setBold(true);
    LabelSaldo->setFont(negrita);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(CBCtasBancos, &QComboBox::currentIndexChanged, this, &TFormCtasBancos::CBCtasBancosChange);
    // Each grid brings the date that counts for its balance: the movement's own date, but for
    // cheques the date of collection or payment and not that of issue. Grid and field name are
    // captured by value because the loop's variables are gone when the click comes.
    for (auto [grilla, fecha] : {std::pair{DBGrid2, "Fecha"}, {DBGrid1, "FECHA_CH"}, {DBGrid3, "Fecha_Ch"}})
        connect(grilla, &QAbstractItemView::doubleClicked, this, [this, grilla = grilla, fecha = fecha] {
            // An empty table has no current row to take a date from.
            if (!grilla->table()->isEmpty())
                MostrarSaldoAl(grilla->table()->fieldByName(q(fecha))->asDate());
        });
}

void TFormCtasBancos::FormShow()
{
    CBCtasBancos->clear();
    LlenarComboYVolverALeer(*CBCtasBancos, *DM1->Accounts->database(), [this] {
        // Emptied at the start of each fill, or a number that is no longer repeated would stay
        // marked as shared.
        NumerosCompartidos.clear();
        QSet<qint64> numeros;
        // A cursor of its own reads only the bank accounts, leaving the filter and the current row
        // of the shared Accounts table alone.
        CursorPropio cuentas(DM1->Accounts->database(), DM1->Accounts->tableName(), q("CtaCte = True"));
        return RecorrerFilasOAvisar(cuentas, LaListaDeCuentasBancarias(), [this, &numeros](db::Table &t) {
            // Two buildings may hold accounts of one code in a folder from before codes were kept
            // apart: an account is found again by its building and its code.
            CBCtasBancos->addItem(t.fieldByName(q("NOMBRE"))->asString(),
                                  QVariantList{t.fieldByName(q("EDIFICIO"))->value(), t.fieldByName(q("CODIGO"))->asString()});
            const qint64 numero = t.fieldByName(q("NUMERO"))->asInteger();
            // The test must come before the insertion below, or every number would find itself.
            // With 4, 7 and 4 again, the third row finds 4 and marks it as shared.
            if (numeros.contains(numero))
                NumerosCompartidos.insert(numero);
            numeros.insert(numero);
        });
    }, [this](bool otra) {
        // An empty list also goes through, so that the three notices are put up when there is no
        // account to choose.
        if (otra || CBCtasBancos->count() == 0)
            mostrarCuenta();
    });
}

void TFormCtasBancos::mostrarCuenta()
{
    if (CBCtasBancos->count() > 0)
        return CBCtasBancosChange();
    // With no accounts the notices are shown directly, without asking the tables whether they have
    // rows.
    for (auto [grilla, panel] : {std::pair{DBGrid2, PanelMovimientos}, {DBGrid1, PanelCartera}, {DBGrid3, PanelDiferidos}}) {
        grilla->hide();
        panel->show();
    }
    sinSaldo();
}

void TFormCtasBancos::FormHide()
{
    // These are the tables whose filter and order this window sets; being shared, they must not
    // keep them once it is hidden.
    for (db::Table *tabla : {DM1->Movimientos, DM1->Diferidos, DM1->Caja})
        QuitarVista(*tabla);
}

// The resting state of the balance line, shown until a row is double-clicked.
void TFormCtasBancos::sinSaldo()
{
    LabelSaldo->setText(q("$ 0.00"));
    LabelFecha->setText(q("  /  /  "));
}

void TFormCtasBancos::CBCtasBancosChange()
{
    db::Table &cuentas = *DM1->Accounts;
    // The shared Accounts table may be on a named index, which is taken off before the search.
    cuentas.setIndexName(QString());
    // With nothing chosen the data is invalid and its list empty, so the size test fails and the
    // account counts as not found.
    const QVariantList elegida = CBCtasBancos->currentData().toList();
    // Both fields are needed: with code "3" in buildings 5 and 8, the entry for 5 finds only its
    // own. The search also moves the table to that row, from which the fields below are read.
    const bool hallada = elegida.size() == 2 && cuentas.locate(q("EDIFICIO;CODIGO"), elegida);
    cuenta_.numero = hallada ? int(cuentas.fieldByName(q("NUMERO"))->asInteger()) : 0;
    cuenta_.edificio = hallada ? cuentas.fieldByName(q("EDIFICIO"))->asString() : QString();
    // Set before the filters are built, since they add the building's clause only for a shared
    // number.
    cuenta_.numeroCompartido = NumerosCompartidos.contains(cuenta_.numero);
    LabelEdificio->setText(hallada ? cuentas.fieldByName(q("EdificioName"))->asString() : QString());
    LabelCodigo->setText(hallada ? cuentas.fieldByName(q("CODIGO"))->asString() : QString());
    Mostrar(*DM1->Movimientos, QString(), FiltroDeMovimientos(cuenta_));
    if (hallada) {
        Mostrar(*DM1->Caja, q("byFecha"), FiltroDeCheques(cuenta_.edificio.toInt()));
        Mostrar(*DM1->Diferidos, q("byFecha"), FiltroDeDiferidos(cuenta_));
    }
    // The balance shown belonged to the account before, and would otherwise stand beside the new
    // lists.
    sinSaldo();
    mostrarVistas();
}

// Runs after the filters are set, as it asks each table whether it has rows now. The totals count
// all listed rows, of whatever date, until a projection replaces them.
void TFormCtasBancos::mostrarVistas()
{
    for (auto [grilla, panel, total] : {std::tuple{DBGrid2, PanelMovimientos, LabelTotalMovimientos},
                                        {DBGrid1, PanelCartera, LabelTotalEnCartera},
                                        {DBGrid3, PanelDiferidos, LabelTotalDiferidos}}) {
        const bool vacia = grilla->table()->isEmpty();
        grilla->setVisible(!vacia);
        panel->setVisible(vacia);
        total->setText(ui::countText(QStringLiteral("%1"), grilla->table()->recordCount()));
    }
}

// Projects the balance of the account in `cuenta_` and replaces the three totals with the rows
// counted up to that day: of 12 movements listed, 5 dated by then show as 5.
void TFormCtasBancos::MostrarSaldoAl(const QDate &dia)
{
    SaldoProyectado saldo;
    // On failure the labels keep what they showed, because they are written only after the whole
    // projection has been made.
    if (!EjecutarOperacion([&] { saldo = ProyectarSaldo(*DM1, cuenta_, dia); }))
        return;
    LabelFecha->setText(FechaCorta(dia) + q(":"));
    // The sum comes in ten-thousandths and goes back to pesos only for display: 13500000 is 1350
    // pesos.
    LabelSaldo->setText(ImporteMoneda(Dinero::DeDiezmilesimos(saldo.saldo), 10));
    LabelTotalMovimientos->setText(QString::number(saldo.movimientos));
    LabelTotalDiferidos->setText(QString::number(saldo.diferidos));
    LabelTotalEnCartera->setText(QString::number(saldo.cheques));
}
