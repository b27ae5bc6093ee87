// While the program waits for the server, a window that the window system asks to draw again (it
// was resized, another program's window over it went away) is drawn again within the wait; no
// timer, queued work, deferred deletion or key runs meanwhile, and each runs once the wait is over.
// The window system is a real X server: Qt's offscreen platform never asks a window to draw again.
#include "platform/ui/ServerWaitIndicator.h"

#include "platform/db/storage/ServerWait.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr quint32 Red = 0xff0000;   // the other program's window
constexpr quint32 Green = 0x00a000; // what the window draws

// Another program on the same X server: it moves our window, covers it with one of its own and types
// into it, and reads what the screen shows.
class OtherProgram
{
public:
    OtherProgram() : c(xcb_connect(nullptr, nullptr)), screen(xcb_setup_roots_iterator(xcb_get_setup(c)).data) {}
    ~OtherProgram() { xcb_disconnect(c); }

    void resize(xcb_window_t window, const QSize &size)
    {
        const quint32 values[] = {quint32(size.width()), quint32(size.height())};
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        sync();
    }

    // A red window of its own over `rect` of the screen, gone once it showed.
    void coverAndUncover(const QRect &rect)
    {
        const xcb_window_t cover = xcb_generate_id(c);
        const quint32 values[] = {Red, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, cover, screen->root, qint16(rect.x()), qint16(rect.y()),
                          quint16(rect.width()), quint16(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, cover);
        sync();
        xcb_destroy_window(c, cover);
        sync();
    }

    // The key of `letter` pressed and let go in `window`, as the keyboard sends it.
    void type(xcb_window_t window, char letter)
    {
        for (const quint8 kind : {quint8(XCB_KEY_PRESS), quint8(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t key{};
            key.response_type = kind;
            key.detail = keycodeOf(quint32(letter));
            key.time = XCB_CURRENT_TIME;
            key.root = screen->root;
            key.event = window;
            key.same_screen = 1;
            xcb_send_event(c, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&key));
        }
        sync();
    }

    // The colour the screen shows at `point` of `window`.
    quint32 colourAt(xcb_window_t window, const QPoint &point)
    {
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, qint16(point.x()),
                                              qint16(point.y()), 1, 1, ~0u),
                                nullptr),
            &std::free);
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return 0xffffffff;
        const quint8 *pixel = xcb_get_image_data(image.get());
        return quint32(pixel[2]) << 16 | quint32(pixel[1]) << 8 | pixel[0];
    }

private:
    // Returns once the server has done every request sent before.
    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    xcb_keycode_t keycodeOf(quint32 keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)), nullptr),
            &std::free);
        if (!map)
            return 0;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int i = 0; i < count * map->keysyms_per_keycode; ++i)
            if (keysyms[i] == keysym)
                return xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
        return 0;
    }

    xcb_connection_t *c;
    xcb_screen_t *screen;
};

// What must wait for the end of the wait, and whether it ran.
struct Deferred {
    bool zeroTimer = false;
    bool timer = false;
    bool queued = false;
    bool deleted = false;

    bool anyRan() const { return zeroTimer || timer || queued || deleted; }
    bool allRan() const { return zeroTimer && timer && queued && deleted; }
};

// Runs this test again on an X server of its own (Xvfb) and passes on its outcome.
void runOnAnXServer(const char *test)
{
    QProcess server;
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                         QStringLiteral("1024x768x24")});
    if (!server.waitForStarted())
        GTEST_SKIP() << "no X server to run on (Xvfb)";
    // The server writes its display's number once it takes connections.
    QByteArray display;
    while (!display.endsWith('\n') && server.waitForReadyRead(30000))
        display += server.readAllStandardOutput();
    ASSERT_TRUE(display.endsWith('\n')) << "Xvfb did not start";

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(display.trimmed()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ServerWaitRedrawTest.") + QString::fromLatin1(test)});
    EXPECT_TRUE(run.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("[  SKIPPED ]"))) << output.toStdString();
    server.terminate();
    server.waitForFinished();
}

TEST(ServerWaitRedrawTest, AWindowTheWindowSystemAsksToDrawIsDrawnDuringTheWaitAndNothingElseRuns)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return runOnAnXServer("AWindowTheWindowSystemAsksToDrawIsDrawnDuringTheWaitAndNothingElseRuns");

    OtherProgram other;
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette green = window.palette();
    green.setColor(QPalette::Window, QColor::fromRgb(Green));
    window.setPalette(green);
    auto *typed = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(typed);
    layout->addStretch();
    window.setGeometry(100, 100, 300, 200);
    window.show();
    window.activateWindow();
    typed->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const xcb_window_t id = xcb_window_t(window.winId());
    const QPoint inside(150, 120);       // below the line and above the notice
    const QPoint grown(450, 120);        // beyond the window's width before the wait
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.colourAt(id, inside) == Green; }));
    ui::ServerWaitIndicator::install();

    Deferred deferred;
    QObject receiver;
    QTimer::singleShot(0, &receiver, [&] { deferred.zeroTimer = true; });
    QTimer::singleShot(1, &receiver, [&] { deferred.timer = true; });
    QMetaObject::invokeMethod(&receiver, [&] { deferred.queued = true; }, Qt::QueuedConnection);
    auto *deletedLater = new QObject;
    QObject::connect(deletedLater, &QObject::destroyed, [&] { deferred.deleted = true; });
    deletedLater->deleteLater();

    // A wait for the server that lasts until the window was drawn again, or fails after a while.
    bool askedToDraw = false;
    bool drawnAgain = false;
    bool ranDuringTheWait = false;
    QString typedDuringTheWait;
    {
        db::ServerWait wait;
        const QDeadlineTimer failAfter(15000);
        while (!drawnAgain && !failAfter.hasExpired()) {
            QThread::msleep(10);
            wait.tick();
            if (!askedToDraw && ui::ServerWaitIndicator::shown()) {
                // The other program makes the window wider, covers it, uncovers it and types.
                other.resize(id, QSize(500, 200));
                other.coverAndUncover(QRect(window.geometry().topLeft(), QSize(500, 200)));
                other.type(id, 'x');
                askedToDraw = true;
            }
            drawnAgain = askedToDraw && other.colourAt(id, inside) == Green && other.colourAt(id, grown) == Green;
        }
        ranDuringTheWait = deferred.anyRan();
        typedDuringTheWait = typed->text();
    }
    EXPECT_TRUE(askedToDraw) << "the notice never showed";
    EXPECT_TRUE(drawnAgain) << "the window stayed undrawn during the wait";
    EXPECT_FALSE(ranDuringTheWait);
    EXPECT_EQ(typedDuringTheWait, QString());

    // Once the wait is over, everything that waited runs, the key reaches the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return deferred.allRan(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return typed->text() == QStringLiteral("x"); })) << typed->text().toStdString();
    EXPECT_EQ(window.width(), 500);
    db::ServerWait::setWatcher({});
}

} // namespace
