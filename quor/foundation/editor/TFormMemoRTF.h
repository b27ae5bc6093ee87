#pragma once

#include "platform/ui/FormBase.h"

#include <functional>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QTextEdit;
class QToolBar;
class QWidget;

// "Notas": the word processor in which other windows let the user edit a formatted memo (the
// notes of an expense sheet, the demand-letter models), and which opens, saves and prints RTF and
// plain-text files. Closing, opening or dropping a file never asks to save.
class TFormMemoRTF : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormMemoRTF(QWidget *parent = nullptr);

    QTextEdit *RichEdit1;
    QWidget *PanelIzquierdo; // the page's sides
    QWidget *PanelDerecho;
    QWidget *Ruler;
    QLabel *FirstInd;  // "Sangría"
    QLabel *LeftInd;   // "Margen izquierdo"
    QLabel *RightInd;  // "Margen derecho"
    QToolBar *ToolBar;
    QFontComboBox *FontName;
    QComboBox *FontSize;
    QLabel *StatusLinea;      // panel 0
    QLabel *StatusModificado; // panel 1
    // Commands by their Spanish captions' names.
    QAction *FileNew, *FileOpen, *FileSave, *FileSaveAs, *FilePrint, *FileExit, *EditUndo, *EditRedo, *EditCut,
        *EditCopy, *EditPaste, *EditDelete, *EditSelectAll, *EditFind, *InsertDate, *InsertLugarFecha, *InsertImage,
        *FormatFont, *FormatColor, *FormatBackground, *FormatHighlight, *FormatUnderline, *FormatSpacing,
        *FormatBullets, *FormatNumbering, *PrintSelection, *HelpAbout, *BoldButton, *ItalicButton,
        *UnderlineButton, *SuperButton, *SubButton, *LeftAlign, *CenterAlign, *RightAlign, *JustifyAlign,
        *IndentLess, *IndentMore, *GrowFont, *ShrinkFont;

    // The document's full file name, or "Sin_titulo".
    QString NombreDocumento() const { return nombre_; }

    // What the window asks a person; dialogs by default, scripted by tests.
    std::function<QString()> ElegirArchivoAbrir;
    std::function<QString()> ElegirArchivoGuardar;
    std::function<QString()> PedirTextoBuscar;
    // A document named on the program's command line, opened when the window is shown unless a
    // caller has handed over its own text.
    QString DocumentoInicial;

    // For the caller of a formatted-memo field: edits `texto` (RTF or plain) modally and gives
    // back the editor's RTF.
    QString Editar(const QString &texto);

    void Nuevo();
    // Loads an RTF or text file and names the document after it. RTF the reader cannot follow is
    // shown as plain text, with a message. False with a message when the file cannot be read.
    bool Abrir(const QString &archivo);
    bool Guardar();
    bool GuardarComo();
    // Finds `buscado` after the caret; "No se encuentró " + the text when it is not there.
    bool Buscar(const QString &buscado);
    void SincronizarControles();
    void AjustarSangria(bool aumentar);
    // Inserts the administrator's locality + ", " + today's long date.
    void InsertarLugarYFecha();

protected:
    void FormShow() override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CrearAcciones();
    void CrearMenus(QWidget *barraMenu);
    void CrearBarra();
    void ActualizarTitulo();
    void ActualizarEstado();
    bool GuardarEn(const QString &archivo);
    void AplicarCaracter(const std::function<void(class QTextCharFormat &)> &cambio);
    void PonerTamanio(int puntos);
    // The background of the editor and of the page around it.
    void PonerFondo(const QColor &color);
    void ImprimirSeleccion();
    void Imprimir();
    void SoltarMarcador(QLabel *marcador);

    QString nombre_;
    bool sincronizando_ = false;
    bool textoDelLlamador_ = false;
    int medioMarcador_ = 0;
};

// The locality of the administrator's row, as "Lugar y Fecha" writes it; empty without one.
QString LocalidadAdministrador();

extern TFormMemoRTF *FormMemoRTF;
