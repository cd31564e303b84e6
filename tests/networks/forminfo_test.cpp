#include "networks/forminfo.h"
#include "support/menus.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <gtest/gtest.h>

namespace vortan {
namespace {

TEST(FormInfo, Window)
{
    TFormInfo info;
    EXPECT_EQ(info.windowTitle(), "CLC Info");
    EXPECT_EQ(info.size(), QSize(385, 189));
    EXPECT_FALSE(info.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(info.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(info.palette().color(QPalette::Window), info.palette().color(QPalette::Button));
    EXPECT_EQ(info.MemoInfo->geometry(), QRect(8, 8, 369, 169));
    EXPECT_EQ(info.MemoInfo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(info.MemoInfo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(FormInfo, Text)
{
    TFormInfo info;
    const QStringList lines = info.MemoInfo->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), "CLC v.1.0" + QString(23, ' ') + "Obliczanie obwodów" +
                                  QString(3, ' ') + "\"L\", \"PI\"");
    EXPECT_EQ(lines.value(1), QString(110, '-'));
    EXPECT_EQ(lines.value(28), QString(110, '-'));
    EXPECT_EQ(lines.value(19), "Obliczenie wartości elementów dla obwodu \"PI' - dolnoprzepustowego.");
    EXPECT_EQ(lines.size(), 33);
    EXPECT_FALSE(info.MemoInfo->toPlainText().contains(QLatin1Char('@')));
}

TEST(FormInfo, TypingChangesNothing)
{
    TFormInfo info;
    info.show();
    const QString text = info.MemoInfo->toPlainText();
    info.MemoInfo->setFocus();
    QTest::keyClicks(info.MemoInfo, "abc 1,5");
    QTest::keyClick(info.MemoInfo, Qt::Key_Backspace);
    QTest::keyClick(info.MemoInfo, Qt::Key_Delete);
    QTest::keyClick(info.MemoInfo, Qt::Key_Return);
    QTest::keyClick(info.MemoInfo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(info.MemoInfo->toPlainText(), text);
}

// The visible top-level windows titled so.
QList<QWidget*> WindowsTitled(const QString& title)
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            found << window;
        }
    }
    return found;
}

// A right click on the window's margin, beside the text, opens the window's
// own menu; its entry shows the licences, once however often it is chosen.
// The text takes most of the window: its own menu (Qt's copy and select
// all) ends with the same entry, by mouse and from the keyboard.
TEST(FormInfo, TextMenuEndsWithTheLicences)
{
    TFormInfo info;
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "Shift+F10" : "right click");
        QMenu* menu = nullptr;
        if (keyboard) {
            info.MemoInfo->setFocus();
            menu = testing::PressShiftF10(&info);
        } else {
            QTest::mouseClick(info.windowHandle(), Qt::RightButton, {},
                              info.MemoInfo->mapTo(&info, info.MemoInfo->rect().center()));
            menu = testing::OpenMenu();
        }
        ASSERT_NE(menu, nullptr);
        const QStringList lines = testing::Lines(menu);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.back(), "&Licencje");
        // Qt's own entries stay (untranslated in the tests)
        EXPECT_FALSE(lines.filter(QStringLiteral("Select All")).isEmpty())
            << lines.join(QLatin1Char('|')).toStdString();
        testing::CloseMenus();
    }
}

TEST(FormInfo, MenuOpensTheLicences)
{
    TFormInfo info;
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    for (int time = 0; time < 2; ++time) {
        QTest::mouseClick(info.windowHandle(), Qt::RightButton, {}, QPoint(3, 90));
        QMenu* menu = testing::OpenMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(testing::Lines(menu), QStringList({"&Licencje"}));
        testing::Choose(menu, "&Licencje");
    }
    testing::CloseMenus();
    const QList<QWidget*> shown = WindowsTitled("Licencje");
    ASSERT_EQ(shown.size(), 1);
    const auto* view = shown.first()->findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    const QString text = view->toPlainText();
    // the program's own licence in short, then the notice of every part of
    // another project that a package carries or the program uses
    for (const char* line : {
             "Vortan jest wolnym oprogramowaniem",
             "Vortan: licence and third-party notices",
             "Qt 6\n----\n",
             "(LGPL-3.0-only)",
             "QCustomPlot 2.1\n",
             "Copyright (C) 2011-2021 Emanuel Eichhammer",
             "GNU MPFR and GNU GMP\n",
             "(LGPL-3.0-or-later)",
             "Copyright 2023-2026 OpenMagnetics contributors",
             "(Apache-2.0)",
             "GCC-exception-3.1",
             "libwinpthread-1.dll",
             "\"MS Sans Serif\" from Wine's fonts",
             "(LGPL-2.1-or-later)",
             "Liberation Sans",
             "Where the licence texts are",
         }) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    }
}

}  // namespace
}  // namespace vortan
