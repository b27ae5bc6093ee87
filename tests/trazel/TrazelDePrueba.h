#pragma once

#include "trazel/TReportEditor.h"

#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/EngineConfig.h"
#include "tests/support/MensajesInesperados.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A program folder of the designer's own, an engine configuration whose alias `Quor` points at a
// data folder holding "Propieta.DB" with two owners, and the designer's window on them. The
// previous engine configuration comes back when it goes; a message the test does not answer
// fails it.
class TrazelDePrueba : public ::testing::Test
{
protected:
    TrazelDePrueba() : motorAnterior_(qgetenv("QUOR_ENGINE_CONFIG"))
    {
        QDir(dir_.path()).mkpath(QStringLiteral("Tablas"));
        qputenv("QUOR_ENGINE_CONFIG", archivo(QStringLiteral("engine.cfg")).toUtf8());
        auto motor = sys::EngineConfig::start(archivo(QStringLiteral("engine.cfg")));
        motor->addStandardAlias(QStringLiteral("Quor"), carpetaDatos(), QStringLiteral("PARADOX"));
        motor->save();
        auto datos = db::Database::open(carpetaDatos());
        using db::FieldType;
        datos->createTable({QStringLiteral("Propieta"),
                            {{QStringLiteral("COD"), FieldType::Float},
                             {QStringLiteral("NOMBRE"), FieldType::String, 50},
                             {QStringLiteral("TELEFONO"), FieldType::String, 50}},
                            {QStringLiteral("COD")},
                            {}});
        db::Table propietarios;
        propietarios.setDatabase(datos);
        propietarios.setTableName(QStringLiteral("Propieta.DB"));
        propietarios.open();
        for (const auto &[cod, nombre, telefono] : {std::tuple{1, "Ana Pérez", "4555-1234"}, std::tuple{2, "Luis Gómez", "4222-9876"}}) {
            propietarios.append();
            propietarios.fieldByName(QStringLiteral("COD"))->setValue(cod);
            propietarios.fieldByName(QStringLiteral("NOMBRE"))->setValue(QString::fromUtf8(nombre));
            propietarios.fieldByName(QStringLiteral("TELEFONO"))->setValue(QString::fromUtf8(telefono));
            propietarios.post();
        }
    }
    ~TrazelDePrueba() override
    {
        ventana_.reset();
        qputenv("QUOR_ENGINE_CONFIG", motorAnterior_);
    }

    QString programa() const { return dir_.path() + u'/'; }
    QString carpetaDatos() const { return archivo(QStringLiteral("Tablas")); }
    QString archivo(const QString &nombre) const { return QDir(dir_.path()).filePath(nombre); }

    // The window, shown, with the file dialogs answered by `guardarComo` and `abrir`.
    TReportEditor &ventana()
    {
        if (!ventana_) {
            ventana_ = std::make_unique<TReportEditor>(programa());
            ventana_->endProgram = [this] { terminado = true; };
            ventana_->chooseSaveFile = [this] { return guardarComo; };
            ventana_->chooseOpenFile = [this] { return abrir; };
            ventana_->show();
        }
        return *ventana_;
    }
    void cerrarVentana() { ventana_.reset(); }

    QString guardarComo;
    QString abrir;
    bool terminado = false;

private:
    QTemporaryDir dir_;
    QByteArray motorAnterior_;
    MensajesInesperados mensajes_;
    std::unique_ptr<TReportEditor> ventana_;
};
