#include "networks/formclc.h"
#include "support/recorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vortan {
namespace {

using testing::Changed;
using testing::Click;
using testing::FocusName;
using testing::RecordingDialogs;
using testing::SetText;
using testing::Texts;

// Object names of the window's hidden controls, sorted.
QStringList Hidden(QWidget* window)
{
    QStringList names;
    for (auto* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden()) {
            names << child->objectName();
        }
    }
    names.sort();
    return names;
}

// What each completed action leaves hidden.
enum class Schematic { Start, LInput, LOutput, Pi };

QStringList HiddenIn(Schematic state)
{
    QStringList names;
    switch (state) {
    case Schematic::Start:
        names = {"StaticTextQ", "StaticTextA2f", "StaticTextA3f"};
        break;
    case Schematic::LInput:
        names = {"StaticText3", "Shape9", "Shape8", "Shape12", "StaticTextA2f", "StaticTextA3f"};
        break;
    case Schematic::LOutput:
        names = {"StaticText1", "Shape1", "Shape6", "Shape10", "StaticTextA2f", "StaticTextA3f"};
        break;
    case Schematic::Pi:
        break;
    }
    names.sort();
    return names;
}

using FormCLCTest = testing::WindowTest<TFormCLC>;

TEST_F(FormCLCTest, Start)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("CLC -  dopasowanie \"L\", \"PI\""));
    EXPECT_EQ(form.size(), QSize(304, 200));
    EXPECT_EQ(FocusName(&form), "EditRi");
    const auto texts = Texts(&form);
    const std::map<QString, QString> expected = {
        {"EditRi", "50"},        {"EditRo", "200"},           {"EditF", "3,80"},
        {"StaticText1", "X1"},   {"StaticText2", "X2"},       {"StaticText3", "X3"},
        {"StaticText4", "Ri[om]"}, {"StaticText5", "Ro[om]"}, {"StaticText6", "f [MHz}"},
        {"StaticText7", "Oblicz:"}, {"StaticTextQ", "Q="},    {"StaticTextA2f", "A(2f)="},
        {"StaticTextA3f", "A(3f)="}};
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(texts.value(name), text) << name.toStdString();
    }
    EXPECT_EQ(form.ButtonLC->text(), "\"L-C\"");
    EXPECT_EQ(form.ButtonCL->text(), "\"C-L\"");
    EXPECT_EQ(form.ButtonCLC->text(), "\"PI\"");
    EXPECT_EQ(Hidden(&form), HiddenIn(Schematic::Start));
}

struct Plan {
    const char* name;
    const char* button;
    testing::Inputs inputs;
    QStringList events;
    QString focus;                // empty: the focus stays on the clicked button
    testing::TextsAfter changed;  // every text that changes, with its new value
    Schematic schematic;
    const char* before = nullptr;        // a button clicked first, with the start values
};

void PrintTo(const Plan& plan, std::ostream* os)
{
    *os << plan.name;
}

class NetworkPlan : public FormCLCTest, public ::testing::WithParamInterface<Plan> {};

TEST_P(NetworkPlan, Runs)
{
    const Plan& plan = GetParam();
    if (plan.before != nullptr) {
        Click(&form, plan.before);
        ASSERT_TRUE(dialogs.events.isEmpty());
    }
    testing::ExpectClick(&form, dialogs, plan.button, plan.inputs, plan.events, plan.focus,
                         plan.changed);
    EXPECT_EQ(Hidden(&form), HiddenIn(plan.schematic));
}

const QString TooSmall = QStringLiteral("message: Za mała różnica między Ri a Ro!");
const QString DivisionByZero = QStringLiteral("error: Floating point division by zero.");
const QString Invalid = QStringLiteral("error: Invalid floating point operation.");
using S = Schematic;

INSTANTIATE_TEST_SUITE_P(
    LButtons, NetworkPlan,
    ::testing::Values(
        Plan{"LC_start", "ButtonLC", {}, {}, {},
             {{"StaticText2", " 3,63uH"}, {"StaticText3", " 362,9pF"}, {"StaticTextQ", "Q= 1,7"}},
             S::LOutput},
        Plan{"CL_start", "ButtonCL", {}, {}, {},
             {{"StaticText2", " 483,9pF"}, {"StaticText3", " 4,84uH"}, {"StaticTextQ", "Q= 1,7"}},
             S::LOutput},
        Plan{"LC_input_larger", "ButtonLC", {{"EditRi", "200"}, {"EditRo", "50"}}, {}, {},
             {{"StaticText2", " 3,63uH"}, {"StaticText1", " 362,9pF"}, {"StaticTextQ", "Q= 1,7"}},
             S::LInput},
        Plan{"CL_input_larger", "ButtonCL", {{"EditRi", "200"}, {"EditRo", "50"}}, {}, {},
             {{"StaticText2", " 483,9pF"}, {"StaticText1", " 4,84uH"}, {"StaticTextQ", "Q= 1,7"}},
             S::LInput},
        Plan{"LC_Q_of_one", "ButtonLC", {{"EditRi", "100"}, {"EditRo", "50"}, {"EditF", "10,00"}},
             {}, {},
             {{"StaticText2", " 0,80uH"}, {"StaticText1", " 159,2pF"}, {"StaticTextQ", "Q= 1,0"}},
             S::LInput},
        Plan{"CL_Q_of_one", "ButtonCL", {{"EditRi", "100"}, {"EditRo", "50"}, {"EditF", "10,00"}},
             {}, {},
             {{"StaticText2", " 318,5pF"}, {"StaticText1", " 1,59uH"}, {"StaticTextQ", "Q= 1,0"}},
             S::LInput},
        Plan{"LC_difference_of_one", "ButtonLC", {{"EditRo", "51"}}, {}, {},
             {{"StaticText2", " 0,30uH"}, {"StaticText3", " 116,2pF"}, {"StaticTextQ", "Q= 0,1"}},
             S::LOutput},
        Plan{"LC_equal", "ButtonLC", {{"EditRo", "50"}}, {TooSmall}, {}, {}, S::Start},
        Plan{"CL_difference_below_one", "ButtonCL", {{"EditRo", "50,5"}}, {TooSmall}, {}, {},
             S::Start},
        Plan{"LC_bad_F", "ButtonLC", {{"EditF", ""}, {"EditRi", "x"}},
             {"message: Zła wartość F!"}, "EditF", {}, S::Start},
        Plan{"LC_bad_Ri", "ButtonLC", {{"EditRi", "5 0"}}, {"message: Zła wartość Ri!"}, "EditRi",
             {}, S::Start},
        Plan{"CL_bad_Ro", "ButtonCL", {{"EditRo", "1.5"}}, {"message: Zła wartość Ro!"}, "EditRo",
             {}, S::Start},
        Plan{"LC_f_zero", "ButtonLC", {{"EditF", "0"}}, {DivisionByZero}, {}, {}, S::Start},
        // the series text is written before Xp = 0/0 fails
        Plan{"LC_Ri_zero", "ButtonLC", {{"EditRi", "0"}}, {Invalid}, {},
             {{"StaticText2", " 0,00uH"}}, S::Start},
        Plan{"CL_Ri_zero", "ButtonCL", {{"EditRi", "0"}}, {DivisionByZero}, {}, {}, S::Start},
        Plan{"LC_after_PI", "ButtonLC", {}, {}, {},
             {{"StaticText2", " 3,63uH"}, {"StaticText3", " 362,9pF"}, {"StaticTextQ", "Q= 1,7"}},
             S::LOutput, "ButtonCLC"},
        Plan{"LC_failure_keeps_PI_schematic", "ButtonLC", {{"EditRo", "50"}}, {TooSmall}, {}, {},
             S::Pi, "ButtonCLC"}),
    [](const auto& info) { return std::string(info.param.name); });

const std::map<QString, QString> PiStart = {
    {"StaticText1", " 1676,2pF"}, {"StaticText3", " 838,1pF"},
    {"StaticText2", " 3,14uH"},   {"StaticTextQ", "Q= 6,0"},
    {"StaticTextA2f", "A(2f)= 31,1dB"}, {"StaticTextA3f", "A(3f)= 43,2dB"}};

INSTANTIATE_TEST_SUITE_P(
    PiButton, NetworkPlan,
    ::testing::Values(
        Plan{"PI_start", "ButtonCLC", {}, {}, {}, PiStart, S::Pi},
        Plan{"PI_input_larger", "ButtonCLC", {{"EditRi", "200"}, {"EditRo", "50"}}, {}, {},
             {{"StaticText1", " 838,1pF"}, {"StaticText3", " 1676,2pF"},
              {"StaticText2", " 3,14uH"}, {"StaticTextQ", "Q= 6,0"},
              {"StaticTextA2f", "A(2f)= 31,1dB"}, {"StaticTextA3f", "A(3f)= 43,2dB"}},
             S::Pi},
        Plan{"PI_capped", "ButtonCLC", {{"EditRo", "1000"}}, {}, {},
             {{"StaticText1", " 1531,5pF"}, {"StaticText3", " 342,5pF"},
              {"StaticText2", " 6,27uH"}, {"StaticTextQ", "Q= 10,0"},
              {"StaticTextA2f", "A(2f)= 35,6dB"}, {"StaticTextA3f", "A(3f)= 47,6dB"}},
             S::Pi},
        Plan{"PI_equal", "ButtonCLC", {{"EditRo", "50"}}, {}, {},
             {{"StaticText1", " 1257,1pF"}, {"StaticText3", " 1257,1pF"},
              {"StaticText2", " 2,79uH"}, {"StaticTextQ", "Q= 3,0"},
              {"StaticTextA2f", "A(2f)= 25,1dB"}, {"StaticTextA3f", "A(3f)= 37,1dB"}},
             S::Pi},
        Plan{"PI_bad_F", "ButtonCLC", {{"EditF", ""}}, {"beep", "message: Zła wartość F!"},
             "EditF", {}, S::Start},
        Plan{"PI_bad_Ri", "ButtonCLC", {{"EditRi", ",,"}},
             {"beep", "message: Zła wartość Ri!"}, "EditRi", {}, S::Start},
        Plan{"PI_bad_Ro", "ButtonCLC", {{"EditRo", ""}}, {"beep", "message: Zła wartość Ro!"},
             "EditRo", {}, S::Start},
        Plan{"PI_Ri_zero", "ButtonCLC", {{"EditRi", "0"}}, {DivisionByZero}, {}, {}, S::Start},
        Plan{"PI_both_zero", "ButtonCLC", {{"EditRi", "0"}, {"EditRo", "0"}}, {Invalid}, {}, {},
             S::Start},
        Plan{"PI_f_zero", "ButtonCLC", {{"EditF", "0"}}, {DivisionByZero}, {}, {}, S::Start},
        Plan{"PI_after_LC", "ButtonCLC", {}, {}, {}, PiStart, S::Pi, "ButtonLC"},
        Plan{"PI_failure_keeps_L_schematic", "ButtonCLC", {{"EditRo", ""}},
             {"beep", "message: Zła wartość Ro!"}, "EditRo", {}, S::LOutput, "ButtonLC"},
        Plan{"Reset_after_LC", "Button1", {{"EditRi", "75"}, {"EditF", "7"}}, {}, {},
             {{"EditRi", "50"}, {"EditF", "3,80"}, {"StaticText2", "X2"}, {"StaticText3", "X3"}},
             S::Start, "ButtonLC"},
        // the attenuation labels keep their texts, hidden
        Plan{"Reset_after_PI", "Button1", {}, {}, {},
             {{"StaticText1", "X1"}, {"StaticText2", "X2"}, {"StaticText3", "X3"}}, S::Start,
             "ButtonCLC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormCLCTest, StoresWhatItReadsAndComputes)
{
    SetText(&form, "EditF", "7");
    SetText(&form, "EditRi", "60");
    SetText(&form, "EditRo", "");
    Click(&form, "ButtonCLC");
    EXPECT_EQ(form.f, 7.0);
    EXPECT_EQ(form.Ri, 60.0);

    SetText(&form, "EditRo", "200");
    Click(&form, "ButtonLC");
    EXPECT_EQ(form.Ro, 200.0);
    EXPECT_NEAR(form.Xs, 91.6515, 1e-4);
    EXPECT_NEAR(form.Xp, 130.9307, 1e-4);

    Click(&form, "ButtonCLC");
    EXPECT_GT(form.X1, 0.0);
    EXPECT_EQ(form.X2, form.X1 + form.X3);
}

TEST_F(FormCLCTest, NumericFieldsIgnoreTypedJunk)
{
    for (QLineEdit* field : {form.EditF, form.EditRi, form.EditRo}) {
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, "1-a.e +2,5");
        EXPECT_EQ(field->text(), "12,5") << field->objectName().toStdString();
    }
}

TEST_F(FormCLCTest, TabOrder)
{
    EXPECT_EQ(testing::TabOrder(form.EditRi, 9),
              (QStringList{"EditRi", "EditRo", "ButtonLC", "ButtonCL", "ButtonCLC", "EditF",
                           "Button1", "Button2", "EditRi"}));
}

TEST_F(FormCLCTest, InfoShowsOnceAndIsThenLeftAlone)
{
    QWidget info;
    form.SetInfoWindow(&info);
    Click(&form, "Button2");
    EXPECT_TRUE(info.isVisible());
    info.showMinimized();
    Click(&form, "Button2");
    EXPECT_TRUE(info.isVisible());
    EXPECT_TRUE(info.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(dialogs.events.isEmpty());
}

TEST(FormCLCPoint, UsesThePointSeparator)
{
    RecordingDialogs dialogs;
    TFormCLC form(FieldContext{dialogs, u'.'});
    EXPECT_EQ(form.EditF->text(), "3.80");
    Click(&form, "ButtonLC");
    EXPECT_TRUE(dialogs.events.isEmpty());
    EXPECT_EQ(form.StaticText2->text(), " 3.63uH");
    EXPECT_EQ(form.StaticText3->text(), " 362.9pF");
    EXPECT_EQ(form.StaticTextQ->text(), "Q= 1.7");
    Click(&form, "ButtonCLC");
    EXPECT_EQ(form.StaticTextA2f->text(), "A(2f)= 31.1dB");
}

}  // namespace
}  // namespace vortan
