// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plans and radio states the end-to-end tests compare against.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

#include "link/channel_codec.h"
#include "link/link_state.h"
#include "plan/channel_plan.h"
#include "sim/sim_radio_state.h"
#include "support/sim_link_fixture.h"

namespace tarvex::test {

inline QList<int> zero_to(int last)
{
    QList<int> list;
    for (int i = 0; i <= last; ++i)
        list.append(i);
    return list;
}

// A radio that holds something other than the program's default plan:
// Rx on 6.25 kHz from 458.5625 MHz, Tx on 5 kHz from 445 MHz, the Normal
// codes 1..25 on Rx, every other channel wide; busy lock on, CHINA, 20 channels.
inline SimRadioState distinct_radio()
{
    SimRadioState state;
    state.settings_flags = 0x01 | 0x04;
    state.region_index = 1;
    state.channel_count = 20;
    for (int i = 0; i < kSimChannelCount; ++i) {
        const quint8 flags = 0x01 | (i % 2 == 0 ? 0x04 : 0x00);
        state.channels[i] = sim_channel_record(quint16(9370 + i), quint16(9000 + 10 * i),
                                               quint8(i + 1), 0, flags);
    }
    return state;
}

// A steady radio with some faults or timings changed.
inline SimRadioOptions options(const std::function<void(SimRadioOptions&)>& change)
{
    SimRadioOptions o = steady_radio_options();
    change(o);
    return o;
}

// The five fields of a row that travel to the radio and back.
struct RowFields {
    QString rx_freq, tx_freq, rx_code, tx_code, bandwidth;
    bool operator==(const RowFields&) const = default;
};

inline RowFields fields(const ChannelRow& row)
{
    return {row.rx_freq, row.tx_freq, row.rx_code, row.tx_code, row.bandwidth};
}

inline char* toString(const RowFields& r)
{
    return QTest::toString(QStringList{r.rx_freq, r.tx_freq, r.rx_code, r.tx_code, r.bandwidth}
                               .join(QLatin1Char('|')));
}

// Row i of a Normal plan read from distinct_radio().
inline RowFields distinct_radio_row(const ChannelPlan& plan, int i)
{
    return {canonical_frequency(400 + 6.25 * (9370 + i) / 1000),
            canonical_frequency(400 + 5.0 * (9000 + 10 * i) / 1000), plan.codes.name_at(i + 1),
            QStringLiteral("OFF"), i % 2 == 0 ? QStringLiteral("wide") : QStringLiteral("narrow")};
}

// The channel record the radio stores for row i of `plan` (bytes 4..10 of its "W").
inline SimChannelRecord record_of(const ChannelPlan& plan, int i)
{
    LinkState state;
    state.channel_in_hand = i;
    state.frame_index = i;
    build_channel_frame(state, plan);
    SimChannelRecord record{};
    for (int k = 0; k < kChannelRecordLength; ++k)
        record[k] = quint8(state.tx_frame[4 + k]);
    return record;
}

// The USA preset: a plan whose records all differ from the radio's defaults.
inline void apply_usa(ChannelPlan& plan)
{
    plan.settings.region_text = region_list().at(0);
    plan.settings.region_index = 0;
    plan.apply_region_preset();
    plan.set_step_flags();
}

}  // namespace tarvex::test
