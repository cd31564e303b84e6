#include "resonance/formlc.h"
#include "support/recorder.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vortan {
namespace {

using testing::Changed;
using testing::Click;
using testing::FocusName;
using testing::RecordingDialogs;
using testing::SetText;
using testing::Texts;

class FormLCTest : public testing::WindowTest<TFormLC> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form.EditQo->setFocus();  // somewhere neutral
    }
};

TEST_F(FormLCTest, InitialTexts)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("LC - Obwód rezonansowy i cewki"));
    EXPECT_EQ(form.size(), QSize(481, 340));
    EXPECT_EQ(form.EditF->text(), "14,165");
    EXPECT_EQ(form.EditC->text(), "100");
    EXPECT_EQ(form.EditL->text(), "1,26");
    EXPECT_EQ(form.EditQo->text(), "100");
    EXPECT_EQ(form.EditRo->text(), "0");
}

struct Plan {
    const char* name;
    const char* button;
    testing::Inputs inputs;
    QStringList events;
    QString focus;               // empty: the focus stays on the clicked button
    testing::TextsAfter changed; // every text that changes, with its new value
};

void PrintTo(const Plan& plan, std::ostream* os)
{
    *os << plan.name;
}

class ResonancePlan : public FormLCTest, public ::testing::WithParamInterface<Plan> {};

TEST_P(ResonancePlan, Runs)
{
    const Plan& plan = GetParam();
    testing::ExpectClick(&form, dialogs, plan.button, plan.inputs, plan.events, plan.focus,
                         plan.changed);
}

const QString E38 = QStringLiteral("1") + QString(38, QLatin1Char('0'));
const QString E39 = QStringLiteral("1") + QString(39, QLatin1Char('0'));

INSTANTIATE_TEST_SUITE_P(
    Buttons, ResonancePlan,
    ::testing::Values(
        Plan{"F_success", "ButtonFobl", {}, {}, {}, {{"EditF", " 14,179"}, {"EditRo", " 11225,0"}}},
        Plan{"L_success", "ButtonLobl", {}, {}, {}, {{"EditL", " 1,26"}, {"EditRo", " 11235,5"}}},
        Plan{"C_success", "ButtonCobl", {}, {}, {}, {{"EditC", " 100,19"}, {"EditRo", " 11213,8"}}},
        Plan{"L_reads_back_result", "ButtonLobl", {{"EditF", " 14,179"}}, {}, {},
             {{"EditL", " 1,26"}, {"EditRo", " 11224,4"}}},
        Plan{"F_bad_L", "ButtonFobl", {{"EditL", ""}}, {"message: Zła wartość L!"}, "EditL", {}},
        Plan{"F_bad_C", "ButtonFobl", {{"EditC", ""}, {"EditQo", "x"}},
             {"message: Zła wartość C!"}, "EditC", {}},
        Plan{"F_bad_Qo", "ButtonFobl", {{"EditQo", "abc"}}, {"message: Zła wartość Qo!"},
             "EditQo", {}},
        Plan{"L_bad_F", "ButtonLobl", {{"EditF", "1.5"}}, {"message: Zła wartość F!"}, "EditF", {}},
        Plan{"L_bad_C", "ButtonLobl", {{"EditC", "1E39"}}, {"message: Zła wartość C!"}, "EditC", {}},
        Plan{"L_bad_Qo", "ButtonLobl", {{"EditQo", ""}}, {"message: Zła wartość Qo!"}, "EditQo", {}},
        Plan{"C_bad_F", "ButtonCobl", {{"EditF", "-"}}, {"message: Zła wartość F!"}, "EditF", {}},
        Plan{"C_bad_L", "ButtonCobl", {{"EditL", ",,"}}, {"message: Zła wartość L!"}, "EditL", {}},
        Plan{"C_bad_Qo", "ButtonCobl", {{"EditQo", "q"}}, {"message: Zła wartość Qo!"}, "EditQo", {}},
        Plan{"F_guard", "ButtonFobl", {{"EditL", "0"}}, {"message: Dane nieprawidłowe!"}, {}, {}},
        Plan{"L_guard", "ButtonLobl", {{"EditC", "0"}}, {"message: Dane nieprawidłowe!"}, {}, {}},
        Plan{"C_guard", "ButtonCobl", {{"EditF", "0"}}, {"message: Dane nieprawidłowe!"}, {}, {}},
        Plan{"F_impedance_overflow", "ButtonFobl", {{"EditQo", E38}},
             {"error: Floating point overflow."}, {}, {{"EditF", " 14,179"}}},
        Plan{"F_Qo_beyond_single", "ButtonFobl", {{"EditQo", E39}}, {"message: Zła wartość Qo!"},
             "EditQo", {}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Coils, ResonancePlan,
    ::testing::Values(
        Plan{"coil_initial", "Button1", {}, {}, {}, {{"EditN", " 14,8"}, {"EditLe", " 7,4"}}},
        Plan{"coil_gap", "Button1", {{"EditS", "0,1"}}, {}, {}, {{"EditN", " 16,2"}, {"EditLe", " 9,7"}}},
        Plan{"coil_too_wide", "Button1", {{"EditD", "30"}, {"EditN", "x"}, {"EditLe", "y"}},
             {"message: Zmniejsz D!"}, {}, {{"EditN", "0"}, {"EditLe", "0"}}},
        Plan{"coil_too_narrow", "Button1", {{"EditD", "3"}, {"EditN", "x"}, {"EditLe", "y"}},
             {"message: Zwiększ D!"}, {}, {{"EditN", "0"}, {"EditLe", "0"}}},
        Plan{"coil_no_wire", "Button1", {{"EditFi", "0"}}, {"message: Zmień dane"}, {}, {}},
        Plan{"coil_L_0", "Button1", {{"EditL", "0"}}, {"message: Zmień dane"}, {}, {}},
        Plan{"coil_D_0", "Button1", {{"EditD", "0"}}, {"error: Invalid floating point operation."},
             {}, {}},
        Plan{"coil_bad_L", "Button1", {{"EditL", "a"}}, {"message: Zła wartość L!"}, "EditL", {}},
        Plan{"coil_bad_D", "Button1", {{"EditD", ""}}, {"message: Zła wartość D!"}, "EditD", {}},
        Plan{"coil_bad_d", "Button1", {{"EditFi", "1E39"}}, {"message: Zła wartość d!"}, "EditFi", {}},
        Plan{"coil_bad_s", "Button1", {{"EditS", "-"}}, {"message: Zła wartość s!"}, "EditS", {}},
        Plan{"toroid_initial", "ButtonTor", {}, {}, {}, {{"EditNtor", " 20,3"}, {"EditAl", " 3,05"}}},
        Plan{"toroid_L_10", "ButtonTor", {{"EditL", "10"}}, {}, {},
             {{"EditNtor", " 57,3"}, {"EditAl", " 3,05"}}},
        Plan{"toroid_u_125", "ButtonTor", {{"EditU", "125"}}, {}, {},
             {{"EditNtor", " 5,1"}, {"EditAl", " 47,63"}}},
        Plan{"toroid_equal_diameters", "ButtonTor", {{"EditDw", "9,53"}},
             {"message: Nieprawidłowe dane!"}, {}, {}},
        Plan{"toroid_u_0", "ButtonTor", {{"EditU", "0"}}, {"message: Nieprawidłowe dane!"}, {}, {}},
        Plan{"toroid_swapped", "ButtonTor", {{"EditDz", "5,21"}, {"EditDw", "9,53"}},
             {"message: Nieprawidłowe dane!"}, {}, {}},
        Plan{"toroid_L_0", "ButtonTor", {{"EditL", "0"}},
             {"error: Invalid floating point operation."}, {}, {{"EditNtor", " 0,0"}}},
        Plan{"toroid_bad_L", "ButtonTor", {{"EditL", ""}}, {"message: Zła wartość L!"}, "EditL", {}},
        Plan{"toroid_bad_Dz", "ButtonTor", {{"EditDz", "x"}}, {"message: Zła wartość Dz!"}, "EditDz", {}},
        Plan{"toroid_bad_Dw", "ButtonTor", {{"EditDw", "1,2,3"}}, {"message: Zła wartość Dw!"},
             "EditDw", {}},
        Plan{"toroid_bad_h", "ButtonTor", {{"EditH", ""}, {"EditU", "x"}}, {"message: Zła wartość h!"},
             "EditH", {}},
        Plan{"toroid_bad_u", "ButtonTor", {{"EditU", "8.0"}}, {"message: Zła wartość u!"}, "EditU", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormLCTest, CoilMessageComesBeforeTheZeros)
{
    SetText(&form, "EditD", "30");
    SetText(&form, "EditN", "x");
    QString shown;
    dialogs.whileOpen = [this, &shown] { shown = form.EditN->text(); };
    Click(&form, "Button1");
    EXPECT_EQ(shown, "x");
    EXPECT_EQ(form.EditN->text(), "0");
}

TEST_F(FormLCTest, CoilsUseTheInductanceOfTheResonanceGroup)
{
    Click(&form, "ButtonLobl");  // L from F and C: " 1,26" again
    SetText(&form, "EditL", "2,5");
    Click(&form, "ButtonTor");
    EXPECT_FLOAT_EQ(form.L, 2.5f);
    EXPECT_EQ(form.EditNtor->text(), " 28,6");
}

TEST_F(FormLCTest, FailedReadKeepsEarlierValues)
{
    SetText(&form, "EditC", "");
    SetText(&form, "EditL", "2,5");
    Click(&form, "ButtonFobl");
    EXPECT_FLOAT_EQ(form.L, 2.5f);
}

TEST_F(FormLCTest, NumericFieldsIgnoreTypedJunk)
{
    for (QLineEdit* field : {form.EditF, form.EditL, form.EditC}) {
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, "1-a.e +2,5");
        EXPECT_EQ(field->text(), "12,5") << field->objectName().toStdString();
    }
    form.EditQo->clear();
    QTest::keyClicks(form.EditQo, "-1a");
    EXPECT_EQ(form.EditQo->text(), "-1a");
}

TEST(FormLCPoint, UsesThePointSeparator)
{
    RecordingDialogs dialogs;
    TFormLC form(FieldContext{dialogs, u'.'});
    EXPECT_EQ(form.EditF->text(), "14.165");
    EXPECT_EQ(form.EditL->text(), "1.26");
    Click(&form, "ButtonFobl");
    EXPECT_TRUE(dialogs.events.isEmpty());
    EXPECT_EQ(form.EditF->text(), " 14.179");
    EXPECT_EQ(form.EditRo->text(), " 11225.0");
    form.EditF->clear();
    form.EditF->setFocus();
    QTest::keyClicks(form.EditF, "1.5,2");
    EXPECT_EQ(form.EditF->text(), "1.5,2");
}

TEST_F(FormLCTest, TabOrder)
{
    EXPECT_EQ(testing::TabOrder(form.EditF, 22),
              (QStringList{"EditF",  "EditL",  "EditC",  "ButtonFobl", "ButtonLobl", "ButtonCobl",
                           "EditD",  "EditLe", "EditN",  "EditFi",     "Button1",    "EditS",
                           "EditDz", "EditDw", "EditH",  "EditU",      "EditNtor",   "ButtonTor",
                           "EditAl", "EditQo", "EditRo", "EditF"}));
}

}  // namespace
}  // namespace vortan
