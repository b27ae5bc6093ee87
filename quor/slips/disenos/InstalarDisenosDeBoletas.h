#pragma once

// Registers the built-in slip layouts of this folder with the RegistroDeDisenos (once, at start-up).
void InstalarDisenosDeBoletas();
