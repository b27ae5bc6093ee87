#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The window shown while start-up creates the program's windows and opens the tables: no border,
// centred, with the version, a seasonal picture from 8 December to 6 January and a progress bar
// of 150 steps (not the number of windows).
class TSplashForm : public QWidget
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget *parent = nullptr);

    QLabel *LabelVersion;
    QLabel *ImageNavidad;
    QProgressBar *ProgressBar1;

    // One step of the bar (none once it is full), then lets pending events run so the window
    // stays painted while the windows are created.
    void IncGauge();
};
