// The network response window with the program's coil window behind it:
// the coil rows open the coil window with the coil's L, f and voltage at the
// power; "Q z modelu cewki" takes the coils' Q from the chosen coil model;
// each capacitor says the voltage rating it needs.
#include "response/coilworkhost.h"
#include "coilwork/coilworkwindow.h"
#include "cores/builtin.h"
#include "resonance/formlc.h"
#include "sheet/buildsheet.h"
#include "responsewindow/responsewindow.h"
#include "support/fields.h"
#include "support/loglines.h"
#include "support/menus.h"
#include "support/networkcases.h"
#include "support/recorder.h"
#include "support/tablecell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vortan {
namespace {

// The summary's row that starts with `start`: "what | value".
QString SummaryRow(const QTableWidget* table, const QString& start)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0)->text().startsWith(start)) {
            return table->item(r, 0)->text() + " | " + table->item(r, 1)->text();
        }
    }
    return QStringLiteral("<none>");
}

// Opens the menu of a table's row as a right click there does; returns its
// entries, and chooses `choose` when given.
QStringList RowMenu(QTableWidget* table, const QString& row, const QString& choose = QString())
{
    int r = 0;
    while (r < table->rowCount() && table->item(r, 0)->text() != row) {
        ++r;
    }
    if (r == table->rowCount()) {
        return {"<no row>"};
    }
    const QPoint at = table->visualItemRect(table->item(r, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return {"<no menu>"};
    }
    QStringList entries;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        entries << action->text();
        if (action->text() == choose) {
            chosen = action;
        }
    }
    if (chosen != nullptr) {
        chosen->trigger();
    }
    menu->close();
    QCoreApplication::processEvents();  // what the entry queued
    return entries;
}

double Number(QString text)
{
    return text.section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

class CoilOfNetwork : public ::testing::Test {
protected:
    QWidget owner;
    CoilWorkHost host{&owner, u','};
    ResponseWindow window{u',', testing::UnwatchedDialogs(), &host};

    void SetUp() override
    {
        QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
        // the window's default winding kept: the model is what the tests
        // choose, nothing proposed
        StoreWinding(CoilWinding(), 10);
        window.SetCase(testing::StartPi());
        window.SetPower(100);
        window.show();
    }
    void TearDown() override
    {
        if (host.Window() != nullptr) {
            host.Window()->close();
        }
        QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
    }

    QCheckBox* ModelBox() const { return window.findChild<QCheckBox*>(); }
};

// The coil's row of each network offers the coil window; it opens with the
// coil's L, the network's f and the coil's RMS voltage at 100 W. The
// capacitors' rows offer only the copy.
TEST_F(CoilOfNetwork, CoilRowOpensTheCoilWindow)
{
    QTableWidget* parts = window.ElementTable(0);
    EXPECT_EQ(RowMenu(parts, "C1"), QStringList{"&Kopiuj"});
    const QString volts = Cell(parts, "L", "U sk. [V]");
    // from the keyboard, the current row's menu
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    parts->setFocus();
    for (int r = 0; r < parts->rowCount(); ++r) {
        if (parts->item(r, 0)->text() == "L") {
            parts->setCurrentCell(r, 3);
        }
    }
    QMenu* keyboard = testing::PressShiftF10(&window);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(testing::Lines(keyboard), QStringList({"&Kopiuj", "Cewka w pracy…"}));
    testing::CloseMenus();
    EXPECT_EQ(RowMenu(parts, "L", "Cewka w pracy…"), QStringList({"&Kopiuj", "Cewka w pracy…"}));
    CoilWorkWindow* coil = host.Window();
    ASSERT_NE(coil, nullptr);
    EXPECT_TRUE(coil->isVisible());
    EXPECT_NEAR(Number(Field(*coil, "L [uH]")->text()), 75 / (6.28 * 3.8), 1e-4);
    EXPECT_EQ(Field(*coil, "f [MHz]")->text(), "3,8");
    EXPECT_NEAR(Number(Field(*coil, "Napięcie skuteczne na cewce [V]")->text()), Number(volts), 0.05);
    EXPECT_GT(coil->Figures()->rowCount(), 0);

    // the exact network's coil is another coil
    QTableWidget* exact = window.ElementTable(1);
    RowMenu(exact, "L", "Cewka w pracy…");
    EXPECT_NEAR(Number(Field(*coil, "L [uH]")->text()) * 1e-6, window.Designs()[1].lossy.elements[1].value, 1e-10);
}

// Each capacitor needs twice its peak voltage, and the next common rating
// above that; the hint says the margin and the ratings.
TEST_F(CoilOfNetwork, CapacitorsSayTheirVoltageRating)
{
    const QTableWidget* parts = window.ElementTable(0);
    // 126,1 V and 200,0 V peak at 100 W
    EXPECT_EQ(Cell(parts, "C1", "Napięcie znamionowe"), "252 V → 300 V");
    EXPECT_EQ(Cell(parts, "C2", "Napięcie znamionowe"), "400 V → 400 V");
    EXPECT_EQ(Cell(parts, "L", "Napięcie znamionowe"), "");
    window.SetPower(100000);
    // √1000 times the voltage: about 8 kV needed
    EXPECT_TRUE(Cell(window.ElementTable(0), "C1", "Napięcie znamionowe").endsWith(" V → 10000 V"));
    window.SetPower(1);
    EXPECT_EQ(Cell(window.ElementTable(0), "C1", "Napięcie znamionowe"), "25 V → 50 V");
    const QString hint = window.ElementTable(0)->horizontalHeaderItem(7)->toolTip();
    EXPECT_TRUE(hint.contains("razy 2")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("50, 63, 100")) << hint.toStdString();
}

// With "Q z modelu cewki" the coil's Q is the chosen model's at the coil's
// voltage: the efficiency and the coil's loss follow, and the window says
// which model; a toroid chosen in the coil window changes them again.
TEST_F(CoilOfNetwork, ModelQChangesTheEfficiency)
{
    QCheckBox* model = ModelBox();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isChecked());
    const QTableWidget* summary = window.SummaryTable(0);
    const QString fieldQ = SummaryRow(summary, "Sprawność");
    EXPECT_TRUE(fieldQ.startsWith("Sprawność (Q cewki 200, kondensatorów 1000) | ")) << fieldQ.toStdString();
    const QString fieldLoss = SummaryRow(summary, "Moc tracona w cewce");

    window.UseCoilModel(true);
    summary = window.SummaryTable(0);
    const QString airQ = SummaryRow(summary, "Sprawność");
    EXPECT_TRUE(airQ.startsWith("Sprawność (Q cewki z modelu, kondensatorów 1000) | ")) << airQ.toStdString();
    EXPECT_NE(airQ.section(" | ", 1), fieldQ.section(" | ", 1));
    EXPECT_NE(SummaryRow(summary, "Moc tracona w cewce"), fieldLoss);
    const QString airModel = SummaryRow(summary, "Model cewki");
    EXPECT_TRUE(airModel.startsWith("Model cewki | L (powietrzna D 8 mm, drut 0,5 mm, ")) << airModel.toStdString();
    bool said = false;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        said = said || label->text().startsWith("Q cewek z modelu: L (powietrzna D 8 mm");
    }
    EXPECT_TRUE(said);

    // the coil window of the network's coil, turned to T-106-2
    RowMenu(window.ElementTable(0), "L", "Cewka w pracy…");
    CoilWorkWindow* coil = host.Window();
    ASSERT_NE(coil, nullptr);
    auto* kind = coil->findChild<QComboBox*>();
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(1);
    QLineEdit* filter = Field(*coil, "Szukaj rdzenia");
    QTest::keyClicks(filter, QStringLiteral("T-106-2"));
    QCoreApplication::processEvents();  // the response window follows the model
    summary = window.SummaryTable(0);
    EXPECT_TRUE(SummaryRow(summary, "Model cewki").startsWith("Model cewki | L (T-106-2, "))
        << SummaryRow(summary, "Model cewki").toStdString();
    EXPECT_NE(SummaryRow(summary, "Sprawność"), airQ);

    // and back to the field's Q
    window.UseCoilModel(false);
    EXPECT_EQ(SummaryRow(window.SummaryTable(0), "Sprawność"), fieldQ);
    EXPECT_EQ(SummaryRow(window.SummaryTable(0), "Model cewki"), "<none>");
}

// "Q z modelu cewki" is kept between runs; a stored value that is neither
// true nor false leaves it off, and the log says so.
TEST(CoilModelSetting, KeptAndUnsoundLeftOff)
{
    QWidget owner;
    CoilWorkHost host{&owner, u','};
    QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
    {
        ResponseWindow first(u',', testing::UnwatchedDialogs(), &host);
        first.SetCase(testing::StartPi());
        first.UseCoilModel(true);
    }
    {
        ResponseWindow again(u',', testing::UnwatchedDialogs(), &host);
        EXPECT_TRUE(again.findChild<QCheckBox*>()->isChecked());
    }
    for (const QVariant& stored : {QVariant("maybe"), QVariant(2), QVariant(QStringList{"true", "false"})}) {
        SCOPED_TRACE(stored.toString().toStdString());
        QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).setValue("networkResponse/coilModelQ", stored);
        testing::LogLines log;
        ResponseWindow odd(u',', testing::UnwatchedDialogs(), &host);
        EXPECT_FALSE(odd.findChild<QCheckBox*>()->isChecked());
        const QStringList notes = log.lines().filter("setting networkResponse/coilModelQ: stored ");
        ASSERT_EQ(notes.size(), 1) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(notes[0].endsWith("is neither true nor false; the default false is used")) << notes[0].toStdString();
    }
    QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
}

// The build sheet winds the coil as the model does and counts its losses
// with the model's Q, as the window does; without the model, the field's Q.
TEST_F(CoilOfNetwork, BuildSheetWindsTheModelledCoil)
{
    const auto coilRow = [](const BuildSheet& sheet) {
        for (const SheetPart& part : sheet.networks.at(0).parts) {
            if (part.name == "L") {
                return part.rating;
            }
        }
        return QString("<none>");
    };
    const auto figure = [](const BuildSheet& sheet, const QString& name) {
        for (const SheetFigure& f : sheet.figures) {
            if (f.name == name) {
                return f.values.value(0);
            }
        }
        return QString("<none>");
    };
    const BuildSheet plain = window.Sheet();
    EXPECT_EQ(coilRow(plain), "≥ 2,92 A sk.");
    EXPECT_EQ(figure(plain, "Przyrost temperatury rdzenia cewki"), "<none>");
    EXPECT_TRUE(plain.subtitle.endsWith("Q cewki 200, Q kondensatorów 1000")) << plain.subtitle.toStdString();

    // T-106-2 for the network's coil, then the window's Q from the model
    RowMenu(window.ElementTable(0), "L", "Cewka w pracy…");
    CoilWorkWindow* coil = host.Window();
    ASSERT_NE(coil, nullptr);
    coil->findChild<QComboBox*>()->setCurrentIndex(1);
    QTest::keyClicks(Field(*coil, "Szukaj rdzenia"), QStringLiteral("T-106-2"));
    QCoreApplication::processEvents();
    window.UseCoilModel(true);
    const BuildSheet modelled = window.Sheet();
    // 3,14 uH on T-106-2 (AL 13,5 nH): 15,3 turns, wound as 15 whole ones
    EXPECT_TRUE(coilRow(modelled).startsWith("≥ 2,9")) << coilRow(modelled).toStdString();
    EXPECT_TRUE(coilRow(modelled).contains("; T-106-2: 15 zw. drutu ")) << coilRow(modelled).toStdString();
    EXPECT_TRUE(modelled.subtitle.contains("(model: T-106-2, 15 zw.)")) << modelled.subtitle.toStdString();
    const QString rise = figure(modelled, "Przyrost temperatury rdzenia cewki");
    EXPECT_TRUE(rise.endsWith(" K") && QString(rise.chopped(2)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() > 0)
        << rise.toStdString();
    // the coil window, opened on that coil, writes the same figure
    EXPECT_EQ(rise, Cell(coil->Figures(), "Przyrost temperatury", "Wartość"));
    // the model's Q, lower than the field's 200, loses more in the coil: as the window says
    const QString sheetLoss = figure(modelled, "Moc tracona w cewce");
    EXPECT_NE(sheetLoss, figure(plain, "Moc tracona w cewce"));
    EXPECT_EQ(sheetLoss, SummaryRow(window.SummaryTable(0), "Moc tracona w cewce").section(" | ", 1));
}

// A ferrite coil far past its material's resonance has a Q well below 1,
// which whole numbers wrote as "0". Fair-Rite 77 at 5,38 MHz, a published
// point: µ′ 88, µ″ 708, so the core alone gives Q = µ′/µ″ = 0,1243, and the
// winding's own resistance (a few milliohms beside the core's ohms) leaves
// it at 0,124.
TEST_F(CoilOfNetwork, FerriteCoilsQBelowOneKeepsItsDigits)
{
    NetworkCase network = testing::StartPi();
    network.f = 5.38e6;
    window.SetCase(network);
    RowMenu(window.ElementTable(0), "L", "Cewka w pracy…");
    CoilWorkWindow* coil = host.Window();
    ASSERT_NE(coil, nullptr);
    coil->findChild<QComboBox*>()->setCurrentIndex(1);
    QTest::keyClicks(Field(*coil, "Szukaj rdzenia"), QStringLiteral("FT-50-77"));
    QCoreApplication::processEvents();
    // the coil window, the model's rows and the sheet say the same Q
    EXPECT_EQ(Cell(coil->Figures(), "Dobroć Q", "Wartość"), "0,124");

    window.UseCoilModel(true);
    const QString model = SummaryRow(window.SummaryTable(0), "Model cewki");
    EXPECT_TRUE(model.startsWith("Model cewki | L (FT-50-77, ") && model.endsWith(" zw.): Q 0,124"))
        << model.toStdString();
    QStringList notes;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().startsWith("Q cewek z modelu: ")) {
            notes << label->text();
        }
    }
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(" zw.): Q 0,124")) << notes[0].toStdString();
    const QString subtitle = window.Sheet().subtitle;
    EXPECT_TRUE(subtitle.contains("Q cewki 0,124 (model: FT-50-77, ")) << subtitle.toStdString();
}

// One coil, one set of figures: with the model on, the network is built with
// the coil as it shows at f, so the current the network drives through it is
// the current the coil window computes for the network's voltage, on iron
// powder and on a ferrite whose L at f is not its wound L (77 at 3,8 MHz:
// µ′ 313 of a catalogue µ 2 000).
TEST_F(CoilOfNetwork, NetworkAndCoilWindowShowOneCoil)
{
    for (const char* core : {"T-106-2", "FT-37-77"}) {
        SCOPED_TRACE(core);
        window.UseCoilModel(false);
        RowMenu(window.ElementTable(0), "L", "Cewka w pracy…");
        CoilWorkWindow* coil = host.Window();
        ASSERT_NE(coil, nullptr);
        coil->findChild<QComboBox*>()->setCurrentIndex(1);
        QLineEdit* search = Field(*coil, "Szukaj rdzenia");
        search->clear();
        QTest::keyClicks(search, QString::fromUtf8(core));
        QCoreApplication::processEvents();
        window.UseCoilModel(true);
        QCoreApplication::processEvents();
        QString shown;
        for (const QLabel* label : coil->findChildren<QLabel*>()) {
            if (label->buddy() == nullptr && label->text().endsWith(QStringLiteral(" A"))) {
                shown = label->text();
            }
        }
        const double network = Number(Cell(window.ElementTable(0), "L", "I sk. [A]"));
        ASSERT_GT(network, 0);
        // both to three figures
        EXPECT_NEAR(Number(shown), network, network * 0.006) << shown.toStdString();
    }
}

// The network tells the model what a sound coil would see (the voltage
// across it were it lossless: 218,9 V at 100 W), so the conclusion weighs
// its changes there, not at the 767 V the lossy FT-37-77 is driven with:
// FT-37-61 with 8 turns takes about 3,11 W at 218,9 V (43 W at 767 V).
TEST_F(CoilOfNetwork, ConclusionWeighsChangesAtTheVoltageASoundCoilSees)
{
    CoilWinding ferrite;
    ferrite.kind = CoilKind::Toroid;
    ferrite.core = CatalogueCore("FT-37-77");
    StoreWinding(ferrite, 10);
    window.UseCoilModel(true);
    QCoreApplication::processEvents();
    const QString conclusion = SummaryRow(window.SummaryTable(0), "L: wniosek");
    const QRegularExpressionMatch change =
        QRegularExpression(QStringLiteral("FT-37-61 — straty ([\\d,]+) W")).match(conclusion);
    ASSERT_TRUE(change.hasMatch()) << conclusion.toStdString();
    EXPECT_NEAR(Number(change.captured(1)), 3.11, 0.03) << conclusion.toStdString();
}

// The LC matching tank keeps its own Qo: no model there.
TEST_F(CoilOfNetwork, TankTakesNoModel)
{
    window.UseCoilModel(true);
    window.SetCase(testing::StartTank());
    EXPECT_FALSE(ModelBox()->isEnabled());
    EXPECT_EQ(SummaryRow(window.SummaryTable(0), "Model cewki"), "<none>");
}


// A coil model that answers as it is told, and notes what it was asked and
// which coils the window said it shows.
class TellingHost final : public CoilHost {
public:
    struct Asked {
        double L_H;
        double f_Hz;
        double voltageRms;
        std::optional<double> power_W;
    };
    std::optional<CoilModelQ> answer;
    QString why;  // with no answer
    bool eachCoil = false;  // each coil's answer names its L
    std::vector<Asked> asked;
    std::vector<CoilAtPower> shown;
    QString shownReason;

    void OpenCoilWindow(const CoilAtPower&) override {}
    std::optional<CoilModelQ> ModelQ(double L_H, double f_Hz, double voltageRms, QString* whyNot,
                                     std::optional<double> power_W, std::optional<double>) override
    {
        asked.push_back({L_H, f_Hz, voltageRms, power_W});
        if (!answer && whyNot != nullptr) {
            *whyNot = why;
        }
        if (answer && eachCoil) {
            // a reason of each coil's own
            CoilModelQ own = *answer;
            own.cannotWork += QStringLiteral(" przy %1 nH").arg(std::lround(L_H * 1e9));
            return own;
        }
        return answer;
    }
    void WatchModel(QObject*, std::function<void()>) override {}
    void CoilsShown(const std::vector<CoilAtPower>& coils, const QString& reason) override
    {
        shown = coils;
        shownReason = reason;
    }
};

// The figure of the sheet's first network by its name.
QString SheetFigureOf(const BuildSheet& sheet, const QString& name)
{
    for (const SheetFigure& f : sheet.figures) {
        if (f.name == name) {
            return f.values.value(0);
        }
    }
    return QStringLiteral("<none>");
}

const SheetPart* SheetCoil(const BuildSheet& sheet)
{
    for (const SheetPart& part : sheet.networks.at(0).parts) {
        if (part.name == "L") {
            return &part;
        }
    }
    return nullptr;
}

// The L/PI window's start PI (3,1428 uH from 75/(6,28·3,8)) at 100 W, with
// its coils' Q from a model that answers as each test says.
class ModelAnswers : public ::testing::Test {
protected:
    TellingHost host;
    ResponseWindow window{u',', testing::UnwatchedDialogs(), &host};
    const double networkL = 75 / (6.28 * 3.8) * 1e-6;

    void SetUp() override
    {
        QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
        window.SetPower(100);
        window.SetCase(testing::StartPi());
        window.show();
    }
    void TearDown() override { QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear(); }

    static CoilModelQ Model(double Q, double L_H)
    {
        CoilModelQ model;
        model.Q = Q;
        model.model = "T-106-2, 15 zw.";
        model.winding = "T-106-2: 15 zw. drutu 1 mm, 300 mm drutu";
        model.L_H = L_H;
        model.currentRms = 2.9;
        model.loss_W = 5.25;
        return model;
    }
    QString Summary(const QString& start) const { return SummaryRow(window.SummaryTable(0), start); }
    QString Note() const
    {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().startsWith("Q cewek z modelu") || label->text().startsWith("Model nie daje Q") ||
                label->text().startsWith("Cewka nie może pracować")) {
                return label->text();
            }
        }
        return "<none>";
    }
    QLineEdit* QField() const { return Field(window, "Dobroć własna cewki z modelu"); }
    QDoubleSpinBox* QBox() const
    {
        for (QDoubleSpinBox* box : window.findChildren<QDoubleSpinBox*>()) {
            if (box->accessibleName() == "Dobroć własna cewki") {
                return box;
            }
        }
        return nullptr;
    }
};

// The model winds the network's 3,14 uH as 3,31 uH: every question asks for
// the network's L at its f and power, and the network is analysed with the
// wound coil: its X is 2π·3,8 MHz·3,31 uH = 79,03 Ω, 5,3 % above the
// network's 2π·75/6,28 = 75,04 Ω (3,31/3,1428 = 1,0532). The window, the sheet and the
// coil window's host say the same coil, loss and Q.
TEST_F(ModelAnswers, WoundInductanceIsTheOneAnalysed)
{
    host.answer = Model(150, 3.31e-6);
    window.UseCoilModel(true);
    ASSERT_FALSE(host.asked.empty());
    // the window's values, both passes: the network's coil at 3,8 MHz and 100 W
    ASSERT_GE(host.asked.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(host.asked[i].L_H, networkL);
        EXPECT_EQ(host.asked[i].f_Hz, 3.8e6);
        EXPECT_EQ(host.asked[i].power_W, std::optional(100.0));
    }
    const QTableWidget* parts = window.ElementTable(0);
    EXPECT_EQ(Cell(parts, "L", "Wartość"), "3,31 uH");
    EXPECT_EQ(Cell(parts, "L", "X [Ω]"), "79,03");
    EXPECT_EQ(Summary("L nawinięta"), "L nawinięta | 3,31 uH przy f zamiast 3,14 uH (+5,3 %): sieć liczona z nawiniętą");
    EXPECT_EQ(Summary("Model cewki"), "Model cewki | L (T-106-2, 15 zw.): Q 150");
    EXPECT_EQ(Summary("Moc tracona w cewce"), "Moc tracona w cewce | 5,25 W");
    EXPECT_TRUE(Summary("Sprawność").startsWith("Sprawność (Q cewki z modelu, kondensatorów 1000) | ") &&
                Summary("Sprawność").endsWith(" %"))
        << Summary("Sprawność").toStdString();
    EXPECT_EQ(Note(), "Q cewek z modelu: L (T-106-2, 15 zw.): Q 150.");

    const BuildSheet sheet = window.Sheet();
    const SheetPart* coil = SheetCoil(sheet);
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->value, "3,31 uH");
    EXPECT_EQ(coil->reactance, "79,03");
    EXPECT_EQ(coil->standard, "nawinąć: ponad 0,25 A");
    EXPECT_TRUE(coil->rating.endsWith(" A sk.; T-106-2: 15 zw. drutu 1 mm, 300 mm drutu")) << coil->rating.toStdString();
    EXPECT_EQ(SheetFigureOf(sheet, "Cewka nawinięta"), "3,31 uH przy f zamiast 3,14 uH (+5,3 %): liczby z nawiniętą");
    EXPECT_EQ(SheetFigureOf(sheet, "Moc tracona w cewce"), "5,25 W");
    EXPECT_TRUE(sheet.subtitle.endsWith("Q cewki 150 (model: T-106-2, 15 zw.), Q kondensatorów 1000"))
        << sheet.subtitle.toStdString();

    // the coil window is given the network's coil at the voltage the model
    // was last asked at for it: it evaluates what the network did
    ASSERT_FALSE(host.shown.empty());
    const CoilAtPower& shown = host.shown.front();
    EXPECT_EQ(shown.L_H, networkL);
    EXPECT_EQ(shown.voltageRms, host.asked[1].voltageRms);
    EXPECT_EQ(shown.power_W, 100);
    EXPECT_EQ(shown.variant, static_cast<int>(VariantKind::WindowValues));
    EXPECT_EQ(shown.element, 1);
    EXPECT_EQ(shown.origin, "L sieci PI z okna L/PI, „Wartości okna”");

    // the coil window's conclusion, where the model draws one, on both
    EXPECT_EQ(Summary("L: wniosek"), "<none>");
    CoilModelQ concluded = Model(150, 3.31e-6);
    concluded.conclusion = "Wystarczy przy 100 W.";
    host.answer = concluded;
    window.SetPower(100.5);
    EXPECT_EQ(Summary("L: wniosek"), "L: wniosek | Wystarczy przy 100 W.");
    EXPECT_EQ(SheetFigureOf(window.Sheet(), "Cewka: wniosek"), "Wystarczy przy 100 W.");

    // a model that winds it as asked says so
    host.answer = Model(150, networkL);
    window.SetPower(101);
    EXPECT_EQ(Summary("L nawinięta"), "L nawinięta | 3,14 uH przy f, jak w sieci");
    EXPECT_EQ(Cell(window.ElementTable(0), "L", "X [Ω]"), "75,04");
}

// While the model gives the coils' Q, the "Q cewki" field shows the model's
// Q, read only, saying so in its hint; a Q below 1 keeps its three figures
// in the field, the model's row and the sheet. Off again: the field's own.
// A designed network's coils come wound with their own Q: the model is
// not asked for them, nor named for them, and its efficiency is that of
// its own parts (95,4 %, see testing::TrapPi).
TEST_F(ModelAnswers, DesignedCoilsKeepTheirOwnQ)
{
    host.answer = Model(150, 0);
    window.SetCase(testing::TrapPi());
    host.asked.clear();
    window.UseCoilModel(true);
    // (its trap's coil, 3,75 uH, is its own: the window's coil is 5 uH)
    ASSERT_FALSE(host.asked.empty());
    for (const auto& asked : host.asked) {
        EXPECT_NE(asked.L_H, 3.75e-6) << "the designed trap's coil asked of the model";
    }
    const std::size_t last = window.Designs().size() - 1;
    ASSERT_EQ(window.Designs()[last].kind, VariantKind::Designed);
    EXPECT_EQ(SummaryRow(window.SummaryTable(static_cast<int>(last)), "Sprawność"),
              "Sprawność (Q części z projektu) | 95,4 %");
    EXPECT_EQ(SummaryRow(window.SummaryTable(static_cast<int>(last)), "Model cewki"), "<none>");
    // the note names the model of the window's coil alone
    EXPECT_EQ(Note(), "Q cewek z modelu: L (T-106-2, 15 zw.): Q 150.");
    // and a design started from here takes the coils' Q from the model too
    EXPECT_TRUE(window.ShownDesignStart().coilQFromModel);
    window.UseCoilModel(false);
    EXPECT_FALSE(window.ShownDesignStart().coilQFromModel);
}

TEST_F(ModelAnswers, QFieldShowsTheModelsQ)
{
    QDoubleSpinBox* box = QBox();
    ASSERT_NE(box, nullptr);
    QLineEdit* field = QField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(field->isVisible());

    host.answer = Model(0.33, 0);
    window.UseCoilModel(true);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->text(), "0,330");
    EXPECT_EQ(field->toolTip(),
              "Q z modelu cewki okna „Cewka w pracy” (L (T-106-2, 15 zw.): Q 0,330), przy f sieci i napięciu "
              "cewki przy podanej mocy. Tylko do odczytu: wyłącz „Q z modelu cewki”, by wpisać Q.");
    EXPECT_EQ(Summary("Model cewki"), "Model cewki | L (T-106-2, 15 zw.): Q 0,330");
    EXPECT_TRUE(window.Sheet().subtitle.contains("Q cewki 0,330 (model: T-106-2, 15 zw.)"))
        << window.Sheet().subtitle.toStdString();
    // the label's shortcut goes to what is shown
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == "Q &cewki:") {
            EXPECT_EQ(label->buddy(), field);
        }
    }

    window.UseCoilModel(false);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(Summary("Sprawność").startsWith("Sprawność (Q cewki 200, kondensatorów 1000) | "));
}

// A coil the model says cannot work (926 mT and a 1169 W loss in a 100 W
// network): the window and the sheet say so and give no efficiency; the loss
// is the model's, its whole watts written out.
TEST_F(ModelAnswers, CoilThatCannotWorkGivesNoEfficiency)
{
    CoilModelQ model = Model(1.2, 0);
    model.loss_W = 1169;
    model.cannotWork = "strumień 926 mT ponad nasycenie 300 mT";
    host.answer = model;
    window.UseCoilModel(true);
    EXPECT_EQ(Summary("Sprawność"), "Sprawność (Q cewki z modelu, kondensatorów 1000) | "
                                    "brak: cewka nie może pracować (strumień 926 mT ponad nasycenie 300 mT)");
    EXPECT_EQ(Summary("Moc tracona w cewce"),
              "Moc tracona w cewce | 1169 W — cewka nie może pracować: strumień 926 mT ponad nasycenie 300 mT");
    EXPECT_EQ(Note(), "Q cewek z modelu: L (T-106-2, 15 zw.): Q 1,20. Cewka nie może pracować (strumień 926 mT "
                      "ponad nasycenie 300 mT): sprawności nie podano.");
    for (std::size_t d = 0; d < window.Designs().size(); ++d) {
        if (window.Designs()[d].Buildable()) {
            EXPECT_FALSE(SummaryRow(window.SummaryTable(static_cast<int>(d)), "Sprawność").endsWith(" %"));
        }
    }
    const BuildSheet sheet = window.Sheet();
    EXPECT_EQ(SheetFigureOf(sheet, "Sprawność"), "brak: cewka nie może pracować");

    // every network's coil its own reason: the note gives the first's (the
    // window's values, 3142,8 nH), the tables each their own
    host.eachCoil = true;
    window.SetPower(101);
    EXPECT_EQ(Note(), "Q cewek z modelu: L (T-106-2, 15 zw.): Q 1,20. Cewka nie może pracować (strumień 926 mT "
                      "ponad nasycenie 300 mT przy 3143 nH): sprawności nie podano. Inne warianty: zob. ich tabele.");
    EXPECT_EQ(SheetFigureOf(sheet, "Moc tracona w cewce"),
              "1169 W — cewka nie może pracować: strumień 926 mT ponad nasycenie 300 mT");
}

// A model that gives no Q says why on every view, and no efficiency comes
// from the field's Q in its place.
TEST_F(ModelAnswers, ModelWithoutQSaysWhy)
{
    host.why = "FT-37-77, 0,7 zw.: f ponad rezonansem materiału";
    window.UseCoilModel(true);
    const QString why = "L: FT-37-77, 0,7 zw.: f ponad rezonansem materiału";
    EXPECT_EQ(Summary("Sprawność"), "Sprawność (Q cewki z modelu, kondensatorów 1000) | brak: model nie daje Q (" +
                                        why + ")");
    EXPECT_EQ(Summary("Model cewki"), "Model cewki | nie daje Q: " + why);
    EXPECT_EQ(Summary("Moc tracona w cewce"), "Moc tracona w cewce | brak: model nie daje Q");
    EXPECT_EQ(Summary("L nawinięta"), "<none>");
    EXPECT_EQ(Note(), "Model nie daje Q (" + why + "): te sieci liczone z Q cewki z pola, bez sprawności.");
    EXPECT_EQ(QField()->text(), "brak");
    EXPECT_EQ(QField()->toolTip(),
              "Model nie daje Q: " + why + ". Tylko do odczytu: wyłącz „Q z modelu cewki”, by wpisać Q.");
    const BuildSheet sheet = window.Sheet();
    EXPECT_TRUE(sheet.subtitle.endsWith("Q cewki: model nie daje Q (" + why + "), Q kondensatorów 1000"))
        << sheet.subtitle.toStdString();
    EXPECT_EQ(SheetFigureOf(sheet, "Sprawność"), "brak: model nie daje Q");
    EXPECT_EQ(SheetFigureOf(sheet, "Moc tracona w cewce"), "brak: model nie daje Q");
    ASSERT_NE(SheetCoil(sheet), nullptr);
    EXPECT_FALSE(SheetCoil(sheet)->rating.contains(";")) << SheetCoil(sheet)->rating.toStdString();
}

// The response window tells the coil window's host what it shows, and that
// it shows nothing any more, with the reason.
TEST_F(ModelAnswers, TellsTheHostOfItsCoilsAndOfNone)
{
    ASSERT_FALSE(host.shown.empty());
    // the window's values, the exact design, both in E12, the own values: a coil each
    EXPECT_EQ(host.shown.size(), 5u);
    EXPECT_EQ(host.shown.front().f_Hz, 3.8e6);
    window.ClearCase("Sieć nie jest policzona.");
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.shownReason, "Sieć nie jest policzona.");
}


// The LC window and a network's coil rows share the program's one coil
// window; its first line says whose coil it shows. A winding is kept, so
// that nothing is proposed here.
class OneCoilWindow : public ::testing::Test {
protected:
    testing::RecordingDialogs dialogs;
    FieldContext context{dialogs, u','};
    TFormLC lc{context};
    QWidget owner;
    CoilWorkHost host{&owner, u','};
    ResponseWindow window{u',', testing::UnwatchedDialogs(), &host};
    const QString network = "L sieci PI z okna L/PI, „Wartości okna”";

    void SetUp() override
    {
        QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
        StoreWinding(CoilWinding(), 10);
        window.SetPower(100);
        window.SetCase(testing::StartPi());
        window.show();
        lc.show();
    }
    void TearDown() override
    {
        testing::CloseMenus();
        if (CoilWorkWindow* coil = SharedCoilWorkWindow()) {
            coil->close();
        }
        QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
    }

    CoilWorkWindow* FromNetwork()
    {
        RowMenu(window.ElementTable(0), "L", "Cewka w pracy…");
        return SharedCoilWorkWindow();
    }
    CoilWorkWindow* FromLC(QLineEdit* field)
    {
        field->setFocus();
        QMenu* menu = testing::PressShiftF10(&lc);
        if (menu == nullptr) {
            return nullptr;
        }
        testing::Choose(menu, "Cewka w pracy…");
        return SharedCoilWorkWindow();
    }
    static int CoilWindows()
    {
        int count = 0;
        for (QWidget* w : QApplication::allWidgets()) {
            count += qobject_cast<CoilWorkWindow*>(w) != nullptr ? 1 : 0;
        }
        return count;
    }
    static QString Voltage(const CoilWorkWindow& coil) { return Field(coil, "Napięcie skuteczne na cewce [V]")->text(); }
};

// Opened from the network, then from the LC window: the same window. From
// the LC window it does not keep the network's voltage (the LC window gives
// no power): it shows its own entry, and says so.
TEST_F(OneCoilWindow, SharedByTheLCWindowAndTheNetwork)
{
    CoilWorkWindow* coil = FromNetwork();
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil, host.Window());
    EXPECT_EQ(coil->OriginText(), network + " przy 3,8 MHz i 100 W; napięcie na cewce z sieci.");
    const double volts = Number(Cell(window.ElementTable(0), "L", "U sk. [V]"));
    EXPECT_NEAR(Number(Voltage(*coil)), volts, 0.05);

    EXPECT_EQ(FromLC(lc.EditD), coil);
    EXPECT_EQ(CoilWindows(), 1);
    EXPECT_TRUE(coil->isVisible());
    EXPECT_EQ(coil->OriginText(), "Cewka z okna LC: jednowarstwowa, 1,26 uH przy 14,165 MHz. Okno LC nie podaje "
                                  "mocy: napięcie U sk. jest wpisem tego okna.");
    EXPECT_EQ(Voltage(*coil), "10");
    EXPECT_EQ(FromLC(lc.EditU), coil);
    EXPECT_TRUE(coil->OriginText().startsWith("Cewka z okna LC: na toroidzie, 1,26 uH przy 14,165 MHz.")) << coil->OriginText().toStdString();

    // the network's coil again: the network's voltage; the entry typed
    // there is still the window's own for the LC window's coil
    EXPECT_EQ(FromNetwork(), coil);
    EXPECT_NEAR(Number(Voltage(*coil)), volts, 0.05);
    EXPECT_EQ(CoilWindows(), 1);
    FromLC(lc.EditD);
    EXPECT_EQ(Voltage(*coil), "10");
}

// With nothing chosen yet the window winds the network's coil as it
// proposes, and says so, until the builder winds it otherwise.
TEST_F(OneCoilWindow, SaysTheWindingIsProposedUntilOneIsChosen)
{
    QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
    CoilWorkWindow* coil = FromNetwork();
    ASSERT_NE(coil, nullptr);
    const QString proposed = "Uzwojenie zaproponowane przez program, bo żadnego jeszcze nie wybrano.";
    EXPECT_TRUE(coil->OriginText().endsWith(proposed)) << coil->OriginText().toStdString();
    auto* kind = coil->findChild<QComboBox*>();
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(1 - kind->currentIndex());
    QCoreApplication::processEvents();
    EXPECT_EQ(coil->OriginText(), network + " przy 3,8 MHz i 100 W; napięcie na cewce z sieci.");
}

// A network's coil follows the network as the response window analyses it
// anew (another f, another power); a coil winding chosen keeps it; an L typed
// here, or a network no longer shown, is said to no longer match, and the
// window stops following until it is opened for a coil again.
TEST_F(OneCoilWindow, FollowsTheNetworkOrSaysItNoLongerMatches)
{
    CoilWorkWindow* coil = FromNetwork();
    ASSERT_NE(coil, nullptr);
    NetworkCase at28 = testing::StartPi();
    at28.f = 28e6;
    window.SetCase(at28);
    EXPECT_EQ(Field(*coil, "f [MHz]")->text(), "28");
    EXPECT_EQ(coil->OriginText(), network + " przy 28 MHz i 100 W; napięcie na cewce z sieci.");
    window.SetPower(50);
    EXPECT_EQ(coil->OriginText(), network + " przy 28 MHz i 50 W; napięcie na cewce z sieci.");
    EXPECT_NEAR(Number(Voltage(*coil)), Number(Cell(window.ElementTable(0), "L", "U sk. [V]")), 0.05);

    // the winding is this window's choice: still the network's coil
    coil->findChild<QComboBox*>()->setCurrentIndex(1);
    EXPECT_EQ(coil->OriginText(), network + " przy 28 MHz i 50 W; napięcie na cewce z sieci.");

    QLineEdit* L = Field(*coil, "L [uH]");
    L->setFocus();
    L->selectAll();
    QTest::keyClicks(L, "5");
    QTest::keyClick(L, Qt::Key_Return);
    const QString typed = "Nie odpowiada już: " + network + " przy 28 MHz i 50 W — pole L [uH] zmienione w tym oknie.";
    EXPECT_EQ(coil->OriginText(), typed);
    window.SetCase(testing::StartPi());
    EXPECT_EQ(Field(*coil, "f [MHz]")->text(), "28");
    EXPECT_EQ(L->text(), "5");
    EXPECT_EQ(coil->OriginText(), typed);

    FromNetwork();
    EXPECT_EQ(Field(*coil, "f [MHz]")->text(), "3,8");
    EXPECT_EQ(coil->OriginText(), network + " przy 3,8 MHz i 50 W; napięcie na cewce z sieci.");
    window.ClearCase("Sieć nie jest policzona.");
    EXPECT_EQ(coil->OriginText(), "Nie odpowiada już: " + network + " przy 3,8 MHz i 50 W — Sieć nie jest policzona.");
}

// With nothing kept of the coil window's winding, the network's coil model
// is the winding proposed for the coil the network needs, and says so; the
// window's default where none is proposed. A winding kept is the model.
TEST(CoilModelOfAFreshConfiguration, IsTheProposedWinding)
{
    QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
    QWidget owner;
    CoilWorkHost host{&owner, u','};
    const double L_uH = 75 / (6.28 * 3.8);
    QString why;
    const std::optional<CoilModelQ> fresh = host.ModelQ(L_uH * 1e-6, 3.8e6, 218.9, &why, 100);
    const std::optional<CoilWinding> proposed = ProposeWinding(L_uH, 3.8, 218.9, 100);
    const CoilWinding winding = proposed ? *proposed : StoredWinding();
    const QString text = ModelText(winding, EvaluateWinding(winding, L_uH, 3.8, 218.9, 100), u',');
    ASSERT_TRUE(fresh) << why.toStdString();
    EXPECT_EQ(fresh->model, proposed ? text + " (zaproponowana: żadnej jeszcze nie wybrano)" : text);

    CoilWinding kept;
    kept.former_mm = 20;
    kept.wire_mm = 1;
    StoreWinding(kept, 10);
    const std::optional<CoilModelQ> chosen = host.ModelQ(L_uH * 1e-6, 3.8e6, 218.9, &why, 100);
    ASSERT_TRUE(chosen) << why.toStdString();
    EXPECT_TRUE(chosen->model.startsWith("powietrzna D 20 mm, drut 1 mm, ")) << chosen->model.toStdString();
    QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
}

}  // namespace
}  // namespace vortan
