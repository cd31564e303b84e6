// The build sheet: what it says for the L/PI window's start values after
// "PI" and for the LC matching window's two schemes, read back from the PDF
// it writes in both languages, and that it fits one page of A4 and Letter.
#include "analysis/rating.h"
#include "sheet/buildsheet.h"
#include "responsewindow/responsewindow.h"
#include "sheet/sheetlayout.h"

#include "support/networkcases.h"
#include "support/recorder.h"
#include "support/toolbar.h"
#include "widgets/language.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QToolBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace vortan {
namespace {

using testing::StartPi;
using testing::StartTank;

const QDate kDate(2025, 3, 14);

// The text of a PDF file as pdftotext reads it, a table's row on one line
// and every run of white space one space; empty when it cannot be run.
std::optional<QString> PdfText(const QString& path)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
        return std::nullopt;
    }
    QProcess read;
    read.start(pdftotext, {"-layout", "-enc", "UTF-8", path, "-"});
    // (a test program under an emulator cannot start the host's tools)
    if (!read.waitForStarted() || !read.waitForFinished(30000)) {
        return std::nullopt;
    }
    return QString::fromUtf8(read.readAllStandardOutput()).simplified();
}

int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

TEST(BuildSheet, PiStartValuesReadBackFromThePdfInEitherLanguage)
{
    struct Case {
        bool english;
        char16_t separator;
        std::vector<const char*> expected;
    };
    // 100 W in Ro with the coil's Q 200 and the capacitors' 1000, as the
    // window's tables: C1 126,1 V peak and 3,57 A, the coil 2,92 A, C2
    // 200 V; C1 asks 2 × 126,1 = 252 V, so 300 V; C2 400 V exactly
    const Case cases[] = {
        {false,
         u',',
         {"Arkusz montażowy: Sieć PI, f = 3,800 MHz, Ri = 50 Ω → Ro = 200 Ω, Q = 6, moc 100 W PEP",
          "2025-03-14 · Vortan 1.04 · Q cewki 200, Q kondensatorów 1000",
          "C1 1676,2 pF 1500 pF || 180 pF (+0,2 %) 24,99 126,1 3,57 300 V (≥ 252 V)",
          "L 3,14 uH", "309,6 2,92 ≥ 2,92 A sk.",
          "C2 838,1 pF", "200,0 2,83 400 V (≥ 400 V)",
          "WFS (SWR) przy f względem 50 Ω 2,09",
          "Granica harmonicznych −50,0 dBc dla 100 W PEP (ITU RR Dod. 3, amatorskie < 30 MHz)",
          "Harmoniczna 2f −24,8 dBc (brakuje 25,2 dB)", "Harmoniczna 3f −36,6 dBc (brakuje 13,4 dB)",
          "Sprawność 96,2 %", "Moc tracona w cewce 3,19 W",
          "Źródła: wartości elementów z okna L/PI", "ITU Radio Regulations, Dodatek 3", "IEC 60063",
          // the plot's own texts
          "Transmisja do obciążenia [dB]", "2f: −24,8 dBc"}},
        {true,
         u'.',
         {"Build sheet: PI network, f = 3.800 MHz, Ri = 50 Ω → Ro = 200 Ω, Q = 6, power 100 W PEP",
          "2025-03-14 · Vortan 1.04 · coil Q 200, capacitor Q 1000",
          "C1 1676.2 pF 1500 pF || 180 pF (+0.2 %) 24.99 126.1 3.57 300 V (≥ 252 V)",
          "L 3.14 uH", "309.6 2.92 ≥ 2.92 A RMS",
          "C2 838.1 pF", "200.0 2.83 400 V (≥ 400 V)",
          "SWR at f against 50 Ω 2.09",
          "Harmonic limit −50.0 dBc for 100 W PEP (ITU RR App. 3, amateur < 30 MHz)",
          "Harmonic 2f −24.8 dBc (25.2 dB short)", "Harmonic 3f −36.6 dBc (13.4 dB short)",
          "Efficiency 96.2 %", "Power lost in the coil 3.19 W",
          "Sources: element values from the L/PI window", "ITU Radio Regulations, Appendix 3",
          "IEC 60063", "Transmission to the load [dB]", "2f: −24.8 dBc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Polish");
        std::optional<InterfaceLanguage> english;
        if (c.english) {
            english.emplace(Language::English);
            ASSERT_TRUE(english->Loaded());
        }
        ResponseWindow window(c.separator, testing::UnwatchedDialogs());
        window.SetCase(StartPi());
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.pdf");
        SheetLayout layout(window.Sheet(kDate));
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        ASSERT_TRUE(layout.Print(&writer));
        english.reset();

        const std::optional<QString> text = PdfText(path);
        if (!text) {
            GTEST_SKIP() << "pdftotext (poppler-utils) cannot be run here: the sheet's text is unread";
        }
        for (const char* expected : c.expected) {
            EXPECT_TRUE(text->contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                      << text->toStdString();
        }
    }
}

// A coil that carries more than a small moulded E12 inductor stands is to be
// wound: the exact PI's coil carries 4,30 A at 100 W, so 4,30·√(P/100 W):
// 0,136 A at 0,1 W (the E12 pair, 1 + 1 uH, −0,4 %) and 0,430 A at 1 W,
// above 0,25 A (wound, and the note says why).
TEST(BuildSheet, CoilsThatCarryAmperesAreWound)
{
    struct Case {
        double watts;
        const char* current;
        const char* standard;
        bool note;
    };
    const Case cases[] = {{0.1, "0,14", "1 uH + 1 uH (−0,4 %)", false}, {1, "0,43", "nawinąć: ponad 0,25 A", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watts);
        SheetInput input;
        input.networkCase = testing::ExactStartPi();
        input.watts = c.watts;
        input.q = {200, 1000};
        input.date = kDate;
        const BuildSheet sheet = MakeBuildSheet(input);
        const SheetPart& coil = sheet.networks.at(0).parts.at(1);
        ASSERT_EQ(coil.name, "L");
        EXPECT_EQ(coil.current, c.current);
        EXPECT_EQ(coil.standard, c.standard);
        EXPECT_EQ(sheet.notes.join(' ').contains("Cewka na prąd ponad 0,25 A sk.: nawinąć, nie kupować małego "
                                                 "dławika formowanego E12"),
                  c.note)
            << sheet.notes.join('\n').toStdString();
    }
}

// Every drawn thing lies within the margins, and all on one page, for the
// one network and for the two schemes, on both papers.
TEST(BuildSheet, NothingCutOnA4NorLetter)
{
    NetworkCase oneScheme = StartTank();
    oneScheme.C3 = -44.5e-12;
    struct Case {
        const char* what;
        NetworkCase network;
    };
    const Case networks[] = {{"PI", StartPi()}, {"L", testing::StartL()}, {"tank", StartTank()},
                             {"tank, scheme 2 negative", oneScheme}, {"PI and a designed one", testing::TrapPi()}};
    for (const Case& n : networks) {
        for (const auto& [paper, size] : {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}}) {
            SCOPED_TRACE(std::string(n.what) + " on " + paper);
            ResponseWindow window(u',', testing::UnwatchedDialogs());
            window.SetCase(n.network);
            QTemporaryDir dir;
            const QString path = dir.filePath("sheet.pdf");
            SheetLayout layout(window.Sheet(kDate));
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(size));
            writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
            ASSERT_TRUE(layout.Print(&writer));
            const QRectF page = layout.Printable();
            ASSERT_FALSE(layout.Items().empty());
            for (const SheetLayout::Item& item : layout.Items()) {
                EXPECT_TRUE(page.contains(item.rect))
                    << item.what.toStdString() << " at " << item.rect.x() << ", " << item.rect.y() << " "
                    << item.rect.width() << " × " << item.rect.height() << " leaves " << page.width()
                    << " × " << page.height();
            }
            // the plot, the parts and the sources are all there
            for (const char* what : {"plot", "parts", "figures", "sources", "schematic"}) {
                EXPECT_TRUE(std::any_of(layout.Items().begin(), layout.Items().end(),
                                        [&](const SheetLayout::Item& i) { return i.what == what; }))
                    << what;
            }
            EXPECT_EQ(PdfPages(path), 1);
        }
    }
}

TEST(BuildSheet, TankShowsBothSchemesPartsToBuyAndWhyOneIsMissing)
{
    ResponseWindow window(u',', testing::UnwatchedDialogs());
    window.SetCase(StartTank());
    const BuildSheet sheet = window.Sheet(kDate);
    ASSERT_EQ(sheet.networks.size(), 2u);
    EXPECT_EQ(sheet.figureColumns, QStringList({"Wielkość", "Schemat 1", "Schemat 2"}));
    // the generator's own capacitance is drawn, not bought
    QStringList bought;
    for (const SheetNetwork& n : sheet.networks) {
        for (const SheetPart& p : n.parts) {
            bought << n.name + ": " + p.name;
        }
    }
    EXPECT_EQ(bought, QStringList({"Schemat 1: C1", "Schemat 1: L1", "Schemat 1: C2", "Schemat 2: L1",
                                   "Schemat 2: C3", "Schemat 2: C4"}));
    EXPECT_EQ(sheet.networks[0].ladder.elements.front().name, "Cg");
    EXPECT_EQ(sheet.networks[0].labels.front(), "1,7 pF");
    // 100 W into 50 ohm through C2 of 948 ohm: 1,41 A
    EXPECT_EQ(sheet.networks[0].parts[2].current, "1,41");
    EXPECT_TRUE(sheet.notes.join(' ').contains("Cg to pojemność własna generatora"));

    NetworkCase negative = StartTank();
    negative.C3 = -44.5e-12;
    window.SetCase(negative);
    const BuildSheet one = window.Sheet(kDate);
    ASSERT_EQ(one.networks.size(), 2u);
    EXPECT_EQ(one.networks[1].unbuildable, "Schemat 2 nie do zbudowania (ujemna pojemność).");
    EXPECT_TRUE(one.networks[1].parts.empty());
    for (const SheetFigure& f : one.figures) {
        ASSERT_EQ(f.values.size(), 2) << f.name.toStdString();
        EXPECT_EQ(f.values[1], "—") << f.name.toStdString();
    }
}

TEST(BuildSheet, CapacitorRatingIsTheNextCommonOneAboveTwiceThePeak)
{
    struct Case {
        double peak;
        double rating;
    };
    const Case cases[] = {{10, 50}, {126.1, 300}, {200, 400}, {200.2, 400}, {200.3, 500}, {1900, 4000}, {15001, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CapacitorRating(c.peak), c.rating) << c.peak;
    }
}

TEST(BuildSheet, OpensThePreviewFromTheButtonAndCtrlPOnlyWithANetwork)
{
    ResponseWindow window(u',', testing::UnwatchedDialogs());
    window.SetCase(StartPi());
    window.show();
    QPushButton* button = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == "&Arkusz montażowy...") {
            button = b;
        }
    }
    ASSERT_NE(button, nullptr);
    int previews = 0;
    const auto closePreview = [&] {
        QTimer::singleShot(0, &window, [&] {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                EXPECT_EQ(preview->windowTitle(), "Arkusz montażowy");
                ++previews;
                // wide enough for every button of its toolbar, Print too, once it
                // has counted its pages: none behind "»"
                const QToolBar* toolbar = preview->findChild<QToolBar*>();
                ASSERT_NE(toolbar, nullptr);
                const auto hidden = [toolbar] { return testing::ActionsBehindChevron(*toolbar); };
                static_cast<void>(QTest::qWaitFor([&] { return hidden().isEmpty(); }, 10000));  // said below
                EXPECT_EQ(hidden(), QStringList()) << "behind the toolbar's »";
                preview->reject();
            }
        });
    };
    closePreview();
    button->click();
    EXPECT_EQ(previews, 1);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    closePreview();
    QTest::keySequence(&window, QKeySequence::Print);
    EXPECT_EQ(previews, 2);

    // no network, no sheet
    window.ClearCase("Brak sieci");
    EXPECT_FALSE(button->isEnabled());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    closePreview();
    QTest::keySequence(&window, QKeySequence::Print);
    EXPECT_EQ(previews, 2);
    QTemporaryDir dir;
    EXPECT_FALSE(window.SaveSheet(dir.filePath("sheet.pdf")));
    // and a file that cannot be written is refused
    window.SetCase(StartPi());
    EXPECT_FALSE(window.SaveSheet(dir.filePath("missing/sheet.pdf")));
    EXPECT_TRUE(window.SaveSheet(dir.filePath("sheet.pdf")));
}


QStringList PartRows(const SheetNetwork& network)
{
    QStringList rows;
    for (const SheetPart& p : network.parts) {
        rows << QStringList{p.name, p.value, p.standard, p.reactance, p.peak, p.current, p.rating}.join(" | ");
    }
    return rows;
}

// The designed network beside the window's (testing::TrapPi, worked by hand
// there), at 100 W with its own Q: its every part a row, the trap's
// capacitor after its coil, each rated for its own peak voltage (C1
// 102,4 V: 205 V, so 250; the trap's capacitor 144,3 V: 289 V, so 300); its
// capacitors bought as designed, its coils wound as designed; its figures
// in a column of its own.
TEST(BuildSheet, DesignedNetworkBesideTheWindowsOwn)
{
    SheetInput input;
    input.networkCase = testing::TrapPi();
    input.watts = 100;
    input.q = {200, 1000};
    input.date = kDate;
    const BuildSheet sheet = MakeBuildSheet(input);
    ASSERT_EQ(sheet.networks.size(), 2u);
    EXPECT_TRUE(sheet.stacked);
    EXPECT_EQ(sheet.figureColumns, QStringList({"Wielkość", "Wartości okna", "Projekt: Cauer 5"}));
    const SheetNetwork& designed = sheet.networks[1];
    EXPECT_EQ(designed.name, "Projekt: Cauer 5");
    // a designed capacitor as bought: the E12 pair its value is made of
    // (1000 + 1000 pF, 3900 + 100 pF), or its value where no pair gives it
    EXPECT_EQ(PartRows(designed), QStringList({
                                      "C1 | 2000,0 pF | 1000 pF || 1000 pF | 50,00 | 102,4 | 1,45 | 250 V (≥ 205 V)",
                                      "L2 | 3,75 uH | nawinąć, jak w projekcie | 37,50 | 144,3 | 2,72 | ≥ 2,72 A sk.",
                                      "C2 (|| L2) | 666,7 pF | 666,7 pF (z projektu) | 150,00 | 144,3 | 0,68 | 300 V (≥ 289 V)",
                                      "C3 | 4000,0 pF | 3900 pF || 100 pF | 25,00 | 101,0 | 2,86 | 250 V (≥ 202 V)",
                                      "L4 | 5,00 uH | nawinąć, jak w projekcie | 50,00 | 141,4 | 2,00 | ≥ 2,00 A sk.",
                                      "C5 | 2000,0 pF | 1000 pF || 1000 pF | 50,00 | 100,0 | 1,41 | 200 V (≥ 200 V)",
                                  }));
    // drawn with the trap's capacitor beside its coil
    EXPECT_EQ(designed.labels.size(), 5u);
    EXPECT_EQ(designed.partnerNames, std::vector<QString>({"", "C2", "", "", ""}));
    EXPECT_EQ(designed.partnerLabels[1], "666,7 pF");
    EXPECT_TRUE(std::all_of(designed.parts.begin(), designed.parts.end(),
                            [](const SheetPart& p) { return p.wound == p.name.startsWith('L'); }));

    const auto figure = [&](const QString& name) {
        for (const SheetFigure& f : sheet.figures) {
            if (f.name == name) {
                return f.values.join(" | ");
            }
        }
        return QString("<none>");
    };
    EXPECT_EQ(figure("Harmoniczna 2f").section(" | ", 1), "−66,1 dBc (spełnia granicę)");
    EXPECT_EQ(figure("Harmoniczna 3f").section(" | ", 1), "−44,6 dBc (brakuje 5,4 dB)");
    EXPECT_EQ(figure("WFS (SWR) przy f względem 50 Ω").section(" | ", 1), "1,01");
    // 2,77 W in L2 and 2,00 W in L4: 95,4 %, with the design's own Q
    EXPECT_EQ(figure("Sprawność").section(" | ", 1), "95,4 %");
    EXPECT_EQ(figure("Moc tracona w cewce").section(" | ", 1), "4,77 W");
    EXPECT_TRUE(sheet.notes.join(' ').contains("„Projekt: Cauer 5”: części i ich dobrocie z projektu"))
        << sheet.notes.join('\n').toStdString();

    // no design: the window's network alone, side by side as before
    input.networkCase = testing::TrapPi(false);
    const BuildSheet alone = MakeBuildSheet(input);
    EXPECT_EQ(alone.networks.size(), 1u);
    EXPECT_FALSE(alone.stacked);
}

// The same read back from the PDF in English: the design's name, its trap's
// two rows, and where it comes from; beside it the window's own PI at 2f
// (C −j25, L j100, worked from the load: 50 ‖ −j25 = 10 − j20, + j100,
// ‖ −j25: Zin = 2 − j36 ohm, |Γ|² = (48² + 36²)/(52² + 36²) = 0,9, so
// 10 dB below the carrier, its parts' losses aside).
TEST(BuildSheet, DesignedNetworkReadBackInEnglish)
{
    InterfaceLanguage english(Language::English);
    ASSERT_TRUE(english.Loaded());
    ResponseWindow window(u'.', testing::UnwatchedDialogs());
    window.SetCase(testing::TrapPi());
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    SheetLayout layout(window.Sheet(kDate));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    ASSERT_TRUE(layout.Print(&writer));
    const std::optional<QString> text = PdfText(path);
    if (!text) {
        GTEST_SKIP() << "pdftotext (poppler-utils) cannot be run here: the sheet's text is unread";
    }
    for (const char* expected :
         {"Design: Cauer 5", "L2 3.75 uH wind it, as designed 37.50 144.3 2.72 ≥ 2.72 A RMS",
          "C2 (|| L2) 666.7 pF 666.7 pF (as designed) 150.00 144.3 0.68 300 V (≥ 289 V)",
          "Harmonic 2f −10.0 dBc", "−66.1 dBc (meets the limit)",
          "the network designed in the “Output network design” window"}) {
        EXPECT_TRUE(text->contains(QString::fromUtf8(expected))) << expected << "\n" << text->toStdString();
    }
}

// A designed ladder of many parts goes on in rows below, from terminals
// named alike, rather than shrink its labels past reading; everything on
// the page, no label over another, on A4 and Letter.
TEST(BuildSheet, LongDesignWrapsOntoRowsWithinThePage)
{
    NetworkCase c = testing::TrapPi();
    Ladder& ladder = c.designed->ladder;
    ladder.elements.clear();
    for (int i = 1; i <= 21; ++i) {
        const bool shunt = i % 2 == 1;
        Element e{(shunt ? "C" : "L") + std::to_string(i), shunt ? Placement::Shunt : Placement::Series,
                  shunt ? Part::Capacitor : Part::Inductor, shunt ? 2000e-12 : 5e-6, shunt ? kLossless : 200};
        if (i % 4 == 2) {
            e.partner = 120e-12;  // a trap beside every other coil
        }
        if (i == 9) {
            // and one to ground: a coil and its capacitor in series
            e.name = "L9";
            e.part = Part::Inductor;
            e.value = 1e-6;
            e.Q = 200;
            e.partner = 500e-12;
        }
        ladder.elements.push_back(e);
    }
    c.designed->name = "Cauer 21";
    for (const auto& [paper, size] : {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}}) {
        SCOPED_TRACE(paper);
        ResponseWindow window(u',', testing::UnwatchedDialogs());
        window.SetCase(c);
        QTemporaryDir dir;
        SheetLayout layout(window.Sheet(kDate));
        QPdfWriter writer(dir.filePath("sheet.pdf"));
        writer.setPageSize(QPageSize(size));
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        ASSERT_TRUE(layout.Print(&writer));
        std::vector<QRectF> rows;
        std::vector<QRectF> labels;
        for (const SheetLayout::Item& item : layout.Items()) {
            EXPECT_TRUE(layout.Printable().contains(item.rect)) << item.what.toStdString();
            if (item.what == "schematic") {
                rows.push_back(item.rect);
            } else if (item.what == "schematic label") {
                labels.push_back(item.rect);
            }
        }
        // the window's PI in one row, the design in more
        EXPECT_GE(rows.size(), 3u);
        for (std::size_t a = 0; a < labels.size(); ++a) {
            for (std::size_t b = a + 1; b < labels.size(); ++b) {
                EXPECT_FALSE(labels[a].intersects(labels[b])) << a << " and " << b;
            }
        }
        EXPECT_EQ(PdfPages(dir.filePath("sheet.pdf")), 1);
    }
}

}  // namespace
}  // namespace vortan
