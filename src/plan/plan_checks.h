// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a plan: what a technician gets wrong and the radio holds happily
// (a duplicated channel, a Tx frequency the radio cannot reach, a wide channel
// where the rules want narrow, a repeater split that is not the band's). A
// check never refuses anything: the write-time rules (ChannelPlan::check_plan)
// decide what may go to the radio, the checks only tell.
//
// Each check is a small rule of its own (plan_check_rules.h); this runs them
// all over the channels in use, as the plan stands after its refresh (every
// Open, Read, Import and edit ends with one).

#include <QList>
#include <QString>

#include "plan/channel_plan.h"
#include "plan/region_profiles.h"

namespace tarvex {

enum class FindingLevel {
    Error,     // the radio will not work as meant
    Warning,   // probably not what was meant
    Note,
};

struct PlanFinding {
    int channel = 0;          // 1..25; 0: the radio-wide settings
    FindingLevel level = FindingLevel::Note;
    QString text;             // one sentence with the numbers, no full stop

    bool operator==(const PlanFinding&) const = default;
};

// Every finding, by channel (the settings first), each channel's in the order
// of the rules: the radio's limits, duplicates, the repeater offset, the codes
// of a split channel, intermodulation, the profile's own rules.
QList<PlanFinding> check_plan_findings(const ChannelPlan& plan, const RegionProfile& profile);

// "error", "warning", "note".
QString finding_level_name(FindingLevel level);
// A text of the findings (context "tarvex::PlanFindings") in the language the
// window installed; the command-line tool installs none and words them as written.
QString finding_words(const char* source);
// "ch 3  error  Tx 512.00000 MHz is outside the radio's band 400 to 490 MHz",
// "settings  note  ...".
QString finding_line(const PlanFinding& finding);

struct FindingCounts {
    int errors = 0;
    int warnings = 0;
    int notes = 0;

    int total() const { return errors + warnings + notes; }
};
FindingCounts count_findings(const QList<PlanFinding>& findings);
// "2 errors, 1 warning, no notes", "no findings".
QString findings_summary(const FindingCounts& counts);

}  // namespace tarvex
