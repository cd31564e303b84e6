// On a real X display with a window manager (the suite's is a virtual
// 1366 × 768 one, with openbox; tests/support/on_x_display.sh): once the
// window manager has framed them, the response window, the design window,
// the coil window and the build sheet's print preview lie whole on the
// screen's work area, title bar included, wherever they were put; the
// preview shows every button of its toolbar. Where each window lies is asked of the X server (xwininfo,
// and the frame the window manager announces with _NET_FRAME_EXTENTS), not
// of Qt.
#include "coilwork/coilworkwindow.h"
#include "responsewindow/designwindow.h"
#include "responsewindow/responsewindow.h"
#include "support/networkcases.h"
#include "support/recorder.h"
#include "support/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vortan {
namespace {

// What `program` prints, or empty when it fails.
QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window with its frame as the X server has it, once the window manager
// has framed it.
std::optional<QRect> FrameOnScreen(const QWidget& window)
{
    const QString id = QString::number(window.winId());
    const QString extents = Output(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch frame =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    const QString info = Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto number = [&info](const char* what) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(what))).match(info);
        return m.hasMatch() ? std::optional(m.captured(1).toInt()) : std::nullopt;
    };
    const auto x = number("Absolute upper-left X");
    const auto y = number("Absolute upper-left Y");
    const auto width = number("Width");
    const auto height = number("Height");
    if (!frame.hasMatch() || !x || !y || !width || !height) {
        return std::nullopt;
    }
    // left, right, top, bottom
    const QMargins margins(frame.captured(1).toInt(), frame.captured(3).toInt(), frame.captured(2).toInt(),
                           frame.captured(4).toInt());
    if (margins.top() == 0) {
        return std::nullopt;  // not framed yet
    }
    return QRect(*x, *y, *width, *height).marginsAdded(margins);
}

std::string Text(const std::optional<QRect>& rect)
{
    if (!rect) {
        return "not framed";
    }
    return std::to_string(rect->x()) + "," + std::to_string(rect->y()) + " " + std::to_string(rect->width()) + "x" +
           std::to_string(rect->height());
}

// Waits until the window, framed, lies on the work area; says where it was
// last seen otherwise.
void ExpectWhole(QWidget& window, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000)) << "not shown";
    const QRect available = window.screen()->availableGeometry();
    std::optional<QRect> seen;
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        seen = FrameOnScreen(window);
        if (seen && available.contains(*seen)) {
            return;
        }
        QTest::qWait(50);
    }
    ADD_FAILURE() << "the window with its frame is " << Text(seen) << ", the work area "
                  << Text(std::optional(available));
}

class OnADisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/support/on_x_display.sh";
    }
};

TEST_F(OnADisplay, ResponseWindowWhereverItOpens)
{
    {
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(testing::StartPi());
        window.show();
        ExpectWhole(window, "placed by the window manager");
    }
    {
        // where a window manager put it on a laptop, its frame 20 pixels below the screen
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(testing::StartPi());
        window.move(183, 63);
        window.show();
        ExpectWhole(window, "at y 63");
    }
}

TEST_F(OnADisplay, CoilWindowWhereverItOpens)
{
    {
        CoilWorkWindow window(u',', nullptr);
        window.show();
        ExpectWhole(window, "placed by the window manager");
    }
    {
        CoilWorkWindow window(u',', nullptr);
        window.resize(460, 648);
        window.move(300, 135);
        window.show();
        ExpectWhole(window, "at y 135");
    }
}

TEST_F(OnADisplay, DesignWindowWhereverItOpens)
{
    DesignStart start;
    start.networkCase = testing::StartPi();
    {
        DesignWindow window(u',', testing::UnwatchedDialogs(), nullptr);
        window.SetStart(start);
        window.show();
        ExpectWhole(window, "placed by the window manager");
    }
    {
        DesignWindow window(u',', testing::UnwatchedDialogs(), nullptr);
        window.SetStart(start);
        window.move(150, 80);
        window.show();
        ExpectWhole(window, "at y 80");
    }
}

TEST_F(OnADisplay, PreviewShowsItsWholeToolbar)
{
    ResponseWindow window(u',', testing::UnwatchedDialogs());
    window.SetCase(testing::StartPi());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr) {
            ADD_FAILURE() << "no preview";
            return;
        }
        seen = true;
        // every button of the toolbar, Print too, once it has counted its pages
        const QToolBar* toolbar = preview->findChild<QToolBar*>();
        ASSERT_NE(toolbar, nullptr);
        const auto hidden = [toolbar] { return testing::ActionsBehindChevron(*toolbar); };
        static_cast<void>(QTest::qWaitFor([&] { return hidden().isEmpty(); }, 30000));  // said below
        EXPECT_EQ(hidden().join(", ").toStdString(), "") << "behind the toolbar's »";
        // and then whole on the screen
        ExpectWhole(*preview, "the preview");
        preview->reject();
    });
    window.PreviewSheet();
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace vortan
