// The network response window opened from the L/PI and LC matching windows
// through their context menus, with the module loaded as the program loads
// it, and following their later calculations.
#include "matching/formlcd.h"
#include "networks/formclc.h"
#include "response/responsehost.h"
#include "support/menus.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace vortan {
namespace {

using testing::Click;

const QString Entry = QStringLiteral("Charakterystyka sieci...");

// Finds a table of the response window by its accessible name and reads a
// row of it, cells joined by " | ".
QString Row(QWidget* window, const QString& table, const QString& first)
{
    for (const QTableWidget* t : window->findChildren<QTableWidget*>()) {
        if (t->accessibleName() != table) {
            continue;
        }
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->item(r, 0)->text() != first) {
                continue;
            }
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c) {
                cells << t->item(r, c)->text();
            }
            return cells.join(QStringLiteral(" | "));
        }
    }
    return QStringLiteral("<none>");
}

// The module as built, for every window test that may open it (the random
// walks choose menu entries too), before any test runs.
const bool kModuleFound = [] {
    qputenv("VORTAN_MODULE_PATH", VORTAN_TEST_MODULE_DIR);
    return true;
}();

template <class Form>
class ResponseLinkTest : public testing::MenuTest<Form> {
protected:
    QWidget* Response() { return this->form.template findChild<ResponseLink*>()->Window(); }
    void TearDown() override
    {
        testing::MenuTest<Form>::TearDown();
        if (QWidget* w = Response()) {
            w->close();
        }
    }
};

using FromFormCLC = ResponseLinkTest<TFormCLC>;
using FromFormLCd = ResponseLinkTest<TFormLCd>;

TEST_F(FromFormCLC, PiStartValuesFromAnElementLabel)
{
    // before any calculation there is no network to show
    QMenu* before = testing::RightClick(form.StaticText2);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(testing::Lines(before).mid(0, 3), QStringList({"&Kopiuj", "-", "(" + Entry + ")"}));
    testing::CloseMenus();

    Click(&form, "ButtonCLC");
    QMenu* menu = testing::RightClick(form.StaticText1);
    ASSERT_NE(menu, nullptr);
    // right after "Kopiuj", before the standard values
    EXPECT_EQ(testing::Lines(menu).mid(0, 4),
              QStringList({"&Kopiuj", "-", Entry, "-"}));
    testing::Choose(menu, Entry);
    EXPECT_TRUE(dialogs.events.isEmpty());
    QWidget* response = Response();
    ASSERT_NE(response, nullptr);
    EXPECT_TRUE(response->isVisible());
    EXPECT_EQ(response->windowTitle(), "Charakterystyka sieci — L/PI");
    // with the parts' losses at the coil's Q 200 and the capacitors' 1000
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C1"),
              "C1 | 1676,2 pF | 24,99 | 89,1 | 126,1 | 3,57 | 318");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "L"),
              "L | 3,14 uH | 75,04 | 218,9 | 309,6 | 2,92 | 639");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C2"),
              "C2 | 838,1 pF | 49,97 | 141,4 | 200,0 | 2,83 | 400");
    EXPECT_EQ(Row(response, "Podsumowanie: Wartości okna", "WFS (SWR) względem źródła 50 Ω"),
              "WFS (SWR) względem źródła 50 Ω | 2,09");
    EXPECT_EQ(Row(response, "Podsumowanie: Wartości okna", "Harmoniczna 3f"),
              "Harmoniczna 3f | −36,6 dBc (granica −50,0 dBc, brakuje 13,4 dB)");

    // a later calculation updates the open window
    testing::SetText(&form, "EditRo", "600");
    Click(&form, "ButtonCLC");
    EXPECT_NE(Row(response, "Elementy: Wartości okna", "C2"),
              "C2 | 838,1 pF | 49,97 | 141,4 | 200,0 | 2,83 | 400");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C2").section(" | ", 1, 1),
              form.StaticText3->text().trimmed().replace("pF", " pF"));

    // a failed read leaves the last network in the window
    const QString shown = Row(response, "Elementy: Wartości okna", "C1");
    testing::SetText(&form, "EditF", "x");
    Click(&form, "ButtonCLC");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C1"), shown);
}

TEST_F(FromFormCLC, LNetworkFromTheWindowMenuByKeyboard)
{
    Click(&form, "ButtonLC");
    // the Menu key with the focus on a button: the labels' submenus, then
    // the window's own entry
    form.ButtonLC->setFocus();
    QMenu* menu = testing::PressMenuKey(&form);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(testing::Lines(menu), QStringList({"3,63uH", "362,9pF", "-", Entry}));
    testing::Choose(menu, Entry);
    QWidget* response = Response();
    ASSERT_NE(response, nullptr);
    // the window's L: series coil, shunt capacitor across the 200 ohm load
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "L").section(" | ", 0, 1), "L | 3,63 uH");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C").section(" | ", 0, 1), "C | 362,9 pF");
    // matched but for the parts' losses
    EXPECT_EQ(Row(response, "Porównanie wariantów", "Dopasowanie dokładne").section(" | ", 2, 2),
              "1,01");
    EXPECT_EQ(Row(response, "Porównanie wariantów", "Wartości okna").section(" | ", 2, 2), "1,01");
}

TEST_F(FromFormLCd, BothSchemesAfterOblicz)
{
    Click(&form, "Button1");
    QMenu* menu = testing::RightClick(form.EditC2);
    ASSERT_NE(menu, nullptr);
    testing::Choose(menu, Entry);
    QWidget* response = Response();
    ASSERT_NE(response, nullptr);
    EXPECT_TRUE(Row(response, "Podsumowanie: Schemat 1", "Pasmo −3 dB")
                    .startsWith("Pasmo −3 dB | 0,368 MHz (żądane 0,365 MHz)"));
    EXPECT_TRUE(Row(response, "Podsumowanie: Schemat 2", "Pasmo −3 dB")
                    .startsWith("Pasmo −3 dB | 0,363 MHz (żądane 0,365 MHz)"));
    EXPECT_EQ(Row(response, "Elementy: Schemat 1", "C2").section(" | ", 1, 1), "46,0 pF");
    EXPECT_EQ(Row(response, "Elementy: Schemat 2", "C4").section(" | ", 1, 1), "533,7 pF");

    // a narrower wanted band, calculated again
    testing::SetText(&form, "EditB", "0,25");
    Click(&form, "Button1");
    EXPECT_TRUE(Row(response, "Podsumowanie: Schemat 1", "Pasmo −3 dB").contains("(żądane 0,250 MHz)"));
}

}  // namespace
}  // namespace vortan
