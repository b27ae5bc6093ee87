/*
 * Searches the owners again at each change of the typed text and keeps the grid, the result line
 * and the cover in step with the answer. EditBuscarChange fills the rows and sets hayFilas_, which
 * tells FormHide whether the grid belongs to the current text. FormShow starts from an empty
 * search, and FormHide turns the current row into the two codes the caller reads. Mail takes its
 * own path: a click stores the address and a double click opens it.
 */
#include "quor/registers/busqueda/TFormBuscarPropietario.h"

#include "quor/registers/busqueda/BusquedaDePropietarios.h"
#include "quor/registers/comun/BotonesDeDialogo.h"
#include "common/LecturaFallida.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/EnlaceMail.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesValidaciones.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

TFormBuscarPropietario::TFormBuscarPropietario(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(QStringLiteral("FormBuscarPropietario"));
    setWindowTitle(QStringLiteral("Buscar Propietario"));
    EditBuscar = new QLineEdit;
    EditBuscar->setPlaceholderText(QStringLiteral("Nombre, dirección, telefono, mail, etc."));
    EditBuscar->setToolTip(EditBuscar->placeholderText());
    connect(EditBuscar, &QLineEdit::textChanged, this, &TFormBuscarPropietario::EditBuscarChange);
    LabelResultado = new QLabel;
    DBGrid1 = new QTableWidget(0, int(ColumnasDeBusqueda.size()));
    DBGrid1->setHorizontalHeaderLabels(ColumnasDeBusqueda);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    connect(DBGrid1, &QTableWidget::cellClicked, this, &TFormBuscarPropietario::DBGrid1CellClick);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
    PanelCubierta = new QLabel;
    auto *resultados = new QWidget;
    auto *pila = new QStackedLayout(resultados);
    // StackAll keeps the cover and the grid visible in the same place, so raise() decides which is
    // on top; the default mode would show just one of them.
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->addWidget(PanelCubierta);
    pila->addWidget(DBGrid1);
    QHBoxLayout *botones = BotonesDeDialogo(*this, BtnAceptar, BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(EditBuscar);
    layout->addWidget(LabelResultado);
    layout->addWidget(resultados, 1);
    layout->addLayout(botones);
    resize(900, 420);
}

TFormBuscarPropietario::~TFormBuscarPropietario() = default;

void TFormBuscarPropietario::FormShow()
{
    // Reset here because clear() below emits textChanged only if there was text. When there was,
    // EditBuscarChange runs and also drops hayFilas_; when there was none, it is false already.
    LabelResultado->clear();
    PanelCubierta->show();
    PanelCubierta->raise();
    EditBuscar->clear();
    EditBuscar->setFocus();
}

void TFormBuscarPropietario::EditBuscarChange()
{
    const QString texto = EditBuscar->text();
    if (texto.trimmed().isEmpty()) {
        // The old rows stay in the grid under the cover; with the flag down FormHide takes no code
        // from them.
        hayFilas_ = false;
        LabelResultado->clear();
        PanelCubierta->show();
        PanelCubierta->raise();
        return;
    }
    QList<QVariantList> filas;
    QString motivo;
    if (!BuscarPropietarios(dm_.Database1, texto, filas, &motivo)) {
        // Told where the result goes, as the search runs at each key: the rows shown before were
        // not those of this text.
        hayFilas_ = false;
        DBGrid1->setRowCount(0);
        LabelResultado->setText(NoSePudoLeer(QStringLiteral("los propietarios"), motivo).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        PanelCubierta->show();
        PanelCubierta->raise();
        return;
    }
    // Going through zero rows deletes the old cells, and the current row with them, before the new
    // ones are set.
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(filas.size()));
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < ColumnasDeBusqueda.size(); ++c) {
            // Each row needs a value for every entry of ColumnasDeBusqueda, in that order. A
            // double is written without decimals or exponent: 12003.0 gives "12003".
            const QVariant valor = filas.at(f).at(c);
            auto *celda = new QTableWidgetItem(valor.typeId() == QMetaType::Double ? QString::number(valor.toDouble(), 'f', 0)
                                                                                   : valor.toString());
            if (ColumnasDeBusqueda.at(c) == QStringLiteral("MAIL")) {
                QFont letra = celda->font();
                letra.setUnderline(true);
                celda->setFont(letra);
                celda->setForeground(Qt::blue);
            }
            DBGrid1->setItem(f, c, celda);
        }
    hayFilas_ = !filas.isEmpty();
    LabelResultado->setText(TextoDeResultado(texto, int(filas.size())));
    PanelCubierta->setVisible(filas.isEmpty());
    if (filas.isEmpty()) {
        PanelCubierta->raise();
        return;
    }
    // Makes the first row current, so closing without a click still yields its codes.
    DBGrid1->selectRow(0);
    DBGrid1->raise();
    for (int c = 0; c < ColumnasDeBusqueda.size(); ++c) {
        const QString &columna = ColumnasDeBusqueda.at(c);
        const bool angosta = columna == QStringLiteral("EDIFICIO") || columna == QStringLiteral("COD") || columna == QStringLiteral("CPOSTAL");
        DBGrid1->setColumnWidth(c, angosta ? 50 : 180);
    }
}

// Qt sends the click before the double click, so MailElegido is already that of the cell when
// DBGrid1DblClick, which is given no cell, reads it.
void TFormBuscarPropietario::DBGrid1CellClick(int fila, int columna)
{
    const bool esMail = ColumnasDeBusqueda.value(columna) == QStringLiteral("MAIL");
    const QTableWidgetItem *celda = DBGrid1->item(fila, columna);
    MailElegido = esMail && celda ? celda->text() : QString();
}

void TFormBuscarPropietario::DBGrid1DblClick()
{
    // Only an address that is one reaches the desktop, and only as a mail address.
    if (const QString enlace = EnlaceMail(MailElegido); !enlace.isEmpty())
        EjecutarArchivo(enlace);
}

void TFormBuscarPropietario::FormHide()
{
    const int fila = DBGrid1->currentRow();
    if (hayFilas_ && fila >= 0) {
        // Relies on the building and owner codes being the first two entries of
        // ColumnasDeBusqueda. The dialog's result is not tested here, so the caller must do it.
        EdificioEncontrado = DBGrid1->item(fila, 0)->text();
        PropietarioEncontrado = DBGrid1->item(fila, 1)->text();
    }
}
