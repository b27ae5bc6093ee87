#pragma once

#include <QString>

// The cipher of the password switch of "seguridad.db": RC4 keyed with the SHA-1 digest of a
// passphrase, written in Base64. Every program that reads the switch of one data folder must use
// the same passphrase, so it is a setting ("Seguridad", "Frase_de_cifrado" of "Quor.ini") whose
// default is the program's own.
QString FraseDeCifrado();

// The text's UTF-8 bytes enciphered, as Base64 (standard alphabet, "=" fill); the same text always
// gives the same result. An empty text gives an empty text.
QString Encriptar(const QString &texto);
// The reverse of Encriptar. A text that is not Base64 gives whatever its decoding yields.
QString Desencriptar(const QString &texto);
