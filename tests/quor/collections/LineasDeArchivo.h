#pragma once

#include <QByteArray>
#include <QList>

// Lines of the files that payment networks send, written by position for the tests.

// A field of a line: its text at its position, counted from 1.
struct CampoDeLinea {
    int posicion;
    QByteArray texto;
};

// A line of `largo` characters of `relleno` with each field written at its position.
QByteArray Linea(int largo, const QList<CampoDeLinea> &campos, char relleno = ' ');
// The lines joined, each ended by `fin`.
QByteArray Archivo(const QList<QByteArray> &lineas, const char *fin = "\r\n");
