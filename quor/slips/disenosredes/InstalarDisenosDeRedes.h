#pragma once

// Registers the layouts of this room with the slip family's RegistroDeDisenos (once, at
// start-up): the Pago Fácil, RIPSA, Rapipago and BAPRO layouts, the two-due-date and detailed
// statements and the two Banelco layouts.
void InstalarDisenosDeRedes();
