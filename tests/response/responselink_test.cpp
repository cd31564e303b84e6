// The network response window opened from the L/PI and LC matching windows
// through their context menus, with the module loaded as the program loads
// it, and following their later calculations.
#include "coilwork/coilworkwindow.h"
#include "matching/formlcd.h"
#include "networks/formclc.h"
#include "coilwork/coilmodel.h"
#include "response/responsehost.h"
#include "support/menus.h"
#include "support/outputtasks.h"
#include "synthesis/outputnetwork.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vortan {
namespace {

using testing::Click;

const QString Entry = QStringLiteral("Charakterystyka sieci...");
const QString DesignEntry = QStringLiteral("Zaprojektuj sieć spełniającą normę…");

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

QString Cell(QWidget* window, const QString& table, const QString& first)
{
    return Row(window, table, first).section(QStringLiteral(" | "), 1, 1);
}

// Every row of every table the response window shows, with its table's
// name; none while the window is hidden.
QStringList ShownRows(const QWidget* window)
{
    QStringList rows;
    if (window == nullptr || !window->isVisible()) {
        return rows;
    }
    for (const QTableWidget* t : window->findChildren<QTableWidget*>()) {
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells{t->accessibleName()};
            for (int c = 0; c < t->columnCount(); ++c) {
                cells << (t->item(r, c) != nullptr ? t->item(r, c)->text() : QString());
            }
            rows << cells.join(QStringLiteral(" | "));
        }
    }
    return rows;
}

// The rows of `before` that the window still shows.
QStringList StillShown(const QStringList& before, const QWidget* window)
{
    QStringList still;
    for (const QString& row : ShownRows(window)) {
        if (before.contains(row)) {
            still << row;
        }
    }
    return still;
}

// The entry as the control's menu offers it: "enabled", or "disabled: "
// and the hint that says why.
QString EntryState(QWidget* control, const QString& entry = Entry)
{
    QMenu* menu = testing::RightClick(control);
    QString state = QStringLiteral("<no entry>");
    if (menu != nullptr) {
        for (const QAction* action : menu->actions()) {
            if (action->text() == entry) {
                state = action->isEnabled() ? QStringLiteral("enabled")
                                            : "disabled: " + action->toolTip();
            }
        }
    }
    testing::CloseMenus();
    return state;
}

// A calculation that leaves the window with no network to analyse, or with
// one that cannot be analysed, or with a new one.
struct Boundary {
    const char* what;
    testing::Inputs inputs;
    const char* button;
    QStringList events;  // what the calculator window itself says
    QString entry;       // as EntryState gives it
};

const QString NoNetwork = QStringLiteral("disabled: Najpierw oblicz sieć.");
const QString BadResistance = QStringLiteral("disabled: Rezystancje muszą być większe od zera.");
const QString BadFrequency = QStringLiteral("disabled: Częstotliwość musi być większa od zera.");
const QString BadPart = QStringLiteral("disabled: Wartości elementów muszą być większe od zera.");
const QString BadQ = QStringLiteral("disabled: Dobroć musi być większa od zera.");
const QString DivisionByZero = QStringLiteral("error: Floating point division by zero.");
const QString Invalid = QStringLiteral("error: Invalid floating point operation.");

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
    void SetUp() override
    {
        testing::MenuTest<Form>::SetUp();
        // the figures below are for the window's own power and Q, not for
        // what an earlier run left in the settings
        QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).remove(QStringLiteral("networkResponse"));
    }
    void TearDown() override
    {
        testing::MenuTest<Form>::TearDown();
        if (QWidget* w = Response()) {
            w->close();
        }
    }

    // Each case after the `start` calculation, first with the response
    // window closed, then with it open on the start network: no exception
    // escapes, the window says only what it says itself, the entry in the
    // control's menu is offered or greyed out with its hint, and the open
    // window shows the new network (`showsNew` checks it) or nothing of the
    // old one.
    void ExpectBoundaries(const std::vector<Boundary>& cases, const std::function<void()>& start,
                          QWidget* control, const std::function<void(QWidget*)>& showsNew)
    {
        for (const bool open : {false, true}) {
            for (const Boundary& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (open ? ", the response window open" : ""));
                start();
                QStringList before;
                if (open) {
                    QMenu* menu = testing::RightClick(control);
                    ASSERT_NE(menu, nullptr);
                    testing::Choose(menu, Entry);
                    before = ShownRows(Response());
                    ASSERT_FALSE(before.isEmpty());
                }
                this->dialogs.events.clear();
                for (const auto& [field, text] : c.inputs) {
                    testing::SetText(&this->form, field, text);
                }
                EXPECT_NO_THROW(Click(&this->form, c.button));
                EXPECT_EQ(this->dialogs.events, c.events);
                EXPECT_EQ(EntryState(control), c.entry);
                if (!open) {
                    continue;
                }
                if (c.entry == "enabled") {
                    showsNew(Response());
                    EXPECT_NE(ShownRows(Response()), before);
                } else {
                    EXPECT_EQ(StillShown(before, Response()), QStringList());
                }
            }
        }
    }
};

using FromFormCLC = ResponseLinkTest<TFormCLC>;
using FromFormLCd = ResponseLinkTest<TFormLCd>;

// The element values the L/PI window shows, as the response window writes
// them, in any order.
QStringList LabelValues(const TFormCLC& form)
{
    QStringList values;
    for (const QLabel* label : {form.StaticText1, form.StaticText2, form.StaticText3}) {
        if (label->isVisibleTo(&form)) {
            values << label->text().trimmed().replace("pF", " pF").replace("uH", " uH");
        }
    }
    values.sort();
    return values;
}

QStringList WindowValues(QWidget* response)
{
    QStringList values;
    for (const QString& row : ShownRows(response)) {
        if (row.startsWith("Elementy: Wartości okna | ")) {
            values << row.section(" | ", 2, 2);
        }
    }
    values.sort();
    return values;
}

TEST_F(FromFormCLC, BoundaryCalculations)
{
    const std::vector<Boundary> cases = {
        {"PI of negative resistances", {{"EditRi", "-50"}, {"EditRo", "-200"}}, "ButtonCLC", {},
         BadResistance},
        {"L-C of negative resistances", {{"EditRi", "-50"}, {"EditRo", "-200"}}, "ButtonLC",
         {Invalid}, NoNetwork},
        {"PI with Ri 0", {{"EditRi", "0"}}, "ButtonCLC", {DivisionByZero}, NoNetwork},
        {"C-L with Ri 0", {{"EditRi", "0"}}, "ButtonCL", {DivisionByZero}, NoNetwork},
        {"PI at a negative f", {{"EditF", "-3,8"}}, "ButtonCLC", {}, BadFrequency},
        {"C-L at a negative f", {{"EditF", "-3,8"}}, "ButtonCL", {}, BadFrequency},
        {"PI at f 0", {{"EditF", "0"}}, "ButtonCLC", {DivisionByZero}, NoNetwork},
        {"L-C of equal resistances", {{"EditRo", "50"}}, "ButtonLC",
         {"message: Za mała różnica między Ri a Ro!"}, NoNetwork},
        {"Reset", {}, "Button1", {}, NoNetwork},
        {"a new PI", {{"EditRo", "600"}}, "ButtonCLC", {}, "enabled"},
        {"a new C-L", {{"EditRo", "600"}}, "ButtonCL", {}, "enabled"},
    };
    // the start values' PI
    const auto start = [this] {
        Click(&form, "Button1");
        Click(&form, "ButtonCLC");
    };
    ExpectBoundaries(cases, start, form.StaticText2, [this](QWidget* response) {
        EXPECT_EQ(WindowValues(response), LabelValues(form));
    });
}

TEST_F(FromFormCLC, PiStartValuesFromAnElementLabel)
{
    // before any calculation there is no network to show
    QMenu* before = testing::RightClick(form.StaticText2);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(testing::Lines(before).mid(0, 4),
              QStringList({"&Kopiuj", "-", "(" + Entry + ")", "(" + DesignEntry + ")"}));
    testing::CloseMenus();

    Click(&form, "ButtonCLC");
    QMenu* menu = testing::RightClick(form.StaticText1);
    ASSERT_NE(menu, nullptr);
    // right after "Kopiuj", the design beside it, before the standard values
    EXPECT_EQ(testing::Lines(menu).mid(0, 5),
              QStringList({"&Kopiuj", "-", Entry, DesignEntry, "-"}));
    testing::Choose(menu, Entry);
    EXPECT_TRUE(dialogs.events.isEmpty());
    QWidget* response = Response();
    ASSERT_NE(response, nullptr);
    EXPECT_TRUE(response->isVisible());
    EXPECT_EQ(response->windowTitle(), "Charakterystyka sieci — L/PI");
    // with the parts' losses at the coil's Q 200 and the capacitors' 1000
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C1"),
              "C1 | 1676,2 pF | 24,99 | 89,1 | 126,1 | 3,57 | 318 | 252 V → 300 V");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "L"),
              "L | 3,14 uH | 75,04 | 218,9 | 309,6 | 2,92 | 639 | ");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C2"),
              "C2 | 838,1 pF | 49,97 | 141,4 | 200,0 | 2,83 | 400 | 400 V → 400 V");
    EXPECT_EQ(Row(response, "Podsumowanie: Wartości okna", "WFS (SWR) względem źródła 50 Ω"),
              "WFS (SWR) względem źródła 50 Ω | 2,09");
    EXPECT_EQ(Row(response, "Podsumowanie: Wartości okna", "Harmoniczna 3f"),
              "Harmoniczna 3f | −36,6 dBc (granica −50,0 dBc, brakuje 13,4 dB)");

    // a later calculation updates the open window
    testing::SetText(&form, "EditRo", "600");
    Click(&form, "ButtonCLC");
    EXPECT_NE(Row(response, "Elementy: Wartości okna", "C2"),
              "C2 | 838,1 pF | 49,97 | 141,4 | 200,0 | 2,83 | 400 | 400 V → 400 V");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C2").section(" | ", 1, 1),
              form.StaticText3->text().trimmed().replace("pF", " pF"));

    // a failed read leaves the last network in the window
    const QString shown = Row(response, "Elementy: Wartości okna", "C1");
    testing::SetText(&form, "EditF", "x");
    Click(&form, "ButtonCLC");
    EXPECT_EQ(Row(response, "Elementy: Wartości okna", "C1"), shown);
}

// The coil window opened from the response window's coil row follows the
// L/PI window's network as it is calculated anew (to 28 MHz); calculated
// again while the response window is closed, it says it no longer matches.
TEST_F(FromFormCLC, CoilWindowFollowsTheNetworkOrSaysItNoLongerMatches)
{
    Click(&form, "ButtonCLC");
    QMenu* menu = testing::RightClick(form.StaticText1);
    ASSERT_NE(menu, nullptr);
    testing::Choose(menu, Entry);
    QWidget* response = Response();
    ASSERT_NE(response, nullptr);
    QTableWidget* parts = nullptr;
    for (QTableWidget* t : response->findChildren<QTableWidget*>()) {
        if (t->accessibleName() == "Elementy: Wartości okna") {
            parts = t;
        }
    }
    ASSERT_NE(parts, nullptr);
    int row = 0;
    while (row < parts->rowCount() && parts->item(row, 0)->text() != "L") {
        ++row;
    }
    ASSERT_LT(row, parts->rowCount());
    const QPoint at = parts->visualItemRect(parts->item(row, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, parts->viewport()->mapToGlobal(at));
    QApplication::sendEvent(parts->viewport(), &event);
    auto* rowMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(rowMenu, nullptr);
    for (QAction* action : rowMenu->actions()) {
        if (action->text() == "Cewka w pracy…") {
            action->trigger();
        }
    }
    rowMenu->close();
    QCoreApplication::processEvents();  // what the entry queued
    CoilWorkWindow* coil = SharedCoilWorkWindow();
    ASSERT_NE(coil, nullptr);
    const QString origin = "L sieci PI z okna L/PI, „Wartości okna”";
    EXPECT_TRUE(coil->OriginText().startsWith(origin + " przy 3,8 MHz i 100 W; ")) << coil->OriginText().toStdString();

    testing::SetText(&form, "EditF", "28");
    Click(&form, "ButtonCLC");
    EXPECT_TRUE(coil->OriginText().startsWith(origin + " przy 28 MHz i 100 W; ")) << coil->OriginText().toStdString();
    QLineEdit* f = nullptr;
    for (QLineEdit* field : coil->findChildren<QLineEdit*>()) {
        if (field->accessibleName() == "f [MHz]") {
            f = field;
        }
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text(), "28");

    response->close();
    testing::SetText(&form, "EditF", "7,1");
    Click(&form, "ButtonCLC");
    EXPECT_EQ(f->text(), "28");
    EXPECT_EQ(coil->OriginText(), "Nie odpowiada już: " + origin + " przy 28 MHz i 100 W — sieć policzono od nowa, "
                                  "gdy okno „Charakterystyka sieci” było zamknięte.");
    coil->close();
}

// The designed Q of a PI 50 → 100 Ω, 3·√2 = 4,2426: one decimal in the
// L/PI window, three figures in the response window's title.
TEST_F(FromFormCLC, TitleGivesTheQToThreeFigures)
{
    testing::SetText(&form, "EditRo", "100");
    Click(&form, "ButtonCLC");
    EXPECT_EQ(form.StaticTextQ->text(), "Q= 4,2");
    QMenu* menu = testing::RightClick(form.StaticText2);
    ASSERT_NE(menu, nullptr);
    testing::Choose(menu, Entry);
    QWidget* response = Response();
    ASSERT_NE(response, nullptr);
    QStringList titles;
    for (const QLabel* label : response->findChildren<QLabel*>()) {
        if (label->text().startsWith("Sieć PI")) {
            titles << label->text();
        }
    }
    EXPECT_EQ(titles, QStringList{"Sieć PI, f = 3,800 MHz, Ri = 50 Ω → Ro = 100 Ω, Q = 4,24"});
}

TEST_F(FromFormCLC, LNetworkFromTheWindowMenuByKeyboard)
{
    Click(&form, "ButtonLC");
    // the Menu key with the focus on a button: the labels' submenus, then
    // the window's own entry
    form.ButtonLC->setFocus();
    QMenu* menu = testing::PressMenuKey(&form);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(testing::Lines(menu), QStringList({"3,63uH", "362,9pF", "-", Entry, DesignEntry}));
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

TEST_F(FromFormLCd, BoundaryCalculations)
{
    const testing::Inputs startValues = {{"EditF", "3,65"}, {"EditQo", "100"}, {"EditB", "0,365"},
                                         {"EditRg", "18000"}, {"EditCg", "1,7"},
                                         {"EditRl", "50"}};
    const std::vector<Boundary> cases = {
        {"negative Rg and Rl", {{"EditRg", "-18000"}, {"EditRl", "-50"}}, "Button1", {},
         BadResistance},
        {"negative Rg", {{"EditRg", "-18000"}}, "Button1", {Invalid}, NoNetwork},
        {"negative Rl", {{"EditRl", "-50"}}, "Button1", {Invalid}, NoNetwork},
        // scheme 1 done, scheme 2 failed
        {"negative F", {{"EditF", "-3,65"}}, "Button1", {Invalid}, BadFrequency},
        {"F 0", {{"EditF", "0"}}, "Button1", {DivisionByZero}, NoNetwork},
        {"negative Qo", {{"EditQo", "-1000"}, {"EditB", "0,1"}}, "Button1", {}, BadQ},
        {"Qo 0", {{"EditQo", "0"}}, "Button1", {DivisionByZero}, NoNetwork},
        // C1 and C3 come out negative
        {"Cg beyond the tuning", {{"EditCg", "1000"}}, "Button1", {}, BadPart},
        {"negative Cg", {{"EditCg", "-100"}}, "Button1", {}, BadPart},
        // no capacitance of the generator's own
        {"Cg 0", {{"EditCg", "0"}}, "Button1", {}, "enabled"},
    };
    const auto start = [this, &startValues] {
        for (const auto& [field, text] : startValues) {
            testing::SetText(&form, field, text);
        }
        Click(&form, "Button1");
    };
    ExpectBoundaries(cases, start, form.EditC2, [this](QWidget* response) {
        EXPECT_EQ(Cell(response, "Elementy: Schemat 1", "C1"),
                  form.EditC1->text().trimmed() + " pF");
        EXPECT_EQ(Cell(response, "Elementy: Schemat 1", "C2"),
                  form.EditC2->text().trimmed() + " pF");
        EXPECT_EQ(Cell(response, "Elementy: Schemat 2", "C3"),
                  form.EditC3->text().trimmed() + " pF");
    });
}


// The design entry beside the response entry: only in the L/PI window, for
// a PI or an L it has computed; greyed out with why before.
TEST_F(FromFormCLC, DesignEntryForAPiOrAnL)
{
    EXPECT_EQ(EntryState(form.StaticText2, DesignEntry), NoNetwork);
    Click(&form, "ButtonCLC");
    EXPECT_EQ(EntryState(form.StaticText2, DesignEntry), "enabled");
    Click(&form, "ButtonLC");
    EXPECT_EQ(EntryState(form.StaticText1, DesignEntry), "enabled");
    testing::SetText(&form, "EditRo", "50");
    Click(&form, "ButtonLC");
    EXPECT_EQ(EntryState(form.StaticText1, DesignEntry), NoNetwork);
}

TEST_F(FromFormLCd, NoDesignEntry)
{
    Click(&form, "Button1");
    EXPECT_EQ(EntryState(form.EditC2), "enabled");
    EXPECT_EQ(EntryState(form.EditC2, DesignEntry), "<no entry>");
}

// A sound ladder between the start values' 50 and 200 ohm: the window's PI
// with a trap capacitor beside its coil.
NetworkCase::Designed StartDesign()
{
    Ladder ladder;
    ladder.source = 50;
    ladder.load = 200;
    ladder.elements = {{"C1", Placement::Shunt, Part::Capacitor, 1676e-12, 1000},
                       {"L2", Placement::Series, Part::Inductor, 3.14e-6, 150, 50e-12, 2000},
                       {"C3", Placement::Shunt, Part::Capacitor, 838e-12, 1000}};
    return {"PI + pułapka", ladder};
}

DesignStart StartOf(const NetworkCase& network, double watts)
{
    DesignStart start;
    start.networkCase = network;
    start.watts = watts;
    return start;
}

QStringList Tabs(QWidget* response)
{
    QStringList names;
    if (const auto* tabs = response->findChild<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            names << tabs->tabText(i);
        }
    }
    return names;
}

// What the design window hands over shows beside the L/PI window's network,
// at the design's power, and stays while the window calculates the same f,
// Ri and Ro again; another Ro, or none, drops it for good.
TEST_F(FromFormCLC, DesignedNetworkKeptWhileTheTaskStays)
{
    Click(&form, "ButtonCLC");
    auto* link = form.findChild<ResponseLink*>();
    ASSERT_NE(link, nullptr);
    link->ShowDesigned(StartOf(*link->Analysable(nullptr), 400), StartDesign(), false);
    EXPECT_TRUE(dialogs.events.isEmpty()) << dialogs.events.join(" | ").toStdString();
    QWidget* response = Response();
    ASSERT_NE(response, nullptr);
    EXPECT_TRUE(response->isVisible());
    EXPECT_EQ(Tabs(response).last(2), QStringList({"Projekt: PI + pułapka", "Porównanie"}));
    EXPECT_EQ(Row(response, "Elementy: Projekt: PI + pułapka", "L2").section(" | ", 0, 1), "L2 | 3,14 uH");
    EXPECT_EQ(Row(response, "Elementy: Projekt: PI + pułapka", "C2 (|| L2)").section(" | ", 0, 1),
              "C2 (|| L2) | 50,0 pF");
    // the limit at 400 W: 43 + 26 dB asks more than 50, so 50
    EXPECT_EQ(Cell(response, "Podsumowanie: Projekt: PI + pułapka", "Granica harmonicznych"),
              "−50,0 dBc dla 400 W PEP (ITU RR Dod. 3, amatorskie < 30 MHz)");

    Click(&form, "ButtonCLC");
    EXPECT_TRUE(Tabs(response).contains("Projekt: PI + pułapka"));
    // closed, the same task calculated again keeps it too
    response->close();
    Click(&form, "ButtonCLC");
    EXPECT_TRUE(link->Designed());
    QMenu* menu = testing::RightClick(form.StaticText2);
    ASSERT_NE(menu, nullptr);
    testing::Choose(menu, Entry);
    EXPECT_TRUE(Tabs(response).contains("Projekt: PI + pułapka"));

    // another load: not the network it was designed for
    testing::SetText(&form, "EditRo", "600");
    Click(&form, "ButtonCLC");
    EXPECT_FALSE(Tabs(response).contains("Projekt: PI + pułapka"));
    EXPECT_FALSE(link->Designed());
    testing::SetText(&form, "EditRo", "200");
    Click(&form, "ButtonCLC");
    EXPECT_FALSE(Tabs(response).contains("Projekt: PI + pułapka"));

    // and Reset, while the window is closed
    link->ShowDesigned(StartOf(*link->Analysable(nullptr), 100), StartDesign(), false);
    EXPECT_TRUE(Tabs(response).contains("Projekt: PI + pułapka"));
    response->close();
    Click(&form, "Button1");
    EXPECT_FALSE(link->Designed());

    // a ladder for other resistances is said, not shown
    Click(&form, "ButtonCLC");
    NetworkCase::Designed other = StartDesign();
    other.ladder.load = 50;
    dialogs.events.clear();
    link->ShowDesigned(StartOf(*link->Analysable(nullptr), 100), other, false);
    EXPECT_EQ(dialogs.events, QStringList{"message: Zaprojektowanej sieci nie da się pokazać: "
                                          "nie łączy Ri z Ro tej sieci PI lub L."});
    EXPECT_FALSE(link->Designed());
}

// With `sheet`, its build sheet opens in the print preview, after the
// design window's call has returned.
TEST_F(FromFormCLC, DesignedNetworkWithItsBuildSheet)
{
    Click(&form, "ButtonCLC");
    auto* link = form.findChild<ResponseLink*>();
    ASSERT_NE(link, nullptr);
    QString previewed;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // (the print preview of the module, which this program does not link)
        QWidget* preview = QApplication::activeModalWidget();
        if (preview != nullptr && preview->inherits("QPrintPreviewDialog")) {
            previewed = preview->windowTitle();
            preview->close();
        }
    });
    closer.start(10);
    link->ShowDesigned(StartOf(*link->Analysable(nullptr), 100), StartDesign(), true);
    EXPECT_EQ(previewed, "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !previewed.isEmpty(); }, 30000)) << "no preview";
    EXPECT_EQ(previewed, "Arkusz montażowy");
}

// "Zaprojektuj sieć spełniającą normę…" opens the design window of the
// module for the L/PI window's network; a module that makes none is said.
TEST_F(FromFormCLC, DesignEntryOpensTheDesignWindow)
{
    Click(&form, "ButtonCLC");
    ResponseViewFactory* factory = LoadResponseModule(nullptr);
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<DesignView> probe(factory->CreateDesignView(u',', dialogs, nullptr));
    QMenu* menu = testing::RightClick(form.StaticText2);
    ASSERT_NE(menu, nullptr);
    testing::Choose(menu, DesignEntry);
    auto* link = form.findChild<ResponseLink*>();
    if (probe == nullptr) {
        EXPECT_EQ(dialogs.events, QStringList{"message: Nie można otworzyć okna projektu sieci wyjściowej: "
                                              "moduł go nie zawiera."});
        EXPECT_EQ(link->DesignWindow(), nullptr);
    } else {
        EXPECT_TRUE(dialogs.events.isEmpty()) << dialogs.events.join(" | ").toStdString();
        ASSERT_NE(link->DesignWindow(), nullptr);
        EXPECT_TRUE(link->DesignWindow()->isVisible());
        link->DesignWindow()->close();
    }
}

// The coil the design needs, wound as the coil window proposes: the PI
// start values' coil (3,1428 uH at 3,8 MHz, 218,9 V across it, 100 W),
// whose proposed winding works (see the coil window's rows), from two
// threads at once, each given the same; none for a coil no core takes (1 uH
// at 1 MHz with 100 kV across it) nor for one that is no coil.
TEST_F(FromFormCLC, WindsTheDesignsCoilsThroughTheCoilModel)
{
    auto* link = form.findChild<ResponseLink*>();
    ASSERT_NE(link, nullptr);
    const CoilRequest request{"L", 3.142809e-6, 3.8e6, 218.876, 2.92, 100};
    std::optional<WoundCoil> first;
    std::optional<WoundCoil> second;
    std::thread a([&] { first = link->WindCoil(request); });
    std::thread b([&] { second = link->WindCoil(request); });
    a.join();
    b.join();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    const std::optional<CoilWinding> proposed = ProposeWinding(3.142809, 3.8, 218.876, 100.0);
    ASSERT_TRUE(proposed);
    const CoilEvaluation coil = EvaluateWinding(*proposed, 3.142809, 3.8, 218.876, 100.0);
    EXPECT_TRUE(first->works);
    EXPECT_EQ(first->winding, WindingText(*proposed, coil, u',').toStdString());
    EXPECT_EQ(first->verdict, coil.conclusion.toStdString());
    EXPECT_TRUE(QString::fromStdString(first->verdict).startsWith("Cewka się nada: ")) << first->verdict;
    EXPECT_NEAR(first->L_H, coil.InductanceAtF_uH() * 1e-6, 1e-12);
    // whole turns and the core's tolerance of µ: within a few per cent of the L asked
    EXPECT_NEAR(first->L_H, request.L_H, 0.05 * request.L_H);
    EXPECT_EQ(first->Q, *coil.Q());
    EXPECT_GT(first->Q, 20);
    EXPECT_EQ(second->winding, first->winding);
    EXPECT_EQ(second->L_H, first->L_H);

    EXPECT_FALSE(link->WindCoil({"L", 1e-6, 1e6, 1e5, 1, 1000}));
    EXPECT_FALSE(link->WindCoil({"L", std::nan(""), 3.8e6, 100, 1, 100}));
    EXPECT_FALSE(link->WindCoil({"L", -1e-6, 3.8e6, 100, 1, 100}));
}


// The whole hand-over: the L/PI window's start values (3,8 MHz, 50 to
// 200 ohm) designed for 80 m at 100 W, its coils wound through the link
// from the design's worker threads, the best candidate as bought shown
// beside the window's PI: it holds the limit (50 dB at 100 W below 30 MHz)
// at every harmonic where the window's own PI falls 25 dB short at 2f.
TEST_F(FromFormCLC, DesignForEightyMetresShowsPassing)
{
    Click(&form, "ButtonCLC");
    auto* link = form.findChild<ResponseLink*>();
    ASSERT_NE(link, nullptr);
    OutputTask task = testing::EightyMetresTask();
    task.builds = 200;
    const OutputDesign design =
        DesignOutputNetwork(task, [link](const CoilRequest& coil) { return link->WindCoil(coil); });
    ASSERT_FALSE(design.candidates.empty());
    const Candidate& best = design.candidates.front();
    ASSERT_TRUE(best.found) << design.detail;
    link->ShowDesigned(StartOf(*link->Analysable(nullptr), 100), {"najlepszy", best.rounded.ladder}, false);
    EXPECT_TRUE(dialogs.events.isEmpty()) << dialogs.events.join(" | ").toStdString();
    QWidget* response = Response();
    ASSERT_NE(response, nullptr);
    for (const char* k : {"2", "3", "4", "5"}) {
        const QString row = Cell(response, "Podsumowanie: Projekt: najlepszy", QString("Harmoniczna %1f").arg(k));
        EXPECT_TRUE(row.endsWith("(granica −50,0 dBc, spełniona)")) << row.toStdString();
    }
    EXPECT_TRUE(Cell(response, "Podsumowanie: Wartości okna", "Harmoniczna 2f").endsWith("brakuje 25,2 dB)"));
    // every part of it a row of its own, a trap's capacitor after its coil
    int rows = 0;
    for (const QString& row : ShownRows(response)) {
        rows += row.startsWith("Elementy: Projekt: najlepszy | ") ? 1 : 0;
    }
    std::size_t parts = 0;
    for (const Element& e : best.rounded.ladder.elements) {
        parts += e.IsResonator() ? 2 : 1;
    }
    EXPECT_EQ(rows, static_cast<int>(parts));
}

}  // namespace
}  // namespace vortan
