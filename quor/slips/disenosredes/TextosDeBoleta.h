#pragma once

#include <QMap>
#include <QString>

struct ContextoDeBoletas;
struct ModeloDeBoleta;

// The texts every slip of these layouts prints straight from the tables, by the element names
// the layouts give them: the letterhead (AdminNombre, QRLabelDir, AdminTelefono,
// AdminComentario), the building (EdificioNombre, EdificioDireccion, EdificioCuit,
// EdificioLocalidad, EdificioBanco, EdificioSuteryh), the owner (PropNombre, PropDireccion,
// PropLocalidad, PropProvincia, PropCodigo, PropPoligono, NombrePro), the row (Unidad,
// Liquidacion, TextoLega, NotaLegal, the detail amounts QRDBText7, QRDBText9, QRDBInteres,
// QRDBGastos_Ext, and with their signs SaldoAnterior, Expensas, Intereses, GastosParticulares),
// the sheet (Periodo, HojaNombre, Vence1, Vence2, VenceFila) and the slip type
// (Convenio, Titular). The model's own texts are laid over these.
QMap<QString, QString> TextosDeBoleta(const ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto);
