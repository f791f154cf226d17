// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the checks of a plan and words their findings.

#include "plan/plan_checks.h"
#include "plan/plan_check_rules.h"
#include "plan/tuning.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

// A frequency text in whole Hz, and whether it had nothing below 1 Hz.
void read_hz(const QString& text, std::optional<long long>& hz, bool& whole)
{
    const auto mhz = parse_number(text);
    // An early return leaves hz empty and whole as the caller set it, so a text that is no number
    // does not also count as having digits below 1 Hz. The bound keeps the rounding in range: 1e9
    // MHz is 1e15 Hz, well within a long long.
    if (!mhz || std::fabs(*mhz) > 1e9)
        return;
    const double exact = *mhz * double(tuning::kHzPerMhz);
    hz = std::llround(exact);
    // The tolerance absorbs the binary error of the multiplication. 462.5625 comes out whole,
    // while 462.5625004 lies 0.4 Hz off, so it rounds to 462562500 Hz with whole false.
    whole = std::fabs(exact - double(*hz)) < 1e-3;
}

// `one` and `many` are marked for translation where they are named.
QString counted(int count, const char* one, const char* many)
{
    // Zero takes the plural word, as in "no errors"; only a count of exactly 1 takes the singular.
    if (count == 0)
        return finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "no %1")).arg(finding_words(many));
    return finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "%1 %2")).arg(count).arg(finding_words(count == 1 ? one : many));
}

}  // namespace

namespace checks {

Channels read_channels(const ChannelPlan& plan)
{
    Channels channels;
    for (int i = 0; i < plan.channels_in_use(); ++i) {
        CheckedChannel channel;
        channel.number = i + 1;
        // Points into the plan passed in, so the returned list must not outlive that plan.
        channel.row = &plan.rows[i];
        read_hz(channel.row->rx_freq, channel.rx_hz, channel.rx_whole_hz);
        read_hz(channel.row->tx_freq, channel.tx_hz, channel.tx_whole_hz);
        channels.append(channel);
    }
    return channels;
}

QString mhz_text(long long hz)
{
    return canonical_frequency(double(hz) / double(tuning::kHzPerMhz));
}

QString offset_text(long long hz)
{
    // The sign is written apart from the magnitude, so a zero offset also gets a "+". For -750000
    // Hz, "-" is put before the text of 0.75.
    return (hz < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        + plain_decimal(double(hz < 0 ? -hz : hz) / double(tuning::kHzPerMhz));
}

}  // namespace checks

QString finding_words(const char* source)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and returns the source text.
    return QCoreApplication::translate("tarvex::PlanFindings", source);
}

QList<PlanFinding> check_plan_findings(const ChannelPlan& plan, const RegionProfile& profile)
{
    const checks::Channels channels = checks::read_channels(plan);
    checks::Findings findings;
    checks::radio_limits(channels, findings);
    checks::duplicates(channels, findings);
    checks::repeater_offsets(channels, profile, findings);
    checks::split_codes(channels, findings);
    checks::intermodulation(channels, findings);
    checks::profile_rules(channels, profile, findings);
    // The rules append one after another over all channels, so the list arrives grouped by rule. A
    // stable sort on the channel alone regroups it and keeps the rule order within a channel;
    // channel 0, the settings, moves to the front.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const PlanFinding& a, const PlanFinding& b) { return a.channel < b.channel; });
    return findings;
}

QString finding_level_name(FindingLevel level)
{
    switch (level) {
    case FindingLevel::Error: return finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "error"));
    case FindingLevel::Warning: return finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "warning"));
    // Note shares the return below, which also gives a value outside the enumeration a name.
    case FindingLevel::Note: break;
    }
    return finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "note"));
}

QString finding_line(const PlanFinding& finding)
{
    const QString where = finding.channel == 0
                              ? finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "settings"))
                              : finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "ch %1")).arg(finding.channel);
    // All three texts go into one arg call, so a "%1" inside a finding's text is not taken for a
    // placeholder.
    return QStringLiteral("%1  %2  %3").arg(where, finding_level_name(finding.level), finding.text);
}

FindingCounts count_findings(const QList<PlanFinding>& findings)
{
    FindingCounts counts;
    for (const PlanFinding& finding : findings) {
        switch (finding.level) {
        case FindingLevel::Error: ++counts.errors; break;
        case FindingLevel::Warning: ++counts.warnings; break;
        case FindingLevel::Note: ++counts.notes; break;
        }
    }
    return counts;
}

QString findings_summary(const FindingCounts& counts)
{
    if (counts.total() == 0)
        return finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "no findings"));
    // Levels without findings are still named: a single error alone reads "1 error, no warnings,
    // no notes".
    return finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "%1, %2, %3"))
        .arg(counted(counts.errors, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "error"), QT_TRANSLATE_NOOP("tarvex::PlanFindings", "errors")),
             counted(counts.warnings, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "warning"), QT_TRANSLATE_NOOP("tarvex::PlanFindings", "warnings")),
             counted(counts.notes, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "note"), QT_TRANSLATE_NOOP("tarvex::PlanFindings", "notes")));
}

}  // namespace tarvex
