#include "resonance/formcores.h"
#include "arithmetic/numeric.h"
#include "support/recorder.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace vortan {
namespace {

using testing::RecordingDialogs;

// The catalogue window as the LC window will open it: its toroid fields
// hold `core`, and the chosen figures are recorded.
class FormCoresTest : public ::testing::Test {
protected:
    RecordingDialogs dialogs;
    TFormCores::CoreTexts core{QStringLiteral("9,53"), QStringLiteral("5,21"), QStringLiteral("3,25")};
    FieldContext context{dialogs, u','};
    TFormCores form{context, [this] { return core; }};
    QSignalSpy chosen{&form, &TFormCores::coreChosen};
    QSignalSpy measured{&form, &TFormCores::permeabilityChosen};

    void SetUp() override
    {
        form.show();
        form.activateWindow();
    }

    QAbstractItemModel* table() { return form.TableCores->model(); }
    QString cell(int row, int column) { return table()->index(row, column).data().toString(); }
    QStringList row(int r)
    {
        QStringList texts;
        for (int c = 0; c < table()->columnCount(); ++c) {
            texts << cell(r, c);
        }
        return texts;
    }
    QStringList lastChosen() const
    {
        QStringList texts;
        for (const QVariant& v : chosen.last()) {
            texts << v.toString();
        }
        return texts;
    }
};

TEST_F(FormCoresTest, ShowsTheWholeCatalogueInItsOrder)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Katalog rdzeni toroidalnych"));
    const int rows = table()->rowCount();
    EXPECT_GT(rows, 100);
    EXPECT_EQ(form.LabelStatus->text(),
              QStringLiteral("Rdzeni w tabeli: %1 z %1.").arg(rows));
    QStringList headers;
    for (int c = 0; c < table()->columnCount(); ++c) {
        headers << table()->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headers, (QStringList{"Rdzeń", "Materiał", "D [mm]", "d [mm]", "h [mm]", "µ",
                                    "AL katalog [nH/zw²]", "AL wzór [nH/zw²]"}));
    EXPECT_EQ(cell(0, 0), "T-12-1");
    EXPECT_EQ(cell(rows - 1, 0).left(3), "FT-");
    EXPECT_FALSE(table()->index(0, 0).data(Qt::ToolTipRole).toString().isEmpty());
    EXPECT_EQ(form.focusWidget(), form.EditFilter);
}

TEST_F(FormCoresTest, TypedFilterKeepsMatchingRows)
{
    struct Case {
        const char* typed;
        QStringList names;
    };
    const Case cases[] = {
        {"t50-2", {"T-50-2"}},
        {"T-37-1", {"T-37-1", "T-37-10", "T-37-12", "T-37-17"}},
        {"ft 140", {"FT-140-43", "FT-140-61", "FT-140-67", "FT-140-77"}},
        {"xyz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        form.EditFilter->clear();
        QTest::keyClicks(form.EditFilter, QString::fromLatin1(c.typed));
        QStringList names;
        for (int r = 0; r < table()->rowCount(); ++r) {
            names << cell(r, 0);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_TRUE(form.LabelStatus->text().startsWith(
            QStringLiteral("Rdzeni w tabeli: %1 z ").arg(c.names.size())));
    }
}

TEST_F(FormCoresTest, RowsShowFiguresWithTheSeparator)
{
    QTest::keyClicks(form.EditFilter, QStringLiteral("T-50-2"));
    // 0.4 · 10 · 4.83 · 5 / 20.4 = 4.735
    EXPECT_EQ(row(0), (QStringList{"T-50-2", "proszek 2", "12,7", "7,7", "4,83", "10", "4,9",
                                   "4,74"}));
    form.EditFilter->setText(QStringLiteral("T-37-2"));
    EXPECT_EQ(cell(0, 6), "4,0");  // as the datasheet gives it
    form.EditFilter->setText(QStringLiteral("FT-37-43"));
    EXPECT_EQ(row(0), (QStringList{"FT-37-43", "ferryt 43", "9,53", "4,75", "3,17", "800", "",
                                   "340"}));
}

TEST(FormCoresSeparator, PointSeparatorInTextsAndSignals)
{
    RecordingDialogs dialogs;
    FieldContext context{dialogs, u'.'};
    TFormCores form{context, [] {
                        return TFormCores::CoreTexts{"9.53", "5.21", "3.25"};
                    }};
    QSignalSpy chosen(&form, &TFormCores::coreChosen);
    form.show();
    QTest::keyClicks(form.EditFilter, QStringLiteral("T-50-2"));
    EXPECT_EQ(form.TableCores->model()->index(0, 2).data().toString(), "12.7");
    QTest::keyClick(form.EditFilter, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.last().at(1).toString(), "12.7");
    QTest::keyClicks(form.EditMeasuredL, QStringLiteral("1.5"));
    QTest::keyClicks(form.EditMeasuredN, QStringLiteral("20"));
    EXPECT_EQ(form.LabelPermeability->text(), QStringLiteral("µ efektywne: 9.84"));
}

TEST_F(FormCoresTest, EnterInTheFilterChoosesTheOnlyMatch)
{
    QTest::keyClicks(form.EditFilter, QStringLiteral("T-50-2"));
    QTest::keyClick(form.EditFilter, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(lastChosen(), (QStringList{"10", "12,7", "7,7", "4,83"}));
    EXPECT_EQ(form.LabelStatus->text(),
              QStringLiteral("Wybrano T-50-2: u 10, D 12,7, d 7,7, h 4,83 mm."));

    // With several matches Enter goes into the table and chooses nothing yet.
    form.EditFilter->setText(QStringLiteral("T-37"));
    QTest::keyClick(form.EditFilter, Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(form.focusWidget(), form.TableCores);
}

TEST_F(FormCoresTest, EnterOnATableRowChoosesIt)
{
    QTest::keyClicks(form.EditFilter, QStringLiteral("T-37"));
    QTest::keyClick(form.EditFilter, Qt::Key_Down);  // into the table, first row
    ASSERT_EQ(form.focusWidget(), form.TableCores);
    QTest::keyClick(form.TableCores, Qt::Key_Down);  // T-37-1 to T-37-2
    QTest::keyClick(form.TableCores, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(lastChosen(), (QStringList{"10", "9,53", "5,21", "3,25"}));
    // T-37-6, the size of the LC window's initial toroid texts
    QTest::keyClick(form.TableCores, Qt::Key_Down);
    QTest::keyClick(form.TableCores, Qt::Key_Down);
    QTest::keyClick(form.TableCores, Qt::Key_Enter);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(lastChosen(), (QStringList{"8,5", "9,53", "5,21", "3,25"}));
}

TEST_F(FormCoresTest, DoubleClickAndButtonChooseTheRow)
{
    QTest::keyClicks(form.EditFilter, QStringLiteral("FT-240"));
    QTableView* view = form.TableCores;
    const QRect second = view->visualRect(view->model()->index(1, 0));
    // a double click begins with an ordinary click
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(lastChosen(), (QStringList{"125", "61", "35,55", "12,7"}));  // FT-240-61

    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::mouseClick(form.ButtonChoose, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(lastChosen().first(), "800");  // FT-240-43
}

TEST_F(FormCoresTest, HeadersSortByValueNotByText)
{
    QHeaderView* header = form.TableCores->horizontalHeader();
    const auto column = [&](int c) {
        std::vector<double> values;
        for (int r = 0; r < table()->rowCount(); ++r) {
            values.push_back(cell(r, c).replace(',', '.').toDouble());
        }
        return values;
    };
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(5) + 5, header->height() / 2));
    auto mu = column(5);
    EXPECT_TRUE(std::is_sorted(mu.begin(), mu.end()));
    EXPECT_EQ(mu.front(), 4);
    EXPECT_EQ(mu.back(), 2000);  // "2000" sorts after "800" as a number

    form.TableCores->sortByColumn(0, Qt::AscendingOrder);
    // by size, then mix: T-12 before T-106, mix 2 before mix 10
    const auto index = [&](const char* name) {
        for (int r = 0; r < table()->rowCount(); ++r) {
            if (cell(r, 0) == QLatin1String(name)) {
                return r;
            }
        }
        return -1;
    };
    EXPECT_LT(index("T-12-2"), index("T-106-2"));
    EXPECT_LT(index("T-50-2"), index("T-50-10"));
}

TEST_F(FormCoresTest, MeasurementGivesTheCoresPermeability)
{
    EXPECT_EQ(form.LabelCore->text(), QStringLiteral("Wymiary z pól toroidu: D 9,53, d 5,21, h 3,25 mm"));
    EXPECT_FALSE(form.ButtonUsePermeability->isEnabled());
    QTest::keyClicks(form.EditMeasuredL, QStringLiteral("1,5"));
    QTest::keyClicks(form.EditMeasuredN, QStringLiteral("20"));
    // 2500 · 1.5 · 14.74 / (400 · 4.32 · 3.25) = 9.84; AL 1000 · 1.5 / 400
    EXPECT_EQ(form.LabelPermeability->text(), QStringLiteral("µ efektywne: 9,84"));
    EXPECT_EQ(form.LabelFactor->text(), QStringLiteral("AL: 3,75 nH/zw²"));
    ASSERT_TRUE(form.ButtonUsePermeability->isEnabled());
    QTest::mouseClick(form.ButtonUsePermeability, Qt::LeftButton);
    ASSERT_EQ(measured.count(), 1);
    EXPECT_EQ(measured.last().at(0).toString(), "9,84");
    EXPECT_EQ(form.LabelStatus->text(), QStringLiteral("Wpisano µ 9,84 z pomiaru."));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(dialogs.events.isEmpty());
}

// However far off the measured figures are, the µ written into u is the one
// shown, never rounded to nothing, and the window keeps its size.
TEST_F(FormCoresTest, ExtremeMeasurements)
{
    const QSize size = form.size();
    const struct {
        const char* L;
        const char* N;
    } rows[] = {{"1e-300", "20"}, {"1e-9", "20"}, {"1e300", "1"}, {"1,5", "20"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.L);
        form.EditMeasuredL->setText(QString::fromLatin1(row.L));
        form.EditMeasuredN->setText(QString::fromLatin1(row.N));
        ASSERT_TRUE(form.ButtonUsePermeability->isEnabled());
        QTest::mouseClick(form.ButtonUsePermeability, Qt::LeftButton);
        const QString u = measured.last().at(0).toString();
        const auto value = ParseReal(u.toStdU16String(), u',');
        ASSERT_TRUE(value.has_value()) << u.toStdString();
        EXPECT_GT(*value, 0) << u.toStdString();
        EXPECT_EQ(form.LabelPermeability->text(), QStringLiteral("µ efektywne: ") + u);
        EXPECT_EQ(form.size(), size);
    }
}

TEST_F(FormCoresTest, MeasurementSaysWhatIsMissing)
{
    struct Case {
        const char* name;
        QString L, N;
        TFormCores::CoreTexts core;
        QString says;
    };
    const TFormCores::CoreTexts t37{"9,53", "5,21", "3,25"};
    const Case cases[] = {
        {"nothing typed", "", "", t37, "Podaj zmierzoną indukcyjność L i liczbę zwojów N."},
        {"no turns", "1,5", " ", t37, "Podaj zmierzoną indukcyjność L i liczbę zwojów N."},
        {"L unreadable", "1,5,", "20", t37, "Zła wartość L!"},
        {"L 0", "0", "20", t37, "Zła wartość L!"},
        {"N 0", "1,5", "0", t37, "Zła wartość N!"},
        {"swapped diameters", "1,5", "20", {"5,21", "9,53", "3,25"},
         "Wymiary rdzenia w polach toroidu są nieprawidłowe."},
        {"height unreadable", "1,5", "20", {"9,53", "5,21", ""},
         "Wymiary rdzenia w polach toroidu są nieprawidłowe."},
        {"beyond range", "1E300", "1E-30", t37, "Wynik poza zakresem."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core = c.core;
        form.EditMeasuredL->setText(c.L);
        form.EditMeasuredN->setText(c.N);
        form.UpdateMeasurement();
        EXPECT_EQ(form.LabelFactor->text(), c.says);
        EXPECT_EQ(form.LabelPermeability->text(), QStringLiteral("µ efektywne: —"));
        EXPECT_FALSE(form.ButtonUsePermeability->isEnabled());
    }
    EXPECT_EQ(measured.count(), 0);
}

TEST_F(FormCoresTest, CoreFiguresAreReadAgainWhenTheyChange)
{
    form.EditMeasuredL->setText(QStringLiteral("1,5"));
    form.EditMeasuredN->setText(QStringLiteral("20"));
    core = {QStringLiteral("12,7"), QStringLiteral("7,7"), QStringLiteral("4,83")};
    form.UpdateMeasurement();
    // 2500 · 1.5 · 20.4 / (400 · 5 · 4.83) = 7.92
    EXPECT_EQ(form.LabelPermeability->text(), QStringLiteral("µ efektywne: 7,92"));
    EXPECT_EQ(form.LabelCore->text(), QStringLiteral("Wymiary z pól toroidu: D 12,7, d 7,7, h 4,83 mm"));
}

TEST_F(FormCoresTest, EscapeClosesTheWindow)
{
    ASSERT_TRUE(form.isVisible());
    QTest::keyClick(form.EditFilter, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    form.show();
    QTest::keyClick(form.TableCores, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

// At the window font and at twice its size, every column and every text of
// the window shows whole: nothing is cut or needs a horizontal scroll bar.
TEST(FormCoresFonts, FitsItsContentsAtAnyFontSize)
{
    const QFont original = QApplication::font();
    for (const int pixels : {11, 22}) {
        SCOPED_TRACE(pixels);
        QFont font = original;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        RecordingDialogs dialogs;
        TFormCores form(FieldContext{dialogs, u','}, [] {
            return TFormCores::CoreTexts{QStringLiteral("9,53"), QStringLiteral("5,21"),
                                         QStringLiteral("3,25")};
        });
        form.EditMeasuredL->setText(QStringLiteral("1,5"));
        form.EditMeasuredN->setText(QStringLiteral("20"));
        form.show();
        QApplication::processEvents();
        EXPECT_LE(form.TableCores->horizontalHeader()->length(),
                  form.TableCores->viewport()->width());
        for (QWidget* control : form.findChildren<QWidget*>()) {
            if ((qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control)) &&
                control->isVisible()) {
                EXPECT_GE(control->width(), control->sizeHint().width())
                    << control->objectName().toStdString();
            }
        }
        EXPECT_GE(form.EditMeasuredL->width(),
                  form.EditMeasuredL->fontMetrics().horizontalAdvance(QStringLiteral("0000,000")));
    }
    QApplication::setFont(original);
}

TEST_F(FormCoresTest, KeyboardAndScreenReader)
{
    EXPECT_EQ(testing::TabOrder(form.EditFilter, 8),
              (QStringList{"EditFilter", "TableCores", "EditMeasuredL", "EditMeasuredN", "ButtonChoose",
                           "ButtonUsePermeability", "ButtonClose", "EditFilter"}));
    EXPECT_EQ(form.EditFilter->accessibleName(), QStringLiteral("Szukaj rdzenia"));
    EXPECT_EQ(form.TableCores->accessibleName(), QStringLiteral("Katalog rdzeni"));
    EXPECT_EQ(form.EditMeasuredL->accessibleName(), QStringLiteral("L [uH]"));
    EXPECT_EQ(form.EditMeasuredL->accessibleDescription(), QStringLiteral("Zmierzona indukcyjność cewki"));
    EXPECT_EQ(form.EditMeasuredN->accessibleName(), QStringLiteral("N"));
    EXPECT_EQ(form.LabelFilter->buddy(), form.EditFilter);
    EXPECT_EQ(form.LabelMeasuredL->buddy(), form.EditMeasuredL);
    EXPECT_EQ(form.LabelMeasuredN->buddy(), form.EditMeasuredN);
    // the numeric key filter keeps letters out of the measurement
    QTest::keyClicks(form.EditMeasuredL, QStringLiteral("1a,5"));
    EXPECT_EQ(form.EditMeasuredL->text(), QStringLiteral("1,5"));
}

}  // namespace
}  // namespace vortan
