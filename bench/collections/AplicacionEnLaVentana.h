#pragma once

// The office's file read into the desk's import panel (mode RIPSA, offscreen) and applied by
// "Aceptar" up to its closing message, in a process of its own whose application object is made.
// Prints "window_" lines:
//   window_read_s       seconds from the file chosen to the list shown
//   window_read_peak_rss_mb  peak resident memory of the process once the list is shown
//   window_apply_s      seconds from the click on "Aceptar" to its closing "Terminado."
//   window_idle_s       seconds from that click to the window idle again, its events handled
//   window_movements    ledger movements written
//   window_peak_rss_mb  peak resident memory of the process then
//   window_second_month_apply_s     the same click on the next month's file, every owner charged
//                                   again, over that folder (main.cpp's second_month_apply_s)
//   window_unrecorded_month_apply_s the same over a folder whose first month has no record of the
//                                   entries each payment wrote
int MedirAplicacionEnLaVentana();
