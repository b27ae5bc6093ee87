#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Runs `abrir`, which shows a print preview (modal or not), and returns the text of the preview's
// pages as the text export writes them; the preview is closed. Empty when no preview opened.
QString TextoDeVistaPrevia(const std::function<void()> &abrir);

// The text of every print preview open now, as above, in no particular order; they
// are closed.
QStringList TextosDeVistasAbiertas();
