#pragma once

// Makes the data folders follow the alias "Quor" and lets every subsystem register its windows,
// commands and slip designs, in the order Quor's start-up needs them; then Arrancar() makes the
// program-wide windows. Call once, after the application object is made.
void InstalarQuor();
