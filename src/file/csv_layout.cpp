// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/csv_layout.h"

#include "plan/channel_plan.h"

namespace tarvex::csv {

// Holds the column and cross mode tables of the frequency list and splits a plan's code name into
// its parts. The column table is positional: header_names and neutral_record walk it in order, so
// one Column value indexes the table and both lists.
const std::array<ColumnSpec, kColumnCount>& columns()
{
    // Entries must stay in the order of the Column enumerators. One too few still compiles and
    // leaves null pointers in the last place.
    static const std::array<ColumnSpec, kColumnCount> table{{
        {"Location", ""}, {"Name", ""}, {"Frequency", ""}, {"Duplex", ""},
        {"Offset", "0.000000"}, {"Tone", ""}, {"rToneFreq", "88.5"}, {"cToneFreq", "88.5"},
        {"DtcsCode", "023"}, {"DtcsPolarity", "NN"}, {"RxDtcsCode", "023"},
        {"CrossMode", "Tone->Tone"}, {"Mode", "FM"}, {"TStep", "5.00"}, {"Skip", ""},
        {"Power", ""}, {"Comment", ""}, {"URCALL", ""}, {"RPT1CALL", ""}, {"RPT2CALL", ""},
        {"DVCODE", ""},
    }};
    return table;
}

QStringList header_names()
{
    QStringList names;
    for (const ColumnSpec& spec : columns())
        names.append(QString::fromLatin1(spec.name));
    return names;
}

QStringList neutral_record()
{
    QStringList values;
    for (const ColumnSpec& spec : columns())
        values.append(QString::fromLatin1(spec.neutral));
    return values;
}

std::optional<CodeParts> code_parts(const QString& name)
{
    if (name == kNoCode)
        return CodeParts{};
    const bool dcs = name.startsWith(QLatin1Char('D'));
    // Four characters are a letter and three octal digits: "D023" passes, while "D089" is refused
    // at the 8 and never tried as a tone.
    if ((dcs || name.startsWith(QLatin1Char('I'))) && name.size() == 4) {
        const QString digits = name.mid(1);
        for (const QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('7'))
                return std::nullopt;
        }
        return CodeParts{CodeKind::Dcs, QString(), digits, !dcs};
    }
    const std::optional<double> hz = parse_number(name);
    if (!hz || *hz <= 0)
        return std::nullopt;
    // One fixed decimal gives a tone a single spelling: 100 becomes "100.0".
    return CodeParts{CodeKind::Tone, QString::number(*hz, 'f', 1), QString(), false};
}

// Each pairing of Tx and Rx kinds has one row, except Off with Off, which has none.
const std::array<CrossModeSpec, 8>& cross_modes()
{
    static const std::array<CrossModeSpec, 8> table{{
        {"Tone->Tone", CodeKind::Tone, CodeKind::Tone},
        {"Tone->DTCS", CodeKind::Tone, CodeKind::Dcs},
        {"DTCS->Tone", CodeKind::Dcs, CodeKind::Tone},
        {"->Tone", CodeKind::Off, CodeKind::Tone},
        {"->DTCS", CodeKind::Off, CodeKind::Dcs},
        {"DTCS->", CodeKind::Dcs, CodeKind::Off},
        {"DTCS->DTCS", CodeKind::Dcs, CodeKind::Dcs},
        // Read only: the export writes a lone Tx tone as "Tone".
        {"Tone->", CodeKind::Tone, CodeKind::Off},
    }};
    return table;
}

}  // namespace tarvex::csv
