#pragma once

#include <QDialog>

// "Acerca de ...": the program's name, version and purpose.
class TFormAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAbout(QWidget *parent = nullptr);

    void BitBtn1Click();
};
