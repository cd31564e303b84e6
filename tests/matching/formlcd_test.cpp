#include "common/picture.h"
#include "matching/formlcd.h"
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

using FormLCdTest = testing::WindowTest<TFormLCd>;

TEST_F(FormLCdTest, Window)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Obwód LC - dopasowanie"));
    EXPECT_EQ(form.size(), QSize(437, 289));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.focusWidget(), form.EditF);
    EXPECT_TRUE(form.StaticText23->font().bold());
    EXPECT_EQ(form.Button1->toolTip(), QStringLiteral("Oblicz liczbę zwojów"));
    EXPECT_EQ(form.Image1->geometry(), QRect(16, 128, 153, 73));
    EXPECT_EQ(form.Image2->geometry(), QRect(16, 208, 153, 73));
    // the frame lies under every control
    EXPECT_EQ(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0), form.Bevel1);
    const std::map<QString, QString> initial = {
        {"EditF", "3,65"}, {"EditQo", "100"}, {"EditB", "0,365"}, {"EditRg", "18000"},
        {"EditCg", "1,7"}, {"EditRl", "50"},  {"EditL1", "0"},    {"EditC1", "0"},
        {"EditC2", "0"},   {"EditL1a", "0"},  {"EditC3", "0"},    {"EditC4", "0"}};
    const auto texts = Texts(&form);
    for (const auto& [name, text] : initial) {
        EXPECT_EQ(texts.value(name), text) << name.toStdString();
    }
}

TEST_F(FormLCdTest, TabOrder)
{
    EXPECT_EQ(testing::TabOrder(form.EditF, 14),
              (QStringList{"EditF", "Button1", "EditRg", "EditRl", "EditCg", "EditL1", "EditC1",
                           "EditC2", "EditQo", "EditB", "EditC3", "EditC4", "EditL1a", "EditF"}));
}

struct Plan {
    const char* name;
    testing::Inputs inputs;
    QStringList events;
    QString focus;                // empty: the focus stays on the button
    testing::TextsAfter changed;  // every text that changes, with its new value
};

void PrintTo(const Plan& plan, std::ostream* os)
{
    *os << plan.name;
}

class MatchingPlan : public FormLCdTest, public ::testing::WithParamInterface<Plan> {};

TEST_P(MatchingPlan, Runs)
{
    const Plan& plan = GetParam();
    testing::ExpectClick(&form, dialogs, "Button1", plan.inputs, plan.events, plan.focus,
                         plan.changed);
}

const QString kDivision = QStringLiteral("error: Floating point division by zero.");
const QString kInvalid = QStringLiteral("error: Invalid floating point operation.");

INSTANTIATE_TEST_SUITE_P(
    Oblicz, MatchingPlan,
    ::testing::Values(
        Plan{"initial_texts", {}, {}, {},
             {{"EditL1", " 35,32"}, {"EditL1a", " 35,32"}, {"EditC1", " 6,2"},
              {"EditC2", " 46,0"}, {"EditC3", " 53,8"}, {"EditC4", " 533,7"}}},
        Plan{"negative_results_keep_their_sign", {{"EditQo", "5"}}, {}, {},
             {{"EditL1", " -39,24"}, {"EditL1a", " -39,24"}, {"EditC1", " -96,1"},
              {"EditC2", " 46,0"}, {"EditC3", " -49,5"}, {"EditC4", " 294,3"}}},
        Plan{"divider_fails_after_scheme_1_is_shown",
             {{"EditRl", "25"}, {"EditC3", "x"}, {"EditC4", "y"}}, {kInvalid}, {},
             {{"EditL1", " 35,32"}, {"EditL1a", " 35,32"}, {"EditC1", " -12,8"},
              {"EditC2", " 65,0"}}},
        Plan{"series_fails_changes_nothing", {{"EditQo", "10"}}, {kDivision}, {}, {}},
        Plan{"Rg_below_Rl", {{"EditRg", "40"}}, {kInvalid}, {}, {}},
        Plan{"F_and_B_zero", {{"EditF", "0"}, {"EditB", "0"}}, {kInvalid}, {}, {}},
        Plan{"bad_F", {{"EditF", ""}, {"EditQo", "x"}}, {"message: Zła wartość F!"}, "EditF", {}},
        Plan{"bad_Qo", {{"EditQo", "abc"}, {"EditB", "x"}}, {"message: Zła wartość Qo!"},
             "EditQo", {}},
        Plan{"bad_B", {{"EditB", "0.365"}, {"EditRg", "x"}}, {"message: Zła wartość B!"}, "EditB", {}},
        Plan{"bad_Rg", {{"EditRg", "1E39"}, {"EditCg", "x"}}, {"message: Zła wartość Rg!"}, "EditRg", {}},
        Plan{"bad_Cg", {{"EditCg", "1,7pF"}, {"EditRl", "x"}}, {"message: Zła wartość Cg!"}, "EditCg", {}},
        Plan{"bad_Rl", {{"EditRl", ""}}, {"message: Zła wartość Rl!"}, "EditRl", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormLCdTest, FailedReadKeepsTheFrequencyRead)
{
    SetText(&form, "EditF", "7,1");
    SetText(&form, "EditRl", "");
    Click(&form, "Button1");
    EXPECT_FLOAT_EQ(form.F, 7.1f);
}

TEST_F(FormLCdTest, OnlyTheFrequencyFiltersKeys)
{
    form.EditF->clear();
    form.EditF->setFocus();
    QTest::keyClicks(form.EditF, "1-a.e +2,5");
    EXPECT_EQ(form.EditF->text(), "12,5");
    for (QLineEdit* field : {form.EditQo, form.EditRl, form.EditC1}) {
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, "-1a");
        EXPECT_EQ(field->text(), "-1a") << field->objectName().toStdString();
    }
}

TEST(FormLCdPoint, UsesThePointSeparator)
{
    RecordingDialogs dialogs;
    TFormLCd form(FieldContext{dialogs, u'.'});
    EXPECT_EQ(form.EditF->text(), "3.65");
    EXPECT_EQ(form.EditB->text(), "0.365");
    EXPECT_EQ(form.EditCg->text(), "1.7");
    Click(&form, "Button1");
    EXPECT_TRUE(dialogs.events.isEmpty());
    EXPECT_EQ(form.EditL1->text(), " 35.32");
    EXPECT_EQ(form.EditC4->text(), " 533.7");
}

}  // namespace
}  // namespace vortan
