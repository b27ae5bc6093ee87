#pragma once

class QDateEdit;
class QWidget;

// The date picker of the voucher windows: "dd/mm/aaaa" with a calendar that drops down.
QDateEdit *SelectorDeFecha(QWidget *padre);
// A date picker that can also be left empty: its lowest date shows as a blank and reads as no date.
QDateEdit *SelectorDeFechaOpcional(QWidget *padre);
