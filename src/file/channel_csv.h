// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plan as a frequency list in the common spreadsheet format of radio
// programmers: one row per memory, a header line naming the columns
//
//   Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,
//   DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,
//   RPT1CALL,RPT2CALL,DVCODE
//
// Frequencies in MHz with six decimals; the Tx frequency as Duplex "+" or "-"
// with Offset (or "split" with the Tx frequency in Offset); the pair of codes
// as a tone mode ("", "Tone", "TSQL", "DTCS", "Cross" with CrossMode) over the
// columns rToneFreq (Tx tone), cToneFreq (tone squelch), DtcsCode (Tx DCS),
// RxDtcsCode (Rx DCS) and DtcsPolarity (N or R, Tx then Rx); "NFM" narrow,
// "FM" wide. The channel file stays the lossless form of a plan; this is for
// trading lists with other tools and spreadsheets.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "file/small_file.h"
#include "plan/channel_plan.h"

namespace tarvex {

struct CsvExport {
    QByteArray bytes;    // the list, when error is empty
    QString error;       // why the plan cannot be written as a list
};

// The channels in use (1 to channel_count) as Locations 1..n, after the
// refresh a write runs. Fails on a frequency that is not a number or a code
// that is no code name, which no list could carry.
CsvExport export_csv(const ChannelPlan& plan);

// A channel that sends elsewhere than it listens, as radio people write it:
// the direction of the Tx frequency from the Rx frequency ("+" or "-") and the
// distance between them in MHz with six decimals ("5.000000").
struct DuplexShift {
    QString direction;
    QString offset_mhz;
};
// Nothing for a channel that sends where it listens.
std::optional<DuplexShift> duplex_shift(const ChannelRow& channel);

// One thing the import has to say, about one row (by its Location) or the
// whole list (location empty).
struct CsvNote {
    std::optional<int> location;
    QString text;
};

struct CsvImport {
    bool refused = false;       // nothing was imported; `refusals` say why
    QList<CsvNote> refusals;
    QList<CsvNote> warnings;    // imported all the same; this was not kept
    int channels = 0;           // channels imported
    ChannelPlan plan;           // the base plan with the list in it, unless refused
};

// Reads a list onto `base`: the rows with a frequency, in ascending Location
// order, become channels 1, 2, ... and the channel count their number; the
// other rows and settings of base stay. Columns are found by their header
// names in any order; a missing column or trailing field takes the format's
// neutral value. A code found only in the Professional list switches a
// Normal plan to Professional, as opening a file would.
//
// Refused, every problem listed: no header naming Frequency, no row with a
// frequency, a Location that is no whole number or comes twice, a number that
// does not read, a frequency outside 400..490 MHz or off the 5 and 6.25 kHz
// rasters, a code neither model's list holds, reverse squelch (TSQL-R,
// DTCS-R), Duplex "off", a mode other than FM and NFM, an unknown tone mode,
// CrossMode, Duplex or polarity. Only warned: rows past the 25th (left out
// and listed), names, comments and other columns the radio has no place for
// (said once), the switch to Professional.
CsvImport import_csv(const QByteArray& bytes, const ChannelPlan& base);

// The list file read whole for import_csv: a regular file of a size a
// frequency list can have (a pipe or /dev/zero is refused unread).
SmallFileRead read_csv_list(const QString& path);

// The report of an import as lines: "Location 7: ...", or the sentence alone
// for the whole list; refusals first.
QStringList csv_import_report(const CsvImport& import);

}  // namespace tarvex
