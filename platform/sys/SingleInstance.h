#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace sys {

// Keeps a second copy of a program started from the same program file from running.
//
// The copies of one program file meet on a name made from the file's full path with every path
// separator removed (hashed when too long): copies started from other folders do not see each
// other. Each copy that runs holds one of `maximum` lock files (its place in the instance count)
// and listens on a local socket of that name; a copy that finds every place taken asks the running
// copy, through the socket, to restore and raise its window, and must end. A lock whose owner
// process died is stale and taken over, so a crash never blocks the next start.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // `programPath`: the running program file's full path. `folder`: where the locks and the
    // socket live (by default the user's runtime folder, so other users' copies are not counted).
    explicit SingleInstance(const QString &programPath, const QString &folder = {}, QObject *parent = nullptr);
    // Counts this copy out.
    ~SingleInstance() override;

    // True when the caller must end because `maximum` copies already run (the running copy has
    // been asked to raise its window) or because no lock could be made (lastError() then says
    // why); false when the caller may go on, counted in.
    bool checkPreviousInstance(int maximum = 1);

    // Why the last check could not make its lock (with the system's reason); empty when it could
    // or when the other copies simply held every place.
    QString lastError() const;

    // How many copies of this program file are counted in now (this one included).
    int instanceCount() const;

    // The name the copies of `programPath` meet on.
    static QString instanceName(const QString &programPath);

signals:
    // Another copy started and asked this one to restore and bring its window to the front.
    void raiseRequested();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sys
