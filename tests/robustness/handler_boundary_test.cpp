// No exception of a click handler reaches Qt's event loop: a button connected
// with ConnectClick and clicked while the loop runs turns whatever its handler
// throws into the default error report, and the loop goes on.

#include "arithmetic/ext.h"
#include "common/fields.h"
#include "common/handlers.h"
#include "support/recorder.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace vortan {
namespace {

using testing::RecordingDialogs;

class ThrowingForm final : public QWidget {
    Q_OBJECT

public:
    std::function<void()> body;
    int completed = 0;

    void Click()
    {
        body();
        ++completed;
    }
};

struct Case {
    const char* name;
    std::function<void()> body;
    const char* report;
};

const Case kCases[] = {
    {"checked division by zero", [] { (void)(Ext(1) / Ext(0)); },
     "error: Floating point division by zero."},
    {"checked overflow", [] { (void)(Ext(1e300) * 1e300).toDouble(); },
     "error: Floating point overflow."},
    {"out of memory", [] { throw std::bad_alloc(); }, "error: Invalid floating point operation."},
    {"runtime error", [] { throw std::runtime_error("calculation"); },
     "error: Invalid floating point operation."},
    {"index out of range", [] { (void)std::vector<int>().at(1); },
     "error: Invalid floating point operation."},
    {"bad string conversion", [] { (void)std::stoi(std::string("x")); },
     "error: Invalid floating point operation."},
    {"not a standard exception", [] { throw 42; }, "error: Invalid floating point operation."},
};

TEST(HandlerBoundary, NoExceptionReachesTheEventLoop)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        ThrowingForm form;
        auto* button = new QPushButton(&form);
        ConnectClick(button, &form, &ThrowingForm::Click, dialogs);
        form.body = c.body;

        QEventLoop loop;
        bool clicked = false;
        bool stuck = false;
        // The click comes from inside the running loop; the loop only ends
        // through the event posted after it, so the loop survived the click.
        QTimer::singleShot(0, &form, [&] {
            button->click();
            clicked = true;
            QTimer::singleShot(0, &loop, [&loop] { loop.exit(0); });
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
            stuck = true;
            loop.exit(1);
        });
        watchdog.start(10000);
        const int code = loop.exec();
        watchdog.stop();

        EXPECT_EQ(code, 0);
        EXPECT_FALSE(stuck);
        EXPECT_TRUE(clicked);
        EXPECT_EQ(dialogs.events, QStringList{QString::fromUtf8(c.report)});
        EXPECT_EQ(form.completed, 0);

        // the next click computes normally
        form.body = [] {};
        button->click();
        EXPECT_EQ(form.completed, 1);
        EXPECT_EQ(dialogs.events.size(), 1);
    }
}

}  // namespace
}  // namespace vortan

#include "handler_boundary_test.moc"
