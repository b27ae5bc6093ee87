#pragma once

#include "platform/report/model/Page.h"

#include <QSet>
#include <QStringList>

#include <vector>

// The group headers of `paginas` that print a second time inside the same enclosing group: a
// group whose rows came apart, so each part prints its own header and part of its total.
// `grupos` names the header bands from the outermost group in; a header is told by what it shows.
inline QStringList GruposPartidos(const std::vector<report::Page> &paginas, const QStringList &grupos)
{
    QStringList partidos, abiertos;
    QSet<QString> vistos;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands) {
            const qsizetype nivel = grupos.indexOf(banda.name);
            if (banda.kind != report::BandKind::GroupHeader || nivel < 0)
                continue;
            QStringList muestra;
            for (const report::PlacedItem &item : banda.items)
                muestra << item.element.text;
            abiertos.resize(qMin(nivel, abiertos.size()));
            abiertos << muestra.join(u' ');
            const QString camino = abiertos.join(QStringLiteral(" / "));
            if (vistos.contains(camino))
                partidos << camino;
            vistos.insert(camino);
        }
    return partidos;
}
