#pragma once

#include <QStatusBar>

class QLabel;

// The main window's status bar: four panels of 185, 370, 185 and 80 pixels. Panel 0 shows the
// caption of the last shortcut clicked; panel 1, drawn here, an icon (a lock while an access
// password is in use) and the data folder or the agenda maintenance notice; panel 2, centred,
// the program version; panel 3 stays empty.
class BarraEstado : public QStatusBar
{
    Q_OBJECT
public:
    explicit BarraEstado(QWidget *parent = nullptr);

    QString texto(int panel) const;
    void setTexto(int panel, const QString &texto);

private:
    class PanelDibujado;
    QLabel *panel0_;
    PanelDibujado *panel1_;
    QLabel *panel2_;
    QLabel *panel3_;
};
