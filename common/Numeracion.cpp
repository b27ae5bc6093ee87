#include "common/Numeracion.h"

#include "common/DesenlaceIncierto.h"
#include "common/ValoresDeFiltro.h"
#include "platform/db/Abort.h"
#include "platform/db/sql/FilterExpression.h"
#include "platform/db/sql/HighestStored.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Numbers go into whole-number fields as whole numbers and into float fields as they are.
void Escribir(db::Field *campo, const QVariant &numero)
{
    const db::FieldType tipo = campo->type();
    if (tipo == db::FieldType::Float || tipo == db::FieldType::Currency)
        campo->setValue(numero.toDouble());
    else
        campo->setValue(qint64(numero.toDouble()));
}

// Where a table object keeps the numbers its rules gave the row being inserted.
const char *const PropiedadDeNumeros = "numerosDados";
// Set on a table object while its new rows are inserted without numbers (SinNumerar).
const char *const PropiedadSinNumerar = "sinNumerar";

// `campo` of the row being inserted holds `numero`, given by its rule.
void AnotarNumero(db::Table &tabla, const db::Field *campo)
{
    QVariantMap dados = tabla.property(PropiedadDeNumeros).toMap();
    dados.insert(campo->name(), campo->value());
    tabla.setProperty(PropiedadDeNumeros, dados);
}

// The highest `campo` of the archive `archivo` within `alcance`; null when it holds no such row or
// does not exist (a folder that never archived). False on a failure, with `error` filled.
bool MaximoArchivado(db::Database &base, const QString &archivo, const QString &campo, const QString &alcance,
                     QVariant *maximo, db::Error *error)
{
    *maximo = QVariant();
    if (!base.tableExists(archivo))
        return true;
    const std::optional<db::TableLayout> layout = base.layout(archivo, error);
    const std::optional<db::FilterExpression> filtro = layout ? db::FilterExpression::parse(alcance, error) : std::nullopt;
    const auto donde = filtro ? filtro->toSql(*layout, error) : std::nullopt;
    if (!donde)
        return false;
    const std::optional<QVariant> valor = db::highestStored(base, *layout, campo, *donde, error);
    if (!valor)
        return false;
    *maximo = *valor;
    return true;
}

// Tells the user, once no scope is open, that the row `tabla` was adding, shown with number
// `mostrado`, was stored as `guardado`: another row took the first meanwhile. Nothing is told when
// the write did not stand: its transaction was undone (`deshecha`), or the row is typed again.
// `aviso`, a child of the table that follows the undoing, goes once this is decided.
void ContarNumeroTomado(QObject *aviso, const QString &mostrado, const QString &guardado, std::shared_ptr<bool> deshecha)
{
    const auto *tabla = static_cast<const db::Table *>(aviso->parent());
    const bool tiene = !*deshecha && tabla->state() != db::Table::State::Insert;
    delete aviso;
    if (tiene)
        ui::MessageBox::ask({ui::MessageKind::Information, QStringLiteral("Información"),
                             NumeroTomadoMientrasTanto(mostrado, guardado), {{ui::Answer::Ok, QStringLiteral("Aceptar")}}});
}

} // namespace

Numeracion::Numeracion(QString campo, Alcance alcance, Base base, QString archivo)
    : campo_(std::move(campo)), alcance_(std::move(alcance)), base_(std::move(base)), archivo_(std::move(archivo)),
      dado_(std::make_shared<Dado>())
{
}

QString Numeracion::alcance(db::Table &tabla) const
{
    return alcance_ ? alcance_(tabla) : QString();
}

QVariant Numeracion::siguiente(db::Table &tabla) const
{
    return siguiente(tabla, alcance(tabla));
}

QVariant Numeracion::siguiente(db::Table &tabla, const QString &alcance) const
{
    const QVariant maximo = tabla.maximum(campo_, alcance);
    if (maximo.isNull() && tabla.lastError().isError())
        return QVariant();
    double ultimo = maximo.isNull() ? (base_ ? base_(tabla) : 0.0) : maximo.toDouble();
    if (!archivo_.isEmpty() && tabla.database()) {
        QVariant archivado;
        db::Error error;
        if (!MaximoArchivado(*tabla.database(), archivo_, campo_, alcance, &archivado, &error))
            throw db::Abort{error.message};
        if (!archivado.isNull())
            ultimo = std::max(ultimo, archivado.toDouble());
    }
    return ultimo + 1;
}

void Numeracion::numerar(db::Table &tabla) const
{
    const QString donde = alcance(tabla);
    if (const QVariant sinNumerar = tabla.property(PropiedadSinNumerar); sinNumerar.isValid()) {
        db::Field *campo = tabla.fieldByName(campo_);
        // The number shown before is shown again, as the rule's: the write keeps it while free.
        const QVariant mostrado = sinNumerar.toMap().value(campo_);
        if (mostrado.isNull())
            campo->clear();
        else
            Escribir(campo, mostrado);
        *dado_ = {campo->value(), donde, mostrado.isNull()};
        AnotarNumero(tabla, campo);
        return;
    }
    const QVariant numero = siguiente(tabla, donde);
    if (numero.isNull())
        throw db::Abort{tabla.lastError().message};
    db::Field *campo = tabla.fieldByName(campo_);
    Escribir(campo, numero);
    *dado_ = {campo->value(), donde};
    AnotarNumero(tabla, campo);
}

void Numeracion::confirmar(db::Table &tabla) const
{
    if (tabla.state() != db::Table::State::Insert)
        return;
    DesenlaceIncierto::rehusarSiYaPuedeEstar(tabla);
    db::Field *campo = tabla.fieldByName(campo_);
    if (!propio(campo))
        return;
    const QString donde = alcance(tabla);
    const QVariant numero = siguiente(tabla, donde);
    if (numero.isNull())
        throw db::Abort{tabla.lastError().message};
    if (campo->isNull() || campo->asFloat() < numero.toDouble() || (seguirAlcance_ && donde != dado_->alcance)) {
        // A number the user saw, taken meanwhile by another row within the same scope.
        const QVariant mostrado = donde == dado_->alcance ? campo->value() : QVariant();
        Escribir(campo, numero);
        *dado_ = {campo->value(), donde};
        AnotarNumero(tabla, campo);
        if (!mostrado.isNull() && tabla.database()) {
            // Told once the write stands, unless its transaction is undone meanwhile.
            auto deshecha = std::make_shared<bool>(false);
            auto *aviso = new QObject(&tabla);
            QObject::connect(tabla.database().get(), &db::Database::rolledBack, aviso, [deshecha] { *deshecha = true; });
            QTimer::singleShot(0, aviso, [aviso, deshecha, mostrado = db::FieldFormat::text(campo->type(), mostrado),
                                          guardado = campo->asString()] {
                db::Transaction::whenNoneOpen(aviso, [=] { ContarNumeroTomado(aviso, mostrado, guardado, deshecha); });
            });
        }
    }
}

Numeracion &Numeracion::seguirAlcance()
{
    seguirAlcance_ = true;
    return *this;
}

bool Numeracion::propio(const db::Field *campo) const
{
    return campo->isNull() ? dado_->sinNumero : campo->value() == dado_->numero;
}

void Numeracion::instalar(db::Table &tabla) const
{
    const Numeracion regla = *this;
    tabla.events.afterInsert = [regla](db::Table &t) { regla.numerar(t); };
    tabla.events.onWrite = [regla](db::Table &t) { regla.confirmar(t); };
}

QVariantMap NumerosDados(const db::Table &tabla)
{
    return tabla.property(PropiedadDeNumeros).toMap();
}

SinNumerar::SinNumerar(db::Table &tabla, const QVariantMap &mostrados)
    : tabla_(tabla)
{
    tabla_.setProperty(PropiedadSinNumerar, mostrados);
}

SinNumerar::~SinNumerar()
{
    tabla_.setProperty(PropiedadSinNumerar, QVariant());
}

QString FiltroDeAlcance(const QStringList &campos, const QVariantList &valores)
{
    QStringList partes;
    for (int i = 0; i < campos.size(); ++i) {
        if (valores.value(i).isNull())
            return QString();
        partes << campos.at(i) + QStringLiteral(" = ") + NumeroDeFiltro(valores.at(i).toDouble());
    }
    return partes.join(QStringLiteral(" and "));
}

QString NumeroTomadoMientrasTanto(const QString &mostrado, const QString &guardado)
{
    return QStringLiteral("El número %1 fue tomado mientras tanto por otro registro; este lleva ahora el número %2.")
        .arg(mostrado, guardado);
}
