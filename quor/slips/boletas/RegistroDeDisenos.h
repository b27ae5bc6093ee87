#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class DisenoDeBoletas;

// The slip layouts of the run by window name, each a single instance made once at start-up.
class RegistroDeDisenos
{
public:
    static RegistroDeDisenos &instancia();

    // Keeps `diseno` under its name; a second one of the same name replaces the first.
    void registrar(std::unique_ptr<DisenoDeBoletas> diseno);
    // The layout of that window; nullptr when none was registered.
    DisenoDeBoletas *buscar(const QString &ventana) const;
    // The window names of every layout registered, in order.
    QStringList nombres() const;

private:
    std::map<QString, std::unique_ptr<DisenoDeBoletas>> disenos_;
};
