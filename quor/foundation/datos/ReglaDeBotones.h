#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace db { class DataSource; }

// The button rule of the windows that edit a shared table: while the window is the program's
// active one, every state change of the table's data source enables the window's buttons that
// act on a row being edited (`BtnAceptar`, `BtnCancelar`) exactly while the table is in edit or
// insert, and those that start an edit (`BtnEditar`) exactly while it is not. The commands that
// act on the table's rows (`BtnEditar`, `BtnBorrar`, `BtnImprimir`, `BtnExportar`) are off while
// the table has none, so an empty register offers nothing to edit, delete or print; the rule
// follows the rows as they come and go, not only the state. Buttons are found
// by object name among the window's children, so a window only names its buttons and attaches.
// A window that becomes the active one again gets the rule as its table stands then: what changed
// meanwhile (its rows read again by themselves, while a box was up) shows at once.
// While another program has the focus, the program's active window is still the one that was
// active last: the click that comes back to it ("Editar" after the other program changed the
// row) is handled before the window is active again, and its buttons must follow all the same.
// The rule is applied to a window only when what it depends on (editing or not, rows or none)
// differs from what was applied to it last, with its buttons found once when it attaches: a walk
// over thousands of rows costs it nothing, and a window that sets a button itself meanwhile (the
// owners window, as the building changes) keeps what it set until that changes.
class ReglaDeBotones : public QObject
{
    Q_OBJECT

public:
    struct Botones {
        QStringList alEditar;   // enabled while editing or inserting
        QStringList alNoEditar; // enabled while not
        QStringList conFilas;   // disabled while the table has no row
        // Declared to the window's rules (ui::declareCommand) as the command that starts a row,
        // and those that leave without acting on what was typed.
        QStringList agregar = {QStringLiteral("BtnAgregar")};
        QStringList salir = {QStringLiteral("BtnCancelar"), QStringLiteral("BtnCerrar")};
    };
    // BtnAceptar and BtnCancelar while editing, BtnEditar while not; BtnEditar, BtnBorrar,
    // BtnImprimir and BtnExportar only while the table has rows.
    static Botones Estandar();

    explicit ReglaDeBotones(QObject *parent = nullptr);

    // From now on, state changes of `origen` apply `botones` to `ventana` while it is active; the
    // rule is applied once at once, and the buttons of `agregar` and `salir` are declared. A window attaches when shown and lets go when hidden (a
    // destroyed window lets go by itself).
    void adjuntar(db::DataSource *origen, QWidget *ventana, const Botones &botones = Estandar());
    void soltar(db::DataSource *origen, QWidget *ventana);
    // From now on `origen` is one with `con`: its state changes apply the rule, windows attached
    // to it are attached to `con`, and the state read is always that of `con`'s table.
    void compartir(db::DataSource *origen, db::DataSource *con);

    // Applies `botones` to `ventana` for a table that is (or is not) being edited and that has
    // (or has not) rows.
    static void aplicar(QWidget *ventana, const Botones &botones, bool editando, bool conFilas = true);

private:
    // What the rule last applied to an attached window.
    struct Aplicado {
        bool editando = false, conFilas = false;
        friend bool operator==(const Aplicado &, const Aplicado &) = default;
    };
    struct Adjunta {
        QPointer<QWidget> ventana;
        Botones botones;
        QHash<QString, QPointer<QWidget>> controles; // the buttons named, found once
        std::optional<Aplicado> aplicado;
    };
    // Applies the rule to `a` unless it holds it already.
    static void aplicarSiCambio(Adjunta &a, Aplicado ahora);
    void cambioDeEstado(db::DataSource *origen);
    // Whether `ventana` is the program's active window, as the class comment says.
    bool activa(const QWidget *ventana) const;
    void escuchar(db::DataSource *origen, db::DataSource *grupo);

    QHash<db::DataSource *, QList<Adjunta>> adjuntas_;
    QHash<db::DataSource *, db::DataSource *> compartidos_; // origen -> the source it goes by
    QPointer<QWidget> ultimaActiva_;                        // the program's window active last
};
