// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Program(&P)" / "Bench...": many radios at once, one row per port. "Write
// All" writes the main window's plan into every radio at once, each with its
// backup and, when "Verify after Write" is on, its read-back; "Read All"
// saves each radio's plan into a folder; "Write IDs" hands out an ID series
// across the rows, one radio after the other. Every radio has its own link,
// all on this thread, exactly as the tool's fleet runs them (ops/fleet_run.h):
// a row that cannot be opened or whose radio fails never stops the others.
// "Stop" stops them and each row says what its radio holds; "Next Round"
// (Enter) runs the same operation on the next set of radios.

#include <QDialog>

#include <functional>
#include <optional>

#include "ops/fleet_run.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tarvex {

class BenchRowsModel;
class Dialogs;
class TranslatedTexts;

struct BenchWindowOptions {
    Dialogs* dialogs = nullptr;                  // the message boxes and the folder dialog
    std::optional<double> time_scale;            // the links' interval scale; nothing: the real intervals
    // The ports the window starts with and "Find Cables" adds: the host's USB cables.
    std::function<QList<FleetPort>()> find_cables;
    // The plan "Write All" writes, checked as "Write" checks it (with its
    // boxes); nothing: it is not to be written.
    std::function<std::optional<ChannelPlan>()> plan_to_write;
    std::function<bool()> verify_after_write;    // "Verify after Write" is on
    // The name a record gives the plan written (its file, or the radio it was read from).
    std::function<QString()> plan_name;
    // Told true as a round begins and false once its last radio is done:
    // the main window keeps its plan and its port still meanwhile.
    std::function<void(bool running)> round_running;
    QString backup_folder;                       // empty: the program's own
    // Who keeps each radio's record (the main window's register); nothing: none.
    RecordKeeper* records = nullptr;
};

struct BenchCounts {
    int written = 0;
    int verified = 0;
    int read = 0;
    int ids_written = 0;
    int failed = 0;      // failed radios and ports that did not open
};

class BenchWindow : public QDialog {
    Q_OBJECT
public:
    explicit BenchWindow(BenchWindowOptions options, QWidget* parent = nullptr);
    ~BenchWindow() override;

    BenchRowsModel& rows() const { return *rows_; }
    QTableView* rows_view() const { return view_; }
    bool running() const { return round_ != Round::None; }
    const BenchCounts& counts() const { return counts_; }
    QString counts_text() const;
    QString note_text() const;

    QPushButton* write_all_button() const { return write_all_; }
    QPushButton* read_all_button() const { return read_all_; }
    QPushButton* write_ids_button() const { return write_ids_; }
    QPushButton* stop_button() const { return stop_; }
    QPushButton* next_round_button() const { return next_round_; }
    QComboBox* port_choice() const { return port_choice_; }
    QPushButton* add_port_button() const { return add_port_; }
    QPushButton* remove_port_button() const { return remove_port_; }
    QLineEdit* first_id_box() const { return first_id_; }

    // The commands of the buttons.
    void write_all();
    void read_all();
    void write_ids();
    void stop();
    void next_round();
    void add_port(int number);
    void remove_chosen_port();
    void find_cables();
    // Stops every radio without asking (the program ends).
    void shut_down();

signals:
    // The last radio of a round is done and its row says so.
    void round_finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    enum class Round { None, Write, Read, Ids };

    void build();
    void follow_state();
    // The note under the rows, worded again when the language changes; empty: none.
    void show_note(std::function<QString()> words);
    void announce(QLabel* label);
    void show_counts();
    // The round's tasks, one per row, in row order.
    QList<RadioTask> tasks(FleetOperation operation) const;
    void begin(Round round);
    void start_write_round();
    void start_read_round();
    void start_id_radio();
    void radio_finished(const RadioTask& task, RadioOutcome outcome);
    void count(const RadioTask& task, const RadioOutcome& outcome);
    void round_ended();
    // The read's file in the folder: the port's name, numbered when a file
    // of that name is there already, so that no earlier file is replaced.
    QString free_file_name(const RadioTask& task) const;

    BenchWindowOptions options_;
    TranslatedTexts* texts_ = nullptr;
    BenchRowsModel* rows_ = nullptr;
    QTableView* view_ = nullptr;
    QComboBox* port_choice_ = nullptr;
    QPushButton* add_port_ = nullptr;
    QPushButton* remove_port_ = nullptr;
    QPushButton* find_cables_ = nullptr;
    QLineEdit* first_id_ = nullptr;
    QLabel* counts_label_ = nullptr;
    QLabel* note_ = nullptr;
    std::function<QString()> note_words_;
    QPushButton* write_all_ = nullptr;
    QPushButton* read_all_ = nullptr;
    QPushButton* write_ids_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* next_round_ = nullptr;
    QPushButton* close_ = nullptr;

    Round round_ = Round::None;
    Round last_round_ = Round::None;   // what "Next Round" runs again
    bool stopping_ = false;            // "Stop" was pressed in this round
    BenchCounts counts_;
    ChannelPlan plan_;                 // the plan of the round's writes
    bool verify_ = false;
    QString read_folder_;
    quint32 next_id_ = 0;              // the ID series: the next free ID
    int id_row_ = 0;                   // the row whose radio gets it
    bool ids_exhausted_ = false;       // the largest ID has been given out
    FleetRun fleet_;                   // last: its radios go before anything they report to
};

}  // namespace tarvex
