// The network response window on its own: what it shows for the L/PI
// window's start values after "PI", how the fields change it, and what it
// exports.
#include "responsewindow/responsewindow.h"
#include "plot/responseplot.h"

#include <qcustomplot.h>

#include "analysis/design.h"
#include "support/fields.h"
#include "support/loglines.h"
#include "support/menus.h"
#include "support/networkcases.h"
#include "support/recorder.h"
#include "widgets/language.h"
#include "support/tablecell.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace vortan {
namespace {

// The window keeps power, Q and range in the program's settings: the tests
// keep theirs in a folder of their own, emptied before each test (and before
// each window of a table of cases that changes them).
QTemporaryDir& SettingsFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void ForgetSettings()
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, SettingsFolder().path());
    }
    QSettings("Telmar", "Vortan").clear();
}

class FreshSettings final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { ForgetSettings(); }
};

const bool freshSettings = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return true;
}();

using testing::StartPi;
using testing::StartTank;

QString Summary(const QTableWidget* table, const QString& row)
{
    return Cell(table, row, QStringLiteral("Wartość"));
}

// A field of the window by its accessible name.
QDoubleSpinBox* Field(const ResponseWindow& window, const QString& name)
{
    return Named<QDoubleSpinBox>(window, name);
}

// Types a text over a field's contents and presses Enter.
void Type(QDoubleSpinBox* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Enter);
}

// Every text the window shows: labels, fields, buttons, tabs, table cells
// and headers, what the plot is given and the pointer's line across the range.
QStringList VisibleTexts(const ResponseWindow& window)
{
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QAbstractSpinBox* box : window.findChildren<QAbstractSpinBox*>()) {
        texts << box->text();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        texts << button->text();
    }
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
        }
    }
    for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
        for (int c = 0; c < table->columnCount(); ++c) {
            texts << table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r) {
                if (const QTableWidgetItem* item = table->item(r, c)) {
                    texts << item->text();
                }
            }
        }
    }
    const PlotData& plot = window.ShownPlot();
    texts << plot.title;
    for (const PlotCurve& curve : plot.curves) {
        texts << curve.name;
    }
    for (const PlotMarker& marker : plot.markers) {
        texts << marker.label;
    }
    if (plot.limit) {
        texts << plot.limit->label;
    }
    for (double f = plot.fromHz; f <= plot.toHz && plot.fromHz > 0; f *= 1.5) {
        texts << window.HoverText(f / 1e6);
    }
    return texts;
}

// The texts that show a value that is not a number.
QStringList NotNumbers(const QStringList& texts)
{
    static const QRegularExpression bad(QStringLiteral("\\b(inf|nan)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return texts.filter(bad);
}

class ResponseWindowTest : public ::testing::Test {
protected:
    testing::RecordingDialogs dialogs;
    ResponseWindow window{u',', dialogs};
    void SetUp() override
    {
        window.SetCase(StartPi());
        window.show();
    }
};

TEST_F(ResponseWindowTest, StartValuesAfterPi)
{
    // four networks and the own values, which start as the window's
    ASSERT_EQ(window.Designs().size(), 5u);

    const QTableWidget* parts = window.ElementTable(0);
    EXPECT_EQ(parts->accessibleName(), "Elementy: Wartości okna");
    struct Row {
        const char* element;
        const char* value;
        const char* peak;
        const char* current;
    };
    // 100 W in Ro with the coil's Q 200 and the capacitors' 1000: C1 126 V
    // peak and 3,6 A, the coil 2,92 A, C2 200 V and 2,83 A
    const Row rows[] = {{"C1", "1676,2 pF", "126,1", "3,57"},
                        {"L", "3,14 uH", "309,6", "2,92"},
                        {"C2", "838,1 pF", "200,0", "2,83"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.element);
        EXPECT_EQ(Cell(parts, r.element, "Wartość"), r.value);
        EXPECT_EQ(Cell(parts, r.element, "U szczyt. [V]"), r.peak);
        EXPECT_EQ(Cell(parts, r.element, "I sk. [A]"), r.current);
    }

    const QTableWidget* summary = window.SummaryTable(0);
    EXPECT_EQ(Summary(summary, "Impedancja wejściowa przy f"), "48,26 − j36,89 Ω");
    EXPECT_EQ(Summary(summary, "WFS (SWR) względem źródła 50 Ω"), "2,09");
    EXPECT_EQ(Summary(summary, "Straty niedopasowania"), "0,57 dB");
    EXPECT_EQ(Summary(summary, "Harmoniczna 2f"), "−24,8 dBc (granica −50,0 dBc, brakuje 25,2 dB)");
    EXPECT_EQ(Summary(summary, "Harmoniczna 3f"), "−36,6 dBc (granica −50,0 dBc, brakuje 13,4 dB)");
    EXPECT_EQ(Summary(summary, "Moc tracona w cewce"), "3,19 W");
    // 3,19 W in the coil and 0,71 W in the capacitors for 100 W delivered
    EXPECT_EQ(Summary(summary, "Sprawność (Q cewki 200, kondensatorów 1000)"), "96,2 %");

    // the exactly matched alternative matches but for the parts' losses, and
    // both sets have E12 variants
    const QTableWidget* compared = window.ComparisonTable();
    EXPECT_EQ(Cell(compared, "Wartości okna", "WFS przy f"), "2,09");
    EXPECT_EQ(Cell(compared, "Dopasowanie dokładne", "WFS przy f"), "1,05");
    EXPECT_EQ(Cell(compared, "Wartości okna, E12", "Elementy"), "C1 1800,0 pF, L 3,30 uH, C2 820,0 pF");
    EXPECT_EQ(Cell(compared, "Wartości okna", "A(2f) [dBc]"), "−24,8");
}

TEST_F(ResponseWindowTest, PowerAndLimitFollowTheField)
{
    // 10 W: 43 + 10 dB = 53 is stricter than 50, so 50 stays; 1 W asks 43
    window.SetPower(1);
    EXPECT_EQ(Summary(window.SummaryTable(0), "Harmoniczna 2f"),
              "−24,8 dBc (granica −43,0 dBc, brakuje 18,2 dB)");
    // voltages go with the square root of the power
    EXPECT_EQ(Cell(window.ElementTable(0), "C2", "U szczyt. [V]"), "20,0");
    ASSERT_TRUE(window.ShownPlot().limit);
    EXPECT_EQ(window.ShownPlot().limit->label,
              "Granica harmonicznych dla 1 W PEP: −43,0 dBc (ITU RR Dod. 3, amatorskie < 30 MHz)");
}

TEST_F(ResponseWindowTest, SourceResistanceNamedAsEntered)
{
    // a 12,5 Ω transistor stage is not a 13 Ω one
    NetworkCase stage = StartPi();
    stage.Ri = 12.5;
    stage.Ro = 50;
    stage.loadedQ = 10;
    window.SetCase(stage);
    EXPECT_NE(Summary(window.SummaryTable(0), "WFS (SWR) względem źródła 12,5 Ω"), "<none>");
}

TEST(ResponseWindowInputs, BoundaryInputsShowNoInfinityNorNan)
{
    const auto power = [](ResponseWindow& w) { return Field(w, "Moc w obciążeniu [W]"); };
    struct Case {
        const char* what;
        std::function<void(ResponseWindow&)> input;
        const char* power;  // what the power field says after it
    };
    const Case cases[] = {
        {"arrow down from 1 W",
         [&](ResponseWindow& w) {
             Type(power(w), "1");
             QTest::keyClick(power(w), Qt::Key_Down);
         },
         "0,1"},
        {"0 typed", [&](ResponseWindow& w) { Type(power(w), "0"); }, "100,0"},
        {"0,04 typed", [&](ResponseWindow& w) { Type(power(w), "0,04"); }, "100,0"},
        {"the most power", [&](ResponseWindow& w) { Type(power(w), "100000"); }, "100000,0"},
        {"every Q at 1",
         [](ResponseWindow& w) {
             Type(Field(w, "Dobroć własna cewki"), "1");
             Type(Field(w, "Dobroć kondensatorów"), "1");
         },
         "100,0"},
        {"the lowest range", [](ResponseWindow& w) { w.SetRange(0.001, 0.002); }, "100,0"},
        {"the highest range", [](ResponseWindow& w) { w.SetRange(9999, 10000); }, "100,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetSettings();
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        window.show();
        c.input(window);
        EXPECT_EQ(power(window)->cleanText(), c.power);
        EXPECT_EQ(NotNumbers(VisibleTexts(window)), QStringList());
    }
}

TEST(ResponseWindowInputs, TextThatIsNotTheNumberTypedIsRefused)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* stays;  // the field's text after it
        bool refused;
    };
    // the range starts at 10 ... 20 MHz
    const Case cases[] = {
        {"Moc w obciążeniu [W]", "1e308", "100,0", true},
        {"Moc w obciążeniu [W]", "1E4000", "100,0", true},
        {"Moc w obciążeniu [W]", "1e3", "1000,0", false},
        {"Moc w obciążeniu [W]", "2,5", "2,5", false},
        {"Od [MHz]", "20", "10,000", true},
        {"Od [MHz]", "25", "10,000", true},
        {"Do [MHz]", "10", "20,000", true},
        {"Do [MHz]", "1e1", "20,000", true},
        {"Od [MHz]", "19,999", "19,999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        ForgetSettings();
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        window.show();
        window.SetRange(10, 20);
        Type(Field(window, c.field), c.typed);
        EXPECT_EQ(Field(window, c.field)->cleanText(), c.stays);
        const QStringList said = VisibleTexts(window).filter(QStringLiteral("„%1” nie przyjęte").arg(c.typed));
        EXPECT_EQ(said.size(), c.refused ? 1 : 0) << said.join('\n').toStdString();
        // the plot spans what the fields say
        EXPECT_DOUBLE_EQ(window.ShownPlot().fromHz / 1e6, Field(window, "Od [MHz]")->value());
        EXPECT_DOUBLE_EQ(window.ShownPlot().toHz / 1e6, Field(window, "Do [MHz]")->value());
    }
}

// The first number in a text as the window writes it.
double Read(QString text)
{
    text.replace(QChar(0x2212), '-').replace(',', '.');
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    return number.match(text).captured(0).toDouble();
}

// The PI network the L/PI window designs for 3,80 MHz, 50 Ω → `Ro`, with
// its Q = 3·√(Ro/50) and its 6,28 for 2π.
NetworkCase DesignedPi(double Ro)
{
    NetworkCase c = testing::StartLPi(NetworkCase::Kind::Pi, 3 * std::sqrt(Ro / 50));
    c.Ro = Ro;
    const double R = std::sqrt(50 * Ro);
    const double X1 = (R + 50) / c.loadedQ;
    const double X3 = (R + Ro) / c.loadedQ;
    const double w = 6.28 * 3.8e6;
    c.pi = {1 / (w * X1), (X1 + X3) / w, 1 / (w * X3)};
    return c;
}

TEST(ResponseWindowHeader, SaysWhichNetworkAndClearsWithIt)
{
    NetworkCase l = StartPi();
    l.kind = NetworkCase::Kind::L;
    l.l = {LFilter::LowPass, false, 3.14e-6, 838e-12};
    NetworkCase tank = StartTank();
    struct Case {
        NetworkCase network;
        const char* title;
        const char* header;
    };
    const Case cases[] = {
        {StartPi(), "Charakterystyka sieci — L/PI",
         "Sieć PI, f = 3,800 MHz, Ri = 50 Ω → Ro = 200 Ω, Q = 6"},
        // Q = 3·√2 = 4,2426 to three figures (the L/PI window: 4,2)
        {DesignedPi(100), "Charakterystyka sieci — L/PI",
         "Sieć PI, f = 3,800 MHz, Ri = 50 Ω → Ro = 100 Ω, Q = 4,24"},
        {l, "Charakterystyka sieci — L/PI",
         "Sieć L (dolnoprzepustowa), f = 3,800 MHz, Ri = 50 Ω → Ro = 200 Ω"},
        {tank, "Charakterystyka sieci — dopasowanie LC",
         "Dopasowanie LC, f = 3,650 MHz, Rg = 18000 Ω → Rl = 50 Ω, Qo = 100, Cg = 1,7 pF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(c.network);
        window.show();
        EXPECT_EQ(window.windowTitle(), c.title);
        EXPECT_TRUE(VisibleTexts(window).contains(c.header));

        // after "Reset" nothing of the old network stays, and the reason shows
        window.ClearCase("Brak sieci do pokazania.");
        EXPECT_TRUE(window.isVisible());
        const QStringList texts = VisibleTexts(window);
        EXPECT_TRUE(texts.contains("Brak sieci do pokazania."));
        EXPECT_FALSE(texts.contains(c.header));
        EXPECT_EQ(texts.filter(QRegularExpression(" (pF|uH|MHz|dB|dBc|Ω)\\b")), QStringList());
        EXPECT_TRUE(window.ShownPlot().curves.empty());
        EXPECT_TRUE(window.Designs().empty());
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
        }
    }
}

// Powers and losses to three significant figures, however small: at the
// least power, 0,1 W, two decimals said "0,00 W" and whole vars "0". Worked
// out apart from the program for the start values' PI (X_C1 24,987 Ω,
// X_L 75,038 Ω, X_C2 49,975 Ω, Q 200 and 1000, Ro 200 Ω): at P in Ro,
// U_o = √(200·P), I_C2 = U_o/X_C2, I_L = |U_o/200 + j·I_C2|, I_C1 = |U_o +
// j·X_L·I_L|/X_C1 (the losses hardly move these); each part's reactive
// power I²·X, its loss I²·X/Q.
TEST(ResponseWindowFigures, PowersAndLossesToThreeSignificantFigures)
{
    struct Case {
        double watts;
        const char* reactive[3];  // C1, L, C2 [var]
        const char* coilLoss;
        const char* capacitorLoss;
    };
    const Case cases[] = {
        // U_o 4,472 V: I_C2 0,08949 A, I_L 0,09226 A, I_C1 0,1128 A
        {0.1, {"0,318", "0,639", "0,400"}, "0,00319 W", "0,000718 W"},
        // √1000 times the currents
        {100, {"318", "639", "400"}, "3,19 W", "0,718 W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watts);
        ForgetSettings();
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        window.SetPower(c.watts);
        const QTableWidget* parts = window.ElementTable(0);
        const char* names[] = {"C1", "L", "C2"};
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(Cell(parts, names[e], "Moc bierna [var]"), c.reactive[e]) << names[e];
        }
        EXPECT_EQ(Summary(window.SummaryTable(0), "Moc tracona w cewce"), c.coilLoss);
        EXPECT_EQ(Summary(window.SummaryTable(0), "Moc tracona w kondensatorach"), c.capacitorLoss);

        // the build sheet says the same
        const BuildSheet sheet = window.Sheet();
        const auto figure = [&sheet](const char* name) {
            for (const SheetFigure& f : sheet.figures) {
                if (f.name == name) {
                    return f.values.value(0);
                }
            }
            return QStringLiteral("<none>");
        };
        EXPECT_EQ(figure("Moc tracona w cewce"), c.coilLoss);
        EXPECT_EQ(figure("Moc tracona w kondensatorach"), c.capacitorLoss);
    }
    ResponseWindow window(u',', testing::UnwatchedDialogs());
    window.SetCase(DesignedPi(100));
    EXPECT_TRUE(window.Sheet().title.startsWith(
        "Arkusz montażowy: Sieć PI, f = 3,800 MHz, Ri = 50 Ω → Ro = 100 Ω, Q = 4,24, moc "))
        << window.Sheet().title.toStdString();
}

TEST(ResponseWindowSize, FitsTheScreenWithEveryControlOnIt)
{
    ResponseWindow window(u',', testing::UnwatchedDialogs());
    window.SetCase(StartPi());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on "
        << screen.width() << "x" << screen.height();
    // a small laptop's screen holds it with room to spare
    EXPECT_LT(window.minimumSizeHint().width(), 1000);
    EXPECT_LT(window.minimumSizeHint().height(), 600);
    EXPECT_LT(window.minimumWidth(), 1000);
    EXPECT_LT(window.minimumHeight(), 600);
    // the buttons, the status line and the figures lie inside the window
    QList<QWidget*> parts;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        parts << button;
    }
    parts << window.SummaryTable(0);
    for (const QWidget* part : parts) {
        const QRect at(part->mapTo(&window, QPoint(0, 0)), part->size());
        EXPECT_TRUE(part->isVisible() && window.rect().contains(at))
            << part->accessibleName().toStdString() << part->objectName().toStdString();
    }
}

// A number written with the other decimal separator is refused for what it
// is, not for a range it lies in ("7.1" where the separator is ","): in
// either language, with either separator.
TEST(ResponseWindowInputs, OtherSeparatorIsSaidToBeTheFault)
{
    struct Case {
        char16_t separator;
        bool english;
        const char* typed;
        const char* said;  // "" for the range's line
    };
    const Case cases[] = {
        {u',', false, "7.1", "„7.1” nie przyjęte: separatorem dziesiętnym jest „,”, np. 7,1."},
        {u'.', false, "7,1", "„7,1” nie przyjęte: separatorem dziesiętnym jest „.”, np. 7.1."},
        {u',', true, "7.1", "“7.1” not taken: the decimal separator is “,”, as in 7,1."},
        {u'.', true, "7,1", "“7,1” not taken: the decimal separator is “.”, as in 7.1."},
        // no number with either separator: the range is what the field says
        {u',', false, "7.1.1", ""},
        {u',', false, "1.000,5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.english ? " in English" : "") + " with " +
                     static_cast<char>(c.separator));
        ForgetSettings();
        std::optional<InterfaceLanguage> english;
        if (c.english) {
            english.emplace(Language::English);
            ASSERT_TRUE(english->Loaded());
        }
        {
            ResponseWindow window(c.separator, testing::UnwatchedDialogs());
            window.SetCase(StartPi());
            window.show();
            QDoubleSpinBox* from = Field(window, c.english ? "From [MHz]" : "Od [MHz]");
            ASSERT_NE(from, nullptr);
            const QString was = from->text();
            Type(from, c.typed);
            EXPECT_EQ(from->text(), was);
            const QString expected = *c.said != '\0'
                                         ? QString::fromUtf8(c.said)
                                         : QStringLiteral("„%1” nie przyjęte: pole Od [MHz] przyjmuje liczby od ")
                                               .arg(QString::fromUtf8(c.typed));
            const QStringList said = VisibleTexts(window).filter(expected);
            EXPECT_EQ(said.size(), 1) << VisibleTexts(window).filter(QString::fromUtf8(c.typed)).join('\n').toStdString();
        }
        english.reset();
    }
}

// A figure hundreds of digits long (a frequency typed as 2E303 Hz) wraps or
// is cut at the window's edge; the window stays as wide as the screen lets
// it be (the random walk found it 1544 pixels wide on an 800-pixel screen).
TEST(ResponseWindowSize, LongTextsNeverWidenTheWindow)
{
    ResponseWindow window(u',', testing::UnwatchedDialogs());
    window.show();
    const int before = window.minimumSizeHint().width();
    NetworkCase huge = StartPi();
    huge.f = 2e303;
    window.SetCase(huge);
    EXPECT_EQ(window.minimumSizeHint().width(), before);
    EXPECT_LE(window.frameGeometry().width(), window.screen()->availableGeometry().width());
    bool said = false;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        said = said || label->text().startsWith("Sieć PI, f = ");
    }
    EXPECT_TRUE(said);
}

// The lines of a CSV file as RFC 4180 reads them: fields apart by
// `columns`, quoted fields with doubled quotes, lines ending in CR LF.
std::vector<QStringList> ReadCsv(const QString& text, QChar columns)
{
    std::vector<QStringList> lines(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.isEmpty()) {
            quoted = true;
        } else if (c == columns) {
            lines.back() << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.back() << field;
            field.clear();
            lines.emplace_back();
            ++i;
        } else {
            EXPECT_NE(c, '\n') << "a bare line feed in line " << lines.size();
            field += c;
        }
    }
    EXPECT_TRUE(field.isEmpty() && lines.back().isEmpty()) << "the last line does not end in CR LF";
    lines.pop_back();
    return lines;
}

// f and all four harmonics are marked in the range a new network opens
// with, whatever f (5f once fell a hair beyond the range's end).
TEST(ResponseWindowPlot, OpensWithFAndEveryHarmonicMarked)
{
    for (const double f : {3.65e6, 7.05e6, 3.8e6, 1.8315e6, 29.7e6}) {
        SCOPED_TRACE(f);
        NetworkCase pi = StartPi();
        pi.f = f;
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(pi);
        ASSERT_EQ(window.ShownPlot().markers.size(), 5u);
        EXPECT_EQ(window.ShownPlot().markers.back().label.left(3), "5f:");
    }
}

// The plot's frequency figures are written with the window's separator,
// whatever the machine's locale.
TEST(ResponseWindowPlot, AxisFiguresWithTheWindowsSeparator)
{
    for (const char16_t separator : {u',', u'.'}) {
        SCOPED_TRACE(char(separator));
        ResponseWindow window(separator, testing::UnwatchedDialogs());
        window.resize(1000, 800);
        window.SetCase(StartPi());  // 0,95 to 19 MHz: 1 … 10 and fractions
        QCustomPlot* plot = window.findChild<ResponsePlot*>()->Plot();
        plot->replot();
        const QString labels = plot->xAxis->tickVectorLabels().join(QLatin1Char(' '));
        const QChar other = separator == u',' ? QLatin1Char('.') : QLatin1Char(',');
        EXPECT_FALSE(labels.contains(other)) << labels.toStdString();
    }
}

TEST(ResponseWindowCsv, ReadsBackWithEveryLineAlikeInEitherLanguage)
{
    struct Case {
        char16_t separator;
        bool english;
        QChar columns;
        const char* header;     // the E12 variant's first column as read back
        const char* firstRow;   // its first field
    };
    const Case cases[] = {
        {u',', false, ';', "Wartości okna, E12 [dB]", "0,950000"},
        {u'.', false, ',', "Wartości okna, E12 [dB]", "0.950000"},
        {u',', true, ';', "Window's values, E12 [dB]", "0,950000"},
        {u'.', true, ',', "Window's values, E12 [dB]", "0.950000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english ? "English " : "Polish ") + char(c.separator));
        // the range the last window kept is not this one's
        ForgetSettings();
        std::optional<InterfaceLanguage> english;
        if (c.english) {
            english.emplace(Language::English);
            ASSERT_TRUE(english->Loaded());
        }
        ResponseWindow window(c.separator, testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        QTemporaryDir dir;
        const QString path = dir.filePath("sweep.csv");
        ASSERT_TRUE(window.SaveCsv(path));
        english.reset();

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        const std::vector<QStringList> lines = ReadCsv(QString::fromUtf8(bytes.mid(3)), c.columns);
        ASSERT_EQ(lines.size(), 601u);
        // f and four figures of each of the five networks in every line
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i].size(), 21) << "line " << i + 1;
        }
        EXPECT_EQ(lines[0][0], "f [MHz]");
        EXPECT_EQ(lines[0][9], c.header);
        EXPECT_EQ(lines[1][0], c.firstRow);
        // every figure as a program reads it: the plain '-' and the
        // window's separator (the harmonics' transmission is negative)
        const QRegularExpression figure(QStringLiteral("-?[0-9]+\\%1[0-9]{4,6}").arg(QChar(c.separator)));
        int negative = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            for (const QString& field : lines[i]) {
                ASSERT_TRUE(figure.match(field).hasMatch() && figure.match(field).capturedLength() == field.size())
                    << "line " << i + 1 << ": " << field.toStdString();
                negative += field.startsWith('-') ? 1 : 0;
            }
        }
        EXPECT_GT(negative, 0);
    }
}

TEST(ResponseWindowSettings, PowerQAndRangeKeptForTheNextRun)
{
    {
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        Type(Field(window, "Moc w obciążeniu [W]"), "25");
        Type(Field(window, "Dobroć własna cewki"), "150");
        Type(Field(window, "Dobroć kondensatorów"), "800");
        window.SetRange(2, 8);
    }
    ResponseWindow next(u',', testing::UnwatchedDialogs());
    EXPECT_EQ(Field(next, "Moc w obciążeniu [W]")->cleanText(), "25,0");
    EXPECT_EQ(Field(next, "Dobroć własna cewki")->cleanText(), "150");
    EXPECT_EQ(Field(next, "Dobroć kondensatorów")->cleanText(), "800");
    // the range for the same frequency; a new one starts afresh
    next.SetCase(StartPi());
    EXPECT_DOUBLE_EQ(next.ShownPlot().fromHz, 2e6);
    EXPECT_DOUBLE_EQ(next.ShownPlot().toHz, 8e6);
    NetworkCase other = StartPi();
    other.f = 7e6;
    ResponseWindow third(u',', testing::UnwatchedDialogs());
    third.SetCase(other);
    EXPECT_DOUBLE_EQ(third.ShownPlot().fromHz, 1.75e6);
}

// A stored value that is not what the window wrote (garbage, beyond its
// field, another type; a range the wrong way round or beyond the fields'
// limits) opens the window with the field's default, and the log says which
// key held what and which default was taken.
TEST(ResponseWindowSettings, UnsoundStoredValuesGiveTheDefaults)
{
    struct Stored {
        const char* key;
        QVariant value;
    };
    struct Case {
        const char* name;
        std::vector<Stored> stored;
        const char* field;
        const char* shown;  // the field's text once a PI network (f 3,8 MHz) is shown
        // the first key stored is refused: the log quotes what it holds and names the default
        const char* logged;
        const char* fallback;
    };
    const QString power = "Moc w obciążeniu [W]";
    const QString coil = "Dobroć własna cewki";
    const QString capacitors = "Dobroć kondensatorów";
    const QString from = "Od [MHz]";
    const QString to = "Do [MHz]";
    const QVariant f = 3.8e6;
    const Case cases[] = {
        {"power as text", {{"powerW", "abc"}}, "Moc w obciążeniu [W]", "100,0 W", "\"abc\"", "100"},
        {"power beyond a double", {{"powerW", "1e999"}}, "Moc w obciążeniu [W]", "100,0 W", "\"1e999\"", "100"},
        {"power below the field's least", {{"powerW", 0.05}}, "Moc w obciążeniu [W]", "100,0 W", "\"0.05\"", "100"},
        {"power with a comma", {{"powerW", "2,5"}}, "Moc w obciążeniu [W]", "100,0 W", "\"2,5\"", "100"},
        {"power as a list", {{"powerW", QStringList{"25", "30"}}}, "Moc w obciążeniu [W]", "100,0 W",
         "a list \"25, 30\"", "100"},
        {"negative coil Q", {{"coilQ", -5}}, "Dobroć własna cewki", "200", "\"-5\"", "200"},
        {"zero coil Q", {{"coilQ", 0}}, "Dobroć własna cewki", "200", "\"0\"", "200"},
        {"coil Q beyond the field", {{"coilQ", "200000"}}, "Dobroć własna cewki", "200", "\"200000\"", "200"},
        {"coil Q not a number", {{"coilQ", "nan"}}, "Dobroć własna cewki", "200", "\"nan\"", "200"},
        {"empty capacitor Q", {{"capacitorQ", ""}}, "Dobroć kondensatorów", "1000", "\"\"", "1000"},
        {"capacitor Q as a list", {{"capacitorQ", QStringList{"800", "900"}}}, "Dobroć kondensatorów", "1000",
         "a list \"800, 900\"", "1000"},
        {"range the wrong way round", {{"fromMHz", 5}, {"toMHz", 2}, {"rangeForHz", f}}, "Od [MHz]", "0,950",
         "\"5\"", "f/4 … 5f"},
        {"range from below the fields' least", {{"fromMHz", 0}, {"toMHz", 8}, {"rangeForHz", f}}, "Od [MHz]",
         "0,950", "\"0\"", "f/4 … 5f"},
        {"range to beyond the fields' most", {{"toMHz", 20000}, {"fromMHz", 2}, {"rangeForHz", f}}, "Do [MHz]",
         "19,000", "\"20000\"", "f/4 … 5f"},
        {"range for a frequency below zero", {{"rangeForHz", -3.8e6}, {"fromMHz", 2}, {"toMHz", 8}}, "Od [MHz]",
         "0,950", "\"-3800000\"", "f/4 … 5f"},
        {"range as garbage", {{"fromMHz", "2 MHz"}, {"toMHz", 8}, {"rangeForHz", f}}, "Do [MHz]", "19,000",
         "\"2 MHz\"", "f/4 … 5f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetSettings();
        for (const Stored& stored : c.stored) {
            QSettings("Telmar", "Vortan").setValue(QStringLiteral("networkResponse/") + stored.key, stored.value);
        }
        testing::LogLines log;
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        EXPECT_EQ(Field(window, QString::fromUtf8(c.field))->text(), QString::fromUtf8(c.shown));
        // the other fields as they open with nothing stored
        for (const auto& [name, shown] : {std::pair{power, "100,0 W"}, std::pair{coil, "200"},
                                          std::pair{capacitors, "1000"}, std::pair{from, "0,950"},
                                          std::pair{to, "19,000"}}) {
            EXPECT_EQ(Field(window, name)->text(), QString::fromUtf8(shown)) << name.toStdString();
        }
        const QString key = QStringLiteral("networkResponse/") + c.stored.front().key;
        const QStringList notes = log.lines().filter(QStringLiteral("setting ") + key + QStringLiteral(":"));
        ASSERT_EQ(notes.size(), 1) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(notes[0].contains(QStringLiteral("stored ") + QString::fromUtf8(c.logged)))
            << notes[0].toStdString();
        EXPECT_TRUE(notes[0].endsWith(QStringLiteral("the default %1 is used").arg(QString::fromUtf8(c.fallback))))
            << notes[0].toStdString();
    }

    // what the window wrote itself comes back without a note
    ForgetSettings();
    {
        ResponseWindow first(u',', testing::UnwatchedDialogs());
        first.SetCase(StartPi());
        first.SetRange(2, 8);
    }
    testing::LogLines log;
    ResponseWindow again(u',', testing::UnwatchedDialogs());
    again.SetCase(StartPi());
    EXPECT_EQ(Field(again, from)->text(), "2,000");
    EXPECT_EQ(Field(again, to)->text(), "8,000");
    EXPECT_EQ(log.lines().filter("setting "), QStringList());
}

TEST(ResponseWindowLosses, CurvesAndFiguresFollowTheQEntered)
{
    struct Case {
        const char* coil;
        const char* capacitors;
    };
    const Case cases[] = {{"200", "1000"}, {"50", "50"}, {"1", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.coil) + " " + c.capacitors);
        ForgetSettings();
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        window.show();
        Type(Field(window, "Dobroć własna cewki"), c.coil);
        Type(Field(window, "Dobroć kondensatorów"), c.capacitors);
        const QTableWidget* summary = window.SummaryTable(0);
        // the load takes the source's available power less the reflection
        // and less what the parts dissipate
        const double efficiency =
            Read(Summary(summary, QStringLiteral("Sprawność (Q cewki %1, kondensatorów %2)")
                                      .arg(c.coil, c.capacitors)));
        const double expected =
            10 * std::log10(efficiency / 100) - Read(Summary(summary, "Straty niedopasowania"));
        EXPECT_NEAR(Read(Summary(summary, "Transmisja przy f")), expected, 0.03);
        // the curve of the window's values at f says the same
        const PlotCurve& curve = window.ShownPlot().curves[0];
        const std::size_t near = static_cast<std::size_t>(
            std::lower_bound(curve.f.begin(), curve.f.end(), 3.8e6) - curve.f.begin());
        EXPECT_NEAR(curve.gainDb[near], expected, 0.2);
        // and the lossless one stays beside it, faint
        const PlotCurve& lossless = window.ShownPlot().curves.back();
        EXPECT_EQ(lossless.name, "Wartości okna, bez strat");
        EXPECT_TRUE(lossless.faint);
    }
}

TEST(ResponseWindowLimit, RowOfTheNetworksFrequencyAndPeakPower)
{
    struct Case {
        double f;
        double watts;
        const char* limit;  // the summary's row
    };
    // below 30 MHz 50 dBc at most, above 70 dBc
    const Case cases[] = {
        {3.8e6, 100, "−50,0 dBc dla 100 W PEP (ITU RR Dod. 3, amatorskie < 30 MHz)"},
        {3.8e6, 1, "−43,0 dBc dla 1 W PEP (ITU RR Dod. 3, amatorskie < 30 MHz)"},
        {50e6, 100, "−63,0 dBc dla 100 W PEP (ITU RR Dod. 3, ogólna)"},
        {50e6, 1000, "−70,0 dBc dla 1000 W PEP (ITU RR Dod. 3, ogólna)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        ForgetSettings();
        NetworkCase network = StartPi();
        // the same network scaled to the frequency
        const double scale = 3.8e6 / c.f;
        network.f = c.f;
        network.pi = {network.pi.C1 * scale, network.pi.L * scale, network.pi.C2 * scale};
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(network);
        window.SetPower(c.watts);
        EXPECT_EQ(Summary(window.SummaryTable(0), "Granica harmonicznych"), c.limit);
        ASSERT_TRUE(window.ShownPlot().limit);
        EXPECT_TRUE(window.ShownPlot().limit->label.endsWith(QString(c.limit).section(" (", 1)));
        // beside the power field
        EXPECT_TRUE(VisibleTexts(window).contains("moc szczytowa PEP"));
    }
}

TEST(ResponseWindowBands, EdgesBeyondTheSearchedRangeAreWords)
{
    // 50 -> 50 ohm at 3,8 MHz: parts too small to matter; a Butterworth
    // low pass cut at 2f; a Butterworth high pass (series C, shunt L) at 1,5 MHz
    NetworkCase none = StartPi();
    none.Ro = 50;
    none.pi = {1e-12, 0.01e-6, 1e-12};
    NetworkCase lowPass = none;
    const double wc = 2 * 3.14159265358979 * 7.6e6;
    lowPass.pi = {1 / (wc * 50), 2 * 50 / wc, 1 / (wc * 50)};
    NetworkCase highPass = none;
    highPass.kind = NetworkCase::Kind::L;
    const double hc = 2 * 3.14159265358979 * 1.5e6;
    highPass.l = {LFilter::HighPass, false, 1 / (hc * 50 * std::sqrt(2.0)), 50 / (hc * std::sqrt(2.0))};
    struct Case {
        const char* what;
        NetworkCase network;
        const char* pattern;  // the SWR ≤ 1,5 band
    };
    const Case cases[] = {
        {"both beyond", none, "^poniżej f/2 … powyżej 2f$"},
        {"low beyond", lowPass, "^poniżej f/2 … \\d+,\\d{3} MHz$"},
        {"high beyond", highPass, "^\\d+,\\d{3} MHz … powyżej 2f$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(c.network);
        const QString band = Summary(window.SummaryTable(0), "Pasmo WFS ≤ 1,5");
        EXPECT_TRUE(QRegularExpression(c.pattern).match(band).hasMatch()) << band.toStdString();
    }
}

TEST_F(ResponseWindowTest, PlotSpansTheRangeWithMarkersAtTheHarmonics)
{
    const PlotData& plot = window.ShownPlot();
    // five networks and the first without losses
    ASSERT_EQ(plot.curves.size(), 6u);
    const PlotCurve& first = plot.curves[0];
    EXPECT_EQ(first.name, "Wartości okna");
    EXPECT_DOUBLE_EQ(first.f.front(), 0.95e6);
    EXPECT_DOUBLE_EQ(first.f.back(), 19e6);
    EXPECT_EQ(plot.markers.size(), 5u);

    // a narrower range keeps the markers that fall inside it
    window.SetRange(3, 10);
    EXPECT_EQ(window.ShownPlot().markers.size(), 2u);
    // hovering tells the values of the networks shown under the pointer, an
    // SWR beyond 100 as such
    struct Hover {
        double fMHz;
        const char* text;
    };
    const Hover hovers[] = {
        {3.8, "f = 3,800 MHz; Wartości okna: −0,7 dB, WFS 2,09; Dopasowanie dokładne: "},
        {7.6, "f = 7,600 MHz; Wartości okna: −25,6 dB, WFS > 100; Dopasowanie dokładne: "},
    };
    for (const Hover& h : hovers) {
        EXPECT_TRUE(window.HoverText(h.fMHz).startsWith(h.text)) << window.HoverText(h.fMHz).toStdString();
    }
}

TEST_F(ResponseWindowTest, ExportsPlotSweepAndTables)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("plot.png");
    const QString pdf = dir.filePath("plot.pdf");
    const QString csv = dir.filePath("sweep.csv");
    ASSERT_TRUE(window.SavePng(png));
    ASSERT_TRUE(window.SavePdf(pdf));
    ASSERT_TRUE(window.SaveCsv(csv));

    QFile pngFile(png);
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pngFile.read(8).startsWith("\x89PNG"));

    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5).startsWith("%PDF-"));


    // the tables as text on the clipboard
    auto* copy = window.findChild<QPushButton*>();
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == "&Kopiuj tabele") {
            copy = b;
        }
    }
    copy->click();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.contains("C2\t838,1 pF\t49,97\t141,4\t200,0\t2,83\t400"));
    EXPECT_TRUE(text.contains("WFS (SWR) względem źródła 50 Ω\t2,09"));
}

// What the system says of a file that cannot be written there, asked of it
// directly.
QString SystemReason(const QString& path)
{
    QFile probe(path);
    EXPECT_FALSE(probe.open(QIODevice::WriteOnly)) << path.toStdString() << " can be written";
    return probe.errorString();
}

// The text of the one warning the call shows, titled as the window.
QString WarningDuring(testing::RecordingDialogs& dialogs, const QWidget& window, const std::function<void()>& call)
{
    dialogs.events.clear();
    call();
    const QString prefix = QStringLiteral("warning: %1: ").arg(window.windowTitle());
    if (dialogs.events.size() != 1 || !dialogs.events.front().startsWith(prefix)) {
        ADD_FAILURE() << "shown: " << dialogs.events.join(u'\n').toStdString();
        return QString();
    }
    return dialogs.events.front().mid(prefix.size());
}

// A file that cannot be written says why, as the system gives it, in a box
// and on the status line, and leaves nothing behind. (A folder that is a
// file, or is not there: a read-only folder is still written by root.)
TEST_F(ResponseWindowTest, FailedExportSaysWhyInAMessageBox)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const char* folder : {"missing", "file"}) {
        for (const char* name : {"plot.png", "plot.pdf", "sweep.csv", "arkusz.pdf"}) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            const QString path = dir.filePath(QStringLiteral("%1/%2").arg(QLatin1String(folder), QLatin1String(name)));
            const QString reason = SystemReason(path);
            ASSERT_FALSE(reason.isEmpty());
            bool saved = true;
            // the build sheet from its menu entry, the rest from their buttons
            const bool sheet = std::string(name) == "arkusz.pdf";
            const QString said = WarningDuring(dialogs, window, [&] { saved = sheet ? window.ExportSheet(path) : window.Export(path); });
            EXPECT_FALSE(saved);
            // the path as the system writes it (backslashes on Windows)
            const QString expected =
                QStringLiteral("Nie udało się zapisać pliku %1: %2.").arg(QDir::toNativeSeparators(path), reason);
            EXPECT_EQ(said, expected);
            bool onStatus = false;
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                onStatus = onStatus || label->text() == expected;
            }
            EXPECT_TRUE(onStatus);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});

    // and in English
    const InterfaceLanguage english(Language::English);
    ASSERT_TRUE(english.Loaded());
    const QString path = dir.filePath("file/sweep.csv");
    EXPECT_EQ(WarningDuring(dialogs, window, [&] { window.Export(path); }),
              QStringLiteral("Could not save the file %1: %2.").arg(QDir::toNativeSeparators(path), SystemReason(path)));
}

// A line of a failed save goes with the next attempt, also one cancelled
// in its dialog.
TEST_F(ResponseWindowTest, NextSaveClearsTheLineOfTheLast)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath("missing/sweep.csv");
    const QString line = QStringLiteral("Nie udało się zapisać pliku %1: %2.")
                             .arg(QDir::toNativeSeparators(bad), SystemReason(bad));
    const auto shown = [&] {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            texts << label->text();
        }
        return texts.contains(line);
    };
    WarningDuring(dialogs, window, [&] { window.Export(bad); });
    ASSERT_TRUE(shown());
    // a save that works
    EXPECT_TRUE(window.Export(dir.filePath("sweep.csv")));
    EXPECT_FALSE(shown());

    // one cancelled in its dialog, from each button
    for (const char* button : {"Wykres &PNG...", "Wykres P&DF...", "Przebieg &CSV..."}) {
        SCOPED_TRACE(button);
        WarningDuring(dialogs, window, [&] { window.Export(bad); });
        ASSERT_TRUE(shown());
        QPushButton* clicked = nullptr;
        for (QPushButton* b : window.findChildren<QPushButton*>()) {
            clicked = b->text() == QString::fromUtf8(button) ? b : clicked;
        }
        ASSERT_NE(clicked, nullptr);
        bool asked = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                asked = true;
                dialog->close();
            }
        });
        clicked->click();
        EXPECT_TRUE(asked);
        EXPECT_FALSE(shown());
    }
    // and the build sheet's PDF from the window's menu
    WarningDuring(dialogs, window, [&] { window.Export(bad); });
    ASSERT_TRUE(shown());
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        QAction* pdf = nullptr;
        for (QAction* action : menu->actions()) {
            pdf = action->text() == "Arkusz montażowy do &PDF..." ? action : pdf;
        }
        menu->close();
        if (pdf != nullptr) {
            QTimer::singleShot(0, [&] {
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    asked = true;
                    dialog->close();
                }
            });
            pdf->trigger();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&window, &request);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(shown());
}

TEST_F(ResponseWindowTest, KeysRunTopToBottomAndEscapeCloses)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Field(window, "Moc w obciążeniu [W]")->setFocus();
    QStringList order;
    for (int i = 0; i < 16; ++i) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        // the spin boxes' line edits and the tab bar by their owners
        QWidget* named = at;
        while (named->accessibleName().isEmpty() && named->parentWidget() != &window &&
               !qobject_cast<QTabBar*>(named)) {
            named = named->parentWidget();
        }
        order << (qobject_cast<QTabBar*>(named) ? QStringLiteral("tabs")
                  : qobject_cast<QPushButton*>(named) ? static_cast<QPushButton*>(named)->text()
                                                       : named->accessibleName());
        QTest::keyClick(at, Qt::Key_Tab);
    }
    const QStringList expected{"Moc w obciążeniu [W]", "Dobroć własna cewki", "Dobroć kondensatorów",
                               "Od [MHz]", "Do [MHz]", "Wykres transmisji i WFS", "tabs",
                               "Elementy: Wartości okna", "Podsumowanie: Wartości okna",
                               "&Zakres f/4 … 5f", "Wykres &PNG...", "Wykres P&DF...", "Przebieg &CSV...",
                               "&Kopiuj tabele", "&Arkusz montażowy...", "Moc w obciążeniu [W]"};
    EXPECT_EQ(order.mid(0, expected.size()), expected);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ResponseWindowTest, RangeStaysUntilANewFrequency)
{
    window.SetRange(2, 8);
    // the same network again, another power, another Q: the range stays
    window.SetCase(StartPi());
    window.SetPower(50);
    Type(Field(window, "Dobroć własna cewki"), "150");
    EXPECT_EQ(Field(window, "Od [MHz]")->cleanText(), "2,000");
    EXPECT_EQ(Field(window, "Do [MHz]")->cleanText(), "8,000");
    EXPECT_DOUBLE_EQ(window.ShownPlot().fromHz, 2e6);
    EXPECT_DOUBLE_EQ(window.ShownPlot().toHz, 8e6);
    // a new f: f/4 ... 5f
    NetworkCase other = StartPi();
    other.f = 7e6;
    window.SetCase(other);
    EXPECT_EQ(Field(window, "Od [MHz]")->cleanText(), "1,750");
    EXPECT_EQ(Field(window, "Do [MHz]")->cleanText(), "35,000");
}

// After a zoom of the plot (or a range typed), one button brings back the
// range the window opened with.
TEST_F(ResponseWindowTest, ButtonBringsBackTheWholeRange)
{
    window.SetRange(3.6, 4.0);
    QPushButton* whole = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "&Zakres f/4 … 5f") {
            whole = button;
        }
    }
    ASSERT_NE(whole, nullptr);
    QTest::mouseClick(whole, Qt::LeftButton);
    EXPECT_EQ(Field(window, "Od [MHz]")->cleanText(), "0,950");
    EXPECT_EQ(Field(window, "Do [MHz]")->cleanText(), "19,000");
    EXPECT_DOUBLE_EQ(window.ShownPlot().fromHz, 0.95e6);
    EXPECT_DOUBLE_EQ(window.ShownPlot().toHz, 19e6);
}

TEST_F(ResponseWindowTest, NoSignOnAValueThatRoundsToZero)
{
    // nearly lossless parts: the exact match loses a few thousandths of a dB
    Type(Field(window, "Dobroć własna cewki"), "100000");
    Type(Field(window, "Dobroć kondensatorów"), "1000000");
    EXPECT_EQ(Summary(window.SummaryTable(1), "Transmisja przy f"), "0,00 dB");
    static const QRegularExpression negativeZero(QStringLiteral("[−-]0(,0+)?(?![,0-9])"));
    EXPECT_EQ(VisibleTexts(window).filter(negativeZero), QStringList());
}

// Types into a table's cell as the user does: the editor opened, the text
// typed, Enter; then what the window does after the edit.
void TypeInto(QTableWidget* table, int row, int column, const QString& text)
{
    table->setFocus();
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Enter);
    // the editor's commit, then the window's recalculation
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST_F(ResponseWindowTest, OwnValuesTypedOrPastedFollowAtOnce)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int own = 4;
    ASSERT_EQ(window.Designs()[own].name, "Własne wartości");
    EXPECT_EQ(Cell(window.ElementTable(own), "C1", "Wartość"), "1676,2 pF");
    EXPECT_EQ(Cell(window.ComparisonTable(), "Własne wartości", "WFS przy f"), "2,09");
    struct Case {
        const char* element;
        const char* typed;
        bool paste;
        const char* value;  // the cell after it
        bool refused;
    };
    const Case cases[] = {
        {"C1", "1500", false, "1500,0 pF", false},
        {"C1", "1200 pF", false, "1200,0 pF", false},
        {"L", "3,3", false, "3,30 uH", false},
        {"C2", "820", true, "820,0 pF", false},
        {"C1", "abc", false, "1200,0 pF", true},
        {"C2", "-5", false, "820,0 pF", true},
        {"L", "0", true, "3,30 uH", true},
        {"L", "3.3", false, "3,30 uH", true},  // not the window's separator
        {"C1", "1e400", false, "1200,0 pF", true},
    };
    // the rows: C1, L, C2
    const auto row = [](const char* element) {
        return QString(element) == "C1" ? 0 : QString(element) == "L" ? 1 : 2;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.typed);
        QTableWidget* table = window.ElementTable(own);
        if (c.paste) {
            QApplication::clipboard()->setText(c.typed);
            table->setFocus();
            table->setCurrentCell(row(c.element), 1);
            QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
        } else {
            TypeInto(table, row(c.element), 1, c.typed);
        }
        EXPECT_EQ(Cell(window.ElementTable(own), c.element, "Wartość"), c.value);
        const QStringList hints = VisibleTexts(window).filter("nie jest wartością");
        // (in the status line and beside the cell)
        EXPECT_EQ(!hints.isEmpty(), c.refused) << hints.join('\n').toStdString();
    }
    // the curve and the figures are those of 1200 pF, 3,3 uH, 820 pF: the E12
    // variant of the window's values but for C1
    EXPECT_EQ(Cell(window.ComparisonTable(), "Własne wartości", "Elementy"),
              "C1 1200,0 pF, L 3,30 uH, C2 820,0 pF");
    EXPECT_NE(Cell(window.ComparisonTable(), "Własne wartości", "WFS przy f"),
              Cell(window.ComparisonTable(), "Wartości okna", "WFS przy f"));
    const PlotCurve& curve = window.ShownPlot().curves[own];
    EXPECT_EQ(curve.name, "Własne wartości");
    EXPECT_NE(curve.gainDb, window.ShownPlot().curves[0].gainDb);
    // a new case starts them from the window's values again
    window.SetCase(StartPi());
    EXPECT_EQ(Cell(window.ElementTable(own), "C1", "Wartość"), "1676,2 pF");
}

TEST_F(ResponseWindowTest, ValuesCopyAsTheFieldsReadThem)
{
    // a part's value copies as a number in the fields' unit, as the
    // standard-value menus copy it
    QTableWidget* parts = window.ElementTable(0);
    parts->setFocus();
    parts->setCurrentCell(0, 1);
    QTest::keyClick(parts, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1676,2");
    parts->setCurrentCell(1, 5);
    QTest::keyClick(parts, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2,92");
}

// Every text a tab page shows in labels.
QString PageText(const QTabWidget* tabs, const QString& tab)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == tab) {
            QStringList texts;
            for (const QLabel* label : tabs->widget(i)->findChildren<QLabel*>()) {
                texts << label->text();
            }
            return texts.join('\n');
        }
    }
    return QStringLiteral("<no tab>");
}

// Every table's menu opens from the keyboard as the manual promises, with
// the Menu key and with Shift+F10, at the current cell: "Kopiuj", which
// copies what Ctrl+C copies there.
TEST_F(ResponseWindowTest, EveryTableOpensItsMenuFromTheKeyboard)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    std::vector<QTableWidget*> tables;
    for (int d = 0; d < static_cast<int>(window.Designs().size()); ++d) {
        tables.push_back(window.ElementTable(d));
        tables.push_back(window.SummaryTable(d));
    }
    tables.push_back(window.ComparisonTable());
    for (QTableWidget* table : tables) {
        for (const bool shiftF10 : {false, true}) {
            SCOPED_TRACE(table->accessibleName().toStdString() + (shiftF10 ? ", Shift+F10" : ", the Menu key"));
            tabs->setCurrentIndex(tabs->indexOf(table == window.ComparisonTable() ? table : table->parentWidget()));
            table->setFocus();
            table->setCurrentCell(0, 1);
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            const QString copied = QApplication::clipboard()->text();
            QApplication::clipboard()->clear();
            QMenu* menu = shiftF10 ? testing::PressShiftF10(&window) : testing::PressMenuKey(&window);
            ASSERT_NE(menu, nullptr) << "no menu";
            EXPECT_EQ(testing::Lines(menu), QStringList{"&Kopiuj"});
            // at the current cell
            const QRect cell = table->visualItemRect(table->currentItem());
            EXPECT_TRUE(menu->geometry().contains(table->viewport()->mapToGlobal(cell.center())) ||
                        menu->pos() == table->viewport()->mapToGlobal(cell.center()));
            testing::Choose(menu, "&Kopiuj");
            EXPECT_EQ(QApplication::clipboard()->text(), copied);
            EXPECT_FALSE(copied.isEmpty());
        }
    }
    // the first part's value, as the fields read it
    tabs->setCurrentIndex(0);
    window.ElementTable(0)->setFocus();
    window.ElementTable(0)->setCurrentCell(0, 1);
    QMenu* menu = testing::PressShiftF10(&window);
    ASSERT_NE(menu, nullptr);
    testing::Choose(menu, "&Kopiuj");
    EXPECT_EQ(QApplication::clipboard()->text(), "1676,2");
}

TEST(ResponseWindowTank, SchemeThatCannotBeBuiltSaysWhyAndShowsNothingElse)
{
    struct Case {
        const char* what;
        double C3;
        double C4;
        bool solved;
        const char* says;
    };
    // a generator capacitance of 100 pF leaves C3 negative
    const Case cases[] = {
        {"C3 negative", -44.5e-12, 533.7e-12, true, "Schemat 2 nie do zbudowania: C3 = −44,5 pF"},
        {"C4 negative", 53.8e-12, -12.25e-12, true, "Schemat 2 nie do zbudowania: C4 = −12,3 pF"},
        {"no solution", 0, 0, false, "Schemat 2 nie ma rozwiązania."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NetworkCase c = StartTank();
        c.tank.Cg = 100e-12;
        c.C3 = k.C3;
        c.C4 = k.C4;
        c.dividerSolved = k.solved;
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(c);
        EXPECT_EQ(PageText(window.findChild<QTabWidget*>(), "Schemat 2"), k.says);
        // no curve, no figures
        for (const PlotCurve& curve : window.ShownPlot().curves) {
            EXPECT_FALSE(curve.name.contains("Schemat 2")) << curve.name.toStdString();
        }
        const QTableWidget* compared = window.ComparisonTable();
        EXPECT_EQ(Cell(compared, "Schemat 2", "Elementy"), k.says);
        EXPECT_EQ(Cell(compared, "Schemat 2", "WFS przy f"), "");
        EXPECT_EQ(window.ElementTable(1), nullptr);
        EXPECT_FALSE(window.TablesText().contains("C3\t"));
    }
}

TEST(ResponseWindowTank, MatchingWindowStartValues)
{
    NetworkCase c = StartTank();
    ResponseWindow window(u',', testing::UnwatchedDialogs());
    window.SetCase(c);
    ASSERT_EQ(window.Designs().size(), 2u);
    EXPECT_TRUE(Summary(window.SummaryTable(0), "Pasmo −3 dB").startsWith("0,368 MHz (żądane 0,365 MHz)"));
    EXPECT_TRUE(Summary(window.SummaryTable(1), "Pasmo −3 dB").startsWith("0,363 MHz (żądane 0,365 MHz)"));
    // 100 W into 50 ohm through C2 of 948 ohm: 1,41 A and the tank at 1,9 kV peak
    EXPECT_EQ(Summary(window.SummaryTable(0), "Prąd C2 (sk.)"), "1,414 A");
    EXPECT_EQ(Summary(window.SummaryTable(0), "Napięcie obwodu (szczytowe)").right(2), " V");
}

// A large Cg leaves scheme 1 a negative C1: scheme 2 alone is shown, and
// the note says why scheme 1 is missing.
TEST(ResponseWindowTank, SchemeOneThatCannotBeBuiltLeavesSchemeTwo)
{
    NetworkCase tank = StartTank();
    tank.C1 = -1e-12;
    ResponseWindow window(u',', testing::UnwatchedDialogs());
    window.SetCase(tank);
    ASSERT_EQ(window.Designs().size(), 1u);
    EXPECT_EQ(window.Designs()[0].name, "Schemat 2");
    EXPECT_TRUE(window.Designs()[0].unbuildable.isEmpty());
    EXPECT_TRUE(VisibleTexts(window).join(QLatin1Char('\n')).contains(
        QStringLiteral("C1 wychodzi ujemne: schematu 1 nie da się zbudować.")));
    EXPECT_EQ(NotNumbers(VisibleTexts(window)), QStringList());
}

TEST(ResponseWindowCheck, NetworkThatCannotBeAnalysedShowsWhyAndNothingElse)
{
    NetworkCase zeroF = StartPi();
    zeroF.f = 0;
    NetworkCase nanF = StartPi();
    nanF.f = std::nan("");
    NetworkCase negativeRo = StartPi();
    negativeRo.Ro = -200;
    NetworkCase noCoil = StartPi();
    noCoil.pi.L = 0;
    // neither scheme can be built
    NetworkCase negativeC1 = StartTank();
    negativeC1.C1 = -1e-12;
    negativeC1.C3 = -44.5e-12;
    NetworkCase zeroQo = StartTank();
    zeroQo.tank.Qo = 0;
    struct Case {
        NetworkCase network;
        const char* says;
    };
    const Case cases[] = {
        {zeroF, "Częstotliwość musi być większa od zera."},
        {nanF, "Częstotliwość musi być większa od zera."},
        {negativeRo, "Rezystancje muszą być większe od zera."},
        {noCoil, "Wartości elementów muszą być większe od zera."},
        {negativeC1, "Wartości elementów muszą być większe od zera."},
        {zeroQo, "Dobroć musi być większa od zera."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        window.SetCase(c.network);
        const QStringList texts = VisibleTexts(window);
        EXPECT_TRUE(texts.contains(QStringLiteral("Tej sieci nie da się przeanalizować: %1").arg(c.says)));
        EXPECT_TRUE(window.Designs().empty());
        EXPECT_TRUE(window.ShownPlot().curves.empty());
        EXPECT_EQ(NotNumbers(texts), QStringList());
        // the fields change nothing then, and throw nothing
        window.SetPower(10);
        EXPECT_TRUE(window.Designs().empty());
    }
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

// The rows of a table as the user reads them, cells joined by " | ".
QStringList Rows(const QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            cells << (table->item(r, c) != nullptr ? table->item(r, c)->text() : QString());
        }
        rows << cells.join(" | ");
    }
    return rows;
}

// The designed network beside the window's (testing::TrapPi, whose comment
// works its figures by hand), at 100 W with its own Q: the coils' 100 and
// the capacitors lossless, whatever the fields say. Every part has its row,
// the trap's capacitor after its coil with its own voltage and current.
TEST_F(ResponseWindowTest, DesignedNetworkWithItsOwnPartsAndFigures)
{
    window.SetCase(testing::TrapPi());
    ASSERT_EQ(window.Designs().size(), 6u);
    const std::size_t last = window.Designs().size() - 1;
    EXPECT_EQ(window.Designs()[last].name, "Projekt: Cauer 5");
    const QTableWidget* parts = window.ElementTable(static_cast<int>(last));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->accessibleName(), "Elementy: Projekt: Cauer 5");
    // C1 102,4 V peak: at least 204,7 V, so 250 V; the trap's capacitor
    // 144,3 V peak: 289 V, so 300 V
    EXPECT_EQ(Rows(parts), QStringList({
                               "C1 | 2000,0 pF | 50,00 | 72,4 | 102,4 | 1,45 | 105 | 205 V → 250 V",
                               "L2 | 3,75 uH | 37,50 | 102,0 | 144,3 | 2,72 | 277 | ",
                               "C2 (|| L2) | 666,7 pF | 150,00 | 102,0 | 144,3 | 0,68 | 69,4 | 289 V → 300 V",
                               "C3 | 4000,0 pF | 25,00 | 71,4 | 101,0 | 2,86 | 204 | 202 V → 250 V",
                               "L4 | 5,00 uH | 50,00 | 100,0 | 141,4 | 2,00 | 200 | ",
                               "C5 | 2000,0 pF | 50,00 | 70,7 | 100,0 | 1,41 | 100 | 200 V → 200 V",
                           }));
    const QTableWidget* summary = window.SummaryTable(static_cast<int>(last));
    EXPECT_EQ(Summary(summary, "WFS (SWR) względem źródła 50 Ω"), "1,01");
    // the trap's 2f well below the limit, 3f, which it does not reach, short
    EXPECT_EQ(Summary(summary, "Harmoniczna 2f"), "−66,1 dBc (granica −50,0 dBc, spełniona)");
    EXPECT_EQ(Summary(summary, "Harmoniczna 3f"), "−44,6 dBc (granica −50,0 dBc, brakuje 5,4 dB)");
    EXPECT_EQ(Summary(summary, "Harmoniczna 4f"), "−50,4 dBc (granica −50,0 dBc, spełniona)");
    EXPECT_EQ(Summary(summary, "Harmoniczna 5f"), "−55,6 dBc (granica −50,0 dBc, spełniona)");
    // 2,77 W in L2 and 2,00 W in L4 for 100 W delivered: 95,4 %
    EXPECT_EQ(Summary(summary, "Sprawność (Q części z projektu)"), "95,4 %");
    EXPECT_EQ(Summary(summary, "Moc tracona w cewkach"), "4,77 W");
    EXPECT_EQ(Summary(summary, "Moc tracona w kondensatorach"), "0 W");

    const QTableWidget* compared = window.ComparisonTable();
    EXPECT_EQ(Rows(compared).last(),
              "Projekt: Cauer 5 | C1 2000,0 pF, L2 3,75 uH, C2 (|| L2) 666,7 pF, C3 4000,0 pF, L4 5,00 uH, "
              "C5 2000,0 pF | 1,01 | −66,1 | −44,6 | 16,1");
    // its curve, in a colour of its own, and its tab
    const PlotData& plot = window.ShownPlot();
    const auto curve = std::find_if(plot.curves.begin(), plot.curves.end(),
                                    [](const PlotCurve& c) { return c.name == "Projekt: Cauer 5"; });
    ASSERT_NE(curve, plot.curves.end());
    for (const PlotCurve& other : plot.curves) {
        if (&other != &*curve && !other.faint) {
            EXPECT_NE(other.colour, curve->colour) << other.name.toStdString();
        }
    }
    const auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(static_cast<int>(last)), "Projekt: Cauer 5");

    // other Q entered change the window's network, not the designed one
    Type(Field(window, "Dobroć własna cewki"), "50");
    EXPECT_EQ(Summary(window.SummaryTable(static_cast<int>(last)), "Sprawność (Q części z projektu)"), "95,4 %");
    // and the window's network alone when there is none designed
    window.SetCase(testing::TrapPi(false));
    EXPECT_EQ(window.Designs().size(), 5u);
}

// The design entry of the window's menu, as a user right-clicks the window
// and chooses it: the line it shows, and what the opener is handed.
QString DesignEntry(ResponseWindow& window, bool choose)
{
    QString line = "<no menu>";
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        line = "<no entry>";
        for (const QString& entry : testing::Lines(menu)) {
            if (entry.contains("Zaprojektuj")) {
                line = entry;
            }
        }
        if (choose && line == "Zaprojektuj sieć spełniającą normę…") {
            testing::Choose(menu, line);
        } else {
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&window, &request);
    QCoreApplication::processEvents();  // what the entry queued
    return line;
}

TEST_F(ResponseWindowTest, DesignEntryHandsOverTheTaskShown)
{
    // no opener: greyed out
    EXPECT_EQ(DesignEntry(window, false), "(Zaprojektuj sieć spełniającą normę…)");
    std::vector<DesignStart> starts;
    window.SetDesignOpener([&](const DesignStart& start) { starts.push_back(start); });
    Type(Field(window, "Moc w obciążeniu [W]"), "400");
    Type(Field(window, "Dobroć własna cewki"), "150");
    Type(Field(window, "Dobroć kondensatorów"), "2000");
    window.SetCase(testing::TrapPi());
    EXPECT_EQ(DesignEntry(window, true), "Zaprojektuj sieć spełniającą normę…");
    ASSERT_EQ(starts.size(), 1u);
    const DesignStart& start = starts.front();
    EXPECT_EQ(start.networkCase.kind, NetworkCase::Kind::Pi);
    EXPECT_EQ(start.networkCase.f, testing::TrapPi().f);
    EXPECT_EQ(start.networkCase.Ri, 50);
    EXPECT_EQ(start.networkCase.Ro, 50);
    // a new design from the task, not from the one shown
    EXPECT_FALSE(start.networkCase.designed);
    EXPECT_EQ(start.watts, 400);
    EXPECT_EQ(start.q.coil, 150);
    EXPECT_EQ(start.q.capacitor, 2000);
    EXPECT_FALSE(start.coilQFromModel);

    // a tank is no task for it, nor is no network
    window.SetCase(StartTank());
    EXPECT_EQ(DesignEntry(window, true), "(Zaprojektuj sieć spełniającą normę…)");
    window.SetCase(testing::StartL());
    EXPECT_EQ(DesignEntry(window, false), "Zaprojektuj sieć spełniającą normę…");
    window.ClearCase("Brak sieci");
    EXPECT_EQ(DesignEntry(window, true), "(Zaprojektuj sieć spełniającą normę…)");
    EXPECT_EQ(starts.size(), 1u);
}

}  // namespace
}  // namespace vortan
