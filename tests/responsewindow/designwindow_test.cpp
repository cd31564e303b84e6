// The output network design window: the task it takes from a start, the
// fields it refuses, a design run off its thread to the end and cancelled,
// the ranking, harmonics, parts and yield it shows, the hand-over, and the
// design file saved and opened again.
#include "responsewindow/designwindow.h"

#include "support/fields.h"
#include "support/networkcases.h"
#include "support/recorder.h"
#include "support/tablecell.h"
#include "widgets/language.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vortan {
namespace {

using testing::RecordingDialogs;

// What the window asked of the program.
class RecordingHost final : public DesignHost {
public:
    struct Shown {
        DesignStart start;
        NetworkCase::Designed designed;
        bool sheet = false;
    };
    std::vector<Shown> shown;
    int wound = 0;

    void ShowDesigned(const DesignStart& start, const NetworkCase::Designed& designed, bool sheet) override
    {
        shown.push_back({start, designed, sheet});
    }
    std::optional<WoundCoil> WindCoil(const CoilRequest&) override
    {
        ++wound;
        return std::nullopt;
    }
};

DesignStart StartAt(double f, double Ri, double Ro, double watts)
{
    DesignStart start;
    start.networkCase = testing::StartPi();
    start.networkCase.f = f;
    start.networkCase.Ri = Ri;
    start.networkCase.Ro = Ro;
    start.watts = watts;
    start.q = PartQ{200, 1000};
    return start;
}

QString LabelText(const QWidget& window, const QString& starting)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().startsWith(starting)) {
            return label->text();
        }
    }
    return QStringLiteral("<none>");
}

QPushButton* Button(const QWidget& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == text) {
            return button;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

QStringList Row(const QTableWidget* table, int row)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* item = table->item(row, c);
        cells << (item != nullptr ? item->text() : QString());
    }
    return cells;
}

QStringList Headers(const QTableWidget* table)
{
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c) {
        headers << table->horizontalHeaderItem(c)->text();
    }
    return headers;
}

// Types over a number field's text, as a user does, and leaves it with Tab.
void Type(QWidget* field, const QString& text)
{
    field->setFocus();
    if (auto* box = qobject_cast<QAbstractSpinBox*>(field)) {
        box->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
    }
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// --- the task from a start -------------------------------------------------------

TEST(DesignWindowTask, TakesOverTheStartAndChoosesTheBandThatHoldsIt)
{
    // limits worked by hand: 43 + 10·log P dB or the row's figure, the lesser
    struct Case {
        const char* name;
        double f, Ri, Ro, watts;
        QString band, from, to, limit;
        bool toEnabled;
    } const cases[] = {
        {"the L/PI start at 100 W on 80 m", 3.8e6, 50, 200, 100, "80 m", "3,5000", "3,8000",
         "Granica harmonicznych: ITU RR Dod. 3, amatorskie < 30 MHz, 43 + 10·log P dB lub 50 dB, co łagodniejsze: "
         "50,0 dB poniżej nośnej przy 100 W PEP; z zapasem 56,0 dB.",
         true},
        {"a transistor stage on 20 m", 14.2e6, 12.5, 50, 100, "20 m", "14,0000", "14,3500",
         "Granica harmonicznych: ITU RR Dod. 3, amatorskie < 30 MHz, 43 + 10·log P dB lub 50 dB, co łagodniejsze: "
         "50,0 dB poniżej nośnej przy 100 W PEP; z zapasem 56,0 dB.",
         true},
        {"1 W asks only 43 dB", 7.05e6, 50, 50, 1, "40 m", "7,0000", "7,2000",
         "Granica harmonicznych: ITU RR Dod. 3, amatorskie < 30 MHz, 43 + 10·log P dB lub 50 dB, co łagodniejsze: "
         "43,0 dB poniżej nośnej przy 1 W PEP; z zapasem 49,0 dB.",
         true},
        {"6 m: the general row, 43 + 20 below its 70 dB", 50.5e6, 50, 50, 100, "6 m", "50,0000", "52,0000",
         "Granica harmonicznych: ITU RR Dod. 3, ogólna, 43 + 10·log P dB lub 70 dB, co łagodniejsze: "
         "63,0 dB poniżej nośnej przy 100 W PEP; z zapasem 69,0 dB.",
         true},
        {"a frequency in no band", 4.5e6, 50, 75, 400, "własna częstotliwość", "4,5000", "4,5000",
         "Granica harmonicznych: ITU RR Dod. 3, amatorskie < 30 MHz, 43 + 10·log P dB lub 50 dB, co łagodniejsze: "
         "50,0 dB poniżej nośnej przy 400 W PEP; z zapasem 56,0 dB.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        DesignWindow window(u',', dialogs, nullptr);
        window.SetStart(StartAt(c.f, c.Ri, c.Ro, c.watts));
        EXPECT_EQ(Named<QComboBox>(window, "Pasmo")->currentText(), c.band);
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Dolna krawędź pasma [MHz]")->text(), c.from);
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Górna krawędź pasma [MHz]")->text(), c.to);
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Górna krawędź pasma [MHz]")->isEnabled(), c.toEnabled);
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Ri [Ω]")->value(), c.Ri);
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Ro [Ω]")->value(), c.Ro);
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Moc szczytowa PEP [W]")->value(), c.watts);
        EXPECT_EQ(LabelText(window, "Granica harmonicznych"), c.limit);
        // the defaults the task starts with
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Zapas wobec granicy [dB]")->text(), "6,0");
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "WFS w paśmie")->text(), "1,50");
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Tolerancja kondensatorów [±%]")->text(), "5,0");
        EXPECT_EQ(Named<QDoubleSpinBox>(window, "Tolerancja cewek [±%]")->text(), "5,0");
        EXPECT_EQ(Named<QSpinBox>(window, "Liczba prób tolerancji")->value(), 10000);
        EXPECT_EQ(Named<QComboBox>(window, "Szereg kondensatorów")->currentText(), "E12");
        EXPECT_EQ(LabelText(window, "Poziomy wzmacniacza nie"),
                  "Poziomy wzmacniacza nie podane: sieć sama musi dać całe tłumienie.");
    }
}

TEST(DesignWindowTask, BandEdgesAndLimitFollowTheChoiceAndThePower)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    window.SetStart(StartAt(3.8e6, 50, 200, 100));
    auto* band = Named<QComboBox>(window, "Pasmo");
    band->setCurrentIndex(band->findText("160 m"));
    EXPECT_EQ(Named<QDoubleSpinBox>(window, "Dolna krawędź pasma [MHz]")->text(), "1,8100");
    EXPECT_EQ(Named<QDoubleSpinBox>(window, "Górna krawędź pasma [MHz]")->text(), "2,0000");
    // 10 W: 43 + 10 = 53 dB, above the row's 50: 50 holds
    Named<QDoubleSpinBox>(window, "Moc szczytowa PEP [W]")->setValue(10);
    EXPECT_EQ(LabelText(window, "Granica harmonicznych"),
              "Granica harmonicznych: ITU RR Dod. 3, amatorskie < 30 MHz, 43 + 10·log P dB lub 50 dB, co łagodniejsze: "
              "50,0 dB poniżej nośnej przy 10 W PEP; z zapasem 56,0 dB.");
    // 2 W: 43 + 3,01 = 46,0 dB
    Named<QDoubleSpinBox>(window, "Moc szczytowa PEP [W]")->setValue(2);
    Named<QDoubleSpinBox>(window, "Zapas wobec granicy [dB]")->setValue(3);
    EXPECT_EQ(LabelText(window, "Granica harmonicznych"),
              "Granica harmonicznych: ITU RR Dod. 3, amatorskie < 30 MHz, 43 + 10·log P dB lub 50 dB, co łagodniejsze: "
              "46,0 dB poniżej nośnej przy 2 W PEP; z zapasem 49,0 dB.");
    // 10 m's top edge moved past 30 MHz: the general row there asks the more,
    // 43 + 20 = 63 dB at 100 W against 50 dB at 28 MHz
    band->setCurrentIndex(band->findText("10 m"));
    Named<QDoubleSpinBox>(window, "Moc szczytowa PEP [W]")->setValue(100);
    Named<QDoubleSpinBox>(window, "Górna krawędź pasma [MHz]")->setValue(31);
    EXPECT_EQ(LabelText(window, "Granica harmonicznych"),
              "Granica harmonicznych: ITU RR Dod. 3, ogólna, 43 + 10·log P dB lub 70 dB, co łagodniejsze: "
              "63,0 dB poniżej nośnej przy 100 W PEP; z zapasem 66,0 dB.");
    // an edge of the band edited stays the band's
    band->setCurrentIndex(band->findText("160 m"));
    Named<QDoubleSpinBox>(window, "Górna krawędź pasma [MHz]")->setValue(1.85);
    const std::optional<OutputTask> task = window.Task();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->bandName, "160 m");
    EXPECT_DOUBLE_EQ(task->bandLow, 1.81e6);
    EXPECT_DOUBLE_EQ(task->bandHigh, 1.85e6);
    EXPECT_TRUE(task->amplifierDbc.empty());
    // the amplifier's levels, where known, go into the task
    Named<QLineEdit>(window, "Poziom wzmacniacza przy 2f [dBc]")->setText("-30");
    Named<QLineEdit>(window, "Poziom wzmacniacza przy 3f [dBc]")->setText("-22,5");
    EXPECT_EQ(LabelText(window, "Harmoniczne liczone"), "Harmoniczne liczone z poziomami wzmacniacza.");
    const std::optional<OutputTask> levels = window.Task();
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->amplifierDbc, (std::vector<double>{-30, -22.5}));
}

TEST(DesignWindowTask, RefusesWhatIsNotSoundAndSaysWhy)
{
    struct Case {
        const char* field;
        QString text;
        QString status;
    } const cases[] = {
        {"Poziom wzmacniacza przy 2f [dBc]", "5",
         "„5” nie przyjęte: poziom wzmacniacza przy 2f podaje się w dBc, liczbą od −200 do −0,1, np. −30."},
        {"Poziom wzmacniacza przy 4f [dBc]", "abc",
         "„abc” nie przyjęte: poziom wzmacniacza przy 4f podaje się w dBc, liczbą od −200 do −0,1, np. −30."},
        {"Poziom wzmacniacza przy 3f [dBc]", "-40",
         "Poziomy wzmacniacza podaje się kolejno od 2f: brak poziomu przy 2f."},
        {"Poziom wzmacniacza przy 2f [dBc]", "-40.5", "„-40.5” nie przyjęte: separatorem dziesiętnym jest „,”, np. -40,5."},
        {"Zapas wobec granicy [dB]", "61", "„61” nie przyjęte: pole Zapas wobec granicy [dB] przyjmuje liczby od 0,0 do 60,0."},
        {"WFS w paśmie", "1", "„1” nie przyjęte: pole WFS w paśmie przyjmuje liczby od 1,01 do 10,00."},
        {"Dolna krawędź pasma [MHz]", "3,9", "Dolna krawędź pasma (3,9000 MHz) leży powyżej górnej (3,8000 MHz)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string(" ← ") + c.text.toStdString());
        RecordingDialogs dialogs;
        DesignWindow window(u',', dialogs, nullptr);
        window.SetStart(StartAt(3.8e6, 50, 200, 100));
        window.show();
        QWidget* field = nullptr;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (w->accessibleName() == c.field) {
                field = w;
            }
        }
        ASSERT_NE(field, nullptr);
        // typed, and "Projektuj" asked for while the text is still in the field
        Type(field, c.text);
        EXPECT_FALSE(window.Design());
        EXPECT_FALSE(window.Running());
        EXPECT_EQ(window.StatusText(), c.status);
        EXPECT_EQ(window.RankingTable()->rowCount(), 0);
        EXPECT_TRUE(dialogs.events.isEmpty()) << dialogs.events.join("; ").toStdString();
    }
}

TEST(DesignWindowTask, AFieldLeftWithATextOutOfRangeSaysSoAndKeepsItsValue)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    window.SetStart(StartAt(3.8e6, 50, 200, 100));
    window.show();
    ASSERT_TRUE(testing::Activate(&window));
    auto* margin = Named<QDoubleSpinBox>(window, "Zapas wobec granicy [dB]");
    Type(margin, "61");
    QTest::keyClick(margin, Qt::Key_Tab);
    EXPECT_EQ(window.StatusText(), "„61” nie przyjęte: pole Zapas wobec granicy [dB] przyjmuje liczby od 0,0 do 60,0.");
    EXPECT_EQ(margin->text(), "6,0");
    EXPECT_TRUE(dialogs.events.isEmpty());
}

TEST(DesignWindowTask, TabGoesThroughTheFieldsAsTheyStand)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    window.show();
    ASSERT_TRUE(testing::Activate(&window));
    Named<QComboBox>(window, "Pasmo")->setFocus();
    QStringList visited{QApplication::focusWidget()->accessibleName()};
    for (int i = 0; i < 18; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // a spin box's focus is in its line edit
        visited << (qobject_cast<QAbstractSpinBox*>(focus->parentWidget()) ? focus->parentWidget() : focus)->accessibleName();
    }
    EXPECT_EQ(visited,
              (QStringList{"Pasmo", "Dolna krawędź pasma [MHz]", "Górna krawędź pasma [MHz]", "Ri [Ω]", "Ro [Ω]",
                           "Moc szczytowa PEP [W]", "Zapas wobec granicy [dB]", "WFS w paśmie",
                           "Zafalowanie Czebyszewa [dB]", "Poziom wzmacniacza przy 2f [dBc]",
                           "Poziom wzmacniacza przy 3f [dBc]", "Poziom wzmacniacza przy 4f [dBc]",
                           "Poziom wzmacniacza przy 5f [dBc]", "Tolerancja kondensatorów [±%]", "Tolerancja cewek [±%]",
                           "Szereg kondensatorów", "Dobroć własna cewek", "Dobroć kondensatorów",
                           "Liczba prób tolerancji"}));
}

// --- what a design shows, from figures set by hand ---------------------------------

// 80 m, 100 W, 50 → 200 Ω: a found PI + Cauer 7 whose rounded network has
// the figures below, and a Chebyshev that no order up to 11 makes meet.
OutputDesign HandDesign()
{
    OutputDesign d;
    d.task.bandName = "80 m";
    d.task.bandLow = 3.5e6;
    d.task.bandHigh = 3.8e6;
    d.task.Ri = 50;
    d.task.Ro = 200;
    d.limitDb = 50;

    Candidate cauer;
    cauer.kind = CandidateKind::MatchAndFilter;
    cauer.match = MatchKind::Pi;
    cauer.filter = LowPassKind::Cauer;
    cauer.order = 7;
    cauer.loadedQ = 3;
    cauer.found = true;
    OverBand& f = cauer.roundedFigures;
    f.worstSwr = 1.318;
    f.efficiency = 0.9616;
    f.meets = true;
    f.harmonics = {{2, 3.5e6, 71.44, 71.44, 21.44}, {3, 3.5e6, 67.96, 67.96, 17.96},
                   {4, 3.8e6, 80.25, 80.25, 30.25}, {5, 3.65e6, 75.5, 75.5, 25.5}};
    cauer.partCount = 12;
    cauer.worstPart = "C1";
    cauer.worstStress = 0.634;
    cauer.yield.builds = 10000;
    cauer.yield.meeting = 9871;
    cauer.yield.costliest = 1;
    cauer.yield.shareWithoutCostliest = 0.9952;
    cauer.rounded.ladder.source = 50;
    cauer.rounded.ladder.load = 200;
    cauer.rounded.ladder.elements = {{"C1", Placement::Shunt, Part::Capacitor, 1220e-12, 1000},
                                     {"L2", Placement::Series, Part::Inductor, 2.48e-6, 250}};
    DesignPart c1;
    c1.name = "C1";
    c1.part = Part::Capacitor;
    c1.designed = 1234.5e-12;
    c1.standard = {true, 1220e-12, 1000e-12, 220e-12, -1.17};
    c1.voltagePeak = 141.4;
    c1.currentRms = 4.444;
    c1.loss = 0.0213;
    c1.leastRatingVolts = 282.8;
    c1.ratingVolts = 300;
    c1.dielectric = Dielectric::SilverMica;
    DesignPart l2;
    l2.name = "L2";
    l2.element = 1;
    l2.part = Part::Inductor;
    l2.designed = 2.5e-6;
    l2.Q = 250;
    l2.standard = {true, 2.48e-6, 2.48e-6, 0, -0.8};  // a coil's: the L wound
    l2.wound = WoundCoil{2.48e-6, 250, "T-106-2: 20 zw. drutu 1,6 mm", "strumień i nagrzewanie w normie", true};
    l2.voltagePeak = 300.4;
    l2.currentRms = 3.1;
    l2.loss = 1.234;
    cauer.rounded.parts = {c1, l2};

    Candidate chebyshev;
    chebyshev.kind = CandidateKind::MatchAndFilter;
    chebyshev.match = MatchKind::L;
    chebyshev.filter = LowPassKind::Chebyshev;
    chebyshev.order = 11;
    chebyshev.shortfall = CandidateShortfall::Order;
    chebyshev.neededDb = 56;
    chebyshev.reachedDb = 48.27;
    chebyshev.shortHarmonic = 2;

    d.candidates = {cauer, chebyshev};
    return d;
}

TEST(DesignWindowResults, RankingHarmonicsPartsAndYieldAsTheFiguresSay)
{
    RecordingDialogs dialogs;
    RecordingHost host;
    DesignWindow window(u',', dialogs, &host);
    window.ShowDesign(HandDesign(), "Gotowe.");
    const QTableWidget* ranking = window.RankingTable();
    EXPECT_EQ(Headers(ranking),
              (QStringList{"Sieć", "Spełnia", "Najgorszy WFS w paśmie", "Najgorsza harmoniczna wobec granicy",
                           "Sprawność", "Części", "Najbardziej obciążona część", "Uzysk", "Uwagi"}));
    ASSERT_EQ(ranking->rowCount(), 2);
    EXPECT_EQ(Row(ranking, 0), (QStringList{"PI + Cauer 7", "tak", "1,32", "3f: 18,0 dB poniżej granicy", "96,2 %",
                                            "12", "C1: 63 % napięcia znamionowego", "98,7 %", ""}));
    EXPECT_EQ(Row(ranking, 1),
              (QStringList{"L + Czebyszew 11", "nie znaleziono", "—", "—", "—", "—", "—", "—",
                           "Żaden rząd do 11 nie spełnia granicy z zapasem: najmniejsze tłumienie 2f w paśmie: 48,3 dB, "
                           "potrzeba 56,0 dB (granica i zapas). Pomoże: filtr Cauera, mniejszy zapas albo poziomy "
                           "harmonicznych wzmacniacza, jeśli są znane."}));

    // the first one chosen: its harmonics, the network alone (no amplifier's levels given)
    EXPECT_EQ(window.Selected(), 0);
    const QTableWidget* harmonics = window.HarmonicsTable();
    EXPECT_EQ(Headers(harmonics), (QStringList{"Harmoniczna", "Najgorzej przy f [MHz]", "Sama sieć [dB]",
                                               "Granica z zapasem [dB]", "Wobec granicy [dB]"}));
    ASSERT_EQ(harmonics->rowCount(), 4);
    EXPECT_EQ(Row(harmonics, 0), (QStringList{"2f", "3,5000", "71,4", "56,0", "+21,4"}));
    EXPECT_EQ(Row(harmonics, 3), (QStringList{"5f", "3,6500", "75,5", "56,0", "+25,5"}));

    const QTableWidget* parts = window.PartsTable();
    ASSERT_EQ(parts->rowCount(), 2);
    EXPECT_EQ(Row(parts, 0), (QStringList{"C1", "1234,5 pF", "1000 pF ‖ 220 pF = 1220 pF (−1,2 %)", "141 V",
                                          "4,44 A", "0,0213 W", "283 V → 300 V", "mikowy (mika srebrzona)", "",
                                          "—"}));
    EXPECT_EQ(Row(parts, 1), (QStringList{"L2", "2,50 uH", "2,48 uH nawinięta", "300 V", "3,10 A", "1,23 W", "—", "",
                                          "T-106-2: 20 zw. drutu 1,6 mm", "strumień i nagrzewanie w normie"}));
    EXPECT_EQ(LabelText(window, "Uzysk"),
              "Uzysk: 98,7 % z 10000 zbudowanych (C ±5 %, L ±5 %) spełnia granicę z zapasem i WFS w paśmie. "
              "Najwięcej kosztuje tolerancja L2: z nią dokładną uzysk wyniósłby 99,5 %.");

    // the one not found says why where it is chosen
    window.Select(1);
    EXPECT_EQ(LabelText(window, "L + Czebyszew 11"),
              "L + Czebyszew 11: nie znaleziono. Żaden rząd do 11 nie spełnia granicy z zapasem: najmniejsze "
              "tłumienie 2f w paśmie: 48,3 dB, potrzeba 56,0 dB (granica i zapas). Pomoże: filtr Cauera, mniejszy "
              "zapas albo poziomy harmonicznych wzmacniacza, jeśli są znane.");
    EXPECT_EQ(window.PartsTable()->rowCount(), 0);
    EXPECT_FALSE(Button(window, "Pokaż w „Charakterystyka sieci”")->isEnabled());
    EXPECT_FALSE(Button(window, "Zapisz projekt…")->isEnabled());
}

TEST(DesignWindowResults, InEnglishWithThePoint)
{
    const InterfaceLanguage english(Language::English);
    RecordingDialogs dialogs;
    DesignWindow window(u'.', dialogs, nullptr);
    window.SetStart(StartAt(3.8e6, 50, 200, 100));
    EXPECT_EQ(window.windowTitle(), "Output network design");
    EXPECT_EQ(Named<QDoubleSpinBox>(window, "Band bottom edge [MHz]")->text(), "3.5000");
    EXPECT_EQ(LabelText(window, "Harmonic limit"),
              "Harmonic limit: ITU RR App. 3, amateur < 30 MHz, 43 + 10·log P dB or 50 dB, whichever is less strict: "
              "50.0 dB below the carrier at 100 W PEP; with the margin 56.0 dB.");
    window.ShowDesign(HandDesign(), QString());
    EXPECT_EQ(Headers(window.RankingTable()),
              (QStringList{"Network", "Meets", "Worst in-band SWR", "Worst harmonic against the limit", "Efficiency",
                           "Parts", "Most stressed part", "Yield", "Notes"}));
    EXPECT_EQ(Row(window.RankingTable(), 0), (QStringList{"PI + Cauer 7", "yes", "1.32", "3f: 18.0 dB below the limit",
                                                          "96.2 %", "12", "C1: 63 % of its voltage rating", "98.7 %",
                                                          ""}));
    EXPECT_EQ(Row(window.PartsTable(), 0).mid(0, 4),
              (QStringList{"C1", "1234.5 pF", "1000 pF ‖ 220 pF = 1220 pF (−1.2 %)", "141 V"}));
}

TEST(DesignWindowResults, AmplifierLevelsShowBesideTheNetworkAlone)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    OutputDesign d = HandDesign();
    d.task.amplifierDbc = {-30, -35, -40, -45};
    d.candidates[0].roundedFigures.harmonics = {{2, 3.5e6, 41.44, 71.44, 21.44}};
    window.ShowDesign(d, "Gotowe.");
    const QTableWidget* harmonics = window.HarmonicsTable();
    EXPECT_EQ(Headers(harmonics), (QStringList{"Harmoniczna", "Najgorzej przy f [MHz]", "Sama sieć [dB]",
                                               "Z poziomem wzmacniacza [dBc]", "Granica z zapasem [dB]",
                                               "Wobec granicy [dB]"}));
    EXPECT_EQ(Row(harmonics, 0), (QStringList{"2f", "3,5000", "41,4", "−71,4", "56,0", "+21,4"}));
}

TEST(DesignWindowResults, LowYieldSaysSoAndWhatHelps)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    OutputDesign d = HandDesign();
    d.candidates[0].yield.meeting = 9312;
    d.candidates[0].lowYield = true;
    d.candidates[0].yield.costliest.reset();
    d.task.tolerances = {10, 2.5};
    window.ShowDesign(d, "Gotowe.");
    EXPECT_EQ(Row(window.RankingTable(), 0).mid(7), (QStringList{"93,1 %", "uzysk poniżej 95 %"}));
    EXPECT_EQ(LabelText(window, "Uzysk"),
              "Uzysk poniżej 95 %: 93,1 % z 10000 zbudowanych (C ±10 %, L ±2,5 %) spełnia granicę z zapasem i WFS w "
              "paśmie. Pomoże: części o węższej tolerancji albo większy zapas projektu.");
}

TEST(DesignWindowResults, NamesAndShortfallsInTheWindowsWords)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    struct Name {
        CandidateKind kind;
        MatchKind match;
        LowPassKind filter;
        int order;
        double q;
        QString polish, english;
    } const names[] = {
        {CandidateKind::Pi, MatchKind::None, LowPassKind::Chebyshev, 0, 14, "PI Q 14", "PI Q 14"},
        {CandidateKind::Pi, MatchKind::None, LowPassKind::Chebyshev, 0, 12.5, "PI Q 12,5", "PI Q 12,5"},
        {CandidateKind::PiL, MatchKind::None, LowPassKind::Chebyshev, 0, 10, "PI-L", "PI-L"},
        {CandidateKind::MatchAndFilter, MatchKind::L, LowPassKind::Chebyshev, 7, 0, "L + Czebyszew 7",
         "L + Chebyshev 7"},
        {CandidateKind::MatchAndFilter, MatchKind::Pi, LowPassKind::Cauer, 7, 3, "PI + Cauer 7", "PI + Cauer 7"},
        {CandidateKind::MatchAndFilter, MatchKind::PiL, LowPassKind::Cauer, 9, 3, "PI-L + Cauer 9", "PI-L + Cauer 9"},
        {CandidateKind::MatchAndFilter, MatchKind::None, LowPassKind::Butterworth, 5, 0, "Butterworth 5",
         "Butterworth 5"},
    };
    for (const Name& n : names) {
        Candidate c;
        c.kind = n.kind;
        c.match = n.match;
        c.filter = n.filter;
        c.order = n.order;
        c.loadedQ = n.q;
        EXPECT_EQ(window.CandidateName(c), n.polish);
        const InterfaceLanguage english(Language::English);
        EXPECT_EQ(window.CandidateName(c), n.english);
    }

    struct Why {
        const char* name;
        CandidateShortfall shortfall;
        LowPassShortfall filterShortfall;
        LowPassKind filter;
        double low, high, ripple;
        QString text;
    } const whys[] = {
        {"ratio", CandidateShortfall::RatioTooSmall, LowPassShortfall::None, LowPassKind::Chebyshev, 3.5e6, 3.8e6, 0.1,
         "Ri 50 Ω i Ro 200 Ω są zbyt bliskie dla sieci PI przy Q, którego wymaga granica. Pomoże: filtr "
         "dolnoprzepustowy za dopasowaniem (kandydaci z filtrem)."},
        {"no Q", CandidateShortfall::NoQ, LowPassShortfall::None, LowPassKind::Chebyshev, 3.5e6, 3.8e6, 0.1,
         "Żadne Q obciążenia nie utrzymuje WFS w całym paśmie i zarazem granicy harmonicznych (najmniejsze "
         "tłumienie 3f w paśmie: 41,2 dB, potrzeba 56,0 dB (granica i zapas)). Pomoże: filtr dolnoprzepustowy za "
         "siecią, węższe pasmo albo większy WFS w paśmie."},
        // 1,8 … 4 MHz: 2 × 1,8 = 3,6 MHz lies in the band
        {"an octave", CandidateShortfall::LowPass, LowPassShortfall::HarmonicInBand, LowPassKind::Chebyshev, 1.8e6, 4e6, 0.1,
         "Pasmo obejmuje oktawę lub więcej: 2f jego dolnej krawędzi leży w nim samym, żaden filtr dolnoprzepustowy "
         "jej nie stłumi. Pomoże: węższe pasmo."},
        // 1 dB: |Γ|² = 1 − 10^−0,1 = 0,2057, |Γ| = 0,4535, SWR = 1,4535/0,5465 = 2,66
        {"the ripple", CandidateShortfall::LowPass, LowPassShortfall::Ripple, LowPassKind::Chebyshev, 3.5e6, 3.8e6, 1,
         "Zafalowanie 1,00 dB samo daje WFS 2,66, ponad żądany 1,50. Pomoże: mniejsze zafalowanie albo większy WFS w "
         "paśmie."},
        {"the zero", CandidateShortfall::LowPass, LowPassShortfall::ZeroPlacement, LowPassKind::Cauer, 3.5e6, 3.8e6, 0.1,
         "Żaden filtr Cauera nie stawia zera transmisji na 2f dolnej krawędzi pasma. Pomoże: filtr Czebyszewa albo "
         "inne zafalowanie."},
        {"cancelled", CandidateShortfall::Cancelled, LowPassShortfall::None, LowPassKind::Chebyshev, 3.5e6, 3.8e6, 0.1,
         "Przerwano, zanim go policzono."},
    };
    for (const Why& w : whys) {
        SCOPED_TRACE(w.name);
        OutputDesign d = HandDesign();
        d.task.bandLow = w.low;
        d.task.bandHigh = w.high;
        d.task.rippleDb = w.ripple;
        window.ShowDesign(d, QString());
        Candidate c;
        c.kind = CandidateKind::MatchAndFilter;
        c.filter = w.filter;
        c.shortfall = w.shortfall;
        c.filterShortfall = w.filterShortfall;
        c.neededDb = 56;
        c.reachedDb = 41.2;
        c.shortHarmonic = 3;
        EXPECT_EQ(window.ShortfallText(c), w.text);
    }
}

// --- the run off the window's thread ------------------------------------------------

// The figure in a text such as "3f: 18,0 dB poniżej granicy".
double FigureIn(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    QString figure = text.mid(colon + 1).trimmed().section(QLatin1Char(' '), 0, 0);
    return figure.replace(QLatin1Char(','), QLatin1Char('.')).replace(QChar(0x2212), QLatin1Char('-')).toDouble();
}

TEST(DesignWindowRun, EndsInANetworkThatMeetsTheLimitWithItsMargin)
{
    // the L/PI window's start values at 100 W on 80 m, and a transistor
    // stage's 12,5 Ω to 50 Ω at 100 W on 20 m: 50 dB asked, 56 with the margin
    struct Case {
        const char* name;
        DesignStart start;
        QString band;
    } const cases[] = {
        {"80 m, 50 → 200 Ω", StartAt(3.8e6, 50, 200, 100), "80 m"},
        {"20 m, 12,5 → 50 Ω", StartAt(14.2e6, 12.5, 50, 100), "20 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        RecordingHost host;
        DesignWindow window(u',', dialogs, &host);
        window.SetStart(c.start);
        EXPECT_EQ(Named<QComboBox>(window, "Pasmo")->currentText(), c.band);
        window.show();
        QSignalSpy finished(&window, &DesignWindow::Finished);
        QTest::mouseClick(Button(window, "Projektuj"), Qt::LeftButton);
        EXPECT_TRUE(window.Running());
        EXPECT_FALSE(Button(window, "Projektuj")->isEnabled());
        EXPECT_TRUE(Button(window, "Anuluj")->isEnabled());
        ASSERT_TRUE(finished.wait(120000)) << window.StatusText().toStdString();
        EXPECT_FALSE(window.Running());
        EXPECT_TRUE(Button(window, "Projektuj")->isEnabled());
        EXPECT_FALSE(Button(window, "Anuluj")->isEnabled());
        const auto* progress = Named<QProgressBar>(window, "Postęp projektu");
        EXPECT_EQ(progress->value(), progress->maximum());
        const QTableWidget* ranking = window.RankingTable();
        ASSERT_GE(ranking->rowCount(), 1) << window.StatusText().toStdString();
        const QStringList first = Row(ranking, 0);
        EXPECT_EQ(window.StatusText(), "Gotowe: najlepszy kandydat to " + first[0] + ".");
        // meets: the SWR within 1,5 and every harmonic 6 dB or more below the limit
        EXPECT_EQ(first[1], "tak") << first.join(" | ").toStdString();
        EXPECT_LE(FigureIn(": " + first[2]), 1.5) << first[2].toStdString();
        EXPECT_TRUE(first[3].endsWith("dB poniżej granicy")) << first[3].toStdString();
        EXPECT_GE(FigureIn(first[3]), 6.0) << first[3].toStdString();
        const QTableWidget* harmonics = window.HarmonicsTable();
        ASSERT_EQ(harmonics->rowCount(), 4);
        for (int r = 0; r < 4; ++r) {
            const QString k = QStringLiteral("%1f").arg(r + 2);
            EXPECT_EQ(Row(harmonics, r)[0], k);
            EXPECT_EQ(Cell(harmonics, k, "Granica z zapasem [dB]"), "56,0");
            EXPECT_GE(FigureIn(": " + Cell(harmonics, k, "Wobec granicy [dB]")), 6.0) << k.toStdString();
        }
        EXPECT_GT(window.PartsTable()->rowCount(), 2);
        EXPECT_TRUE(LabelText(window, "Uzysk").contains(" z 10000 zbudowanych (C ±5 %, L ±5 %) spełnia"))
            << LabelText(window, "Uzysk").toStdString();
        // handed over as it is ranked
        QTest::mouseClick(Button(window, "Pokaż w „Charakterystyka sieci”"), Qt::LeftButton);
        ASSERT_EQ(host.shown.size(), 1U);
        EXPECT_EQ(QString::fromStdString(host.shown[0].designed.name), first[0]);
        EXPECT_EQ(host.shown[0].start.networkCase.Ri, c.start.networkCase.Ri);
        EXPECT_TRUE(dialogs.events.isEmpty()) << dialogs.events.join("; ").toStdString();
    }
}

TEST(DesignWindowRun, CancelStopsTheRunAndSaysSo)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    window.SetStart(StartAt(3.8e6, 50, 200, 100));
    // builds enough that the run cannot end before it is cancelled
    Named<QSpinBox>(window, "Liczba prób tolerancji")->setValue(1000000);
    QSignalSpy finished(&window, &DesignWindow::Finished);
    ASSERT_TRUE(window.Design());
    QTest::mouseClick(Button(window, "Anuluj"), Qt::LeftButton);
    EXPECT_EQ(window.StatusText(), "Przerywanie…");
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_FALSE(window.Running());
    EXPECT_EQ(window.StatusText(), "Przerwano: pokazano kandydatów policzonych do tej chwili.");
    EXPECT_TRUE(Button(window, "Projektuj")->isEnabled());
}

TEST(DesignWindowRun, ClosingTheWindowOrANewStartCancelsAndWaits)
{
    RecordingDialogs dialogs;
    RecordingHost host;
    {
        DesignWindow window(u',', dialogs, &host);
        window.SetStart(StartAt(3.8e6, 50, 200, 100));
        Named<QSpinBox>(window, "Liczba prób tolerancji")->setValue(1000000);
        window.show();
        QSignalSpy finished(&window, &DesignWindow::Finished);
        ASSERT_TRUE(window.Design());
        window.close();
        EXPECT_FALSE(window.Running());
        EXPECT_EQ(window.StatusText(), "Przerwano: okno zamknięte.");
        // what the stopped run left queued reaches no one
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 0);

        ASSERT_TRUE(window.Design());
        window.SetStart(StartAt(14.2e6, 12.5, 50, 100));
        EXPECT_FALSE(window.Running());
        EXPECT_EQ(window.RankingTable()->rowCount(), 0);
        EXPECT_EQ(Named<QComboBox>(window, "Pasmo")->currentText(), "20 m");

        // and a window that goes while it runs waits for its worker
        ASSERT_TRUE(window.Design());
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(host.shown.empty());
}

TEST(DesignWindowRun, CoilsFromTheModelAreWoundThroughTheHost)
{
    RecordingDialogs dialogs;
    RecordingHost host;
    DesignWindow window(u',', dialogs, &host);
    DesignStart start = StartAt(3.8e6, 50, 200, 100);
    start.coilQFromModel = true;
    window.SetStart(start);
    EXPECT_TRUE(Named<QCheckBox>(window, "Q cewek z modelu „Cewka w pracy”")->isChecked());
    EXPECT_FALSE(Named<QDoubleSpinBox>(window, "Dobroć własna cewek")->isEnabled());
    Named<QSpinBox>(window, "Liczba prób tolerancji")->setValue(100);
    const std::optional<OutputTask> task = window.Task();
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->windCoils);
    QSignalSpy finished(&window, &DesignWindow::Finished);
    ASSERT_TRUE(window.Design());
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_GT(host.wound, 0);
    // the host winds none: each coil says so, and keeps the field's Q
    const QTableWidget* parts = window.PartsTable();
    bool coil = false;
    for (int r = 0; r < parts->rowCount(); ++r) {
        if (Row(parts, r)[0].startsWith('L')) {
            coil = true;
            EXPECT_EQ(Cell(parts, Row(parts, r)[0], "Nawinięcie"), "bez nawinięcia: Q 200 z pola");
        }
    }
    EXPECT_TRUE(coil);
}

// --- the hand-over, copies and files --------------------------------------------------

TEST(DesignWindowHandOver, ShowsTheChosenNetworkBesideTheStartAndInTheSheet)
{
    RecordingDialogs dialogs;
    RecordingHost host;
    DesignWindow window(u',', dialogs, &host);
    window.SetStart(StartAt(3.8e6, 50, 200, 100));
    window.ShowDesign(HandDesign(), QString());
    QTest::mouseClick(Button(window, "Pokaż w „Charakterystyka sieci”"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "Arkusz budowy"), Qt::LeftButton);
    ASSERT_EQ(host.shown.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(host.shown[i].designed.name, "PI + Cauer 7");
        ASSERT_EQ(host.shown[i].designed.ladder.elements.size(), 2U);
        EXPECT_EQ(host.shown[i].designed.ladder.elements[0].value, 1220e-12);  // as bought
        EXPECT_EQ(host.shown[i].start.networkCase.f, 3.8e6);
        EXPECT_EQ(host.shown[i].sheet, i == 1);
    }
    EXPECT_TRUE(dialogs.events.isEmpty());
}

TEST(DesignWindowHandOver, ADesignWithNoStartGoesBesideAnExactPiForItsTask)
{
    RecordingDialogs dialogs;
    RecordingHost host;
    DesignWindow window(u',', dialogs, &host);
    window.ShowDesign(HandDesign(), QString());
    QTest::mouseClick(Button(window, "Pokaż w „Charakterystyka sieci”"), Qt::LeftButton);
    ASSERT_EQ(host.shown.size(), 1U);
    const NetworkCase& c = host.shown[0].start.networkCase;
    EXPECT_EQ(c.kind, NetworkCase::Kind::Pi);
    EXPECT_DOUBLE_EQ(c.f, std::sqrt(3.5e6 * 3.8e6));  // the band's centre, 3,647 MHz
    EXPECT_EQ(c.Ri, 50);
    EXPECT_EQ(c.Ro, 200);
    EXPECT_EQ(Check(c), CaseFault::None);
}

TEST(DesignWindowHandOver, ATaskChangedFromItsStartGoesBesideAnExactPiForItself)
{
    RecordingDialogs dialogs;
    RecordingHost host;
    DesignWindow window(u',', dialogs, &host);
    window.SetStart(StartAt(3.8e6, 50, 50, 100));  // the design below joins 50 to 200 Ω
    window.ShowDesign(HandDesign(), QString());
    QTest::mouseClick(Button(window, "Pokaż w „Charakterystyka sieci”"), Qt::LeftButton);
    ASSERT_EQ(host.shown.size(), 1U);
    const NetworkCase& c = host.shown[0].start.networkCase;
    EXPECT_EQ(c.Ri, 50);
    EXPECT_EQ(c.Ro, 200);
    EXPECT_EQ(Check(c), CaseFault::None);
}

TEST(DesignWindowFiles, CopiesTheTablesAsTextAndCsv)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    window.ShowDesign(HandDesign(), QString());
    QTest::mouseClick(Button(window, "Kopiuj tabele"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Ranking kandydatów");
    EXPECT_EQ(lines[1], "Sieć\tSpełnia\tNajgorszy WFS w paśmie\tNajgorsza harmoniczna wobec granicy\tSprawność\tCzęści\t"
                        "Najbardziej obciążona część\tUzysk\tUwagi");
    EXPECT_EQ(lines[2], "PI + Cauer 7\ttak\t1,32\t3f: 18,0 dB poniżej granicy\t96,2 %\t12\t"
                        "C1: 63 % napięcia znamionowego\t98,7 %\t");

    QTemporaryDir folder;
    const QString path = folder.filePath("tabele.csv");
    ASSERT_TRUE(window.SaveCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // the byte order mark, then ';' between the columns beside the decimal comma
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" + QStringLiteral("Ranking kandydatów\r\nSieć;Spełnia;").toUtf8()))
        << bytes.left(80).toStdString();
    const QString csv = QString::fromUtf8(bytes);
    EXPECT_TRUE(csv.contains("\r\n2f;3,5000;71,4;56,0;+21,4\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("\r\nC1;1234,5 pF;1000 pF ‖ 220 pF = 1220 pF (-1,2 %);141 V;")) << csv.toStdString();
}

TEST(DesignWindowFiles, AFileThatCannotBeWrittenIsSaidAndNotShownAsSaved)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    window.ShowDesign(HandDesign(), QString());
    QTemporaryDir folder;
    const QString path = folder.filePath("brak/projekt.vortan-design");
    EXPECT_FALSE(window.SaveDesign(path));
    ASSERT_EQ(dialogs.events.size(), 1);
    EXPECT_TRUE(dialogs.events[0].startsWith("warning: Projekt sieci wyjściowej: Nie udało się zapisać pliku " +
                                             QDir::toNativeSeparators(path) + ": "))
        << dialogs.events[0].toStdString();
    EXPECT_EQ(window.StatusText(), dialogs.events[0].mid(QStringLiteral("warning: Projekt sieci wyjściowej: ").size()));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(DesignWindowFiles, AFileThatIsNoDesignNamesItsLine)
{
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    window.ShowDesign(HandDesign(), QString());
    QTemporaryDir folder;
    const QString missing = folder.filePath("nie-ma.vortan-design");
    EXPECT_FALSE(window.OpenDesign(missing));
    ASSERT_EQ(dialogs.events.size(), 1);
    EXPECT_TRUE(dialogs.events[0].startsWith("warning: Projekt sieci wyjściowej: Nie udało się otworzyć pliku " +
                                             QDir::toNativeSeparators(missing) + ": "));
    // what was shown stays
    EXPECT_EQ(window.RankingTable()->rowCount(), 2);
}

TEST(DesignWindowFiles, SavedAndOpenedAgainShowsItsTaskAndCandidate)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("80m.vortan-design");
    {
        RecordingDialogs dialogs;
        DesignWindow window(u',', dialogs, nullptr);
        OutputDesign d = HandDesign();
        d.task.amplifierDbc = {-30, -42.5};
        d.task.marginDb = 8;
        d.task.capacitorSeries = ESeries::E24;
        window.ShowDesign(d, QString());
        ASSERT_TRUE(window.SaveDesign(path));
        EXPECT_EQ(window.StatusText(), "Projekt zapisany: " + QDir::toNativeSeparators(path) + ".");
        EXPECT_TRUE(dialogs.events.isEmpty());
        // saved again over the old one, whole
        ASSERT_TRUE(window.SaveDesign(path));
    }
    RecordingDialogs dialogs;
    DesignWindow window(u',', dialogs, nullptr);
    ASSERT_TRUE(window.OpenDesign(path)) << dialogs.events.join("; ").toStdString();
    EXPECT_TRUE(dialogs.events.isEmpty()) << dialogs.events.join("; ").toStdString();
    EXPECT_EQ(window.StatusText(), "Projekt otwarty: " + QDir::toNativeSeparators(path) + ".");
    EXPECT_EQ(Named<QComboBox>(window, "Pasmo")->currentText(), "80 m");
    EXPECT_EQ(Named<QDoubleSpinBox>(window, "Dolna krawędź pasma [MHz]")->text(), "3,5000");
    EXPECT_EQ(Named<QDoubleSpinBox>(window, "Górna krawędź pasma [MHz]")->text(), "3,8000");
    EXPECT_EQ(Named<QDoubleSpinBox>(window, "Ro [Ω]")->text(), "200,00");
    EXPECT_EQ(Named<QDoubleSpinBox>(window, "Zapas wobec granicy [dB]")->text(), "8,0");
    EXPECT_EQ(Named<QComboBox>(window, "Szereg kondensatorów")->currentText(), "E24");
    EXPECT_EQ(Named<QLineEdit>(window, "Poziom wzmacniacza przy 2f [dBc]")->text(), "-30");
    EXPECT_EQ(Named<QLineEdit>(window, "Poziom wzmacniacza przy 3f [dBc]")->text(), "-42,5");
    EXPECT_EQ(Named<QLineEdit>(window, "Poziom wzmacniacza przy 4f [dBc]")->text(), "");
    ASSERT_EQ(window.RankingTable()->rowCount(), 1);
    EXPECT_EQ(Row(window.RankingTable(), 0)[0], "PI + Cauer 7");
    const QTableWidget* parts = window.PartsTable();
    ASSERT_EQ(parts->rowCount(), 2);
    EXPECT_EQ(Row(parts, 0).mid(0, 3), (QStringList{"C1", "1234,5 pF", "1000 pF ‖ 220 pF = 1220 pF (−1,2 %)"}));
    EXPECT_EQ(Row(parts, 1)[8], "T-106-2: 20 zw. drutu 1,6 mm");
    // the yield is run again on opening: this two-part stand-in holds neither
    // the SWR nor the limit as built, so no build meets
    EXPECT_TRUE(LabelText(window, "Uzysk").startsWith("Uzysk poniżej 95 %: 0,0 % z 10000 zbudowanych"))
        << LabelText(window, "Uzysk").toStdString();
}

TEST(DesignWindowFiles, AFileThatIsNoSoundDesignIsRefusedWithItsLine)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray text;
        QString starts;
    } const cases[] = {
        {"a figure that is none", "vortan-design 1\n# 80 m\nband = 80 m\nband_low_hz = abc\n",
         "nie jest poprawnym projektem: wiersz 4: "},
        {"no design at all", "Ranking kandydatów\n", "nie jest poprawnym projektem: wiersz 1: "},
        {"a newer version", "vortan-design 2\nband = 80 m\n", "nie otwarto: zapisała go nowsza wersja programu ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + ".vortan-design");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        RecordingDialogs dialogs;
        DesignWindow window(u',', dialogs, nullptr);
        window.ShowDesign(HandDesign(), QString());
        EXPECT_FALSE(window.OpenDesign(path));
        ASSERT_EQ(dialogs.events.size(), 1);
        const QString prefix = "warning: Projekt sieci wyjściowej: ";
        const QString shown = QDir::toNativeSeparators(path);
        EXPECT_TRUE(dialogs.events[0].startsWith(prefix + (c.starts.startsWith("nie otwarto") ? "Pliku " : "Plik ") +
                                                 shown + " " + c.starts))
            << dialogs.events[0].toStdString();
        // the line is named once
        EXPECT_FALSE(dialogs.events[0].contains("line ")) << dialogs.events[0].toStdString();
        // nothing of it is half read: what was shown stays
        EXPECT_EQ(window.RankingTable()->rowCount(), 2);
        EXPECT_EQ(Row(window.RankingTable(), 0)[0], "PI + Cauer 7");
    }
}

}  // namespace
}  // namespace vortan
