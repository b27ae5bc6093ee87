#pragma once

#include "quor/slips/boletas/ModeloDeBoleta.h"

struct ContextoDeBoletas;

// The two Rapipago slips with the Banelco electronic-payment code (slip types 303400 and
// 303401). Both compute a first amount, a second one always rounded by the building's kind of
// rounding, the Rapipago code of a row with its own positive subtotal not under legal action, the
// electronic-payment code when the building has a Banelco number, and a debt-file line per slip
// with a code. A credit prints asterisks and carries neither code nor line.
//
// `textos` holds by element name: QRLabelTotal, LabelMonto1, QRLabelTotal1 to QRLabelTotal4,
// QRCodeBar (the digits drawn), QRLabelPE and QRLabelPE2, QRLabelRedondeoTitle and
// QRLabelRedondeo, QRLabelPeriodo. ModeloRPBanelco adds the other-accounts block (QRLabelTitle1
// to QRLabelTitle4, QRMemoDescripcion, QRMemoSaldo, QRMemoInteres, QRMemoGastos, QRMemoTotal) and
// the statement's first caption QRLabel21; ModeloRPBanelco2 the debit/credit list
// (QRMemoDetalles, QRMemoImportes, QRMemoCreditos).
//
// `banelco` is the building's Banelco number (0 without one).
ModeloDeBoleta ModeloRPBanelco(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto, qint64 banelco);
ModeloDeBoleta ModeloRPBanelco2(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto, qint64 banelco);
