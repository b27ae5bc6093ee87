/*
 * Owns the layouts in a map sorted by window name. Pointers from `buscar` stay valid until a
 * layout of the same name is registered.
 */
#include "quor/slips/boletas/RegistroDeDisenos.h"

#include "quor/slips/boletas/DisenoDeBoletas.h"

RegistroDeDisenos &RegistroDeDisenos::instancia()
{
    static RegistroDeDisenos registro;
    return registro;
}

void RegistroDeDisenos::registrar(std::unique_ptr<DisenoDeBoletas> diseno)
{
    // Read before the move, which leaves `diseno` null.
    const QString nombre = diseno->nombre();
    disenos_[nombre] = std::move(diseno);
}

DisenoDeBoletas *RegistroDeDisenos::buscar(const QString &ventana) const
{
    const auto it = disenos_.find(ventana);
    return it == disenos_.end() ? nullptr : it->second.get();
}

QStringList RegistroDeDisenos::nombres() const
{
    QStringList lista;
    for (const auto &[nombre, diseno] : disenos_)
        lista << nombre;
    return lista;
}
