/*
 * Finds the reference record of the current claim's building and puts its texts on four read-only
 * tabs. The claim is read in FormShow alone, so a window left open keeps the texts of the claim it
 * was shown for.
 */
#include "reclamos/TFormReferencia.h"

#include "reclamos/Apariencia.h"
#include "reclamos/TDM2.h"

#include "platform/db/Table.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TFormReferencia *FormReferencia = nullptr;

TFormReferencia::TFormReferencia(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      LabelEdificio(new QLabel(this)),
      LabelVacio(new QLabel(QStringLiteral("No hay referencias para mostrar."), this)),
      PageControl1(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("Referencia Reglamento Copropiedad"));
    LabelEdificio->setObjectName(QStringLiteral("LabelEdificio"));
    // The order matters: FormShow fills tab i from field REF(i+1), so "Plomería" takes REF1 and
    // "General" takes REF4.
    for (const char *pagina : {"Plomería", "Albañilería", "Electricidad", "General"}) {
        auto *texto = new QPlainTextEdit(PageControl1);
        texto->setReadOnly(true);
        PageControl1->addTab(texto, QString::fromUtf8(pagina));
    }
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LabelEdificio);
    columna->addWidget(LabelVacio);
    columna->addWidget(PageControl1, 1);
    resize(420, 320);
}

void TFormReferencia::FormShow()
{
    LabelEdificio->setText(DM2->Reclamos->fieldByName(QStringLiteral("EDIFICIO"))->asString());
    db::Table &referencia = *DM2->Referencia;
    // Without a record for the building the tabs are hidden and the loop is skipped, so texts left
    // from an earlier claim are not seen.
    const bool hay = referencia.findKey({DM2->Reclamos->fieldByName(QStringLiteral("EDIFICIO_COD"))->asInteger()});
    PageControl1->setVisible(hay);
    for (int i = 0; hay && i < PageControl1->count(); ++i)
        static_cast<QPlainTextEdit *>(PageControl1->widget(i))
            ->setPlainText(referencia.fieldByName(QStringLiteral("REF%1").arg(i + 1))->asString());
}
