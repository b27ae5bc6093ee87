#pragma once

#include "platform/ui/FormBase.h"

class QLabel;

// "Acerca de ...": the program's name and its version, "Version a.b.c.d".
class TAboutBox : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // "Version " and the program's four version numbers; "0.0.0.0" when it has none.
    static QString TextoDeVersion(const QString &version);

    QLabel *Version;
};

extern TAboutBox *AboutBox;
