#pragma once

#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

// What a person does in an open file dialog to choose `archivo`: types its path and presses Enter.
// A dialog opened again keeps the row chosen the last time, and a chosen row goes before the typed
// name; that row may name a file renamed since (an applied file becomes its backup), which the dialog
// notices only when the file watcher gets its turn, and then it answers "File not found" in a window
// of its own that nobody closes. A person clicking into the name field drops that row; the test drops
// it too, so the typed path is the only choice whatever the machine's speed.
inline void ElegirArchivo(QFileDialog &dialogo, const QString &archivo)
{
    for (auto *vista : dialogo.findChildren<QAbstractItemView *>())
        if (vista->selectionModel())
            vista->selectionModel()->clearSelection();
    auto *nombre = dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    nombre->setText(archivo);
    QTest::keyClick(nombre, Qt::Key_Return);
}
