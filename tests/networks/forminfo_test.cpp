#include "networks/forminfo.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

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

}  // namespace
}  // namespace vortan
