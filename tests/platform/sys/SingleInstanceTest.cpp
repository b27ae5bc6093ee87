/*
 * Tests the limit on how many copies of a program run at once, using lock files in a temporary
 * folder. The program path gives the name of the locks, and checkPreviousInstance(n) returns false
 * when the caller may run as one of up to n copies. It returns true when the caller must end,
 * either because the places are taken or because no lock could be made. Several SingleInstance
 * objects in this one process stand for separate copies, and destroying one frees its place.
 */
#include "platform/sys/SingleInstance.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral("/opt/Quor/bin/Quor");

// Runs the event loop until `done` or two seconds have passed.
template <typename Done> bool waitFor(Done done)
{
    QDeadlineTimer deadline(2000);
    // Each turn handles events for at most 50 ms, so the condition is looked at again well before
    // the deadline.
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, TheNameIsThePathWithoutSeparatorsAndHashedWhenLong)
{
    EXPECT_EQ(sys::SingleInstance::instanceName(kProgram), QStringLiteral("optQuorbinQuor"));
    // 200 characters of path, still 100 without the separators, come down to a fixed 40.
    const QString longName = sys::SingleInstance::instanceName(QStringLiteral("/x").repeated(100));
    EXPECT_EQ(longName.size(), 40);
    EXPECT_NE(longName, sys::SingleInstance::instanceName(QStringLiteral("/y").repeated(100)));
}

TEST_F(SingleInstanceTest, ASecondCopyFromTheSamePathEndsAndRaisesTheFirst)
{
    sys::SingleInstance first(kProgram, dir.path());
    bool raised = false;
    QObject::connect(&first, &sys::SingleInstance::raiseRequested, [&] { raised = true; });
    ASSERT_FALSE(first.checkPreviousInstance(1));
    // A copy that has run for an hour still holds its place.
    QFile lock(dir.filePath(sys::SingleInstance::instanceName(kProgram) + QStringLiteral(".0.lock")));
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // QLockFile by default takes a lock older than 30 seconds for stale, so an hour of age would
    // cost the first copy its place if that default applied.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));

    sys::SingleInstance second(kProgram, dir.path());
    EXPECT_TRUE(second.checkPreviousInstance(1));
    // The request reaches the first copy through the event loop, so the loop has to run before the
    // signal can arrive.
    EXPECT_TRUE(waitFor([&] { return raised; }));
    // The copy that was turned away is not counted.
    EXPECT_EQ(first.instanceCount(), 1);
}

TEST_F(SingleInstanceTest, ACopyFromAnotherPathRuns)
{
    sys::SingleInstance first(kProgram, dir.path());
    ASSERT_FALSE(first.checkPreviousInstance(1));
    // Both share the lock folder; only the different path, and so the different name, keeps them
    // apart.
    sys::SingleInstance other(QStringLiteral("/otra/carpeta/Quor"), dir.path());
    EXPECT_FALSE(other.checkPreviousInstance(1));
}

TEST_F(SingleInstanceTest, ALockThatCannotBeMadeIsReportedWithTheSystemsReason)
{
    // A file where the locks' folder should be: no lock can be made in it, whoever runs the test.
    const QString notAFolder = dir.filePath(QStringLiteral("archivo"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    sys::SingleInstance copy(kProgram, notAFolder);
    // A failed lock also tells the program to end; lastError() is what distinguishes it from a
    // running copy.
    EXPECT_TRUE(copy.checkPreviousInstance(1));
    EXPECT_TRUE(copy.lastError().startsWith(QStringLiteral("No se pudo crear el bloqueo de instancia única en "))) << qPrintable(copy.lastError());
    EXPECT_TRUE(copy.lastError().contains(QStringLiteral("directory"), Qt::CaseInsensitive)) << qPrintable(copy.lastError());

    sys::SingleInstance fine(kProgram, dir.path());
    EXPECT_FALSE(fine.checkPreviousInstance(1));
    EXPECT_TRUE(fine.lastError().isEmpty());
}

TEST_F(SingleInstanceTest, EndingACopyCountsItOutAndTheNextStartRuns)
{
    auto first = std::make_unique<sys::SingleInstance>(kProgram, dir.path());
    ASSERT_FALSE(first->checkPreviousInstance(2));
    sys::SingleInstance second(kProgram, dir.path());
    ASSERT_FALSE(second.checkPreviousInstance(2));
    EXPECT_EQ(second.instanceCount(), 2);
    // With both places taken, a third copy is refused; the temporary is gone at the end of the
    // statement.
    EXPECT_TRUE(sys::SingleInstance(kProgram, dir.path()).checkPreviousInstance(2));

    // Destroying the first copy releases its lock, which lowers the count and leaves room for the
    // third.
    first.reset();
    EXPECT_EQ(second.instanceCount(), 1);
    sys::SingleInstance third(kProgram, dir.path());
    EXPECT_FALSE(third.checkPreviousInstance(2));
}

TEST_F(SingleInstanceTest, ALockLeftByACrashedCopyDoesNotBlockTheStart)
{
    // A lock file as a copy leaves it when it dies: same content, but its process is gone.
    const QString lockPath = dir.filePath(sys::SingleInstance::instanceName(kProgram) + QStringLiteral(".0.lock"));
    QByteArray content;
    {
        QLockFile lock(lockPath);
        ASSERT_TRUE(lock.tryLock(0));
        QFile f(lockPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Read while the lock is held, because QLockFile deletes its file when it is released.
        content = f.readAll();
    }
    QProcess dead;
    // The command ends at once, which gives a process number that was real but belongs to no
    // running process after waitForFinished().
    dead.start(QStringLiteral("true"));
    ASSERT_TRUE(dead.waitForStarted());
    const qint64 deadPid = dead.processId();
    ASSERT_TRUE(dead.waitForFinished());
    // The first line of the lock file is the process number. Only that is replaced, so the
    // remaining lines still describe a copy from this machine.
    content.replace(0, content.indexOf('\n'), QByteArray::number(deadPid));
    {
        QFile f(lockPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    sys::SingleInstance next(kProgram, dir.path());
    EXPECT_FALSE(next.checkPreviousInstance(1));
}

} // namespace
