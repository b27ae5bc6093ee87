#pragma once

#include <QString>

#include <functional>

// Runs `abrir`, which shows a print preview (modal or not), and returns the text of the preview's
// pages as the text export writes them; the preview is closed. Empty when no preview opened.
QString TextoDeVistaPrevia(const std::function<void()> &abrir);
