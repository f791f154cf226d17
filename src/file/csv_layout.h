// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of the frequency list shared by its export and its import: the
// columns with their neutral values, the code kinds, and the cross modes
// that pair a Tx code kind with an Rx code kind.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tarvex::csv {

enum Column {
    Location, Name, Frequency, Duplex, Offset, Tone, RToneFreq, CToneFreq, DtcsCode,
    DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, UrCall,
    Rpt1Call, Rpt2Call, DvCode, kColumnCount
};

struct ColumnSpec {
    const char* name;      // as in the header line
    const char* neutral;   // what an unused or missing field holds
};
const std::array<ColumnSpec, kColumnCount>& columns();
// The header names in column order.
QStringList header_names();
// A record of neutral values.
QStringList neutral_record();

// The columns the radio has no place for; their content is reported once.
constexpr std::array<Column, 8> kUnkeptColumns{Name, Skip, Power, Comment,
                                               UrCall, Rpt1Call, Rpt2Call, DvCode};

enum class CodeKind { Off, Tone, Dcs };

// A code of the plan taken apart for the list: a tone as "88.5", a DCS code
// as three digits with its polarity.
struct CodeParts {
    CodeKind kind = CodeKind::Off;
    QString tone;           // "88.5", "100.0"
    QString dcs;            // "023"
    bool inverted = false;  // polarity R
};
// "OFF", a tone name ("67.0", "100") or a DCS name ("D023", "I023");
// nothing for any other text.
std::optional<CodeParts> code_parts(const QString& name);

struct CrossModeSpec {
    const char* name;
    CodeKind tx;
    CodeKind rx;
};
// Every CrossMode the import reads; the export takes the first that fits.
const std::array<CrossModeSpec, 8>& cross_modes();

}  // namespace tarvex::csv
