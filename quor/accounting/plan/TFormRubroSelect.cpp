#include "quor/accounting/plan/TFormRubroSelect.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/InputBox.h"
#include "quor/accounting/plan/CodigoDeRubroNuevo.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormRubroSelect *FormRubroSelect = nullptr;

namespace {

QList<int> CodigosEnUso(db::Table &rubros)
{
    QList<int> codigos;
    for (bool hay = rubros.first() && !rubros.isEmpty(); hay && !rubros.eof(); rubros.next())
        codigos << int(rubros.fieldByName(QStringLiteral("CODIGO"))->asInteger());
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
    connect(BtnAgregar, &QPushButton::clicked, this, [this] {
        BtnAgregarClick();
        accept();
    });
}

void TFormRubroSelect::FormShow()
{
    RubroAgregado = false;
}

void TFormRubroSelect::BtnAgregarClick()
{
    db::Table &rubros = *DM1->Rubros;
    const int actual = int(rubros.fieldByName(QStringLiteral("CODIGO"))->asInteger());
    const int codigo = CodigoDeRubroNuevo(CodigosEnUso(rubros), actual);
    rubros.findKey({actual});
    const std::optional<QString> descripcion = ui::InputBox::ask(QStringLiteral("Rubro nuevo"), QStringLiteral("Rubro"));
    if (!descripcion || descripcion->isEmpty())
        return;
    if (!rubros.append() || !rubros.fieldByName(QStringLiteral("CODIGO"))->setValue(codigo)
        || !rubros.fieldByName(QStringLiteral("DESCRIPCION"))->setValue(*descripcion) || !rubros.post()) {
        MensajeError(rubros.lastError().message);
        rubros.cancel();
        return;
    }
    RubroAgregado = true;
}
