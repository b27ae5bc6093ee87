/*
 * Adds a rubro whose code is worked out from the one selected in the grid, asking the user only
 * for the description. The selection is the current row of the shared `Rubros` table, so
 * BtnAgregarClick notes its code, reads the codes in use, and puts the row back before going on.
 * It then appends and posts the new row, and reports success through `RubroAgregado`, which
 * FormShow resets.
 */
#include "quor/accounting/plan/TFormRubroSelect.h"

#include "common/LecturaFallida.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/InputBox.h"
#include "quor/accounting/plan/CodigoDeRubroNuevo.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

TFormRubroSelect *FormRubroSelect = nullptr;

namespace {

// The codes of every rubro; nullopt when they could not all be read (which was told).
std::optional<QList<int>> CodigosEnUso(db::Table &rubros)
{
    QList<int> codigos;
    if (!RecorrerFilasOAvisar(rubros, LaListaDeRubros(),
                              [&codigos](db::Table &t) { codigos << int(t.fieldByName(QStringLiteral("CODIGO"))->asInteger()); }))
        return std::nullopt;
    return codigos;
}

} // namespace

TFormRubroSelect::TFormRubroSelect(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      DBGrid1(new ui::DBGrid(DM1->DSRubros,
                             {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 8},
                              {QStringLiteral("DESCRIPCION"), QStringLiteral("Descripción"), 30}},
                             this)),
      BtnAgregar(new QPushButton(QStringLiteral("Agregar"), this))
{
    setWindowTitle(QStringLiteral("Rubros"));
    resize(420, 460);
    auto *texto = new QLabel(QStringLiteral("Seleccione un rubro existente y presione [Agregar]  para agregar uno "
                                            "nuevo a continuación del seleccionado."),
                             this);
    texto->setWordWrap(true);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, QStringLiteral("Rubros")));
    columna->addWidget(DBGrid1, 1);
    columna->addWidget(texto);
    columna->addLayout(FilaDeBotones({}, {BtnAgregar}));
    BtnAgregar->setDefault(true);
    ui::declareCommand(BtnAgregar, ui::Command::AddsRow);
    // The window closes whatever came of the attempt, a cancelled question or a refused row
    // included; only `RubroAgregado` tells them apart.
    connect(BtnAgregar, &QPushButton::clicked, this, [this] {
        BtnAgregarClick();
        accept();
    });
}

void TFormRubroSelect::FormShow()
{
    // The flag may still be set from an earlier showing.
    RubroAgregado = false;
}

void TFormRubroSelect::BtnAgregarClick()
{
    db::Table &rubros = *DM1->Rubros;
    // Noted first, because collecting the codes walks this same table and moves its row.
    const int actual = int(rubros.fieldByName(QStringLiteral("CODIGO"))->asInteger());
    const std::optional<QList<int>> enUso = CodigosEnUso(rubros);
    // Done before the result is checked, so that a failed read also leaves the user's rubro
    // selected.
    rubros.findKey({actual});
    if (!enUso)
        return;
    const int codigo = CodigoDeRubroNuevo(*enUso, actual);
    // The code is the program's, not the user's: past the last a rubro may have, the user is told
    // what is full, before typing a description in vain.
    const db::Field &campo = *rubros.fieldByName(QStringLiteral("CODIGO"));
    if (!campo.check().admits(codigo)) {
        MensajeError(QStringLiteral("No queda un código libre para un rubro nuevo después del %1: el código del rubro llega "
                                    "hasta %2. Elija un rubro anterior.")
                         .arg(actual)
                         .arg(qint64(campo.check().highest())));
        return;
    }
    const std::optional<QString> descripcion = ui::InputBox::ask(QStringLiteral("Rubro nuevo"), QStringLiteral("Rubro"));
    // A cancelled question gives no value and an accepted blank gives an empty one; neither adds a
    // rubro.
    if (!descripcion || descripcion->isEmpty())
        return;
    if (!rubros.append() || !rubros.fieldByName(QStringLiteral("CODIGO"))->setValue(codigo)
        || !rubros.fieldByName(QStringLiteral("DESCRIPCION"))->setValue(*descripcion) || !rubros.post()) {
        // The first step to fail stops the chain. Its message is read before cancel(), which drops
        // the half-filled row and might replace the error.
        MensajeError(rubros.lastError().message);
        rubros.cancel();
        return;
    }
    // Reached only once the row is posted.
    RubroAgregado = true;
}
