#include "app/form1.h"
#include "app/icon.h"
#include "app/program.h"
#include "resonance/formlc.h"
#include "support/recorder.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace vortan {
namespace {

using testing::RecordingDialogs;

class ProgramTest : public ::testing::Test {
protected:
    RecordingDialogs dialogs;
    ProgramWindows windows = CreateWindows(FieldContext{dialogs, u','});
    TForm1& main = *windows.Form1;
};

TEST_F(ProgramTest, WindowsAreCreatedHiddenInOrder)
{
    QStringList names;
    for (const auto& window : windows.owned) {
        names << window->objectName();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(window->isWindow());
    }
    EXPECT_EQ(names, (QStringList{"FormCLC", "FormInfo", "FormLCd", "FormLC"}));
    EXPECT_FALSE(main.isVisible());
}

TEST_F(ProgramTest, ShownWindowsBelongToTheMainWindow)
{
    main.show();
    main.ButtonLC->click();
    ASSERT_NE(windows.FormLC->windowHandle(), nullptr);
    EXPECT_EQ(windows.FormLC->windowHandle()->transientParent(), main.windowHandle());
}

TEST_F(ProgramTest, MainWindow)
{
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Vortan   v.1.04    Telmar"));
    EXPECT_EQ(main.size(), QSize(374, 78));
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main.ButtonLC->font().bold());
    EXPECT_TRUE(main.StaticText1->font().bold());
    main.show();
    EXPECT_EQ(main.focusWidget(), main.ButCLCopen);
    // tab order: CLC, LC, LC-D
    QWidget* next = main.ButCLCopen;
    for (QWidget* expected : {static_cast<QWidget*>(main.ButtonLC), static_cast<QWidget*>(main.Button1)}) {
        next = next->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, expected);
    }
}

TEST_F(ProgramTest, ButtonsShowTheirWindows)
{
    main.show();
    struct Case {
        QPushButton* button;
        QWidget* window;
    };
    const Case cases[] = {{main.ButtonLC, reinterpret_cast<QWidget*>(windows.FormLC)},
                          {main.Button1, reinterpret_cast<QWidget*>(windows.FormLCd)},
                          {main.ButCLCopen, reinterpret_cast<QWidget*>(windows.FormCLC)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        c.button->click();
        EXPECT_TRUE(c.window->isVisible());
        c.button->click();  // a second press changes nothing
        EXPECT_TRUE(c.window->isVisible());
    }
    EXPECT_FALSE(reinterpret_cast<QWidget*>(windows.FormInfo)->isVisible());
}

TEST_F(ProgramTest, ClosingHidesAndKeepsState)
{
    main.ButtonLC->click();
    windows.FormLC->EditQo->setText(QStringLiteral("abc"));
    windows.FormLC->close();
    EXPECT_FALSE(windows.FormLC->isVisible());
    main.ButtonLC->click();
    EXPECT_TRUE(windows.FormLC->isVisible());
    EXPECT_EQ(windows.FormLC->EditQo->text(), "abc");
}

TEST_F(ProgramTest, MinimisedWindowIsLeftAlone)
{
    main.ButtonLC->click();
    windows.FormLC->setWindowState(Qt::WindowMinimized);
    main.ButtonLC->click();
    EXPECT_TRUE(windows.FormLC->windowState() & Qt::WindowMinimized);
    // hidden while minimised, it comes back minimised
    windows.FormLC->hide();
    main.ButtonLC->click();
    EXPECT_TRUE(windows.FormLC->isVisible());
    EXPECT_TRUE(windows.FormLC->windowState() & Qt::WindowMinimized);
}

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheEventLoop)
{
    main.show();
    main.ButtonLC->click();
    main.Button1->click();
    main.ButCLCopen->click();
    bool stuck = false;
    QTimer::singleShot(0, &main, [this] { main.close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(stuck);
}

TEST(AppIcon, IsOpaqueAtEverySize)
{
    for (int size : {16, 32, 256}) {
        const QImage image = AppIconImage(size);
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.pixelColor(0, 0).alpha() == 255);
        EXPECT_TRUE(image.pixelColor(size / 2, size / 2).alpha() == 255);
    }
    // the square is yellow-green away from the drawing
    const QColor c = AppIconImage(32).pixelColor(4, 28);
    EXPECT_GT(c.green(), c.blue());
    EXPECT_GT(c.green(), 150);
}

TEST(AppIcon, WindowIconGivesTheDrawingAtTheSizeAskedFor)
{
    const QIcon icon = AppIcon();
    EXPECT_FALSE(icon.isNull());
    for (int size : {16, 32, 64, 128}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image, AppIconImage(size));
    }
    // a high-density screen gets the drawing at its own pixel size
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

TEST_F(ProgramTest, FieldsAreNamedAfterTheirLabels)
{
    struct Case {
        QWidget* window;
        const char* field;
        const char* name;
        const char* description;
    };
    auto* lc = reinterpret_cast<QWidget*>(windows.FormLC);
    auto* lcd = reinterpret_cast<QWidget*>(windows.FormLCd);
    auto* clc = reinterpret_cast<QWidget*>(windows.FormCLC);
    const Case cases[] = {
        {lc, "EditF", "F[MHz]", ""},        {lc, "EditQo", "Qo", "Dobroć własna"},
        {lc, "EditRo", "Ro[om]", "Impedancja obwodu"},
        {lc, "EditD", "D[mm]", "Średnica karkasu"}, {lc, "EditN", "N", "Ilość zwojów"},
        {lc, "EditDz", "D[mm]", "Średnica zewn."}, {lc, "EditAl", "Al[nH]", "Stała rdzenia"},
        {lcd, "EditF", "F[MHz]", "Częstotliwość"}, {lcd, "EditRg", "Rg[om]", "R generatora"},
        {lcd, "EditL1a", "L1[uH]", ""},      {lcd, "EditC4", "C4[pF]", ""},
        {clc, "EditRi", "Ri[om]", ""},       {clc, "EditRo", "Ro[om]", ""},
        {clc, "EditF", "f [MHz}", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = c.window->findChild<QLineEdit*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(field->accessibleDescription(), QString::fromUtf8(c.description));
    }
    // and no field of any window is left without a name
    for (QWidget* window : {lc, lcd, clc}) {
        for (auto* field : window->findChildren<QLineEdit*>()) {
            EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
        }
    }
}

TEST_F(ProgramTest, LabelsAreReadable)
{
    auto* clc = reinterpret_cast<QWidget*>(windows.FormCLC);
    auto* x2 = clc->findChild<QLabel*>(QStringLiteral("StaticText2"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(x2);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "X2");
}

}  // namespace
}  // namespace vortan
