#pragma once

#include "platform/ui/FormBase.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;

// "Archivar planillas antiguas": lists the sheets dated before a day and moves them, with their
// lines and the liquidation rows of before that day, into the archives, then packs the tables.
class TFormHistoricos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormHistoricos(QWidget *parent = nullptr);
    ~TFormHistoricos() override;

    QLabel *LabelTitulo;
    QDateEdit *DateTimePicker1;
    QPushButton *SpeedButton1, *BitBtn1, *Label11;
    QTreeWidget *ListView1;
    QStatusBar *StatusBar1;

    void SpeedButton1Click();
    void BitBtn1Click();

private:
    void estado(const QString &texto);
};

extern TFormHistoricos *FormHistoricos;
