// The output network design window ("Projekt sieci wyjściowej"): the task
// (a band or a frequency, the resistances, the power, the limit with its
// margin, what the parts are), the design run off the window's thread, the
// candidates ranked, the chosen one's harmonics, parts and tolerance yield,
// its hand-over to the response window and the build sheet, and the design
// saved and opened again. It only formats what synthesis/ computes.
#pragma once

#include "contract/responseview.h"
#include "synthesis/designfile.h"
#include "synthesis/outputnetwork.h"

#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace vortan {

class Dialogs;

class DesignWindow final : public QWidget, public DesignView {
    Q_OBJECT

public:
    // Its message boxes go through `dialogs`; `host` (may be null: no
    // hand-over, no coils wound) lends the response window and the coil
    // model. Both outlive it.
    DesignWindow(char16_t separator, Dialogs& dialogs, DesignHost* host);
    ~DesignWindow() override;

    QWidget* Window() override { return this; }
    void SetStart(const DesignStart& start) override;

    // The task as the fields give it; empty, with the reason on the status
    // line and the focus in the field at fault, when one is not sound.
    std::optional<OutputTask> Task();
    // "Projektuj": the design runs on a thread of its own; Finished() once
    // it is shown (after "Anuluj" too). False when the task is not sound.
    Q_INVOKABLE bool Design();
    Q_INVOKABLE void Cancel();
    bool Running() const { return run_ != nullptr; }
    // The design shown: run, or opened from a file.
    const std::optional<OutputDesign>& Shown() const { return shown_; }
    // The candidate whose harmonics and parts are shown; -1 for none.
    int Selected() const { return selected_; }
    void Select(int candidate);

    // The design file: the task and the chosen candidate, written whole or
    // not at all; a failure, with its reason, in a message box and on the
    // status line. Invokable, so that what holds the window only as a
    // QWidget reaches them too.
    Q_INVOKABLE bool SaveDesign(const QString& path);
    Q_INVOKABLE bool OpenDesign(const QString& path);
    // The tables, as "Kopiuj tabele" copies them and as the CSV file holds them.
    QString TablesText() const;
    QString TablesCsv() const;
    Q_INVOKABLE bool SaveCsv(const QString& path);

    // What the window calls its candidates: "PI Q 14", "L + Czebyszew 7".
    QString CandidateName(const Candidate& candidate) const;
    // Why a candidate was not found and what would help, in the window's words.
    QString ShortfallText(const Candidate& candidate) const;
    // The yield line of a candidate.
    QString YieldText(const Candidate& candidate) const;

    // Shows a design worked out elsewhere (opened, or a test's own), its
    // first candidate chosen, with `status` on the status line.
    void ShowDesign(OutputDesign design, const QString& status);

    QTableWidget* RankingTable() const { return ranking_; }
    QTableWidget* HarmonicsTable() const { return harmonics_; }
    QTableWidget* PartsTable() const { return parts_; }
    QString StatusText() const;

signals:
    // A design run ended and its result (or why there is none) is shown.
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The worker's state: the window polls it, the worker never calls back.
    struct Run {
        std::atomic<bool> cancel{false};
        std::atomic<double> progress{0};
        std::atomic<bool> done{false};
        std::mutex mutex;
        std::optional<OutputDesign> result;
        std::string error;
        std::thread thread;
    };

    void StopRun();  // cancels a running design and waits for it
    void Poll();
    void ClearResults();
    void FillRanking();
    void FillSelected();
    void ChooseBand(int index);
    void UpdateLimit();
    void UpdateAmplifierNote();
    void UpdateCoilQ();
    void SetRunning(bool running);
    void SetTask(const OutputTask& task);
    void HandOver(bool sheet);
    // Runs a handler's steps; what they throw is said on the status line.
    void Guarded(const std::function<void()>& steps);
    // A file not saved or not read, and why.
    void Warn(const QString& text);
    QString Number(double value, int decimals) const;
    QString Significant(double value) const;
    QString PartText(double value, bool capacitor) const;
    QString Swr(double swr) const;
    QString Percent(double share) const;
    QString LimitRowText(LimitRow row) const;
    QString WorstHarmonicText(const OverBand& figures) const;
    QString StressText(const Candidate& candidate) const;
    QString BoughtText(const DesignPart& part) const;
    QString RatingText(const DesignPart& part) const;
    QString DielectricText(Dielectric dielectric) const;
    std::optional<double> FieldValue(QDoubleSpinBox* box) const;
    const Candidate* SelectedCandidate() const;
    // The start the hand-over shows the design beside: the one given, or
    // for a design opened from a file, an exact PI (else L) for its task.
    DesignStart HandOverStart() const;
    QString Tables(bool csv) const;

    char16_t separator_;
    Dialogs& dialogs_;
    DesignHost* host_;
    std::optional<DesignStart> start_;
    std::optional<OutputDesign> shown_;
    int selected_ = -1;
    std::unique_ptr<Run> run_;
    QTimer* poll_;
    bool updating_ = false;

    QComboBox* band_;
    QDoubleSpinBox* from_;
    QDoubleSpinBox* to_;
    QDoubleSpinBox* ri_;
    QDoubleSpinBox* ro_;
    QDoubleSpinBox* pep_;
    QLabel* limit_;
    QDoubleSpinBox* margin_;
    std::vector<QLineEdit*> amplifier_;  // 2f … 5f
    QLabel* amplifierNote_;
    QDoubleSpinBox* swr_;
    QDoubleSpinBox* capacitorTolerance_;
    QDoubleSpinBox* coilTolerance_;
    QDoubleSpinBox* coilQ_;
    QCheckBox* coilModel_;
    QDoubleSpinBox* capacitorQ_;
    QDoubleSpinBox* ripple_;
    QComboBox* series_;
    QSpinBox* builds_;
    QPushButton* design_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* status_;
    QTableWidget* ranking_;
    QLabel* why_;  // the selected candidate's shortfall
    QTableWidget* harmonics_;
    QTableWidget* parts_;
    QLabel* yield_;
    std::vector<QPushButton*> resultButtons_;  // need a candidate found
    QPushButton* save_;
};

}  // namespace vortan
