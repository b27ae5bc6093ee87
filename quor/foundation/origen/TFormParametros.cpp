#include "quor/foundation/origen/TFormParametros.h"

#include "platform/ui/BusyCursor.h"
#include "quor/foundation/origen/HistorialOrigen.h"
#include "quor/foundation/origen/TFormHistorialDDD.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormParametros *FormParametros = nullptr;

namespace {

QPushButton *Examinar(const char *nombre)
{
    auto *boton = new QPushButton(QStringLiteral("..."));
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setToolTip(QStringLiteral("Examinar"));
    return boton;
}

} // namespace

TFormParametros::TFormParametros(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), PanelTitulo(new QLabel(QStringLiteral("Ubicación de archivos de datos"))),
      Edit1(new QLineEdit), Edit2(new QLineEdit), CBDirectoriodeDatos(new QComboBox),
      SpeedButton1(Examinar("SpeedButton1")), SpeedButton2(Examinar("SpeedButton2")),
      SpeedButton3(Examinar("SpeedButton3")), Button1(new QPushButton(QStringLiteral("Ver registro"))),
      Label5(new QPushButton(QStringLiteral("Ver historial"))), BitBtn1(new QPushButton(QStringLiteral("Aceptar"))),
      BitBtn2(new QPushButton(QStringLiteral("Cancelar"))), Historial(new TFormHistorialDDD(this))
{
    setObjectName(QStringLiteral("FormParametros"));
    FormHistorialDDD = Historial;
    connect(Historial, &QObject::destroyed, [] { FormHistorialDDD = nullptr; });
    setWindowTitle(QStringLiteral("Parámetros"));
    PanelTitulo->setAutoFillBackground(true);
    setTitlePanel(PanelTitulo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    CBDirectoriodeDatos->setObjectName(QStringLiteral("CBDirectoriodeDatos"));
    CBDirectoriodeDatos->setEditable(true);
    CBDirectoriodeDatos->setInsertPolicy(QComboBox::NoInsert);
    Label5->setFlat(true);
    Label5->setCursor(Qt::PointingHandCursor);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PanelTitulo);
    auto *form = new QFormLayout;
    const auto fila = [&](const char *etiqueta, QWidget *campo, QPushButton *boton) {
        auto *h = new QHBoxLayout;
        h->addWidget(campo, 1);
        h->addWidget(boton);
        form->addRow(QString::fromUtf8(etiqueta), h);
    };
    fila("Directorio privado:", Edit1, SpeedButton1);
    fila("Directorio de red:", Edit2, SpeedButton2);
    fila("Directorio de datos:", CBDirectoriodeDatos, SpeedButton3);
    layout->addLayout(form);
    auto *botones = new QHBoxLayout;
    botones->addWidget(Button1);
    botones->addWidget(Label5);
    botones->addStretch();
    botones->addWidget(BitBtn1);
    botones->addWidget(BitBtn2);
    layout->addLayout(botones);
    resize(560, sizeHint().height());

    ElegirCarpeta = [this](const QString &inicial) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Seleccionar directorio"), inicial);
    };
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { examinar(Edit1); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { examinar(Edit2); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { examinar(CBDirectoriodeDatos->lineEdit()); });
    connect(Button1, &QPushButton::clicked, this, &TFormParametros::Button1Click);
    connect(Label5, &QPushButton::clicked, this, &TFormParametros::Label5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormParametros::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormParametros::FormShow()
{
    CBDirectoriodeDatos->clear();
    CBDirectoriodeDatos->addItems(LeerHistorial());
    alAbrir_ = CarpetasConfiguradas();
    Edit1->setText(alAbrir_.privada);
    Edit2->setText(alAbrir_.red);
    CBDirectoriodeDatos->setEditText(alAbrir_.datos);
}

void TFormParametros::examinar(QLineEdit *edit)
{
    const QString carpeta = ElegirCarpeta(edit->text().isEmpty() ? DirDatos : edit->text());
    if (!carpeta.isEmpty())
        edit->setText(carpeta);
}

CarpetasDeDatos TFormParametros::mostradas() const
{
    return {Edit1->text(), Edit2->text(), CBDirectoriodeDatos->currentText()};
}

QStringList TFormParametros::historial() const
{
    QStringList carpetas;
    for (int i = 0; i < CBDirectoriodeDatos->count(); ++i)
        carpetas << CBDirectoriodeDatos->itemText(i);
    return carpetas;
}

void TFormParametros::Button1Click()
{
    const CarpetasDeDatos c = CarpetasConfiguradas();
    MensajeInformacion(QStringLiteral("Los datos guardados en el archivo de configuración son: \r\rDirectorio privado: ")
                       + c.privada + QStringLiteral("\r") + QStringLiteral("Directorio de red: ") + c.red
                       + QStringLiteral("\r") + QStringLiteral("\r")
                       + QStringLiteral("El origen de datos asignado en el motor de base de datos es: ")
                       + QStringLiteral("\r") + QStringLiteral("\r") + QStringLiteral("Directorio de datos: ") + c.datos);
}

void TFormParametros::Label5Click()
{
    const QString texto = CBDirectoriodeDatos->currentText();
    Historial->PonerLista(historial());
    Historial->exec();
    CBDirectoriodeDatos->clear();
    CBDirectoriodeDatos->addItems(Historial->Lista());
    CBDirectoriodeDatos->setEditText(texto);
}

void TFormParametros::BitBtn1Click()
{
    const ui::BusyCursor espera;
    const CarpetasDeDatos nuevas = mostradas();
    if (DatosOK && nuevas == alAbrir_) {
        MensajeInformacion(QStringLiteral("No se hicieron cambios."));
        accept();
        return;
    }
    const QString anterior = DirDatos;
    QStringList lista = historial();
    const CambioDeOrigen resultado = AplicarOrigenDeDatos(nuevas, lista);
    if (lista != historial()) {
        CBDirectoriodeDatos->clear();
        CBDirectoriodeDatos->addItems(lista);
        CBDirectoriodeDatos->setEditText(nuevas.datos);
    }
    if (resultado != CambioDeOrigen::Aplicado)
        return;
    if (DirDatos != anterior)
        emit carpetaDeDatosCambiada();
    accept();
}
