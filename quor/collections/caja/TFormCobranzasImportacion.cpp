// The import panel of the desk: the file of a payment network is read into the import list,
// which the clerk checks before applying it.
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/caja/CeldasDeImportacion.h"
#include "quor/collections/caja/ColumnasDeImportacion.h"
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "platform/sys/Utf8FileNames.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ScopeCheck.h"

#include <QCheckBox>
#include <QColor>
#include <QSignalBlocker>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The entries of the file dialog, numbered from 1: what the clerk reads and the names it takes.
const std::pair<const char *, const char *> Filtros[] = {
    {"Archivos PAGO FACIL (*.305)", "*.305"},
    {"Archivos RIPSA (*.txt)", "*.txt"},
    {"Archivos RAPIPAGO (*.txt)", "*.txt"},
    {"Archivos LINKPAGOS (*.txt)", "*.txt"},
    {"Archivos BAPRO (*.txt)", "*.txt"},
    {"Archivos BANELCO (COB*.*)", "COB*.*"},
    {"Archivos CUCEI (*.171)", "*.171"},
    {"Archivos BICA (*.txt)", "*.txt"},
    {"Archivos ROELA (*.txt)", "*.txt"},
    {"Archivos NBSF (*.dat; *.txt)", "*.dat;*.txt"},
    {"Archivos SUPERVIELLE (*.txt)", "*.txt"},
    {"Archivos PAGO MI EXPENSA (*.txt)", "*.txt"},
    {"Archivos BBVA FRANCES (*.xls)", "*.xls"},
    {"Archivos PLATAF. DE PAGOS (*.txt)", "????_RD*.txt"},
    {"Archivos CAMARA DE LA PLATA", "*.txt"},
    {"Archivos backup (*.bak)", "*.bak"},
    {"Todos los archivos (*.*)", "*.*"},
};

// The dialog takes the names from between the parentheses of an entry, so they hold the names
// the entry really takes.
QStringList FiltrosDelDialogo()
{
    QStringList filtros;
    for (const auto &[texto, nombres] : Filtros) {
        QString filtro = q(texto);
        const qsizetype abre = filtro.indexOf(QLatin1Char('('));
        filtros << (abre < 0 ? filtro + q(" (") : filtro.left(abre + 1)) + q(nombres).replace(QLatin1Char(';'), QLatin1Char(' '))
                       + QLatin1Char(')');
    }
    return filtros;
}

// Entry mode - 1, but Banco Macro's files are those of Cámara de La Plata (entry 15), not backups.
int EntradaDelModo(int modo)
{
    return modo == 17 ? 15 : modo - 1;
}

// The names an entry of the dialog takes, from between its parentheses.
QStringList NombresDelFiltro(const QString &filtro)
{
    return filtro.mid(filtro.lastIndexOf(QLatin1Char('(')) + 1).remove(QLatin1Char(')')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The collection file the clerk picks in the open dialog of mode `modo`, or nothing. The dialog
// is gone before the file is read: kept, the completion list of its name field, which shows the
// name typed, would stay painted over the import list and take the next click only to close.
QString ElegirArchivoDeCobranza(QWidget *ventana, int modo, const QString &carpeta)
{
    QFileDialog OpenDialog1(ventana, q("Abrir archivo de ") + RedesCobranza.at(modo - 2), carpeta);
    OpenDialog1.setObjectName(q("OpenDialog1"));
    OpenDialog1.setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1.setFileMode(QFileDialog::ExistingFile);
    OpenDialog1.setNameFilters(FiltrosDelDialogo());
    OpenDialog1.selectNameFilter(OpenDialog1.nameFilters().value(EntradaDelModo(modo) - 1));
    // Networks name their files in Windows-1252: a name that is not UTF-8 would not be shown, so
    // each file the dialog would show gets its name in UTF-8 where the clerk looks.
    const auto conNombresLegibles = [&OpenDialog1] {
        sys::renameToUtf8Names(OpenDialog1.directory().absolutePath(), NombresDelFiltro(OpenDialog1.selectedNameFilter()));
    };
    conNombresLegibles();
    QObject::connect(&OpenDialog1, &QFileDialog::directoryEntered, &OpenDialog1, conNombresLegibles);
    QObject::connect(&OpenDialog1, &QFileDialog::filterSelected, &OpenDialog1, conNombresLegibles);
    return OpenDialog1.exec() == QDialog::Accepted ? OpenDialog1.selectedFiles().value(0) : QString();
}

const char *const Imagenes[] = {"ImagePagoFacil", "ImageRipsa",  "ImageRapipago",    "ImageLink",   "ImageBapro",
                                "ImageBanelco",   "ImageCUCEI",  "ImageBICA",        "ImageROELA",  "ImageNBSF",
                                "ImageSUPERVIELLE", "ImagePME",  "ImageBBVA",        "ImagePDP",    "ImageCCEILP",
                                "ImageMACRO",     "ImagePlusPagos"};

QLabel *Rotulo(const char *nombre, QWidget *padre)
{
    auto *l = new QLabel(padre);
    l->setObjectName(q(nombre));
    return l;
}

QCheckBox *Casilla(const char *texto, const char *nombre, QWidget *padre)
{
    auto *c = new QCheckBox(q(texto), padre);
    c->setObjectName(q(nombre));
    return c;
}

QPushButton *Boton(const char *texto, const char *nombre, const char *ayuda, QWidget *padre)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setObjectName(q(nombre));
    if (ayuda)
        b->setToolTip(q(ayuda));
    b->setAutoDefault(false);
    b->setEnabled(false);
    return b;
}

} // namespace

void TFormCobranzas::crearImportacion()
{
    QWidget *p = PanelPagoFacil;
    EditFile = new QLineEdit(DirAplicacion + q("Cobranzas/"), p);
    EditFile->setObjectName(q("EditFile"));
    EditFile->setReadOnly(true);
    SpeedButton1 = new QPushButton(q("..."), p);
    SpeedButton1->setObjectName(q("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    for (int i = 0; i < int(std::size(Imagenes)); ++i) {
        QLabel *imagen = Rotulo(Imagenes[i], p);
        imagen->setText(q("<b>%1</b>").arg(RedesCobranza.value(i)));
        ImagenesDeRedes << imagen;
    }
    LabelFechaPF = Rotulo("LabelFechaPF", p);
    LabelCountPF = Rotulo("LabelCountPF", p);
    LabelTotalPF = Rotulo("LabelTotalPF", p);
    LabelComision = Rotulo("LabelComision", p);
    LabelNeto = Rotulo("LabelNeto", p);
    LabelCierre = Rotulo("LabelCierre", p);
    LabelCierre->setWordWrap(true);
    LabelCierre->setStyleSheet(q("color: #b00000; font-weight: bold"));
    LabelCierre->hide();
    LV1 = new QTreeWidget(p);
    LV1->setObjectName(q("LV1"));
    LV1->setRootIsDecorated(false);
    LV1->setAllColumnsShowFocus(true);
    LV1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every row is one line of text high. Told so, the view finds a row's place by its number;
    // otherwise it adds up the heights of the rows above it each time a row changes, and a walk
    // that changes every row of a list of fifty thousand (booking it, "Seleccionar todos") takes
    // the square of the list.
    LV1->setUniformRowHeights(true);
    LV1->setItemDelegate(new CeldasDeImportacion(LV1));
    CrearColumnasDeImportacion(LV1);
    CheckBox1 = Casilla("Seleccionar todos", "CheckBox1", p);
    CBComision = Casilla("Descontar comisiones", "CBComision", p);
    CBComision->hide();
    CBImputarComision = Casilla("Imputar comisiones como gasto particular", "CBImputarComision", p);
    CBImputarComision->hide();
    CBImputarComision->setChecked(ImputarComisionesComoGastos);
    CBFecha = Casilla("Utilizar la fecha elegida en lugar que la del achivo", "CBFecha", p);
    CBOrdinariasPrimero = Casilla("Comenzar cobrando ordinarias", "CBOrdinariasPrimero", p);
    CBCuentasPorSeparado = Casilla("Cobrar cuentas por separado", "CBCuentasPorSeparado", p);
    CBCuentasPorSeparado->setChecked(true);
    BitBtn1 = Boton("Aceptar", "BitBtn1", nullptr, p);
    BtnImprimir = Boton("Imprimir", "BtnImprimir", "Imprime el listado de cobranza", p);
    BtnExportar = Boton("Exportar", "BtnExportar", "Exporta el listado de cobranzas", p);

    auto *archivo = new QHBoxLayout;
    archivo->addWidget(new QLabel(q("Archivo de cobranza:"), p));
    archivo->addWidget(EditFile, 1);
    archivo->addWidget(SpeedButton1);
    for (QLabel *imagen : ImagenesDeRedes)
        archivo->addWidget(imagen);
    auto *rotulos = new QHBoxLayout;
    const std::pair<const char *, QLabel *> valores[] = {{"Fecha de creación:", LabelFechaPF},
                                                         {"Registros:", LabelCountPF},
                                                         {"Total:", LabelTotalPF},
                                                         {"Comisión:", LabelComision},
                                                         {"Neto:", LabelNeto}};
    for (const auto &[texto, valor] : valores) {
        rotulos->addWidget(new QLabel(q(texto), p));
        rotulos->addWidget(valor);
        rotulos->addSpacing(16);
    }
    rotulos->addStretch(1);
    auto *comisiones = new QHBoxLayout;
    for (QCheckBox *casilla : {CheckBox1, CBComision, CBImputarComision})
        comisiones->addWidget(casilla);
    comisiones->addStretch(1);
    auto *opciones = new QHBoxLayout;
    for (QCheckBox *casilla : {CBFecha, CBOrdinariasPrimero, CBCuentasPorSeparado})
        opciones->addWidget(casilla);
    opciones->addStretch(1);
    for (QPushButton *boton : {BtnImprimir, BtnExportar, BitBtn1})
        opciones->addWidget(boton);
    auto *capa = new QVBoxLayout(p);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addLayout(archivo);
    capa->addLayout(rotulos);
    capa->addWidget(LabelCierre);
    capa->addWidget(LV1, 1);
    capa->addLayout(comisiones);
    capa->addLayout(opciones);

    crearInforme();
    crearComisiones();
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormCobranzas::SpeedButton1Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormCobranzas::CheckBox1Click);
    connect(LV1, &QTreeWidget::itemChanged, this, &TFormCobranzas::LV1ItemChanged);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormCobranzas::BitBtn1Click);
    connect(CBImputarComision, &QCheckBox::toggled, this, [this](bool marcada) {
        ImputarComisionesComoGastos = marcada;
        // Charged to the owner and also taken off the deposit, a commission would be paid twice.
        if (marcada)
            CBComision->setChecked(false);
    });
    connect(CBComision, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada)
            CBImputarComision->setChecked(false);
    });
}

void TFormCobranzas::SpeedButton1Click()
{
    const int m = modo();
    if (m < 2 || m - 2 >= RedesCobranza.size())
        return;
    const QString archivo = ElegirArchivoDeCobranza(this, m, QFileInfo(EditFile->text()).absolutePath());
    if (archivo.isEmpty())
        return;
    // The reading holds the window: the list is painted again first, where the dialog stood.
    repaint();
    ArchivoElegido(archivo);
}

void TFormCobranzas::ArchivoElegido(const QString &archivo)
{
    EditFile->setText(archivo);
    TipoArchivo = modo();
    leerArchivo(archivo);
}

void TFormCobranzas::leerArchivo(const QString &archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        MensajeError(q("No se puede abrir el archivo ") + archivo);
        ListaDeCobranza vacia;
        vacia.modo = TipoArchivo;
        MostrarListaImportada(vacia);
        return;
    }
    ListaDeCobranza lista;
    QString aviso, rechazo;
    const bool leida = EjecutarOperacion([&] {
        ui::BusyCursor ocupado;
        ConsultasDeTablas consultas(*dm_);
        lista = LeerArchivoDeCobranza(TipoArchivo, f.readAll(), archivo, consultas);
        const LineasYaAplicadas aplicadas = LeerLineasAplicadas(*dm_, lista, ui::drawWhileWorking);
        rechazo = ArchivoAplicadoEnOtraRed(lista.modo, aplicadas);
        aviso = MarcarYaEnLosLibros(lista, aplicadas);
    });
    if (!leida)
        return;
    if (!rechazo.isEmpty()) {
        // Read as another network reads it, none of its rows can be told from a new payment.
        ListaDeCobranza vacia;
        vacia.modo = lista.modo;
        MostrarListaImportada(vacia);
        MensajeError(rechazo);
        return;
    }
    MostrarListaImportada(lista);
    if (!lista.rechazo.isEmpty() || lista.detenida)
        return;
    // Lines left out may be payments the list does not show: they are named with what else the
    // reading tells, and when payments were listed, told first, as a warning.
    const QString sinLeer = AvisoDeLineasSinLeer(lista);
    const auto conSinLeer = [&](const QString &texto) { return sinLeer.isEmpty() ? texto : texto + q("\r\r") + sinLeer; };
    if (std::none_of(lista.filas.cbegin(), lista.filas.cend(), TienePropietario))
        MensajeInformacion(conSinLeer(q("El archivo no tiene pagos que se puedan leer como %1; no se imputará nada.")
                                          .arg(RedesCobranza.value(lista.modo - 2))));
    else if (!sinLeer.isEmpty())
        MensajeAdvertencia(aviso.isEmpty() ? sinLeer : sinLeer + q("\r\r") + aviso);
    else if (!aviso.isEmpty())
        MensajeInformacion(aviso);
}

namespace {

// A payment the books may hold already stands out in the list.
const QColor ResaltadoDeLosLibros(255, 224, 153);

} // namespace

void TFormCobranzas::MostrarListaImportada(const ListaDeCobranza &lista)
{
    if (!lista.rechazo.isEmpty()) {
        MensajeError(lista.rechazo);
        return;
    }
    const QSignalBlocker sinPreguntas(LV1);
    LV1->clear();
    bool resaltadas = false;
    for (const FilaImportada &fila : lista.filas) {
        auto *item = new QTreeWidgetItem(LV1, QStringList{fila.fecha} + fila.celdas);
        item->setCheckState(0, fila.marcada ? Qt::Checked : Qt::Unchecked);
        item->setData(0, Qt::UserRole, fila.linea);
        item->setData(0, RolDelRegistro, fila.registro);
        item->setData(0, RolIdentidad, fila.identidad);
        // A row the books do not hold reads as such without the two values: each value a row
        // keeps takes room in every row of the list.
        if (fila.enLosLibros != YaEnLosLibros::No)
            item->setData(0, RolEnLosLibros, int(fila.enLosLibros));
        if (!fila.origen.isEmpty())
            item->setData(0, RolOrigen, fila.origen);
        GuardarPagoLeido(item, fila.leido);
        if (fila.enLosLibros != YaEnLosLibros::No) {
            resaltadas = true;
            // One text for the row, which each cell shares: a list read again holds its every row.
            QString aviso = fila.origen + QLatin1Char('.');
            aviso[0] = aviso.at(0).toUpper();
            for (int c = 0; c <= fila.celdas.size(); ++c) {
                item->setToolTip(c, aviso);
                item->setBackground(c, ResaltadoDeLosLibros);
            }
        }
    }
    PonerColumnasDelModo(LV1, lista.modo);
    const std::optional<int> celdaDeComision = CeldaDeComision(lista.modo);
    if (lista.conComision && celdaDeComision)
        MostrarColumnaDeComision(LV1, *celdaDeComision + 1);
    // The widths each mode gives are the least: a date or amount is never cut.
    for (int c = 0; c < LV1->columnCount(); ++c) {
        if (LV1->isColumnHidden(c))
            continue;
        const int ancho = LV1->columnWidth(c);
        LV1->resizeColumnToContents(c);
        LV1->setColumnWidth(c, std::max(ancho, LV1->columnWidth(c)));
    }
    ModoImportado = lista.modo;
    HuellaImportada = lista.huella;
    if (lista.cuentaCobranza)
        CuentaCobranza = *lista.cuentaCobranza;
    LabelFechaPF->setText(lista.fecha);
    LabelCountPF->setText(lista.registros);
    LabelTotalPF->setText(lista.total);
    LabelComision->setText(lista.comision);
    LabelNeto->setText(lista.neto);
    LabelCierre->setText(lista.avisoDelCierre);
    LabelCierre->setVisible(!lista.avisoDelCierre.isEmpty());
    // The options of one list are not those of the next: a commission is taken off only when the
    // clerk asks for it on the list that shows it.
    CBComision->setChecked(false);
    CBComision->setVisible(lista.conComision);
    CBImputarComision->setVisible(lista.conComision);
    for (QPushButton *boton : {BitBtn1, BtnImprimir, BtnExportar})
        boton->setEnabled(lista.aceptable);
    CheckBox1->setEnabled(true);
    CheckBox1->setText(resaltadas ? q("Seleccionar todos (salvo los resaltados, que se marcan uno a uno)")
                                  : q("Seleccionar todos"));
    seguirMarcasDeLaLista();
    if (lista.detenida)
        MensajeError(lista.detenida->mensaje);
}

namespace {

// A payment the books may hold already is checked one by one, after its question.
bool SeMarcaUnoAUno(const QTreeWidgetItem *item)
{
    return YaEnLosLibros(item->data(0, RolEnLosLibros).toInt()) != YaEnLosLibros::No;
}

} // namespace

void TFormCobranzas::CheckBox1Click()
{
    {
        const QSignalBlocker sinPreguntas(LV1);
        const Qt::CheckState marca = CheckBox1->isChecked() ? Qt::Checked : Qt::Unchecked;
        for (int i = 0; i < LV1->topLevelItemCount(); ++i)
            if (QTreeWidgetItem *item = LV1->topLevelItem(i); !SeMarcaUnoAUno(item))
                item->setCheckState(0, marca);
    }
    seguirMarcasDeLaLista();
}

void TFormCobranzas::seguirMarcasDeLaLista()
{
    bool alguno = false, todos = true;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = LV1->topLevelItem(i);
        // The summary rows that end some lists carry no payment.
        if (item->columnCount() <= 1 || SeMarcaUnoAUno(item))
            continue;
        alguno = true;
        todos = todos && item->checkState(0) == Qt::Checked;
    }
    CheckBox1->setChecked(BitBtn1->isEnabled() && alguno && todos);
}

void TFormCobranzas::LV1ItemChanged(QTreeWidgetItem *item, int columna)
{
    if (columna != 0)
        return;
    confirmarPagoMarcado(item);
    seguirMarcasDeLaLista();
}

void TFormCobranzas::confirmarPagoMarcado(QTreeWidgetItem *item)
{
    const auto enLosLibros = YaEnLosLibros(item->data(0, RolEnLosLibros).toInt());
    if (enLosLibros == YaEnLosLibros::No)
        return;
    const QSignalBlocker sinPreguntas(LV1);
    if (item->checkState(0) != Qt::Checked) {
        item->setData(0, RolConfirmada, false);
        return;
    }
    if (item->data(0, RolConfirmada).toBool())
        return;
    const QString pago = q("El pago de %1 (%2) del %3 por %4").arg(item->text(1), item->text(2), item->text(0), item->text(4));
    const QString origen = item->data(0, RolOrigen).toString();
    bool nuevo = false;
    if (enLosLibros == YaEnLosLibros::DeEsteArchivo)
        MensajeError(pago + q(" ya fue ") + origen + q(": no se imputará de nuevo."));
    else
        nuevo = MensajeConfirmacion(pago + q(" puede estar ya en los libros: ") + origen
                                    + q(".\r¿Es un pago nuevo, que debe imputarse?"))
            == 6;
    if (nuevo)
        item->setData(0, RolConfirmada, true);
    else
        item->setCheckState(0, Qt::Unchecked);
}
