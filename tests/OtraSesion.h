#pragma once

#include <QString>

#include <future>

// Another workstation's session on a data folder (its file, or its database on the test server)
// that runs one statement on a thread of its own: sent while this program holds the rows, the
// statement waits for them as another workstation's would, and is done once they are let go.
class OtraSesion
{
public:
    explicit OtraSesion(const QString &carpeta);
    ~OtraSesion();
    OtraSesion(const OtraSesion &) = delete;
    OtraSesion &operator=(const OtraSesion &) = delete;

    // Sends `sql` (the table layer's SQL) and returns at once.
    void enviar(const QString &sql);
    // Waits for the statement sent; true when it was done.
    bool esperar();

private:
    QString carpeta_;
    std::future<bool> hecho_;
};
