// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the channel grid, the radio-wide choosers, the
// Channel Edit frame, "Write" and "Read", the menus, the status bar, the two
// window timers and the progress window. It owns the one plan and the link,
// and it is the Host the link's operations report through.

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include "ops/host.h"
#include "link/link_log_lines.h"
#include "ops/operation_record.h"
#include "plan/channel_plan.h"
#include "plan/plan_checks.h"
#include "plan/plan_differences.h"
#include "ui/grid_columns.h"

class QAction;
class QBoxLayout;
class QLabel;
class QMenu;
class QPushButton;

namespace tarvex {

class BenchWindow;
class ChannelGrid;
class HistoryWindow;
class RadioRegister;
class Dialogs;
class Link;
class PlanOperations;
class ListChooser;
class PlanFindingsWindow;
class PlanHistory;
class PortMenu;
class ProgressWindow;
class SerialPort;
struct RadioCheck;
struct SheetPlan;
class StatusPanels;
class IntervalTimer;
class TranslatedTexts;
class Translations;

// Where the choice of "Language(&L)" is remembered: a code of
// offered_languages(), or empty for the system's language.
inline constexpr const char* kLanguageSetting = "language";
QString remembered_language();
// The language the program starts in: the one remembered, else the system's.
QString starting_language();

enum class ServiceWindowKind { Engineering, Test, WriteId };

struct MainWindowOptions {
    // The message boxes and file dialogs; nothing: the toolkit's own.
    Dialogs* dialogs = nullptr;
    // The serial port; nothing: the host's serial ports.
    std::function<std::unique_ptr<SerialPort>()> make_port;
    // The link's intervals; tests run them faster.
    double time_scale = 1.0;
    // The program's translators, which "Setup(&S)" / "Language" switches;
    // nothing: the window keeps translators of its own.
    Translations* translations = nullptr;
};

// The window's controls. Each widget keeps the control name the radio's
// technicians know as its objectName ("Command1" is the "Write" button).
struct MainWindowControls {
    QPushButton* open_button = nullptr;          // "Open"
    QPushButton* save_as_button = nullptr;       // "SaveAs"
    ListChooser* region_chooser = nullptr;
    ListChooser* model_chooser = nullptr;
    ListChooser* tx_enable_chooser = nullptr;    // "Tx"
    ListChooser* busy_lock_chooser = nullptr;    // "BusyCh Lock"
    ListChooser* fsk_chooser = nullptr;          // "FSK"
    ListChooser* channel_count = nullptr;        // "Total number of channels"
    ListChooser* freq_step = nullptr;            // "Frequency step(k)"
    QPushButton* rx_fill_button = nullptr;       // "Rx" fill
    QPushButton* tx_fill_button = nullptr;       // "Tx" fill
    QPushButton* write_button = nullptr;         // "Write"
    QPushButton* read_button = nullptr;          // "Read"
    QAction* open_action = nullptr;              // "Open(&O)"
    QAction* save_as_action = nullptr;           // "SaveAs(&s)"
    QAction* exit_action = nullptr;              // "Exit(&E)"; checked while the exit is being confirmed
    QAction* rate_9600 = nullptr;                // "9600"
    QAction* model_dashes = nullptr;             // "------"
    QAction* read_action = nullptr;              // "Read(&R)"
    QAction* write_action = nullptr;             // "Write&W)"
    QAction* engineering = nullptr;              // "Engineering model"
    QAction* test = nullptr;                     // "TEST model"
    QAction* write_id_action = nullptr;          // "Write ID"
    QAction* bench = nullptr;                    // "Bench...": many radios at once
    QAction* import_csv = nullptr;               // "Import CSV..."
    QAction* open_stock_list = nullptr;          // "Open Stock List..."
    QAction* export_csv = nullptr;               // "Export CSV..."
    QAction* open_backup = nullptr;              // "Open Backup..."
    QAction* backup_before_write = nullptr;      // "Back up before Write", checkable, on by default, remembered
    QAction* verify_after_write = nullptr;       // "Verify after Write", checkable, remembered
    QAction* radio_history = nullptr;            // "Radio History..."
    QAction* save_link_log = nullptr;            // "Save Link Log..."
    QAction* about = nullptr;                    // "About Tarvex"
    QAction* compare_with_radio = nullptr;       // "Compare with Radio"
    QAction* check_plan = nullptr;               // "Check Plan"
    QAction* undo = nullptr;                     // "Undo"
    QAction* redo = nullptr;                     // "Redo"
    QAction* copy = nullptr;                     // "Copy"
    QAction* paste = nullptr;                    // "Paste"
    // Rows that move, in "Edit(&E)" and the context menu of the channel numbers.
    QAction* move_up = nullptr;                  // "Move Up", Alt+Up
    QAction* move_down = nullptr;                // "Move Down", Alt+Down
    QAction* insert_channel = nullptr;           // "Insert Channel"
    QAction* delete_channels = nullptr;          // "Delete Channels"
    QAction* sort_by_rx = nullptr;               // "Sort by Rx Frequency"
    QMenu* set_for_selected = nullptr;           // "Set for Selected": one entry per column
    // The channel sheet, in "File(&F)".
    QAction* print = nullptr;                    // "Print...", Ctrl+P
    QAction* print_preview = nullptr;            // "Print Preview..."
    QAction* export_pdf = nullptr;               // "Export PDF..."
    // "Setup(&S)" / "Language(&L)": the default (the system's language), then
    // English, 简体中文, 繁體中文, Español, Deutsch, each under its own name.
    QList<QAction*> languages;
};

class MainWindow : public QMainWindow, public Host {
    Q_OBJECT
public:
    // Construction is the window's load step: every list filled, port 1
    // opened (a failure is skipped), the default plan in the grid.
    explicit MainWindow(MainWindowOptions options = {});
    ~MainWindow() override;

    ChannelPlan& plan() { return plan_; }
    Link& link() { return *link_; }
    PlanOperations& operations() { return *operations_; }
    ChannelGrid* grid() const { return grid_; }
    const MainWindowControls& controls() const { return controls_; }
    PortMenu& port_menu() { return *port_menu_; }
    IntervalTimer& port_status_timer() { return *port_status_timer_; }
    IntervalTimer& splash_timer() { return *splash_timer_; }
    // The progress window, made hidden, with its bar hidden, on first use.
    ProgressWindow* progress_window();
    QLabel* status_panel() const;
    QString status_text() const;
    // "Write" and "Read" are both enabled: no write or read of the window runs.
    bool main_buttons_enabled() const;

    // The channel file named on the program's command line: loaded as "Open"
    // loads the file chosen in its dialog, with the same refusals and
    // warnings, and the next file dialog starts at it.
    void open_file_from_command_line(const QString& path);

    // The splash shown over this window at start-up; this window closes it.
    void set_splash(QWidget* splash);
    void close_splash();

    // The service windows of "Program(&P)". The factory makes one (it may
    // give nothing yet); an open one is brought forward instead.
    using ServiceWindowFactory = std::function<QWidget*(ServiceWindowKind, MainWindow&)>;
    void set_service_window_factory(ServiceWindowFactory factory);
    void open_service_window(ServiceWindowKind kind);

    // Opens port 1, as the load step does; the window does it by itself right
    // after it was first painted. Runs once.
    void open_start_port();

    // The undo history of the technician's edits.
    PlanHistory& history() { return *history_; }
    // Cells to draw the eye to, for instance those that differ from the
    // radio: highlighted in the grid until the next call (empty: none).
    void mark_cells(const QList<GridCellPos>& cells);

    // The commands of the buttons and menus.
    void write_radio();
    void read_radio();
    void open_file();
    void save_file();
    void fill_frequencies(Side column);
    // The frequency list in and out (main_window_lists.cpp).
    void import_csv();
    void export_csv();
    // "Open Stock List...": one of the lists that come with the program,
    // imported as "Import CSV..." imports a file, then checked against its
    // own region profile.
    void open_stock_list();
    // The radio held up against the plan in the window without touching it
    // (main_window_checks.cpp); the differing cells are marked.
    void compare_with_radio();
    // The backups made before each write, listed; the chosen one opened into
    // the grid (main_window_backups.cpp).
    void open_backup();
    // The link log of the last operations saved as a text file, and the
    // program's particulars (main_window_help.cpp).
    void save_link_log();
    void show_about();
    // The register's records, with the backups they name (history_window.h).
    void show_radio_history();
    // The register that keeps a record of every operation on a radio
    // (main_window_records.cpp): the local database and the server the
    // settings name, opened when first needed; nothing in a build without it.
    // A bench of this window puts it into its radios' tasks.
    RecordKeeper* records();
    // Where an operation of the window (or of one of its service windows)
    // on the radio is recorded: the register, the port chosen and its device.
    RecordPlace record_place();
    // The ID the last operation that asked for it was told, as the radio ID
    // panel of the status bar shows it (hidden until then).
    QString radio_id_text() const;
    const RecentLinkLog& link_log() const { return link_log_memory_; }
    // "Bench...": the bench window over this window's plan (main_window_bench.cpp),
    // made when first asked for; nothing before.
    void show_bench();
    BenchWindow* bench_window() const;
    void copy();
    void paste();
    // Rows that move (main_window_rows.cpp): the selected channels of the grid.
    void move_channels(int step);
    void insert_channel();
    void delete_channels();
    void sort_channels();
    // Asks for one value and puts it in the column of every selected channel.
    void set_for_selected(GridColumn column);
    // The plan checks (main_window_findings.cpp): "Check Plan" opens the list
    // of findings (or brings it forward); the status bar's findings panel
    // counts them as the plan changes. The profile is the window's choice,
    // the region's suggestion until one is picked in the list.
    void show_plan_findings();
    PlanFindingsWindow* findings_window() const;
    QList<PlanFinding> plan_findings() const;
    const RegionProfile& findings_profile() const;
    QString findings_text() const;
    // The channel sheet (main_window_sheet.cpp): the plan as it would be
    // saved, named after its file or the radio it was read from.
    SheetPlan sheet() const;
    void print_sheet();
    void preview_sheet();
    void export_pdf();

    // Host
    void set_status_text(const QString& text) override;
    MessageAnswer show_message(const QString& text, const QString& caption, MessageIcon icon,
                               MessageButtons buttons, const QString& detail) override;
    // A question whose answer comes later, by `answered`, while the event
    // loop runs on (one asked in the middle of an operation).
    void ask(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons,
             const QString& detail, std::function<void(MessageAnswer)> answered);
    void show_progress_window(const QString& caption, int full_scale) override;
    void hide_progress_window() override;
    void set_progress(int value, bool visible) override;
    void plan_changed() override;

signals:
    // Every text written into the first status panel, the empty ones included.
    void status_text_set(const QString& text);
    // The window has been painted for the first time (and is on the screen).
    void first_painted();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QWidget* build_central();
    QWidget* build_top_row();
    // The top row in one line, or in two where the window would otherwise be
    // wider than `available_width` (the frame's decorations taken off).
    void fold_top_row(int available_width);
    // The right-hand panel (Channel Edit, Write, Read) gives the grid the
    // width it needs to show every column, down to the panel's own minimum
    // with its captions wrapped; with room enough both have their natural width.
    void share_width_with_grid();
    QWidget* build_channel_edit();
    void build_menus();
    // A menu item's text, a menu's title, in the language chosen: `text` is
    // marked QT_TR_NOOP and translated again whenever the language changes.
    QAction* translated(QAction* action, const char* text);
    QMenu* translated(QMenu* menu, const char* text);
    // "Language(&L)": the choice is remembered and applied at once (main_window_language.cpp).
    void build_language_menu(QMenu* menu);
    void build_edit_menu(QMenu* menu);
    void build_row_entries(QMenu* edit);
    void build_sheet_entries(QMenu* file);
    // Runs a row operation as one step and selects `then` (rows) after it; a
    // refusal or a failed refresh is said in the status panel.
    void edit_rows(const QString& what, const std::function<Outcome()>& operation, const QList<int>& then);
    void show_settings();
    void fit_to_screen();
    void place_beside(QWidget* window);
    void set_up_start_state();
    void wire_commands();
    void refresh_port_status();
    void on_progress_window_closed();
    // Over the middle of this window, where it stays while this window moves.
    void centre_progress_window();
    void request_exit();
    void shut_down();
    bool on_background(const QPoint& pos) const;
    void set_ui_timers_enabled(bool enabled);
    // The window follows its link: "Write" and "Read" while a write or read
    // runs, the two timers while any operation runs.
    void follow_link();
    void on_link_busy_changed(bool busy);
    // The visible service window that has the focus; none: nullptr.
    QWidget* active_service_window() const;
    // Where the link's boxes go: the service window at work, else this.
    QWidget* message_parent();
    // While a write or read works on the plan, nothing changes it: every
    // control that edits, opens, imports or saves the plan is disabled, the
    // grid takes no clicks or typing, and the status bar says so.
    void lock_plan(bool locked);
    // The panel names the port's state again a second after an operation.
    void arm_port_status_refresh();
    // A report of an edit that left something out ("5 values not pasted",
    // "nothing moved") in the status panel; it goes with the next action
    // that succeeds (drop_report), when the panel still shows it.
    void show_report(const QString& report);
    void drop_report();
    // Tells how a write or read of the window ended (its status texts and boxes).
    void tell_end(const Outcome& outcome);
    // The check of "Compare with Radio" and of "Verify after Write": reads the
    // radio against `expected`, marks the cells and reports in one box.
    enum class CheckKind { Compare, Verify };
    void check_radio_against(const ChannelPlan& expected, CheckKind kind);
    void report_check(const QList<PlanDifference>& differences);
    // The end of a write's read-back: the status panel says how the check
    // went, and one box says "Write OK" with the check's result beneath.
    void end_verify(const RadioCheck& check);
    void mark_differences(const QList<PlanDifference>& differences);
    // "Import CSV...", "Export CSV...", "Open Backup..." above "Exit(&E)";
    // "Back up before Write", "Verify after Write" and "Compare with Radio" at
    // the end of "Program(&P)".
    void build_list_and_check_entries(QMenu* file, QMenu* program);
    // "Check Plan" at the end of "Program(&P)" and the findings panel.
    // "Open Stock List..." below "Import CSV...".
    void build_findings_entries(QMenu* file, QMenu* program);
    void follow_findings();
    // The profile the findings are checked against from now on (empty: the region's).
    void use_findings_profile(const QString& key);
    // Imports a CSV list into the plan with the import's report; false when nothing was imported.
    bool import_list_file(const QString& path);
    // Before "Write": true unless the checks find errors and the user, asked
    // once (No the default), does not want the plan written all the same.
    bool write_despite_findings();
    // "Help(&H)": "Save Link Log...", "About Tarvex".
    void build_help_menu(QMenu* help);
    // Before "Write": the radio read into a backup first when "Back up before
    // Write" is on, with the question when it cannot be read; then `write`
    // when the write may start, with the path of the backup made (empty: none).
    void back_up_then(std::function<void(const QString& backup_path)> write);
    // "Bench..." at the end of "Program(&P)".
    void build_bench_entry(QMenu* program);
    // The plan a bench round writes: checked as "Write" checks it, with its
    // boxes; nothing when it is not to be written.
    std::optional<ChannelPlan> plan_for_bench();
    // A bench round begins (the plan locked, the port lent) or has ended.
    void bench_round_running(bool running);
    // Loads a channel file into the grid as "Open" does, with its messages.
    void open_channel_file(const QString& path);
    // True when the plan has no unsaved changes, or the user answers Yes to
    // `question` beneath the word that they would be lost (No is the default).
    bool may_drop_unsaved(const QString& question);
    // The records of the window's operations (main_window_records.cpp).
    void begin_record(const QString& operation);
    void set_record_plan(const ChannelPlan& plan);
    void show_radio_id(const std::optional<quint32>& id);
    void build_radio_id_panel();

    ChannelPlan plan_;
#ifdef TARVEX_HAS_REGISTER
    std::unique_ptr<RadioRegister> register_;   // outlives the record below
#endif
    OperationRecord record_;                     // of the operation under way
    std::optional<quint32> radio_id_;            // as the radio ID panel shows it
    QLabel* radio_id_panel_ = nullptr;
    TranslatedTexts* texts_ = nullptr;
    std::unique_ptr<Translations> own_translations_;
    Translations* translations_;
    PlanHistory* history_ = nullptr;
    std::unique_ptr<Dialogs> own_dialogs_;
    Dialogs* dialogs_;
    std::unique_ptr<Link> link_;
    std::unique_ptr<PlanOperations> operations_;   // the window's write and read on link_
    MainWindowControls controls_;
    ChannelGrid* grid_ = nullptr;
    QBoxLayout* top_row_ = nullptr;
    QWidget* channel_setup_ = nullptr;        // the grid's frame
    QWidget* right_panel_ = nullptr;
    QList<QLabel*> right_panel_captions_;     // wrapped when the panel gives room
    bool sharing_width_ = false;
    StatusPanels* status_ = nullptr;
    PortMenu* port_menu_ = nullptr;
    IntervalTimer* port_status_timer_ = nullptr;
    IntervalTimer* splash_timer_ = nullptr;
    ProgressWindow* progress_ = nullptr;
    QPointer<QWidget> splash_;
    QPointer<HistoryWindow> history_window_;   // "Radio History...", made when first asked for
    QPointer<BenchWindow> bench_window_;       // "Bench...", made when first asked for
    bool bench_running_ = false;               // a round of the bench is at work
    int lent_port_ = 0;                        // the port this window had open before the round; 0: none
    ServiceWindowFactory service_factory_;
    struct ServiceWindow {
        ServiceWindowKind kind;
        QPointer<QWidget> window;
    };
    QList<ServiceWindow> service_windows_;   // in the order they were made
    // The service window whose operation runs; its boxes are its own, so
    // that it stays in front once they close.
    QPointer<QWidget> operation_window_;
    QString dialog_file_name_;   // the file dialogs' kept name
    QString plan_name_;          // the heading of a sheet: the plan's file, or the radio it was read from
    bool shutting_down_ = false;
    bool start_port_tried_ = false;
    bool first_painted_ = false;
    QString report_;             // the report the status panel shows, until it goes
    bool writing_ = false;       // a write of the window is under way (its backup read done)
    RecentLinkLog link_log_memory_;
    std::unique_ptr<LinkLogLines> link_log_;   // keeps each operation of the link in link_log_memory_
    QString findings_profile_key_;   // empty: the profile the region suggests
    QLabel* findings_panel_ = nullptr;
    QPointer<PlanFindingsWindow> findings_window_;
};

}  // namespace tarvex
