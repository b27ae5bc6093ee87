#pragma once

#include "reclamos/TDM2.h"
#include "reclamos/UbicacionDeDatos.h"

#include "platform/db/Table.h"
#include "tests/support/MensajesInesperados.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

class QLineEdit;
class QWidget;

#include <memory>

// A program folder of the claims program's own (QUOR_HOME, also the process's current folder, so
// "Reclamos.ini" goes there), an engine configuration of its own whose alias `Quor` names the data
// folder "Tablas" holding Quor's shared tables, and a data module `DM2` on it, its tables open.
// Everything comes back as it was when it goes; a message box the test does not answer fails it.
class CarpetaDeReclamos
{
public:
    enum class Inicio {
        Abierta,   // the data module made and its tables opened
        SinModulo, // the folders only: the test makes the data module itself
    };
    explicit CarpetaDeReclamos(Inicio inicio = Inicio::Abierta);
    ~CarpetaDeReclamos();
    CarpetaDeReclamos(const CarpetaDeReclamos &) = delete;
    CarpetaDeReclamos &operator=(const CarpetaDeReclamos &) = delete;

    QString carpetaPrograma() const; // with a trailing "/"
    QString carpetaDatos() const;
    QString archivoMotor() const;
    TDM2 &dm() { return *dm_; }
    void crearModulo();
    // The claims program's own tables, as its first start makes them.
    void crearTablasPropias();

    // A row stored as another program left it (Quor's, an older file's), written whole into the
    // table without the rules of a table object.
    void escribir(const QString &tabla, const QVariantMap &campos);
    // The number of rows of `tabla` that `filtro` selects, read afresh.
    int contar(const QString &tabla, const QString &filtro = QString());

private:
    MensajesInesperados mensajes_;
    QTemporaryDir dir_;
    QByteArray home_, motor_;
    QString actual_;
    Ubicacion ajustes_;
    std::unique_ptr<TDM2> dm_;
};

// A window shown and active, as a person has it when it opens.
void Mostrar(QWidget &ventana);
// What a person types into `edit` over what it held.
void Escribir(QLineEdit *edit, const QString &texto);

// The value of a field of a table object's current row.
QVariant Valor(db::Table *tabla, const char *campo);
