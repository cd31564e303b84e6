// Standard values behind the element labels of the L/PI window: the context
// menu of each label, the keyboard way to it, and the hint.
#include "networks/formclc.h"
#include "support/menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vortan {
namespace {

using testing::AddedLines;
using testing::Click;
using testing::Lines;
using testing::Texts;

using FormCLCValues = testing::MenuTest<TFormCLC>;

const QString Kopiuj = QStringLiteral("&Kopiuj");
// The window's own entry, which the labels' menus also start with; none in
// a build without the response window.
#ifdef VORTAN_WITH_RESPONSE_WINDOW
// and beside it, the design of a network that meets the limit
const QStringList NetworkResponse{QStringLiteral("-"), QStringLiteral("Charakterystyka sieci..."),
                                  QStringLiteral("Zaprojektuj sieć spełniającą normę…")};
const QStringList Greyed{QStringLiteral("-"), QStringLiteral("(Charakterystyka sieci...)"),
                         QStringLiteral("(Zaprojektuj sieć spełniającą normę…)")};
#else
const QStringList NetworkResponse;
const QStringList Greyed;
#endif

TEST_F(FormCLCValues, CapacitorOfThePiNetwork)
{
    Click(&form, "ButtonCLC");
    QMenu* menu = testing::RightClick(form.StaticText1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Lines(menu).first(), Kopiuj);
    EXPECT_EQ(AddedLines(menu),
              QStringList({"E6 poniżej: 1500 pF (-10,5 %)", "E6 powyżej: 2200 pF (+31,2 %)",
                           "E12 poniżej: 1500 pF (-10,5 %)", "E12 powyżej: 1800 pF (+7,4 %)",
                           "E24 poniżej: 1600 pF (-4,5 %)", "E24 powyżej: 1800 pF (+7,4 %)",
                           "Równolegle E12: 1500 pF i 180 pF = 1680 pF (+0,2 %)",
                           "Szeregowo E12: 27 nF i 1800 pF = 1688 pF (+0,7 %)",
                           "(E12 z trymerem: żaden trymer nie pasuje)"}));

    // each entry's hint says what choosing it copies
    const QString pair = "Równolegle E12: 1500 pF i 180 pF = 1680 pF (+0,2 %)";
    for (const QAction* action : menu->actions()) {
        if (action->text() == pair) {
            EXPECT_EQ(action->toolTip(), "Kopiuje do schowka liczbę 1680 (pF)");
        }
    }

    const auto before = Texts(&form);
    testing::Choose(menu, pair);
    EXPECT_EQ(testing::OpenMenu(), nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), "1680");
    EXPECT_EQ(Texts(&form), before);
    EXPECT_TRUE(dialogs.events.isEmpty());

    // the output side has a trimmer choice; it copies the fixed part
    menu = testing::RightClick(form.StaticText3);
    ASSERT_NE(menu, nullptr);
    const QString trimmed = "E12 z trymerem: 820 pF + trymer 6,5–30 pF (ustawiony na 18,1 pF)";
    EXPECT_EQ(AddedLines(menu).last(), trimmed);
    testing::Choose(menu, trimmed);
    EXPECT_EQ(QApplication::clipboard()->text(), "820");
}

TEST_F(FormCLCValues, KopiujCopiesTheLabel)
{
    Click(&form, "ButtonCLC");
    testing::Choose(testing::RightClick(form.StaticText2), Kopiuj);
    EXPECT_EQ(QApplication::clipboard()->text(), "3,14uH");
}

TEST_F(FormCLCValues, CoilAddsInSeriesAndHasNoTrimmer)
{
    Click(&form, "ButtonCLC");
    QMenu* menu = testing::RightClick(form.StaticText2);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(AddedLines(menu),
              QStringList({"E6 poniżej: 2,2 uH (-29,9 %)", "E6 powyżej: 3,3 uH (+5,1 %)",
                           "E12 poniżej: 2,7 uH (-14,0 %)", "E12 powyżej: 3,3 uH (+5,1 %)",
                           "E24 poniżej: 3 uH (-4,5 %)", "E24 powyżej: 3,3 uH (+5,1 %)",
                           "Szeregowo E12: 2,7 uH i 0,47 uH = 3,17 uH (+1,0 %)",
                           "Równolegle E12: 68 uH i 3,3 uH = 3,147 uH (+0,2 %)"}));
}

// The quantity follows the unit that the last calculation wrote.
TEST_F(FormCLCValues, HighPassTurnsTheSeriesLabelIntoACapacitor)
{
    Click(&form, "ButtonCL");
    ASSERT_EQ(form.StaticText2->text(), " 483,9pF");
    QMenu* menu = testing::RightClick(form.StaticText2);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(AddedLines(menu).mid(2, 2),
              QStringList({"E12 poniżej: 470 pF (-2,9 %)", "E12 powyżej: 560 pF (+15,7 %)"}));
}

TEST_F(FormCLCValues, NoValueBeforeACalculation)
{
    QMenu* menu = testing::RightClick(form.StaticText1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Lines(menu), QStringList({Kopiuj}) + Greyed +
                               QStringList({"-", "(Wartości znormalizowane: brak wartości)"}));
    EXPECT_TRUE(testing::HintOf(form.StaticText1).isEmpty());
}

// Labels take no focus: a keyboard request on a control without a menu of
// its own offers every shown element label.
TEST_F(FormCLCValues, KeyboardReachesTheLabels)
{
    Click(&form, "ButtonCLC");
    form.ButtonCLC->setFocus();
    for (auto open : {testing::PressMenuKey, testing::PressShiftF10}) {
        QMenu* menu = open(&form);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Lines(menu), QStringList({"1676,2pF", "3,14uH", "838,1pF"}) + NetworkResponse);
        testing::CloseMenus();
    }

    QMenu* submenu = testing::OpenSubmenu(testing::PressMenuKey(&form), "838,1pF");
    ASSERT_NE(submenu, nullptr);
    testing::Choose(submenu, "E24 powyżej: 910 pF (+8,6 %)");
    EXPECT_EQ(QApplication::clipboard()->text(), "910");
    EXPECT_EQ(testing::OpenMenu(), nullptr);

    // an L network hides the input side
    Click(&form, "ButtonLC");
    form.ButtonLC->setFocus();
    EXPECT_EQ(Lines(testing::PressShiftF10(&form)),
              QStringList({"3,63uH", "362,9pF"}) + NetworkResponse);
}

TEST_F(FormCLCValues, FieldsKeepTheirOwnMenu)
{
    form.EditRi->setFocus();
    QMenu* menu = testing::PressShiftF10(&form);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Lines(menu), testing::StandardLines(form.EditRi));
}

TEST_F(FormCLCValues, HintWithTheNearestE12Values)
{
    Click(&form, "ButtonCLC");
    EXPECT_EQ(testing::HintOf(form.StaticText3),
              "Najbliższe wartości E12: 820 pF (-2,2 %) i 1000 pF (+19,3 %)");
    EXPECT_EQ(testing::HintOf(form.StaticText2),
              "Najbliższe wartości E12: 2,7 uH (-14,0 %) i 3,3 uH (+5,1 %)");
}

}  // namespace
}  // namespace vortan
