#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the desktop's browser while it lives: records every address opened.
class AbridorDePaginas : public QObject
{
    Q_OBJECT
public:
    AbridorDePaginas()
    {
        for (const char *esquema : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "abrir");
    }
    ~AbridorDePaginas() override
    {
        for (const char *esquema : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
    }
    QList<QUrl> abiertas;

public slots:
    void abrir(const QUrl &url) { abiertas << url; }
};
