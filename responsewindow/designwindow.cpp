#include "responsewindow/designwindow.h"

#include "analysis/atpower.h"
#include "analysis/design.h"
#include "analysis/rating.h"
#include "synthesis/bands.h"
#include "text/csv.h"
#include "values/valuetext.h"
#include "widgets/copytable.h"
#include "widgets/dialogs.h"
#include "widgets/figures.h"
#include "widgets/font.h"
#include "widgets/numberbox.h"
#include "widgets/readnumber.h"
#include "widgets/savefile.h"
#include "widgets/screenfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <utility>

namespace vortan {

namespace {

constexpr QSize kPreferredSize(1100, 880);
constexpr int kHarmonics = 4;  // 2f … 5f
constexpr int kProgressSteps = 1000;

QDoubleSpinBox* SpinBox(QWidget* parent, double min, double max, int decimals, double value,
                        char16_t separator, const QString& name)
{
    NumberBox* box = MakeNumberBox(parent, separator, min, max, decimals, value);
    box->setAccessibleName(name);
    return box;
}

QTableWidget* Table(QWidget* parent, const QStringList& headers, const QString& name)
{
    QTableWidget* table = MakeFigureTable(parent, headers, name);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

QTableWidgetItem* Item(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

void SetRow(QTableWidget* table, int row, const QStringList& cells)
{
    for (int c = 0; c < static_cast<int>(cells.size()) && c < table->columnCount(); ++c) {
        table->setItem(row, c, Item(cells[c]));
    }
}

// What a program reads: the plain '-' for the minus sign.
QString ForCsv(QString text)
{
    return text.replace(QChar(0x2212), QLatin1Char('-'));
}

const std::vector<AmateurBand>* AmateurBands()
{
    try {
        return &BuiltInBands();
    } catch (const std::exception&) {
        return nullptr;  // the compiled-in table is tested; a window without bands still designs for a frequency
    }
}

}  // namespace

DesignWindow::DesignWindow(char16_t separator, Dialogs& dialogs, DesignHost* host)
    : separator_(separator), dialogs_(dialogs), host_(host), poll_(new QTimer(this))
{
    setObjectName(QStringLiteral("FormDesign"));
    setWindowTitle(tr("Projekt sieci wyjściowej"));
    setFont(ViewFont());
    resize(kPreferredSize);
    KeepOnScreen(this);

    band_ = new QComboBox(this);
    band_->setAccessibleName(tr("Pasmo"));
    if (const std::vector<AmateurBand>* bands = AmateurBands()) {
        for (const AmateurBand& b : *bands) {
            band_->addItem(QString::fromStdString(b.name));
        }
    }
    band_->addItem(tr("własna częstotliwość"));
    from_ = SpinBox(this, 0.01, 1000, 4, 3.5, separator, tr("Dolna krawędź pasma [MHz]"));
    to_ = SpinBox(this, 0.01, 1000, 4, 3.8, separator, tr("Górna krawędź pasma [MHz]"));
    ri_ = SpinBox(this, 0.1, 100000, 2, 50, separator, tr("Ri [Ω]"));
    ro_ = SpinBox(this, 0.1, 100000, 2, 50, separator, tr("Ro [Ω]"));
    pep_ = SpinBox(this, 0.1, 100000, 1, 100, separator, tr("Moc szczytowa PEP [W]"));
    pep_->setSuffix(QStringLiteral(" W"));
    margin_ = SpinBox(this, 0, 60, 1, 6, separator, tr("Zapas wobec granicy [dB]"));
    swr_ = SpinBox(this, 1.01, 10, 2, 1.5, separator, tr("WFS w paśmie"));
    capacitorTolerance_ = SpinBox(this, 0, 50, 1, 5, separator, tr("Tolerancja kondensatorów [±%]"));
    coilTolerance_ = SpinBox(this, 0, 50, 1, 5, separator, tr("Tolerancja cewek [±%]"));
    coilQ_ = SpinBox(this, 1, 100000, 0, 200, separator, tr("Dobroć własna cewek"));
    coilModel_ = new QCheckBox(tr("z modelu „Cewka w pracy”"), this);
    coilModel_->setToolTip(tr("Cewki nawinięte według modelu okna „Cewka w pracy”: ich Q i indukcyjność "
                              "z nawinięcia, przy napięciu i prądzie w sieci przy mocy PEP."));
    coilModel_->setAccessibleName(tr("Q cewek z modelu „Cewka w pracy”"));
    coilModel_->setEnabled(host_ != nullptr);
    capacitorQ_ = SpinBox(this, 1, 1000000, 0, 1000, separator, tr("Dobroć kondensatorów"));
    ripple_ = SpinBox(this, 0.001, 3, 3, 0.1, separator, tr("Zafalowanie Czebyszewa [dB]"));
    series_ = new QComboBox(this);
    series_->addItems({QStringLiteral("E12"), QStringLiteral("E24")});
    series_->setAccessibleName(tr("Szereg kondensatorów"));
    builds_ = new QSpinBox(this);
    builds_->setRange(1, 1000000);
    builds_->setValue(10000);
    builds_->setAccessibleName(tr("Liczba prób tolerancji"));
    builds_->setKeyboardTracking(false);
    for (int k = 2; k <= 5; ++k) {
        auto* level = new QLineEdit(this);
        level->setAccessibleName(tr("Poziom wzmacniacza przy %1f [dBc]").arg(k));
        level->setPlaceholderText(tr("nie znany"));
        level->setMaximumWidth(90);
        amplifier_.push_back(level);
    }
    limit_ = new QLabel(this);
    limit_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WrapWithinWindow(limit_);
    amplifierNote_ = new QLabel(this);
    WrapWithinWindow(amplifierNote_);

    auto* task = new QGroupBox(tr("Zadanie"), this);
    auto* grid = new QGridLayout(task);
    const auto add = [&](const QString& text, QWidget* field, int row, int column) {
        auto* label = new QLabel(text, task);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
    };
    // three fields a row, so that a small screen holds the window
    add(tr("Pa&smo:"), band_, 0, 0);
    add(tr("&Od [MHz]:"), from_, 0, 2);
    add(tr("&Do [MHz]:"), to_, 0, 4);
    add(tr("R&i [Ω]:"), ri_, 1, 0);
    add(tr("&Ro [Ω]:"), ro_, 1, 2);
    add(tr("&Moc PEP:"), pep_, 1, 4);
    grid->addWidget(limit_, 2, 0, 1, 7);
    add(tr("&Zapas [dB]:"), margin_, 3, 0);
    add(tr("&WFS w paśmie:"), swr_, 3, 2);
    add(tr("Za&falowanie [dB]:"), ripple_, 3, 4);
    auto* levels = new QHBoxLayout;
    for (int k = 0; k < kHarmonics; ++k) {
        auto* label = new QLabel(QStringLiteral("%1f:").arg(k + 2), task);
        label->setBuddy(amplifier_[static_cast<std::size_t>(k)]);
        levels->addWidget(label);
        levels->addWidget(amplifier_[static_cast<std::size_t>(k)]);
    }
    levels->addWidget(amplifierNote_, 1);
    grid->addWidget(new QLabel(tr("Poziomy wzmacniacza [dBc]:"), task), 4, 0);
    grid->addLayout(levels, 4, 1, 1, 6);
    add(tr("Tolerancja &C [±%]:"), capacitorTolerance_, 5, 0);
    add(tr("Tolerancja &L [±%]:"), coilTolerance_, 5, 2);
    add(tr("Szere&g C:"), series_, 5, 4);
    auto* coilQ = new QHBoxLayout;
    coilQ->addWidget(coilQ_);
    coilQ->addWidget(coilModel_);
    auto* coilLabel = new QLabel(tr("Q c&ewek:"), task);
    coilLabel->setBuddy(coilQ_);
    grid->addWidget(coilLabel, 6, 0);
    grid->addLayout(coilQ, 6, 1, 1, 3);
    add(tr("Q &kondensatorów:"), capacitorQ_, 6, 4);
    add(tr("Liczba pró&b:"), builds_, 7, 0);
    grid->setColumnStretch(6, 1);

    design_ = new QPushButton(tr("&Projektuj"), this);
    cancel_ = new QPushButton(tr("&Anuluj"), this);
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);
    progress_->setAccessibleName(tr("Postęp projektu"));
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(design_);
    runRow->addWidget(cancel_);
    runRow->addWidget(progress_, 1);
    status_ = new QLabel(this);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WrapWithinWindow(status_);

    ranking_ = Table(this, {tr("Sieć"), tr("Spełnia"), tr("Najgorszy WFS w paśmie"),
                            tr("Najgorsza harmoniczna wobec granicy"), tr("Sprawność"), tr("Części"),
                            tr("Najbardziej obciążona część"), tr("Uzysk"), tr("Uwagi")},
                     tr("Ranking kandydatów"));
    why_ = new QLabel(this);
    WrapWithinWindow(why_);
    why_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    harmonics_ = Table(this, {}, tr("Harmoniczne wybranego kandydata"));
    parts_ = Table(this, {tr("Część"), tr("Obliczona"), tr("Do kupienia"), tr("Napięcie szczytowe"),
                          tr("Prąd sk."), tr("Straty"), tr("Napięcie znamionowe"), tr("Dielektryk"),
                          tr("Nawinięcie"), tr("Werdykt modelu cewki")},
                   tr("Części wybranego kandydata"));
    yield_ = new QLabel(this);
    WrapWithinWindow(yield_);
    yield_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* show = new QPushButton(tr("Pokaż w „Charakterystyka sieci”"), this);
    auto* sheet = new QPushButton(tr("Arkusz b&udowy"), this);
    auto* copy = new QPushButton(tr("Kopiuj &tabele"), this);
    auto* csv = new QPushButton(tr("Tabele CS&V…"), this);
    save_ = new QPushButton(tr("Zapisz pro&jekt…"), this);
    auto* open = new QPushButton(tr("Otw&órz projekt…"), this);
    show->setEnabled(false);
    sheet->setEnabled(false);
    copy->setEnabled(false);
    csv->setEnabled(false);
    save_->setEnabled(false);
    resultButtons_ = {show, sheet, copy, csv, save_};
    if (host_ == nullptr) {
        show->setToolTip(tr("Bez programu, który pokazuje sieci, nie ma dokąd przekazać projektu."));
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {show, sheet, copy, csv, save_, open}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();

    // the chosen candidate's harmonics and parts, a page each
    auto* pages = new QTabWidget(this);
    // only the tab bar takes the focus, in its place in the chain
    pages->setFocusProxy(nullptr);
    pages->setFocusPolicy(Qt::NoFocus);
    pages->tabBar()->setFocusPolicy(Qt::TabFocus);
    pages->addTab(parts_, tr("Części"));
    pages->addTab(harmonics_, tr("Harmoniczne"));
    auto* lower = new QWidget(this);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(why_);
    lowerLayout->addWidget(pages, 1);
    lowerLayout->addWidget(yield_);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(ranking_);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(task);
    layout->addLayout(runRow);
    layout->addWidget(status_);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(band_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!updating_) {
            ChooseBand(index);
        }
    });
    for (QDoubleSpinBox* box : {from_, to_, pep_, margin_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { UpdateLimit(); });
    }
    connect(from_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        // one frequency of the user's own: both edges are that frequency
        if (!updating_ && band_->currentIndex() == band_->count() - 1) {
            to_->setValue(value);
        }
    });
    for (QDoubleSpinBox* box : {from_, to_, ri_, ro_, pep_, margin_, swr_, capacitorTolerance_, coilTolerance_,
                                coilQ_, capacitorQ_, ripple_}) {
        // a text that is not a number in range is refused where it can be seen
        connect(static_cast<NumberBox*>(box), &NumberBox::Refused, this, [this, box](const QString& text) {
            const QString separatorText = SeparatorRefusal(text, separator_);
            status_->setText(!separatorText.isEmpty()
                                 ? separatorText
                                 : tr("„%1” nie przyjęte: pole %2 przyjmuje liczby od %3 do %4.")
                                       .arg(text, box->accessibleName(), Number(box->minimum(), box->decimals()),
                                            Number(box->maximum(), box->decimals())));
        });
    }
    for (QLineEdit* level : amplifier_) {
        connect(level, &QLineEdit::textChanged, this, [this] { UpdateAmplifierNote(); });
    }
    connect(coilModel_, &QCheckBox::toggled, this, [this] { UpdateCoilQ(); });
    connect(design_, &QPushButton::clicked, this, [this] { Guarded([this] { Design(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(poll_, &QTimer::timeout, this, [this] { Guarded([this] { Poll(); }); });
    poll_->setInterval(50);
    connect(ranking_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!updating_ && row >= 0) {
            Guarded([this, row] { Select(row); });
        }
    });
    connect(show, &QPushButton::clicked, this, [this] { Guarded([this] { HandOver(false); }); });
    connect(sheet, &QPushButton::clicked, this, [this] { Guarded([this] { HandOver(true); }); });
    connect(copy, &QPushButton::clicked, this,
            [this] { Guarded([this] { QApplication::clipboard()->setText(TablesText()); }); });
    connect(csv, &QPushButton::clicked, this, [this] {
        QString path = QFileDialog::getSaveFileName(this, windowTitle(), QString(), tr("Tekst CSV (*.csv)"));
        if (!path.isEmpty()) {
            if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
                path += QStringLiteral(".csv");
            }
            Guarded([this, path] { SaveCsv(path); });
        }
    });
    const QString filter = tr("Projekt sieci Vortan (*.vortan-design);;Wszystkie pliki (*)");
    connect(save_, &QPushButton::clicked, this, [this, filter] {
        QString path = QFileDialog::getSaveFileName(this, windowTitle(), QString(), filter);
        if (!path.isEmpty()) {
            // a dot in a folder's name is no file's extension
            if (QFileInfo(path).suffix().isEmpty()) {
                path += QStringLiteral(".vortan-design");
            }
            Guarded([this, path] { SaveDesign(path); });
        }
    });
    connect(open, &QPushButton::clicked, this, [this, filter] {
        const QString path = QFileDialog::getOpenFileName(this, windowTitle(), QString(), filter);
        if (!path.isEmpty()) {
            Guarded([this, path] { OpenDesign(path); });
        }
    });

    // top to bottom, left to right, as the fields stand
    std::vector<QWidget*> chain{band_, from_, to_, ri_, ro_, pep_, margin_, swr_, ripple_};
    chain.insert(chain.end(), amplifier_.begin(), amplifier_.end());
    chain.insert(chain.end(), {capacitorTolerance_, coilTolerance_, series_, coilQ_, coilModel_, capacitorQ_, builds_,
                               design_, cancel_, ranking_, pages->tabBar(), parts_, harmonics_, show, sheet, copy, csv,
                               save_, open});
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    }

    ChooseBand(band_->findText(QStringLiteral("80 m")) >= 0 ? band_->findText(QStringLiteral("80 m")) : 0);
    UpdateAmplifierNote();
    UpdateCoilQ();
    ClearResults();
}

DesignWindow::~DesignWindow()
{
    // the worker holds nothing of the window's, but its result must not be left running
    StopRun();
    // QWidget's destructor hides the window, and a field with the focus then
    // reports its editing finished: nothing of this window may answer it
    for (QObject* child : findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

QString DesignWindow::Number(double value, int decimals) const
{
    return ShownFigure(value, FigureStyle::Decimals(decimals, separator_));
}

QString DesignWindow::Significant(double value) const
{
    return ShownFigure(value, FigureStyle::Significant(3, separator_));
}

QString DesignWindow::PartText(double value, bool capacitor) const
{
    if (!std::isfinite(value)) {
        return QStringLiteral("—");
    }
    return QString::fromStdU16String(
               capacitor ? PartResultText(value * 1e12, Quantity::Capacitance, separator_, Minus::Sign)
                         : PartResultText(value * 1e6, Quantity::Inductance, separator_, Minus::Sign)) +
           (capacitor ? tr(" pF") : tr(" uH"));
}

QString DesignWindow::Swr(double swr) const
{
    // beyond 100 the figure says nothing more than a total mismatch
    return swr > 100 || !std::isfinite(swr) ? tr("> 100") : Number(swr, 2);
}

QString DesignWindow::Percent(double share) const
{
    return Number(100 * share, 1) + tr(" %");
}

QString DesignWindow::StatusText() const
{
    return status_->text();
}

void DesignWindow::SetStart(const DesignStart& start)
{
    StopRun();
    start_ = start;
    const NetworkCase& c = start.networkCase;
    updating_ = true;
    // the band whose edges hold the start's frequency, else that frequency alone
    int chosen = band_->count() - 1;
    if (const std::vector<AmateurBand>* bands = AmateurBands()) {
        for (std::size_t b = 0; b < bands->size(); ++b) {
            if (c.f >= (*bands)[b].low_Hz && c.f <= (*bands)[b].high_Hz) {
                chosen = static_cast<int>(b);
            }
        }
    }
    band_->setCurrentIndex(chosen);
    updating_ = false;
    ChooseBand(chosen);
    if (chosen == band_->count() - 1 && c.f > 0) {
        from_->setValue(c.f / 1e6);
        to_->setValue(c.f / 1e6);
    }
    const double Ri = c.kind == NetworkCase::Kind::Tank ? c.tank.Rg : c.Ri;
    const double Ro = c.kind == NetworkCase::Kind::Tank ? c.tank.Rl : c.Ro;
    if (Ri > 0) {
        ri_->setValue(Ri);
    }
    if (Ro > 0) {
        ro_->setValue(Ro);
    }
    if (start.watts > 0) {
        pep_->setValue(start.watts);
    }
    if (std::isfinite(start.q.coil) && start.q.coil > 0) {
        coilQ_->setValue(start.q.coil);
    }
    if (std::isfinite(start.q.capacitor) && start.q.capacitor > 0) {
        capacitorQ_->setValue(start.q.capacitor);
    }
    coilModel_->setChecked(start.coilQFromModel && host_ != nullptr);
    shown_.reset();
    ClearResults();
    status_->clear();
}

void DesignWindow::ChooseBand(int index)
{
    const std::vector<AmateurBand>* bands = AmateurBands();
    const bool own = bands == nullptr || index < 0 || index >= static_cast<int>(bands->size());
    to_->setEnabled(!own);
    if (!own) {
        const AmateurBand& b = (*bands)[static_cast<std::size_t>(index)];
        const bool was = updating_;
        updating_ = true;
        // (the lower edge first may be above the upper one only for a moment)
        to_->setValue(b.high_Hz / 1e6);
        from_->setValue(b.low_Hz / 1e6);
        to_->setValue(b.high_Hz / 1e6);
        updating_ = was;
    } else {
        to_->setValue(from_->value());
    }
    UpdateLimit();
}

QString DesignWindow::LimitRowText(LimitRow row) const
{
    return row == LimitRow::AmateurBelow30MHz ? tr("ITU RR Dod. 3, amatorskie < 30 MHz")
                                              : tr("ITU RR Dod. 3, ogólna");
}

void DesignWindow::UpdateLimit()
{
    try {
        const double low = from_->value() * 1e6;
        const double high = std::max(to_->value(), from_->value()) * 1e6;
        // the edge that asks the more (the row changes at 30 MHz)
        const HarmonicLimit atLow = LimitAt(pep_->value(), low);
        const HarmonicLimit atHigh = LimitAt(pep_->value(), high);
        const HarmonicLimit& limit = atHigh.dB > atLow.dB ? atHigh : atLow;
        limit_->setText(tr("Granica harmonicznych: %1, 43 + 10·log P dB lub %2 dB, co łagodniejsze: "
                           "%3 dB poniżej nośnej przy %4 W PEP; z zapasem %5 dB.")
                            .arg(LimitRowText(limit.row), Number(limit.capDb, 0), Number(limit.dB, 1),
                                 EnteredFigure(pep_->value(), separator_),
                                 Number(limit.dB + margin_->value(), 1)));
    } catch (const std::exception&) {
        limit_->setText(tr("Granica harmonicznych: brak danych dla tej częstotliwości."));
    }
}

void DesignWindow::UpdateAmplifierNote()
{
    const bool any = std::any_of(amplifier_.begin(), amplifier_.end(),
                                 [](const QLineEdit* level) { return !level->text().trimmed().isEmpty(); });
    amplifierNote_->setText(any ? tr("Harmoniczne liczone z poziomami wzmacniacza.")
                                : tr("Poziomy wzmacniacza nie podane: sieć sama musi dać całe tłumienie."));
}

void DesignWindow::UpdateCoilQ()
{
    coilQ_->setEnabled(!coilModel_->isChecked());
}

std::optional<double> DesignWindow::FieldValue(QDoubleSpinBox* box) const
{
    // the text as shown, so that one typed but not yet taken counts too
    QString text = box->text();
    if (!box->suffix().isEmpty() && text.endsWith(box->suffix())) {
        text.chop(box->suffix().size());
    }
    const std::optional<double> value = ReadNumber(text.trimmed(), separator_);
    if (!value || *value < box->minimum() || *value > box->maximum()) {
        return std::nullopt;
    }
    return value;
}

std::optional<OutputTask> DesignWindow::Task()
{
    OutputTask task;
    const auto refuse = [this](QWidget* field, const QString& text) {
        status_->setText(text);
        field->setFocus();
        return std::nullopt;
    };
    std::vector<std::pair<QDoubleSpinBox*, double*>> numbers{
        {from_, &task.bandLow},         {to_, &task.bandHigh},       {ri_, &task.Ri},
        {ro_, &task.Ro},                {pep_, &task.pepWatts},      {margin_, &task.marginDb},
        {swr_, &task.swr},              {capacitorTolerance_, &task.tolerances.capacitorPercent},
        {coilTolerance_, &task.tolerances.coilPercent},              {coilQ_, &task.coilQ},
        {capacitorQ_, &task.capacitorQ}, {ripple_, &task.rippleDb}};
    for (auto& [box, target] : numbers) {
        const std::optional<double> value = FieldValue(box);
        if (!value) {
            const QString separatorText = SeparatorRefusal(box->text(), separator_);
            return refuse(box, !separatorText.isEmpty()
                                   ? separatorText
                                   : tr("„%1” nie przyjęte: pole %2 przyjmuje liczby od %3 do %4.")
                                         .arg(box->text(), box->accessibleName(),
                                              Number(box->minimum(), box->decimals()),
                                              Number(box->maximum(), box->decimals())));
        }
        *target = *value;
    }
    task.bandLow *= 1e6;
    task.bandHigh *= 1e6;
    const std::vector<AmateurBand>* bands = AmateurBands();
    const int band = band_->currentIndex();
    if (bands != nullptr && band >= 0 && band < static_cast<int>(bands->size())) {
        task.bandName = (*bands)[static_cast<std::size_t>(band)].name;
    } else {
        task.bandHigh = task.bandLow;  // one frequency
    }
    if (task.bandLow > task.bandHigh) {
        return refuse(from_, tr("Dolna krawędź pasma (%1 MHz) leży powyżej górnej (%2 MHz).")
                                 .arg(Number(task.bandLow / 1e6, 4), Number(task.bandHigh / 1e6, 4)));
    }
    // the amplifier's levels from 2f on, as far as they are known
    bool gap = false;
    for (int k = 0; k < kHarmonics; ++k) {
        QLineEdit* field = amplifier_[static_cast<std::size_t>(k)];
        const QString text = field->text().trimmed();
        if (text.isEmpty()) {
            gap = true;
            continue;
        }
        const std::optional<double> level = ReadNumber(text, separator_);
        if (!level || !(*level < 0) || *level < -200) {
            const QString separatorText = SeparatorRefusal(text, separator_);
            return refuse(field, !separatorText.isEmpty()
                                     ? separatorText
                                     : tr("„%1” nie przyjęte: poziom wzmacniacza przy %2f podaje się w dBc, "
                                          "liczbą od %3 do %4, np. %5.")
                                           .arg(text, QString::number(k + 2), Number(-200, 0), Number(-0.1, 1),
                                                Number(-30, 0)));
        }
        if (gap) {
            return refuse(amplifier_[task.amplifierDbc.size()],
                          tr("Poziomy wzmacniacza podaje się kolejno od 2f: brak poziomu przy %1f.")
                              .arg(task.amplifierDbc.size() + 2));
        }
        task.amplifierDbc.push_back(*level);
    }
    task.windCoils = coilModel_->isChecked() && host_ != nullptr;
    task.capacitorSeries = series_->currentIndex() == 1 ? ESeries::E24 : ESeries::E12;
    task.builds = builds_->value();
    return task;
}

void DesignWindow::SetTask(const OutputTask& task)
{
    updating_ = true;
    int chosen = band_->count() - 1;
    if (const std::vector<AmateurBand>* bands = AmateurBands()) {
        for (std::size_t b = 0; b < bands->size(); ++b) {
            if ((*bands)[b].name == task.bandName) {
                chosen = static_cast<int>(b);
            }
        }
    }
    band_->setCurrentIndex(chosen);
    to_->setEnabled(chosen != band_->count() - 1);
    to_->setValue(task.bandHigh / 1e6);
    from_->setValue(task.bandLow / 1e6);
    to_->setValue(task.bandHigh / 1e6);
    updating_ = false;
    ri_->setValue(task.Ri);
    ro_->setValue(task.Ro);
    pep_->setValue(task.pepWatts);
    margin_->setValue(task.marginDb);
    swr_->setValue(task.swr);
    capacitorTolerance_->setValue(task.tolerances.capacitorPercent);
    coilTolerance_->setValue(task.tolerances.coilPercent);
    if (std::isfinite(task.coilQ)) {
        coilQ_->setValue(task.coilQ);
    }
    if (std::isfinite(task.capacitorQ)) {
        capacitorQ_->setValue(task.capacitorQ);
    }
    coilModel_->setChecked(task.windCoils && host_ != nullptr);
    ripple_->setValue(task.rippleDb);
    series_->setCurrentIndex(task.capacitorSeries == ESeries::E24 ? 1 : 0);
    builds_->setValue(task.builds);
    for (std::size_t k = 0; k < amplifier_.size(); ++k) {
        amplifier_[k]->setText(k < task.amplifierDbc.size()
                                   ? ShownFigure(task.amplifierDbc[k], FigureStyle::Significant(7, separator_)
                                                                           .Trimmed()
                                                                           .WithMinus(Minus::Hyphen))
                                   : QString());
    }
    UpdateLimit();
}

bool DesignWindow::Design()
{
    if (run_ != nullptr) {
        return false;
    }
    std::optional<OutputTask> task = Task();
    if (!task) {
        return false;
    }
    shown_.reset();
    ClearResults();
    run_ = std::make_unique<Run>();
    Run* run = run_.get();
    CoilWinder winder;
    if (task->windCoils && host_ != nullptr) {
        // the host winds one coil at a time from this worker; it outlives the window, which waits for the worker
        winder = [host = host_](const CoilRequest& coil) { return host->WindCoil(coil); };
    }
    SetRunning(true);
    status_->setText(tr("Projektowanie…"));
    run->thread = std::thread([run, task = *task, winder = std::move(winder)] {
        try {
            OutputDesign design = DesignOutputNetwork(task, winder, &run->cancel,
                                                      [run](double share) { run->progress.store(share); });
            const std::lock_guard lock(run->mutex);
            run->result = std::move(design);
        } catch (const std::exception& error) {
            const std::lock_guard lock(run->mutex);
            run->error = error.what();
        } catch (...) {
            const std::lock_guard lock(run->mutex);
            run->error = "unknown error";
        }
        run->done.store(true);
    });
    poll_->start();
    return true;
}

void DesignWindow::Cancel()
{
    if (run_ != nullptr) {
        run_->cancel.store(true);
        status_->setText(tr("Przerywanie…"));
    }
}

void DesignWindow::StopRun()
{
    poll_->stop();
    if (run_ == nullptr) {
        return;
    }
    run_->cancel.store(true);
    if (run_->thread.joinable()) {
        run_->thread.join();
    }
    run_.reset();
    SetRunning(false);
}

void DesignWindow::SetRunning(bool running)
{
    design_->setEnabled(!running);
    cancel_->setEnabled(running);
    progress_->setValue(running ? 0 : progress_->value());
}

void DesignWindow::Poll()
{
    if (run_ == nullptr) {
        poll_->stop();
        return;
    }
    const double share = std::clamp(run_->progress.load(), 0.0, 1.0);
    progress_->setValue(static_cast<int>(std::lround(share * kProgressSteps)));
    if (!run_->done.load()) {
        return;
    }
    poll_->stop();
    run_->thread.join();
    std::optional<OutputDesign> result;
    std::string error;
    {
        const std::lock_guard lock(run_->mutex);
        result = std::move(run_->result);
        error = std::move(run_->error);
    }
    run_.reset();
    SetRunning(false);
    if (!result) {
        status_->setText(tr("Tego zadania nie da się policzyć: %1").arg(QString::fromStdString(error)));
    } else {
        progress_->setValue(result->cancelled ? progress_->value() : kProgressSteps);
        const bool any = std::any_of(result->candidates.begin(), result->candidates.end(),
                                     [](const Candidate& c) { return c.found; });
        QString text;
        if (result->cancelled) {
            text = tr("Przerwano: pokazano kandydatów policzonych do tej chwili.");
        } else if (!any) {
            text = tr("Żadna sieć nie spełnia zadania; dlaczego i co pomoże: w tabeli, przy każdym kandydacie.");
        } else {
            text = tr("Gotowe: najlepszy kandydat to %1.").arg(CandidateName(result->candidates.front()));
        }
        ShowDesign(std::move(*result), text);
    }
    emit Finished();
}

QString DesignWindow::CandidateName(const Candidate& c) const
{
    QString order = c.order > 0 ? QStringLiteral(" %1").arg(c.order) : QString();
    switch (c.kind) {
    case CandidateKind::Pi:
        return c.loadedQ > 0
                   ? tr("PI Q %1").arg(ShownFigure(c.loadedQ, FigureStyle::Significant(3, separator_).Trimmed()))
                   : tr("PI");
    case CandidateKind::PiL:
        return tr("PI-L");
    case CandidateKind::MatchAndFilter:
        break;
    }
    QString filter;
    switch (c.filter) {
    case LowPassKind::Butterworth:
        filter = tr("Butterworth");
        break;
    case LowPassKind::Chebyshev:
        filter = tr("Czebyszew");
        break;
    case LowPassKind::Cauer:
        filter = tr("Cauer");
        break;
    }
    filter += order;
    switch (c.match) {
    case MatchKind::None:
        return filter;
    case MatchKind::L:
        return tr("L + %1").arg(filter);
    case MatchKind::Pi:
        return tr("PI + %1").arg(filter);
    case MatchKind::PiL:
        return tr("PI-L + %1").arg(filter);
    }
    return filter;
}

QString DesignWindow::ShortfallText(const Candidate& c) const
{
    const OutputTask* task = shown_ ? &shown_->task : nullptr;
    const QString reached = tr("najmniejsze tłumienie %1f w paśmie: %2 dB, potrzeba %3 dB (granica i zapas)")
                                .arg(c.shortHarmonic)
                                .arg(Number(c.reachedDb, 1), Number(c.neededDb, 1));
    switch (c.shortfall) {
    case CandidateShortfall::None:
        return QString();
    case CandidateShortfall::RatioTooSmall:
        return task != nullptr
                   ? tr("Ri %1 Ω i Ro %2 Ω są zbyt bliskie dla sieci PI przy Q, którego wymaga granica. "
                        "Pomoże: filtr dolnoprzepustowy za dopasowaniem (kandydaci z filtrem).")
                         .arg(EnteredFigure(task->Ri, separator_), EnteredFigure(task->Ro, separator_))
                   : tr("Ri i Ro są zbyt bliskie dla sieci PI przy Q, którego wymaga granica. "
                        "Pomoże: filtr dolnoprzepustowy za dopasowaniem (kandydaci z filtrem).");
    case CandidateShortfall::NoQ:
        return tr("Żadne Q obciążenia nie utrzymuje WFS w całym paśmie i zarazem granicy harmonicznych "
                  "(%1). Pomoże: filtr dolnoprzepustowy za siecią, węższe pasmo albo większy WFS w paśmie.")
            .arg(reached);
    case CandidateShortfall::LowPass:
        switch (c.filterShortfall) {
        case LowPassShortfall::HarmonicInBand:
            return tr("Pasmo obejmuje oktawę lub więcej: 2f jego dolnej krawędzi leży w nim samym, "
                      "żaden filtr dolnoprzepustowy jej nie stłumi. Pomoże: węższe pasmo.");
        case LowPassShortfall::Ripple:
            if (task != nullptr) {
                return tr("Zafalowanie %1 dB samo daje WFS %2, ponad żądany %3. Pomoże: mniejsze zafalowanie "
                          "albo większy WFS w paśmie.")
                    .arg(Significant(task->rippleDb), Swr(ChebyshevRippleSwr(task->rippleDb)), Swr(task->swr));
            }
            break;
        case LowPassShortfall::ZeroPlacement:
            return tr("Żaden filtr Cauera nie stawia zera transmisji na 2f dolnej krawędzi pasma. "
                      "Pomoże: filtr Czebyszewa albo inne zafalowanie.");
        case LowPassShortfall::None:
        case LowPassShortfall::Order:
            break;
        }
        return tr("Filtru dolnoprzepustowego nie da się zaprojektować dla tego zadania.");
    case CandidateShortfall::Order:
        return tr("Żaden rząd do %1 nie spełnia granicy z zapasem: %2. Pomoże: filtr Cauera, mniejszy zapas "
                  "albo poziomy harmonicznych wzmacniacza, jeśli są znane.")
            .arg(kMaxLowPassOrder)
            .arg(reached);
    case CandidateShortfall::Parts:
        return tr("Jego części nie dadzą się kupić ani nawinąć tak, jak wyszły z obliczeń.");
    case CandidateShortfall::Cancelled:
        return tr("Przerwano, zanim go policzono.");
    }
    return QString();
}

QString DesignWindow::WorstHarmonicText(const OverBand& figures) const
{
    if (figures.harmonics.empty()) {
        return QStringLiteral("—");
    }
    const auto worst = std::min_element(figures.harmonics.begin(), figures.harmonics.end(),
                                        [](const HarmonicOverBand& a, const HarmonicOverBand& b) {
                                            return a.marginDb < b.marginDb;
                                        });
    const QString margin = Number(std::abs(worst->marginDb), 1);
    return worst->marginDb >= 0 ? tr("%1f: %2 dB poniżej granicy").arg(worst->k).arg(margin)
                                : tr("%1f: %2 dB ponad granicą").arg(worst->k).arg(margin);
}

QString DesignWindow::StressText(const Candidate& c) const
{
    if (c.worstPart.empty() || !std::isfinite(c.worstStress)) {
        return QStringLiteral("—");
    }
    const QString name = QString::fromStdString(c.worstPart);
    return c.worstStress > 1 ? tr("%1: ponad najwyższe typowe napięcie").arg(name)
                             : tr("%1: %2 % napięcia znamionowego").arg(name, Number(100 * c.worstStress, 0));
}

void DesignWindow::ClearResults()
{
    selected_ = -1;
    ranking_->setRowCount(0);
    harmonics_->setRowCount(0);
    harmonics_->setColumnCount(0);
    parts_->setRowCount(0);
    why_->clear();
    yield_->clear();
    for (QPushButton* button : resultButtons_) {
        button->setEnabled(false);
    }
}

void DesignWindow::ShowDesign(OutputDesign design, const QString& status)
{
    shown_ = std::move(design);
    status_->setText(status);
    FillRanking();
}

void DesignWindow::FillRanking()
{
    ClearResults();
    if (!shown_) {
        return;
    }
    const std::vector<Candidate>& candidates = shown_->candidates;
    ranking_->setRowCount(static_cast<int>(candidates.size()));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        QStringList cells{CandidateName(c)};
        if (c.found) {
            const OverBand& f = c.roundedFigures;
            cells << (f.meets ? tr("tak") : tr("nie, po zaokrągleniu części")) << Swr(f.worstSwr)
                  << WorstHarmonicText(f) << Percent(f.efficiency) << QString::number(c.partCount)
                  << StressText(c) << (c.yield.builds > 0 ? Percent(c.yield.Share()) : QStringLiteral("—"))
                  << (c.lowYield ? tr("uzysk poniżej 95 %") : QString());
        } else {
            cells << tr("nie znaleziono") << QStringLiteral("—") << QStringLiteral("—") << QStringLiteral("—")
                  << QStringLiteral("—") << QStringLiteral("—") << QStringLiteral("—") << ShortfallText(c);
        }
        SetRow(ranking_, static_cast<int>(i), cells);
        // a long note is read whole where the pointer rests
        if (QTableWidgetItem* note = ranking_->item(static_cast<int>(i), static_cast<int>(cells.size()) - 1)) {
            note->setToolTip(note->text());
        }
    }
    if (!candidates.empty()) {
        for (QPushButton* button : {resultButtons_[2], resultButtons_[3]}) {
            button->setEnabled(true);  // the tables copy, whatever they hold
        }
        Select(0);
    }
}

void DesignWindow::Select(int candidate)
{
    if (!shown_ || candidate < 0 || candidate >= static_cast<int>(shown_->candidates.size())) {
        return;
    }
    selected_ = candidate;
    {
        const bool was = updating_;
        updating_ = true;
        ranking_->setCurrentCell(candidate, 0);
        updating_ = was;
    }
    FillSelected();
}

const Candidate* DesignWindow::SelectedCandidate() const
{
    if (!shown_ || selected_ < 0 || selected_ >= static_cast<int>(shown_->candidates.size())) {
        return nullptr;
    }
    return &shown_->candidates[static_cast<std::size_t>(selected_)];
}

QString DesignWindow::DielectricText(Dielectric dielectric) const
{
    switch (dielectric) {
    case Dielectric::None:
        return QString();
    case Dielectric::C0G:
        return tr("ceramiczny C0G/NP0");
    case Dielectric::SilverMica:
        return tr("mikowy (mika srebrzona)");
    case Dielectric::Transmitting:
        return tr("nadawczy (mikowy, próżniowy lub ceramiczny „doorknob”)");
    }
    return QString();
}

QString DesignWindow::BoughtText(const DesignPart& part) const
{
    const bool capacitor = part.part == Part::Capacitor;
    // a part bought or wound: its value with no more digits than it has
    const auto value = [this](double v, bool isCapacitor) {
        if (!std::isfinite(v) || !(v > 0)) {
            return QStringLiteral("—");
        }
        return QString::fromStdU16String(FormatPartValue(v * (isCapacitor ? 1e12 : 1e6), separator_)) +
               (isCapacitor ? tr(" pF") : tr(" uH"));
    };
    if (!capacitor) {
        if (part.wound) {
            return tr("%1 nawinięta").arg(value(part.wound->L_H, false));
        }
        return tr("%1, nie nawinięta").arg(PartText(part.designed, false));
    }
    const StandardPart& s = part.standard;
    if (!s.inRange || !(s.first > 0)) {
        return tr("poza zakresem typowych części");
    }
    const QString deviation =
        std::isfinite(s.deviationPercent)
            ? QString::fromStdU16String(FormatDeviation(s.deviationPercent, separator_, Minus::Sign)) + tr(" %")
            : QStringLiteral("—");
    if (s.IsPair()) {
        return tr("%1 ‖ %2 = %3 (%4)").arg(value(s.first, true), value(s.second, true), value(s.value, true), deviation);
    }
    return tr("%1 (%2)").arg(value(s.first, true), deviation);
}

QString DesignWindow::RatingText(const DesignPart& part) const
{
    if (part.part != Part::Capacitor) {
        return QStringLiteral("—");
    }
    const QString least = tr("%1 V").arg(Number(part.leastRatingVolts, 0));
    if (part.ratingVolts <= 0) {
        return tr("%1 → ponad %2 V").arg(least, Number(CommonCapacitorRatings().back(), 0));
    }
    return tr("%1 → %2 V").arg(least, Number(part.ratingVolts, 0));
}

QString DesignWindow::YieldText(const Candidate& c) const
{
    const YieldResult& y = c.yield;
    if (!c.found) {
        return QString();
    }
    if (y.builds <= 0) {
        return tr("Uzysk tolerancji nie policzony (projekt z pliku: „Projektuj” policzy go na nowo).");
    }
    const OutputTask* task = shown_ ? &shown_->task : nullptr;
    QStringList text;
    const QString share = Percent(y.Share());
    const QString builds = QString::number(y.builds);
    QString tolerances;
    if (task != nullptr) {
        tolerances = tr(" (C ±%1 %, L ±%2 %)")
                         .arg(EnteredFigure(task->tolerances.capacitorPercent, separator_),
                              EnteredFigure(task->tolerances.coilPercent, separator_));
    }
    text << (c.lowYield ? tr("Uzysk poniżej 95 %: %1 z %2 zbudowanych%3 spełnia granicę z zapasem i WFS w paśmie.")
                        : tr("Uzysk: %1 z %2 zbudowanych%3 spełnia granicę z zapasem i WFS w paśmie."))
                .arg(share, builds, tolerances);
    if (!y.worst.elements.empty() && task != nullptr) {
        try {
            const OverBand worst = AnalyseOverBand(y.worst, *task);
            if (!worst.harmonics.empty()) {
                text << tr("Najgorszy egzemplarz: WFS %1, %2.").arg(Swr(worst.worstSwr), WorstHarmonicText(worst));
            }
        } catch (const std::exception&) {
            // a build the analysis refuses has no figures to show
        }
    }
    if (y.costliest && *y.costliest < c.rounded.ladder.elements.size()) {
        text << tr("Najwięcej kosztuje tolerancja %1: z nią dokładną uzysk wyniósłby %2.")
                    .arg(QString::fromStdString(c.rounded.ladder.elements[*y.costliest].name),
                         Percent(y.shareWithoutCostliest));
    }
    if (c.lowYield) {
        text << tr("Pomoże: części o węższej tolerancji albo większy zapas projektu.");
    }
    return text.join(QLatin1Char(' '));
}

void DesignWindow::FillSelected()
{
    harmonics_->setRowCount(0);
    parts_->setRowCount(0);
    why_->clear();
    yield_->clear();
    const Candidate* c = SelectedCandidate();
    for (QPushButton* button : {resultButtons_[0], resultButtons_[1], resultButtons_[4]}) {
        button->setEnabled(c != nullptr && c->found && (button == save_ || host_ != nullptr));
    }
    if (c == nullptr) {
        return;
    }
    const QString name = CandidateName(*c);
    if (!c->found) {
        why_->setText(tr("%1: nie znaleziono. %2").arg(name, ShortfallText(*c)));
        harmonics_->setColumnCount(0);
        return;
    }
    why_->setText(tr("%1: harmoniczne w paśmie (części zaokrąglone, jak kupione i nawinięte) i części.").arg(name));
    const bool amplifier = shown_ && !shown_->task.amplifierDbc.empty();
    QStringList headers{tr("Harmoniczna"), tr("Najgorzej przy f [MHz]"), tr("Sama sieć [dB]")};
    if (amplifier) {
        headers << tr("Z poziomem wzmacniacza [dBc]");
    }
    headers << tr("Granica z zapasem [dB]") << tr("Wobec granicy [dB]");
    harmonics_->setColumnCount(static_cast<int>(headers.size()));
    harmonics_->setHorizontalHeaderLabels(headers);
    const std::vector<HarmonicOverBand>& hs = c->roundedFigures.harmonics;
    const double needed = shown_ ? shown_->limitDb + shown_->task.marginDb : 0;
    harmonics_->setRowCount(static_cast<int>(hs.size()));
    for (std::size_t i = 0; i < hs.size(); ++i) {
        const HarmonicOverBand& h = hs[i];
        QStringList cells{QStringLiteral("%1f").arg(h.k), Number(h.worstF / 1e6, 4), Number(h.filterDb, 1)};
        if (amplifier) {
            cells << Number(-h.belowCarrierDb, 1);
        }
        cells << Number(needed, 1) << ShownFigure(h.marginDb, FigureStyle::Decimals(1, separator_).WithPlus());
        SetRow(harmonics_, static_cast<int>(i), cells);
    }
    const std::vector<DesignPart>& parts = c->rounded.parts;
    parts_->setRowCount(static_cast<int>(parts.size()));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const DesignPart& p = parts[i];
        const bool capacitor = p.part == Part::Capacitor;
        QString winding;
        QString verdict = QStringLiteral("—");
        if (!capacitor) {
            if (p.wound) {
                winding = QString::fromStdString(p.wound->winding);
                verdict = p.wound->works ? QString::fromStdString(p.wound->verdict)
                                         : tr("nie może pracować: %1").arg(QString::fromStdString(p.wound->verdict));
            } else {
                winding = tr("bez nawinięcia: Q %1 z pola").arg(EnteredFigure(p.Q, separator_));
            }
        }
        SetRow(parts_, static_cast<int>(i),
               {QString::fromStdString(p.name), PartText(p.designed, capacitor), BoughtText(p),
                Number(p.voltagePeak, 0) + tr(" V"), Significant(p.currentRms) + tr(" A"),
                Significant(p.loss) + tr(" W"), RatingText(p), DielectricText(p.dielectric), winding, verdict});
    }
    yield_->setText(YieldText(*c));
}

QString DesignWindow::Tables(bool csv) const
{
    const char16_t columns = CsvColumns(separator_);
    const auto table = [&](const QTableWidget& t) {
        if (!csv) {
            return TableText(t);
        }
        QString text;
        const auto line = [&](const QStringList& cells) {
            std::vector<Text> texts;
            for (const QString& cell : cells) {
                texts.push_back(ForCsv(cell).toStdU16String());
            }
            text += QString::fromStdU16String(CsvLine(texts, columns));
        };
        QStringList header;
        for (int c = 0; c < t.columnCount(); ++c) {
            header << t.horizontalHeaderItem(c)->text();
        }
        line(header);
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t.columnCount(); ++c) {
                const QTableWidgetItem* item = t.item(r, c);
                cells << (item != nullptr ? item->text() : QString());
            }
            line(cells);
        }
        return text;
    };
    const auto title = [&](const QString& text) {
        return csv ? QString::fromStdU16String(CsvLine({ForCsv(text).toStdU16String()}, columns)) : text;
    };
    QStringList parts;
    parts << title(tr("Ranking kandydatów")) << table(*ranking_);
    if (const Candidate* c = SelectedCandidate()) {
        parts << title(why_->text());
        if (c->found) {
            parts << table(*harmonics_) << table(*parts_) << title(yield_->text());
        }
    }
    return parts.join(csv ? QString() : QStringLiteral("\n"));
}

QString DesignWindow::TablesText() const
{
    return Tables(false);
}

QString DesignWindow::TablesCsv() const
{
    return Tables(true);
}

bool DesignWindow::SaveCsv(const QString& path)
{
    // UTF-8 with its byte order mark, by which spreadsheets know Polish letters
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + TablesCsv().toUtf8();
    QString why;
    if (!SaveWhole(path, [&bytes](QIODevice& file, QString*) { return file.write(bytes) == bytes.size(); }, &why)) {
        Warn(NotSavedText(path, why));
        return false;
    }
    status_->setText(tr("Tabele zapisane: %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

void DesignWindow::Guarded(const std::function<void()>& steps)
{
    // a figure no formatter takes, or an analysis that refuses, stops at the status line
    try {
        steps();
    } catch (const std::exception& error) {
        status_->setText(tr("Tego nie da się pokazać: %1").arg(QString::fromStdString(error.what())));
    }
}

void DesignWindow::Warn(const QString& text)
{
    status_->setText(text);
    dialogs_.ShowWarning(this, windowTitle(), text);
}

bool DesignWindow::SaveDesign(const QString& path)
{
    const Candidate* c = SelectedCandidate();
    if (!shown_ || c == nullptr || !c->found) {
        status_->setText(tr("Nie ma czego zapisać: wybierz znalezionego kandydata."));
        return false;
    }
    QByteArray bytes;
    try {
        bytes = QByteArray::fromStdString(WriteDesignText(SavedDesign{shown_->task, *c}));
    } catch (const std::exception& error) {
        Warn(NotSavedText(path, QString::fromStdString(error.what())));
        return false;
    }
    QString why;
    if (!SaveWhole(path, [&bytes](QIODevice& file, QString*) { return file.write(bytes) == bytes.size(); }, &why)) {
        Warn(NotSavedText(path, why));
        return false;
    }
    status_->setText(tr("Projekt zapisany: %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool DesignWindow::OpenDesign(const QString& path)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Warn(tr("Nie udało się otworzyć pliku %1: %2.").arg(shownPath, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    SavedDesign saved;
    try {
        saved = ReadDesignText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const DesignFileError& error) {
        QString what = QString::fromStdString(error.what());
        // the line is said once, in the window's words
        what.remove(QRegularExpression(QStringLiteral("^line \\d+: ")));
        if (error.Newer()) {
            Warn(tr("Pliku %1 nie otwarto: zapisała go nowsza wersja programu (%2). Ta wersja go nie czyta; "
                    "otwórz go nowszą.")
                     .arg(shownPath, what));
        } else if (error.Line() > 0) {
            Warn(tr("Plik %1 nie jest poprawnym projektem: wiersz %2: %3.").arg(shownPath).arg(error.Line()).arg(what));
        } else {
            Warn(tr("Plik %1 nie jest poprawnym projektem: %2.").arg(shownPath, what));
        }
        return false;
    } catch (const std::exception& error) {
        Warn(tr("Plik %1 nie jest poprawnym projektem: %2.").arg(shownPath, QString::fromStdString(error.what())));
        return false;
    }
    StopRun();
    SetTask(saved.task);
    OutputDesign design;
    design.task = saved.task;
    try {
        design.limitDb = TaskLimitDb(saved.task);
    } catch (const std::exception&) {
        design.limitDb = 0;
    }
    Candidate c = std::move(saved.candidate);
    c.found = !c.rounded.ladder.elements.empty();
    c.shortfall = CandidateShortfall::None;
    // the figures are not in the file: the same analysis gives them again
    try {
        c.roundedFigures = AnalyseOverBand(c.rounded.ladder, saved.task);
        if (!c.designed.elements.empty()) {
            c.designedFigures = AnalyseOverBand(c.designed, saved.task);
        }
    } catch (const std::exception&) {
        // a ladder the analysis refuses shows no figures
    }
    // nor is what each part must stand, the part nearest its rating and
    // the yield: the same stress, over the band, and the same yield run
    try {
        const double centre = std::sqrt(saved.task.bandLow * saved.task.bandHigh);
        std::vector<double> edges;
        if (saved.task.bandHigh > saved.task.bandLow) {
            edges = {saved.task.bandLow, saved.task.bandHigh};
        }
        const std::vector<DesignPart> stress =
            PartsAtPower(c.rounded.ladder, centre, saved.task.pepWatts, edges);
        for (DesignPart& part : c.rounded.parts) {
            for (const DesignPart& at : stress) {
                if (at.element == part.element && at.partner == part.partner) {
                    part.voltagePeak = at.voltagePeak;
                    part.currentRms = at.currentRms;
                    part.loss = at.loss;
                    part.leastRatingVolts = at.leastRatingVolts;
                    part.ratingVolts = at.ratingVolts;
                    part.dielectric = part.part == Part::Capacitor && part.standard.inRange
                                          ? BoughtDielectric(part.standard, at.leastRatingVolts)
                                          : part.part == Part::Capacitor ? ChooseDielectric(part.standard.value, at.leastRatingVolts)
                                                                         : Dielectric::None;
                }
            }
        }
        EvaluateRounded(c, saved.task);
    } catch (const std::exception&) {
        // a ladder the analysis refuses shows its parts without their stress or yield
        c.yield = YieldResult{};
        c.lowYield = false;
        if (c.partCount == 0) {
            c.partCount = static_cast<int>(c.rounded.parts.size());
        }
    }
    design.candidates.push_back(std::move(c));
    ShowDesign(std::move(design), tr("Projekt otwarty: %1.").arg(shownPath));
    return true;
}

DesignStart DesignWindow::HandOverStart() const
{
    const OutputTask& task = shown_->task;
    // the start's network, where the design joins the same Ri to the same Ro
    // within the same band; a task changed since is shown beside its own
    if (start_ && start_->networkCase.kind != NetworkCase::Kind::Tank && start_->networkCase.Ri == task.Ri &&
        start_->networkCase.Ro == task.Ro && start_->networkCase.f >= task.bandLow &&
        start_->networkCase.f <= task.bandHigh && Check(start_->networkCase) == CaseFault::None) {
        DesignStart start = *start_;
        start.watts = task.pepWatts;
        return start;
    }
    // a design from a file: the exact PI (else L) of its task at the band's centre, beside which it shows
    DesignStart start;
    start.watts = task.pepWatts;
    start.q = PartQ{task.coilQ, task.capacitorQ};
    NetworkCase& c = start.networkCase;
    // the band's centre on the logarithmic scale, where the design matches
    c.f = std::sqrt(task.bandLow * task.bandHigh);
    c.Ri = task.Ri;
    c.Ro = task.Ro;
    const double least = std::sqrt(std::max(task.Ri, task.Ro) / std::min(task.Ri, task.Ro) - 1);
    const Candidate* chosen = SelectedCandidate();
    for (double q : {chosen != nullptr ? chosen->loadedQ : 0.0, 10.0, least + 2}) {
        if (!(q > 0)) {
            continue;
        }
        if (const std::optional<PiValues> pi = ExactPi(task.Ri, task.Ro, q, c.f)) {
            c.kind = NetworkCase::Kind::Pi;
            c.loadedQ = q;
            c.pi = *pi;
            return start;
        }
    }
    if (const std::optional<LValues> l = ExactL(task.Ri, task.Ro, LFilter::LowPass, c.f)) {
        c.kind = NetworkCase::Kind::L;
        c.loadedQ = least;
        c.l = *l;
    }
    return start;
}

void DesignWindow::HandOver(bool sheet)
{
    const Candidate* c = SelectedCandidate();
    if (host_ == nullptr || c == nullptr || !c->found || !shown_) {
        return;
    }
    try {
        host_->ShowDesigned(HandOverStart(),
                            NetworkCase::Designed{CandidateName(*c).toStdString(), c->rounded.ladder}, sheet);
    } catch (const std::exception& error) {
        // the host lets none through; a start that cannot be made is said here
        status_->setText(tr("Nie udało się przekazać projektu: %1").arg(QString::fromStdString(error.what())));
    }
}

void DesignWindow::closeEvent(QCloseEvent* event)
{
    // a design left running would go on using the processor for no one
    if (run_ != nullptr) {
        StopRun();
        status_->setText(tr("Przerwano: okno zamknięte."));
    }
    QWidget::closeEvent(event);
}

}  // namespace vortan
