#pragma once

class TFormMain;
class TFormTemas;

// "&Temas": shows the themes dialog over the main window's title strip. Accepted, the strip's
// colour becomes ColorTitulo and, with the themes table open, the current theme becomes the
// desktop picture (none for theme 0) and TemaActual; otherwise the strip gets ColorTitulo back.
void MostrarTemas(TFormMain &principal, TFormTemas &temas);
