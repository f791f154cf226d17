// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a plan: each rule's findings and their absence at the edge,
// the region profiles against their regulations' tables, and how findings
// are ordered, worded and counted.

#include <QTest>

#include "plan/plan_check_rules.h"
#include "plan/plan_checks.h"
#include "plan/region_profiles.h"

using namespace tarvex;

namespace {

// A plan whose channels in use are `channels`, each "RX TX RXCODE TXCODE BW"
// with the last three optional (OFF OFF narrow).
ChannelPlan plan_of(const QStringList& channels)
{
    ChannelPlan plan;
    for (int i = 0; i < channels.size(); ++i) {
        // Splitting keeps empty parts, so a leading space gives an empty Rx text followed by the
        // Tx. The "empty" case below depends on this.
        const QStringList f = channels[i].split(QLatin1Char(' '));
        ChannelRow& row = plan.rows[i];
        row.rx_freq = f.value(0);
        // A missing Tx falls back to the Rx just stored, which makes a lone frequency a simplex
        // channel. The Rx therefore has to be set first.
        row.tx_freq = f.value(1, row.rx_freq);
        row.rx_code = f.value(2, kNoCode);
        row.tx_code = f.value(3, kNoCode);
        row.bandwidth = f.value(4, QStringLiteral("narrow"));
    }
    // The count is kept as text, like the field the user types into, and it decides how many rows
    // the checks look at. The rows after it keep their default contents.
    plan.channel_count = QString::number(channels.size());
    return plan;
}

// Gives the tests a profile by reference, so a wrong key is caught by the assert in a debug build
// instead of being passed on as a null pointer.
const RegionProfile& profile(const char* key)
{
    const RegionProfile* found = find_region_profile(QLatin1String(key));
    Q_ASSERT(found);
    return *found;
}

using Rule = void (*)(const checks::Channels&, const RegionProfile&, checks::Findings&);

// Comparing the worded lines checks the channel, the level and the message in one go, so a change
// of wording in a rule has to be made here too.
QStringList lines_of(const QList<PlanFinding>& findings)
{
    QStringList lines;
    for (const PlanFinding& finding : findings)
        lines.append(finding_line(finding));
    return lines;
}

// Runs one rule by itself, without check_plan_findings(), so the lines come in the order the rule
// adds them and no other rule's findings mix in.
QStringList rule_lines(Rule rule, const QStringList& channels, const char* key = "none")
{
    const ChannelPlan plan = plan_of(channels);
    checks::Findings findings;
    rule(checks::read_channels(plan), profile(key), findings);
    return lines_of(findings);
}

// The rules that know no profile, in the shape of those that do.
void radio_limits(const checks::Channels& c, const RegionProfile&, checks::Findings& f) { checks::radio_limits(c, f); }
// These wrappers take the profile and drop it, which gives these rules the Rule signature and lets
// compare_rule() run them like the others.
void duplicates(const checks::Channels& c, const RegionProfile&, checks::Findings& f) { checks::duplicates(c, f); }
void split_codes(const checks::Channels& c, const RegionProfile&, checks::Findings& f) { checks::split_codes(c, f); }
void intermodulation(const checks::Channels& c, const RegionProfile&, checks::Findings& f) { checks::intermodulation(c, f); }

// Frequencies in Hz from `first`, `count` of them `step` apart.
QList<long long> ladder(long long first, int count, long long step)
{
    // Whole hertz in 64 bits keep the steps exact; in floating-point MHz a step such as 0.0125
    // would pick up rounding errors and equality tests could fail.
    QList<long long> list;
    for (int i = 0; i < count; ++i)
        list.append(first + i * step);
    return list;
}

}  // namespace

// Most rule tests share one path: a _data slot declares the columns through add_columns() and adds
// plans in the short text form, and compare_rule() builds the plan, runs the rule and compares the
// lines. The later tests leave that path to check the profile tables, the lookup by name, the
// region presets and the order and wording of findings from all rules together.
class PlanChecks : public QObject {
    Q_OBJECT
private:
    // The column names and types have to match the QFETCH calls in compare_rule(), which look them
    // up by name at run time.
    void add_columns()
    {
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QStringList>("expected");
    }
    // Works from whichever _data row is current, so the slots that call it need no body of their
    // own. QCOMPARE returns from this helper only, and a caller that did more after it would carry
    // on past a failure.
    void compare_rule(Rule rule)
    {
        QFETCH(QStringList, channels);
        QFETCH(QString, profile);
        QFETCH(QStringList, expected);
        QCOMPARE(rule_lines(rule, channels, profile.toLatin1().constData()), expected);
    }

private slots:
    void radio_limits_data()
    {
        add_columns();
        const QString band = QStringLiteral("MHz is outside the radio's band 400 to 490 MHz");
        const QString rasters = QStringLiteral("MHz is off both of the radio's rasters (5 and 6.25 kHz steps from 400 MHz)");
        // The band includes both of its ends, for receiving and for sending.
        QTest::newRow("band's ends") << QStringList{"400.00000 490.00000", "490.00000 400.00000"} << "none" << QStringList{};
        QTest::newRow("tx 512") << QStringList{"450.00000", "450.00000", "450.00000 512.00000"} << "none"
                                << QStringList{"ch 3  error  Tx 512.00000 " + band};
        // 490.005 MHz lies on the 5 kHz raster, so the band is the only limit it breaks. 399.99375
        // in the next case does the same for the 6.25 kHz raster.
        QTest::newRow("tx a step above") << QStringList{"450.00000 490.00500"} << "none"
                                         << QStringList{"ch 1  error  Tx 490.00500 " + band};
        QTest::newRow("tx a step below") << QStringList{"450.00000 399.99375"} << "none"
                                         << QStringList{"ch 1  error  Tx 399.99375 " + band};
        QTest::newRow("rx outside too") << QStringList{"399.99500 450.00000"} << "none"
                                        << QStringList{"ch 1  error  Rx 399.99500 " + band};
        // One raster is enough: 450.00625 is on the 6.25 kHz steps only and 450.005 on the 5 kHz
        // steps only.
        QTest::newRow("on either raster") << QStringList{"450.00625 450.00500", "489.99375 400.00625"} << "none" << QStringList{};
        QTest::newRow("off both rasters") << QStringList{"450.00100 450.00000", "450.00000 462.56200"} << "none"
                                          << QStringList{"ch 1  error  Rx 450.00100 " + rasters,
                                                         "ch 2  error  Tx 462.56200 " + rasters};
        // A tenth of a hertz over 450 MHz must still count as off the raster, and the message
        // repeats the text as typed. Rounding to whole hertz first would hide it.
        QTest::newRow("below 1 Hz") << QStringList{"450.0000001 450.00000"} << "none"
                                    << QStringList{"ch 1  error  Rx 450.0000001 " + rasters};
        QTest::newRow("no number") << QStringList{"450.00000 abc"} << "none"
                                   << QStringList{"ch 1  error  Tx \"abc\" is no frequency"};
        // The leading space leaves the Rx empty, which has wording of its own, apart from text
        // that is no number.
        QTest::newRow("empty") << QStringList{" 450.00000"} << "none"
                               << QStringList{"ch 1  error  Rx frequency is empty"};
    }
    void radio_limits() { compare_rule(::radio_limits); }

    // Channels past the number in use are not the plan's.
    void only_channels_in_use()
    {
        ChannelPlan plan = plan_of({"450.00000"});
        plan.rows[1].tx_freq = QStringLiteral("512.00000");
        QCOMPARE(check_plan_findings(plan, no_profile()), QList<PlanFinding>{});
        // Raising the count is all it takes: the checks read it directly, and row 1 now adds the
        // one error for its Tx of 512 MHz.
        plan.channel_count = QStringLiteral("2");
        QCOMPARE(check_plan_findings(plan, no_profile()).size(), 1);
    }

    void duplicates_data()
    {
        add_columns();
        // The finding goes to the later channel and names the earlier one, so a pair is reported
        // once.
        QTest::newRow("alike") << QStringList{"462.55000", "462.55000"} << "none"
                               << QStringList{"ch 2  warning  the same as ch 1 in everything (Rx 462.55000 MHz)"};
        QTest::newRow("one step apart") << QStringList{"462.55000", "462.55625"} << "none" << QStringList{};
        // Channels that differ in bandwidth alone are neither the same in everything nor a near
        // copy, so they give no finding.
        QTest::newRow("only the bandwidth differs") << QStringList{"462.55000", "462.55000 462.55000 OFF OFF wide"}
                                                    << "none" << QStringList{};
        QTest::newRow("another tx") << QStringList{"462.55000", "462.55000 467.55000"} << "none"
                                    << QStringList{"ch 2  warning  the same Rx 462.55000 MHz as ch 1 with another "
                                                   "Tx 467.55000 MHz against 462.55000 MHz"};
        // The later channel's values come first and the earlier one's after "against". Tx is left
        // out of the message because it agrees.
        QTest::newRow("other codes") << QStringList{"462.55000 462.55000 67.0 67.0", "462.55000"} << "none"
                                     << QStringList{"ch 2  warning  the same Rx 462.55000 MHz as ch 1 with another "
                                                    "codes OFF/OFF against 67.0/67.0"};
        QTest::newRow("both") << QStringList{"462.55000", "462.55000 467.55000 OFF 100"} << "none"
                              << QStringList{"ch 2  warning  the same Rx 462.55000 MHz as ch 1 with another "
                                             "Tx 467.55000 MHz against 462.55000 MHz and codes OFF/100 against OFF/OFF"};
        // Channel 3 is a near copy of channel 2 and a full copy of channel 1. It gets one warning
        // only, for the full copy.
        QTest::newRow("a copy of the first beats a near one")
            << QStringList{"462.55000", "462.55000 467.55000", "462.55000"} << "none"
            << QStringList{"ch 2  warning  the same Rx 462.55000 MHz as ch 1 with another Tx 467.55000 MHz against 462.55000 MHz",
                           "ch 3  warning  the same as ch 1 in everything (Rx 462.55000 MHz)"};
    }
    void duplicates() { compare_rule(::duplicates); }

    void repeater_offsets_data()
    {
        add_columns();
        QTest::newRow("simplex") << QStringList{"462.55000"} << "us-part90" << QStringList{};
        QTest::newRow("part 90 up and down") << QStringList{"460.00000 465.00000", "465.00000 460.00000"} << "us-part90"
                                             << QStringList{};
        // The split must hit the offset exactly: 464.99375 - 460 = 4.99375 MHz is one 6.25 kHz
        // step short and is noted.
        QTest::newRow("part 90 a step short")
            << QStringList{"460.00000 464.99375"} << "us-part90"
            << QStringList{"ch 1  note  split by +4.99375 MHz, not the usual repeater offset of +5 or -5 MHz of US Part 90 at Rx 460.00000 MHz"};
        QTest::newRow("part 90 band's top") << QStringList{"470.00000 465.00000"} << "us-part90" << QStringList{};
        // A fitting offset is not enough. 440 MHz plus 5 MHz is split the right way, but the Rx
        // has to lie where the profile has repeater outputs.
        QTest::newRow("part 90 outside its band")
            << QStringList{"440.00000 445.00000"} << "us-part90"
            << QStringList{"ch 1  note  split by +5 MHz on Rx 440.00000 MHz, which is no repeater output of US Part 90"};
        // Without a profile there is no usual offset to compare with, so a split of 3 MHz passes.
        QTest::newRow("no profile, no usual offset") << QStringList{"440.00000 443.00000"} << "none" << QStringList{};
        QTest::newRow("gmrs up") << QStringList{"462.72500 467.72500"} << "us-gmrs-frs" << QStringList{};
        // This profile takes the offset upwards only, while Part 90 accepts both directions.
        QTest::newRow("gmrs down")
            << QStringList{"462.55000 457.55000"} << "us-gmrs-frs"
            << QStringList{"ch 1  note  split by -5 MHz, not the usual repeater offset of +5 MHz of US GMRS/FRS at Rx 462.55000 MHz"};
        QTest::newRow("gmrs from an frs channel")
            << QStringList{"462.56250 467.56250"} << "us-gmrs-frs"
            << QStringList{"ch 1  note  split by +5 MHz on Rx 462.56250 MHz, which is no repeater output of US GMRS/FRS"};
        // Channel 8 is 476.425 + 7 x 0.025 = 476.600 MHz and channel 48 is 476.4375 + 7 x 0.025 =
        // 476.6125 MHz; both split by 0.75 MHz.
        QTest::newRow("cb channel 8 and 48") << QStringList{"476.60000 477.35000", "476.61250 477.36250"} << "au-nz-uhf-cb"
                                             << QStringList{};
        QTest::newRow("cb channel 9 is no repeater")
            << QStringList{"476.62500 477.37500"} << "au-nz-uhf-cb"
            << QStringList{"ch 1  note  split by +0.75 MHz on Rx 476.62500 MHz, which is no repeater output of AU/NZ UHF CB"};
    }
    void repeater_offsets() { compare_rule(checks::repeater_offsets); }

    void split_codes_data()
    {
        add_columns();
        // On a simplex channel a lone Tx code is left alone; the rule speaks up only when Rx and
        // Tx frequencies differ.
        QTest::newRow("simplex with one code") << QStringList{"462.55000 462.55000 OFF 100"} << "none" << QStringList{};
        QTest::newRow("split without codes") << QStringList{"462.55000 467.55000"} << "none" << QStringList{};
        QTest::newRow("split, same code") << QStringList{"462.55000 467.55000 D023 D023"} << "none" << QStringList{};
        QTest::newRow("tx code alone") << QStringList{"462.55000 467.55000 OFF 100"} << "none"
                                       << QStringList{"ch 1  note  Tx code 100 without the matching Rx code on a split channel"};
        QTest::newRow("rx code alone") << QStringList{"462.55000 467.55000 67.0 OFF"} << "none"
                                       << QStringList{"ch 1  note  Rx code 67.0 without the matching Tx code on a split channel"};
        // When both codes are set but differ, one note covers the pair instead of one for each
        // missing match.
        QTest::newRow("two codes") << QStringList{"462.55000 467.55000 67.0 D023"} << "none"
                                   << QStringList{"ch 1  note  Tx code D023 and Rx code 67.0 differ on a split channel"};
    }
    void split_codes() { compare_rule(::split_codes); }

    void intermodulation_data()
    {
        add_columns();
        const QString product = QStringLiteral(" meets the intermodulation 2 x 450.10000 - 450.00000 = 450.20000 MHz of the Tx of ch 2 and ch 1");
        // The third channel sends on 480 MHz to keep its own transmitter out of the products near
        // 450 MHz. Its Rx is 5 kHz from the product at 450.2 MHz, inside the 6.25 kHz half width
        // of a narrow channel.
        QTest::newRow("narrow, 5 kHz off") << QStringList{"450.00000", "450.10000", "450.20500 480.00000"} << "none"
                                           << QStringList{"ch 3  note  Rx 450.20500 MHz" + product};
        // Exactly half a channel away no longer counts, so the limit itself is excluded.
        QTest::newRow("narrow, half a channel off") << QStringList{"450.00000", "450.10000", "450.20625 480.00000"} << "none"
                                                    << QStringList{};
        // The bandwidth of the listening channel sets the reach: the same 6.25 kHz that a narrow
        // channel ignores falls within the 12.5 kHz half width of a wide one.
        QTest::newRow("wide, 6.25 kHz off")
            << QStringList{"450.00000", "450.10000", "450.20625 480.00000 OFF OFF wide"} << "none"
            << QStringList{"ch 3  note  Rx 450.20625 MHz" + product};
        QTest::newRow("wide, half a channel off")
            << QStringList{"450.00000", "450.10000", "450.21250 480.00000 OFF OFF wide"} << "none" << QStringList{};
        // Two channels on one frequency would give 2 x 450 - 450 = 450 MHz and meet their own Rx,
        // so equal Tx frequencies are not paired.
        QTest::newRow("one transmitter twice is no pair")
            << QStringList{"450.00000", "450.00000 450.00000 OFF OFF wide"} << "none" << QStringList{};
    }
    void intermodulation() { compare_rule(::intermodulation); }

    // One note per channel that listens: the first pair (in channel order)
    // named, the others counted.
    void intermodulation_names_the_first_pair()
    {
        // With five channels 0.1 MHz apart, channel 1 is met by 2 x 450.1 - 450.2 and by 2 x 450.2
        // - 450.4, hence one other pair. Channel 4 is met by 2 x 450.2 - 450.1 alone, and its line
        // carries no count.
        const QStringList lines = rule_lines(::intermodulation, {"450.00000", "450.10000", "450.20000", "450.30000", "450.40000"});
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("ch 1  note  Rx 450.00000 MHz meets the intermodulation 2 x 450.10000 - "
                                          "450.20000 = 450.00000 MHz of the Tx of ch 2 and ch 3 (and 1 other pair)"));
        QCOMPARE(lines[3], QStringLiteral("ch 4  note  Rx 450.30000 MHz meets the intermodulation 2 x 450.20000 - "
                                          "450.10000 = 450.30000 MHz of the Tx of ch 3 and ch 2"));
    }

    void profile_rules_data()
    {
        add_columns();
        QTest::newRow("no profile, no rules") << QStringList{"446.00625 467.00000 OFF OFF wide"} << "none" << QStringList{};
        // Part 90: narrow from 450 to 470 MHz, both ends included.
        QTest::newRow("part 90 wide at 450") << QStringList{"450.00000 450.00000 OFF OFF wide"} << "us-part90"
                                             << QStringList{"ch 1  error  wide on 450.00000 MHz, 450 to 470 MHz, where Part 90 allows 12.5 kHz channels only"};
        QTest::newRow("part 90 wide at 470") << QStringList{"470.00000 470.00000 OFF OFF wide"} << "us-part90"
                                             << QStringList{"ch 1  error  wide on 470.00000 MHz, 450 to 470 MHz, where Part 90 allows 12.5 kHz channels only"};
        // One 6.25 kHz step beyond either end of the range, wide is allowed again.
        QTest::newRow("part 90 wide just outside")
            << QStringList{"449.99375 449.99375 OFF OFF wide", "470.00625 470.00625 OFF OFF wide"} << "us-part90" << QStringList{};
        // This profile limits the bandwidth but lists no transmit channels, so 420 MHz draws no
        // error from it.
        QTest::newRow("part 90 sends anywhere") << QStringList{"420.00000"} << "us-part90" << QStringList{};
        // GMRS/FRS: the 22 channels and the repeater inputs; 8 to 14 narrow.
        QTest::newRow("gmrs wide on 1 and 15") << QStringList{"462.56250 462.56250 OFF OFF wide", "462.55000 462.55000 OFF OFF wide"}
                                               << "us-gmrs-frs" << QStringList{};
        QTest::newRow("gmrs wide on 8") << QStringList{"467.56250 467.56250 OFF OFF wide"} << "us-gmrs-frs"
                                        << QStringList{"ch 1  error  wide on 467.56250 MHz, one of FRS/GMRS channels 8 to 14, which are 12.5 kHz only"};
        QTest::newRow("gmrs repeater input") << QStringList{"462.72500 467.72500"} << "us-gmrs-frs" << QStringList{};
        // 462.575 is channel 16, one step above 462.550. 462.7375 lies 12.5 kHz above the last
        // channel, 462.725, and is none of the list.
        QTest::newRow("gmrs off its channels") << QStringList{"462.57500 462.57500", "462.73750"} << "us-gmrs-frs"
                                               << QStringList{"ch 2  error  Tx 462.73750 MHz is none of the 22 FRS/GMRS channels and the GMRS repeater inputs (US GMRS/FRS)"};
        // PMR446: 16 channels, narrow, no repeaters.
        QTest::newRow("pmr446 ends") << QStringList{"446.00625", "446.19375"} << "eu-pmr446" << QStringList{};
        QTest::newRow("pmr446 a channel past each end") << QStringList{"445.99375", "446.20625"} << "eu-pmr446"
                                                        << QStringList{"ch 1  error  Tx 445.99375 MHz is none of the 16 PMR446 channels (EU PMR446)",
                                                                       "ch 2  error  Tx 446.20625 MHz is none of the 16 PMR446 channels (EU PMR446)"};
        // The channels start at 446.00625 and are 12.5 kHz apart, so 446.0125 falls midway between
        // the first two.
        QTest::newRow("pmr446 between channels") << QStringList{"446.01250"} << "eu-pmr446"
                                                 << QStringList{"ch 1  error  Tx 446.01250 MHz is none of the 16 PMR446 channels (EU PMR446)"};
        QTest::newRow("pmr446 wide") << QStringList{"446.00625 446.00625 OFF OFF wide"} << "eu-pmr446"
                                     << QStringList{"ch 1  error  wide on 446.00625 MHz, PMR446, whose channels are 12.5 kHz"};
        // Both frequencies are channels of the profile, so the split is the only thing reported.
        QTest::newRow("pmr446 split") << QStringList{"446.00625 446.01875"} << "eu-pmr446"
                                      << QStringList{"ch 1  error  Rx 446.00625 MHz and Tx 446.01875 MHz differ, but EU PMR446 has no repeaters"};
        // China public: 20 channels, narrow, talking directly.
        QTest::newRow("china ends") << QStringList{"409.75000", "409.98750"} << "china-public" << QStringList{};
        QTest::newRow("china past the ends") << QStringList{"409.73750", "410.00000"} << "china-public"
                                             << QStringList{"ch 1  error  Tx 409.73750 MHz is none of the 20 public walkie-talkie channels (China public)",
                                                            "ch 2  error  Tx 410.00000 MHz is none of the 20 public walkie-talkie channels (China public)"};
        // The wide error names the Tx, since the profile limits what is sent. The split is a note
        // here but an error under PMR446: the level comes from the profile.
        QTest::newRow("china wide and split") << QStringList{"409.75000 409.76250 OFF OFF wide"} << "china-public"
                                              << QStringList{"ch 1  error  wide on 409.76250 MHz, the public walkie-talkie band, whose channels are 12.5 kHz",
                                                             "ch 1  note  Rx 409.75000 MHz and Tx 409.76250 MHz differ, but China public has no repeaters"};
        // UHF CB: 80 channels; 22 and 23 data only, 61 to 63 reserved.
        QTest::newRow("cb ends") << QStringList{"476.42500", "477.41250"} << "au-nz-uhf-cb" << QStringList{};
        QTest::newRow("cb past the ends") << QStringList{"476.41250", "477.42500"} << "au-nz-uhf-cb"
                                          << QStringList{"ch 1  error  Tx 476.41250 MHz is none of the 80 UHF CB channels (AU/NZ UHF CB)",
                                                         "ch 2  error  Tx 477.42500 MHz is none of the 80 UHF CB channels (AU/NZ UHF CB)"};
        // Channels 21 and 24, at 476.925 and 477.000 MHz, stand on either side of 22 and 23 and
        // pass. 476.9625 is channel 62, 476.4375 + 21 x 0.025. These frequencies are in the
        // channel list, so they give warnings and not errors.
        QTest::newRow("cb kept channels") << QStringList{"476.92500", "476.95000", "476.97500", "476.96250", "477.00000"} << "au-nz-uhf-cb"
                                          << QStringList{"ch 2  warning  Tx 476.95000 MHz is UHF CB channel 22 or 23, for data only: no voice",
                                                         "ch 3  warning  Tx 476.97500 MHz is UHF CB channel 22 or 23, for data only: no voice",
                                                         "ch 4  warning  Tx 476.96250 MHz is UHF CB channel 61, 62 or 63, which are reserved"};
    }
    void profile_rules() { compare_rule(checks::profile_rules); }

    // Each profile's channels are exactly those of its regulation's table:
    // every frequency of the band at 6.25 kHz is held or not as the table says.
    void profiles_hold_their_tables_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QList<long long>>("table");
        QList<long long> gmrs = ladder(462'562'500, 7, 25'000);      // 1 to 7
        gmrs += ladder(467'562'500, 7, 25'000);                      // 8 to 14
        gmrs += ladder(462'550'000, 8, 25'000);                      // 15 to 22
        // The four ladders make 7 + 7 + 8 + 8 = 30 separate frequencies.
        gmrs += ladder(467'550'000, 8, 25'000);                      // repeater inputs
        QTest::newRow("us-gmrs-frs") << "us-gmrs-frs" << gmrs;
        QTest::newRow("eu-pmr446") << "eu-pmr446" << ladder(446'006'250, 16, 12'500);
        QTest::newRow("china-public") << "china-public" << ladder(409'750'000, 20, 12'500);
        QList<long long> cb = ladder(476'425'000, 40, 25'000);       // 1 to 40
        // The second forty sit halfway between the first forty, 12.5 kHz up, and end at 476.4375 +
        // 39 x 0.025 = 477.4125 MHz.
        cb += ladder(476'437'500, 40, 25'000);                       // 41 to 80
        QTest::newRow("au-nz-uhf-cb") << "au-nz-uhf-cb" << cb;
    }
    void profiles_hold_their_tables()
    {
        QFETCH(QString, profile);
        QFETCH(QList<long long>, table);
        const RegionProfile* p = find_region_profile(profile);
        QVERIFY(p);
        int held = 0;
        // Both ends are included, which makes 90 MHz / 6.25 kHz + 1 = 14401 frequencies to try.
        for (long long hz = 400'000'000; hz <= 490'000'000; hz += 6'250) {
            const bool on = std::any_of(p->tx_channels.begin(), p->tx_channels.end(),
                                        [hz](const ChannelSpan& s) { return s.holds(hz); });
            // Equality works in both directions: it catches a channel missing from the profile and
            // a span that holds too much.
            QCOMPARE(on, table.contains(hz));
            held += on;
        }
        // The loop sees only points of the raster between 400 and 490 MHz. A table entry off that
        // raster, outside the band or listed twice would go unnoticed above but makes the counts
        // differ.
        QCOMPARE(held, table.size());
    }

    void profile_names()
    {
        // A profile can be found by its display name or its key, and both lead to the same object,
        // as the equal pointers show. Letter case does not matter, and an unknown name gives null.
        QCOMPARE(find_region_profile(QStringLiteral("US Part 90")), find_region_profile(QStringLiteral("us-part90")));
        QCOMPARE(QLatin1String(find_region_profile(QStringLiteral("eu pmr446"))->key), QLatin1String("eu-pmr446"));
        QCOMPARE(find_region_profile(QStringLiteral("Mars")), nullptr);
        QCOMPARE(region_profile_keys(),
                 QStringList({"none", "us-part90", "us-gmrs-frs", "eu-pmr446", "china-public", "au-nz-uhf-cb"}));
        // One entry per item of region_list(), in the same order; a region added there needs its
        // entry here. The last two regions have no profile of their own and get "none".
        const QStringList expected = {"US Part 90", "China public", "none", "none"};
        for (int i = 0; i < region_list().size(); ++i) {
            RadioSettings settings;
            settings.region_text = region_list()[i];
            QCOMPARE(QLatin1String(suggested_region_profile(settings).name), expected[i]);
        }
    }

    // The region presets pass the profiles of their regions.
    void presets_pass_their_profiles()
    {
        ChannelPlan plan;
        plan.pick_region(QStringLiteral("1:USA"));
        // Only errors have to be absent. The counts of warnings and notes are not looked at, so a
        // preset may carry some.
        QCOMPARE(count_findings(check_plan_findings(plan, profile("us-gmrs-frs"))).errors, 0);
        QCOMPARE(count_findings(check_plan_findings(plan, suggested_region_profile(plan.settings))).errors, 0);
        plan.pick_region(QStringLiteral("2:CHINA"));
        QCOMPARE(count_findings(check_plan_findings(plan, suggested_region_profile(plan.settings))).errors, 0);
    }

    // All rules over one plan: by channel, each channel's in the order of the
    // rules; the plan itself is left as it was.
    void findings_in_order()
    {
        // Channel 2 is built to break several rules at once: its Tx of 512 MHz is out of the band,
        // no PMR446 channel, and different from its Rx. Channel 3 shares its Rx with both others.
        const ChannelPlan plan = plan_of({"446.00625 446.01875 OFF 100", "446.00625 512.00000", "446.00625"});
        const ChannelPlan before = plan;
        const QList<PlanFinding> findings = check_plan_findings(plan, profile("eu-pmr446"));
        QCOMPARE(plan, before);
        // The level plays no part in the order: channel 1 has its note before its error because
        // the code rule runs before the profile's. Channel 3 is compared with channel 1, the first
        // with that Rx, and not with channel 2.
        QCOMPARE(lines_of(findings),
                 QStringList({"ch 1  note  Tx code 100 without the matching Rx code on a split channel",
                              "ch 1  error  Rx 446.00625 MHz and Tx 446.01875 MHz differ, but EU PMR446 has no repeaters",
                              "ch 2  error  Tx 512.00000 MHz is outside the radio's band 400 to 490 MHz",
                              "ch 2  warning  the same Rx 446.00625 MHz as ch 1 with another Tx 512.00000 MHz against 446.01875 MHz and codes OFF/OFF against OFF/100",
                              "ch 2  error  Tx 512.00000 MHz is none of the 16 PMR446 channels (EU PMR446)",
                              "ch 2  error  Rx 446.00625 MHz and Tx 512.00000 MHz differ, but EU PMR446 has no repeaters",
                              "ch 3  warning  the same Rx 446.00625 MHz as ch 1 with another Tx 446.00625 MHz against 446.01875 MHz and codes OFF/OFF against OFF/100"}));
        const FindingCounts counts = count_findings(findings);
        // Channel 1 gives one error and channel 2 three; the warnings are on channels 2 and 3. The
        // summary puts a count of one in the singular.
        QCOMPARE(findings_summary(counts), QStringLiteral("4 errors, 2 warnings, 1 note"));
        QCOMPARE(findings_summary({}), QStringLiteral("no findings"));
        // The counts are errors, warnings and notes, in that order. Once one of them is not zero,
        // the zero ones are spelled out as "no".
        QCOMPARE(findings_summary({0, 1, 0}), QStringLiteral("no errors, 1 warning, no notes"));
        // Channels are numbered from 1, which leaves 0 to mark a finding about the settings.
        QCOMPARE(finding_line({0, FindingLevel::Note, QStringLiteral("x")}), QStringLiteral("settings  note  x"));
    }
};

QTEST_APPLESS_MAIN(PlanChecks)
#include "tst_plan_checks.moc"
