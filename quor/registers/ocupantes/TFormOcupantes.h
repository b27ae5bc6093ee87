#pragma once

#include "platform/ui/FormBase.h"

#include <QHash>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDM1;

// "Ocupantes": the occupant record of the unit that is current in `Propietarios` (created from
// the owner row the first time), on three pages, and the unit's export for the tax agency. The
// owners window shows it modally ("Cargar datos del ocupante") when "Ocupantes.db" exists.
class TFormOcupantes : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormOcupantes(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormOcupantes() override;

    QTabWidget *PageControl1;
    QLabel *LabelTitulo;
    QComboBox *CBIdentificacion, *CBTipoDoc, *CBTipoDocProp, *CBModoPago, *CBProvinciaOcupa, *CBProvinciaAltern,
        *CBResidenciaTributaria, *CBNacionalidad, *CBPaisNacimiento, *CBTipoEntidad;
    QCheckBox *DBCheckBox2;   // "Extranjero" of the occupant
    QButtonGroup *DBRadioGroup1; // "Tipo de Persona": 1 "Física", 2 "Jurídica"
    QCheckBox *CheckResidente;
    QDateEdit *DatePicker;
    QLabel *LabelOtros, *LabelFecha, *LabelNacionalidad, *LabelEntidad;
    QPushButton *BtnEditar, *BtnAceptar, *BtnCancelar, *SpeedButton1, *Label23;
    QLabel *StatusBar1;
    // The data-aware edits and check boxes, by field name.
    QHash<QString, QLineEdit *> Edits;
    QHash<QString, QCheckBox *> Checks;

    void BtnEditarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void SpeedButton1Click();

protected:
    void FormShow() override;
    void FormHide() override;

private:
    struct Lista {
        QComboBox *combo;
        QString campo;
        enum Valor { Posicion, PosicionMasUno, TipoDocumento } valor;
    };
    QWidget *paginaPrincipal();
    QWidget *paginaDomicilio();
    QWidget *paginaExterior();
    QLineEdit *edit(const QString &campo);
    QCheckBox *check(const QString &campo, const QString &titulo);
    QComboBox *lista(const QString &campo, const QStringList &items, Lista::Valor valor);
    void leerFicha();
    void escribirListas();
    void aEdicion();
    void extranjeroCambiado();
    void tipoDePersona();

    TDM1 &dm_;
    QList<Lista> listas_;
    QWidget *paginaExterior_ = nullptr;
    bool leyendo_ = false;
};
