// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel plan: 25 rows, the radio-wide settings and the refresh
// operations that keep the texts consistent. Every field is held as the very
// text the main window shows; numbers are parsed from it with "." as the
// decimal point whatever the locale. No widgets here: the grid is a view.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "plan/code_tables.h"
#include "plan/outcome.h"
#include "plan/plan_changes.h"
#include "plan/tuning.h"

namespace tarvex {

constexpr int kRowCount = 25;

// A code chooser (the drop-down that stands over a code cell while the user
// picks a code). Closed: the cell shows the field. Open: the chooser shows
// `text`, and the field keeps the text from before the opening until the
// chooser is committed.
struct CodeChooser {
    bool open = false;
    QString text;

    // A closed chooser's text is hidden and replaced on the next opening, so
    // only an open chooser's text counts.
    bool operator==(const CodeChooser& other) const
    {
        return open == other.open && (!open || text == other.text);
    }
};

struct ChannelRow {
    QString rx_freq;
    QString tx_freq;
    QString rx_code;
    QString tx_code;
    QString bandwidth;
    qint16 rx_step_flag = 0;   // 1: on the 6.25 kHz raster, 0: on the 5 kHz raster
    qint16 tx_step_flag = 0;
    bool enabled = true;
    CodeChooser rx_chooser;
    CodeChooser tx_chooser;

    bool operator==(const ChannelRow&) const = default;
};

struct RadioSettings {
    QString model = QStringLiteral("1:Normal");
    QString tx_enable = QStringLiteral("Enable");
    QString busy_lock = QStringLiteral("OFF");
    QString fsk = QStringLiteral("OFF");
    QString region_text = QStringLiteral("4:custom");   // the text of the region chooser
    qint16 region_index = 3;

    bool operator==(const RadioSettings&) const = default;
};

// The region list, in the order whose positions travel to the radio.
const QStringList& region_list();
// "1" .. "25" and "100" .. "900", the choice lists of the two Channel Edit choosers.
const QStringList& channel_count_list();
const QStringList& freq_step_list();
// The choices of the radio-wide settings: the model, Tx and the two switches
// (busy channel lock, FSK).
const QStringList& model_list();
const QStringList& tx_enable_list();
const QStringList& off_on_list();
// The two bandwidths a channel can have.
const QStringList& bandwidth_list();

// Outcome of the write-time rules.
struct PlanViolation {
    int row = -1;          // row index of the violation, -1 for the rules without one
    QString message;       // the exact text shown in the "NOTE" box
    QString detail{};      // which channel, side and text, where the message does not say
};

enum class Side { Rx, Tx };

class ChannelPlan {
public:
    // The default plan of start-up.
    ChannelPlan();

    // --- what changed --------------------------------------------------------
    // Views connect here. Every operation below announces what it touched; a
    // write to the fields from outside is announced by its writer.
    PlanChanges& changes() { return notifier_.changes(); }
    void announce_rows(int first, int last) { notifier_.rows(first, last); }
    void announce_settings() { notifier_.settings(); }
    void announce_all();
    // Becomes a copy of another plan (an undo, say) and announces it.
    void replace_with(const ChannelPlan& other);

    // --- edits of single fields, announced ------------------------------------
    void set_row_text(int row, QString ChannelRow::*field, const QString& text);
    void set_radio_setting(QString RadioSettings::*field, const QString& text);
    void set_channel_count(const QString& text);
    void set_freq_step(const QString& text);

    std::array<ChannelRow, kRowCount> rows;
    QString channel_count = QStringLiteral("25");
    QString freq_step = QStringLiteral("100");
    RadioSettings settings;
    qint16 band_base = tuning::kBandLowMhz;        // Rx raster test and step counts start here
    qint16 tx_base = tuning::kTxRasterBaseMhz;     // the Tx raster test starts here
    CodeTables codes;               // code_slots, last_offered_position, the offered list
    QString window_caption;         // set by a region preset ("USA", ...); empty until then

    // --- refresh operations -------------------------------------------------
    // Each fails (BadInput, naming the channel, the side and the text) when it
    // met a frequency text that is not a number (or one whose offset does not
    // fit the radio's single-precision arithmetic); it then stopped at that text, left the rows it had not reached as they were,
    // and refresh_frequencies formatted nothing. refresh_and_commit_choosers still commits open choosers.
    // enable_rows_in_use reads channel_count through channels_in_use().
    void update_region_and_bases();
    Outcome set_step_flags();
    Outcome refresh_frequencies();
    void enable_rows_in_use();
    Outcome refresh_and_commit_choosers();
    // The first violation of the write-time rules, or nothing when the plan passes:
    // the frequency rules over the rows, then codes and bandwidths the radio
    // can hold, then a region and a number of channels that it can hold.
    std::optional<PlanViolation> check_plan() const;

    // --- code lists and model ---------------------------------------------
    void switch_model();
    QStringList offered_codes() const { return codes.offered(); }
    // Whether a code name is on offer for the plan's model, as a pick gives it.
    bool code_on_offer(const QString& name) const { return codes.position_of(name) < codes.offered_count(); }

    // --- region presets ----------------------------------------------------
    // Fills the plan from the region in settings.region_text (no refresh first).
    void apply_region_preset();
    // The user picks a region from the list: the region text, refresh_and_commit_choosers, then
    // apply_region_preset.
    void pick_region(const QString& region_text);

    // --- chooser events (the plan side of the grid's events) -----------------
    // A choice from the list of a Tx code chooser, the channel-count or the
    // fill-step chooser: enable_rows_in_use then refresh_frequencies.
    void refresh_after_choice();
    // The text of an Rx code chooser changed (typed or set by the program; the
    // program's own settings of it always raise this event too).
    void on_rx_chooser_text_changed(int row, const QString& text);
    // Opening a code chooser of row r (a click on its cell).
    void open_code_chooser(Side column, int row);
    // A pick in an open Tx chooser: sets the chooser's text only. The pick is
    // also a choice from the list, so the view follows it with refresh_after_choice().
    void set_tx_chooser_text(int row, const QString& text);
    // The bandwidth toggle of a click in the bandwidth cell.
    void toggle_bandwidth(int row);
    // The fill buttons "Rx" and "Tx". Returns false (and changes nothing) when the
    // step or the first row's frequency is not a number.
    bool fill_frequencies(Side column);
    // Key filter of the Rx frequency cells: true when the character is accepted.
    static bool rx_freq_key_accepted(QChar c);

    // Number of rows in use, as enable_rows_in_use reads channel_count.
    int channels_in_use() const;

    // Commits every open chooser of one column into its row and closes it.
    void commit_choosers(Side column);
    // Rewrites frequency texts in canonical form, formatting only (no raster move).
    void format_frequencies(Side column);

    // Equal when they show and send the same; stale code slots do not count.
    bool operator==(const ChannelPlan& other) const;

private:
    // Gathers what nested operations announce into one announcement.
    PlanNotifier::Batch batch() { return PlanNotifier::Batch(notifier_); }

    PlanNotifier notifier_;
};

// --- text forms ---------------------------------------------------------------

// Parses a plan number with "." as the decimal point; nothing if it is not a number.
std::optional<double> parse_number(const QString& text);
// The canonical frequency form "000.00000": empty stays empty, a text that is
// not a number stays as it is.
QString canonical_frequency(const QString& text);
// The same in place: a text already canonical is left untouched.
void make_canonical_frequency(QString& text);
QString canonical_frequency(double mhz);
// Shortest plain decimal text of a number rounded to the given significant
// digits, never with an exponent ("462.5625", "450", "0.005").
constexpr int kPlainDecimalDigits = 15;
QString plain_decimal(double value, int significant_digits = kPlainDecimalDigits);
// canonical_frequency(plain_decimal(mhz)), made without the text in between:
// a frequency as a read decodes it from the radio's step count.
QString canonical_frequency_of_plain_decimal(double mhz);
// The number a text starts with, 0 when it starts with none ("45.0x" gives 45,
// "abc" gives 0): the reading of the write-time range rule.
double leading_number(const QString& text);

}  // namespace tarvex
