// A random walk over every window of the program, as a user goes: texts typed
// or pasted into any field (the ends of the number range too), clicks on any
// button, context menus opened by the mouse, the Menu key and Shift+F10 and
// their entries chosen, hints, the core catalogue used, what a menu copied
// pasted back and computed, the main window minimised and restored (also
// under a real message box), windows closed and opened again; in Polish and
// in English, with both decimal separators. After each step the program must
// still be there, have shown only its own messages, show no "inf" or "nan",
// have changed only what the step may change, and show only the windows it
// should, with no menu left open.
//
// The coil window "Cewka w pracy" is opened from the LC window's coil fields
// and from the response windows' coil rows; hostile texts go into its
// fields, the coil kind, the core, the former's material and the wire
// change (every choice box of the window); it must show no "inf" or "nan"
// either (its conclusion line and the verdicts included), fit its screen,
// and no exception may escape it.
//
// The network response window is driven too, opened from the menus of the
// L/PI and LC matching windows: hostile texts and arrow keys in its fields,
// its tabs, its own values' table, exports, zoom and pan of its plot, and
// its owner calculating again (to networks that cannot be, too) while it is
// open. It must then show no "inf" or "nan" either, fit its screen, and show
// nothing of a network once its owner has none.
//
// The output network design window walks on its own, through the module's
// factory as the program makes it: its fields, choices and buttons, short
// design runs waited for, cancelled or cut short by closing it or a new
// start, its files; it too must show no "inf" or "nan", fit its screen and
// let no exception escape.
//
// The walk is fixed by its seed; a failure names the seed and the step, also
// when the program crashes. Set VORTAN_RANDOM_SEED to replay or explore
// another walk, VORTAN_RANDOM_STEPS to make it longer.

#include "app/form1.h"
#include "widgets/language.h"
#include "app/program.h"
#include "response/coilworkhost.h"
#include "coilwork/coilworkwindow.h"
#include "arithmetic/numeric.h"
#include "values/eseries.h"
#include "values/valuetext.h"
#include "matching/formlcd.h"
#include "networks/formclc.h"
#include "networks/forminfo.h"
#include "resonance/formcores.h"
#include "resonance/formlc.h"
#include "response/responsehost.h"
#include "contract/responseview.h"
#include "support/menus.h"
#include "support/recorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VORTAN_WALK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VORTAN_WALK_SANITIZED 1
#endif
#ifdef VORTAN_WALK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace vortan {
namespace {

using testing::RecordingDialogs;

// --- what each button may do ---------------------------------------------------

// A message, the field that gets the focus after it ("" for none), and
// whether the click may still have written texts before showing it.
struct Message {
    const char* text;
    const char* focus = "";
    bool afterWrites = false;
};

struct ButtonRule {
    const char* window;
    const char* button;
    std::vector<const char*> writes = {};     // the only texts the click may change
    std::vector<Message> messages = {};       // the only boxes it may show
    bool errorReport = true;                  // the default error report may follow a failure
    bool beep = false;                        // a beep may come just before a message
    std::vector<const char16_t*> fixed = {};  // texts written as they are, not results
    const char* shows = "";                   // a window the click makes visible
};

const Message kReadLC[] = {{"Zła wartość F!", "EditF"}, {"Zła wartość L!", "EditL"},
                           {"Zła wartość C!", "EditC"}, {"Zła wartość Qo!", "EditQo"}};
const Message kReadCLC[] = {{"Zła wartość F!", "EditF"}, {"Zła wartość Ri!", "EditRi"},
                            {"Zła wartość Ro!", "EditRo"}};

const std::vector<ButtonRule>& Rules()
{
    static const std::vector<ButtonRule> rules = {
        {.window = "FormLC", .button = "ButtonFobl", .writes = {"EditF", "EditRo"},
         .messages = {kReadLC[1], kReadLC[2], kReadLC[3], {"Dane nieprawidłowe!"}}},
        {.window = "FormLC", .button = "ButtonLobl", .writes = {"EditL", "EditRo"},
         .messages = {kReadLC[0], kReadLC[2], kReadLC[3], {"Dane nieprawidłowe!"}}},
        {.window = "FormLC", .button = "ButtonCobl", .writes = {"EditC", "EditRo"},
         .messages = {kReadLC[0], kReadLC[1], kReadLC[3], {"Dane nieprawidłowe!"}}},
        {.window = "FormLC", .button = "Button1", .writes = {"EditN", "EditLe"},
         .messages = {kReadLC[1], {"Zła wartość D!", "EditD"}, {"Zła wartość d!", "EditFi"},
                      {"Zła wartość s!", "EditS"}, {"Zmniejsz D!", "", true},
                      {"Zwiększ D!", "", true}, {"Zmień dane"}},
         .fixed = {u"0"}},
        {.window = "FormLC", .button = "ButtonTor", .writes = {"EditNtor", "EditAl"},
         .messages = {kReadLC[1], {"Zła wartość Dz!", "EditDz"}, {"Zła wartość Dw!", "EditDw"},
                      {"Zła wartość h!", "EditH"}, {"Zła wartość u!", "EditU"},
                      {"Nieprawidłowe dane!"}}},
        {.window = "FormLCd", .button = "Button1",
         .writes = {"EditL1", "EditL1a", "EditC1", "EditC2", "EditC3", "EditC4"},
         .messages = {{"Zła wartość F!", "EditF"}, {"Zła wartość Qo!", "EditQo"},
                      {"Zła wartość B!", "EditB"}, {"Zła wartość Rg!", "EditRg"},
                      {"Zła wartość Cg!", "EditCg"}, {"Zła wartość Rl!", "EditRl"}}},
        {.window = "FormCLC", .button = "ButtonLC",
         .writes = {"StaticText1", "StaticText2", "StaticText3", "StaticTextQ"},
         .messages = {kReadCLC[0], kReadCLC[1], kReadCLC[2], {"Za mała różnica między Ri a Ro!"}}},
        {.window = "FormCLC", .button = "ButtonCL",
         .writes = {"StaticText1", "StaticText2", "StaticText3", "StaticTextQ"},
         .messages = {kReadCLC[0], kReadCLC[1], kReadCLC[2], {"Za mała różnica między Ri a Ro!"}}},
        {.window = "FormCLC", .button = "ButtonCLC",
         .writes = {"StaticText1", "StaticText2", "StaticText3", "StaticTextQ", "StaticTextA2f",
                    "StaticTextA3f"},
         .messages = {kReadCLC[0], kReadCLC[1], kReadCLC[2]},
         .beep = true},
        {.window = "FormCLC", .button = "Button1",
         .writes = {"EditRi", "EditRo", "EditF", "StaticText1", "StaticText2", "StaticText3"},
         .errorReport = false,
         .fixed = {u"50", u"200", u"3,80", u"X1", u"X2", u"X3"}},
        {.window = "FormCLC", .button = "Button2", .errorReport = false, .shows = "FormInfo"},
        {.window = "Form1", .button = "ButtonLC", .errorReport = false, .shows = "FormLC"},
        {.window = "Form1", .button = "Button1", .errorReport = false, .shows = "FormLCd"},
        {.window = "Form1", .button = "ButCLCopen", .errorReport = false, .shows = "FormCLC"},
    };
    return rules;
}

const FpFault kFaults[] = {FpFault::DivisionByZero, FpFault::InvalidOperation,
                           FpFault::Overflow};

// Result texts may carry a label's prefix and a unit (the L/PI window's texts).
const char* const kPrefixes[] = {"Q=", "A(2f)=", "A(3f)="};
const char* const kUnits[] = {"pF", "uH", "dB"};

// A text of the window's class in the walk's language ("FormLC" -> vortan::TFormLC).
QString Tr(const QString& window, const char* text)
{
    const QByteArray context = "vortan::T" + window.toLatin1();
    return QCoreApplication::translate(context.constData(), text);
}

// --- random texts ------------------------------------------------------------------

// Texts a user might well try: edges of the number rules and of the ranges.
const char16_t* const kNotable[] = {
    u"1E4999", u"1e-4999", u"1E5000", u"-0", u",", u".", u"", u"   ", u"1E600", u"1E-600",
    u"1E39", u"1E38", u"3,4E38", u"3,5E38", u"1E308", u"1E309", u"-1E308", u"1,8E308",
    u"1e-45", u"1e-46", u"4,9E-324", u"1e-320", u"0", u"0,0", u"-1", u"1", u"2", u"1,26",
    u"14,165", u"100", u"50", u"200", u"3,80", u"18000", u"0,365", u" 1,5E20", u"-,", u"+,",
    u"1E", u"1E+", u"E5", u"1,5,5", u",5", u"5,", u"1 000", u"1.000,5", u"\t5", u"- 3",
    u"inf", u"-inf", u"nan", u"NaN", u"Infinity", u"1e0499", u"1e00000000499",
    u"99999999999999999999999999999999999999999", u"0,000000000000000000000000000001",
    u"ąęłśżźćńó", u"Zła wartość", u"ÓŁ", u"½", u"٣", u"１２", u"1\u00a0000", u"−5", u"1e-38",
    u"1E-39", u"1e30", u"-1e30", u"0,5", u"8", u"9,53", u"5,21", u"3,25", u"9,53E", u"-50",
};

const char16_t kJunk[] =
    u"0123456789,.,,+-eE  ąęłśżźćńóĄĘŁŚŻŹĆŃÓabcxyzXYZ!@#$%^&*()[]{};:'\"/?<>|\\~`_=";

class Walk {
public:
    Walk(std::uint64_t seed, char16_t separator) : rng_(seed), separator_(separator) {}

    std::uint64_t Pick(std::uint64_t n) { return rng_() % n; }
    bool Chance(int percent) { return Pick(100) < static_cast<std::uint64_t>(percent); }

    QString Digits(int most)
    {
        QString out;
        for (auto n = Pick(static_cast<std::uint64_t>(most) + 1); n > 0; --n) {
            out += QChar(static_cast<char16_t>(u'0' + Pick(10)));
        }
        return out;
    }

    // A number in the program's grammar, often at the edges of its ranges.
    QString Number()
    {
        QString out;
        if (Chance(20)) {
            out += Chance(50) ? u'-' : u'+';
        }
        out += Digits(6);
        if (Chance(50)) {
            out += Chance(85) ? u',' : u'.';
            out += Digits(6);
        }
        if (Chance(35)) {
            out += Chance(50) ? u'E' : u'e';
            if (Chance(50)) {
                out += Chance(50) ? u'-' : u'+';
            }
            out += Digits(4);
        }
        if (Chance(10)) {
            out.prepend(u' ');
        }
        return out;
    }

    QString Junk(int most)
    {
        QString out;
        const auto size = std::size(kJunk) - 1;
        for (auto n = Pick(static_cast<std::uint64_t>(most) + 1); n > 0; --n) {
            out += QChar(kJunk[Pick(size)]);
        }
        return out;
    }

    QString Long()
    {
        switch (Pick(4)) {
        case 0:
            return QStringLiteral("1") + QString(static_cast<int>(Pick(1200)), u'0');
        case 1:
            return QStringLiteral("0,") + QString(static_cast<int>(Pick(1200)), u'0') + u'1';
        case 2:
            return QString(static_cast<int>(Pick(1200)), u' ') + u'5';
        default: {
            QString out;
            while (out.size() < 1000) {
                out += Junk(40);
            }
            return out;
        }
        }
    }

    // A value a user would mean: small, positive, with the run's separator.
    QString Plausible()
    {
        if (Chance(5)) {
            return QStringLiteral("0");
        }
        QString out = QString::number(1 + Pick(Chance(50) ? 20 : 20000));
        if (Chance(50)) {
            out += separator_ + Digits(3);
        }
        return out;
    }

    // The ends of the range: below the smallest double, beyond long double.
    QString Extreme()
    {
        static const char16_t* const texts[] = {u"1e-310", u"4,9E-324", u"1E4000", u"1E-4000"};
        return QString::fromStdU16String(
            WithSeparator(texts[Pick(std::size(texts))], separator_.unicode()));
    }

    QString Text(bool typed)
    {
        const auto kind = Pick(100);
        if (kind < 40 || (typed && kind >= 88)) {
            return Plausible();
        }
        if (kind < 60) {
            return QString::fromUtf16(kNotable[Pick(std::size(kNotable))]);
        }
        if (kind < 75) {
            return Number();
        }
        if (kind < 88) {
            return Junk(12);
        }
        if (kind < 94) {
            return Long();
        }
        // a control character somewhere in a number: only pasting brings one
        QString out = Number();
        out.insert(static_cast<int>(Pick(static_cast<std::uint64_t>(out.size()) + 1)),
                   QChar(static_cast<char16_t>(Pick(32))));
        return out;
    }

private:
    std::mt19937_64 rng_;
    QChar separator_;
};

// --- where the walk is, for a crash report ------------------------------------------

// The walk and step under way, kept ready as bytes: a crash handler may only
// write them out.
char whereText[1024] = "";
std::size_t whereLength = 0;

void WriteWhere()
{
    if (whereLength > 0) {
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, whereText, whereLength);
    }
}

#ifdef _WIN32
// Windows has only the C signals, and no sanitizer to hand back to.
const int kCrashSignals[] = {SIGABRT, SIGSEGV, SIGFPE, SIGILL};
using Handler = void (*)(int);
Handler previousHandlers[std::size(kCrashSignals)];

void OnCrash(int signal)
{
    WriteWhere();
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        if (kCrashSignals[i] == signal) {
            std::signal(signal, previousHandlers[i]);
        }
    }
    std::raise(signal);
}

void ReportCrashesWhere()
{
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        previousHandlers[i] = std::signal(kCrashSignals[i], OnCrash);
    }
}

void StopReportingCrashes()
{
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        std::signal(kCrashSignals[i], previousHandlers[i]);
    }
    whereLength = 0;
}
#else
const int kCrashSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction previousActions[std::size(kCrashSignals)];

// Says where the walk was, then hands the signal back to the handler before
// (the default one or a sanitizer's): a fault comes again on return, and
// abort() raises again.
void OnCrash(int signal)
{
    WriteWhere();
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        if (kCrashSignals[i] == signal) {
            sigaction(signal, &previousActions[i], nullptr);
        }
    }
}

void ReportCrashesWhere()
{
    struct sigaction action {};
    action.sa_handler = OnCrash;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        sigaction(kCrashSignals[i], &action, &previousActions[i]);
    }
#ifdef VORTAN_WALK_SANITIZED
    // a sanitizer's report ends the process without a signal
    __sanitizer_set_death_callback(WriteWhere);
#endif
}

void StopReportingCrashes()
{
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        sigaction(kCrashSignals[i], &previousActions[i], nullptr);
    }
#ifdef VORTAN_WALK_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
    whereLength = 0;
}
#endif

void SetWhere(const std::string& text)
{
    const std::string line = "random walk: " + text + '\n';
    whereLength = std::min(line.size(), sizeof whereText);
    std::memcpy(whereText, line.data(), whereLength);
}

// --- the walk's language ----------------------------------------------------------------

// The program's texts in the language as the program installs them
// (widgets/language.h): its own English translation, or for Polish Qt's own
// texts (the edit actions) from the first context menu; removed again after
// the walk.
using WalkLanguage = InterfaceLanguage;

// --- message boxes, recorded, or real ones when the walk asks --------------------

class WalkDialogs final : public Dialogs {
public:
    explicit WalkDialogs(RecordingDialogs& record) : record_(record) {}

    // When set, each box is also shown for real: `run` gets what shows it
    // (QtDialogs, as the program shows it: QMessageBox::exec()).
    std::function<void(const std::function<void()>& show)> run;

    void ShowMessageBox(QWidget* owner, const QString& text) override
    {
        record_.ShowMessageBox(owner, text);
        if (run) {
            run([&] { real_.ShowMessageBox(owner, text); });
        }
    }
    void ShowErrorReport(QWidget* owner, FpFault fault) override
    {
        record_.ShowErrorReport(owner, fault);
        if (run) {
            run([&] { real_.ShowErrorReport(owner, fault); });
        }
    }
    void SystemBeep() override { record_.SystemBeep(); }
    void ShowWarning(QWidget* owner, const QString& title, const QString& text) override
    {
        record_.ShowWarning(owner, title, text);
        if (run) {
            run([&] { real_.ShowWarning(owner, title, text); });
        }
    }

private:
    RecordingDialogs& record_;
    QtDialogs real_{QStringLiteral("Vortan")};
};

// What happened to a real box while the main window went down and up.
struct RealBox {
    bool shown = false;           // the box was on screen and modal
    bool backAfterRestore = false;  // on screen again once the main window was restored
    bool waitedForOk = false;     // exec() ran until its OK was pressed
};

// --- the program and its snapshot ------------------------------------------------------

// The offscreen platform cannot raise windows and says so at every show.
QtMessageHandler previousHandler = nullptr;

void WithoutRaiseNotes(QtMsgType type, const QMessageLogContext& where, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support grabbing the keyboard")) ||
        message.contains(QLatin1String("does not support propagateSizeHints()"))) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, where, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// A text for a failure report: control characters as \xNN, at most 60 characters.
std::string Shown(const QString& text)
{
    QString out;
    for (QChar c : text.left(60)) {
        out += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'))
                                  : QString(c);
    }
    return out.toStdString() + (text.size() > 60 ? "..." : "");
}

bool HasInfOrNan(const QString& text)
{
    return text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

// The steps of a walk in every run.
constexpr int kWalkSteps = 1500;

// The separator, the language, the seed that fixes the walk and its steps.
using WalkParam = std::tuple<char16_t, Language, std::uint64_t, int>;

// What a step did, and what it may have changed.
struct Step {
    std::string action;
    const ButtonRule* rule = nullptr;  // the button clicked
    std::map<QString, QString> exact;  // texts that must read so afterwards
    std::set<QString> free;            // texts that the user's own edit may have changed
    QString restored;                  // a window whose fields got their first texts
    QWidget* tabbedFrom = nullptr;     // the field that a typed Tab left
    QWidget* tabbedTo = nullptr;       // the control that the Tab moved the focus to
    QString unreadable;                // a message that must not come: a pasted value reads
};

// A value that a menu entry copied, and what it is.
struct Copied {
    QString text;
    Quantity quantity;
};

const char* const kCalculators[] = {"FormLC", "FormLCd", "FormCLC"};

// --- the network response window, seen from outside its module ----------------------

// The windows whose menus open it.
const char* const kResponseOwners[] = {"FormCLC", "FormLCd"};

#ifdef VORTAN_WITH_RESPONSE_WINDOW
constexpr bool kWithResponseWindow = true;
#else
constexpr bool kWithResponseWindow = false;  // built without it: no menu offers it
#endif

// "inf" or "nan" as a word of its own ("−inf" and "1nan" too).
const QRegularExpression& InfOrNanWord()
{
    static const QRegularExpression word(QStringLiteral("(?<!\\p{L})(inf|nan)(?!\\p{L})"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word;
}

// What a response window shows: every text (title, labels, fields, buttons,
// hints, tabs, tables with their headers, and what its plot draws: title,
// legend, marker labels, axis titles and figures), and of them those that
// tell a network's figures (with a digit: table cells, labels, tabs, what
// is drawn in the plot; the fields, headers and axes stay with no network).
struct ResponseShown {
    QStringList texts;
    QSet<QString> figures;
    int rows = 0;  // in all its tables
};

// The window lives in a module of its own: it is read as Qt sees any
// window, the plot (QCustomPlot) through its items' properties.
ResponseShown Showing(const QWidget* window)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    ResponseShown out;
    const auto figure = [&out](const QString& text) {
        out.texts << text;
        if (text.contains(digit)) {
            out.figures.insert(text);
        }
    };
    out.texts << window->windowTitle();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty()) {
            out.texts << w->toolTip();
        }
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        figure(label->text());
    }
    for (const QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>()) {
        out.texts << box->text();
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        out.texts << button->text();
    }
    for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            figure(tabs->tabText(i));
        }
    }
    for (const QTableWidget* table : window->findChildren<QTableWidget*>()) {
        out.rows += table->rowCount();
        for (int c = 0; c < table->columnCount(); ++c) {
            if (const QTableWidgetItem* header = table->horizontalHeaderItem(c)) {
                out.texts << header->text();
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                if (const QTableWidgetItem* item = table->item(r, c)) {
                    figure(item->text());
                    out.texts << item->toolTip();
                }
            }
        }
    }
    for (const QWidget* canvas : window->findChildren<QWidget*>()) {
        if (!canvas->inherits("QCustomPlot")) {
            continue;
        }
        for (const QObject* part : canvas->findChildren<QObject*>()) {
            if (part->inherits("QCPLayer")) {
                continue;  // a layer's name is not drawn
            }
            const QMetaObject* meta = part->metaObject();
            for (const char* name : {"text", "name"}) {  // text items, title; curves in the legend
                if (meta->indexOfProperty(name) >= 0) {
                    figure(part->property(name).toString());
                }
            }
            if (meta->indexOfProperty("label") >= 0) {
                out.texts << part->property("label").toString();
            }
            if (meta->indexOfProperty("tickVectorLabels") >= 0) {
                out.texts << part->property("tickVectorLabels").value<QList<QString>>();
            }
        }
    }
    return out;
}

class RandomWalk : public ::testing::TestWithParam<WalkParam> {
protected:
    const char16_t separator = std::get<0>(GetParam());
    WalkLanguage language{std::get<1>(GetParam())};  // before the windows read their texts
    RecordingDialogs dialogs;
    WalkDialogs boxes{dialogs};
    FieldContext context{boxes, separator};
    ProgramWindows program = CreateWindows(context);
    std::map<QString, QPointer<QWidget>> windows;
    std::map<QString, bool> open;  // the windows that the walk expects on screen
    QPointer<TFormCores> cores;    // the catalogue, once asked for
    bool coresOpen = false;        // and whether the walk expects it on screen
    int chosenCount = 0;           // cores chosen in it, and the last one's texts
    QStringList chosen;
    int measuredCount = 0;  // µ from a measurement put into u, and the last one
    QString measured;
    std::optional<Copied> copied;  // the last standard value a menu entry copied
    QString lastWritten;           // the field that a text went into last
    RealBox realBox;
    Walk walk{0, u','};
    std::string where;  // "seed ..., step ..." of the step under way

    // The last text that the walk itself put into each field: the program
    // may show "inf" only where the user typed it.
    std::map<QString, QString> userTexts;
    std::map<QString, QString> initial;

    // The response windows that the walk expects on screen, by owner; what
    // the user typed into them (a refusal may quote it); where exports go.
    std::map<QString, bool> responseOpen;
    // The coil windows that the walk expects on screen.
    std::map<const QWidget*, bool> coilOpen;
    // (each text once, trimmed: the walk types many)
    std::set<QString> responseTyped;

    // "inf" or "nan" in a text of an optional window, but where the user
    // typed it (a refusal quotes what was typed).
    void NoteTyped(const QString& text)
    {
        if (!text.trimmed().isEmpty()) {
            responseTyped.insert(text.trimmed());
        }
    }

    bool ShowsInfOrNan(const QString& shown) const
    {
        if (!InfOrNanWord().match(shown).hasMatch()) {
            return false;
        }
        QString text = shown;
        for (const QString& typed : responseTyped) {
            text.remove(typed);
        }
        return InfOrNanWord().match(text).hasMatch();
    }
    std::unique_ptr<QTemporaryDir> exportFolder;

    static void ForgetResponseSettings()
    {
        QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).remove(QStringLiteral("networkResponse"));
    }

    void SetUp() override
    {
        previousHandler = qInstallMessageHandler(WithoutRaiseNotes);
        if (std::get<1>(GetParam()) == Language::English) {
            ASSERT_TRUE(language.Loaded()) << "no English translation";
            ASSERT_EQ(Tr("FormLC", "Zła wartość C!"), "Invalid value of C!");
        }
        for (QWidget* w : std::initializer_list<QWidget*>{
                 program.Form1.get(), program.FormLC, program.FormLCd, program.FormCLC,
                 program.FormInfo}) {
            windows[w->objectName()] = w;
        }
        program.Form1->show();
        for (const auto& [name, window] : windows) {
            window->show();
            open[name] = true;
        }
        FindTexts();
        // the response window keeps power, Q and range in the settings (the
        // test run's own): the walk starts from the window's defaults
        ForgetResponseSettings();
        for (const char* owner : kResponseOwners) {
            responseOpen[QString::fromLatin1(owner)] = false;
        }
        ReportCrashesWhere();
    }

    void TearDown() override
    {
        ForgetResponseSettings();  // nothing of the walk's for the tests after it
        StopReportingCrashes();
        boxes.run = nullptr;
        EscapeMenus();
        QToolTip::hideText();
        qInstallMessageHandler(previousHandler);
    }

    // Keeps the step ready for a crash report; `action` is what is being done.
    void Note(const std::string& action) { SetWhere(where + ": " + action); }

    static QWidget* NextInTabOrder(QWidget* from)
    {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus)) {
            next = next->nextInFocusChain();
        }
        return next;
    }

    template <class T>
    static std::vector<T*> Own(QWidget* window)
    {
        std::vector<T*> out;
        for (T* child : window->findChildren<T*>()) {
            if (child->window() == window) {
                out.push_back(child);
            }
        }
        return out;
    }

    // Every field, label and text box as "Window.Control"; the set never changes.
    struct Control {
        QString name;
        QLineEdit* edit = nullptr;
        QLabel* label = nullptr;
        QPlainTextEdit* memo = nullptr;
    };
    std::vector<Control> controls;

    void FindTexts()
    {
        for (const auto& [name, window] : windows) {
            for (auto* edit : Own<QLineEdit>(window)) {
                controls.push_back({name + u'.' + edit->objectName(), edit});
            }
            for (auto* label : Own<QLabel>(window)) {
                controls.push_back({name + u'.' + label->objectName(), nullptr, label});
            }
            for (auto* memo : Own<QPlainTextEdit>(window)) {
                controls.push_back({name + u'.' + memo->objectName(), nullptr, nullptr, memo});
            }
        }
    }

    // "Window.Control" -> text.
    std::map<QString, QString> Snapshot() const
    {
        std::map<QString, QString> texts;
        for (const Control& s : controls) {
            texts[s.name] = s.edit != nullptr    ? s.edit->text()
                            : s.label != nullptr ? s.label->text()
                                                 : s.memo->toPlainText();
        }
        return texts;
    }

    QString NameOf(QWidget* control) const
    {
        return control->window()->objectName() + u'.' + control->objectName();
    }

    bool IsResultText(QString text) const
    {
        for (const char* prefix : kPrefixes) {
            const QString shown = Tr("FormCLC", prefix);
            if (text.startsWith(shown)) {
                text.remove(0, shown.size());
            }
        }
        for (const char* unit : kUnits) {
            const QString shown = Tr("FormCLC", unit);
            if (text.endsWith(shown)) {
                text.chop(shown.size());
            }
        }
        return text.startsWith(u' ') && ParseReal(text.toStdU16String(), separator).has_value();
    }

    // Whether the text can be read into the window's variables.
    bool Readable(const QString& window, const QString& text) const
    {
        const auto value = ParseReal(text.toStdU16String(), separator);
        if (!value) {
            return false;
        }
        try {
            (void)(window == u"FormCLC" ? value->toDouble() : value->toSingle());
            return true;
        } catch (const FpError&) {
            return false;  // beyond the variable's range
        }
    }

    // Whether typing into the field passes the numeric key filter.
    static bool Filtered(const QString& field)
    {
        static const QStringList filtered = {
            "FormLC.EditF",  "FormLC.EditC",  "FormLC.EditL",  "FormLC.EditD",  "FormLC.EditFi",
            "FormLC.EditS",  "FormLC.EditU",  "FormLC.EditDz", "FormLC.EditDw", "FormLC.EditH",
            "FormLCd.EditF", "FormCLC.EditF", "FormCLC.EditRi", "FormCLC.EditRo",
            "FormCores.EditMeasuredL", "FormCores.EditMeasuredN"};
        return filtered.contains(field);
    }

    // The quantity that a control with standard values holds, if any.
    std::optional<Quantity> QuantityOf(QWidget* control) const
    {
        static const QStringList capacitances = {"FormLC.EditC", "FormLCd.EditC1", "FormLCd.EditC2",
                                                 "FormLCd.EditC3", "FormLCd.EditC4"};
        static const QStringList inductances = {"FormLC.EditL", "FormLCd.EditL1", "FormLCd.EditL1a"};
        const QString name = NameOf(control);
        if (capacitances.contains(name)) {
            return Quantity::Capacitance;
        }
        if (inductances.contains(name)) {
            return Quantity::Inductance;
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().endsWith(Tr("FormCLC", "pF"))) {
                return Quantity::Capacitance;
            }
            if (label->text().endsWith(Tr("FormCLC", "uH"))) {
                return Quantity::Inductance;
            }
        }
        return std::nullopt;
    }

    // --- windows as a user handles them ----------------------------------------------

    // Makes the window the active one, as a click on its title would.
    static bool Activate(QWidget* window)
    {
        const auto active = [window] {
            return QApplication::activeWindow() == window &&
                   QGuiApplication::focusWindow() == window->windowHandle();
        };
        QCoreApplication::processEvents();
        if (active()) {
            return true;
        }
        window->activateWindow();
        for (int tries = 0; tries < 20 && !active(); ++tries) {
            QCoreApplication::processEvents();
        }
        return active() || testing::Activate(window);
    }

    // A closed calculator window is opened again by its button in the main
    // window, as a user would before using it.
    void OpenWindow(const QString& name)
    {
        QWidget* window = windows.at(name);
        if (window->isVisible()) {
            return;
        }
        for (const ButtonRule& opener : Rules()) {
            if (name == QLatin1String(opener.shows) && QLatin1String(opener.window) == u"Form1") {
                program.Form1->findChild<QPushButton*>(opener.button)->click();
            }
        }
        EXPECT_TRUE(window->isVisible()) << name.toStdString() << " does not open";
        open[name] = true;
    }

    // Presses Escape until no menu is open, as a user leaves menus.
    static void EscapeMenus()
    {
        for (int level = 0; level < 6 && QApplication::activePopupWidget() != nullptr; ++level) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
    }

    TFormCores* FindCatalogue()
    {
        auto* found = program.FormLC->findChild<TFormCores*>();
        if (found != nullptr && cores != found) {
            cores = found;
            QObject::connect(found, &TFormCores::coreChosen, found,
                             [this](const QString& u, const QString& outer, const QString& inner,
                                    const QString& height) {
                                 ++chosenCount;
                                 chosen = {u, outer, inner, height};
                             });
            QObject::connect(found, &TFormCores::permeabilityChosen, found,
                             [this](const QString& u) {
                                 ++measuredCount;
                                 measured = u;
                             });
        }
        return found;
    }

    // --- typing and pasting ------------------------------------------------------------

    // Types the text key by key into the focused control, whatever lands.
    static void TypeKeys(const QString& text)
    {
        for (QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr),
                                c.unicode() < 0x80 ? QTest::asciiToKey(c.toLatin1()) : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        }
    }

    // Types the text key by key into the focused control; returns what
    // lands in a field (named `target`) that held `expected` before. A Tab
    // moves the focus on and ends the typing.
    QString TypeText(const QString& text, const QString& target, QString expected, Step& s)
    {
        QWidget* field = QApplication::focusWidget();
        for (QChar c : text) {
            if (c == u'\t') {
                // Tab moves the focus on, with the next field's text
                // selected; the rest of the text would land there.
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
                s.tabbedTo = QApplication::focusWidget();
                s.tabbedFrom = field;
                break;
            }
            QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr),
                                c.unicode() < 0x80 ? QTest::asciiToKey(c.toLatin1())
                                                   : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
            // what lands: printable characters, and of them only digits
            // and separators where the numeric key filter sits
            const bool passes = Filtered(target)
                                    ? (c >= u'0' && c <= u'9') || c == u',' || c == separator
                                    : c.isPrint();
            if (passes) {
                expected += c;
            }
        }
        return expected;
    }

    // A text into any field of a calculator window: typed, pasted or set.
    void TextStep(Step& s)
    {
        const QString windowName = QString::fromLatin1(kCalculators[walk.Pick(std::size(kCalculators))]);
        const auto fields = Own<QLineEdit>(windows.at(windowName));
        QLineEdit* field = fields[walk.Pick(fields.size())];
        const QString target = windowName + u'.' + field->objectName();
        const auto how = walk.Pick(3);
        const bool typed = how == 0;
        // now and then the field's first text, so that whole calculations go through
        const QString text = walk.Chance(12) ? initial.at(target) : walk.Text(typed);
        const bool replace = walk.Chance(75);
        s.action = std::string(typed ? "type" : how == 1 ? "paste" : "set") + " \"" + Shown(text) +
                   "\" into " + target.toStdString() + (replace ? " (replacing)" : " (after)");
        Note(s.action);
        const QString kept = field->text();
        QString expected = replace ? QString() : kept;
        if (typed) {
            // keys reach the focused control of the active window, as on a desktop
            OpenWindow(windowName);
            ASSERT_TRUE(Activate(field->window()));
        }
        field->setFocus();
        if (replace) {
            field->selectAll();
        } else {
            field->deselect();
            field->end(false);
        }
        if (typed) {
            expected = TypeText(text, target, expected, s);
            if (replace && expected.isEmpty()) {
                expected = kept;  // nothing landed, so nothing replaced the selection
            }
        } else if (how == 1) {
            QGuiApplication::clipboard()->setText(text);
            field->paste();
            expected += text;
        } else {
            field->setText(expected + text);
            expected += text;
        }
        s.exact[target] = expected;
        userTexts[target] = field->text();
        lastWritten = target;
    }

    // A value from the ends of the number range into any field, the
    // catalogue's too: typed where no key filter sits, pasted (Shift+Insert)
    // where one does.
    void ExtremeStep(Step& s)
    {
        std::vector<QLineEdit*> fields;
        for (const char* window : kCalculators) {
            for (QLineEdit* field : Own<QLineEdit>(windows.at(QString::fromLatin1(window)))) {
                fields.push_back(field);
            }
        }
        if (coresOpen && cores != nullptr) {
            fields.insert(fields.end(), {cores->EditFilter, cores->EditMeasuredL, cores->EditMeasuredN});
        }
        QLineEdit* field = fields[walk.Pick(fields.size())];
        if (walk.Chance(40)) {
            // often a field with standard values, whose menu and hint read it
            QLineEdit* valued[] = {program.FormLC->EditC, program.FormLC->EditL, program.FormLCd->EditC1,
                                   program.FormLCd->EditC2, program.FormLCd->EditC3, program.FormLCd->EditC4,
                                   program.FormLCd->EditL1, program.FormLCd->EditL1a};
            field = valued[walk.Pick(std::size(valued))];
        }
        const QString target = NameOf(field);
        const QString text = walk.Extreme();
        const bool filtered = Filtered(target);
        s.action = std::string(filtered ? "paste (Shift+Insert)" : "type") + " \"" + Shown(text) +
                   "\" into " + target.toStdString();
        Note(s.action);
        if (field->window() != cores) {
            OpenWindow(field->window()->objectName());
        }
        ASSERT_TRUE(Activate(field->window()));
        field->setFocus();
        field->selectAll();
        if (filtered) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            TypeText(text, target, QString(), s);
        }
        EXPECT_EQ(field->text(), text) << target.toStdString();
        if (field->window() != cores) {
            s.exact[target] = text;
            userTexts[target] = text;
            lastWritten = target;
        }
    }

    // Every field of a calculator window (any, or `window`) back to its
    // first text, as a user starting over would type them.
    void FirstTextsStep(Step& s, const QString& window = QString())
    {
        s.restored = !window.isEmpty() ? window
                                       : QString::fromLatin1(kCalculators[walk.Pick(std::size(kCalculators))]);
        s.action = "first texts into " + s.restored.toStdString();
        Note(s.action);
        for (QLineEdit* field : Own<QLineEdit>(windows.at(s.restored))) {
            const QString name = s.restored + u'.' + field->objectName();
            field->setText(initial.at(name));
            userTexts[name] = field->text();
        }
    }

    // --- buttons -----------------------------------------------------------------------

    // A click on any button of the program; with `real`, the boxes it shows
    // are real ones, and the main window goes down and up while one waits.
    void ClickStep(Step& s, bool real, const ButtonRule* rule = nullptr)
    {
        const auto& rules = Rules();
        s.rule = rule != nullptr ? rule : &rules[walk.Pick(rules.size())];
        QWidget* window = windows.at(QString::fromLatin1(s.rule->window));
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(s.rule->button));
        ASSERT_NE(button, nullptr) << s.rule->window << '.' << s.rule->button;
        s.action += std::string("click ") + s.rule->window + '.' + s.rule->button +
                    (real ? " (real message boxes, minimised while open)" : "");
        Note(s.action);
        realBox = {};
        if (real) {
            boxes.run = [this](const std::function<void()>& show) { RunRealBox(show); };
        }
        if (button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            button->click();  // its window is closed; the handler is the same
        }
        boxes.run = nullptr;
        if (*s.rule->shows != '\0') {
            open[QString::fromLatin1(s.rule->shows)] = true;
        }
        if (real && !dialogs.events.filter(QRegularExpression("^(message|error): ")).isEmpty()) {
            // the box was there, came back with the main window, and
            // waited for its OK
            EXPECT_TRUE(realBox.shown) << "no box on screen";
            EXPECT_TRUE(realBox.backAfterRestore)
                << "the box is not on screen after the main window was restored";
            EXPECT_TRUE(realBox.waitedForOk) << "minimising the main window ended the box";
        }
    }

    // Shows a box as the program does; once it is on screen, minimises the
    // main window as the window manager would, restores it, and then presses
    // the box's OK from the box's own event loop.
    void RunRealBox(const std::function<void()>& show)
    {
        bool okPressed = false;
        QObject guard;
        QTimer::singleShot(0, &guard, [this, &okPressed] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            realBox.shown = box != nullptr && box->isVisible();
            QWidget* main = program.Form1.get();
            if (walk.Chance(50)) {
                main->showMinimized();
            } else {
                main->setWindowState(main->windowState() | Qt::WindowMinimized);
            }
            QCoreApplication::processEvents();
            if (walk.Chance(50)) {
                main->showNormal();
            } else {
                main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
            }
            QCoreApplication::processEvents();
            realBox.backAfterRestore = box != nullptr && box->isVisible();
            if (box != nullptr) {
                // if minimising ended the box, exec() returns before this runs
                QTimer::singleShot(0, box, [box, &okPressed] {
                    okPressed = true;
                    QTest::keyClick(box, Qt::Key_Return);
                });
            }
        });
        // a box that does not close would stop the walk: close it after a while
        QTimer::singleShot(5000, &guard, [] {
            ADD_FAILURE() << "the message box did not close on its OK";
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        show();
        realBox.waitedForOk = okPressed;
    }

    // --- context menus -----------------------------------------------------------------

    // Opens the control's menu by one of the user's ways: the right mouse
    // button, or with the focus on the control the Menu key or Shift+F10.
    QMenu* OpenMenuOf(QWidget*& control, Step& s)
    {
        QWidget* window = control->window();
        // a label takes no focus, a button has no menu of its own
        const auto way = qobject_cast<QLabel*>(control) != nullptr        ? 0
                         : qobject_cast<QPushButton*>(control) != nullptr ? 1 + walk.Pick(2)
                                                                          : walk.Pick(3);
        s.action += way == 0 ? " by the right mouse button" : way == 1 ? " by the Menu key" : " by Shift+F10";
        Note(s.action);
        if (way == 0) {
            // a click into an inactive window activates it, which would close
            // a menu just opened there (offscreen the activation comes late)
            EXPECT_TRUE(Activate(window));
            // a result label may run past the window's edge: the click goes
            // to the middle of what is in sight of it
            const QRect inSight = control->visibleRegion().boundingRect();
            if (inSight.isEmpty()) {
                control = nullptr;
                s.action += ", out of sight";
                return nullptr;
            }
            const QPoint at = control->mapTo(window, inSight.center());
            // a long result label can lie over a field: the click is the label's
            QWidget* under = window->childAt(at);
            if (under != nullptr && under != control) {
                control = under;
                s.action += " (on " + NameOf(control).toStdString() + ", which lies over it)";
                Note(s.action);
            }
            // the pointer is where the click is: the menu that opens under it
            // takes the release for part of the click, not for a choice
            QCursor::setPos(window->mapToGlobal(at));
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
            return testing::OpenMenu();
        }
        control->setFocus();
        EXPECT_TRUE(Activate(window));
        return way == 1 ? testing::PressMenuKey(window) : testing::PressShiftF10(window);
    }

    // Chooses the entry as a user does: arrows to it and Enter, or a click
    // on it; the menus close.
    void ChooseEntry(QMenu* menu, QAction* entry, Step& s)
    {
        s.action += " and chooses \"" + entry->text().toStdString() + '"';
        if (walk.Chance(50)) {
            s.action += " by the keyboard";
            Note(s.action);
            testing::Choose(menu, entry->text());
        } else {
            s.action += " by a click";
            Note(s.action);
            // a click where the entry is: the menu closes, then the entry acts
            menu->setActiveAction(entry);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            if (QApplication::activePopupWidget() != nullptr) {
                // a press the platform took for one in place: the menu stays;
                // the entry acts as a click on it would
                entry->trigger();
                EscapeMenus();
            }
        }
    }

    // What a chosen entry may do: copy (what its hint says), open the
    // catalogue, or, Qt's edit actions, change the field's text.
    void ExpectEntry(QWidget* control, const QString& entryText, const QString& entryHint, Step& s)
    {
        // a standard value says what it copies: "the number 1500 (pF)"
        const QString copyHint = QCoreApplication::translate("vortan::StandardValues",
                                                             "Kopiuje do schowka liczbę %1 (%2)");
        const auto parts = copyHint.split(QRegularExpression(QStringLiteral("%[12]")));
        QStringList escaped;
        for (const QString& part : parts) {
            escaped << QRegularExpression::escape(part);
        }
        const auto standard =
            QRegularExpression('^' + escaped.join(QStringLiteral("(.*)")) + '$').match(entryHint);
        const QString clipboard = QGuiApplication::clipboard()->text();
        const QString picofarads = QString::fromStdU16String(Text(UnitText(Quantity::Capacitance)));
        if (standard.hasMatch()) {
            EXPECT_EQ(clipboard, standard.captured(1));
            copied = Copied{clipboard, standard.captured(2) == picofarads ? Quantity::Capacitance
                                                                          : Quantity::Inductance};
            EXPECT_EQ(QuantityOf(control), copied->quantity) << NameOf(control).toStdString();
        } else if (auto* label = qobject_cast<QLabel*>(control);
                   label != nullptr && entryText == QCoreApplication::translate("vortan::ContextMenu", "&Kopiuj")) {
            EXPECT_EQ(clipboard, label->text().trimmed());
        } else if (entryText == Tr("FormLC", "Rdzeń z katalogu…")) {
            ASSERT_NE(FindCatalogue(), nullptr);
            EXPECT_TRUE(cores->isVisible()) << "the catalogue does not open";
            coresOpen = true;
        } else if (entryText == Tr("FormLC", "Cewka w pracy…")) {
            // the program's one coil window, whichever window made it
            CoilWorkWindow* coil = SharedCoilWorkWindow();
            ASSERT_NE(coil, nullptr);
            EXPECT_TRUE(coil->isVisible()) << "the coil window does not open";
            coilOpen[coil] = coil->isVisible();
        } else if (entryText == ResponseLink::EntryText()) {
            // offered only while the window shows a network: the response
            // window opens for it, and stays for the walk to use
            const auto* link = control->window()->findChild<ResponseLink*>();
            ASSERT_NE(link, nullptr);
            ASSERT_NE(link->Window(), nullptr);
            EXPECT_TRUE(link->Window()->isVisible()) << "the network response does not open";
            responseOpen[control->window()->objectName()] = link->Window()->isVisible();
        } else if (entryText == ResponseLink::DesignEntryText()) {
            // offered only for a PI or an L: the design window opens, or,
            // from a module that makes none, a message says it cannot
            const auto* link = control->window()->findChild<ResponseLink*>();
            ASSERT_NE(link, nullptr);
            if (link->DesignWindow() != nullptr) {
                EXPECT_TRUE(link->DesignWindow()->isVisible()) << "the design window does not open";
            } else {
                EXPECT_EQ(dialogs.events,
                          QStringList{"message: " + QCoreApplication::translate(
                                                        "vortan::ResponseLink",
                                                        "Nie można otworzyć okna projektu sieci "
                                                        "wyjściowej: moduł go nie zawiera.")});
                dialogs.events.clear();
            }
        } else if (qobject_cast<QLineEdit*>(control) != nullptr) {
            s.free.insert(NameOf(control));  // undo, paste, delete...
        } else {
            ADD_FAILURE() << "unknown entry " << entryText.toStdString();
        }
    }

    // A context menu on a field or an element label of a calculator window,
    // or the L/PI window's menu of its labels from the keyboard on a
    // button; an entry chosen, or the menu left.
    void MenuStep(Step& s)
    {
        QWidget* control = nullptr;
        if (!lastWritten.isEmpty() && walk.Chance(35)) {
            // the menu of a field just written, whatever it holds
            const QString window = lastWritten.section(u'.', 0, 0);
            control = windows.at(window)->findChild<QLineEdit*>(lastWritten.section(u'.', 1));
        } else {
            const QString window = QString::fromLatin1(kCalculators[walk.Pick(std::size(kCalculators))]);
            std::vector<QWidget*> candidates;
            for (QLineEdit* field : Own<QLineEdit>(windows.at(window))) {
                candidates.push_back(field);
            }
            if (window == u"FormCLC") {
                // the element labels that the last network shows
                for (QLabel* label : {program.FormCLC->StaticText1, program.FormCLC->StaticText2,
                                      program.FormCLC->StaticText3}) {
                    if (label->isVisibleTo(program.FormCLC)) {
                        candidates.push_back(label);
                    }
                }
                for (auto* button : Own<QPushButton>(program.FormCLC)) {
                    candidates.push_back(button);
                }
            }
            control = candidates[walk.Pick(candidates.size())];
        }
        ASSERT_NE(control, nullptr);
        const QString name = NameOf(control);
        OpenWindow(control->window()->objectName());
        const bool onButton = qobject_cast<QPushButton*>(control) != nullptr;
        s.action = "menu of " + name.toStdString();
        QMenu* menu = OpenMenuOf(control, s);
        if (control == nullptr) {
            return;  // nothing of it to click on
        }
        const bool elementLabel = control == program.FormCLC->StaticText1 ||
                                  control == program.FormCLC->StaticText2 ||
                                  control == program.FormCLC->StaticText3;
        if (menu == nullptr && !onButton && !elementLabel && qobject_cast<QLineEdit*>(control) == nullptr) {
            s.action += ", which has no menu";
            return;
        }
        ASSERT_NE(menu, nullptr) << "no menu opens";

        // in the window's menu of labels, one label's submenu
        QMenu* entries = menu;
        bool byKeyboard = true;
        if (onButton) {
            std::vector<QAction*> submenus;
            for (QAction* action : menu->actions()) {
                if (action->menu() != nullptr) {
                    submenus.push_back(action);
                }
            }
            ASSERT_FALSE(submenus.empty());
            QAction* label = submenus[walk.Pick(submenus.size())];
            s.action += ", submenu \"" + label->text().toStdString() + '"';
            control = nullptr;
            for (QLabel* l : {program.FormCLC->StaticText1, program.FormCLC->StaticText2,
                              program.FormCLC->StaticText3}) {
                if (l->text().trimmed() == label->text()) {
                    control = l;
                }
            }
            ASSERT_NE(control, nullptr) << "a submenu of no label";
            byKeyboard = walk.Chance(50);
            if (byKeyboard) {
                Note(s.action);
                entries = testing::OpenSubmenu(menu, label->text());
                ASSERT_NE(entries, nullptr);
            } else {
                entries = label->menu();
            }
        }
        std::vector<QAction*> enabled;
        for (QAction* action : entries->actions()) {
            if (!action->isSeparator() && action->isEnabled() && action->menu() == nullptr) {
                enabled.push_back(action);
            }
        }
        if (enabled.empty() || walk.Chance(10)) {
            s.action += ", left by Escape";
            Note(s.action);
            EscapeMenus();
            return;
        }
        QAction* entry = enabled[walk.Pick(enabled.size())];
        const QString entryText = entry->text();
        const QString entryHint = entry->toolTip();
        if (byKeyboard) {
            ChooseEntry(entries, entry, s);
        } else {
            // a click on an entry of a submenu that is not open: the entry acts
            s.action += " and triggers \"" + entryText.toStdString() + '"';
            Note(s.action);
            EscapeMenus();
            entry->trigger();
        }
        ExpectEntry(control, entryText, entryHint, s);
        EscapeMenus();
    }

    // What a standard-value entry copied, pasted by the keyboard (Shift+Insert
    // or Ctrl+V) into a field of that quantity, and the button that reads it
    // pressed: the value must read there.
    void PasteCopiedStep(Step& s, std::map<QString, QString>& before)
    {
        struct Target {
            const char* window;
            const char* field;
            Quantity quantity;
            std::vector<const char*> buttons;
            const char* message;  // the message when the field does not read
        };
        static const Target targets[] = {
            {"FormLC", "EditC", Quantity::Capacitance, {"ButtonFobl", "ButtonLobl"}, "Zła wartość C!"},
            {"FormLC", "EditL", Quantity::Inductance, {"ButtonFobl", "ButtonCobl", "Button1", "ButtonTor"}, "Zła wartość L!"},
            {"FormLCd", "EditCg", Quantity::Capacitance, {"Button1"}, "Zła wartość Cg!"},
            {"FormLCd", "EditC1", Quantity::Capacitance, {"Button1"}, ""},
            {"FormLCd", "EditC4", Quantity::Capacitance, {"Button1"}, ""},
            {"FormLCd", "EditL1", Quantity::Inductance, {"Button1"}, ""},
        };
        std::vector<const Target*> fitting;
        for (const Target& t : targets) {
            if (t.quantity == copied->quantity) {
                fitting.push_back(&t);
            }
        }
        const Target& t = *fitting[walk.Pick(fitting.size())];
        const QString window = QString::fromLatin1(t.window);
        const QString target = window + u'.' + QString::fromLatin1(t.field);
        auto* field = windows.at(window)->findChild<QLineEdit*>(QString::fromLatin1(t.field));
        const bool shiftInsert = walk.Chance(50);
        s.action = "paste \"" + Shown(copied->text) + "\" by " + (shiftInsert ? "Shift+Insert" : "Ctrl+V") +
                   " into " + target.toStdString() + ", then ";
        Note(s.action);
        OpenWindow(window);
        ASSERT_TRUE(Activate(windows.at(window)));
        field->setFocus();
        field->selectAll();
        const QString kept = field->text();
        if (shiftInsert) {
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        // Ctrl+V types ^V, which the numeric key filter drops as the
        // original program's did; Shift+Insert types nothing and pastes
        const bool lands = shiftInsert || !Filtered(target);
        EXPECT_EQ(field->text(), lands ? copied->text : kept) << target.toStdString();
        userTexts[target] = field->text();
        lastWritten = target;
        if (HasFailure()) {
            return;
        }
        // the button reads what is there now
        before = Snapshot();
        const char* button = t.buttons[walk.Pick(t.buttons.size())];
        for (const ButtonRule& rule : Rules()) {
            if (QLatin1String(rule.window) == window && QLatin1String(rule.button) == button) {
                s.rule = &rule;
            }
        }
        if (lands && *t.message != '\0') {
            s.unreadable = QStringLiteral("message: ") + Tr(window, t.message);
        }
        ClickStep(s, false, s.rule);
    }

    // A hint: Shift+F1 in a field, or the mouse resting on any control.
    void HintStep(Step& s)
    {
        const QString window = QString::fromLatin1(kCalculators[walk.Pick(std::size(kCalculators))]);
        OpenWindow(window);
        QWidget* w = windows.at(window);
        std::vector<QWidget*> candidates;
        for (auto* c : Own<QLineEdit>(w)) {
            candidates.push_back(c);
        }
        for (auto* c : Own<QLabel>(w)) {
            candidates.push_back(c);
        }
        for (auto* c : Own<QPushButton>(w)) {
            candidates.push_back(c);
        }
        QWidget* control = candidates[walk.Pick(candidates.size())];
        const bool shiftF1 = qobject_cast<QLineEdit*>(control) != nullptr && walk.Chance(50);
        s.action = std::string(shiftF1 ? "Shift+F1 in " : "hint of ") + NameOf(control).toStdString();
        Note(s.action);
        QString hint;
        if (shiftF1) {
            control->setFocus();
            hint = testing::HintOnShiftF1(control);
        } else {
            hint = testing::HintOf(control);
        }
        static const QRegularExpression infOrNan(QStringLiteral("\\b(inf|nan)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(infOrNan.match(hint).hasMatch()) << "hint \"" << hint.toStdString() << '"';
        QToolTip::hideText();
    }

    // --- the core catalogue ------------------------------------------------------------

    // Opens the catalogue from the menu of a core field of the LC window.
    void OpenCatalogueStep(Step& s)
    {
        OpenWindow("FormLC");
        QLineEdit* fields[] = {program.FormLC->EditU, program.FormLC->EditDz, program.FormLC->EditDw,
                               program.FormLC->EditH};
        QWidget* field = fields[walk.Pick(std::size(fields))];
        s.action = "menu of " + NameOf(field).toStdString();
        QMenu* menu = OpenMenuOf(field, s);
        ASSERT_NE(field, nullptr) << "the field is out of sight";
        ASSERT_NE(menu, nullptr) << "no menu opens";
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == Tr("FormLC", "Rdzeń z katalogu…")) {
                entry = action;
            }
        }
        ASSERT_NE(entry, nullptr) << "no catalogue in the menu";
        const QString text = entry->text();
        ChooseEntry(menu, entry, s);
        ExpectEntry(field, text, QString(), s);
        EscapeMenus();
    }

    // One thing a user does in the open catalogue (after a click into it):
    // a filter typed, a core chosen by Enter on a row or the button, L and N
    // typed, the measured µ used, Escape, Return on a focused button, closed.
    void CatalogueStep(Step& s)
    {
        if (!coresOpen || cores == nullptr || !cores->isVisible()) {
            OpenCatalogueStep(s);
            return;
        }
        s.action = "catalogue: ";
        Note(s.action + "activate");
        // the user comes from the LC window, where the toroid fields may
        // have changed, and clicks into the catalogue
        if (program.FormLC->isVisible()) {
            ASSERT_TRUE(Activate(program.FormLC));
        }
        ASSERT_TRUE(Activate(cores));
        const int chosenBefore = chosenCount;
        const int measuredBefore = measuredCount;
        bool chooses = false;
        bool measures = false;
        bool closes = false;
        QAbstractItemModel* rows = cores->TableCores->model();
        switch (walk.Pick(9)) {
        case 0: {
            static const char* const filters[] = {"T-50-2", "t50", "ft 43", "43", "T-", "FT-240-61",
                                                  "mix 2", "xyz", " ", "-"};
            const QString filter = walk.Chance(70) ? QString::fromLatin1(filters[walk.Pick(std::size(filters))])
                                                   : walk.Junk(6);
            s.action += "filter \"" + Shown(filter) + '"';
            Note(s.action);
            cores->EditFilter->setFocus();
            cores->EditFilter->selectAll();
            TypeKeys(filter);
            if (filter.isEmpty()) {
                QTest::keyClick(cores->EditFilter, Qt::Key_Delete);
            }
            EXPECT_EQ(cores->EditFilter->text(), filter);
            break;
        }
        case 1:
            s.action += "Return in the filter box";
            Note(s.action);
            cores->EditFilter->setFocus();
            chooses = rows->rowCount() == 1;
            QTest::keyClick(cores->EditFilter, Qt::Key_Return);
            break;
        case 2: {
            const auto downs = walk.Pick(6);
            const bool keypad = walk.Chance(30);
            s.action += "Down " + std::to_string(downs + 1) + " times from the filter box, " +
                        (keypad ? "keypad Enter" : "Return") + " on the row";
            Note(s.action);
            cores->EditFilter->setFocus();
            chooses = rows->rowCount() > 0;
            QTest::keyClick(cores->EditFilter, Qt::Key_Down);
            for (auto i = downs; i > 0; --i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            if (chooses) {
                EXPECT_EQ(QApplication::focusWidget(), cores->TableCores);
            }
            QTest::keyClick(QApplication::focusWidget(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
            break;
        }
        case 3:
            s.action += "click on \"Wybierz rdzeń\"";
            Note(s.action);
            chooses = cores->TableCores->currentIndex().isValid();
            QTest::mouseClick(cores->ButtonChoose, Qt::LeftButton);
            break;
        case 4: {
            const QString L = walk.Chance(10) ? walk.Extreme() : walk.Chance(70) ? walk.Plausible() : walk.Text(true);
            const QString N = walk.Chance(70) ? walk.Plausible() : walk.Text(true);
            s.action += "type L \"" + Shown(L) + "\" and N \"" + Shown(N) + '"';
            Note(s.action);
            for (auto [field, text] : {std::pair{cores->EditMeasuredL, L}, std::pair{cores->EditMeasuredN, N}}) {
                field->setFocus();
                field->selectAll();
                TypeKeys(text);
            }
            break;
        }
        case 5:
            s.action += "click on \"Wpisz µ z pomiaru\"";
            Note(s.action);
            measures = cores->ButtonUsePermeability->isEnabled();
            QTest::mouseClick(cores->ButtonUsePermeability, Qt::LeftButton);
            break;
        case 6: {
            QLineEdit* fields[] = {cores->EditFilter, cores->EditMeasuredL, cores->EditMeasuredN};
            QLineEdit* field = fields[walk.Pick(std::size(fields))];
            s.action += "Escape in " + field->objectName().toStdString();
            Note(s.action);
            field->setFocus();
            closes = true;
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        }
        case 7: {
            QPushButton* buttons[] = {cores->ButtonChoose, cores->ButtonUsePermeability, cores->ButtonClose};
            QPushButton* button = buttons[walk.Pick(std::size(buttons))];
            if (!button->isEnabled()) {
                button = cores->ButtonClose;  // a disabled button takes no focus
            }
            const bool keypad = walk.Chance(30);
            s.action += std::string(keypad ? "keypad Enter" : "Return") + " on " + button->objectName().toStdString();
            Note(s.action);
            button->setFocus();
            chooses = button == cores->ButtonChoose && cores->TableCores->currentIndex().isValid();
            measures = button == cores->ButtonUsePermeability;
            closes = button == cores->ButtonClose;
            QTest::keyClick(button, keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
            break;
        }
        default: {
            const bool byButton = walk.Chance(50);
            s.action += byButton ? "click on \"Zamknij\"" : "close (title bar)";
            Note(s.action);
            closes = true;
            if (byButton) {
                QTest::mouseClick(cores->ButtonClose, Qt::LeftButton);
            } else {
                cores->close();
            }
            break;
        }
        }
        EXPECT_EQ(chosenCount, chosenBefore + (chooses ? 1 : 0)) << "cores chosen";
        EXPECT_EQ(measuredCount, measuredBefore + (measures ? 1 : 0)) << "measured µ put into u";
        if (chosenCount > chosenBefore) {
            // µ and the core's size go into the toroid fields, as numbers that read
            const char* fields[] = {"EditU", "EditDz", "EditDw", "EditH"};
            for (int i = 0; i < 4; ++i) {
                const auto value = ParseReal(chosen.value(i).toStdU16String(), separator);
                EXPECT_TRUE(value && *value > Ext(0)) << fields[i] << " \"" << chosen.value(i).toStdString() << '"';
                s.exact[QStringLiteral("FormLC.") + fields[i]] = chosen.value(i);
            }
        }
        if (measuredCount > measuredBefore) {
            const auto value = ParseReal(measured.toStdU16String(), separator);
            EXPECT_TRUE(value && *value > Ext(0)) << "u \"" << measured.toStdString() << '"';
            s.exact[QStringLiteral("FormLC.EditU")] = measured;
        }
        if (closes) {
            EXPECT_FALSE(cores->isVisible()) << "the catalogue stays open";
            coresOpen = false;
        } else if (cores->isVisible()) {
            // what it shows of the measurement is for the fields as they are now
            const QStringList shown = {cores->LabelCore->text(), cores->LabelPermeability->text(),
                                       cores->LabelFactor->text()};
            cores->UpdateMeasurement();
            EXPECT_EQ(shown, QStringList({cores->LabelCore->text(), cores->LabelPermeability->text(),
                                          cores->LabelFactor->text()}))
                << "the measurement is not that of the fields as they are now";
        }
    }

    // --- windows -----------------------------------------------------------------------

    // The visible windows of the program, apart from tooltips.
    static std::set<QWidget*> OnScreen()
    {
        std::set<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowType() != Qt::ToolTip) {
                shown.insert(w);
            }
        }
        return shown;
    }

    static std::string Describe(QWidget* w)
    {
        return std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() +
               "\" (" + w->windowTitle().toStdString() + ')';
    }

    // The main window minimised and restored, as the window manager does.
    void MinimiseStep(Step& s)
    {
        QWidget* main = program.Form1.get();
        const bool byState = walk.Chance(50);
        s.action = byState ? "minimise and restore the main window (window state)"
                           : "minimise and restore the main window (showMinimized, showNormal)";
        Note(s.action);
        const auto shown = OnScreen();
        if (byState) {
            main->setWindowState(main->windowState() | Qt::WindowMinimized);
        } else {
            main->showMinimized();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(main->windowState() & Qt::WindowMinimized);
        for (QWidget* w : OnScreen()) {
            EXPECT_EQ(w, main) << Describe(w) << " stays on screen while the main window is minimised";
        }
        if (byState) {
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        } else {
            main->showNormal();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(OnScreen() == shown) << "other windows on screen after the restore";
    }

    // A window closed as its title bar's X does; the main window's buttons
    // bring it back.
    void CloseStep(Step& s)
    {
        std::vector<QString> closable = {"FormLC", "FormLCd", "FormCLC", "FormInfo"};
        if (coresOpen) {
            closable.emplace_back("FormCores");
        }
        const QString closed = closable[walk.Pick(closable.size())];
        s.action = "close " + closed.toStdString();
        Note(s.action);
        if (closed == u"FormCores") {
            cores->close();
            coresOpen = false;
            return;
        }
        windows.at(closed)->close();
        open[closed] = false;
        if (closed == u"FormLC") {
            coresOpen = false;  // the catalogue goes with it
        }
    }

    // --- the coil window --------------------------------------------------------------

    // Every coil window made so far: the LC window's and the response windows' owners'.
    std::vector<CoilWorkWindow*> CoilWindows() const
    {
        std::vector<CoilWorkWindow*> all;
        for (const auto& [name, window] : windows) {
            for (CoilWorkWindow* coil : window->findChildren<CoilWorkWindow*>()) {
                all.push_back(coil);
            }
        }
        return all;
    }

    // Everything the coil window shows.
    static QStringList CoilTexts(const CoilWorkWindow& window)
    {
        QStringList texts{window.windowTitle()};
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            texts << label->text();
        }
        for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
            texts << field->text() << field->toolTip();
        }
        for (const QComboBox* box : window.findChildren<QComboBox*>()) {
            texts << box->currentText();
        }
        const QTableWidget* table = window.Figures();
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem* item = table->item(r, c)) {
                    texts << item->text() << item->toolTip();
                }
            }
        }
        return texts;
    }

    // Opens a coil window from a menu (the LC window's coil fields, or a
    // coil row of an open response window), or does one thing in an open one.
    void CoilStep(Step& s)
    {
        CoilStepIn(s);
        // what the model's change queued for the response windows (their tables made anew)
        QCoreApplication::processEvents();
    }

    void CoilStepIn(Step& s)
    {
        std::vector<CoilWorkWindow*> shown;
        for (CoilWorkWindow* coil : CoilWindows()) {
            if (coil->isVisible()) {
                shown.push_back(coil);
            }
        }
        if (shown.empty() || walk.Chance(15)) {
            std::vector<QWidget*> responses;
            for (const char* owner : kResponseOwners) {
                if (QWidget* w = ResponseOf(QString::fromLatin1(owner)); w != nullptr && w->isVisible()) {
                    responses.push_back(w);
                }
            }
            if (!responses.empty() && walk.Chance(50)) {
                OpenCoilFromResponse(s, responses[walk.Pick(responses.size())]);
            } else {
                OpenCoilFromLC(s);
            }
            return;
        }
        CoilWorkWindow* coil = shown[walk.Pick(shown.size())];
        s.action = "coil window of " + coil->parentWidget()->objectName().toStdString() + ": ";
        const auto what = walk.Pick(100);
        if (what < 50) {
            std::vector<QLineEdit*> fields;
            for (QLineEdit* field : coil->findChildren<QLineEdit*>()) {
                if (field->isVisible() && field->isEnabled()) {
                    fields.push_back(field);
                }
            }
            if (fields.empty()) {
                s.action += "no field to type into";
                return;
            }
            QLineEdit* field = fields[walk.Pick(fields.size())];
            const QString text = walk.Chance(30) ? ResponseFieldText() : walk.Text(true);
            const bool tab = walk.Chance(30);
            s.action += "type \"" + Shown(text) + "\" into \"" + field->accessibleName().toStdString() + "\", then " +
                        (tab ? "Tab" : "Enter");
            Note(s.action);
            NoteTyped(text);
            ASSERT_TRUE(Activate(coil));
            field->setFocus();
            field->selectAll();
            TypeKeys(text);
            if (text.isEmpty()) {
                QTest::keyClick(field, Qt::Key_Delete);
            }
            QTest::keyClick(tab ? static_cast<QWidget*>(nullptr) : field, tab ? Qt::Key_Tab : Qt::Key_Return);
        } else if (what < 80) {
            std::vector<QComboBox*> boxes;
            for (QComboBox* box : coil->findChildren<QComboBox*>()) {
                if (box->isVisible() && box->count() > 0) {
                    boxes.push_back(box);
                }
            }
            if (boxes.empty()) {
                s.action += "no choice";
                return;
            }
            QComboBox* box = boxes[walk.Pick(boxes.size())];
            const int index = static_cast<int>(walk.Pick(static_cast<std::uint64_t>(box->count())));
            s.action += "choose \"" + box->itemText(index).toStdString() + "\" in \"" + box->accessibleName().toStdString() + '"';
            Note(s.action);
            box->setCurrentIndex(index);
        } else if (what < 90) {
            auto* thickest = coil->findChild<QCheckBox*>();
            if (thickest == nullptr || !thickest->isVisible()) {
                s.action += "no wire choice";
                return;
            }
            s.action += "click the thickest wire";
            Note(s.action);
            thickest->click();
        } else {
            s.action += "Escape";
            Note(s.action);
            ASSERT_TRUE(Activate(coil));
            QTest::keyClick(coil->focusWidget() != nullptr ? coil->focusWidget() : coil, Qt::Key_Escape);
            coilOpen[coil] = false;
        }
    }

    void OpenCoilFromLC(Step& s)
    {
        OpenWindow(QStringLiteral("FormLC"));
        QLineEdit* const fields[] = {program.FormLC->EditD,  program.FormLC->EditFi, program.FormLC->EditS,
                                     program.FormLC->EditLe, program.FormLC->EditN,  program.FormLC->EditU,
                                     program.FormLC->EditDz, program.FormLC->EditDw, program.FormLC->EditH,
                                     program.FormLC->EditAl, program.FormLC->EditNtor};
        QWidget* control = fields[walk.Pick(std::size(fields))];
        s.action = "open the coil window: menu of " + NameOf(control).toStdString();
        QMenu* menu = OpenMenuOf(control, s);
        if (control == nullptr) {
            return;
        }
        ASSERT_NE(menu, nullptr) << "no menu opens";
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == Tr("FormLC", "Cewka w pracy…")) {
                entry = action;
            }
        }
        ASSERT_NE(entry, nullptr) << "the menu offers no coil window";
        const QString text = entry->text();
        ChooseEntry(menu, entry, s);
        ExpectEntry(control, text, QString(), s);
        EscapeMenus();
    }

    void OpenCoilFromResponse(Step& s, QWidget* response)
    {
        std::vector<std::pair<QTableWidget*, int>> coils;
        for (QTableWidget* table : response->findChildren<QTableWidget*>()) {
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem* item = table->item(r, 0);
                if (item != nullptr && item->text().startsWith(u'L') && table->columnCount() > 2) {
                    coils.emplace_back(table, r);
                }
            }
        }
        if (coils.empty()) {
            s.action = "a response window with no coil row";
            return;
        }
        const auto [table, row] = coils[walk.Pick(coils.size())];
        s.action = "open the coil window: menu of row " + table->item(row, 0)->text().toStdString() + " in \"" +
                   table->accessibleName().toStdString() + '"';
        Note(s.action);
        const QString entryText = QCoreApplication::translate("vortan::ResponseWindow", "Cewka w pracy…");
        const QPoint at = table->visualItemRect(table->item(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opens";
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == entryText) {
                entry = action;
            }
        }
        const bool offered = entry != nullptr;
        if (entry != nullptr) {
            entry->trigger();
        }
        menu->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(offered) << "the coil row offers no coil window";
        CoilWorkWindow* opened = nullptr;
        for (const auto& [owner, link] : std::map<QString, ResponseLink*>{{"FormCLC", LinkOf("FormCLC")},
                                                                           {"FormLCd", LinkOf("FormLCd")}}) {
            if (link->Window() == response && link->CoilHost() != nullptr) {
                opened = link->CoilHost()->Window();
            }
        }
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible()) << "the coil window does not open";
        coilOpen[opened] = opened->isVisible();
    }

    // --- the network response window -------------------------------------------------

    ResponseLink* LinkOf(const QString& owner) const
    {
        return windows.at(owner)->findChild<ResponseLink*>();
    }

    QWidget* ResponseOf(const QString& owner) const
    {
        const ResponseLink* link = LinkOf(owner);
        return link != nullptr ? link->Window() : nullptr;
    }

    bool IsResponseWindow(const QWidget* w) const
    {
        for (const char* owner : kResponseOwners) {
            if (w != nullptr && w == ResponseOf(QString::fromLatin1(owner))) {
                return true;
            }
        }
        return false;
    }

    const ButtonRule* RuleOf(const QString& window, const char* button) const
    {
        for (const ButtonRule& rule : Rules()) {
            if (QLatin1String(rule.window) == window && std::strcmp(rule.button, button) == 0) {
                return &rule;
            }
        }
        return nullptr;
    }

    // Whether the click makes the owner's response window follow (the
    // buttons that calculate, and the L/PI window's Reset).
    static bool Recalculates(const ButtonRule& rule, const QString& owner)
    {
        if (QLatin1String(rule.window) != owner) {
            return false;
        }
        static const char* const followed[] = {"ButtonLC", "ButtonCL", "ButtonCLC", "Button1"};
        return std::any_of(std::begin(followed), std::end(followed),
                           [&rule](const char* b) { return std::strcmp(rule.button, b) == 0; });
    }

    QString WithRunSeparator(const char16_t* text) const
    {
        return QString::fromStdU16String(WithSeparator(text, separator));
    }

    // One step in or around a response window: opening one (from a menu of
    // its owner, after a calculation when the owner has no network), or one
    // thing a user does in an open one.
    void ResponseStep(Step& s, std::map<QString, QString>& before)
    {
        std::vector<QString> shown;
        std::vector<QString> hidden;
        for (const char* owner : kResponseOwners) {
            (responseOpen.at(QString::fromLatin1(owner)) ? shown : hidden).push_back(QString::fromLatin1(owner));
        }
        if (shown.empty() || (!hidden.empty() && walk.Chance(10))) {
            OpenResponseStep(s, hidden[walk.Pick(hidden.size())]);
            return;
        }
        const QString owner = shown[walk.Pick(shown.size())];
        QWidget* window = ResponseOf(owner);
        ASSERT_NE(window, nullptr);
        s.action = "network response of " + owner.toStdString() + ": ";
        const auto what = walk.Pick(100);
        if (what < 20) {
            ResponseTextStep(s, window);
        } else if (what < 30) {
            ResponseKeysStep(s, window);
        } else if (what < 37) {
            ResponseTabStep(s, window);
        } else if (what < 47) {
            OwnValueStep(s, window);
        } else if (what < 55) {
            ExportStep(s, window);
        } else if (what < 63) {
            ZoomStep(s, window);
        } else if (what < 67) {
            PanStep(s, window);
        } else if (what < 71) {
            HoverPlotStep(s, window);
        } else if (what < 90) {
            RecalculateOwnerStep(s, owner, before);
        } else if (what < 96) {
            ResponseEscapeStep(s, owner, window);
        } else {
            s.action += "close (title bar)";
            Note(s.action);
            window->close();
            responseOpen[owner] = false;
        }
        // what the window queued for itself (the own values' tables made anew)
        QCoreApplication::processEvents();
    }

    // The entry "Charakterystyka sieci..." chosen in a menu of the owner, as
    // a user does; with no network to show yet, the owner calculates first
    // (from its first texts, when they may be needed).
    void OpenResponseStep(Step& s, const QString& owner)
    {
        ResponseLink* link = LinkOf(owner);
        ASSERT_NE(link, nullptr);
        if (!link->Analysable(nullptr)) {
            if (walk.Chance(40)) {
                FirstTextsStep(s, owner);
                return;
            }
            static const char* const calculations[] = {"ButtonLC", "ButtonCL", "ButtonCLC"};
            s.action = "for the network response, ";
            ClickStep(s, false,
                      RuleOf(owner, owner == u"FormCLC" ? calculations[walk.Pick(std::size(calculations))]
                                                        : "Button1"));
            return;
        }
        OpenWindow(owner);
        std::vector<QWidget*> controls;
        if (owner == u"FormCLC") {
            for (QLabel* label : {program.FormCLC->StaticText1, program.FormCLC->StaticText2,
                                  program.FormCLC->StaticText3}) {
                if (label->isVisibleTo(program.FormCLC)) {
                    controls.push_back(label);
                }
            }
            for (auto* button : Own<QPushButton>(program.FormCLC)) {
                controls.push_back(button);  // the window's own menu, from the keyboard
            }
        } else {
            for (QLineEdit* field : {program.FormLCd->EditL1, program.FormLCd->EditC1, program.FormLCd->EditC2,
                                     program.FormLCd->EditL1a, program.FormLCd->EditC3, program.FormLCd->EditC4}) {
                controls.push_back(field);
            }
        }
        QWidget* control = controls[walk.Pick(controls.size())];
        s.action = "open the network response: menu of " + NameOf(control).toStdString();
        QMenu* menu = OpenMenuOf(control, s);
        if (control == nullptr) {
            return;  // nothing of it to click on
        }
        ASSERT_NE(menu, nullptr) << "no menu opens";
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == ResponseLink::EntryText()) {
                entry = action;
            }
        }
        ASSERT_NE(entry, nullptr) << "the menu offers no network response";
        ASSERT_TRUE(entry->isEnabled()) << "the entry is greyed out: " << entry->toolTip().toStdString();
        const QString text = entry->text();
        ChooseEntry(menu, entry, s);
        ExpectEntry(control, text, QString(), s);
        EscapeMenus();
    }

    // A text for a field of the response window: its edges and beyond, and
    // what the rest of the walk types.
    QString ResponseFieldText()
    {
        static const char16_t* const notable[] = {u"1e308", u"1E4000", u"0",     u"0,04",    u"-5",
                                                  u"",      u"1E-4000", u"1e-310", u"100000", u"100001",
                                                  u"0,1",   u"0,05",  u"10000", u"9999,999", u"1000000"};
        switch (walk.Pick(5)) {
        case 0:
            return WithRunSeparator(notable[walk.Pick(std::size(notable))]);
        case 1:
            return walk.Extreme();
        case 2:
            return walk.Junk(12);
        case 3:
            return walk.Number();
        default:
            return walk.Plausible();
        }
    }

    // Whether the field shows a number within its range (after an edit:
    // what was typed, or its last value again).
    bool ShowsValueInRange(const QDoubleSpinBox* box) const
    {
        QString text = box->text();
        if (text.endsWith(box->suffix())) {
            text.chop(box->suffix().size());
        }
        const auto value = ParseReal(text.trimmed().toStdU16String(), separator);
        try {
            return value && value->toDouble() >= box->minimum() && value->toDouble() <= box->maximum();
        } catch (const FpError&) {
            return false;
        }
    }

    // A field of the window that takes input now (the tank's Q fields are
    // greyed out: its Qo is the LC matching window's).
    QDoubleSpinBox* ResponseField(QWidget* window)
    {
        std::vector<QDoubleSpinBox*> fields;
        for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>()) {
            if (box->isEnabled()) {
                fields.push_back(box);
            }
        }
        return fields.empty() ? nullptr : fields[walk.Pick(fields.size())];
    }

    // A text typed over a field's contents, then Enter, keypad Enter, Tab,
    // or nothing (taken when the focus leaves later).
    void ResponseTextStep(Step& s, QWidget* window)
    {
        QDoubleSpinBox* box = ResponseField(window);
        ASSERT_NE(box, nullptr);
        const QString text = ResponseFieldText();
        const auto end = walk.Pick(10);
        static const char* const ends[] = {"Enter", "keypad Enter", "Tab", "nothing"};
        const auto ending = end < 4 ? 0 : end < 6 ? 1 : end < 9 ? 2 : 3;
        s.action += "type \"" + Shown(text) + "\" into \"" + box->accessibleName().toStdString() + "\", then " +
                    ends[ending];
        Note(s.action);
        ASSERT_TRUE(Activate(window));
        box->setFocus();
        box->selectAll();
        NoteTyped(text);
        TypeKeys(text);
        if (text.isEmpty()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        }
        if (ending == 3) {
            return;
        }
        if (ending == 2) {
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        } else {
            QTest::keyClick(QApplication::focusWidget(), ending == 0 ? Qt::Key_Return : Qt::Key_Enter,
                            ending == 0 ? Qt::NoModifier : Qt::KeypadModifier);
        }
        EXPECT_TRUE(ShowsValueInRange(box)) << '"' << box->accessibleName().toStdString() << "\" shows \""
                                            << box->text().toStdString() << '"';
    }

    // Arrow keys or PageUp/PageDown in a field, a few times.
    void ResponseKeysStep(Step& s, QWidget* window)
    {
        QDoubleSpinBox* box = ResponseField(window);
        ASSERT_NE(box, nullptr);
        static const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}};
        const auto& [key, name] = keys[walk.Pick(std::size(keys))];
        const auto times = 1 + walk.Pick(6);
        s.action += std::string(name) + ' ' + std::to_string(times) + " times in \"" +
                    box->accessibleName().toStdString() + '"';
        Note(s.action);
        ASSERT_TRUE(Activate(window));
        box->setFocus();
        for (auto i = times; i > 0; --i) {
            QTest::keyClick(box, key);
        }
        EXPECT_TRUE(ShowsValueInRange(box)) << '"' << box->accessibleName().toStdString() << "\" shows \""
                                            << box->text().toStdString() << '"';
    }

    // A tab made current by a click on it, or by the arrow keys on the tab bar.
    void ShowTab(QTabWidget* tabs, int index, Step& s)
    {
        QTabBar* bar = tabs->tabBar();
        const QPoint at = bar->tabRect(index).center();
        if (walk.Chance(50) && bar->rect().contains(at)) {
            s.action += " (click)";
            Note(s.action);
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        } else {
            s.action += " (arrow keys)";
            Note(s.action);
            bar->setFocus();
            while (tabs->currentIndex() != index) {
                const int before = tabs->currentIndex();
                QTest::keyClick(bar, before < index ? Qt::Key_Right : Qt::Key_Left);
                if (tabs->currentIndex() == before) {
                    break;  // the keys go no further
                }
            }
        }
        EXPECT_EQ(tabs->currentIndex(), index) << "the tab \"" << tabs->tabText(index).toStdString()
                                               << "\" does not come up";
    }

    void ResponseTabStep(Step& s, QWidget* window)
    {
        auto* tabs = window->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        const int index = static_cast<int>(walk.Pick(static_cast<std::uint64_t>(tabs->count())));
        s.action += "tab \"" + tabs->tabText(index).toStdString() + '"';
        ASSERT_TRUE(Activate(window));
        ShowTab(tabs, index, s);
    }

    // A value typed (after F2, or straight over the cell) or pasted into a
    // value cell of the "Własne wartości" table, where the window has one.
    // The table of the own values, and its rows that take a value.
    static QTableWidget* OwnValues(QWidget* window, std::vector<int>* rows = nullptr)
    {
        for (QTableWidget* t : window->findChildren<QTableWidget*>()) {
            if (t->editTriggers() == QAbstractItemView::NoEditTriggers) {
                continue;  // a table only to read
            }
            for (int r = 0; r < t->rowCount() && rows != nullptr; ++r) {
                if (t->item(r, 1) != nullptr && (t->item(r, 1)->flags() & Qt::ItemIsEditable)) {
                    rows->push_back(r);
                }
            }
            return t;
        }
        return nullptr;
    }

    void OwnValueStep(Step& s, QWidget* window)
    {
        // the focus that leaves a coil window's edited field makes the coil
        // model, and so this window's tables, anew: before the table is taken
        ASSERT_TRUE(Activate(window));
        QCoreApplication::processEvents();
        std::vector<int> rows;
        QTableWidget* table = OwnValues(window, &rows);
        if (table == nullptr || rows.empty()) {
            s.action += "no own values to type (a tank, or no network), so ";
            ResponseTabStep(s, window);
            return;
        }
        auto* tabs = window->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        const int row = rows[walk.Pick(rows.size())];
        // a value that reads, with its unit or without, or one that never does
        static const char16_t* const refused[] = {u"0", u"-5", u"", u"nan", u"inf", u"1E4000", u"-0", u"0 pF", u"x"};
        const bool good = walk.Chance(50);
        bool never = false;  // a text that never reads
        QString text;
        if (good) {
            text = QString::number(1 + walk.Pick(5000));
            if (walk.Chance(50)) {
                text += QChar(separator) + walk.Digits(3);
            }
            if (walk.Chance(30)) {
                text += QLatin1Char(' ') + table->item(row, 1)->text().section(u' ', -1);  // the cell's unit
            }
        } else {
            never = walk.Chance(60);
            text = never ? WithRunSeparator(refused[walk.Pick(std::size(refused))]) : walk.Text(true);
        }
        const auto how = walk.Pick(3);
        s.action += std::string(how == 0 ? "type after F2" : how == 1 ? "type over" : "paste (Ctrl+V)") + " \"" +
                    Shown(text) + "\" into own value " + table->item(row, 0)->text().toStdString() + ", tab";
        // activating it again may move the focus out of a coil window's
        // field, whenever the platform gets to it, and so make the tables
        // anew: the table is taken again after it
        ASSERT_TRUE(Activate(window));
        QCoreApplication::processEvents();
        table = OwnValues(window);
        ASSERT_NE(table, nullptr);
        ASSERT_LT(row, table->rowCount());
        ShowTab(tabs, tabs->indexOf(table->parentWidget()), s);
        if (HasFailure()) {
            return;
        }
        // the focus leaving a field takes its value, and the tables are made
        // anew after it: the user types into the new one
        table->setFocus();
        QCoreApplication::processEvents();
        table = OwnValues(window);
        ASSERT_NE(table, nullptr);
        ASSERT_LT(row, table->rowCount());
        NoteTyped(text);
        table->setFocus();
        table->setCurrentCell(row, 1);
        if (how == 2) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
        } else {
            if (how == 0 || text.isEmpty()) {
                QTest::keyClick(table, Qt::Key_F2);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            }
            TypeKeys(text);
            // the editor takes the text on Enter (what the view does with an
            // empty one: it keeps the cell as it was)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        if (good) {
            // taken: the table, made anew, shows it (to its decimals)
            QTableWidget* now = OwnValues(window);
            ASSERT_NE(now, nullptr) << "the own values are gone";
            ASSERT_NE(now->item(row, 1), nullptr);
            const QString shown = now->item(row, 1)->text();
            const auto typed = ParseReal(text.section(u' ', 0, 0).toStdU16String(), separator);
            const auto read = ParseReal(shown.section(u' ', 0, 0).toStdU16String(), separator);
            ASSERT_TRUE(typed.has_value());
            EXPECT_TRUE(read && std::abs(read->toDouble() - typed->toDouble()) <= 0.05)
                << "the cell shows \"" << shown.toStdString() << '"';
        }
        if (never && (how == 2 || !text.isEmpty())) {
            // refused where it can be seen, quoting what was typed
            const QString said = QCoreApplication::translate(
                "vortan::ResponseWindow", "„%1” nie jest wartością %2: wpisz liczbę większą od zera w %3, np. %4.");
            const QString quoted = said.left(said.indexOf(QStringLiteral("%2"))).arg(text.trimmed());
            bool shown = false;
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                shown = shown || label->text().startsWith(quoted);
            }
            EXPECT_TRUE(shown) << "no word that \"" << Shown(text) << "\" is refused";
        }
    }

    // The window's own export, to a temporary folder: the file written,
    // and no box shown.
    void ExportStep(Step& s, QWidget* window)
    {
        static const char* const kinds[] = {"png", "pdf", "csv"};
        const char* kind = kinds[walk.Pick(std::size(kinds))];
        s.action += std::string("export ") + kind;
        Note(s.action);
        const auto buttons = window->findChildren<QPushButton*>();
        if (!std::all_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isEnabled(); })) {
            s.action += ", not offered (no network shown)";
            return;
        }
        if (exportFolder == nullptr) {
            exportFolder = std::make_unique<QTemporaryDir>();
        }
        ASSERT_TRUE(exportFolder->isValid());
        const QString path = exportFolder->filePath(QStringLiteral("response.") + QLatin1String(kind));
        QFile::remove(path);
        QObject guard;
        QTimer::singleShot(0, &guard, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the export shows a box";
                modal->close();
            }
        });
        bool saved = false;
        ASSERT_TRUE(QMetaObject::invokeMethod(window, "Export", Qt::DirectConnection, Q_RETURN_ARG(bool, saved),
                                              Q_ARG(QString, path)));
        EXPECT_TRUE(saved) << "not written";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no file";
        const QByteArray bytes = file.readAll();
        if (std::strcmp(kind, "png") == 0) {
            QImage image;
            EXPECT_TRUE(image.loadFromData(bytes, "PNG") && !image.isNull()) << "no picture";
        } else if (std::strcmp(kind, "pdf") == 0) {
            EXPECT_TRUE(bytes.startsWith("%PDF-")) << "no PDF";
        } else {
            const QString text = QString::fromUtf8(bytes);
            EXPECT_GT(text.count(QStringLiteral("\r\n")), 1) << "no rows";
            const auto bad = InfOrNanWord().match(text);
            EXPECT_FALSE(bad.hasMatch()) << "the CSV holds \"" << bad.captured().toStdString() << '"';
        }
    }

    static QWidget* Canvas(QWidget* window)
    {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->inherits("QCustomPlot")) {
                return w;
            }
        }
        return nullptr;
    }

    // A point of the plot's area, well inside its axes.
    QPointF PlotPoint(const QWidget* canvas)
    {
        return {canvas->width() * (0.2 + 0.6 * static_cast<double>(walk.Pick(101)) / 100),
                canvas->height() * (0.3 + 0.3 * static_cast<double>(walk.Pick(101)) / 100)};
    }

    static void SendMouse(QWidget* canvas, QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, canvas->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }

    // Notches of the wheel over the plot; then a click that ends the zoom,
    // the plot's own reset, or the pause after which it counts.
    void ZoomStep(Step& s, QWidget* window)
    {
        QWidget* canvas = Canvas(window);
        ASSERT_NE(canvas, nullptr);
        const QPointF at = PlotPoint(canvas);
        const auto notches = 1 + walk.Pick(4);
        const bool in = walk.Chance(60);
        const auto then = walk.Pick(10);
        s.action += "wheel " + std::to_string(notches) + (in ? " notches in" : " notches out") +
                    (then < 5 ? ", then a click" : then < 8 ? ", then the plot's reset" : ", then a pause");
        Note(s.action);
        for (auto i = notches; i > 0; --i) {
            QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, in ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &wheel);
        }
        if (then < 5) {
            SendMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton);
            SendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::NoButton);
        } else if (then < 8) {
            QWidget* plot = canvas->parentWidget();
            ASSERT_TRUE(plot != nullptr && plot->inherits("vortan::ResponsePlot"));
            ASSERT_TRUE(QMetaObject::invokeMethod(plot, "ResetView", Qt::DirectConnection));
        } else {
            QTest::qWait(300);  // longer than the plot waits for the wheel to rest
        }
    }

    // A drag across the plot: other frequencies come in.
    void PanStep(Step& s, QWidget* window)
    {
        QWidget* canvas = Canvas(window);
        ASSERT_NE(canvas, nullptr);
        const QPointF from = PlotPoint(canvas);
        const QPointF to = PlotPoint(canvas);
        s.action += "drag the plot by " + std::to_string(static_cast<int>(to.x() - from.x())) + " px";
        Note(s.action);
        SendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // The pointer over the plot: the line below it reads the figures there.
    void HoverPlotStep(Step& s, QWidget* window)
    {
        QWidget* canvas = Canvas(window);
        ASSERT_NE(canvas, nullptr);
        s.action += "the pointer across the plot";
        Note(s.action);
        for (int i = 0; i < 3; ++i) {
            SendMouse(canvas, QEvent::MouseMove, PlotPoint(canvas), Qt::NoButton);
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                const auto bad = InfOrNanWord().match(label->text());
                EXPECT_FALSE(bad.hasMatch()) << "the window shows \"" << label->text().toStdString() << '"';
            }
        }
    }

    // The owner calculates again while its response window is open: the
    // L/PI window's L-C, C-L, PI or Reset; the LC matching window's
    // "Oblicz", often after values that leave no network (or no sound one).
    void RecalculateOwnerStep(Step& s, const QString& owner, std::map<QString, QString>& before)
    {
        using Change = std::vector<std::pair<const char*, const char16_t*>>;
        static const std::vector<Change> clcChanges = {
            {{"EditRi", u"-50"}, {"EditRo", u"-200"}}, {{"EditRi", u"0"}}, {{"EditF", u"-3,8"}},
            {{"EditF", u"0"}}, {{"EditRo", u"50"}}, {{"EditRo", u"1E30"}}, {{"EditF", u"1E30"}},
        };
        static const std::vector<Change> lcdChanges = {
            {{"EditRg", u"-18000"}, {"EditRl", u"-50"}}, {{"EditRg", u"-18000"}}, {{"EditRl", u"-50"}},
            {{"EditCg", u"0"}}, {{"EditCg", u"1000"}}, {{"EditCg", u"1E30"}}, {{"EditCg", u"-100"}},
            {{"EditF", u"0"}}, {{"EditF", u"-3,65"}}, {{"EditQo", u"0"}}, {{"EditQo", u"-1000"}, {"EditB", u"0,1"}},
            {{"EditB", u"0"}}, {{"EditRl", u"1E30"}}, {{"EditF", u"1E30"}},
        };
        const bool clc = owner == u"FormCLC";
        const auto& changes = clc ? clcChanges : lcdChanges;
        const auto how = walk.Pick(10);
        QWidget* form = windows.at(owner);
        const auto set = [&](const QString& field, const QString& text) {
            form->findChild<QLineEdit*>(field)->setText(text);
            userTexts[owner + u'.' + field] = text;
        };
        if (how < (clc ? 6 : 2)) {
            s.action += "as it is, ";
        } else {
            // from the first texts, as a user starting over
            for (QLineEdit* field : Own<QLineEdit>(form)) {
                set(field->objectName(), initial.at(owner + u'.' + field->objectName()));
            }
            if (how < (clc ? 8 : 4)) {
                s.action += "first texts, ";
            } else if (how < 9) {
                s.action += "first texts and";
                for (const auto& [field, text] : changes[walk.Pick(changes.size())]) {
                    set(QString::fromLatin1(field), WithRunSeparator(text));
                    s.action += std::string(" ") + field + " \"" + Shown(WithRunSeparator(text)) + '"';
                }
                s.action += ", ";
            } else {
                const auto fields = Own<QLineEdit>(form);
                QLineEdit* field = fields[walk.Pick(fields.size())];
                const QString text = walk.Text(false);
                set(field->objectName(), text);
                s.action += "first texts and " + field->objectName().toStdString() + " \"" + Shown(text) + "\", ";
            }
        }
        Note(s.action);
        before = Snapshot();  // what the fields hold now; the click is checked from here
        static const char* const clcButtons[] = {"ButtonLC", "ButtonCL", "ButtonCLC", "Button1"};
        ClickStep(s, false, RuleOf(owner, clc ? clcButtons[walk.Pick(std::size(clcButtons))] : "Button1"));
    }

    // Escape with the focus anywhere in the window closes it.
    void ResponseEscapeStep(Step& s, const QString& owner, QWidget* window)
    {
        // activated first: a value the activation takes recalculates the
        // window, which makes its tables anew, so targets are picked after it
        ASSERT_TRUE(Activate(window));
        std::vector<QWidget*> targets{window};
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
#ifdef Q_OS_WIN
                // Under Wine, Escape in a table did not close the window
                // (seed 1, step 1434, English with a comma); until that is
                // understood, Escape is pressed from the other controls there.
                if (qobject_cast<QAbstractItemView*>(w) != nullptr ||
                    qobject_cast<QAbstractItemView*>(w->parentWidget()) != nullptr) {
                    continue;
                }
#endif
                targets.push_back(w);
            }
        }
        QWidget* target = targets[walk.Pick(targets.size())];
        const auto* button = qobject_cast<QAbstractButton*>(target);
        s.action += "Escape in " +
                    (target == window ? std::string("the window")
                                      : std::string(target->metaObject()->className()) + " \"" +
                                            (button != nullptr ? button->text() : target->accessibleName()).toStdString() +
                                            '"');
        Note(s.action);
        target->setFocus();
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window,
                        Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << "Escape does not close the window";
        responseOpen[owner] = window->isVisible();
    }

    // After each step, each response window on screen: no "inf" or "nan"
    // but what the user typed, within its screen, and, while its owner has
    // no network to show, nothing of one but the reason; after the owner's
    // calculation or Reset, none of the figures shown before.
    void CheckResponseWindows(const Step& s, const std::map<QString, ResponseShown>& before)
    {
        for (const char* name : kResponseOwners) {
            const QString owner = QString::fromLatin1(name);
            SCOPED_TRACE("the network response of " + owner.toStdString());
            const ResponseLink* link = LinkOf(owner);
            ASSERT_NE(link, nullptr);
            QWidget* window = link->Window();
            if (responseOpen.at(owner)) {
                ASSERT_NE(window, nullptr) << "the window is gone";
            }
            if (window == nullptr || !window->isVisible()) {
                continue;
            }
            const ResponseShown now = Showing(window);
            for (const QString& shown : now.texts) {
                EXPECT_FALSE(ShowsInfOrNan(shown)) << "shows \"" << shown.toStdString() << '"';
            }
            const QScreen* screen = window->screen();
            ASSERT_NE(screen, nullptr);
            const QRect available = screen->availableGeometry();
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(frame.width() <= available.width() && frame.height() <= available.height())
                << "the window is " << frame.width() << "x" << frame.height() << ", its screen has room for "
                << available.width() << "x" << available.height();

            QString reason;
            if (link->Analysable(&reason)) {
                continue;
            }
            EXPECT_EQ(now.rows, 0) << "tables of a network, while the owner has none to show";
            EXPECT_TRUE(now.texts.contains(reason)) << "the window does not say \"" << reason.toStdString() << '"';
            if (s.rule != nullptr && Recalculates(*s.rule, owner) && before.count(owner) > 0) {
                QStringList still;
                for (const QString& figure : before.at(owner).figures) {
                    if (now.figures.contains(figure)) {
                        still << figure;
                    }
                }
                EXPECT_TRUE(still.isEmpty()) << "figures of the old network stay: "
                                             << still.join(QStringLiteral(" | ")).toStdString();
            }
        }
    }

    // What the response windows on screen show, by owner.
    std::map<QString, ResponseShown> ShownResponses() const
    {
        std::map<QString, ResponseShown> shown;
        for (const char* name : kResponseOwners) {
            const QString owner = QString::fromLatin1(name);
            if (const QWidget* window = ResponseOf(owner); window != nullptr && window->isVisible()) {
                shown[owner] = Showing(window);
            }
        }
        return shown;
    }

    // --- after each step ---------------------------------------------------------------

    // The windows on screen are those the walk expects, none minimised; no
    // menu, box or other window stays.
    void CheckWindows()
    {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stays open";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stays open";
        EscapeMenus();
        for (QWidget* w : OnScreen()) {
            const QString name = w->objectName();
            const bool ours = windows.count(name) > 0 && windows.at(name) == w;
            if (ours) {
                EXPECT_FALSE(w->windowState() & Qt::WindowMinimized) << name.toStdString() << " minimised";
            } else if (w == cores) {
                EXPECT_TRUE(program.FormLC->isVisible()) << "the catalogue on screen without the LC window";
            } else if (IsResponseWindow(w) || qobject_cast<CoilWorkWindow*>(w) != nullptr ||
                       w->objectName() == QLatin1String("FormDesign")) {
                // (the design window opens from the L/PI window's and the response windows' menus)
                EXPECT_FALSE(w->windowState() & Qt::WindowMinimized) << Describe(w) << " minimised";
            } else {
                ADD_FAILURE() << Describe(w) << " on screen";
            }
        }
        for (const auto& [name, window] : windows) {
            EXPECT_EQ(window->isVisible(), open.at(name))
                << name.toStdString() << (open.at(name) ? " is not on screen" : " is on screen");
        }
        for (CoilWorkWindow* coil : CoilWindows()) {
            const bool expected = coilOpen.count(coil) > 0 && coilOpen.at(coil);
            EXPECT_EQ(coil->isVisible(), expected)
                << "the coil window of " << coil->parentWidget()->objectName().toStdString()
                << (expected ? " is not on screen" : " is on screen");
            if (!coil->isVisible()) {
                continue;
            }
            for (const QString& shown : CoilTexts(*coil)) {
                EXPECT_FALSE(ShowsInfOrNan(shown)) << "the coil window shows \"" << shown.toStdString() << '"';
            }
            const QRect available = coil->screen()->availableGeometry();
            const QRect frame = coil->frameGeometry();
            EXPECT_TRUE(frame.width() <= available.width() && frame.height() <= available.height())
                << "the coil window is " << frame.width() << "x" << frame.height() << ", its screen has room for "
                << available.width() << "x" << available.height();
        }
        for (const char* owner : kResponseOwners) {
            const QWidget* response = ResponseOf(QString::fromLatin1(owner));
            const bool expected = responseOpen.at(QString::fromLatin1(owner));
            EXPECT_EQ(response != nullptr && response->isVisible(), expected)
                << "the network response of " << owner << (expected ? " is not on screen" : " is on screen");
        }
        if (cores != nullptr) {
            EXPECT_EQ(cores->isVisible(), coresOpen)
                << (coresOpen ? "the catalogue is not on screen" : "the catalogue is on screen");
            static const QRegularExpression infOrNan(QStringLiteral("\\b(inf|nan)\\b"),
                                                     QRegularExpression::CaseInsensitiveOption);
            for (QLabel* label : {cores->LabelStatus, cores->LabelPermeability, cores->LabelFactor}) {
                EXPECT_FALSE(infOrNan.match(label->text()).hasMatch())
                    << "catalogue " << label->objectName().toStdString() << " shows \""
                    << label->text().toStdString() << '"';
            }
        }
    }

    // The texts: only what the step may change, and no "inf" or "nan" the
    // user did not type; the button's messages and results.
    void CheckTexts(const Step& s, const std::map<QString, QString>& before)
    {
        const auto after = Snapshot();
        for (const QString& name : s.free) {
            userTexts[name] = after.at(name);  // the user's own edit
        }
        QStringList changed;
        for (const auto& [name, text] : after) {
            if (before.at(name) != text) {
                changed << name;
            }
            const auto user = userTexts.find(name);
            const bool fromUser = user != userTexts.end() && user->second == text;
            EXPECT_FALSE(!fromUser && HasInfOrNan(text)) << name.toStdString() << " shows \""
                                                         << text.toStdString() << '"';
        }

        if (s.tabbedFrom != nullptr) {
            // the next control in tab order has the focus; a field there has
            // its whole text selected, so typing on replaces it
            ASSERT_NE(s.tabbedTo, nullptr);
            EXPECT_EQ(s.tabbedTo, NextInTabOrder(s.tabbedFrom)) << s.tabbedTo->objectName().toStdString();
            if (auto* next = qobject_cast<QLineEdit*>(s.tabbedTo)) {
                EXPECT_EQ(next->selectedText(), next->text());
            }
        }

        if (s.rule == nullptr) {
            EXPECT_TRUE(dialogs.events.isEmpty()) << dialogs.events.join(u" | ").toStdString();
            for (const QString& name : changed) {
                const bool allowed = s.exact.count(name) > 0 || s.free.count(name) > 0 ||
                                     (name.section(u'.', 0, 0) == s.restored &&
                                      after.at(name) == initial.at(name));
                EXPECT_TRUE(allowed) << name.toStdString() << " changed to \""
                                     << after.at(name).toStdString() << '"';
            }
            for (const auto& [name, text] : s.exact) {
                EXPECT_EQ(after.at(name), text) << name.toStdString();
            }
            return;
        }

        const ButtonRule* rule = s.rule;
        const QString window = QString::fromLatin1(rule->window);
        // messages: at most one box, each one of this button's own
        QStringList events = dialogs.events;
        if (!events.isEmpty() && events.front() == u"beep") {
            EXPECT_TRUE(rule->beep);
            events.pop_front();
            EXPECT_EQ(events.size(), 1);  // a beep only announces a box
        }
        EXPECT_LE(events.size(), 1) << dialogs.events.join(u" | ").toStdString();
        const Message* shown = nullptr;
        for (const QString& event : events) {
            bool known = false;
            for (const Message& m : rule->messages) {
                if (event == QStringLiteral("message: ") + Tr(window, m.text)) {
                    known = true;
                    shown = &m;
                }
            }
            for (FpFault fault : kFaults) {
                known = known || (rule->errorReport && event == QStringLiteral("error: ") + ErrorReportText(fault));
            }
            EXPECT_TRUE(known) << event.toStdString();
            EXPECT_NE(event, s.unreadable) << "the pasted value does not read";
        }

        // texts: only those the button writes, each a result or a fixed text
        for (const QString& name : changed) {
            const QString control = name.section(u'.', 1);
            bool allowed = name.section(u'.', 0, 0) == window;
            bool listed = false;
            for (const char* w : rule->writes) {
                listed = listed || control == QLatin1String(w);
            }
            EXPECT_TRUE(allowed && listed) << name.toStdString() << " changed to \""
                                           << after.at(name).toStdString() << '"';
            bool fixed = false;
            for (const char16_t* f : rule->fixed) {
                const QString text = QString::fromStdU16String(WithSeparator(f, separator));
                fixed = fixed || after.at(name) == Tr(window, text.toUtf8().constData());
            }
            EXPECT_TRUE(fixed || IsResultText(after.at(name)))
                << name.toStdString() << " = \"" << after.at(name).toStdString() << '"';
        }

        if (shown != nullptr && !shown->afterWrites) {
            // the handler stopped before writing anything
            EXPECT_TRUE(changed.isEmpty()) << changed.join(u' ').toStdString();
        }
        if (shown != nullptr && *shown->focus != '\0') {
            // a field that could not be read: the focus is on it, and it
            // really holds no value that the window's variables can take
            QWidget* w = windows.at(window);
            ASSERT_NE(w->focusWidget(), nullptr);
            EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(shown->focus));
            const QString text = before.at(window + u'.' + QString::fromLatin1(shown->focus));
            EXPECT_FALSE(Readable(window, text)) << '"' << text.toStdString() << '"';
        }
    }
};

std::string ParamName(const ::testing::TestParamInfo<WalkParam>& info)
{
    return std::string(std::get<0>(info.param) == u',' ? "comma" : "point") +
           (std::get<1>(info.param) == Language::English ? "_en" : "_pl") + "_seed" +
           std::to_string(std::get<2>(info.param)) +
           (std::get<3>(info.param) != kWalkSteps ? "_steps" + std::to_string(std::get<3>(info.param)) : "");
}

TEST_P(RandomWalk, EveryStepKeepsTheProgramSound)
{
    std::uint64_t seed = std::get<2>(GetParam());
    if (const char* env = std::getenv("VORTAN_RANDOM_SEED")) {
        seed = std::strtoull(env, nullptr, 10);
    }
    int steps = std::get<3>(GetParam());
    if (const char* env = std::getenv("VORTAN_RANDOM_STEPS")) {
        steps = std::atoi(env);
    }
    walk = Walk(seed, separator);
    initial = Snapshot();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string replay = " (replay: VORTAN_RANDOM_SEED=" + std::to_string(seed) +
                               " VORTAN_RANDOM_STEPS=<step + 1> gui_tests --gtest_filter='*/" + test + "')";

    for (int step = 0; step < steps; ++step) {
        where = test + ", seed " + std::to_string(seed) + ", step " + std::to_string(step);
        Note("starting");
        SCOPED_TRACE(where + replay);
        auto before = Snapshot();
        const auto responsesBefore = ShownResponses();
        dialogs.events.clear();
        Step s;
        const bool lcWasVisible = program.FormLC->isVisible();

        const auto kind = walk.Pick(1000);
        try {
            if (kind < 260) {
                ClickStep(s, false);
            } else if (kind < 275) {
                ClickStep(s, true);
            } else if (kind < 535) {
                TextStep(s);
            } else if (kind < 565) {
                FirstTextsStep(s);
            } else if (kind < 605) {
                ExtremeStep(s);
            } else if (kind < 765) {
                if (kind >= 725 && copied && QGuiApplication::clipboard()->text() == copied->text) {
                    PasteCopiedStep(s, before);
                } else {
                    MenuStep(s);
                }
            } else if (kind < 805) {
                HintStep(s);
            } else if (kind < 875) {
                CatalogueStep(s);
            } else if (kind < 895) {
                MinimiseStep(s);
            } else if (kind < 905) {
                CloseStep(s);
            } else if (kind < 920) {
                CoilStep(s);
            } else if (kWithResponseWindow) {
                ResponseStep(s, before);
            } else {
                ClickStep(s, false);
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "an exception escaped: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "an exception escaped";
        }
        SCOPED_TRACE(s.action);
        Note(s.action + ", checking");

        // the program is still there
        for (const auto& [name, window] : windows) {
            ASSERT_FALSE(window.isNull()) << name.toStdString();
        }
        if (!lcWasVisible && program.FormLC->isVisible()) {
            // whether the catalogue comes back with the LC window is not the walk's to say
            coresOpen = cores != nullptr && cores->isVisible();
        }
        CheckWindows();
        CheckTexts(s, before);
        CheckResponseWindows(s, responsesBefore);
        if (HasFailure()) {
            ADD_FAILURE() << "the walk stops at " << where << ": " << s.action << replay;
            return;  // the first broken step is the one to replay
        }
        // now and then let queued work and painting run, whatever the fields hold
        if (step % 100 == 99) {
            const auto after = Snapshot();
            QCoreApplication::processEvents();
            EXPECT_TRUE(Snapshot() == after) << "texts changed with no step";
        }
    }
}

// A few fixed walks in every run, in both languages; scripts/test-random-walk.sh
// takes long walks on many seeds.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk,
                         ::testing::Combine(::testing::Values(u',', u'.'),
                                            ::testing::Values(Language::Polish, Language::English),
                                            ::testing::Values(std::uint64_t{20240611}, std::uint64_t{1},
                                                              std::uint64_t{2}),
                                            ::testing::Values(kWalkSteps)),
                         ParamName);

// Walks that once found a fault, each as long as it took to reach it, so that
// the fault stays found: the response window widened by a figure of a
// network that reads as hundreds of digits (seed 53: step 8 839, after a
// toroid was chosen in the coil window opened from the L/PI window; seed 23:
// step 19 632, opened from a part whose value reads "0.00uH"); and longer
// walks on the other two variants.
INSTANTIATE_TEST_SUITE_P(Found, RandomWalk,
                         ::testing::Values(WalkParam{u',', Language::Polish, 53, 8900},
                                           WalkParam{u'.', Language::English, 23, 19700},
                                           WalkParam{u'.', Language::Polish, 7, 4000},
                                           WalkParam{u',', Language::English, 11, 4000}),
                         ParamName);


// --- the output network design window, seen from outside its module -------------------

#ifdef VORTAN_WITH_RESPONSE_WINDOW

// What the walk's design window asked of the program.
class WalkDesignHost final : public DesignHost {
public:
    std::vector<std::string> shown;  // the designs handed over, by name
    int wound = 0;
    void ShowDesigned(const DesignStart& start, const NetworkCase::Designed& designed, bool /*sheet*/) override
    {
        // what the response window takes must be a case it can analyse
        EXPECT_EQ(Check(start.networkCase), CaseFault::None) << designed.name;
        EXPECT_FALSE(designed.ladder.elements.empty()) << designed.name;
        shown.push_back(designed.name);
    }
    std::optional<WoundCoil> WindCoil(const CoilRequest& coil) override
    {
        ++wound;
        EXPECT_TRUE(std::isfinite(coil.L_H) && coil.L_H > 0) << coil.name;
        return std::nullopt;  // the model winds none: the design keeps the coils' Q
    }
};

// The design window ("Projekt sieci wyjściowej") walked on its own, as the
// program shows it through the module's factory: hostile texts in its
// fields, its choices, "Projektuj" with few builds (waited for, cancelled,
// or left running while the window closes or takes a new start), the
// ranking's rows, the hand-over, copies, the design file saved, opened and
// opened broken. After each step no exception has escaped, no menu or modal
// box stays, it shows no "inf" or "nan" the walk did not type, it fits its
// screen, and it has shown only its own warnings.
class DesignWalk : public ::testing::TestWithParam<WalkParam> {
protected:
    const char16_t separator = std::get<0>(GetParam());
    WalkLanguage language{std::get<1>(GetParam())};
    RecordingDialogs dialogs;
    WalkDesignHost host;
    Walk walk{std::get<2>(GetParam()), separator};
    std::set<QString> typed;
    QTemporaryDir folder;
};

TEST_P(DesignWalk, EveryStepKeepsTheWindowSound)
{
    QString error;
    ResponseViewFactory* factory = LoadResponseModule(&error);
    ASSERT_NE(factory, nullptr) << error.toStdString();
    std::unique_ptr<DesignView> view(factory->CreateDesignView(separator, dialogs, &host));
    ASSERT_NE(view, nullptr);
    QWidget* window = view->Window();
    const QString title = window->windowTitle();
    const auto starts = [this] {
        DesignStart start;
        static const double frequencies[] = {3.8e6, 14.2e6, 1.9e6, 50.5e6, 4.5e6, 28.5e6, 0.137e6};
        static const double resistances[] = {50, 200, 12.5, 50, 3000, 0.5};
        start.networkCase.kind = NetworkCase::Kind::Pi;
        start.networkCase.f = frequencies[walk.Pick(std::size(frequencies))];
        start.networkCase.Ri = resistances[walk.Pick(std::size(resistances))];
        start.networkCase.Ro = resistances[walk.Pick(std::size(resistances))];
        start.networkCase.loadedQ = 10;
        start.watts = walk.Chance(50) ? 100 : 1 + static_cast<double>(walk.Pick(2000));
        start.q = PartQ{walk.Chance(20) ? kLossless : 200, 1000};
        start.coilQFromModel = walk.Chance(30);
        return start;
    };
    view->SetStart(starts());
    window->show();
    const int steps = std::get<3>(GetParam());
    for (int step = 0; step < steps; ++step) {
        std::string action;
        dialogs.events.clear();
        const auto what = walk.Pick(100);
        try {
            if (what < 35) {
                // a text into a field, then Tab or nothing
                std::vector<QWidget*> fields;
                for (QWidget* w : window->findChildren<QWidget*>()) {
                    if ((qobject_cast<QAbstractSpinBox*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr) &&
                        w->isEnabled() && qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr) {
                        fields.push_back(w);
                    }
                }
                QWidget* field = fields[walk.Pick(fields.size())];
                const QString text = walk.Chance(30) ? walk.Extreme() : walk.Text(true);
                action = "type \"" + text.toStdString() + "\" into \"" + field->accessibleName().toStdString() + "\"";
                if (!text.trimmed().isEmpty()) {
                    typed.insert(text.trimmed());
                }
                field->setFocus();
                if (auto* box = qobject_cast<QAbstractSpinBox*>(field)) {
                    box->selectAll();
                } else {
                    static_cast<QLineEdit*>(field)->selectAll();
                }
                QTest::keyClick(field, Qt::Key_Delete);
                for (QChar c : text) {
                    if (c != u'\t') {
                        QTest::sendKeyEvent(QTest::Click, field,
                                            c.unicode() < 0x80 ? QTest::asciiToKey(c.toLatin1()) : Qt::Key_unknown,
                                            QString(c), Qt::NoModifier);
                    }
                }
                if (walk.Chance(60)) {
                    QTest::keyClick(field, Qt::Key_Tab);
                }
            } else if (what < 45) {
                auto boxes = window->findChildren<QComboBox*>();
                QComboBox* box = boxes[static_cast<qsizetype>(walk.Pick(static_cast<std::uint64_t>(boxes.size())))];
                const int index = static_cast<int>(walk.Pick(static_cast<std::uint64_t>(box->count())));
                action = "choose " + std::to_string(index) + " in \"" + box->accessibleName().toStdString() + "\"";
                box->setCurrentIndex(index);
            } else if (what < 62) {
                // mostly with what the fields refuse taken back, as a user mends them
                if (walk.Chance(80)) {
                    for (QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>()) {
                        box->interpretText();
                    }
                    for (QLineEdit* level : window->findChildren<QLineEdit*>()) {
                        if (qobject_cast<QAbstractSpinBox*>(level->parentWidget()) == nullptr &&
                            (walk.Chance(70) || !level->hasAcceptableInput())) {
                            level->clear();
                        }
                    }
                }
                // few builds, so that the walk stays quick
                for (QSpinBox* builds : window->findChildren<QSpinBox*>()) {
                    builds->setValue(1 + static_cast<int>(walk.Pick(40)));
                }
                QSignalSpy finished(window, SIGNAL(Finished()));
                bool started = false;
                EXPECT_TRUE(QMetaObject::invokeMethod(window, "Design", Q_RETURN_ARG(bool, started)));
                const auto then = walk.Pick(10);
                action = std::string("design, then ") + (then < 6 ? "wait" : then < 8 ? "cancel" : then < 9 ? "close" : "a new start");
                if (!started) {
                    action += " (not started: a field refused or a run under way)";
                } else if (then < 6) {
                    finished.wait(60000);
                } else if (then < 8) {
                    QMetaObject::invokeMethod(window, "Cancel");
                    finished.wait(60000);
                } else if (then < 9) {
                    window->close();
                    window->show();
                } else {
                    view->SetStart(starts());
                }
            } else if (what < 72) {
                QTableWidget* ranking = nullptr;
                for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
                    if (table->accessibleName() == QCoreApplication::translate("vortan::DesignWindow", "Ranking kandydatów")) {
                        ranking = table;
                    }
                }
                ASSERT_NE(ranking, nullptr);
                if (ranking->rowCount() > 0) {
                    const int row = static_cast<int>(walk.Pick(static_cast<std::uint64_t>(ranking->rowCount())));
                    action = "choose row " + std::to_string(row);
                    ranking->setCurrentCell(row, 0);
                } else {
                    action = "no ranking to choose in";
                }
            } else if (what < 82) {
                // a button that opens no file dialog
                std::vector<QPushButton*> buttons;
                for (QPushButton* button : window->findChildren<QPushButton*>()) {
                    if (button->isEnabled() && !button->text().contains(QChar(0x2026))) {
                        buttons.push_back(button);
                    }
                }
                if (!buttons.empty()) {
                    QPushButton* button = buttons[walk.Pick(buttons.size())];
                    action = "click \"" + button->text().toStdString() + "\"";
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            } else if (what < 92) {
                // the files, as the buttons do after their dialogs
                const QString path = folder.filePath(QStringLiteral("walk.vortan-design"));
                const auto file = walk.Pick(4);
                bool done = false;
                if (file == 0) {
                    action = "save the design";
                    done = QMetaObject::invokeMethod(window, "SaveDesign", Q_ARG(QString, path));
                } else if (file == 1) {
                    action = "open the design saved";
                    done = QMetaObject::invokeMethod(window, "OpenDesign", Q_ARG(QString, path));
                } else if (file == 2) {
                    action = "open a broken design";
                    QFile broken(folder.filePath(QStringLiteral("broken.vortan-design")));
                    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
                    broken.write(walk.Chance(50) ? QByteArray("vortan-design 99\n")
                                                 : ("vortan-design 1\n" + walk.Junk(40).toUtf8() + "\n"));
                    broken.close();
                    done = QMetaObject::invokeMethod(window, "OpenDesign", Q_ARG(QString, broken.fileName()));
                } else {
                    action = "save the tables as CSV";
                    done = QMetaObject::invokeMethod(window, "SaveCsv",
                                                     Q_ARG(QString, folder.filePath(QStringLiteral("walk.csv"))));
                }
                EXPECT_TRUE(done) << action;
            } else if (what < 96) {
                action = "a new start";
                view->SetStart(starts());
            } else {
                action = "close and open again";
                window->close();
                window->show();
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "an exception escaped: " << e.what();
        }
        QCoreApplication::processEvents();
        SCOPED_TRACE("design walk, seed " + std::to_string(std::get<2>(GetParam())) + ", step " +
                     std::to_string(step) + ": " + action);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stays open";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stays open";
        for (const QString& event : dialogs.events) {
            EXPECT_TRUE(event.startsWith("warning: " + title + ": ")) << event.toStdString();
        }
        QStringList texts = Showing(window).texts;
        for (const QLineEdit* line : window->findChildren<QLineEdit*>()) {
            texts << line->text();
        }
        for (QString text : texts) {
            for (const QString& t : typed) {
                text.remove(t);
            }
            EXPECT_FALSE(InfOrNanWord().match(text).hasMatch()) << "the window shows \"" << text.toStdString() << '"';
        }
        if (window->isVisible()) {
            const QRect available = window->screen()->availableGeometry();
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(frame.width() <= available.width() && frame.height() <= available.height())
                << "the window is " << frame.width() << "x" << frame.height();
        }
        if (::testing::Test::HasFailure()) {
            return;  // the first broken step is the one to replay
        }
    }
    // a run still going is waited for as the window goes
    view.reset();
}

// A short walk in each language with each separator.
INSTANTIATE_TEST_SUITE_P(Seeds, DesignWalk,
                         ::testing::Combine(::testing::Values(u',', u'.'),
                                            ::testing::Values(Language::Polish, Language::English),
                                            ::testing::Values(std::uint64_t{20240611}),
                                            ::testing::Values(200)),
                         ParamName);

#endif

}  // namespace
}  // namespace vortan
