#pragma once

// Makes the accounting windows in their turn of start-up and registers the main window's
// commands that open them.
void InstalarVentanasContables();
