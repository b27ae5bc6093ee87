#pragma once

#include "quor/collections/cobranza/RubrosDeLaCaja.h"
#include "quor/collections/cobranza/ValoresRecibidos.h"
#include "quor/liquidation/cargos/ComposicionDeGastos.h"

#include "platform/ui/FormBase.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class PanelDeCobranzaEnLote;
class TDM1;
class TFormCobrarPunitorios;
class TFormCobrarPunitoriosAuto;
class TFormPagoMoneda;
class TFormPagosCheque;
class TFormSelectPropietario;
class GrabacionPendiente;
struct CobranzaManual;
struct FilaImportada;
struct ListaDeCobranza;
struct OpcionesDeAplicacion;
struct PagoDePropietario;
struct PlanDeCobranza;
struct TMyCobranza;
namespace ui { class DBGrid; }

// "Cobranzas": the collections desk. The clerk finds an owner, sees the owner's balances per
// account and takes a payment in cash, with one cheque or other bank value and with foreign
// currency; "Aceptar" writes the receipt, the ledger, the cash rows, the current account and
// the balance as one operation and prints the receipt. Money received and not applied stays
// available for the next collection, and the window does not close while some is left.
class TFormCobranzas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormCobranzas(QWidget *parent = nullptr);
    ~TFormCobranzas() override;

    // The modes of CBTipo: the manual ones, the import of each network (2 to 18), the batch
    // (the second-to-last) and the manual one with a pre-printed receipt (the last).
    enum Modo { ModoManual = 0, ModoImputacion = 1 };

    QLabel *PanelTitle, *DBText1, *DBText2, *DBText3, *DBText7, *ImageNormal, *ImageLegal;
    QPushButton *Label11; // "Cerrar"
    QLineEdit *EditPropietario;
    QPushButton *BtnBuscar;
    QComboBox *CBTipo;
    QDateEdit *DatePicker;
    ui::DBGrid *DBGrid2 = nullptr; // made at the first show, when the tables exist
    QLabel *PanelCuentas = nullptr; // over the grid, made with it
    QLabel *LabelTotalE, *LabelTotalI, *LabelTotalG, *LabelTotalSaldos, *LabelPeriodo;
    QDoubleSpinBox *Edit_E, *Edit_I, *Edit_G, *Edit_Redondeo, *Edit_Total, *EditManual;
    QLabel *LabelManual;
    QCheckBox *CBRedondeo, *CBDetallarExpensaenRecibo, *CBImprimirRecibo;
    QPushButton *BtnVerGastos, *BtnComposicion, *BtnCalc;
    QTabBar *FlatTabControl1;
    QTreeWidget *ListViewCheques, *ListViewDivisas;
    QPushButton *LabelAdd, *LabelEdit, *LabelDelete, *LabelTransferir, *Label29;
    QMenu *RxPopupMenu;
    QLabel *PanelMonedas, *LabelTotal, *LabelDisponible;
    QPushButton *BtnAceptar, *BtnCancelar;
    QStatusBar *SB1;
    // The panel of mode 1, the import panel and the batch panel.
    QWidget *PanelPagoManual, *PanelPagoFacil;
    PanelDeCobranzaEnLote *PanelCobranzaEnLote;

    // The import panel (modes 2 to 18): the file read, the picture of its network, the labels,
    // the import list and the options its application reads.
    QLineEdit *EditFile;
    QPushButton *SpeedButton1;
    QList<QLabel *> ImagenesDeRedes; // ImagePagoFacil ... ImagePlusPagos, by mode - 2
    QLabel *LabelFechaPF, *LabelCountPF, *LabelTotalPF, *LabelComision, *LabelNeto;
    QLabel *LabelCierre; // under them: a trailer missing or at odds with the payments listed
    QTreeWidget *LV1;
    QCheckBox *CheckBox1, *CBComision, *CBImputarComision, *CBFecha, *CBOrdinariasPrimero, *CBCuentasPorSeparado;
    QPushButton *BitBtn1, *BtnImprimir, *BtnExportar;
    // The collection account the last BBVA file named, for the import report.
    QString CuentaCobranza;
    // The mode when the last file was opened (0 until then), the mode the list was read in, and
    // the SHA-256 of the file read, which its rows are booked under.
    int TipoArchivo = 0;
    int ModoImportado = 0;
    QString HuellaImportada;

    RubrosDeLaCaja Rubros;
    double TotalValores = 0, TotalDivisas = 0, Remanente = 0, Disponible = 0;
    bool SinDisponible = true;
    double Punitorio = 0;
    qint64 TotalSaldos = 0;
    double ExpensaMes = 0, DeudaLiquidada = 0;
    qint64 SaldoAnteriorLiquidado = 0, ExpensaMesLiquidada = 0;
    int AceptarEnfocado = 0;
    bool ChequesModificados = false;

    void BuscarPropietario();
    // Shows the period of the last liquidation of the account the grid stands on and keeps its
    // amounts for the receipt. False, told to the clerk, when it could not be read: the amounts
    // are 0 then and LiquidacionLeida is false until a read succeeds.
    bool MostrarUltimaLiquidacion();
    bool LiquidacionLeida = true;
    void ActualizarDisponible();
    void mostrarDisponible();
    void ActualizarValores();
    void MostrarSinPropietario(bool sinPropietario);
    // No owner shown: neither the owner's texts nor the totals of its balances.
    void OcultarPropietario();

    void Label11Click();
    void EditPropietarioChange();
    void BtnBuscarClick();
    void DBGrid2DblClick();
    void Edit_EChange();
    void Edit_TotalEnter();
    void EditManualChange();
    void EditManualKeyDown();
    void CBRedondeoClick();
    void LabelTransferirClick();
    void BtnVerGastosClick();
    void BtnComposicionClick();
    void FlatTabControl1TabChanged();
    void CBTipoChange();
    void SpeedButton1Click();
    // What follows the file dialog of "SpeedButton1": `archivo` read into the list in the mode chosen.
    void ArchivoElegido(const QString &archivo);
    // "Seleccionar todos": every row but those the books may hold already.
    void CheckBox1Click();
    // A row the books may hold already, checked by the clerk: booked only once the clerk says it
    // is a new payment; one booked from this very file never.
    void LV1ItemChanged(QTreeWidgetItem *item, int columna);
    // The import list's report in the preview, and its export as a spreadsheet text.
    void BtnImprimirClick();
    void BtnExportarClick();
    // The list's context menu: the checked payments' commissions charged to their owners.
    QMenu *PopupMenu1 = nullptr;
    QAction *Imputarcomisiones1 = nullptr;
    void PopupMenu1Popup();
    void Imputarcomisiones1Click();
    // Fills the import list, its labels and buttons from a reading; a refused file keeps what
    // was shown, a reading that stopped tells where.
    void MostrarListaImportada(const ListaDeCobranza &lista);
    // "Aceptar" of the import panel: the checked rows of the list booked as one operation, the
    // log written and the file renamed; nothing written when a row cannot be.
    void BitBtn1Click();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void LabelAddClick();
    void LabelEditClick();
    void LabelDeleteClick();
    void RxPopupMenu1Popup();
    void Label29Click();
    void BtnCalcClick();
    // Spreads `monto` over the chosen accounts and posts it with its receipt as one operation;
    // the receipt's number, or 0 when nothing was written (the clerk has been told why).
    qint64 ImputarAutomaticamente(const QList<TMyCobranza> &cuentas, double monto);

    // The dialogs of the values, made at the first show.
    TFormPagosCheque *FormPagosCheque = nullptr;
    TFormPagoMoneda *FormPagoMoneda = nullptr;
    TFormCobrarPunitorios *FormCobrarPunitorios = nullptr;
    TFormCobrarPunitoriosAuto *FormCobrarPunitoriosAuto = nullptr;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;
    void done(int resultado) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void crearControles();
    void crearMontos(QWidget *padre);
    void crearValores(QWidget *padre);
    void crearImportacion();
    void crearInforme();
    void crearComisiones();
    void leerArchivo(const QString &archivo);
    // A row the books may hold already, checked: asks whether it is a new payment.
    void confirmarPagoMarcado(QTreeWidgetItem *item);
    // "Seleccionar todos" shows what the rows it selects are: ticked when the list may be applied
    // and each of its payments that the box selects is checked.
    void seguirMarcasDeLaLista();
    // The import list as it stands: the mode it was read in, its file's SHA-256, and its rows with
    // the clerk's check marks.
    ListaDeCobranza listaImportada() const;
    OpcionesDeAplicacion opcionesDeAplicacion() const;
    // Once nothing more can be booked from the list, its check marks stay as they were booked.
    void cerrarListaAplicada();
    void verificarRubros();
    // Rubros a show could not read, read again once the server answers, outside any operation.
    void verificarRubrosNoLeidos();
    void ofrecerAdeudadas();
    int modo() const;
    bool modoReciboManual() const;
    bool conPropietario() const;
    // Whether the owner code typed names the owner shown; when not, says so (the desk would
    // otherwise collect from an owner the code no longer names).
    bool codigoDelMostrado() const;
    void mostrarManual(bool visible);
    void ponerMontosDelSaldo();
    void repartirManual();
    void Edit_EKeyDown(QDoubleSpinBox *edit, int tecla);
    void vaciarValores();
    bool enMonedas() const;
    QTreeWidgetItem *elegido() const;
    void mostrarValor(QTreeWidgetItem *item, const TMyCheque &valor);
    void mostrarMoneda(QTreeWidgetItem *item, const TMyMoneda &moneda);
    bool componer(QStringList &conceptos, QStringList &importes);
    void cobrarConImputacion();
    // Books `plan` as one operation: true with the receipt's `numero` when it stands. Otherwise
    // the clerk is told what became of the data; when that is not known, the desk takes no
    // collection until the server tells, and `siSeGuardo(numero)` finishes the desk then if it
    // was stored.
    bool asentar(const PlanDeCobranza &plan, qint64 &numero, std::function<void(qint64)> siSeGuardo);
    PagoDePropietario pagoDePropietario() const;
    CobranzaManual datosDeCobranza(const QString &recibo, const QStringList &conceptos, const QStringList &importes) const;
    void terminar(qint64 numero);
    void imprimirRecibo(qint64 numero);

    QWidget *panelDeCaja_ = nullptr; // the owner's accounts and the collection, out of the import modes
    TDM1 *dm_ = nullptr;
    TFormSelectPropietario *selector_ = nullptr;
    GrabacionPendiente *pendiente_ = nullptr; // a collection whose outcome is not known yet
    QList<TMyCheque> valores_;    // parallel to the items of ListViewCheques
    QList<TMyMoneda> monedas_;    // parallel to the items of ListViewDivisas
    QList<GastoCompuesto> compuestos_; // what the particular-expense composition booked
    QString detalleGastos_;            // and its description
    std::optional<qint64> mostrado_;   // the code of the owner shown, while one is
};

extern TFormCobranzas *FormCobranzas;
