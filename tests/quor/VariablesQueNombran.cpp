/*
 * Finds which static variables of the executable hold the address of a given object, and later
 * which of them still do after that object is gone. The constructor scans the writable segments
 * word by word and records each match, so the objects must be alive then. The later query rereads
 * only the recorded places.
 */
#include "tests/quor/VariablesQueNombran.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

#include <link.h>

namespace {

struct Tramo
{
    const quintptr *desde;
    const quintptr *hasta;
};

// The writable parts of the program's own file as loaded: its data and zeroed data, where the
// variables of static duration live. The file is the first object the loader lists.
QList<Tramo> TramosEscribibles()
{
    QList<Tramo> tramos;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *datos) {
            auto &lista = *static_cast<QList<Tramo> *>(datos);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &parte = info->dlpi_phdr[i];
                if (parte.p_type != PT_LOAD || !(parte.p_flags & PF_W))
                    continue;
                const quintptr inicio = info->dlpi_addr + parte.p_vaddr;
                // Rounds the start up and the end down to whole words, so no read leaves the
                // segment: with 8-byte words a start of 0x1003 becomes 0x1008.
                const quintptr alineado = (inicio + sizeof(quintptr) - 1) & ~quintptr(sizeof(quintptr) - 1);
                lista << Tramo{reinterpret_cast<const quintptr *>(alineado),
                               reinterpret_cast<const quintptr *>((inicio + parte.p_memsz) & ~quintptr(sizeof(quintptr) - 1))};
            }
            // A nonzero result stops the walk after the first object, so shared libraries are not
            // scanned.
            return 1;
        },
        &tramos);
    return tramos;
}

// Reads the words between variables too, which the address sanitizer poisons around each one.
__attribute__((no_sanitize("address"))) quintptr Leer(const quintptr *donde)
{
    return *static_cast<const volatile quintptr *>(donde);
}

} // namespace

VariablesQueNombran::VariablesQueNombran(const QList<QObject *> &objetos)
{
    QHash<quintptr, QObject *> porDireccion;
    for (QObject *objeto : objetos)
        porDireccion.insert(reinterpret_cast<quintptr>(objeto), objeto);
    for (const Tramo &tramo : TramosEscribibles())
        for (const quintptr *donde = tramo.desde; donde < tramo.hasta; ++donde) {
            const quintptr valor = Leer(donde);
            const auto objeto = porDireccion.constFind(valor);
            // The class name is copied now because the object cannot be asked for it once
            // destroyed.
            if (objeto != porDireccion.constEnd())
                variables_ << Variable{donde, valor, *objeto, QString::fromLatin1((*objeto)->metaObject()->className())};
        }
}

QStringList VariablesQueNombran::queNombranLoQueYaNoEsta() const
{
    QStringList colgantes;
    // A variable since cleared or pointed elsewhere no longer matches its recorded value and is
    // not listed.
    for (const Variable &variable : variables_)
        if (variable.objeto.isNull() && Leer(variable.donde) == variable.valor)
            colgantes << QStringLiteral("%1 (en 0x%2)").arg(variable.clase).arg(variable.valor, 0, 16);
    return colgantes;
}

QList<QObject *> ObjetosDeLasVentanas()
{
    QList<QObject *> objetos;
    // A window owned by another can appear twice, as top-level and as a descendant; the address
    // hash in the constructor merges the repeats.
    for (QWidget *ventana : QApplication::topLevelWidgets())
        objetos << ventana << ventana->findChildren<QObject *>();
    return objetos;
}
