// SPDX-License-Identifier: GPL-3.0-or-later
// A frequency list in: every row checked against what the radio can hold,
// every problem listed by its Location, and nothing half-imported.

#include <QSet>

#include <algorithm>
#include <cmath>

#include "file/channel_csv.h"
#include "file/file_words.h"
#include "file/csv_layout.h"
#include "file/csv_text.h"
#include "plan/code_tables.h"
#include "plan/tuning.h"

namespace tarvex {
namespace {

using namespace csv;

// The same text selects the code list in CodeTables and is stored as the plan's model, so both
// uses must keep to this one constant.
const QString kProfessional = QStringLiteral("2:Professional");

// A row of the list, its fields in our column order.
struct ListRow {
    // Taken from the Location column, or counted up from 1 when the list has no such column. It
    // orders the rows and labels their problems; it does not become the channel number.
    int location = 0;
    QStringList fields;
    // Runs parallel to the list of unknown column positions: entry u belongs to unknown[u].
    QStringList others;   // the fields of the columns that are none of ours
};

// What a row becomes in the plan.
struct ChannelValues {
    QString rx_freq, tx_freq, rx_code, tx_code, bandwidth;
};

// The two code lists a name may come from.
struct CodeLists {
    QSet<QString> normal;
    QSet<QString> professional;

    CodeLists()
    {
        // The order matters: the names offered by the fresh tables are taken as the Normal list
        // before the model is switched. Both sets are kept, so that a code can be accepted from
        // either list and later traced to the one that holds it.
        CodeTables tables;
        const QStringList normal_names = tables.offered();
        normal = QSet<QString>(normal_names.begin(), normal_names.end());
        tables.select_model(kProfessional);
        const QStringList professional_names = tables.offered();
        professional = QSet<QString>(professional_names.begin(), professional_names.end());
    }
    bool holds(const QString& name) const { return normal.contains(name) || professional.contains(name); }
};

// Turns one row into channel values, or says everything that keeps it out.
class RowReader {
public:
    // Row and lists are held by reference and must outlive the reader.
    RowReader(const ListRow& row, const CodeLists& lists) : row_(row), lists_(lists) {}

    // The checks go on after a problem, so that one pass collects what is wrong with the
    // frequencies, the codes and the mode. Values filled in halfway are dropped when there was any
    // problem.
    std::optional<ChannelValues> read()
    {
        ChannelValues values;
        const std::optional<long long> rx_hz = frequency(Frequency, QStringLiteral("Frequency"));
        // The Tx frequency may be worked out from the Rx frequency, so it is not tried when that
        // one failed; the report then names the cause and no follow-up error.
        const std::optional<long long> tx_hz = rx_hz ? tx_frequency(*rx_hz) : std::nullopt;
        if (rx_hz)
            values.rx_freq = canonical_frequency(double(*rx_hz) / 1e6);
        if (tx_hz)
            values.tx_freq = canonical_frequency(double(*tx_hz) / 1e6);
        read_codes(values);
        read_mode(values);
        if (!problems_.isEmpty())
            return std::nullopt;
        return values;
    }
    const QStringList& problems() const { return problems_; }

private:
    QString field(Column column) const { return row_.fields[column]; }
    QString column_name(Column column) const { return QString::fromLatin1(columns()[column].name); }
    // Said once, however many of the row's fields lead to it (TSQL takes
    // both codes from CToneFreq).
    void problem(const QString& text)
    {
        if (!problems_.contains(text))
            problems_.append(text);
    }

    std::optional<double> number(Column column)
    {
        const std::optional<double> value = parse_number(field(column));
        if (!value)
            problem(FileWords::tr("%1 \"%2\" is not a number").arg(column_name(column), field(column)));
        return value;
    }

    // A frequency the radio can hold, in Hz.
    std::optional<long long> held(double mhz, const QString& what)
    {
        // Works in whole Hz, where the band and raster tests are exact. The band comes first and
        // returns, so a frequency outside it gets one message and not a second one about the
        // raster.
        const long long hz = std::llround(mhz * 1e6);
        const QString shown = QString::number(mhz, 'f', 6);
        if (tuning::outside_band_hz(hz)) {
            problem(FileWords::tr("%1 %2 MHz is outside the radio's %3 to %4 MHz")
                        .arg(what, shown)
                        .arg(tuning::kBandLowMhz)
                        .arg(tuning::kBandHighMhz));
            return std::nullopt;
        }
        // Rounding to Hz must not hide digits the radio cannot hold: 433.0000004 MHz is
        // 433000000.4 Hz and would round onto the raster, but it lies 0.4 Hz off and is refused.
        // The 0.01 Hz leaves room for the tiny errors of binary fractions.
        if (std::abs(mhz * 1e6 - double(hz)) > 0.01 || !tuning::on_a_raster_hz(hz)) {
            problem(FileWords::tr("%1 %2 MHz lies on neither the %3 kHz nor the %4 kHz raster")
                        .arg(what, shown)
                        .arg(tuning::kCoarseRasterKhz)
                        .arg(tuning::kFineRasterKhz));
            return std::nullopt;
        }
        return hz;
    }

    std::optional<long long> frequency(Column column, const QString& what)
    {
        const std::optional<double> mhz = number(column);
        return mhz ? held(*mhz, what) : std::nullopt;
    }

    std::optional<long long> tx_frequency(long long rx_hz)
    {
        // An empty Duplex sends on the Rx frequency, which has passed its checks already. The
        // other forms go through held() themselves, since a good Rx frequency and a good offset
        // can still add up to a Tx frequency outside the band.
        const QString duplex = field(Duplex);
        if (duplex.isEmpty())
            return rx_hz;
        if (duplex == QStringLiteral("split"))
            return frequency(Offset, FileWords::tr("Tx frequency"));
        if (duplex == QStringLiteral("+") || duplex == QStringLiteral("-")) {
            const std::optional<double> offset = number(Offset);
            if (!offset)
                return std::nullopt;
            const double sign = duplex == QStringLiteral("+") ? 1 : -1;
            // The offset is in MHz, so the Rx frequency goes back to MHz first: 439000000 Hz with
            // "-" and 7.6 gives 431.4 MHz.
            return held(double(rx_hz) / 1e6 + sign * *offset, FileWords::tr("Tx frequency"));
        }
        if (duplex == QStringLiteral("off"))
            problem(FileWords::tr("Duplex \"off\" (receive only): the radio cannot keep one channel "
                                   "from transmitting"));
        else
            problem(FileWords::tr("Duplex \"%1\" is none of \"\", \"+\", \"-\", \"split\"").arg(duplex));
        return std::nullopt;
    }

    // A code name of either list, or a problem.
    QString listed(const QString& name, const QString& what)
    {
        // The empty name returned on failure never reaches a plan, because the recorded problem
        // makes read() give nothing.
        if (lists_.holds(name))
            return name;
        problem(FileWords::tr("%1 %2 is in neither model's code list").arg(what, name));
        return QString();
    }

    QString tone(Column column)
    {
        const std::optional<double> hz = number(column);
        if (!hz)
            return QString();
        // Builds the name in the spelling of the code lists: 88.5 becomes "88.5", while 100
        // becomes "100.0", is not found, and is tried again as "100".
        QString name = QString::number(*hz, 'f', 1);
        // The lists write the whole tones 100 and 123 without a decimal.
        if (!lists_.holds(name) && name.endsWith(QStringLiteral(".0")))
            name.chop(2);
        return listed(name, FileWords::tr("tone"));
    }

    QString dcs(Column column, int polarity_letter)
    {
        // One to three octal digits pass here. The check only covers the form; whether such a code
        // exists is decided by listed().
        const QString digits = field(column);
        const bool octal = !digits.isEmpty() && digits.size() <= 3
                           && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                                  return c >= QLatin1Char('0') && c <= QLatin1Char('7');
                              });
        if (!octal) {
            problem(FileWords::tr("%1 \"%2\" is no DCS code").arg(column_name(column), digits));
            return QString();
        }
        // Needs polarities_ checked by read_codes, or the index could lie outside the text. Letter
        // 0 belongs to Tx and letter 1 to Rx. Digits "23" with R become "I023", with N "D023"; the
        // padding restores zeros that a spreadsheet dropped.
        const QChar polarity = polarities_.at(polarity_letter);
        const QString name = QString(polarity == QLatin1Char('R') ? QLatin1Char('I') : QLatin1Char('D'))
                             + digits.rightJustified(3, QLatin1Char('0'));
        return listed(name, FileWords::tr("DCS code"));
    }

    QString code(CodeKind kind, Column tone_column, Column dcs_column, int polarity_letter)
    {
        // Only the column that the kind calls for is read, so leftover text in an unused tone or
        // DCS column causes no problem.
        switch (kind) {
        case CodeKind::Off: return kNoCode;
        case CodeKind::Tone: return tone(tone_column);
        case CodeKind::Dcs: return dcs(dcs_column, polarity_letter);
        }
        return QString();
    }

    void read_codes(ChannelValues& values)
    {
        // Checked ahead of the tone mode and for every row, DCS or not, because dcs() later picks
        // its letter by position. Small letters are accepted, and an empty field stands for normal
        // polarity on both sides.
        polarities_ = field(DtcsPolarity).toUpper();
        if (polarities_.isEmpty())
            polarities_ = QStringLiteral("NN");
        if (polarities_.size() != 2
            || !std::all_of(polarities_.begin(), polarities_.end(),
                            [](QChar c) { return c == QLatin1Char('N') || c == QLatin1Char('R'); })) {
            problem(FileWords::tr("DtcsPolarity \"%1\" is not two letters N or R").arg(field(DtcsPolarity)));
            return;
        }
        const QString mode = field(Tone);
        CodeKind tx = CodeKind::Off;
        CodeKind rx = CodeKind::Off;
        // These defaults suit Tone and Cross, where each side has its own column. TSQL turns the
        // Tx tone to CToneFreq and DTCS turns the Rx code to DtcsCode, so in those modes one
        // column serves both sides.
        Column rx_dcs = RxDtcsCode;
        Column tx_tone = RToneFreq;
        if (mode == QStringLiteral("Tone")) {
            tx = CodeKind::Tone;
        } else if (mode == QStringLiteral("TSQL")) {
            tx = rx = CodeKind::Tone;
            tx_tone = CToneFreq;
        } else if (mode == QStringLiteral("DTCS")) {
            tx = rx = CodeKind::Dcs;
            rx_dcs = DtcsCode;
        } else if (mode == QStringLiteral("Cross")) {
            // The table is the one the export picks its names from, so a Cross pair written there
            // is read back as the same two kinds.
            const auto& modes = cross_modes();
            const auto it = std::find_if(modes.begin(), modes.end(), [this](const CrossModeSpec& spec) {
                return field(CrossMode) == QLatin1String(spec.name);
            });
            if (it == modes.end()) {
                problem(FileWords::tr("CrossMode \"%1\" is unknown").arg(field(CrossMode)));
                return;
            }
            tx = it->tx;
            rx = it->rx;
        } else if (mode == QStringLiteral("TSQL-R") || mode == QStringLiteral("DTCS-R")) {
            problem(FileWords::tr("Tone \"%1\" (reverse squelch) is nothing the radio can do").arg(mode));
            return;
        } else if (!mode.isEmpty()) {
            problem(FileWords::tr("Tone \"%1\" is no tone mode").arg(mode));
            return;
        }
        // With TSQL and CToneFreq 88.5 both codes become "88.5", whatever rToneFreq holds. With
        // DTCS, DtcsCode 023 and polarity "NR" the Tx code is "D023" and the Rx code "I023".
        values.tx_code = code(tx, tx_tone, DtcsCode, 0);
        values.rx_code = code(rx, CToneFreq, rx_dcs, 1);
    }

    void read_mode(ChannelValues& values)
    {
        // An empty mode counts as FM and so as wide. The comparison ignores case, but the message
        // quotes the field as it was written.
        const QString mode = field(Mode).toUpper();
        if (mode.isEmpty() || mode == QStringLiteral("FM"))
            values.bandwidth = QStringLiteral("wide");
        else if (mode == QStringLiteral("NFM"))
            values.bandwidth = QStringLiteral("narrow");
        else
            problem(FileWords::tr("Mode \"%1\": the radio works in FM and NFM only").arg(field(Mode)));
    }

    const ListRow& row_;
    const CodeLists& lists_;
    QString polarities_;
    QStringList problems_;
};

CsvImport refuse(const ChannelPlan& base, QList<CsvNote> refusals)
{
    // The result carries the base plan unchanged, so a caller that takes over the plan without a
    // look at `refused` loses nothing. Warnings gathered before the refusal are not passed on.
    CsvImport import;
    import.refused = true;
    import.refusals = std::move(refusals);
    import.plan = base;
    return import;
}

// The header's column of each of ours, -1 when it has none.
std::array<int, kColumnCount> header_positions(const QStringList& header)
{
    std::array<int, kColumnCount> positions;
    positions.fill(-1);
    for (int column = 0; column < kColumnCount; ++column) {
        for (int i = 0; i < header.size(); ++i) {
            // Header names match without regard to case or surrounding blanks, and the first match
            // wins.
            if (header[i].trimmed().compare(QLatin1String(columns()[column].name), Qt::CaseInsensitive) == 0) {
                positions[column] = i;
                break;
            }
        }
    }
    return positions;
}

// The header's columns that are none of ours, by their place in a record.
QList<int> unknown_positions(const QStringList& header, const std::array<int, kColumnCount>& positions)
{
    // A second column with a name already found is not in positions and therefore lands here too;
    // its content is reported as left out instead of being lost without a word.
    QList<int> unknown;
    for (int i = 0; i < header.size(); ++i) {
        if (std::find(positions.begin(), positions.end(), i) == positions.end())
            unknown.append(i);
    }
    return unknown;
}

// How the report names a column of the header that is none of ours.
QString unknown_column_name(const QStringList& header, int position)
{
    const QString name = header[position].trimmed();
    return name.isEmpty() ? FileWords::tr("the unnamed column %1").arg(position + 1) : name;
}

// The names of the columns the radio cannot keep that hold something: ours
// it has no place for, then those it does not know at all.
QStringList unkept_content(const QList<ListRow>& rows, const QStringList& header, const QList<int>& unknown)
{
    // A column is named once, however many rows fill it, and one that is empty throughout is not
    // named, so an ordinary export with unused columns raises no warning.
    QStringList names;
    for (Column column : kUnkeptColumns) {
        for (const ListRow& row : rows) {
            if (!row.fields[column].isEmpty()) {
                names.append(QString::fromLatin1(columns()[column].name));
                break;
            }
        }
    }
    for (qsizetype u = 0; u < unknown.size(); ++u) {
        for (const ListRow& row : rows) {
            if (!row.others[u].isEmpty()) {
                names.append(unknown_column_name(header, unknown[u]));
                break;
            }
        }
    }
    return names;
}

QString unkept_warning(const QStringList& names)
{
    return names.size() == 1
               ? FileWords::tr("The radio has no place for %1; it was left out.").arg(names.first())
               : FileWords::tr("The radio has no place for %1; they were left out.")
                     .arg(names.join(QStringLiteral(", ")));
}

QString joined_numbers(const QList<ListRow>& rows)
{
    QStringList numbers;
    for (const ListRow& row : rows)
        numbers.append(QString::number(row.location));
    return numbers.join(QStringLiteral(", "));
}

}  // namespace

CsvImport import_csv(const QByteArray& bytes, const ChannelPlan& base)
{
    const QList<QStringList> records = parse_csv(bytes);
    const std::array<int, kColumnCount> positions =
        records.isEmpty() ? std::array<int, kColumnCount>{} : header_positions(records.first());
    // The test for no records has to stay along with the position test: without a header the array
    // is all zeros, which would read as a Frequency column found in first place.
    if (records.isEmpty() || positions[Frequency] < 0)
        return refuse(base, {{std::nullopt, FileWords::tr("The list has no header line naming a Frequency column.")}});

    const QStringList& header = records.first();
    const QList<int> unknown = unknown_positions(header, positions);
    QList<CsvNote> refusals;
    QList<ListRow> rows;
    for (qsizetype r = 1; r < records.size(); ++r) {
        ListRow row;
        for (int column = 0; column < kColumnCount; ++column) {
            const int at = positions[column];
            // Only a missing column or a row that ends early takes the neutral value. A field that
            // is present but empty stays empty, and the row's reader decides what that means.
            row.fields.append(at >= 0 && at < records[r].size()
                                  ? records[r][at].trimmed()
                                  : QString::fromLatin1(columns()[column].neutral));
        }
        // value() gives an empty text past the end of a short row, so the entries stay in step
        // with `unknown`.
        for (int at : unknown)
            row.others.append(records[r].value(at).trimmed());
        // A row without a frequency or without a Location is no row, as a
        // blank line is none.
        if (row.fields[Frequency].isEmpty() || (positions[Location] >= 0 && row.fields[Location].isEmpty()))
            continue;
        bool whole = true;
        // Without a Location column the rows are numbered in file order, so they can neither clash
        // nor fail to read. Otherwise toInt also clears `whole` for a number too large for an int.
        row.location = positions[Location] < 0 ? int(rows.size()) + 1 : row.fields[Location].toInt(&whole);
        if (!whole) {
            // There is no number to label this note with, so the text quotes the field. The row is
            // left out of the further checks, but the refusal alone keeps the whole list from
            // being imported.
            refusals.append({std::nullopt, FileWords::tr("The row with Location \"%1\": it is not a whole number.")
                                               .arg(row.fields[Location])});
            continue;
        }
        rows.append(row);
    }
    // If rows were found but none had a usable Location, the refusals already say so; this
    // sentence is only for a list with nothing in it.
    if (rows.isEmpty() && refusals.isEmpty())
        return refuse(base, {{std::nullopt, FileWords::tr("The list holds no row with a frequency.")}});

    std::stable_sort(rows.begin(), rows.end(),
                     [](const ListRow& a, const ListRow& b) { return a.location < b.location; });
    // After the sort equal Locations stand side by side, so comparing neighbours finds them. This
    // runs before the list is cut to 25 rows, so a double among the later rows refuses the list as
    // well.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (rows[i].location == rows[i - 1].location)
            refusals.append({rows[i].location, FileWords::tr("the Location comes twice.")});
    }

    QList<CsvNote> warnings;
    // The cut follows the sort, so the lowest Locations stay. It comes before the rows are read,
    // so a bad frequency or code in a row that is left out does not refuse the list.
    if (rows.size() > kRowCount) {
        warnings.append({std::nullopt, FileWords::tr("The radio holds 25 channels; Locations %1 were left out.")
                                           .arg(joined_numbers(rows.mid(kRowCount)))});
        rows.resize(kRowCount);
    }

    const CodeLists lists;
    QList<ChannelValues> channels;
    // Reading goes on after a row fails, so that the user sees the problems of the whole list at
    // once.
    for (const ListRow& row : rows) {
        RowReader reader(row, lists);
        if (const std::optional<ChannelValues> values = reader.read())
            channels.append(*values);
        else
            refusals.append({row.location, reader.problems().join(QStringLiteral("; ")) + QLatin1Char('.')});
    }
    // Nothing past this point refuses the list. `channels` now holds one entry for each remaining
    // row, in the order of their Locations.
    if (!refusals.isEmpty())
        return refuse(base, refusals);

    // Looks only at the rows that are imported; a comment in a row beyond the 25th does not count
    // here.
    const QStringList unkept = unkept_content(rows, header, unknown);
    if (!unkept.isEmpty())
        warnings.append({std::nullopt, unkept_warning(unkept)});

    CsvImport import;
    import.plan = base;
    ChannelPlan& plan = import.plan;
    QStringList professional_only;
    for (const ChannelValues& channel : channels) {
        for (const QString& code : {channel.rx_code, channel.tx_code}) {
            // Rx and Tx codes are gathered together and each name is kept once, in channel order,
            // for the warning below.
            if (!lists.normal.contains(code) && !professional_only.contains(code))
                professional_only.append(code);
        }
    }
    // A plan that is Professional already needs neither the switch nor the warning.
    if (!professional_only.isEmpty() && plan.settings.model != kProfessional) {
        // The model text is set first because switch_model() takes no argument and goes by the
        // plan. Both come before the codes are written into the rows, so the new codes arrive in a
        // plan that already has the list holding them.
        plan.settings.model = kProfessional;
        plan.switch_model();
        warnings.append({std::nullopt, FileWords::tr("Only the Professional code list holds %1; the plan is now "
                                                      "\"2:Professional\".")
                                           .arg(professional_only.join(QStringLiteral(", ")))});
    }
    // The cut to kRowCount above keeps this index inside the plan's rows. Channels are filled
    // without gaps: Locations 5, 9 and 12 become channels 1, 2 and 3.
    for (qsizetype i = 0; i < channels.size(); ++i) {
        ChannelRow& row = plan.rows[i];
        row.rx_freq = channels[i].rx_freq;
        row.tx_freq = channels[i].tx_freq;
        row.rx_code = channels[i].rx_code;
        row.tx_code = channels[i].tx_code;
        row.bandwidth = channels[i].bandwidth;
        // A chooser still open in the base plan is closed before the refresh below, which commits
        // choosers; the codes now come from the list.
        row.rx_chooser.open = row.tx_chooser.open = false;
    }
    // Rows past this count keep what the base plan had in them. The count has to be set before the
    // refresh and before the rows in use are enabled, so that both see the new number.
    plan.channel_count = QString::number(channels.size());
    plan.refresh_and_commit_choosers();
    plan.enable_rows_in_use();
    import.channels = int(channels.size());
    import.warnings = warnings;
    return import;
}

QStringList csv_import_report(const CsvImport& import)
{
    QStringList lines;
    for (const QList<CsvNote>* notes : {&import.refusals, &import.warnings}) {
        // Refusals about a row hold its problems joined by semicolons, so one row gives one line
        // such as "Location 7: ...", apart from a line of its own for a Location that comes twice.
        for (const CsvNote& note : *notes)
            lines.append(note.location ? FileWords::tr("Location %1: %2").arg(*note.location).arg(note.text)
                                       : note.text);
    }
    return lines;
}

SmallFileRead read_csv_list(const QString& path)
{
    // A list of 25 channels is a few kilobytes; a spreadsheet's export of
    // a whole repeater directory stays well below this.
    constexpr qint64 kMaxListBytes = 4 * 1024 * 1024;
    return read_small_file(path, kMaxListBytes, QStringLiteral("it is far too large to be a frequency list"));
}

}  // namespace tarvex
